#include "ledger/reports/gk_i_ztem.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/reports/reportforms.h"
#include "report/reporttable.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("gk_i_ztem");
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kRowFormat = QStringLiteral("<12%|<12%|<46%|>15%|>15%");

CriteriaWindow::Variant setup() {
  CriteriaWindow::Variant v;
  v.objectName = "gk_i_ztem";
  v.caption = QStringLiteral("Stanje konta - ispis");
  v.reportId = QStringLiteral("IZV100264");
  v.landscape = false;
  v.emptyTest = false;
  v.unitRow = false;
  v.topMargin = 1000;
  return v;
}

ReportFont sized(double points) {
  ReportFont f;
  f.size = points;
  return f;
}

QString whole(double v) {
  return sy_format::Format(v, QStringLiteral("#####0"));
}

}  // namespace

namespace summaryjournal {

Criteria FromFields(const QString& kind, const TdbNumber* first, const TdbNumber* last,
                    const QDate& from, const QDate& to) {
  Criteria k;
  k.kind = kind.trimmed();
  k.first = int(first->toDouble());
  k.last = int(last->toDouble());
  k.from = from;
  k.to = to;
  return k;
}

QWidget* CheckFields(TdbText* kind, QWidget* fromField, const QDate& from, QWidget* toField,
                     const QDate& to) {
  if (!kind->text().trimmed().isEmpty() && !sy_util::CheckSifTemeljnica(kind->text())) return kind;
  for (const auto& [field, day] : {std::pair{fromField, from}, std::pair{toField, to}})
    if (!day.isValid()) {
      app().msg.MsgBox(QStringLiteral("Datum mora biti popunjen!"), SyLibClsMsg::Exclamation,
                       app().appTitle);
      return field;
    }
  return nullptr;
}

}  // namespace summaryjournal

void gk_i_ztem::Form_Init(const QString& kind, double first, double last, const QDate& from,
                          const QDate& to) {
  if (!ledgerreports::MayOpen({101, 102, 103, 164, 202})) return;
  gk_i_ztem w(kind, first, last, from, to, QApplication::activeWindow());
  w.ShowModal();
}

gk_i_ztem::gk_i_ztem(const QString& kind, double first, double last, const QDate& from,
                     const QDate& to, QWidget* parent)
    : CriteriaWindow(setup(), ledgerreports::BusinessYear(), parent) {
  doc.pageSetup.marginLeft = doc.pageSetup.marginRight = doc.pageSetup.marginBottom = 720;
  tdbt_krit_isp = codeBox("tdbt_krit_isp");
  cbox_isp_tip = addTypeRow(QStringLiteral("Za isprave:"), "cbox_isp_tip",
                            {QStringLiteral("="), QStringLiteral("Sve")}, {tdbt_krit_isp});
  QWidget* page = tdbt_krit_isp->parentWidget();
  cbox_rbr_tip = Named<QComboBox>(page, "cbox_rbr_tip");
  cbox_rbr_tip->addItems({QStringLiteral("Od/Do"), QStringLiteral("Sve")});
  tdbn_krit_rbr_od = Named<TdbNumber>(page, "tdbn_krit_rbr_od");
  tdbn_krit_rbr_do = Named<TdbNumber>(page, "tdbn_krit_rbr_do");
  for (TdbNumber* n : {tdbn_krit_rbr_od, tdbn_krit_rbr_do})
    n->setDisplayFormat(QStringLiteral("#####0"));
  addRowWidgets(QStringLiteral("Za redne brojeve:"), cbox_rbr_tip, tdbn_krit_rbr_od,
                tdbn_krit_rbr_do);
  connect(cbox_rbr_tip, &QComboBox::currentIndexChanged, this, &gk_i_ztem::numbersRule);
  setChain(std::vector<QWidget*>{cbox_isp_tip, tdbt_krit_isp, cbox_rbr_tip, tdbn_krit_rbr_od,
                                 tdbn_krit_rbr_do, cbox_raz_tip, tdbd_krit_raz_od, tdbd_krit_raz_do,
                                 cmdb_uredu});
  cbox_isp_tip->setCurrentIndex(kind.trimmed().isEmpty() ? 1 : 0);
  tdbt_krit_isp->setValue(kind);
  cbox_rbr_tip->setCurrentIndex(1);
  numbersRule();
  // The numbers given show in the disabled fields.
  tdbn_krit_rbr_od->setValue(first);
  tdbn_krit_rbr_do->setValue(last);
  tdbd_krit_raz_od->setValue(from.isValid() ? QVariant(from) : QVariant());
  tdbd_krit_raz_do->setValue(to.isValid() ? QVariant(to) : QVariant());
}

gk_i_ztem::~gk_i_ztem() = default;

void gk_i_ztem::numbersRule() {
  const bool all = cbox_rbr_tip->currentIndex() == 1;
  if (all) {
    tdbn_krit_rbr_od->setValue(1);
    tdbn_krit_rbr_do->setValue(999999);
  }
  for (TdbNumber* n : {tdbn_krit_rbr_od, tdbn_krit_rbr_do}) {
    n->setEnabled(!all);
    n->setBackgroundRole(all ? QPalette::Button : QPalette::Base);
  }
}

QWidget* gk_i_ztem::criteriaFocus() const {
  return tdbt_krit_isp;
}

bool gk_i_ztem::checkCriteria() {
  QWidget* f =
      summaryjournal::CheckFields(tdbt_krit_isp, tdbd_krit_raz_od, tdbd_krit_raz_od->date(),
                                  tdbd_krit_raz_do, tdbd_krit_raz_do->date());
  return f ? refuse(f) : true;
}

int gk_i_ztem::collect() {
  DbConnection* c = ledgerreports::Connection();
  if (!c) return -1;
  QString error;
  if (!summaryjournal::Read(
          *c, businessYear(),
          summaryjournal::FromFields(tdbt_krit_isp->text(), tdbn_krit_rbr_od, tdbn_krit_rbr_do,
                                     tdbd_krit_raz_od->date(), tdbd_krit_raz_do->date()),
          &rows_, &error)) {
    ledgerreports::LogError(kModule, QStringLiteral("ZbrojnaTemeljnicaUcitaj"), error);
    return -1;
  }
  return int(rows_.size());
}

void gk_i_ztem::body() {
  Currency debit, credit;
  for (const summaryjournal::Row& r : rows_) {
    if (!checkpoint()) return;
    debit += r.dug;
    credit += r.pot;
    ReportTable t(kRowFormat);
    t.setFont(sized(10));
    t.addRow({r.kon, QString(), r.name, sy_format::Format(r.dug, kAmount),
              sy_format::Format(r.pot, kAmount)});
    doc.addTable(t);
  }
  doc.paragraph(QString());
  ReportTable totals(QStringLiteral("<70%|>15%|>15%"));
  totals.setFont(sized(10));
  totals.addRow({QStringLiteral("Ukupno"), sy_format::Format(debit, kAmount),
                 sy_format::Format(credit, kAmount)});
  doc.addTable(totals);
}

void gk_i_ztem::pageStart(ReportDocument& d) {
  const ReportFont body = d.font;
  if (d.currentPage() == 1) {
    d.paragraph(QString());
    ReportTable title(QStringLiteral("^100%"));
    title.setFont(sized(12));
    title.addRow({QStringLiteral("Zbrojna temeljnica")});
    d.addTable(title);
    d.paragraph(QString());
    d.paragraph(QString());
    ReportTable crit(QStringLiteral("<24%|<76%"));
    crit.setFont(sized(10));
    crit.columns()[1].font.bold = 1;
    const QString kind = tdbt_krit_isp->text().trimmed();
    crit.addRow({QStringLiteral("Za ispravu:"), kind.isEmpty() ? QStringLiteral("Sve") : kind});
    crit.addRow({QStringLiteral("Za redne brojeve:"), whole(tdbn_krit_rbr_od->toDouble()) +
                                                          QStringLiteral(" - ") +
                                                          whole(tdbn_krit_rbr_do->toDouble())});
    crit.addRow({QStringLiteral("Za razdoblje:"),
                 tdbd_krit_raz_od->date().toString(QStringLiteral("dd.MM.yyyy")) +
                     QStringLiteral(" - ") +
                     tdbd_krit_raz_do->date().toString(QStringLiteral("dd.MM.yyyy"))});
    d.addTable(crit);
    d.paragraph(QString());
  }
  ReportTable heads(kRowFormat, TableBorder::TopBottom);
  heads.setFont(sized(10));
  heads.addRow({QStringLiteral("Konto"), QStringLiteral("Anal.šifra"),
                QStringLiteral("Naziv konta"), QStringLiteral("Duguje"),
                QStringLiteral("Potražuje")});
  d.addTable(heads);
  d.font = body;
}

void gk_i_ztem::lookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_isp) ledgerreports::PickKind(this, tdbt_krit_isp);
}
