// The header, the lines grid with its buttons and totals, the pop-up menus and the options of
// the journal-entry form.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/forms/gk_e_is1.h"
#include "ui/formparts.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const char* const kAmount = "###,###,##0.00";
const char* const kGridAmount = "###,###,##0.00;;#;#";

TdbNumber* numberBox(QWidget* parent, const char* name, const char* format) {
  auto* n = Named<TdbNumber>(parent, name);
  n->setDisplayFormat(QLatin1String(format));
  return n;
}

}  // namespace

void gk_e_is1::buildHeader(QWidget* page) {
  auto* g = new QGridLayout;
  tdbt_fzgp_isp = Named<TdbText>(page, "tdbt_fzgp_isp");
  tdbt_fzgp_isp->setMaxLength(3);
  tdbn_fzgp_rbr = numberBox(page, "tdbn_fzgp_rbr", "#####0");
  tdbn_fzgp_rbr->setRange(0, 999999);
  tdbd_fzgp_dat = Named<TdbDate>(page, "tdbd_fzgp_dat");
  tdbd_fzgp_dat->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
  tdbt_fzgp_txt = Named<TdbText>(page, "tdbt_fzgp_txt");
  tdbt_fzgp_txt->setMaxLength(40);
  g->addWidget(new QLabel(QStringLiteral("Šifra isprave*:"), page), 0, 0);
  g->addWidget(tdbt_fzgp_isp, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Redni broj*:"), page), 0, 2);
  g->addWidget(tdbn_fzgp_rbr, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("Datum*:"), page), 0, 4);
  g->addWidget(tdbd_fzgp_dat, 0, 5);
  g->addWidget(new QLabel(QStringLiteral("Opis:"), page), 1, 0);
  g->addWidget(tdbt_fzgp_txt, 1, 1, 1, 5);
  g->setColumnStretch(6, 1);
  static_cast<QVBoxLayout*>(page->layout())->addLayout(g);
}

void gk_e_is1::buildLines(QWidget* page) {
  fraPozicije = Named<QFrame>(page, "fraPozicije");
  auto* box = new QVBoxLayout(fraPozicije);
  box->setContentsMargins(0, 0, 0, 0);
  QList<QPushButton*> more;
  box->addLayout(linesRow(fraPozicije,
                          {{"cmdb_poz_copy", QStringLiteral("&Kloniraj [F2]")},
                           {"cmdb_poz_pdv", QStringLiteral("->Ura/Ira [F3]")},
                           {"cmdb_poz_kpi", QStringLiteral("->Kpi [F6]")}},
                          &more),
                 1);
  cmdb_poz_copy = more[0];
  cmdb_poz_pdv = more[1];
  cmdb_poz_kpi = more[2];
  cmdb_poz_add->setToolTip(QStringLiteral("Dodaj novu stavku..."));
  cmdb_poz_edit->setToolTip(QStringLiteral("Ispravi izabranu stavku..."));
  cmdb_poz_del->setToolTip(QStringLiteral("Obriši izabranu stavku..."));
  cmdb_poz_copy->setToolTip(QStringLiteral("Kloniraj izabranu u novu novu stavku..."));
  cmdb_poz_pdv->setToolTip(QStringLiteral("Ažuriraj knjigu URA/IRA iz izabrane stavke..."));
  cmdb_poz_kpi->setToolTip(QStringLiteral("Ažuriraj knjigu KPI iz izabrane stavke..."));

  // The totals under the grid's amount columns, the differences under them.
  auto* totals = new QGridLayout;
  tdbn_fzgp_dug = numberBox(fraPozicije, "tdbn_fzgp_dug", kAmount);
  tdbn_fzgp_pot = numberBox(fraPozicije, "tdbn_fzgp_pot", kAmount);
  tdbn_fzgp_ddug = numberBox(fraPozicije, "tdbn_fzgp_ddug", kAmount);
  tdbn_fzgp_dpot = numberBox(fraPozicije, "tdbn_fzgp_dpot", kAmount);
  tdbn_fzgp_sdug = numberBox(fraPozicije, "tdbn_fzgp_sdug", kAmount);
  tdbn_fzgp_spot = numberBox(fraPozicije, "tdbn_fzgp_spot", kAmount);
  for (TdbNumber* n : {tdbn_fzgp_dug, tdbn_fzgp_pot, tdbn_fzgp_ddug, tdbn_fzgp_dpot, tdbn_fzgp_sdug,
                       tdbn_fzgp_spot})
    n->setReadOnly(true);
  totals->addWidget(new QLabel(QStringLiteral("Duguje / Potražuje:"), fraPozicije), 0, 1);
  totals->addWidget(tdbn_fzgp_dug, 0, 2);
  totals->addWidget(tdbn_fzgp_pot, 0, 3);
  totals->addWidget(tdbn_fzgp_sdug, 1, 2);
  totals->addWidget(tdbn_fzgp_spot, 1, 3);
  auto* devizno = new QLabel(QStringLiteral("Devizno:"), fraPozicije);
  totals->addWidget(devizno, 2, 1);
  totals->addWidget(tdbn_fzgp_ddug, 2, 2);
  totals->addWidget(tdbn_fzgp_dpot, 2, 3);
  totals->setColumnStretch(0, 1);
  const bool udev = app().session.settings.DCFG_FIN_UDEV == 1;
  for (QWidget* w : {(QWidget*)devizno, (QWidget*)tdbn_fzgp_ddug, (QWidget*)tdbn_fzgp_dpot})
    w->setVisible(udev);
  box->addLayout(totals);
  ProgressBar1 = Named<QProgressBar>(fraPozicije, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  box->addWidget(ProgressBar1);
  page->layout()->addWidget(fraPozicije);

  const SessionSettings& s = app().session.settings;
  cmdb_poz_pdv->setVisible(s.DCFG_FIN_APDVK == 1);
  cmdb_poz_kpi->setVisible(s.FINAKPII == 1);
}

void gk_e_is1::gridColumns() {
  TDBGrid1->setRecordset(lines_.get());
  const auto col = [](const char* caption, const char* f, double width, const char* fmt = "") {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(f), width);
    c.numberFormat = QLatin1String(fmt);
    if (c.numberFormat.startsWith(QLatin1Char('#'))) c.alignment = SyGridColumn::AlignRight;
    return c;
  };
  const SessionSettings& s = app().session.settings;
  QVector<SyGridColumn> cols = {col("Poz.", "FPGP_POZ", 500),
                                col("Datum", "FPGP_DAT", 1000, "dd.mm.yyyy"),
                                col("VP", "FPGP_VPR", 400),
                                col("PDV", "FPGP_PDV", 400),
                                col("Konto", "FPGP_KON", 900),
                                col("Anal.šifra", "FPGP_ANS", 1000),
                                col("Opis knjiženja", "FPGP_TXT", 2500),
                                col("Duguje", "FPGP_DUG", 1300, kGridAmount),
                                col("Potražuje", "FPGP_POT", 1300, kGridAmount),
                                col("Račun", "FPGP_RAC", 1200),
                                col("DVO", "FPGP_DVO", 1000, "dd.mm.yyyy"),
                                col("Valuta", "FPGP_VAL", 1000, "dd.mm.yyyy"),
                                col("Komerc.", "FPGP_KOM", 700),
                                col("MT/PC", "FPGP_MJT", 800),
                                col("UG/PO", "FPGP_TRG", 1000),
                                col("Dug(devizno)", "FPGP_DDUG", 1300, kGridAmount),
                                col("Pot(devizno)", "FPGP_DPOT", 1300, kGridAmount),
                                col("Val(devizno)", "FPGP_DVAL", 700),
                                col("PDVK(veza)", "PDVK_FIN", 1500),
                                col("KPI(veza)", "KPII_FIN", 1500),
                                col("ERačun(IBR)", "FPGP_ERPROFIL", 1500),
                                col("ERačun(FBR)", "FPGP_ERID", 1500),
                                col("Naziv konta/analitičke šifre", "FPGP_FANS_NAZ", 3000)};
  for (SyGridColumn& c : cols) {
    const QString& f = c.dataField;
    if (f == QLatin1String("FPGP_DDUG") || f == QLatin1String("FPGP_DPOT") ||
        f == QLatin1String("FPGP_DVAL"))
      c.visible = s.DCFG_FIN_UDEV == 1;
    else if (f == QLatin1String("PDVK_FIN"))
      c.visible = s.DCFG_FIN_APDVK == 1;
    else if (f == QLatin1String("KPII_FIN"))
      c.visible = s.FINAKPII == 1;
  }
  TDBGrid1->setColumns(cols);
  const QString year = app().company ? app().company->CompanyGod : QString();
  TDBGrid1->setLayoutKey(QStringLiteral("FPGP"), QStringLiteral("FPGP") + year);
}

void gk_e_is1::popUpMenu() {
  syLibClsPopUpMenu* m = PopUpMenuPoz;
  const SessionSettings& s = app().session.settings;
  const int greyed = mode_ == View ? syLibClsPopUpMenu::Greyed : 0;
  const auto item = [&](const char* key, const char* caption) {
    m->AddItem(QLatin1String(key), QString::fromUtf8(caption), 0, greyed);
  };
  const auto separator = [m] { m->AddItem({}, {}, syLibClsPopUpMenu::Separator); };
  // add, edit and del come from the family's form; the rest follow in the design's order.
  item("copy", "&Dodaj novu stavku kao kupiju označene [SHIFT][F9]");
  separator();
  item("nzp", "&Kreiraj nalog za plaćanje za izabranu stavku");
  if (s.DCFG_FIN_APDVK == 1) {
    separator();
    item("pdv", "&Prenesi račun u URA/IRA [F3]");
    item("pdvdel", "&Obriši račun u URA/IRA [SHIFT][F3]");
  }
  if (s.FINAKPII == 1) {
    separator();
    item("kpi", "&Prenesi izabranu stavku u knjigu KPI [F6]");
    item("kpidel", "&Obriši izabranu stavku u knjizi KPI [SHIFT][F6]");
  }
  separator();
  item("fansnaz", "&Uključi/Isključi prikaz naziva konta/analitičke šifre");
  separator();
  item("savetmpfile", "&Pohrani stavke temeljnice u tmp datoteku");
  item("opentmpfile", "&Učitaj stavke temeljnice iz tmp datoteke");
}
