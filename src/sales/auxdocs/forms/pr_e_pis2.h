#pragma once
#include <QVector>

#include "docfamily/forms/doclineform.h"
#include "sales/auxdocs/documents/auxline.h"
#include "trade/partnerprices.h"

class QCheckBox;
class QLabel;
class QPushButton;
class Recordset;
class SyRichTextBox;
class TdbNumber;
class TdbText;

// The line editor of an auxiliary document: one article line of the header form's working
// line set, added, copied or changed there and never written to the database. It takes the
// article by code, EAN or additional EAN, fills its prices by the partner's rebate system and
// the stock panel, recomputes the line whenever a changed field is left, checks the line and
// writes it with its components, moving the header's totals. PgDn and Shift+F2 take the line;
// Esc and Shift+F10 leave it as it was.
class pr_e_pis2 : public DocLineForm {
  Q_OBJECT
 public:
  explicit pr_e_pis2(QWidget* parent = nullptr);

  // True when the line was written (the totals then moved by it).
  bool Stavka_Add(const auxline::Dokument& doc, Recordset& lines, Recordset& components,
                  auxdoc::Totals& totals);
  bool Stavka_Edit(const auxline::Dokument& doc, Recordset& lines, Recordset& components,
                   auxdoc::Totals& totals);
  bool Stavka_AddCopy(const auxline::Dokument& doc, Recordset& lines, Recordset& components,
                      auxdoc::Totals& totals);

  bool Pohrani() override;
  // The line recomputed from the fields (sy_obracun_pis).
  void sy_obracun_pis();

  TdbNumber* tdbn_ppis_poz;
  TdbText *tdbt_ppis_tart, *tdbt_ppis_art, *tdbt_ppis_nart, *tdbt_ppis_kart, *tdbt_ppis_jart;
  TdbNumber *tdbn_ppis_part, *tdbn_ppis_pak, *tdbn_ppis_kol, *tdbn_ppis_nc, *tdbn_ppis_nv;
  TdbNumber *tdbn_ppis_pcbp, *tdbn_ppis_pvbp, *tdbn_ppis_sr, *tdbn_ppis_ir, *tdbn_ppis_ssr,
      *tdbn_ppis_isr, *tdbn_ppis_cbp, *tdbn_ppis_vbp;
  TdbText* tdbt_ppis_por;
  TdbNumber *tdbn_ppis_stp, *tdbn_ppis_ip, *tdbn_ppis_cpn, *tdbn_ppis_vpn, *tdbn_ppis_csp,
      *tdbn_ppis_vsp;
  TdbNumber *tdbn_ppis_pcsp, *tdbn_ppis_pvsp, *tdbn_ppis_smpr, *tdbn_ppis_impr, *tdbn_ppis_smpsr,
      *tdbn_ppis_impsr, *tdbn_ppis_pcbpv, *tdbn_ppis_pvbpv;
  QVector<TdbNumber*> tdbn_ppis_v;  // tdbn_ppis_v01 ... v10
  TdbText *tdbt_ppis_picture, *tdbt_ppis_trid, *tdbt_ppis_job, *tdbt_ppis_vuz_pos;
  QCheckBox* chkb_ppis_picprint;
  TdbText *tdbt_dart_gru, *tdbt_dart_sn;
  TdbNumber* tdbn_dart_zpna;
  QLabel *label_pcbp, *label_sr, *label_ssr, *label_pcbpv, *label_lager_znc;
  TdbText* tdbt_lager_art_sifra;
  TdbNumber *tdbn_lager_kol_iznos, *tdbn_lager_ruc_stopa, *tdbn_lager_dsr_stopa,
      *tdbn_lager_znc_iznos, *tdbn_lager_cbp_iznos, *tdbn_lager_csp_iznos, *tdbn_lager_webmsr_stopa,
      *tdbn_lager_stp_stopa, *tdbn_work_osm;
  QPushButton *cmdb_lager_art_stanje, *cmdb_lager_art_kartica, *cmdb_poz_size, *cmdb_poz_dartdcij,
      *cmdb_nart_mtxt;
  QLabel* picture;
  SyRichTextBox* rtxt_picture_art_tehpod;

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  bool articleEntered() override { return ArtiklUcitaj(); }
  void fieldLeft(QObject* w) override;

 private:
  bool open(int how, const auxline::Dokument& doc, Recordset& lines, Recordset& components,
            auxdoc::Totals& totals);
  void layoutBySettings();
  void layoutByMethod();
  void StavkaOcisti();
  void SlogUStavku();
  auxline::Stavka StavkaIzPolja();
  void ArtiklOpcije();
  bool ArtiklUcitaj();
  void LagerCijeneArtikla();
  void LagerPrikazi();
  void showPanel(const sy_utrg::PanelCijena& p);
  sy_utrg::UlazCijena priceInput() const;
  void CjenikLookUp();
  void Stavka_Size();
  void SlikaPrikazi();
  void SlikaOtvori();
  void taxChanged();
  void marginShown();
  void readLine();
  void showLine();

  auxline::Dokument doc_;
  auxline::Cjenik cjenik_;
  auxcalc::Context ctx_;
  auxcalc::Line line_;
  auxcalc::Remembered rem_;
  QString remArt_;
  auxline::Artikl artikl_;
  bool replaced_ = false;  // an edited line's article was replaced
  QString storedVp_, storedTrid_;
  Recordset* components_ = nullptr;
  auxdoc::Totals* totals_ = nullptr;
  bool written_ = false;
};
