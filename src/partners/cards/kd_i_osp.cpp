#include "partners/cards/kd_i_osp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "ledger/documents/openitems.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/cards/cardcommon.h"
#include "report/reportsheet.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kAll = QStringLiteral("<Sve>");

CriteriaWindow::Variant setup() {
  CriteriaWindow::Variant v;
  v.objectName = "kd_i_osp";
  v.caption = QStringLiteral("Otvorene stavke partnera - ispis");
  v.reportId = QStringLiteral("IZV100364");
  v.landscape = false;
  v.keyedToolbar = true;
  v.emptyTest = false;
  v.unitRow = false;
  v.monthChooser = false;
  return v;
}

QStringList column(DbConnection* c, const QString& sql) {
  QStringList out;
  DbResult r;
  if (c && c->query(sql, {}, r))
    for (const auto& row : r.rows) out << tradedb::text(row[0]).trimmed();
  return out;
}

}  // namespace

bool kd_i_osp::Tables() {
  return codelist_forms::TablesReady([](SyLibClsDataBase& db) {
    return sy_table::Table102(db) && sy_table::Table103(db) && sy_table::Table202(db) &&
           sy_table::Table204(db);
  });
}

void kd_i_osp::Form_Init(const QString& partner, const QString& account, const QDate& day,
                         int openOrDue, int allOrInvoices) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!Tables()) return;
  kd_i_osp w(partner, account, day, openOrDue, allOrInvoices, QApplication::activeWindow());
  w.ShowModal();
}

kd_i_osp::kd_i_osp(const QString& partner, const QString& account, const QDate& day, int openOrDue,
                   int allOrInvoices, QWidget* parent)
    : CriteriaWindow(setup(), cards::BusinessYear(), parent) {
  // No period on this list.
  for (QWidget* w :
       std::initializer_list<QWidget*>{cbox_raz_tip, tdbd_krit_raz_od, tdbd_krit_raz_do})
    w->hide();
  if (QWidget* l = cards::LabelOf(cbox_raz_tip)) l->hide();

  tdbt_krit_par_od = codeBox("tdbt_krit_par_od");
  tdbt_krit_par_do = codeBox("tdbt_krit_par_do");
  cbox_par_tip = addTypeRow(QStringLiteral("Za šifre partnera:"), "cbox_par_tip",
                            {QStringLiteral("Od/Do"), QStringLiteral("Sve")},
                            {tdbt_krit_par_od, tdbt_krit_par_do});
  tdbt_krit_kon_od = codeBox("tdbt_krit_kon_od");
  tdbt_krit_kon_do = codeBox("tdbt_krit_kon_do");
  cbox_kon_tip = addTypeRow(QStringLiteral("Za broj konta:"), "cbox_kon_tip",
                            {QStringLiteral("Od/Do"), QStringLiteral("Sve")},
                            {tdbt_krit_kon_od, tdbt_krit_kon_do});
  cbox_dan_tip = addListRow(QStringLiteral("Na dan:"), "cbox_dan_tip", {QStringLiteral("=")});
  cbox_dan_tip->setEnabled(false);
  tdbd_krit_dan = Named<TdbDate>(cbox_dan_tip->parentWidget(), "tdbd_krit_dan");
  cbox_krit_otvdos =
      addListRow(QStringLiteral("Otvorene ili dospjele stavke:"), "cbox_krit_otvdos",
                 {QStringLiteral("Otvorene stavke"), QStringLiteral("Dospjele stavke")});
  tdbd_krit_dval = Named<TdbDate>(cbox_dan_tip->parentWidget(), "tdbd_krit_dval");
  if (auto* g = qobject_cast<QGridLayout*>(cbox_dan_tip->parentWidget()->layout())) {
    // The dates stand in the "Do" column of their rows.
    int row = 0, col = 0, rs = 0, cs = 0;
    g->getItemPosition(g->indexOf(cbox_dan_tip), &row, &col, &rs, &cs);
    g->addWidget(tdbd_krit_dan, row, 3);
    g->getItemPosition(g->indexOf(cbox_krit_otvdos), &row, &col, &rs, &cs);
    g->addWidget(tdbd_krit_dval, row, 3);
  }
  cbox_krit_starac = addListRow(QStringLiteral("Sve stavke ili samo računi:"), "cbox_krit_starac",
                                {QStringLiteral("Sve stavke"), QStringLiteral("Samo računi")});
  cbox_krit_valuta = addListRow(QStringLiteral("Domicilni ili devizni iznosi:"), "cbox_krit_valuta",
                                cards::CurrencyItems());
  if (app().session.settings.DCFG_FIN_UDEV != 1) {
    cbox_krit_valuta->hide();
    if (QWidget* l = cards::LabelOf(cbox_krit_valuta)) l->hide();
  }
  buildSecondTab();
  setChain({(QWidget*)cbox_par_tip, tdbt_krit_par_od, tdbt_krit_par_do, cbox_kon_tip,
            tdbt_krit_kon_od, tdbt_krit_kon_do, tdbd_krit_dan, cbox_krit_otvdos, cbox_krit_starac,
            cbox_sort_vsp, cmdb_uredu});

  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  label_progressbar = Named<QLabel>(this, "label_progressbar");
  static_cast<QVBoxLayout*>(layout())->addWidget(ProgressBar1);
  static_cast<QVBoxLayout*>(layout())->addWidget(label_progressbar);
  ProgressBar1->hide();
  label_progressbar->hide();

  cbox_par_tip->setCurrentIndex(partner.trimmed().isEmpty() ? 1 : 0);
  tdbt_krit_par_od->setValue(partner.trimmed().isEmpty() ? QVariant() : QVariant(partner));
  tdbt_krit_par_do->setValue(partner.trimmed().isEmpty() ? QVariant() : QVariant(partner));
  const QString kon = account.trimmed().isEmpty() ? QStringLiteral("1200") : account;
  cbox_kon_tip->setCurrentIndex(0);
  tdbt_krit_kon_od->setValue(kon);
  tdbt_krit_kon_do->setValue(kon);
  tdbd_krit_dan->setValue(day.isValid() ? day : QDate::currentDate());
  cbox_krit_otvdos->setCurrentIndex(openOrDue == 2 ? 1 : 0);
  cbox_krit_starac->setCurrentIndex(allOrInvoices == 2 ? 1 : 0);
  tdbd_krit_dval->setValue(tdbd_krit_dan->value());
  tdbd_krit_dval->setEnabled(false);
  tdbd_krit_dval->hide();
  connect(cbox_krit_otvdos, &QComboBox::activated, this, [this](int i) {
    tdbd_krit_dval->setEnabled(i == 1);
    tdbd_krit_dval->setVisible(i == 1);
  });
  // A from-code left with the to-code empty is copied there.
  for (auto [from, to] : {std::pair{tdbt_krit_par_od, tdbt_krit_par_do},
                          std::pair{tdbt_krit_kon_od, tdbt_krit_kon_do}})
    connect(from, &QLineEdit::editingFinished, this, [from, to] {
      if (to->text().trimmed().isEmpty()) to->setValue(from->text());
    });

  if (DbConnection* c = tradedb::connection())
    thisYearOnly_ = cards::PreviousYearMode(*c, cards::BusinessYear()) == 1;
  createXls = app().options.Ispis_CreateXls == 1;
  for (QAction* a : tbar_vsp->actions()) {
    if (a->objectName() == QLatin1String("tbpdf"))
      a->setText(QStringLiteral("Izvoz(pdf%1)").arg(app().options.Ispis_ExportPdf));
    if (a->objectName() == QLatin1String("tbxls")) {
      a->setText(QStringLiteral("Izvoz(xls)"));
      a->setEnabled(false);
    }
  }
}

void kd_i_osp::buildSecondTab() {
  auto* page = new QWidget(tabone_vsp);
  page->setObjectName(QStringLiteral("tabone_frame1"));
  auto* g = new QGridLayout(page);
  int row = 0;
  const auto frame = [&](const char* caption, QCheckBox*& box, const char* boxName,
                         const char* label) {
    auto* title = new QLabel(QStringLiteral("      ") + QString::fromUtf8(caption), page);
    g->addWidget(title, row++, 0, 1, 3);
    box = Named<QCheckBox>(page, boxName);
    g->addWidget(box, row, 0);
    if (label) g->addWidget(new QLabel(QString::fromUtf8(label), page), row, 1);
  };
  frame("Uzeti u obzir samo partnere s vrstom računa", chkb_krit_part_vrn, "chkb_krit_part_vrn",
        "Za vrstu računa:");
  cbox_krit_part_vrn = Named<QComboBox>(page, "cbox_krit_part_vrn");
  g->addWidget(cbox_krit_part_vrn, row++, 2);
  frame("Uzeti u obzir samo partnere iz grupe", chkb_krit_part_gru, "chkb_krit_part_gru",
        "Za grupu partnera:");
  cbox_krit_part_gru = Named<QComboBox>(page, "cbox_krit_part_gru");
  g->addWidget(cbox_krit_part_gru, row++, 2);
  frame("Uzeti u obzir samo račune za vrstu isprave", chkb_krit_isprac, "chkb_krit_isprac",
        "Za vrstu isprave:");
  cbox_krit_isprac = Named<QComboBox>(page, "cbox_krit_isprac");
  cbox_krit_isprac->addItem(kAll);
  g->addWidget(cbox_krit_isprac, row++, 2);
  frame("Uzeti u obzir samo račune za razdoblje", chkb_krit_datrac, "chkb_krit_datrac", nullptr);
  tdbd_krit_datrac_od = Named<TdbDate>(page, "tdbd_krit_datrac_od");
  tdbd_krit_datrac_do = Named<TdbDate>(page, "tdbd_krit_datrac_do");
  g->addWidget(tdbd_krit_datrac_od, row, 1);
  g->addWidget(tdbd_krit_datrac_do, row++, 2);
  g->addWidget(new QLabel(QStringLiteral("Partner na posebnoj stranici?:"), page), row, 0, 1, 2);
  chkb_krit_par_ns = Named<QCheckBox>(page, "chkb_krit_par_ns");
  g->addWidget(chkb_krit_par_ns, row++, 2);
  g->addWidget(new QLabel(QStringLiteral("Usmjerenje ispisa:"), page), row, 0, 1, 2);
  cbox_krit_ispis_usmjerenje = Named<QComboBox>(page, "cbox_krit_ispis_usmjerenje");
  cbox_krit_ispis_usmjerenje->addItems({QStringLiteral("Okomito"), QStringLiteral("Vodoravno")});
  g->addWidget(cbox_krit_ispis_usmjerenje, row++, 2);
  g->addWidget(new QLabel(QStringLiteral("Sort izvješća:"), page), row, 0, 1, 2);
  cbox_sort_vsp = Named<QComboBox>(page, "cbox_sort_vsp");
  cbox_sort_vsp->addItems({QStringLiteral("Šifra partnera"), QStringLiteral("Naziv partnera")});
  cbox_sort_vsp->setCurrentIndex(app().session.settings.DCFG_TRG_PART_ORDER == 2 ? 1 : 0);
  g->addWidget(cbox_sort_vsp, row++, 2);
  g->setRowStretch(row, 1);
  tabone_vsp->addTab(page, QStringLiteral("Ostalo"));

  for (QWidget* w :
       std::initializer_list<QWidget*>{cbox_krit_part_vrn, cbox_krit_part_gru, cbox_krit_isprac,
                                       tdbd_krit_datrac_od, tdbd_krit_datrac_do})
    w->setEnabled(false);
  connect(chkb_krit_part_vrn, &QCheckBox::toggled, this, [this](bool on) {
    cbox_krit_part_vrn->clear();
    if (on)
      cbox_krit_part_vrn->addItems({QStringLiteral("0 - Nije u sustavu PDV-a"),
                                    QStringLiteral("1 - R1"), QStringLiteral("2 - R2")});
    cbox_krit_part_vrn->setCurrentIndex(-1);
    cbox_krit_part_vrn->setEnabled(on);
  });
  connect(chkb_krit_part_gru, &QCheckBox::toggled, this, [this](bool on) {
    cbox_krit_part_gru->clear();
    if (on)
      cbox_krit_part_gru->addItems(column(
          tradedb::connection(),
          QStringLiteral("SELECT DISTINCT PART_GRU FROM PART WHERE PART_GRU IS NOT NULL ORDER BY "
                         "PART_GRU")));
    cbox_krit_part_gru->setCurrentIndex(-1);
    cbox_krit_part_gru->setEnabled(on);
  });
  connect(chkb_krit_isprac, &QCheckBox::toggled, this, [this](bool on) {
    cbox_krit_isprac->clear();
    cbox_krit_isprac->addItem(kAll);
    if (on)
      cbox_krit_isprac->addItems(column(
          tradedb::connection(), QStringLiteral("SELECT FISP_SIF FROM FISP ORDER BY FISP_SIF")));
    cbox_krit_isprac->setCurrentIndex(0);
    cbox_krit_isprac->setEnabled(on);
  });
  connect(chkb_krit_datrac, &QCheckBox::toggled, this, [this](bool on) {
    const int y = businessYear();
    tdbd_krit_datrac_od->setValue(on ? QVariant(QDate(y, 1, 1)) : QVariant());
    tdbd_krit_datrac_do->setValue(on ? QVariant(QDate(y, 12, 31)) : QVariant());
    tdbd_krit_datrac_od->setEnabled(on);
    tdbd_krit_datrac_do->setEnabled(on);
  });
}

bool kd_i_osp::checkCriteria() {
  if (!isAll(cbox_par_tip))
    for (TdbText* t : {tdbt_krit_par_od, tdbt_krit_par_do})
      if (!sy_util::CheckSifPartner(t->text(), 0)) return refuse(t);
  if (!isAll(cbox_kon_tip))
    for (TdbText* t : {tdbt_krit_kon_od, tdbt_krit_kon_do})
      if (!sy_util::CheckKonto(t->text(), 0)) return refuse(t);
  if (!tdbd_krit_dan->date().isValid()) {
    exclaim(QStringLiteral("Datum mora biti popunjen!"));
    return refuse(tdbd_krit_dan);
  }
  if (chkb_krit_datrac->isChecked() &&
      (!tdbd_krit_datrac_od->date().isValid() || !tdbd_krit_datrac_do->date().isValid())) {
    exclaim(QStringLiteral("Razdoblje računa mora biti popunjeno!"));
    return false;
  }
  return true;
}

int kd_i_osp::collect() {
  tabone_vsp->setCurrentIndex(0);
  DbConnection* c = tradedb::connection();
  if (!c) return -1;
  openitemsreport::Selection s;
  s.year = businessYear();
  s.opening = thisYearOnly_;
  s.allPartners = isAll(cbox_par_tip);
  s.partnerFrom = tdbt_krit_par_od->text();
  s.partnerTo = tdbt_krit_par_do->text();
  s.byGroup = chkb_krit_part_gru->isChecked();
  s.group = cbox_krit_part_gru->currentText();
  s.byInvoiceKind = chkb_krit_part_vrn->isChecked();
  s.invoiceKind = cbox_krit_part_vrn->currentIndex();
  s.byName = cbox_sort_vsp->currentIndex() == 1;
  s.allAccounts = isAll(cbox_kon_tip);
  s.accountFrom = tdbt_krit_kon_od->text();
  s.accountTo = tdbt_krit_kon_do->text();
  QString why;
  accounts_.clear();
  bool ok = openitemsreport::SelectPartners(*c, s, &partners_, &why);
  if (ok && !partners_.empty()) ok = openitemsreport::SelectAccounts(*c, s, &accounts_, &why);
  if (!ok) {
    app().err.Log(0, why, objectName(), QStringLiteral("OdabirPartnera"), objectName(), false);
    exclaim(QStringLiteral("Odabir partnera nije uspio: ") + why);
    return -1;
  }
  if (partners_.empty() || accounts_.empty()) {
    exclaim(QStringLiteral("Nema slogova koji zadovoljavaju kriterije!"));
    return -1;
  }
  if (cbox_krit_valuta->currentIndex() == 2) cbox_krit_ispis_usmjerenje->setCurrentIndex(1);
  return int(partners_.size());
}

bool kd_i_osp::landscape() const {
  return cbox_krit_valuta->currentIndex() == 2 || cbox_krit_ispis_usmjerenje->currentIndex() == 1;
}

QString kd_i_osp::rangeText(const QComboBox* type, const TdbText* from, const TdbText* to) const {
  if (isAll(type)) return QStringLiteral("SVI");
  const QString a = from->text().trimmed(), b = to->text().trimmed();
  return a == b ? a : a + QStringLiteral(" - ") + b;
}

openitemsreport::Criteria kd_i_osp::criteria() const {
  openitemsreport::Criteria k;
  k.day = tdbd_krit_dan->date();
  k.due = cbox_krit_otvdos->currentIndex() == 1;
  k.invoices = cbox_krit_starac->currentIndex() == 1;
  k.currency = cbox_krit_valuta->currentIndex();
  k.landscape = landscape();
  k.invoicePeriod = chkb_krit_datrac->isChecked();
  k.invoiceFrom = tdbd_krit_datrac_od->date();
  k.invoiceTo = tdbd_krit_datrac_do->date();
  if (chkb_krit_isprac->isChecked() && cbox_krit_isprac->currentIndex() > 0)
    k.documentKind = cbox_krit_isprac->currentText();
  if (tdbd_krit_dval->isEnabled()) k.dueBy = tdbd_krit_dval->date();
  k.accountHeadings = isAll(cbox_kon_tip) || tdbt_krit_kon_od->text() != tdbt_krit_kon_do->text();
  k.partnerPerPage = chkb_krit_par_ns->isChecked();
  k.opening = thisYearOnly_;
  k.homeCurrency = sy_util::ValutaGodineKrit(QString::number(businessYear()));
  k.customerProfile = app().session.settings.DCFG_KOR;
  k.title = openitemsreport::Title(k.due, k.invoices, k.customerProfile);
  k.partnersText = rangeText(cbox_par_tip, tdbt_krit_par_od, tdbt_krit_par_do);
  if (chkb_krit_part_gru->isChecked())
    k.partnersText += QStringLiteral("\nZa grupu partnera:") + cbox_krit_part_gru->currentText();
  if (chkb_krit_part_vrn->isChecked())
    k.partnersText += QStringLiteral("\nZa vrstu računa:") + cbox_krit_part_vrn->currentText();
  k.accountsText = rangeText(cbox_kon_tip, tdbt_krit_kon_od, tdbt_krit_kon_do);
  if (k.invoicePeriod)
    k.invoicePeriodText = sy_format::Format(k.invoiceFrom, QStringLiteral("dd.mm.yyyy")) +
                          QLatin1Char('-') +
                          sy_format::Format(k.invoiceTo, QStringLiteral("dd.mm.yyyy"));
  k.documentKindText = k.documentKind;
  return k;
}

QString kd_i_osp::sheetPath() const {
  return workFile(QStringLiteral("REPORT.xlsx"));
}

void kd_i_osp::body() {
  result_ = {};
  DbConnection* c = tradedb::connection();
  if (!c) return;
  const openitemsreport::Criteria k = criteria();
  ReportSheet sheet;
  ReportSheet* side = nullptr;
  if (createXls) {
    if (sheet.create(sheetPath(), QStringLiteral("REPORT"),
                     openitemsreport::SheetColumns(k.currency)))
      side = &sheet;
    else
      ++result_.sheetFailures;
  }
  ProgressBar1->setValue(0);
  label_progressbar->clear();
  ProgressBar1->show();
  label_progressbar->show();
  const int failedSheet = result_.sheetFailures;
  result_ =
      openitemsreport::Run(*c, doc, partners_, accounts_, k, side, [this](int done, int total) {
        ProgressBar1->setValue(qRound(done * 100.0 / total));
        label_progressbar->setText(QStringLiteral("%1/%2").arg(done).arg(total));
        return checkpoint();
      });
  result_.sheetFailures += failedSheet;
  if (side) sheet.close();
  ProgressBar1->hide();
  label_progressbar->hide();
  if (!result_.ok) {
    if (side) QFile::remove(sheetPath());
    cards::Failed(doc, objectName(), QStringLiteral("IspisOtvorenihStavki"), result_.error);
  }
}

void kd_i_osp::pageStart(ReportDocument& d) {
  openitemsreport::PageStart(d, criteria());
}

void kd_i_osp::SpremiXls() {
  if (!previewShown()) return;
  cdlg_vsp.DialogTitle = QStringLiteral("Pohrani listu kao");
  cdlg_vsp.InitDir = app().dataDir;
  cdlg_vsp.FileName = QStringLiteral("OtvoreneStavke");
  cdlg_vsp.Filter = QStringLiteral("Excel Files (*.xlsx)|*.xlsx");
  cdlg_vsp.FilterIndex = 1;
  if (!cdlg_vsp.ShowSave(this)) return;
  if (!QFile::exists(sheetPath())) {
    exclaim(QStringLiteral("Tablica liste nije izrađena."));
    return;
  }
  const QString target = QDir(cdlg_vsp.InitDir).absoluteFilePath(cdlg_vsp.FileName);
  if (QFile::exists(target)) QFile::remove(target);
  if (!QFile::copy(sheetPath(), target)) {
    exclaim(QStringLiteral("Datoteku nije moguće zapisati: ") + target);
    return;
  }
  if (result_.sheetFailures > 0 || result_.broken)
    exclaim(QStringLiteral("Tablica nije potpuna: ") +
            (result_.broken
                 ? QStringLiteral("lista je prekinuta.")
                 : QStringLiteral("%1 redaka nije zapisano.").arg(result_.sheetFailures)));
}

void kd_i_osp::toolbarKey(const QString& key) {
  if (key == QLatin1String("tbxls")) SpremiXls();
}

void kd_i_osp::lookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_par_od || ctrl == tdbt_krit_par_do)
    cards::PickPartner(this, ctrl);
  else if (ctrl == tdbt_krit_kon_od || ctrl == tdbt_krit_kon_do)
    cards::PickAccount(this, ctrl);
}
