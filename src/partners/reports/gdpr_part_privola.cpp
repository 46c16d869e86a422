#include "partners/reports/gdpr_part_privola.h"

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "partners/reckoning/partner.h"
#include "partners/reports/consentform.h"
#include "partners/reports/printparts.h"
#include "report/reportoutput.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"

using form_parts::Named;

gdpr_part_privola::gdpr_part_privola(QWidget* parent)
    : ListPrintWindow(ListPrintSettings::FromApp(), parent) {
  setObjectName(QStringLiteral("gdpr_part_privola"));
  setWindowTitle(QStringLiteral("Partneri - privola - ispis"));
  createXls = false;
  button(QStringLiteral("tbxls"))->setEnabled(false);
  disconnect(this, &ReportWindow::toolbarClicked, this, nullptr);
  connect(this, &ReportWindow::toolbarClicked, this, [this](const QString& key) {
    if (key == QLatin1String("tbpdf")) exportPdf(settings.exportPdf, QStringLiteral("PRIVOLA"));
    if (key == QLatin1String("tboptions")) ShowCriteria();
  });

  fram_krit = Named<QWidget>(this, "fram_krit");
  auto* box = new QVBoxLayout(fram_krit);
  auto* purpose = new QGroupBox(QStringLiteral("Osobni podaci će se prikupljati u svrhu:"));
  auto* pbox = new QVBoxLayout(purpose);
  tdbt_krit_svrha = Named<TdbText>(fram_krit, "tdbt_krit_svrha");
  tdbt_krit_svrha->setValue(QStringLiteral("evidencije kupaca"));
  pbox->addWidget(tdbt_krit_svrha);
  box->addWidget(purpose);
  auto* kinds = new QGroupBox(QStringLiteral("Osobni podaci koji će se prikupljati:"));
  auto* kbox = new QVBoxLayout(kinds);
  int k = 0;
  for (const QString& caption : partner_consent::DataKinds()) {
    auto* c = Named<QCheckBox>(fram_krit, "chkb_krit_podaci");
    c->setObjectName(QStringLiteral("chkb_krit_podaci%1").arg(++k));
    c->setText(caption);
    c->setChecked(true);
    chkb_krit_podaci << c;
    kbox->addWidget(c);
  }
  box->addWidget(kinds);
  auto* buttons = new QHBoxLayout;
  cmdb_uredu = Named<QPushButton>(fram_krit, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(fram_krit, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  box->addLayout(buttons);
  connect(cmdb_uredu, &QPushButton::clicked, this, &gdpr_part_privola::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, fram_krit);
  ShowCriteria();
}

void gdpr_part_privola::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(partner::Right))) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table951(*db) || !sy_table::Table952(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  gdpr_part_privola w;
  w.ShowModal();
}

void gdpr_part_privola::ShowCriteria() {
  doc.clear();
  vsp->hide();
  fram_krit->show();
  tdbt_krit_svrha->setFocus();
}

void gdpr_part_privola::cmdb_uredu_Click() {
  fram_krit->hide();
  refresh();
}

void gdpr_part_privola::setPageTexts() {
  doc.font.size = 10;
  doc.pageSetup.landscape = false;
  doc.pageSetup.marginLeft = 1200;
  doc.pageSetup.marginTop = 960;
  doc.pageSetup.marginRight = 960;
  doc.pageSetup.marginBottom = 960;
  doc.onPageStart = nullptr;
  doc.setHeaderText(QString());
  doc.setFooterText(QStringLiteral("||Stranica 1/1"));
}

void gdpr_part_privola::buildList(ReportSheet*) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  QVector<bool> ticked;
  for (QCheckBox* c : chkb_krit_podaci) ticked << c->isChecked();
  partner_consent::PrintConsent(
      doc,
      partner_consent::LoadController(db->Connection(),
                                      app().company ? *app().company : SyLibClsCompany()),
      tdbt_krit_svrha->text(), ticked);
}
