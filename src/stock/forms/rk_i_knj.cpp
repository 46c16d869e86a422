#include "stock/forms/rk_i_knj.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "stock/forms/stockforms.h"
#include "stock/forms/stockprint.h"
#include "trade/tradedb.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using articleledger::PriceKind;

namespace {

CriteriaWindow::Variant setup() {
  CriteriaWindow::Variant v;
  v.objectName = "rk_i_knj";
  v.caption = QStringLiteral("Analitička kartica artikla - ispis");
  v.reportId = QStringLiteral("IZV200469");
  v.monthChooser = false;
  v.enabledWhileBuilding = 6;
  return v;
}

}  // namespace

void rk_i_knj::Form_Init(int callMode, const QString& unit, const QString& article) {
  if (!stockprint::MayOpen({104, 122, 124, 241, 242})) return;
  const QString u = unit.trimmed().isEmpty() ? app().session.settings.DCFG_TRG_MAL_DEFJED : unit;
  rk_i_knj w(callMode, u, article, QApplication::activeWindow());
  w.ShowModal();
}

rk_i_knj::rk_i_knj(int callMode, const QString& unit, const QString& article, QWidget* parent)
    : CriteriaWindow(setup(), stockprint::BusinessYear(), parent) {
  tdbt_krit_art_od = codeBox("tdbt_krit_art_od");
  tdbt_krit_art_do = codeBox("tdbt_krit_art_do");
  cbox_art_tip = addTypeRow(QStringLiteral("Za artikle:"), "cbox_art_tip",
                            {QStringLiteral("Od/Do"), QStringLiteral("Sve")},
                            {tdbt_krit_art_od, tdbt_krit_art_do});
  // The codes passed at opening stay behind "Sve" until the range is chosen.
  connect(cbox_art_tip, &QComboBox::currentIndexChanged, this, [this, article](int index) {
    if (index != 0) return;
    tdbt_krit_art_od->setValue(article);
    tdbt_krit_art_do->setValue(article);
  });
  tdbt_krit_gru = codeBox("tdbt_krit_gru");
  cbox_gru_tip = addTypeRow(QStringLiteral("Za grupu artikala:"), "cbox_gru_tip",
                            {QStringLiteral("="), QStringLiteral("Sve")}, {tdbt_krit_gru});
  cbox_krit_nvm =
      addListRow(QStringLiteral("Ispis cijene:"), "cbox_krit_nvm", articleledger::PriceKindItems());
  chkb_tip_ns = addCheckRow(QStringLiteral("Kartica na posebnoj stranici?:"), "chkb_tip_ns");
  setChain({(QWidget*)tdbt_krit_jed, cbox_art_tip, tdbt_krit_art_od, tdbt_krit_art_do, cbox_raz_tip,
            tdbd_krit_raz_od, tdbd_krit_raz_do, cbox_gru_tip, tdbt_krit_gru, cmdb_uredu});
  tdbt_krit_jed->setValue(unit);
  cbox_krit_nvm->setCurrentIndex(callMode == 5 ? 2 : 0);
  UnitRule();
  connect(tdbt_krit_jed, &QLineEdit::textChanged, this, &rk_i_knj::UnitRule);
}

rk_i_knj::~rk_i_knj() = default;

void rk_i_knj::UnitRule() {
  const auto type = stockprint::UnitType(tdbt_krit_jed->text());
  if (!type) return;
  cbox_krit_nvm->setCurrentIndex(
      int(articleledger::PriceKindForUnitType(*type, PriceKind(cbox_krit_nvm->currentIndex()))));
}

bool rk_i_knj::checkCriteria() {
  if (!isAll(cbox_art_tip)) {
    if (!sy_util::CheckSifArtikl(tdbt_krit_art_od->text(), 0)) return refuse(tdbt_krit_art_od);
    if (!sy_util::CheckSifArtikl(tdbt_krit_art_do->text(), 0)) return refuse(tdbt_krit_art_do);
  }
  if (!stockprint::CheckPeriod(*this)) return false;
  if (!isAll(cbox_gru_tip) && !sy_util::CheckSifGrupaArtikala(tdbt_krit_gru->text()))
    return refuse(tdbt_krit_gru);
  return true;
}

int rk_i_knj::collect() {
  DbConnection* c = tradedb::connection();
  if (!c) return -1;
  articleledger::Selection s;
  s.unit = tdbt_krit_jed->text();
  s.withoutKits = true;
  s.narrow = true;
  if (!isAll(cbox_art_tip)) s.range = {tdbt_krit_art_od->text(), tdbt_krit_art_do->text()};
  if (!isAll(cbox_gru_tip)) s.group = tdbt_krit_gru->text();
  QString error;
  if (!articleledger::Read(*c, businessYear(), s, &lines_, &error,
                           [this] { return checkpoint(); })) {
    if (!breakRequested()) stockprint::LogError(objectName(), "UcitajPromet", error);
    return -1;
  }
  return int(lines_.size());
}

void rk_i_knj::body() {
  articles_.clear();
  articlecardprint::Options o;
  o.pieces = app().session.settings.DCFG_TRG_KOMADI == 1;
  o.generalDonos = false;
  o.kind = PriceKind(cbox_krit_nvm->currentIndex());
  const QDate from = tdbd_krit_raz_od->date();
  const QDate to = tdbd_krit_raz_do->date();
  const articleledger::Line* begin = lines_.data();
  const articleledger::Line* end = begin + lines_.size();
  for (const articleledger::Line* first = begin; first != end;) {
    if (!checkpoint()) break;
    const articleledger::Line* last = first + 1;
    while (last != end && tradedb::sameCode(last->art, first->art) &&
           tradedb::sameCode(last->jed, first->jed))
      ++last;
    if (first != begin && chkb_tip_ns->isChecked()) doc.newPage();
    const auto names = stockprint::ArticleNames(first->art);
    articlecardprint::ArticleBlock(doc, first->art, names.first, names.second);
    articlecardprint::ColumnTitles(doc, o);
    const auto rows = articleledger::PrintRows(first, last, o.kind);
    articles_.emplace_back(first->art.trimmed(),
                           articlecardprint::Article(doc, rows, from, to, o, nullptr, QString()));
    doc.paragraph(QStringLiteral(" "));
    first = last;
  }
}

void rk_i_knj::pageStart(ReportDocument& d) {
  if (d.currentPage() != 1) return;
  QStringList lines{QStringLiteral("za poslovnu jedinicu: ") + tdbt_krit_jed->text().trimmed() +
                        QStringLiteral(" - ") + stockprint::UnitName(tdbt_krit_jed->text()),
                    stockprint::PeriodLine(tdbd_krit_raz_od->date(), tdbd_krit_raz_do->date())};
  if (!isAll(cbox_gru_tip))
    lines << QStringLiteral("za grupu artikala: ") + tdbt_krit_gru->text().trimmed();
  stockprint::Heading(d, QStringLiteral("Analitička knjiga robnog/materijalnog knjigovodstva"),
                      lines);
}

void rk_i_knj::lookUp(QWidget* ctrl) {
  if (!ctrl->isEnabled()) return;
  if (ctrl == tdbt_krit_jed) {
    stockforms::Pick(stockforms::HeaderPicker("PJED", 0), this, ctrl);
  } else if (ctrl == tdbt_krit_art_od || ctrl == tdbt_krit_art_do) {
    stockforms::Pick(stockforms::LinePicker("DART", tdbt_krit_jed->text(), QString()), this, ctrl);
  } else if (ctrl == tdbt_krit_gru) {
    stockforms::Picker p;
    p.id = QStringLiteral("DGRU");
    p.field = QStringLiteral("DGRU_SIF");
    p.list = std::make_unique<Recordset>();
    DbConnection* c = tradedb::connection();
    if (!c || !p.list->Open(QStringLiteral("SELECT * FROM DGRU ORDER BY DGRU_SIF"), *c)) return;
    stockforms::Pick(p, this, ctrl);
  }
}
