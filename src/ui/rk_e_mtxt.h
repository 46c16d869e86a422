#pragma once
#include <QPointer>
#include "ui/sytexteditordialog.h"

class TdbTextMulti;

// A large window for the plain text of one text box of the calling form (a
// TdbText, TdbTextMulti, QLineEdit or QPlainTextEdit). On confirmation the box
// gets the edited text.
class rk_e_mtxt : public SyTextEditorDialog {
  Q_OBJECT
 public:
  explicit rk_e_mtxt(QWidget* parent = nullptr);

  // Shows the dialog modally; returns when it is closed.
  void Isprava_Mtxt_Edit(QWidget* pvar_mtxt);

  TdbTextMulti* tdbt_mtxt;

  // The text, maximum length (0 for none) and setter of a caller's text box.
  static QString BoxText(const QWidget* box);
  static int BoxMaxLength(const QWidget* box);
  static void SetBoxText(QWidget* box, const QString& text);

 protected:
  void Confirm() override;
  void firstActivation() override;

 private:
  QPointer<QWidget> box_;
};
