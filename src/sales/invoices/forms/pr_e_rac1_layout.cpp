// The pages, the lines grid and the totals of the invoice header form.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "sales/invoices/forms/invoiceforms.h"
#include "sales/invoices/forms/pr_e_rac1.h"
#include "sales/invoices/invoicedocument.h"
#include "ui/formparts.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;
using invoiceforms::Number;
using invoiceforms::Text;

namespace {

TdbDate* date(QWidget* parent, const char* name) {
  auto* d = Named<TdbDate>(parent, name);
  d->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
  return d;
}

// The amounts of the lines: a negative value in red.
class NegativeInRed : public SyGridDelegate {
 public:
  explicit NegativeInRed(SyGrid* grid) : SyGridDelegate(grid), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    SyGridDelegate::initStyleOption(option, index);
    static const QStringList red = {
        QStringLiteral("PPRO_PAK"),   QStringLiteral("PPRO_KOL"), QStringLiteral("PPRO_PCBP"),
        QStringLiteral("PPRO_PVBP"),  QStringLiteral("PPRO_SR"),  QStringLiteral("PPRO_SSR"),
        QStringLiteral("PPRO_CBP"),   QStringLiteral("PPRO_VBP"), QStringLiteral("PPRO_STP"),
        QStringLiteral("PPRO_CSP"),   QStringLiteral("PPRO_VSP"), QStringLiteral("PPRO_PCBPV"),
        QStringLiteral("PPRO_PVBPV"), QStringLiteral("PPRO_NC"),  QStringLiteral("PPRO_RUC")};
    const int col = index.column();
    if (col < 0 || col >= grid_->columnCount()) return;
    if (red.contains(grid_->columns().at(col).dataField.toUpper()) &&
        option->text.contains(QLatin1Char('-')))
      option->palette.setColor(QPalette::Text, QColor(255, 0, 0));
  }

 private:
  SyGrid* grid_;
};

// Rows of a caption and up to three controls.
struct Rows {
  QWidget* page;
  QGridLayout* g;
  int r = 0;
  void add(const char* caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), page), r, 0);
    int col = 1;
    for (QWidget* w : {a, b, c})
      if (w) g->addWidget(w, r, col++);
    ++r;
  }
};

}  // namespace

void pr_e_rac1::gridColumns() {
  const SessionSettings& s = app().session.settings;
  const QString amount = QStringLiteral("###,###,##0.00;;#;#");
  QVector<SyGridColumn> cols;
  const auto col = [&](const char* caption, const char* f, double w, const QString& format = {},
                       bool right = true) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(f), w);
    c.numberFormat = format;
    c.alignment = right ? SyGridColumn::AlignRight : SyGridColumn::AlignGeneral;
    cols << c;
    return cols.size() - 1;
  };
  col("POZ", "PPRO_POZ", 500, {}, false);
  col("VP", "PPRO_VP", 400, {}, false);
  const int art = col("ARTIKL", "PPRO_ART", s.TRGMAXLENSIFART > 19 ? 2800 : 1400, {}, false);
  col("NAZIV ARTIKLA", "PPRO_NART", 3000, {}, false);
  const int kart = col("KAT.BROJ", "PPRO_KART", 1200, {}, false);
  col("JMJ", "PPRO_JART", 500, {}, false);
  const int pak = col("PAKIR.", "PPRO_PAK", 800, {}, false);
  col("KOLIČINA", "PPRO_KOL", 1000);
  const QString price = salesinv::FormatCijene(s.DCFG_TRG_BRDECMJE);
  col("CIJENA", "PPRO_PCBP", 1200, price.isEmpty() ? amount : price);
  col("VRIJEDNOST", "PPRO_PVBP", 1300, QStringLiteral("###,###,##0.00##;;#;#"));
  for (const auto& [caption, f] : {std::pair{"RABAT %", "PPRO_SR"},
                                   {"S.RABAT %", "PPRO_SSR"},
                                   {"CIJENA BEZ PDV", "PPRO_CBP"},
                                   {"VRIJ. BEZ PDV", "PPRO_VBP"},
                                   {"PDV %", "PPRO_STP"},
                                   {"CIJENA S PDV", "PPRO_CSP"},
                                   {"VRIJ. S PDV", "PPRO_VSP"},
                                   {"CIJENA VAL.", "PPRO_PCBPV"},
                                   {"VRIJ. VAL.", "PPRO_PVBPV"}})
    col(caption, f, 1200, amount);
  const int nc = col("NAB.CIJENA", "PPRO_NC", 1200, amount);
  const int ruc = col("RUC %", "PPRO_RUC", 900, amount);
  const int trid = col("TRID", "PPRO_TRID", 2000, {}, false);
  const int job = col("UGOVOR", "PPRO_JOB", 1200, {}, false);
  if (s.DCFG_TRG_KOMADI == 1) cols[pak].caption = QStringLiteral("Komadi");
  cols[pak].visible = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
  cols[nc].visible = cols[ruc].visible = s.DCFG_KOR == 20;
  cols[trid].visible = cols[job].visible = s.DCFG_FIN_UKAL == 1;
  if (s.DCFG_TRG_ADDKAT == 1) cols.move(kart, art + 1);
  TDBGrid1->setColumns(cols);
}

QWidget* pr_e_rac1::buildMainPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ZAGLAVLJE"));
  Rows rows{page, new QGridLayout(page)};
  tdbt_zpro_jed = Text(this, "tdbt_zpro_jed", 4);
  tdbt_zpro_isp = Text(this, "tdbt_zpro_isp", 3);
  tdbn_zpro_rbr = Number(this, "tdbn_zpro_rbr", "#####0");
  tdbd_zpro_dat = date(this, "tdbd_zpro_dat");
  tdbt_zpro_time = Text(this, "tdbt_zpro_time", 8);
  tdbt_zpro_par = Text(this, "tdbt_zpro_par", 10);
  tdbt_zpro_npar = Text(this, "tdbt_zpro_npar", 80);
  tdbt_zpro_opar = Text(this, "tdbt_zpro_opar", 80);
  tdbt_zpro_upar = Text(this, "tdbt_zpro_upar", 80);
  tdbt_zpro_dpar = Text(this, "tdbt_zpro_dpar", 3);
  tdbt_zpro_ppar = Text(this, "tdbt_zpro_ppar", 5);
  tdbt_zpro_mpar = Text(this, "tdbt_zpro_mpar", 40);
  tdbt_zpro_pri = Text(this, "tdbt_zpro_pri", 10);
  tdbt_work_npri = Text(this, "tdbt_work_npri", 80);
  tdbt_zpro_botp = Text(this, "tdbt_zpro_botp", 125);
  tdbd_zpro_dotp = date(this, "tdbd_zpro_dotp");
  tdbt_zpro_notp = Text(this, "tdbt_zpro_notp", 40);
  cbox_zpro_notp = Named<QComboBox>(this, "cbox_zpro_notp");
  tdbt_zpro_bnar = Text(this, "tdbt_zpro_bnar", 50);
  tdbd_zpro_dnar = date(this, "tdbd_zpro_dnar");
  tdbt_zpro_vpl = Text(this, "tdbt_zpro_vpl", 30);
  tdbd_zpro_ddvo = date(this, "tdbd_zpro_ddvo");
  tdbn_zpro_bdan = Number(this, "tdbn_zpro_bdan", "#####0");
  tdbd_zpro_dpla = date(this, "tdbd_zpro_dpla");
  tdbt_zpro_mpla = Text(this, "tdbt_zpro_mpla", 25);
  tdbt_zpro_oval = Text(this, "tdbt_zpro_oval", 3);
  tdbn_zpro_tval = Number(this, "tdbn_zpro_tval", "###,##0.000000");
  tdbt_zpro_kom = Text(this, "tdbt_zpro_kom", 4);
  tdbt_work_nkom = Text(this, "tdbt_work_nkom", 40);
  tdbt_zpro_txt = Text(this, "tdbt_zpro_txt", 40);
  tdbt_zpro_mtxt = Text(this, "tdbt_zpro_mtxt", 800);
  cmdb_mtxt = invoiceforms::Button(this, "cmdb_mtxt", "...");
  cbox_zpro_pdvk_z = Named<QComboBox>(this, "cbox_zpro_pdvk_z");
  cbox_zpro_pdvk_2pdvobr = Named<QComboBox>(this, "cbox_zpro_pdvk_2pdvobr");
  cmdb_pdvk_2pdvobr = invoiceforms::Button(this, "cmdb_pdvk_2pdvobr", "?");
  chkb_zpro_opnnzd = Named<QCheckBox>(this, "chkb_zpro_opnnzd");
  chkb_zpro_opnnzd->setText(QStringLiteral("Reobračun poreza na nivou ukupnog iznosa isprave?:"));
  tdbt_zpro_bnal = Text(this, "tdbt_zpro_bnal", 40);
  tdbt_zpro_nobj = Text(this, "tdbt_zpro_nobj", 40);
  tdbt_zpro_bugo = Text(this, "tdbt_zpro_bugo", 50);
  cbox_zpro_bugo = Named<QComboBox>(this, "cbox_zpro_bugo");
  tdbt_zpro_iani = Text(this, "tdbt_zpro_iani", 1);
  tdbt_zpro_color = Text(this, "tdbt_zpro_color", 10);
  shape_dsif_color = Named<QFrame>(this, "shape_dsif_color");
  shape_dsif_color->setFrameShape(QFrame::Box);
  shape_dsif_color->setAutoFillBackground(true);
  shape_dsif_color->setMinimumSize(24, 16);
  tdbt_zpro_nap = Text(this, "tdbt_zpro_nap", 255);
  chkb_zpro_ref_ind = Named<QCheckBox>(this, "chkb_zpro_ref_ind");
  chkb_zpro_ref_ind->setText(QStringLiteral("Referenca na prethodni račun?:"));
  tdbt_zpro_ref_rbr = Text(this, "tdbt_zpro_ref_rbr", 125);
  tdbd_zpro_ref_dat = date(this, "tdbd_zpro_ref_dat");
  tdbt_zpro_pardel = Text(this, "tdbt_zpro_pardel", 50);
  tdbt_zpro_ijed = Text(this, "tdbt_zpro_ijed", 4);
  chkb_zpro_depo = Named<QCheckBox>(this, "chkb_zpro_depo");
  chkb_zpro_depo->setText(QStringLiteral("Depo? . . . . . . "));
  cmdb_kupac_kupgra = invoiceforms::Button(this, "cmdb_kupac_kupgra", "&K-G");
  cmdb_uvjeti = invoiceforms::Button(this, "cmdb_uvjeti", "&Uv.");
  cmdb_part_status = invoiceforms::Button(this, "cmdb_part_status", "&St.");

  rows.add("Jedinica:", tdbt_zpro_jed, tdbt_zpro_ijed);
  rows.add("Isprava:", tdbt_zpro_isp, chkb_zpro_depo);
  rows.add("Broj:", tdbn_zpro_rbr);
  rows.add("Datum / vrijeme:", tdbd_zpro_dat, tdbt_zpro_time);
  rows.add("Kupac:", tdbt_zpro_par, tdbt_zpro_npar, cmdb_kupac_kupgra);
  rows.add("", tdbt_zpro_opar, cmdb_part_status, cmdb_uvjeti);
  rows.add("Adresa:", tdbt_zpro_upar, tdbt_zpro_dpar);
  rows.add("Pošta / mjesto:", tdbt_zpro_ppar, tdbt_zpro_mpar);
  rows.add("Primatelj:", tdbt_zpro_pri, tdbt_work_npri);
  rows.add("Otpremnica:", tdbt_zpro_botp, tdbd_zpro_dotp);
  rows.add("Način otpreme:", tdbt_zpro_notp, cbox_zpro_notp);
  rows.add("Narudžba:", tdbt_zpro_bnar, tdbd_zpro_dnar);
  rows.add("Vrsta plaćanja:", tdbt_zpro_vpl);
  rows.add("Datum isporuke:", tdbd_zpro_ddvo);
  rows.add("Dana / valuta plaćanja:", tdbn_zpro_bdan, tdbd_zpro_dpla);
  rows.add("Poziv na broj:", tdbt_zpro_mpla);
  rows.add("Valuta / tečaj:", tdbt_zpro_oval, tdbn_zpro_tval);
  rows.add("Komercijalist:", tdbt_zpro_kom, tdbt_work_nkom);
  rows.add("Tekst:", tdbt_zpro_txt, tdbt_zpro_mtxt, cmdb_mtxt);
  rows.add("PDV odbitak:", cbox_zpro_pdvk_z);
  rows.add("PDV obrazac:", cbox_zpro_pdvk_2pdvobr, cmdb_pdvk_2pdvobr);
  rows.add("", chkb_zpro_opnnzd);
  rows.add("Radni nalog / objekt:", tdbt_zpro_bnal, tdbt_zpro_nobj);
  rows.add("Ugovor:", tdbt_zpro_bugo, cbox_zpro_bugo);
  rows.add("Oznaka:", tdbt_zpro_iani, tdbt_zpro_pardel);
  rows.add("Boja:", tdbt_zpro_color, shape_dsif_color);
  rows.add("Napomena:", tdbt_zpro_nap);
  rows.add("", chkb_zpro_ref_ind, tdbt_zpro_ref_rbr, tdbd_zpro_ref_dat);

  cbox_zpro_pdvk_2pdvobr->addItems(
      {QStringLiteral("II.  Oporezive transakcije"),
       QStringLiteral("I.1. Isporuke u RH za koje pdv obračunava primatelj (tuzemni prijenos "
                      "porezne obveze)"),
       QStringLiteral("I.2. Isporuke dobara obavljene u drugim državama članicama"),
       QStringLiteral("I.3. Isporuke dobara unutar EU"),
       QStringLiteral("I.4. Obavljene usluge unutar EU"),
       QStringLiteral("I.5. Obavljene usluge osobama bez sjedišta u RH"),
       QStringLiteral("I.6. Sastavljanje i postavljanje dobara u drugoj državi članici EU"),
       QStringLiteral("I.7. Isporuke novih prijevoznih sredstava u EU"),
       QStringLiteral("I.8. Tuzemne isporuke"), QStringLiteral("I.9. Izvozne isporuke"),
       QStringLiteral("I.10 Ostala oslobođenja")});
  cbox_zpro_pdvk_z->addItems({QStringLiteral("1 - Može se odbiti"),
                              QStringLiteral("2 - Može se odbiti po plaćanju"),
                              QStringLiteral("3 - Ne može se odbiti")});
  for (QWidget* w : {(QWidget*)tdbt_zpro_ijed, (QWidget*)chkb_zpro_depo}) {
    w->setEnabled(false);
    w->hide();
  }
  const bool pardel = app().session.settings.DCFG_KOR == 82;
  tdbt_zpro_pardel->setVisible(pardel);
  tdbt_zpro_pardel->setEnabled(pardel);
  cmdb_kupac_kupgra->hide();
  return page;
}

QWidget* pr_e_rac1::buildPaymentPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("NAPLATA"));
  Rows rows{page, new QGridLayout(page)};
  tdbn_zpro_iznpla = Number(this, "tdbn_zpro_iznpla", "###,###,##0.00");
  tdbd_zpro_datpla = date(this, "tdbd_zpro_datpla");
  cbox_zpro_vrspla = Named<QComboBox>(this, "cbox_zpro_vrspla");
  cbox_zpro_vrspla->addItems({QStringLiteral("1 - u gotovini"),
                              QStringLiteral("2 - preko žiro-računa"),
                              QStringLiteral("3 - u naravi")});
  cmdb_zpro_iznpla = invoiceforms::Button(this, "cmdb_zpro_iznpla", "Izn.plaćanja:");
  cmdb_zpro_datpla = invoiceforms::Button(this, "cmdb_zpro_datpla", "Dat.plaćanja:");
  rows.add("", cmdb_zpro_iznpla, tdbn_zpro_iznpla);
  rows.add("", cmdb_zpro_datpla, tdbd_zpro_datpla);
  rows.add("Način plaćanja:", cbox_zpro_vrspla);
  rows.g->setRowStretch(rows.r, 1);
  return page;
}

QWidget* pr_e_rac1::buildEracunPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ERACUN"));
  Rows rows{page, new QGridLayout(page)};
  tdbt_zpro_erprofil = Text(this, "tdbt_zpro_erprofil", 20);
  tdbt_zpro_erid = Text(this, "tdbt_zpro_erid", 20);
  tdbt_zpro_erstatus = Text(this, "tdbt_zpro_erstatus", 20);
  cmdb_erstatus_log = invoiceforms::Button(this, "cmdb_erstatus_log", "Povijest...");
  cbox_zpro_ozntipdok = Named<QComboBox>(this, "cbox_zpro_ozntipdok");
  cbox_zpro_oznpospro = Named<QComboBox>(this, "cbox_zpro_oznpospro");
  tdbt_zpro_oznsemmod = Text(this, "tdbt_zpro_oznsemmod", 20);
  tdbt_zpro_datplatxt = Text(this, "tdbt_zpro_datplatxt", 40);
  tdbt_zpro_zastkod = Text(this, "tdbt_zpro_zastkod", 40);
  tdbt_zpro_jir = Text(this, "tdbt_zpro_jir", 40);
  cmdb_jir_log = invoiceforms::Button(this, "cmdb_jir_log", "Povijest...");
  tdbt_zpro_fbr = Text(this, "tdbt_zpro_fbr", 40);
  cbox_zpro_ozntipdok->addItems(
      {QStringLiteral("380 - Komercijalni račun"), QStringLiteral("381 - Odobrenje"),
       QStringLiteral("383 - Terećenje"), QStringLiteral("384 - Korektivni račun"),
       QStringLiteral("386 - Račun za predujam"), QStringLiteral("389 - Samoizdavajući račun")});
  cbox_zpro_oznpospro->addItems(
      {QStringLiteral("P1  - Fakturiranje isporuka preko narudžbi na temelju ugovora"),
       QStringLiteral("P2  - Periodično fakturiranje isporuka na temelju ugovora"),
       QStringLiteral("P3  - Fakturiranje isporuka preko nepredviđene narudžbe"),
       QStringLiteral("P4  - Plaćanje predujma (avansno plaćanje)"),
       QStringLiteral("P5  - Plaćanje na licu mjesta (Spot payment)"),
       QStringLiteral("P6  - Plaćanje prije isporuke na temelju narudžbe"),
       QStringLiteral("P7  - Račun s referencom na otpremnicu"),
       QStringLiteral("P8  - Račun s referencom na otpremnicu i primku"),
       QStringLiteral("P9  - Odobrenje ili negativno fakturiranje"),
       QStringLiteral("P10 - Korektivno fakturiranje"),
       QStringLiteral("P11 - Parcijalno i završno fakturiranje"),
       QStringLiteral("P12 - Samoizdavanje računa"),
       QStringLiteral("P99 - Poslovni proces koji definira kupac")});
  rows.add("Profil:", tdbt_zpro_erprofil);
  rows.add("ID:", tdbt_zpro_erid);
  rows.add("Status:", tdbt_zpro_erstatus, cmdb_erstatus_log);
  rows.add("Tip dokumenta:", cbox_zpro_ozntipdok);
  rows.add("Poslovni proces:", cbox_zpro_oznpospro);
  rows.add("Oznaka modela:", tdbt_zpro_oznsemmod);
  rows.add("Datum plaćanja (tekst):", tdbt_zpro_datplatxt);
  rows.add("ZKI:", tdbt_zpro_zastkod);
  rows.add("JIR:", tdbt_zpro_jir, cmdb_jir_log);
  rows.add("Fiskalni broj:", tdbt_zpro_fbr);
  rows.g->setRowStretch(rows.r, 1);
  return page;
}

QWidget* pr_e_rac1::buildExportPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("VRX"));
  Rows rows{page, new QGridLayout(page)};
  tdbt_zpro_vrx_izvzak = Text(this, "tdbt_zpro_vrx_izvzak", 50);
  tdbt_zpro_vrx_paritet = Text(this, "tdbt_zpro_vrx_paritet", 50);
  tdbt_zpro_vrx_nasznak = Text(this, "tdbt_zpro_vrx_nasznak", 50);
  tdbt_zpro_vrx_xfak = Text(this, "tdbt_zpro_vrx_xfak", 40);
  tdbt_zpro_vrx_xkon = Text(this, "tdbt_zpro_vrx_xkon", 40);
  tdbt_zpro_vrx_xodo = Text(this, "tdbt_zpro_vrx_xodo", 40);
  cbox_zpro_vrx_xfak = Named<QComboBox>(this, "cbox_zpro_vrx_xfak");
  cbox_zpro_vrx_xkon = Named<QComboBox>(this, "cbox_zpro_vrx_xkon");
  cbox_zpro_vrx_xodo = Named<QComboBox>(this, "cbox_zpro_vrx_xodo");
  rows.add("Izvozni zaključak:", tdbt_zpro_vrx_izvzak);
  rows.add("Paritet:", tdbt_zpro_vrx_paritet);
  rows.add("Naš znak:", tdbt_zpro_vrx_nasznak);
  rows.add("Fakturirao:", tdbt_zpro_vrx_xfak, cbox_zpro_vrx_xfak);
  rows.add("Kontrolirao:", tdbt_zpro_vrx_xkon, cbox_zpro_vrx_xkon);
  rows.add("Odobrio:", tdbt_zpro_vrx_xodo, cbox_zpro_vrx_xodo);
  rows.g->setRowStretch(rows.r, 1);
  return page;
}

void pr_e_rac1::buildLines() {
  frame_pozicije = Named<QFrame>(this, "frame_pozicije");
  auto* v = new QVBoxLayout(frame_pozicije);
  QList<QPushButton*> made;
  v->addLayout(linesRow(frame_pozicije,
                        {{"cmdb_poz_importminv", QStringLiteral("&Uvezi iz mobilne liste")},
                         {"cmdb_poz_exportminv", QStringLiteral("&Izvezi u mobilnu listu")}},
                        &made),
               1);
  cmdb_poz_importminv = made[0];
  cmdb_poz_exportminv = made[1];
  const std::pair<const char*, const char*> sums[] = {{"tdbn_uk_pvsp", "Vrij. s por. (cjenik):"},
                                                      {"tdbn_uk_impr", "Popust MP:"},
                                                      {"tdbn_uk_pvbp", "Vrij. bez por. (cjenik):"},
                                                      {"tdbn_uk_ir", "Rabat:"},
                                                      {"tdbn_uk_isr", "Super rabat:"},
                                                      {"tdbn_uk_vbp", "Vrij. bez poreza:"},
                                                      {"tdbn_uk_ip", "Porez:"},
                                                      {"tdbn_uk_vpn", "Pov. naknada:"},
                                                      {"tdbn_uk_vsp", "Vrij. s porezom:"}};
  auto* g = new QGridLayout;
  int i = 0;
  for (const auto& [name, caption] : sums) {
    uk << Number(frame_pozicije, name, "###,###,##0.00");
    uk.back()->setReadOnly(true);
    g->addWidget(new QLabel(QString::fromUtf8(caption), frame_pozicije), i / 3, (i % 3) * 2);
    g->addWidget(uk.back(), i / 3, (i % 3) * 2 + 1);
    ++i;
  }
  uk[7]->setVisible(app().session.settings.DCFG_TRG_VPN == 1);
  v->addLayout(g);
  TDBGrid1->setRecordset(lines_.get());
  TDBGrid1->setItemDelegate(new NegativeInRed(TDBGrid1));
  gridColumns();
  TDBGrid1->setLayoutKey(QStringLiteral("PPRO"));
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { sy_util::GridSortBy(TDBGrid1, *lines_, column); });
  TDBGrid1->verticalHeader()->setDefaultSectionSize(qMax(1, app().options.TDBGRID_ROWHEIGHT / 15));
}
