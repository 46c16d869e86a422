#pragma once
#include <QVector>
#include <optional>

#include "docfamily/forms/doclineform.h"
#include "procurement/documents/procline.h"
#include "procurement/reckoning/pricechain.h"

class QLabel;
class QPushButton;
class Recordset;
class TdbNumber;
class TdbText;

// The line editor of a procurement document: one line of the header form's working line set,
// added or changed there and never written to the database. It finds the article, takes the
// unit's price-list row, keeps the purchase calculation while the user edits (every field left
// runs its rule), checks the line and writes it. PgDn and Shift+F2 take the line; Esc and
// Shift+F10 leave it as it was.
class na_e_ur2 : public DocLineForm {
  Q_OBJECT
 public:
  // What the editor reads of its document.
  struct Dokument {
    procline::Zaglavlje header;
    std::optional<int> pjedTip;             // empty when the unit's type cannot be read
    const Recordset* quantities = nullptr;  // the stored quantities of the document's articles
    bool chpzu = false;                     // the price list's last entry is not taken
  };

  explicit na_e_ur2(QWidget* parent = nullptr);

  // The change of the header's totals when the line was written; nothing on Cancel.
  std::optional<procdoc::Totals> Stavka_Add(Recordset& lines, const Dokument& doc);
  std::optional<procdoc::Totals> Stavka_Edit(Recordset& lines, const Dokument& doc);

  bool Pohrani() override;

  TdbNumber* tdbn_pnab_poz;
  TdbText* tdbt_pnab_art;
  TdbText* tdbt_pnab_nart;
  TdbText* tdbt_pnab_kart;
  TdbText* tdbt_pnab_kpdart;
  TdbText* tdbt_pnab_jart;
  TdbText* tdbt_pnab_tart;
  TdbNumber* tdbn_pnab_part;
  TdbNumber* tdbn_pnab_pak;
  TdbNumber* tdbn_pnab_kol;
  TdbText* tdbt_pnab_por;
  TdbNumber* tdbn_pnab_stp;
  TdbNumber* tdbn_pnab_bfcv;
  TdbNumber* tdbn_pnab_bfvv;
  TdbNumber* tdbn_pnab_bfc;
  TdbNumber* tdbn_pnab_bfv;
  TdbNumber* tdbn_pnab_sr;
  TdbNumber* tdbn_pnab_ir;
  QVector<TdbNumber*> tdbn_pnab_srn;  // tdbn_pnab_sr1 ... sr5
  QVector<TdbNumber*> tdbn_pnab_irn;  // tdbn_pnab_ir1 ... ir5
  TdbNumber* tdbn_pnab_nfc;
  TdbNumber* tdbn_pnab_nfv;
  TdbNumber* tdbn_pnab_szt;
  TdbNumber* tdbn_pnab_izt;
  TdbNumber* tdbn_pnab_nc;
  TdbNumber* tdbn_pnab_nv;
  TdbNumber* tdbn_pnab_sm;
  TdbNumber* tdbn_pnab_im;
  TdbNumber* tdbn_pnab_cbp;
  TdbNumber* tdbn_pnab_vbp;
  TdbNumber* tdbn_pnab_ip;
  TdbNumber* tdbn_pnab_cpn;
  TdbNumber* tdbn_pnab_vpn;
  TdbNumber* tdbn_pnab_csp;
  TdbNumber* tdbn_pnab_vsp;
  TdbNumber* tdbn_pnab_dsr;
  TdbText* tdbt_pnab_trid;
  TdbText* tdbt_pnab_job;
  TdbNumber* tdbn_pnab_dobznar;
  TdbNumber* tdbn_pnab_skalo;
  TdbNumber* tdbn_pnab_kkalo;
  TdbNumber* tdbn_pnab_ikalo;
  TdbNumber* tdbn_kelmar_sm;
  TdbNumber* tdbn_kelmar_csp;
  TdbNumber* tdbn_periodindeuro_csp;
  TdbText* tdbt_lager_art_sifra;
  TdbNumber* tdbn_lager_kol_iznos;
  TdbNumber* tdbn_lager_znc_iznos;
  TdbNumber* tdbn_lager_csp_iznos;
  QLabel* label_bfcv;
  QPushButton* cmdb_sr;
  QPushButton* cmdb_poz_kalo;
  QPushButton* cmdb_poz_atrib;
  QPushButton* cmdb_poz_size;
  QPushButton* cmdb_poz_dartdcij;
  QPushButton* cmdb_nart_mtxt;
  QPushButton* cmdb_lager_art_stanje;
  QPushButton* cmdb_lager_art_kartica;
  // Hidden: the attributes and sizes dialogs edit them.
  QVector<TdbText*> tdbt_pnab_a;    // tdbt_pnab_a01 ... a08
  QVector<TdbNumber*> tdbn_pnab_v;  // tdbn_pnab_v01 ... v10

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool articleEntered() override { return Artikl_Pronadji(); }
  void fieldLeft(QObject* w) override;

 private:
  std::optional<procdoc::Totals> open(bool adding, Recordset& lines, const Dokument& doc);
  void layoutBySettings();
  void Stavka_Inicijaliziraj();
  void Stavka_Ucitaj();
  // False when the article was refused (the message shown).
  bool Artikl_Pronadji();
  void ArtiklCjenik_Preuzmi();
  void ArtiklOznake_Postavi(const procline::Artikl& a, bool found);
  void Stavka_Rabati();
  void Stavka_Kalo();
  void Stavka_Atributi();
  void Stavka_Size();
  void CjenikLookUp();
  void kindChanged();
  void taxChanged();
  procline::Stavka fields() const;
  void show(const procline::Stavka& s);
  void readLine();
  void showLine();

  Dokument doc_;
  pricechain::Context ctx_;
  pricechain::LastSeen last_;
  pricechain::Line line_;
  procline::Artikl artikl_;
  procline::Cjenik snapshot_;
  double minRuc_ = 0;
  std::optional<procdoc::Totals> written_;
};
