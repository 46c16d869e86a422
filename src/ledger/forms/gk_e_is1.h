#pragma once
#include <QDate>
#include <QString>
#include <memory>

#include "core/currency.h"
#include "docfamily/forms/docheaderform.h"
#include "ledger/documents/izvodiregistar.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journallines.h"

class QCheckBox;
class QFrame;
class QProgressBar;
class QTabWidget;
class QToolBar;
class DregPanel;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;

// The journal-entry form: the header (kind, number, date, text and the totals of the lines),
// the lines grid over the working line set with their VAT-book and KPI columns, and the
// attachments on the tab PRILOZI. Nothing reaches the database before the save (Shift+F2 or
// "&Pohrani"); Esc asks first when the lines were changed. Each entry shows the form modally
// on its caller's header recordset, whose current row is the entry in edit, view and clone.
class gk_e_is1 : public DocHeaderForm {
  Q_OBJECT
 public:
  // The call mode (the values of DocHeaderForm's modes) and how the entry came in.
  enum Mode { View = 0, Edit = 1, Add = 2 };
  enum Origin { Typed = 0, Scheme = 1, EInvoiceScheme = 2, BankStatement = 3 };

  explicit gk_e_is1(QWidget* parent = nullptr);
  ~gk_e_is1() override;

  // The entries. listFilter is the kind filter of the journal-entry list ("<Sve>" for all).
  // The form reads the entry's lines itself; prsFPGP, the caller's line recordset, is taken
  // and left alone. Each entry checks the read right, add and edit also the write right,
  // edit with the entry's writer; a locked entry opened for editing is shown in view mode.
  static void Isprava_Add(Recordset& prsFZGP, Recordset* prsFPGP = nullptr,
                          const QString& listFilter = {});
  static void Isprava_Edit(Recordset& prsFZGP, Recordset* prsFPGP = nullptr);
  static void Isprava_View(Recordset& prsFZGP, Recordset* prsFPGP = nullptr);
  static void Isprava_Clone(Recordset& prsFZGP, Recordset* prsFPGP = nullptr);
  // A new entry from a bank statement: the import (gk_e_is81) gives the lines; with none the
  // form is not shown. The statements are saved with the entry, so none is booked twice.
  static void Isprava_MNizvod_Add(Recordset& prsFZGP, Recordset* prsFPGP = nullptr,
                                  const QString& listFilter = {});

  // The save of the entry (Shift+F2, "&Pohrani"): the checks, then one unit of work; the
  // number the save used is shown in tdbn_fzgp_rbr. True when saved (or viewed) and closed.
  bool Pohrani() override;
  // Kind, number, date and period before a line or attachment command.
  bool Zaglavlje_Provjera() override;

  Recordset& Attachments() { return *dreg_; }
  // The kind and number the last successful save stored (empty and 0 before).
  QString SavedKind() const { return savedIsp_; }
  qint32 SavedNumber() const { return savedRbr_; }

  QToolBar* Toolbar1;
  QTabWidget* TabOne_Zaglavlje;
  QFrame* fraPozicije;
  TdbText* tdbt_fzgp_isp;
  TdbNumber* tdbn_fzgp_rbr;
  TdbDate* tdbd_fzgp_dat;
  TdbText* tdbt_fzgp_txt;
  TdbNumber* tdbn_fzgp_dug;
  TdbNumber* tdbn_fzgp_pot;
  TdbNumber* tdbn_fzgp_ddug;
  TdbNumber* tdbn_fzgp_dpot;
  TdbNumber* tdbn_fzgp_sdug;
  TdbNumber* tdbn_fzgp_spot;
  QPushButton* cmdb_poz_copy;
  QPushButton* cmdb_poz_pdv;
  QPushButton* cmdb_poz_kpi;
  QProgressBar* ProgressBar1;
  // The form's options of the settings row "KVFINISP".
  QCheckBox* chkb_kvfinisp_chpzu;
  QCheckBox* chkb_kvfinisp_chkzt;
  QCheckBox* chkb_kvfinisp_chkir;
  QCheckBox* chkb_kvfinisp_chpoa;
  TdbNumber* tdbn_kvfinisp_chanv;
  QCheckBox* chkb_kvfinisp_chizt;
  // The tab PRILOZI: TDBGrid_DReg with its commands.
  DregPanel* Prilozi;

  // What the line editor reads of the entry and adds to its totals.
  QString Kind() const { return kind(); }
  qint32 Number() const { return number(); }
  void Iznosi_Dodaj(const ledger::Iznosi& i) { addTotals(i.dug, i.pot, i.ddug, i.dpot); }
  // The line commands beyond add, edit and delete (gk_e_is1_lines.cpp).
  void Stavka_Clone();
  void cmdb_poz_pdv_Click();
  void Pdvk_Obrisi();
  void cmdb_poz_kpi_Click();
  void Kpi_Obrisi();
  void Naziv_Stupac();
  void Tmp_Spremi();
  void Tmp_Ucitaj();

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;
  void firstActivation() override;
  qint32 sljedeciBroj(const QString& jed, const QString& isp) override;
  bool brojPostoji(const QString& jed, const QString& isp, qint32 rbr) override;
  QString brojPostojiPoruka() const override;
  bool Stavka_Otvori(int how) override;
  void lineDeleting() override;
  void lineDeleted() override;
  void lineMenu(const QString& key) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void buildHeader(QWidget* page);
  void buildLines(QWidget* page);
  void connectLineCommands();
  void lineButtons();
  bool hasLine() const;
  bool ask(const char* question);
  void gridColumns();
  void popUpMenu();
  void readOptions();
  void open(int mode, Recordset& header, const QString& listFilter);
  void prepare(int mode, Recordset& header);
  void clearHeader();
  void Zaglavlje_Prikazi();
  void Stavke_Ucitaj();
  // The header and lines taken over from the import's line record (gk_e_is1_mnizvod.cpp).
  void Stavke_IzIzvoda(Recordset& tmp, const QList<ledger::UcitaniIzvod>& izvodi);
  void ispChanged();
  // What the form asks of the entry's data (gk_e_is1_data.cpp).
  static std::unique_ptr<Recordset> radniSkup();
  bool pocetnoStanje(const QString& isp);
  void pdvkKljucevi();
  void datumPozicija(const QDate& dat);
  // The entry written whole; the number used is put into tdbn_fzgp_rbr. False, with the
  // refusal or failure shown, when nothing was stored.
  bool spremi();
  void naSpremljenu();
  bool datumNapusten();
  void showTotals();
  void addTotals(Currency dug, Currency pot, Currency ddug, Currency dpot);
  ledger::Zaglavlje zaglavlje() const;
  QString kind() const;
  qint32 number() const;
  QString dregId() const;
  void backTo(QWidget* field);
  int run(const QString& caption);

  std::unique_ptr<Recordset> dreg_;
  int origin_ = Typed;
  ledger::OpcijeForme opcije_;
  QList<ledger::UcitaniIzvod> izvodi_;
  ledger::Zaglavlje loaded_;  // the entry as loaded: its link, state, writer and stamp
  QString savedIsp_;
  qint32 savedRbr_ = 0;
};
