#include "stock/forms/rk_i_aka.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "schema/sy_table.h"
#include "stock/forms/stockforms.h"
#include "stock/forms/stockprint.h"
#include "trade/tradedb.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using articleledger::PriceKind;

namespace {

CriteriaWindow::Variant setup() {
  CriteriaWindow::Variant v;
  v.objectName = "rk_i_aka";
  v.caption = QStringLiteral("Analitička kartica artikla - ispis");
  v.reportId = QStringLiteral("IZV200469");
  v.keyedToolbar = true;
  return v;
}

}  // namespace

void rk_i_aka::Form_Init(int callMode, const QString& unit, const QString& article) {
  if (!stockprint::MayOpen({103, 104, 124, 241, 242})) return;
  const QString u = unit.trimmed().isEmpty() ? app().session.settings.DCFG_TRG_MAL_DEFJED : unit;
  rk_i_aka w(callMode, u, article, QApplication::activeWindow());
  w.ShowModal();
}

rk_i_aka::rk_i_aka(int callMode, const QString& unit, const QString& article, QWidget* parent)
    : CriteriaWindow(setup(), stockprint::BusinessYear(), parent), callMode_(callMode) {
  tdbt_krit_art = codeBox("tdbt_krit_art");
  cbox_art_tip = addTypeRow(QStringLiteral("Za artikl:"), "cbox_art_tip", {QStringLiteral("=")},
                            {tdbt_krit_art});
  cbox_art_tip->setEnabled(false);
  tdbt_krit_par = codeBox("tdbt_krit_par");
  cbox_par_tip = addTypeRow(QStringLiteral("Za partnera:"), "cbox_par_tip",
                            {QStringLiteral("="), QStringLiteral("Sve")}, {tdbt_krit_par});
  cbox_krit_nvm =
      addListRow(QStringLiteral("Ispis cijene:"), "cbox_krit_nvm", articleledger::PriceKindItems());
  setChain({(QWidget*)tdbt_krit_jed, tdbt_krit_art, cbox_raz_tip, tdbd_krit_raz_od,
            tdbd_krit_raz_do, cmdb_uredu});
  tdbt_krit_jed->setValue(unit);
  tdbt_krit_art->setValue(article);
  cbox_krit_nvm->setCurrentIndex(callMode == 5 ? 2 : 0);
  UnitRule();
  connect(tdbt_krit_jed, &QLineEdit::textChanged, this, &rk_i_aka::UnitRule);
  createXls = app().options.Ispis_CreateXls == 1;
}

rk_i_aka::~rk_i_aka() = default;

void rk_i_aka::UnitRule() {
  const auto type = stockprint::UnitType(tdbt_krit_jed->text());
  if (!type) return;
  cbox_krit_nvm->setCurrentIndex(
      int(articleledger::PriceKindForUnitType(*type, PriceKind(cbox_krit_nvm->currentIndex()))));
}

bool rk_i_aka::checkCriteria() {
  if (!sy_util::CheckSifArtikl(tdbt_krit_art->text(), 0)) return refuse(tdbt_krit_art);
  return stockprint::CheckPeriod(*this);
}

int rk_i_aka::collect() {
  DbConnection* c = tradedb::connection();
  if (!c) return -1;
  articleledger::Selection s;
  s.unit = tdbt_krit_jed->text();
  s.article = tdbt_krit_art->text();
  if (!isAll(cbox_par_tip)) s.partner = tdbt_krit_par->text().trimmed();
  QString error;
  if (!articleledger::Read(*c, businessYear(), s, &lines_, &error,
                           [this] { return checkpoint(); })) {
    if (!breakRequested()) stockprint::LogError(objectName(), "UcitajPromet", error);
    return -1;
  }
  rows_ = articleledger::PrintRows(lines_.data(), lines_.data() + lines_.size(),
                                   PriceKind(cbox_krit_nvm->currentIndex()));
  return int(rows_.size());
}

articlecardprint::Options rk_i_aka::options() const {
  articlecardprint::Options o;
  o.pieces = app().session.settings.DCFG_TRG_KOMADI == 1;
  o.sizes = app().session.settings.DCFG_TRG_SIZE == 1;
  o.generalDonos = true;
  o.kind = PriceKind(cbox_krit_nvm->currentIndex());
  return o;
}

QString rk_i_aka::sheetPath() const {
  return workFile(QStringLiteral("REPORT.xlsx"));
}

void rk_i_aka::body() {
  totals_ = {};
  if (rows_.empty()) return;
  const auto names = stockprint::ArticleNames(tdbt_krit_art->text());
  ReportSheet sheet;
  ReportSheet* side = nullptr;
  if (app().options.Ispis_CreateXls == 1 &&
      sheet.create(sheetPath(), QStringLiteral("REPORT"), articlecardprint::SheetColumns()))
    side = &sheet;
  const QString caption = QStringLiteral("Artikl:") + tdbt_krit_art->text().trimmed() +
                          QLatin1Char('-') + names.first + QLatin1Char('-') + names.second;
  totals_ = articlecardprint::Article(doc, rows_, tdbd_krit_raz_od->date(),
                                      tdbd_krit_raz_do->date(), options(), side, caption);
  if (side) sheet.close();
}

void rk_i_aka::pageStart(ReportDocument& d) {
  if (d.currentPage() == 1) {
    QStringList lines{QStringLiteral("za poslovnu jedinicu: ") + tdbt_krit_jed->text().trimmed() +
                          QStringLiteral(" - ") + stockprint::UnitName(tdbt_krit_jed->text()),
                      stockprint::PeriodLine(tdbd_krit_raz_od->date(), tdbd_krit_raz_do->date())};
    if (!tdbt_krit_par->text().trimmed().isEmpty())
      lines << QStringLiteral("za partnera: ") + tdbt_krit_par->text().trimmed() +
                   QStringLiteral(" - ") + stockprint::PartnerName(tdbt_krit_par->text());
    stockprint::Heading(d, QStringLiteral("Analitička kartica artikla"), lines);
  }
  const auto names = stockprint::ArticleNames(tdbt_krit_art->text());
  articlecardprint::ArticleBlock(d, tdbt_krit_art->text(), names.first, names.second);
  d.paragraph(QString());
  articlecardprint::ColumnTitles(d, options());
}

void rk_i_aka::PohraniXls() {
  saveSheetCopy(sheetPath(), QStringLiteral("AnalitickaKarticaArtikla"));
}

void rk_i_aka::toolbarKey(const QString& key) {
  if (key == QLatin1String("tbxls")) PohraniXls();
}

void rk_i_aka::lookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_jed)
    stockforms::Pick(stockforms::HeaderPicker("PJED", 0), this, ctrl);
  else if (ctrl == tdbt_krit_art)
    stockforms::Pick(stockforms::LinePicker("DART", tdbt_krit_jed->text(), QString()), this, ctrl);
  else if (ctrl == tdbt_krit_par && ctrl->isEnabled())
    stockforms::Pick(stockforms::HeaderPicker("PART", 0), this, ctrl);
}
