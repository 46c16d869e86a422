#include "ledger/reports/gk_i_akk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "ledger/reports/reportforms.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("gk_i_akk");

CriteriaWindow::Variant setup() {
  CriteriaWindow::Variant v;
  v.objectName = "gk_i_akk";
  v.caption = QStringLiteral("Analitička kartica konta - ispis");
  v.reportId = QStringLiteral("IZV100262");
  v.landscape = false;
  v.keyedToolbar = true;
  v.emptyTest = false;
  v.unitRow = false;
  return v;
}

QComboBox* fixedType(QWidget* page, const char* name) {
  auto* c = Named<QComboBox>(page, name);
  c->addItem(QStringLiteral("="));
  c->setEnabled(false);
  return c;
}

// The first row of a look-up, or none (also when it fails).
bool readRow(const QString& columns, const QString& table, const QString& condition,
             const QVariantList& params, QVector<QVariant>* row) {
  DbConnection* c = ledgerreports::Connection();
  return c && tradedb::firstRow(*c, columns, table, condition, params, row) == tradedb::Found::Row;
}

}  // namespace

void gk_i_akk::Form_Init(const QString& year, const QString& account, const QString& analytic,
                         const QDate& from, const QDate& to) {
  if (!ledgerreports::MayOpen({101, 102, 103, 164, 202})) return;
  gk_i_akk w(year, account, analytic, from, to, QApplication::activeWindow());
  w.ShowModal();
}

gk_i_akk::gk_i_akk(const QString& year, const QString& account, const QString& analytic,
                   const QDate& from, const QDate& to, QWidget* parent)
    : CriteriaWindow(setup(), ledgerreports::BusinessYear(), parent) {
  QWidget* page = cbox_raz_tip->parentWidget();
  cbox_god_tip = fixedType(page, "cbox_god_tip");
  cbox_krit_god = Named<QComboBox>(page, "cbox_krit_god");
  const int business = businessYear();
  for (int y = business - 10; y <= business; ++y) cbox_krit_god->addItem(QString::number(y));
  const int at = cbox_krit_god->findText(year.trimmed());
  cbox_krit_god->setCurrentIndex(at >= 0 ? at : cbox_krit_god->count() - 1);
  addRowWidgets(QStringLiteral("Za poslovnu godinu:"), cbox_god_tip, cbox_krit_god, nullptr);
  tdbt_krit_kon = codeBox("tdbt_krit_kon");
  cbox_kon_tip = addTypeRow(QStringLiteral("Za konto:"), "cbox_kon_tip", {QStringLiteral("=")},
                            {tdbt_krit_kon});
  cbox_kon_tip->setEnabled(false);
  tdbt_krit_ans = codeBox("tdbt_krit_ans");
  cbox_ans_tip = addTypeRow(QStringLiteral("Za analitičku šifru:"), "cbox_ans_tip",
                            {QStringLiteral("="), QStringLiteral("Sve")}, {tdbt_krit_ans});
  cbox_ans_tip->setCurrentIndex(0);
  cbox_krit_valuta =
      addListRow(QStringLiteral("Domicilni ili devizni iznosi:"), "cbox_krit_valuta",
                 {QStringLiteral("Domicilni iznosi"), QStringLiteral("Devizni iznosi")});
  setChain(std::vector<QWidget*>{tdbt_krit_kon, tdbt_krit_ans, cbox_raz_tip, tdbd_krit_raz_od,
                                 tdbd_krit_raz_do, cmdb_uredu});
  setMonthYear(this->year());
  connect(tdbt_krit_kon, &QLineEdit::textChanged, this, &gk_i_akk::accountChanged);
  connect(tdbt_krit_ans, &QLineEdit::textChanged, this, &gk_i_akk::analyticChanged);
  connect(cbox_krit_god, &QComboBox::activated, this, &gk_i_akk::yearChosen);
  tdbt_krit_kon->setValue(account);
  tdbt_krit_ans->setValue(analytic);
  accountChanged();
  const auto period = ledgerreports::PeriodOfYear(this->year());
  tdbd_krit_raz_od->setValue(IsEmptyDate(from) ? period.first : from);
  tdbd_krit_raz_do->setValue(IsEmptyDate(to) ? period.second : to);
  if (QAction* a = button(QStringLiteral("tbpdf")))
    a->setText(QStringLiteral("Izvoz(pdf%1)").arg(app().options.Ispis_ExportPdf));
  if (QAction* a = button(QStringLiteral("tbxls"))) a->setText(QStringLiteral("Izvoz(xls)"));
  createXls = app().options.Ispis_CreateXls == 1;
}

gk_i_akk::~gk_i_akk() = default;

int gk_i_akk::year() const {
  return cbox_krit_god->currentText().toInt();
}

QString gk_i_akk::sheetPath() const {
  return workFile(QStringLiteral("REPORT.xlsx"));
}

QWidget* gk_i_akk::criteriaFocus() const {
  return tdbt_krit_kon;
}

void gk_i_akk::accountChanged() {
  heading_.accountName.clear();
  kind_ = 0;
  foreignFlag_ = 0;
  QVector<QVariant> row;
  if (readRow(QStringLiteral("FKON_NAZ, FKON_ANA, FKON_DEV"),
              QStringLiteral("FKON") + sy_util::FkonSufiks(), QStringLiteral("FKON_SIF = ?"),
              {tdbt_krit_kon->text().trimmed()}, &row)) {
    heading_.accountName = tradedb::text(row[0]);
    kind_ = tradedb::whole(row[1]);
    foreignFlag_ = tradedb::whole(row[2]);
  }
  const bool analytics = kind_ >= 1;
  cbox_ans_tip->setEnabled(analytics);
  tdbt_krit_ans->setEnabled(analytics && cbox_ans_tip->currentIndex() == 0);
  if (!analytics) {
    heading_.street.clear(), heading_.country.clear(), heading_.postCode.clear();
    heading_.place.clear(), heading_.oib.clear(), heading_.vatId.clear();
  }
  cbox_krit_valuta->setEnabled(foreignFlag_ >= 1);
}

void gk_i_akk::analyticChanged() {
  heading_.analyticName.clear();
  heading_.street.clear(), heading_.country.clear(), heading_.postCode.clear();
  heading_.place.clear(), heading_.oib.clear(), heading_.vatId.clear();
  const QString code = tdbt_krit_ans->text().trimmed();
  QVector<QVariant> row;
  if (kind_ == 1 && readRow(QStringLiteral("PART_NAZ, PART_ULI, PART_DRZ, PART_PTT, PART_MJE, "
                                           "PART_OIB, PART_PDVID"),
                            QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"), {code}, &row)) {
    heading_.analyticName = tradedb::text(row[0]);
    heading_.street = tradedb::text(row[1]);
    heading_.country = tradedb::text(row[2]);
    heading_.postCode = tradedb::text(row[3]);
    heading_.place = tradedb::text(row[4]);
    heading_.oib = tradedb::text(row[5]);
    heading_.vatId = tradedb::text(row[6]);
  } else if (kind_ >= 2 &&
             readRow(QStringLiteral("FANS_NAZ"), QStringLiteral("FANS"),
                     QStringLiteral("FANS_ANA = ? AND FANS_SIF = ?"), {kind_, code}, &row)) {
    heading_.analyticName = tradedb::text(row[0]);
  }
}

void gk_i_akk::yearChosen() {
  setMonthYear(year());
  const auto period = ledgerreports::PeriodOfYear(year());
  tdbd_krit_raz_od->setValue(period.first);
  tdbd_krit_raz_do->setValue(period.second);
}

bool gk_i_akk::checkCriteria() {
  DbConnection* c = ledgerreports::Connection();
  if (!c) return false;
  const QString missing = accountcard::MissingYearMessage(*c, year(), businessYear());
  if (!missing.isEmpty()) {
    exclaim(missing);
    return refuse(tdbt_krit_kon);
  }
  if (tdbt_krit_kon->text().trimmed().isEmpty()) {
    exclaim(QStringLiteral("Broj konta mora biti popunjen!"));
    return refuse(tdbt_krit_kon);
  }
  if (kind_ >= 1 && !isAll(cbox_ans_tip)) {
    if (tdbt_krit_ans->text().trimmed().isEmpty()) {
      exclaim(QStringLiteral("Analitička šifra mora biti popunjena!"));
      return refuse(tdbt_krit_ans);
    }
    const bool ok = kind_ == 1 ? sy_util::CheckSifPartner(tdbt_krit_ans->text(), 0)
                               : sy_util::CheckSifAnalitika(qint16(kind_), tdbt_krit_ans->text());
    if (!ok) return refuse(tdbt_krit_ans);
  }
  for (TdbDate* d : {tdbd_krit_raz_od, tdbd_krit_raz_do})
    if (!d->date().isValid()) {
      exclaim(QStringLiteral("Datum mora biti popunjen!"));
      return refuse(d);
    }
  return true;
}

int gk_i_akk::collect() {
  DbConnection* c = ledgerreports::Connection();
  if (!c) return -1;
  heading_.from = tdbd_krit_raz_od->date();
  heading_.to = tdbd_krit_raz_do->date();
  heading_.foreign = cbox_krit_valuta->isEnabled() && cbox_krit_valuta->currentIndex() == 1;
  heading_.account = tdbt_krit_kon->text().trimmed();
  heading_.analyticKind = kind_;
  heading_.all = kind_ >= 1 && isAll(cbox_ans_tip);
  heading_.analytic = tdbt_krit_ans->text().trimmed();
  heading_.currency = sy_util::ValutaGodineKrit(QString::number(year()));
  accountcard::Query q;
  q.year = year();
  q.account = heading_.account;
  if (kind_ >= 1 && !heading_.all) q.analytic = heading_.analytic;
  q.from = QDate(heading_.from.year(), 1, 1);
  q.to = heading_.to;
  QString error;
  if (!accountcard::Read(*c, q, &lines_, &error, [this] { return checkpoint(); })) {
    if (!breakRequested()) ledgerreports::LogError(kModule, QStringLiteral("StavkeUcitaj"), error);
    return -1;
  }
  return int(lines_.size());
}

void gk_i_akk::body() {
  written_ = {};
  sheetReady_ = false;
  QFile::remove(sheetPath());
  ReportSheet sheet;
  ReportSheet* side = nullptr;
  QString sheetError;
  if (createXls && !lines_.empty()) {
    if (sheet.create(sheetPath(), QStringLiteral("REPORT"), accountcardprint::SheetColumns()))
      side = &sheet;
    else
      sheetError = QStringLiteral("Tablična datoteka nije otvorena.");
  }
  written_ =
      accountcardprint::Body(doc, lines_, heading_, year(), side, [this] { return checkpoint(); });
  if (side && !sheet.close() && sheetError.isEmpty())
    sheetError = QStringLiteral("Tablična datoteka nije zapisana.");
  if (sheetError.isEmpty()) sheetError = written_.sheetError;
  if (!sheetError.isEmpty()) {
    // A copy that lacks rows is no copy: nothing is offered for saving.
    QFile::remove(sheetPath());
    exclaim(QStringLiteral("Tablična kopija kartice nije zapisana: ") + sheetError);
  } else {
    sheetReady_ = side != nullptr;
  }
}

void gk_i_akk::pageStart(ReportDocument& d) {
  accountcardprint::PageHeading(d, heading_);
}

void gk_i_akk::IzvozXls() {
  if (sheetReady_) saveSheetCopy(sheetPath(), QStringLiteral("AnalitickaKarticaKonta"));
}

void gk_i_akk::toolbarKey(const QString& key) {
  if (key == QLatin1String("tbxls")) IzvozXls();
}

void gk_i_akk::PohraniKao() {
  exportPdf(app().options.Ispis_ExportPdf, variant().reportId);
}

void gk_i_akk::lookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_kon)
    ledgerreports::PickAccount(this, tdbt_krit_kon);
  else if (ctrl == tdbt_krit_ans)
    ledgerreports::PickAnalytic(this, tdbt_krit_ans, kind_);
}
