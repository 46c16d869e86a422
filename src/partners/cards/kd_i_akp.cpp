#include "partners/cards/kd_i_akp.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_money.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/cards/cardcommon.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

namespace {

CriteriaWindow::Variant setup() {
  CriteriaWindow::Variant v;
  v.objectName = "kd_i_akp";
  v.caption = QStringLiteral("Analitička kartica partnera - ispis");
  v.reportId = QStringLiteral("IZV100361");
  v.landscape = false;
  v.emptyTest = false;
  v.unitRow = false;
  return v;
}

}  // namespace

bool kd_i_akp::Tables() {
  return codelist_forms::TablesReady([](SyLibClsDataBase& db) {
    return sy_table::Table102(db) && sy_table::Table103(db) && sy_table::Table163(db) &&
           sy_table::Table164(db) && sy_table::Table204(db) && sy_table::Table202(db);
  });
}

void kd_i_akp::Form_Init(const QString& year, const QString& partner, const QString& account,
                         const QDate& from, const QDate& to) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!Tables()) return;
  kd_i_akp w(year, partner, account, from, to, QApplication::activeWindow());
  w.ShowModal();
}

kd_i_akp::kd_i_akp(const QString& year, const QString& partner, const QString& account,
                   const QDate& from, const QDate& to, QWidget* parent)
    : CriteriaWindow(setup(), cards::BusinessYear(), parent) {
  QStringList years;
  for (int y = businessYear() - 10; y <= businessYear(); ++y) years << QString::number(y);
  cbox_krit_god = addListRow(QStringLiteral("Za poslovnu godinu:"), "cbox_krit_god", years);
  cbox_krit_god->setCurrentIndex(int(years.size()) - 1);
  if (const int at = cbox_krit_god->findText(year.trimmed()); at >= 0)
    cbox_krit_god->setCurrentIndex(at);
  tdbt_krit_par = codeBox("tdbt_krit_par");
  cbox_par_tip = addTypeRow(QStringLiteral("Za partnera:"), "cbox_par_tip", {QStringLiteral("=")},
                            {tdbt_krit_par});
  cbox_par_tip->setEnabled(false);
  tdbt_krit_kon = codeBox("tdbt_krit_kon");
  cbox_kon_tip = addTypeRow(QStringLiteral("Za konto:"), "cbox_kon_tip",
                            {QStringLiteral("="), QStringLiteral("Sve")}, {tdbt_krit_kon});
  cbox_kon_tip->setCurrentIndex(0);
  cbox_krit_valuta = addListRow(QStringLiteral("Domicilni ili devizni iznosi:"), "cbox_krit_valuta",
                                cards::CurrencyItems());
  if (app().session.settings.DCFG_FIN_UDEV != 1) {
    cbox_krit_valuta->hide();
    if (QWidget* label = cards::LabelOf(cbox_krit_valuta)) label->hide();
  }
  setChain({(QWidget*)tdbt_krit_par, tdbt_krit_kon, cbox_raz_tip, tdbd_krit_raz_od,
            tdbd_krit_raz_do, cmdb_uredu});
  tdbt_krit_par->setValue(partner);
  tdbt_krit_kon->setValue(account.trimmed().isEmpty() ? QStringLiteral("1200") : account);
  setMonthYear(this->year());
  const auto bounds = cards::BusinessYearBounds();
  tdbd_krit_raz_od->setValue(from.isValid() ? from : bounds.first);
  tdbd_krit_raz_do->setValue(to.isValid() ? to : bounds.second);
  connect(cbox_krit_god, &QComboBox::activated, this, &kd_i_akp::cbox_krit_god_Click);
  const QString pdf = QStringLiteral("Izvoz(pdf%1)").arg(app().options.Ispis_ExportPdf);
  for (QAction* a : tbar_vsp->actions())
    if (a->objectName() == QLatin1String("tbpdf")) a->setText(pdf);
}

int kd_i_akp::year() const {
  return cbox_krit_god->currentText().toInt();
}

void kd_i_akp::cbox_krit_god_Click() {
  setMonthYear(year());
  const auto bounds = cards::BusinessYearBounds();
  if (year() == businessYear()) {
    tdbd_krit_raz_od->setValue(bounds.first);
    tdbd_krit_raz_do->setValue(bounds.second);
    return;
  }
  const auto p = partnercard::YearPeriod(bounds.first, bounds.second, year());
  tdbd_krit_raz_od->setValue(p.first);
  tdbd_krit_raz_do->setValue(p.second);
}

bool kd_i_akp::landscape() const {
  return cbox_krit_valuta->currentIndex() == partnercard::Both;
}

bool kd_i_akp::checkCriteria() {
  DbConnection* c = tradedb::connection();
  if (!c) return false;
  if (!cards::YearTableExists(*c, year(), businessYear())) return refuse(tdbt_krit_par);
  if (!sy_util::CheckSifPartner(tdbt_krit_par->text(), 0)) return refuse(tdbt_krit_par);
  if (!isAll(cbox_kon_tip) && !sy_util::CheckKonto(tdbt_krit_kon->text(), 0))
    return refuse(tdbt_krit_kon);
  for (TdbDate* d : {tdbd_krit_raz_od, tdbd_krit_raz_do})
    if (!d->date().isValid()) {
      exclaim(QStringLiteral("Datum mora biti popunjen!"));
      return refuse(d);
    }
  return true;
}

int kd_i_akp::collect() {
  // Lines are read while the document is built: a failure then shows in the preview.
  return 1;
}

partnercard::PrintOptions kd_i_akp::options() const {
  partnercard::PrintOptions o;
  o.from = tdbd_krit_raz_od->date();
  o.to = tdbd_krit_raz_do->date();
  o.mode = cbox_krit_valuta->currentIndex();
  o.currencyLabel = sy_util::ValutaGodineKrit(cbox_krit_god->currentText());
  return o;
}

void kd_i_akp::body() {
  printed_ = {};
  lines_.clear();
  DbConnection* c = tradedb::connection();
  if (!c) return;
  partnercard::PrintOptions o = options();
  QString why;
  const QString account = isAll(cbox_kon_tip) ? QString() : tdbt_krit_kon->text();
  if (!partnercard::Read(*c, year(), tdbt_krit_par->text(), account, QDate(o.from.year(), 1, 1),
                         o.to, &lines_, &why)) {
    cards::Failed(doc, objectName(), QStringLiteral("IspisKartice"), why);
    requestBreak();
    return;
  }
  const QString yearText = cbox_krit_god->currentText();
  o.partner = [c](const QString& code) { return partnercard::PartnerOf(*c, code); };
  o.accountName = [c, yearText](const QString& code) {
    return partnercard::AccountName(*c, code, yearText);
  };
  o.keepGoing = [this] { return checkpoint(); };
  printed_ = partnercard::Print(doc, lines_, o);
}

void kd_i_akp::pageStart(ReportDocument& d) {
  partnercard::PageTitle(d, options());
}
