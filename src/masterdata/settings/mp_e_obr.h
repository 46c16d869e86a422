#pragma once
#include "masterdata/settings/documentformdialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class SyRichTextBox;
class TdbNumber;
class TdbText;

// The print-form settings of a document form: of the row of DOBR of one form code, the name,
// the kind of layout, the coded layout, margins, font, the printed codes, the letterhead and
// the rich texts of the header (and a second header), the text block and the page foot with
// their sizes in twips. "Ažuriraj zaglavlje za sve obrasce?" writes the header into the
// other document forms too. The row is made when the code is first saved.
class mp_e_obr : public DocumentFormDialog {
  Q_OBJECT
 public:
  mp_e_obr(QWidget* parent, const QString& code);

  // The read right, the table, then the dialog on the row of the code, modal.
  static void Form_Init(const QString& code);

  QTabWidget* tabs;
  TdbText* tdbt_dobr_naz;
  QComboBox* cbox_dobr_tip;
  QComboBox* cbox_dobr_defobr;
  TdbText* tdbt_dobr_fontname;
  TdbNumber* tdbn_dobr_fontsize;
  TdbText* tdbt_dobr_memopicture;
  QPushButton* cmdb_memopicture;
  SyRichTextBox* rtxt_dobr_hrtf;
  SyRichTextBox* rtxt_dobr_hrtf2;
  SyRichTextBox* rtxt_dobr_brtf;
  SyRichTextBox* rtxt_dobr_frtf;
  QCheckBox* chkb_update_all;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;
  void firstActivation() override;

 private:
  void layoutPage();
  void textPage(const QString& caption, const char* field, const char* width, const char* height,
                SyRichTextBox** box);
  TdbNumber* twips(QFormLayout* form, const char* field, const QString& caption);
};
