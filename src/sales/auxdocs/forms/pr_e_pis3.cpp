#include "sales/auxdocs/forms/pr_e_pis3.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "sales/auxdocs/documents/auxline.h"
#include "sales/auxdocs/forms/auxforms.h"
#include "sales/auxdocs/forms/pr_e_pis1.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbnumber.h"

namespace {

bool rich() {
  return app().session.settings.DCFG_KOR == 51;
}

}  // namespace

pr_e_pis3::pr_e_pis3(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("pr_e_pis3"));
  auto* box = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Pozicija:"), this));
  tdbn_ppis_poz = auxforms::Number(this, "tdbn_ppis_poz", "###0");
  tdbn_ppis_poz->setReadOnly(true);
  tdbn_ppis_poz->setEnabled(false);
  row->addWidget(tdbn_ppis_poz);
  row->addStretch(1);
  box->addLayout(row);
  box->addWidget(new QLabel(QStringLiteral("Naziv (opis):"), this));
  rtxt_ppis_nart = form_parts::Named<SyRichTextBox>(this, "rtxt_ppis_nart");
  box->addWidget(rtxt_ppis_nart, 1);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &pr_e_pis3::cmdStavkaUredu);
  connect(cmdb_odustani, &QPushButton::clicked, this, &pr_e_pis3::reject);
  CtrlArray.Add(rtxt_ppis_nart);
  auto* menu = new syLibClsPopUpMenu(rtxt_ppis_nart);
  menu->setObjectName(QStringLiteral("popupmenu_rtxt_ppis_nart"));
  if (rich()) {
    menu->AddItem(QStringLiteral("bold"), QStringLiteral("&Podebljano"));
    menu->AddItem(QStringLiteral("italic"), QStringLiteral("&Kurziv"));
    menu->AddItem(QStringLiteral("underline"), QStringLiteral("&Podcrtano"));
  }
  rtxt_ppis_nart->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(rtxt_ppis_nart, &QWidget::customContextMenuRequested, this,
          [this, menu] { menu->PopupMenu(this); });
  connect(menu, &syLibClsPopUpMenu::ItemClick, this,
          [this](const QString& key) { pr_e_pis1::ToggleFormat(rtxt_ppis_nart, key); });
  sy_util::FormSize(this, 11600, 4650, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

bool pr_e_pis3::Stavka_AddTxt(int, Recordset& lines) {
  setWindowTitle(QStringLiteral("Dodavanje stavke teksta"));
  return open(true, lines);
}

bool pr_e_pis3::Stavka_EditTxt(int, Recordset& lines) {
  setWindowTitle(QStringLiteral("Ispravak stavke teksta"));
  return open(false, lines);
}

bool pr_e_pis3::open(bool adding, Recordset& lines) {
  adding_ = adding;
  lines_ = &lines;
  written_ = false;
  tdbn_ppis_poz->setValue(0);
  rtxt_ppis_nart->clear();
  if (adding) {
    tdbn_ppis_poz->setValue(auxline::NajvecaPozicija(lines));
  } else {
    tdbn_ppis_poz->setValue(tradedb::whole(lines.Fields(QStringLiteral("PPIS_POZ")).Value()));
    const QString stored = tradedb::text(lines.Fields(QStringLiteral("PPIS_NART")).Value());
    if (rich())
      rtxt_ppis_nart->setTextRTF(stored);
    else
      rtxt_ppis_nart->setPlainText(stored);
  }
  exec();
  return written_;
}

void pr_e_pis3::firstActivation() {
  rtxt_ppis_nart->setFocus();
}

void pr_e_pis3::cmdStavkaUredu() {
  Recordset& l = *lines_;
  const auto log = [&l] {
    app().err.Log(l.LastErrorNumber(), l.LastError(), QStringLiteral("pr_e_pis3"),
                  QStringLiteral("cmdStavkaUredu"), QStringLiteral("pr_e_pis3"), true);
  };
  bool ok = true;
  if (adding_) {
    ok = l.AddNew();
    if (ok) sy_util::RsSetDefaults(l);
  }
  if (ok) {
    const auto set = [&l](const char* f, const QVariant& v) {
      l.Fields(QLatin1String(f)).SetValue(v);
    };
    set("PPIS_POZ", int(tdbn_ppis_poz->toDouble()));
    set("PPIS_VP", QStringLiteral("T"));
    for (const char* f : {"PPIS_ART", "PPIS_JART", "PPIS_POR"}) set(f, QString());
    set("PPIS_NART", rich() ? rtxt_ppis_nart->TextRTF() : rtxt_ppis_nart->toPlainText());
    for (const char* f : {"PPIS_STP", "PPIS_KOL", "PPIS_SR", "PPIS_SSR"}) set(f, 0.0);
    for (const char* f : {"PPIS_PCBP", "PPIS_PVBP", "PPIS_IR", "PPIS_ISR", "PPIS_CBP", "PPIS_VBP",
                          "PPIS_IP", "PPIS_CPN", "PPIS_VPN", "PPIS_CSP", "PPIS_VSP"})
      set(f, QVariant::fromValue(Currency()));
    ok = l.Update();
  }
  if (!ok) log();
  written_ = ok;
  accept();
}
