#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class QTabWidget;
class TdbNumber;

// The document-kind dialog: one row of RISP (caption "Dodavanje vrste isprave..." or
// "Ispravak vrste isprave...") on the pages "Osnovno" (kind number, direction, posting,
// numbering, defaults of new documents), "Automatika" (the documents saving one creates),
// "Knjiženje" (accounts, VAT rows, cash receipt), "Fiskalizacija" (with the e-invoice group)
// and "Ispis". F2 on a code field opens its list.
class mp_e_irk1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_irk1(QWidget* parent = nullptr);

  bool Stavka_Add(Recordset& prsRISP);
  bool Stavka_Edit(Recordset& prsRISP);
  // From the lookup browser: add on a recordset of the dialog's own.
  static void Stavka_BrSif_Add();

  // The list's query and the tables a kind names.
  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  QTabWidget* tabs;
  TdbText* tdbt_risp_sif;
  TdbText* tdbt_risp_naz;
  QComboBox* cbox_risp_vrs;
  QComboBox* cbox_risp_tip;
  TdbNumber* tdbn_risp_prbr;
  QComboBox* cbox_risp_eracuntip;
  QComboBox* cbox_risp_eracunprofileid;

 protected:
  codelist::Result save(const codelist::Record& row) override;

 private:
  void basicPage();
  void automaticPage();
  void postingPage();
  void fiscalPage();
  void printPage();
  // A code field with its lookup on the list id and the field it takes.
  TdbText* code(QFormLayout* form, const char* name, const char* field, const QString& caption,
                const char* list, const char* listField);
};
