#pragma once
#include <QDate>
#include <QVector>
#include <optional>

#include "docfamily/forms/doclineform.h"
#include "trade/partnerprices.h"
#include "trade/salesline.h"

class QLabel;
class QPushButton;
class Recordset;
class TdbNumber;
class TdbText;

// The editor of one goods line of a sales invoice: a row of the header form's working line
// set (and, for a composite article, its component rows), added or changed there and never
// written to the database. The article is found by code, additional bar code, number or bar
// code; its prices come from the price lists by the partner's discount system; every field
// left with a new value runs its rule of the price chain. PgDn and Shift+F2 take the line
// after its checks; Esc and Shift+F10 leave the working sets as they were.
class pr_e_rac2 : public DocLineForm {
  Q_OBJECT
 public:
  // What the editor reads of the invoice's header.
  struct Zaglavlje {
    QString jed, isp, par, pri;
    qint32 rbr = 0;
    QDate dat;
    int pjedTip = 0;
    std::optional<int> pjedNic;  // the unit's price basis; empty when it cannot be read
    QString oval;
    double tval = 1;
    int rispTip = 2, rispPcbp = 0, rispFistip = 0;
    double orab = 0;
    int rsustav = 1, rgru = 0;
    int pdvObr = 0;  // the VAT row: 1 reverse charge, 3 and 4 EU
    QString ozntipdok;
  };

  explicit pr_e_rac2(QWidget* parent = nullptr);

  // Each shows the form modally on the working sets; the change of the header's totals when a
  // line was written, nothing on Cancel.
  std::optional<salesline::Totals> Stavka_Add(Recordset& lines, Recordset& components,
                                              const Zaglavlje& z);
  std::optional<salesline::Totals> Stavka_Edit(Recordset& lines, Recordset& components,
                                               const Zaglavlje& z);
  std::optional<salesline::Totals> Stavka_Shift_Edit(Recordset& lines, Recordset& components,
                                                     const Zaglavlje& z);
  std::optional<salesline::Totals> Stavka_AddCopy(Recordset& lines, Recordset& components,
                                                  const Zaglavlje& z);

  // cmdStavkaUredu: recomputes and checks the line, writes it and closes the form; false,
  // with the field concerned focused, when a check refuses it.
  bool Pohrani() override;
  // The recomputation of the whole line from its fields.
  void sy_obracun_rac();

  TdbNumber* tdbn_ppro_poz;
  TdbText* tdbt_ppro_tart;
  TdbText* tdbt_ppro_art;
  TdbText* tdbt_ppro_nart;
  TdbText* tdbt_ppro_kart;
  TdbText* tdbt_ppro_kpdart;
  TdbText* tdbt_ppro_jart;
  TdbNumber* tdbn_ppro_part;
  TdbText* tdbt_ppro_por;
  TdbNumber* tdbn_ppro_stp;
  TdbNumber* tdbn_ppro_pak;
  TdbNumber* tdbn_ppro_kol;
  TdbNumber* tdbn_ppro_nc;
  TdbNumber* tdbn_ppro_nv;
  TdbNumber* tdbn_ppro_pcbp;
  TdbNumber* tdbn_ppro_pvbp;
  TdbNumber* tdbn_ppro_pcbpv;
  TdbNumber* tdbn_ppro_pvbpv;
  TdbNumber* tdbn_ppro_sr;
  TdbNumber* tdbn_ppro_ir;
  TdbNumber* tdbn_ppro_cr;
  TdbNumber* tdbn_ppro_ssr;
  TdbNumber* tdbn_ppro_isr;
  TdbNumber* tdbn_ppro_cbp;
  TdbNumber* tdbn_ppro_vbp;
  TdbNumber* tdbn_ppro_ip;
  TdbNumber* tdbn_ppro_cpn;
  TdbNumber* tdbn_ppro_vpn;
  TdbNumber* tdbn_ppro_csp;
  TdbNumber* tdbn_ppro_vsp;
  TdbNumber* tdbn_ppro_pcsp;
  TdbNumber* tdbn_ppro_pvsp;
  TdbNumber* tdbn_ppro_smpr;
  TdbNumber* tdbn_ppro_impr;
  TdbNumber* tdbn_ppro_mcpn;
  TdbNumber* tdbn_ppro_mvpn;
  TdbText* tdbt_ppro_add;
  QVector<TdbText*> tdbt_ppro_a;    // tdbt_ppro_a01 ... a08
  QVector<TdbNumber*> tdbn_ppro_v;  // tdbn_ppro_v01 ... v10
  TdbText* tdbt_work_vps;
  TdbText* tdbt_ppro_trid;
  TdbText* tdbt_ppro_job;
  TdbText* tdbt_dart_gru;
  TdbNumber* tdbn_dart_zpna;
  TdbText* tdbt_dart_sn;
  TdbNumber* tdbn_work_osm;
  // The price-list panel.
  TdbText* tdbt_lager_art_sifra;
  TdbNumber* tdbn_lager_kol_iznos;
  TdbNumber* tdbn_lager_ruc_stopa;
  TdbNumber* tdbn_lager_dsr_stopa;
  TdbNumber* tdbn_lager_webmsr_stopa;
  TdbNumber* tdbn_lager_znc_iznos;
  TdbNumber* tdbn_lager_cbp_iznos;
  TdbNumber* tdbn_lager_stp_stopa;
  TdbNumber* tdbn_lager_csp_iznos;
  QPushButton* cmdb_lager_art_stanje;
  QPushButton* cmdb_lager_art_kartica;
  QPushButton* cmdb_poz_atrib;
  QPushButton* cmdb_poz_size;
  QPushButton* cmdb_poz_serbroj;
  QPushButton* cmdb_nart_mtxt;
  QLabel* label_pcbp;
  QLabel* label_sr;
  QLabel* label_ssr;
  QLabel* label_pcbpv;

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  bool articleEntered() override { return ProvjeraArtikla(); }
  // The rules run on the fields' editing-finished signal, not on every focus change.
  void fieldLeft(QObject*) override {}
  void firstActivation() override;

 private:
  enum class Nacin { Add, Edit, ShiftEdit, AddCopy };
  std::optional<salesline::Totals> open(Nacin nacin, Recordset& lines, Recordset& components,
                                        const Zaglavlje& z);
  void buildFields();
  void buildLayout();
  void keyboardOrder();
  void Stavka_Clear();
  void Stavka_Ucitaj();
  void activation();
  void finished(QWidget* w);
  // False when the article was refused (the message shown, the focus on the code).
  bool ProvjeraArtikla();
  void CijeneArtikla();
  void PanelArtikla();
  sy_utrg::UlazCijena priceInput() const;
  // The panel beside the line; the general list's stock less the article's other lines.
  void showPanel(const sy_utrg::CijeneArtikla& p);
  void taxCodeChanged();
  void readLine();
  void showLine();
  void Stavka_Upis();
  bool provjere();
  bool stock();
  salesline::Context context() const;

  Nacin nacin_ = Nacin::Add;
  bool shift_ = false;
  Recordset* components_ = nullptr;
  Zaglavlje z_;
  QString stockJed_, stockIsp_;
  int unitType_ = 0;
  bool foreign_ = false;
  bool euroYear_ = true;
  bool articleChanged_ = false;
  QString storedVp_, storedTrid_;
  std::optional<double> storedKol_;
  salesline::Totals stored_;
  salesline::Line line_;
  salesline::Last last_;
  std::optional<salesline::Totals> written_;
};
