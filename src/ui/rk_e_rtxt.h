#pragma once
#include <QPointer>
#include "ui/rk_e_rtxt_logic.h"
#include "ui/sytexteditordialog.h"

class QLabel;
class QToolButton;
class SyRichTextBox;

// A large window for the formatted text of one rich text box of the calling
// form, with a tool row for clipboard, styles, font and colour, and alignment.
// On confirmation the caller's box gets the edited RTF.
class rk_e_rtxt : public SyTextEditorDialog {
  Q_OBJECT
 public:
  explicit rk_e_rtxt(QWidget* parent = nullptr);

  // fontname empty and fontsize 0 keep the box's font.
  void Isprava_Rtxt_Edit(SyRichTextBox* pvar_rtxt, const QString& pvar_fontname = QString(),
                         int pvar_fontsize = 0);

  SyRichTextBox* rtxt_rtxt;
  QToolButton* cmdb_cut;
  QToolButton* cmdb_copy;
  QToolButton* cmdb_paste;
  QToolButton* cmdb_delete;
  QToolButton* chkb_bold;
  QToolButton* chkb_italic;
  QToolButton* chkb_underline;
  QToolButton* chkb_strike;
  QLabel* lblFontColor;
  QToolButton* cmdb_font;
  QToolButton* cmdb_left;
  QToolButton* cmdb_center;
  QToolButton* cmdb_right;

  // Refreshes the tool row from the selection.
  void RefreshTools();
  void SetAlignment(int align);
  void ApplyFont(const QString& name, double size, bool bold, bool italic, bool underline,
                 bool strike, int color);

 protected:
  void Confirm() override;
  void firstActivation() override;

 private:
  QToolButton* tool(const char* name, const QString& tip, bool checkable = false);
  void setStyle(int which, bool on);
  void fontAndColor();
  rk_e_rtxt_logic::SelectionStyle selectionStyle() const;

  QPointer<SyRichTextBox> box_;
  bool updating_ = false;
};
