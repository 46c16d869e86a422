#pragma once
#include <memory>

#include "docfamily/forms/doclistform.h"

class QPushButton;
class syLibClsPopUpMenu;

// The list of the year's procurement documents ("kalkulacije"), narrowed by unit, kind and
// period: add (F9 or "+"), edit (F4) and view (F3, double click) open the header form on the
// list's recordset; delete (F8), lock, unlock and clone (F2) work on the list; the pop-up menu also
// refreshes the list. Esc and Shift+F10 close. The commands that open forms of other parts of the
// program (print, labels, posting, derived documents) are enabled only when the program has
// those forms.
class na_e_ur0 : public DocListForm {
  Q_OBJECT
 public:
  explicit na_e_ur0(QWidget* parent = nullptr);
  ~na_e_ur0() override;

  // Read right and the tables the documents need, then the list, shown modally.
  static void Form_Init();
  void Isprava_Add();
  void Isprava_Edit();
  void Isprava_View();
  // Delete (F8): the checks, the question, then procsave::Obrisi.
  void Isprava_Del();
  // Lock (1) or unlock (0) of the selected rows, or of the current one; each row is checked.
  void Isprava_Stanje(int state);
  // Clone (F2) into the business year (0) or the next one (1), after the question.
  void Isprava_Kloniraj(int target);
  // The price list from the document, selling prices included, after the question.
  void Isprava_AzurDcij();
  // The note dialog of the current document; the correction (Shift+F4) also edits the posting
  // mark and asks for the administrator password.
  void Isprava_Napomena(bool correction);
  // The purchase block print of the current document.
  void Isprava_OtkupniBlok();
  // The print (F5) of the current document; locks it afterwards when the company locks
  // printed documents.
  void Isprava_Print();
  // Price (false) or declaration (true) labels: the program-defined label form with the
  // document's label set, or the report labels.
  void Isprava_Etikete(bool deklaracija, bool programske);
  // Posting of the current document to the general ledger.
  void Isprava_AddFin();
  // The checks of editing the posting of the current document; true when they pass (the
  // journal-entry form would then take over).
  bool Isprava_EditFin();
  // Delete of the posting of the current document, after its checks and the question.
  void Isprava_DelFin();
  // A document made from the current one by the named form: a new calculation
  // ("na_k_kal_kal"), a re-charge ("na_k_kal_pre"), an invoice ("na_k_nab_rac") or an Intrastat
  // document ("na_k_nab_intrastat").
  void Isprava_Izvedena(const char* form);

  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_lock;
  QPushButton* cmdb_isprava_unlock;
  QPushButton* cmdb_isprava_clone;
  QPushButton* cmdb_isprava_clone_add;
  QPushButton* cmdb_isprava_azur_dcij;
  QPushButton* cmdb_isprava_napomena;
  QPushButton* cmdb_isprava_print;
  QPushButton* cmdb_isprava_ecij;
  QPushButton* cmdb_isprava_edek;
  QPushButton* cmdb_isprava_addfin;
  QPushButton* cmdb_isprava_editfin;
  QPushButton* cmdb_isprava_delfin;
  QPushButton* cmdb_isprava_prijemnilist;
  QPushButton* cmdb_isprava_intrastat;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The pop-up menu, and the commands of forms the program lacks disabled.
  void setUpCommands();
  void PopUpMenu1_ItemClick(const QString& key);
  // The checks the posting commands share; false when the command stops. button is disabled
  // for good when the postings go into another company's database.
  bool finChecks(QPushButton* button);
};
