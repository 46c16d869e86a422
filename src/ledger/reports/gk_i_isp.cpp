#include "ledger/reports/gk_i_isp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/sy_util_money.h"
#include "ledger/reports/reportforms.h"
#include "report/reportoutput.h"
#include "ui/formparts.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("gk_i_isp");

CriteriaWindow::Variant setup() {
  CriteriaWindow::Variant v;
  v.objectName = "gk_i_isp";
  v.caption = QStringLiteral("Isprave prometa - ispis");
  v.reportId = QStringLiteral("IZV100263");
  v.landscape = false;
  v.emptyTest = false;
  v.unitRow = false;
  v.periodRow = false;
  return v;
}

}  // namespace

void gk_i_isp::Form_Init(const QString& kind, double first, double last) {
  if (!ledgerreports::MayOpen({101, 202})) return;
  gk_i_isp w(kind, first, last, QApplication::activeWindow());
  w.ShowModal();
}

gk_i_isp::gk_i_isp(const QString& kind, double first, double last, QWidget* parent)
    : CriteriaWindow(setup(), ledgerreports::BusinessYear(), parent) {
  tdbt_krit_isp = codeBox("tdbt_krit_isp");
  cbox_isp_tip = addTypeRow(QStringLiteral("Za ispravu:"), "cbox_isp_tip", {QStringLiteral("=")},
                            {tdbt_krit_isp});
  cbox_isp_tip->setEnabled(false);
  QWidget* page = tdbt_krit_isp->parentWidget();
  cbox_rbr_tip = Named<QComboBox>(page, "cbox_rbr_tip");
  cbox_rbr_tip->addItem(QStringLiteral("Od/Do"));
  cbox_rbr_tip->setEnabled(false);
  tdbn_krit_rbr_od = Named<TdbNumber>(page, "tdbn_krit_rbr_od");
  tdbn_krit_rbr_do = Named<TdbNumber>(page, "tdbn_krit_rbr_do");
  for (TdbNumber* n : {tdbn_krit_rbr_od, tdbn_krit_rbr_do})
    n->setDisplayFormat(QStringLiteral("#####0"));
  addRowWidgets(QStringLiteral("Za redne brojeve:"), cbox_rbr_tip, tdbn_krit_rbr_od,
                tdbn_krit_rbr_do);
  cbox_krit_ispis =
      addListRow(QStringLiteral("Oblik ispisa:"), "cbox_krit_ispis",
                 {QStringLiteral("Prošireno (dvoredno)"), QStringLiteral("Skraćeno (jednoredno)")});
  setChain(std::vector<QWidget*>{tdbt_krit_isp, tdbn_krit_rbr_od, tdbn_krit_rbr_do, cmdb_uredu});
  tdbt_krit_isp->setValue(kind);
  tdbn_krit_rbr_od->setValue(first);
  tdbn_krit_rbr_do->setValue(last);
  if (QAction* a = button(QStringLiteral("tbpdf")))
    a->setText(QStringLiteral("Izvoz(pdf%1)").arg(app().options.Ispis_ExportPdf));
}

gk_i_isp::~gk_i_isp() {
  doc.onPageStart = nullptr;
}

QWidget* gk_i_isp::criteriaFocus() const {
  return tdbt_krit_isp;
}

bool gk_i_isp::checkCriteria() {
  if (tdbt_krit_isp->text().trimmed().isEmpty()) {
    exclaim(QStringLiteral("Šifra isprave mora biti popunjena!"));
    return refuse(tdbt_krit_isp);
  }
  if (!sy_util::CheckSifTemeljnica(tdbt_krit_isp->text())) return refuse(tdbt_krit_isp);
  if (tdbn_krit_rbr_od->isNull() || tdbn_krit_rbr_od->toDouble() == 0) {
    exclaim(QStringLiteral("Redni broj isprave mora biti popunjen!"));
    return refuse(tdbn_krit_rbr_od);
  }
  if (tdbn_krit_rbr_do->isNull() || tdbn_krit_rbr_do->toDouble() < tdbn_krit_rbr_od->toDouble()) {
    exclaim(QStringLiteral("Redni broj isprave mora biti popunjen!"));
    return refuse(tdbn_krit_rbr_do);
  }
  return true;
}

int gk_i_isp::collect() {
  DbConnection* c = ledgerreports::Connection();
  if (!c) return -1;
  journalprint::Options o;
  o.year = businessYear();
  o.kind = tdbt_krit_isp->text();
  o.first = int(tdbn_krit_rbr_od->toDouble());
  o.last = int(tdbn_krit_rbr_do->toDouble());
  o.extended = cbox_krit_ispis->currentIndex() == 0;
  o.foreignRows = app().session.settings.DCFG_FIN_UDEV == 1;
  o.currency = sy_util::ValutaGodineKrit(QString::number(o.year));
  if (const SyLibClsCompany* co = app().company) {
    o.companyName = co->CompanyNaz;
    o.street = co->CompanyUli;
    o.postCode = co->CompanyPtt;
    o.place = co->CompanyMje;
  }
  o.dateTime = app().options.Ispis_DatumListe == 1;
  printer_ = std::make_unique<journalprint::Printer>(*c, doc, o);
  QString error;
  if (!printer_->load(&error)) {
    ledgerreports::LogError(kModule, QStringLiteral("TemeljniceUcitaj"), error);
    printer_.reset();
    return -1;
  }
  return printer_->count();
}

void gk_i_isp::body() {
  printed_ = 0;
  if (!printer_) return;
  const journalprint::Result r = printer_->run([this] { return checkpoint(); });
  printed_ = r.entries;
  if (!r.error.isEmpty()) failBuild(r.error);
}

void gk_i_isp::pageStart(ReportDocument& d) {
  if (printer_) printer_->pageStart(d);
}

void gk_i_isp::lookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_isp) ledgerreports::PickKind(this, tdbt_krit_isp);
}

void gk_i_isp::PohraniKao() {
  if (app().options.Ispis_ExportPdf == 1)
    sy_util::ReportToPdfPrinter(*this);
  else
    CriteriaWindow::PohraniKao();
}
