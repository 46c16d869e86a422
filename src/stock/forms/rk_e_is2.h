#pragma once
#include <QVector>
#include "docfamily/forms/doclineform.h"
#include "stock/documents/linecalc.h"
#include "stock/documents/stockline.h"

class QGroupBox;
class QLabel;
class QPushButton;
class Recordset;
class TdbNumber;
class TdbText;

// The line form of a stock document: one line of the header form's working line set, added
// or changed there and never written to the database (the header's save does that). It finds
// the article, takes the unit's price-list defaults, keeps the price chain while the user
// edits, checks the line and writes it; a composite article brings its components. Shift+F2
// saves the line, Esc and Shift+F10 leave it as it was, F3 opens the price-list lookup.
class rk_e_is2 : public DocLineForm {
  Q_OBJECT
 public:
  // What the line form reads of its document.
  struct Dokument {
    stockdoc::Header header;
    int pjedTip = 1;
    int pjedMnv = 1;
    Recordset* quantities = nullptr;  // the stored quantities of the document's articles
  };

  explicit rk_e_is2(QWidget* parent = nullptr);

  // True when the line was written into the working set.
  bool Stavka_Add(int callMode, Recordset& lines, const Dokument& doc);
  bool Stavka_Edit(int callMode, Recordset& lines, const Dokument& doc);
  // Every value editable; a value line keeps what is typed.
  bool Stavka_Shift_Edit(int callMode, Recordset& lines, const Dokument& doc);

  bool Pohrani() override;
  // The article of the field, when it is not the one last loaded.
  void Artikl_Ucitaj();
  // The line's attribute and size dialogs ("Atributi [F6] >", "Veličine [F6] >").
  void Stavka_Atributi();
  void Stavka_Size();
  // F2 in the transaction id: the article's open receipts per transaction id, this
  // document's lines counted in place of its stored ones; the choice gives the line its
  // transaction id, quantity and purchase price.
  void OtvoreneStavke_LookUp();

  TdbNumber* tdbn_pdok_poz;
  TdbText* tdbt_pdok_art;
  TdbText* tdbt_work_nart;
  TdbText* tdbt_work_jart;
  TdbNumber* tdbn_work_part;
  TdbText* tdbt_pdok_tart;
  TdbText* tdbt_pdok_por;
  TdbNumber* tdbn_pdok_stp;
  TdbNumber* tdbn_pdok_pak;
  TdbNumber* tdbn_pdok_kol;
  TdbNumber* tdbn_pdok_nc;
  TdbNumber* tdbn_pdok_nv;
  TdbNumber* tdbn_pdok_sm;
  TdbNumber* tdbn_pdok_im;
  TdbNumber* tdbn_pdok_cbp;
  TdbNumber* tdbn_pdok_vbp;
  TdbNumber* tdbn_pdok_ip;
  TdbNumber* tdbn_pdok_cpn;
  TdbNumber* tdbn_pdok_vpn;
  TdbNumber* tdbn_pdok_csp;
  TdbNumber* tdbn_pdok_vsp;
  QVector<TdbText*> tdbt_pdok_a;    // tdbt_pdok_a01 ... a08
  QVector<TdbNumber*> tdbn_pdok_v;  // tdbn_pdok_v01 ... v10
  TdbText* tdbt_pdok_trid;
  TdbText* tdbt_pdok_job;
  TdbNumber* tdbn_pdok_dsr;
  TdbText* tdbt_pdok_skl;
  TdbNumber* tdbn_kelmar_csp;
  TdbNumber* tdbn_kelmar_sm;
  QGroupBox* ElasticOne_Lager;
  TdbText* tdbt_lager_art_sifra;
  TdbNumber* tdbn_lager_kol_iznos;
  TdbNumber* tdbn_lager_ruc_stopa;
  TdbNumber* tdbn_lager_dsr_stopa;
  TdbNumber* tdbn_lager_webmsr_stopa;
  TdbNumber* tdbn_lager_znc_iznos;
  TdbNumber* tdbn_lager_cbp_iznos;
  TdbNumber* tdbn_lager_stp_stopa;
  TdbNumber* tdbn_lager_csp_iznos;
  QLabel* label_lager_znc;
  QPushButton* cmdb_lager_art_stanje;
  QPushButton* cmdb_lager_art_kartica;
  QPushButton* cmdb_poz_atrib;
  QPushButton* cmdb_poz_size;
  QLabel* label_dsr;
  QLabel* label_pdok_tridjob;
  QLabel* label_kelmar_sm;
  QLabel* label_kelmar_csp;

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool articleEntered() override;
  void fieldLeft(QObject* w) override;

 private:
  bool open(int mode, bool correction, int callMode, Recordset& lines, const Dokument& doc);
  void settingsOnLoad();
  void byCallMode();
  void Stavka_Init();
  void Stavka_Ucitaj();
  void Cjenik_Ucitaj();
  void taxGroupChanged();
  stockline::Stavka fields() const;
  void show(const stockline::Stavka& s);
  void rule(linecalc::Field f);
  void recompute();
  void displays(const linecalc::Line& l);

  int callMode_ = 1;
  Dokument doc_;
  linecalc::Context calc_;
  stockline::Artikl artikl_;
  QString lastLoaded_;
  bool saved_ = false;
};
