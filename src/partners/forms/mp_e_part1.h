#pragma once
#include <memory>

#include "masterdata/forms/codeeditform.h"
#include "partners/reckoning/partner.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SyGrid;
class TdbText;

// The partner dialog: one partner (a row of PART) with its bank accounts, delivery addresses,
// vehicles and notes, each list held here and written with the partner by one save.
class mp_e_part1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_part1(QWidget* parent = nullptr);
  ~mp_e_part1() override;

  // Add, clone (the current partner's data under a new code) and edit on the list's
  // recordset; true when a partner was saved.
  bool Stavka_Add(Recordset& prsPART);
  bool Stavka_Clone(Recordset& prsPART);
  bool Stavka_Edit(Recordset& prsPART);
  // Add with what a document knows of a partner that is not stored yet: name, description,
  // street, country, post code, place, OIB, e-mail and phone of the partner, the name,
  // description, street, country, post code and place of its first delivery address, and its
  // web-shop number. The code of the partner saved, empty when none was.
  struct Prefill {
    QString npar, opar, upar, dpar, ppar, mpar, bpar, epar, tpar;
    QString npri, opri, upri, dpri, ppri, mpri;
    int webid = 0;
  };
  QString Stavka_AddNew(Recordset& prsPART, const Prefill& p);

  // The code of the partner the dialog saved; empty when it saved none.
  QString SavedCode() const { return saved_ ? savedCode_ : QString(); }
  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  // The lists of the tabs: bank accounts, delivery addresses, vehicles, notes.
  Recordset& TmpRsDzrn() { return *lists_[0]; }
  Recordset& TmpRsDaot() { return *lists_[1]; }
  Recordset& RsDvps() { return *lists_[2]; }
  Recordset& RsDbil() { return *lists_[3]; }

  // The add, edit and delete of the list of the current tab (F9, F4, F8).
  void ListAdd();
  void ListEdit();
  void ListDel();

  QTabWidget* TabOne1;
  TdbText* tdbt_part_sif;
  TdbText* tdbt_part_drz;
  TdbText* tdbt_part_webpas;
  TdbText* tdbt_part_bugo;
  TdbText* tdbt_part_bugo_add;
  QComboBox* cbox_part_pfo;
  QRadioButton* obtn_part_otpad_parstr_par;
  QRadioButton* obtn_part_otpad_parstr_str;
  SyGrid* TDBGrid_Zrn;
  SyGrid* TDBGrid_Aot;
  SyGrid* TDBGrid_Vozila;
  SyGrid* TDBGrid_Bilj;
  // Outside registers: disabled until their clients exist.
  QPushButton* cmdb_part_pdvid;
  QPushButton* cmdb_sudreg_api;
  QPushButton* cmdb_part_orpad_eonto;
  QPushButton* cmdb_part_eracun_getsubjectinformation;
  QPushButton* cmdb_part_eracun_ams_check;

  // The business register: an entity taken over into a new partner's fields.
  void BusinessRegister();
  // The waste register's check of the partner, then its stored eOnto data shown.
  void EOnto();
  // The "..." of the further contract numbers: their list, then joined back into the box.
  void FurtherContracts();

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;
  bool mayWrite() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The stored web password this workstation cannot open: kept unless a new one is typed.
  QString unreadableWebPas_;
  void buildGeneral();
  void buildMore();
  void buildContacts();
  void buildNotesPage();
  void buildLists();
  void buildWebAndInvoice();
  void buildWaste();
  void applySettings();
  void enablingRules();
  bool open(Recordset& list, int mode);
  void fillLists(const partner::Lists& lists);
  partner::Lists listsOf();
  int currentList() const;
  QString fieldText(const char* field) const;
  void ZrnLostFocus();
  void CodeLostFocus();
  void CurrencyLostFocus();
  void PttLostFocus();
  bool eventFilter(QObject* o, QEvent* e) override;

  std::unique_ptr<Recordset> lists_[4];
  std::unique_ptr<Recordset> row_;
  QString savedCode_;
  const Prefill* prefill_ = nullptr;
  int mode_ = 0;  // 0 add, 1 clone, 2 edit
};
