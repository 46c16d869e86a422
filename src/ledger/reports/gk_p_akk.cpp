#include "ledger/reports/gk_p_akk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/reports/accountcard.h"
#include "ledger/reports/reportforms.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using accountcard::Balance;
using accountcard::BalanceOf;
using accountcard::Sides;
using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("gk_p_akk");
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kTotal = QStringLiteral("###,###,##0.00");
const char* const kFooterFields[] = {"TMP_TXT", "TMP_DUG", "TMP_POT", "TMP_SDUG", "TMP_SPOT"};

// Amount cells whose text shows a minus are drawn red.
class RedMinus : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    if (o->text.contains(QLatin1Char('-'))) o->palette.setColor(QPalette::Text, QColor(255, 0, 0));
  }
};

QVariant money(Currency v) {
  return QVariant::fromValue(v);
}

}  // namespace

void gk_p_akk::Form_Init(int mode, const QString& account, const QString& analytic) {
  if (!ledgerreports::MayOpen({102, 103, 164, 202})) return;
  gk_p_akk w(mode, account, analytic, QApplication::activeWindow());
  w.exec();
}

std::unique_ptr<Recordset> gk_p_akk::TmpRs991() {
  auto rs = std::make_unique<Recordset>();
  const std::pair<const char*, int> texts[] = {{"TMP_ISP", 3}, {"TMP_RBR", 6},  {"TMP_POZ", 6},
                                               {"TMP_VPR", 1}, {"TMP_MJT", 10}, {"TMP_TRG", 20},
                                               {"TMP_TXT", 40}};
  // The date is kept as a date, so that sorting by it follows the calendar.
  bool ok = rs->Fields().Append(QStringLiteral("TMP_DAT"), AdoType::Date);
  for (const auto& [name, size] : texts)
    ok = ok && rs->Fields().Append(QLatin1String(name), AdoType::VarWChar, size);
  for (const char* name : {"TMP_DUG", "TMP_POT", "TMP_SDUG", "TMP_SPOT"})
    ok = ok && rs->Fields().Append(QLatin1String(name), AdoType::Currency);
  if (!ok || !rs->Open()) {
    ledgerreports::LogError(kModule, QStringLiteral("TmpRs991"),
                            QStringLiteral("the card recordset could not be made"));
    return nullptr;
  }
  return rs;
}

gk_p_akk::gk_p_akk(int mode, const QString& account, const QString& analytic, QWidget* parent)
    : SyFormDialog(parent), mode_(mode), account_(account), analytic_(analytic) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Analitička kartica konta"));
  resize(1100, 650);
  auto* box = new QVBoxLayout(this);
  Toolbar1 = sy_util::CardToolbar(this, [this](const QString& key) { toolAction(key); });
  box->addWidget(Toolbar1);

  auto* crit = new QGridLayout;
  cbox_krit_god = Named<QComboBox>(this, "cbox_krit_god");
  const int business = ledgerreports::BusinessYear();
  for (int y = business - 10; y <= business; ++y) cbox_krit_god->addItem(QString::number(y));
  cbox_krit_god->setCurrentIndex(cbox_krit_god->count() - 1);
  tdbt_krit_kon = Named<TdbText>(this, "tdbt_krit_kon");
  tdbt_krit_nkon = Named<TdbText>(this, "tdbt_krit_nkon");
  tdbt_krit_ans = Named<TdbText>(this, "tdbt_krit_ans");
  tdbt_krit_nans = Named<TdbText>(this, "tdbt_krit_nans");
  for (TdbText* t : {tdbt_krit_nkon, tdbt_krit_nans}) t->setReadOnly(true);
  tdbd_krit_raz_od = Named<TdbDate>(this, "tdbd_krit_raz_od");
  tdbd_krit_raz_do = Named<TdbDate>(this, "tdbd_krit_raz_do");
  cmdb_uredu = Named<QPushButton>(this, "cmdb_uredu");
  const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  auto* lcbox_krit_god = label("Godina:");
  lcbox_krit_god->setObjectName(QStringLiteral("lcbox_krit_god"));
  crit->addWidget(lcbox_krit_god, 0, 0);
  crit->addWidget(cbox_krit_god, 0, 1);
  crit->addWidget(label("Broj konta:"), 1, 0);
  crit->addWidget(tdbt_krit_kon, 1, 1);
  crit->addWidget(tdbt_krit_nkon, 1, 2, 1, 3);
  crit->addWidget(label("Anal.šifra:"), 2, 0);
  crit->addWidget(tdbt_krit_ans, 2, 1);
  crit->addWidget(tdbt_krit_nans, 2, 2, 1, 3);
  crit->addWidget(label("Za razdoblje od:"), 3, 0);
  crit->addWidget(tdbd_krit_raz_od, 3, 1);
  crit->addWidget(label("do:"), 3, 2);
  crit->addWidget(tdbd_krit_raz_do, 3, 3);
  crit->addWidget(cmdb_uredu, 3, 4);
  box->addLayout(crit);

  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setAllowUpdate(false);
  QVector<SyGridColumn> cols;
  const auto add = [&](const char* caption, const char* field, double width,
                       const QString& format = QString()) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(field), width);
    c.numberFormat = format;
    cols << c;
  };
  add("Datum", "TMP_DAT", 1000, QStringLiteral("dd.mm.yyyy;;;"));
  add("Isprava", "TMP_ISP", 700);
  add("Broj", "TMP_RBR", 700);
  add("Poz", "TMP_POZ", 500);
  add("VP", "TMP_VPR", 400, QStringLiteral("General Number"));
  add("MT/PC", "TMP_MJT", 900);
  add("UG/PO", "TMP_TRG", 900);
  add("Opis knjiženja", "TMP_TXT", 3000);
  add("Duguje", "TMP_DUG", 1400, kAmount);
  add("Potražuje", "TMP_POT", 1400, kAmount);
  add("Slado(Dug)", "TMP_SDUG", 1400, kAmount);
  add("Saldo(Pot)", "TMP_SPOT", 1400, kAmount);
  for (int i = 8; i < 12; ++i) cols[i].alignment = SyGridColumn::AlignRight;
  TDBGrid1->setColumns(cols);
  auto* red = new RedMinus(TDBGrid1);
  for (int i = 8; i < 12; ++i) TDBGrid1->setItemDelegateForColumn(i, red);
  box->addWidget(TDBGrid1, 1);
  auto* footer = new QWidget(this);
  footer->setObjectName(QStringLiteral("TDBGrid1_footer"));
  auto* fl = new QHBoxLayout(footer);
  for (const char* f : kFooterFields) {
    auto* l = new QLabel(footer);
    l->setObjectName(QStringLiteral("footer_") + QLatin1String(f));
    l->setAlignment(f == kFooterFields[0] ? Qt::AlignLeft : Qt::AlignRight);
    fl->addWidget(l, f == kFooterFields[0] ? 3 : 1);
    footers_.insert(QLatin1String(f), l);
  }
  box->addWidget(footer);

  for (QWidget* w : std::vector<QWidget*>{tdbt_krit_kon, tdbt_krit_ans, tdbd_krit_raz_od,
                                          tdbd_krit_raz_do, cmdb_uredu})
    CtrlArray.Add(w);
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] {
    if (shown_)
      NoviUpit();
    else
      KarticaPrikazi();
  });
  connect(tdbt_krit_kon, &QLineEdit::textChanged, this, &gk_p_akk::accountChanged);
  connect(tdbt_krit_ans, &QLineEdit::textChanged, this, &gk_p_akk::analyticChanged);
  connect(cbox_krit_god, &QComboBox::activated, this, &gk_p_akk::yearChosen);
  connect(TDBGrid1, &SyGrid::FilterChange, this, [this] {
    if (card_) sy_util::GridRebind(TDBGrid1, card_.get(), 3);
  });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    if (card_) sy_util::GridSortBy(TDBGrid1, *card_, c);
  });
  tdbt_krit_kon->setValue(account);
  tdbt_krit_ans->setValue(analytic);
  accountChanged();
  analyticChanged();
  const auto period = ledgerreports::BusinessPeriod();
  tdbd_krit_raz_od->setValue(period.first);
  tdbd_krit_raz_do->setValue(period.second);
  NoviUpit();
}

gk_p_akk::~gk_p_akk() {
  TDBGrid1->setRecordset(nullptr);
}

int gk_p_akk::year() const {
  return cbox_krit_god->currentText().toInt();
}

void gk_p_akk::accountChanged() {
  tdbt_krit_nkon->setValue(QString());
  kind_ = 0;
  QVector<QVariant> row;
  DbConnection* c = ledgerreports::Connection();
  if (c && tradedb::firstRow(*c, QStringLiteral("FKON_NAZ, FKON_ANA"),
                             QStringLiteral("FKON") + sy_util::FkonSufiks(QString::number(year())),
                             QStringLiteral("FKON_SIF = ?"), {tdbt_krit_kon->text().trimmed()},
                             &row) == tradedb::Found::Row) {
    tdbt_krit_nkon->setValue(tradedb::text(row[0]));
    kind_ = tradedb::whole(row[1]);
  }
  if (kind_ < 1) tdbt_krit_ans->setValue(QString());
  tdbt_krit_ans->setEnabled(kind_ >= 1);
}

void gk_p_akk::analyticChanged() {
  tdbt_krit_nans->setValue(QString());
  analyticFound_ = false;
  DbConnection* c = ledgerreports::Connection();
  const QString code = tdbt_krit_ans->text().trimmed();
  if (!c || kind_ < 1) return;
  QVector<QVariant> row;
  const auto found =
      kind_ == 1
          ? tradedb::firstRow(*c, QStringLiteral("PART_NAZ"), QStringLiteral("PART"),
                              QStringLiteral("PART_SIF = ?"), {code}, &row)
          : tradedb::firstRow(*c, QStringLiteral("FANS_NAZ"), QStringLiteral("FANS"),
                              QStringLiteral("FANS_ANA = ? AND FANS_SIF = ?"), {kind_, code}, &row);
  if (found == tradedb::Found::Row) {
    tdbt_krit_nans->setValue(tradedb::text(row[0]));
    analyticFound_ = true;
  }
}

void gk_p_akk::yearChosen() {
  const auto period = ledgerreports::PeriodOfYear(year());
  tdbd_krit_raz_od->setValue(period.first);
  tdbd_krit_raz_do->setValue(period.second);
  accountChanged();
}

bool gk_p_akk::refuse(const QString& text, QWidget* focus) {
  if (!text.isEmpty()) app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  if (focus && focus->isEnabled()) focus->setFocus();
  return false;
}

void gk_p_akk::KarticaPrikazi() {
  DbConnection* c = ledgerreports::Connection();
  if (!c) return;
  const QString missing =
      accountcard::MissingYearMessage(*c, year(), ledgerreports::BusinessYear());
  if (!missing.isEmpty()) {
    refuse(missing, tdbt_krit_kon);
    return;
  }
  if (tdbt_krit_kon->text().trimmed().isEmpty()) {
    refuse(QStringLiteral("Broj konta mora biti popunjen!"), tdbt_krit_kon);
    return;
  }
  if ((kind_ == 1 && !sy_util::CheckSifPartner(tdbt_krit_ans->text(), 0)) ||
      (kind_ >= 2 && !sy_util::CheckSifAnalitika(qint16(kind_), tdbt_krit_ans->text()))) {
    refuse(QString(), tdbt_krit_ans);
    return;
  }
  for (TdbDate* d : {tdbd_krit_raz_od, tdbd_krit_raz_do})
    if (!d->date().isValid()) {
      refuse(QStringLiteral("Datum mora biti popunjen!"), d);
      return;
    }
  const QDate from = tdbd_krit_raz_od->date(), to = tdbd_krit_raz_do->date();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TDBGrid1->setRecordset(nullptr);
  accountcard::Query q;
  q.year = year();
  q.account = tdbt_krit_kon->text().trimmed();
  if (kind_ > 0) q.analytic = tdbt_krit_ans->text().trimmed();
  q.to = to;
  accountcard::Lines lines;
  QString error;
  const bool read = accountcard::Read(*c, q, &lines, &error);
  card_ = read ? TmpRs991() : nullptr;
  if (!card_) {
    QApplication::restoreOverrideCursor();
    if (!read) ledgerreports::LogError(kModule, QStringLiteral("KarticaPrikazi"), error);
    return;
  }
  Recordset& rs = *card_;
  const auto summary = [&rs](const QString& label, const Sides& s) {
    const Balance b = BalanceOf(s);
    rs.AddNew();
    rs.Fields(QStringLiteral("TMP_TXT")).SetValue(label);
    rs.Fields(QStringLiteral("TMP_DUG")).SetValue(money(s.debit));
    rs.Fields(QStringLiteral("TMP_POT")).SetValue(money(s.credit));
    rs.Fields(QStringLiteral("TMP_SDUG")).SetValue(money(b.debit));
    rs.Fields(QStringLiteral("TMP_SPOT")).SetValue(money(b.credit));
    rs.Update();
  };
  accountcard::Passes p(lines, from, to, false);
  const QString beforeLabel = accountcard::BeforeLabel(q.year, from);
  if (p.hasOpening) summary(QStringLiteral("Početno stanje:"), p.openingBefore);
  if (p.hasTurnover) summary(beforeLabel, p.before);
  // The fields by number: a year of lines is many rows.
  const int fDat = 0, fIsp = 1, fRbr = 2, fPoz = 3, fVpr = 4, fMjt = 5, fTrg = 6, fTxt = 7,
            fDug = 8, fPot = 9, fSdug = 10, fSpot = 11;
  while (const accountcard::Line* l = p.next()) {
    const Balance b = BalanceOf(p.running);
    rs.AddNew();
    rs.Fields(fDat).SetValue(QDateTime(l->dat, QTime(0, 0)));
    rs.Fields(fIsp).SetValue(l->isp);
    rs.Fields(fRbr).SetValue(sy_format::Format(double(l->rbr), QStringLiteral("######")));
    rs.Fields(fPoz).SetValue(sy_format::Format(double(l->poz), QStringLiteral("######")));
    rs.Fields(fVpr).SetValue(l->vpr == QLatin1String("0") ? QString() : l->vpr);
    rs.Fields(fMjt).SetValue(l->mjt);
    rs.Fields(fTrg).SetValue(l->trg);
    rs.Fields(fTxt).SetValue(l->txt);
    rs.Fields(fDug).SetValue(money(l->dug));
    rs.Fields(fPot).SetValue(money(l->pot));
    rs.Fields(fSdug).SetValue(money(b.debit));
    rs.Fields(fSpot).SetValue(money(b.credit));
    rs.Update();
  }
  if (rs.RecordCount() > 0) rs.MoveFirst();
  TDBGrid1->setRecordset(card_.get());

  QStringList texts[5];
  const auto footerLine = [&texts](const QString& label, const Sides& s, bool zeroShown) {
    const Balance b = BalanceOf(s);
    const QString fmt = zeroShown ? kTotal : kAmount;
    texts[0] << label;
    texts[1] << sy_format::Format(s.debit, kAmount);
    texts[2] << sy_format::Format(s.credit, kAmount);
    texts[3] << sy_format::Format(b.debit, fmt);
    texts[4] << sy_format::Format(b.credit, fmt);
  };
  footerLine(QStringLiteral("Početno stanje:"), p.opening, false);
  if (p.hasTurnover) footerLine(beforeLabel, p.before, false);
  footerLine(accountcard::TurnoverLabel(from, to), p.period, false);
  footerLine(QStringLiteral("Ukupno:"), p.running, true);
  for (int i = 0; i < 5; ++i)
    footers_.value(QLatin1String(kFooterFields[i]))->setText(texts[i].join(QStringLiteral("\r\n")));
  QApplication::restoreOverrideCursor();
  setShown(true);
  if (lines.empty()) {
    app().msg.MsgBox(QStringLiteral("Nema slogova koji zadovoljava kriterije!"),
                     SyLibClsMsg::Information, app().appTitle);
    NoviUpit();
  }
}

void gk_p_akk::setShown(bool on) {
  shown_ = on;
  for (QWidget* w : std::vector<QWidget*>{cbox_krit_god, tdbt_krit_kon, tdbt_krit_ans,
                                          tdbd_krit_raz_od, tdbd_krit_raz_do})
    w->setEnabled(!on);
  cmdb_uredu->setText(on ? QStringLiteral("&Novi upit") : QStringLiteral("&Prikaži"));
}

void gk_p_akk::NoviUpit() {
  if (card_) FilterIskljuci();
  TDBGrid1->setRecordset(nullptr);
  card_.reset();
  for (QLabel* l : std::as_const(footers_)) l->clear();
  setShown(false);
  if (tdbt_krit_kon->isEnabled()) tdbt_krit_kon->setFocus();
}

QString gk_p_akk::footer(const QString& field) const {
  const QLabel* l = footers_.value(field);
  return l ? l->text() : QString();
}

void gk_p_akk::KarticaIspis() {
  FormRegistry::Current().Run(
      QStringLiteral("gk_i_akk"),
      {cbox_krit_god->currentText(), tdbt_krit_kon->text(), tdbt_krit_ans->text(),
       tdbd_krit_raz_od->value(), tdbd_krit_raz_do->value()});
}

void gk_p_akk::KarticaIzvoz() {
  // In the criteria state there is no card to export.
  if (card_)
    FormRegistry::Current().Run(
        QStringLiteral("sy_dbexport.Form_Init"),
        {QStringLiteral("KARTICAKONTA"), QVariant::fromValue<QObject*>(card_.get())});
}

void gk_p_akk::FilterUkljuci() {
  TDBGrid1->setFilterBar(true);
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == QLatin1String("tbfilter_off"))
      a->setObjectName(QStringLiteral("tbfilter_on"));
  TDBGrid1->setFocus();
}

void gk_p_akk::FilterIskljuci() {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == QLatin1String("tbfilter_on"))
      a->setObjectName(QStringLiteral("tbfilter_off"));
  TDBGrid1->setFilterBar(false);
  if (card_) sy_util::GridClearFilter(TDBGrid1, card_.get());
}

void gk_p_akk::toolAction(const QString& key) {
  Recordset* rs = card_.get();
  if (key == QLatin1String("tbclose")) {
    Cancel();
  } else if (key == QLatin1String("tbfilter_off")) {
    FilterUkljuci();
  } else if (key == QLatin1String("tbfilter_on")) {
    FilterIskljuci();
  } else if (key == QLatin1String("tbprint")) {
    KarticaIspis();
  } else if (key == QLatin1String("tbexport")) {
    KarticaIzvoz();
  } else {
    sy_util::RecordsetNavigate(rs, key);
  }
}

void gk_p_akk::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_kon)
    ledgerreports::PickAccount(this, tdbt_krit_kon, QString::number(year()));
  else if (ctrl == tdbt_krit_ans)
    ledgerreports::PickAnalytic(this, tdbt_krit_ans, kind_);
}

void gk_p_akk::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // Enter in an empty code field opens its list.
  if (Shift == 0 && KeyCode == sy_keys::Return &&
      (ctrl == tdbt_krit_kon || ctrl == tdbt_krit_ans) &&
      static_cast<TdbText*>(ctrl)->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void gk_p_akk::CtrlArray_LostFocus(QWidget* ctrl) {
  SyFormDialog::CtrlArray_LostFocus(ctrl);
  if (ctrl != tdbt_krit_ans || !isVisible() || tdbt_krit_ans->text().trimmed().isEmpty() ||
      kind_ < 1 || analyticFound_)
    return;
  app().msg.MsgBox(kind_ == 1 ? QStringLiteral("Šifra partnera ne postoji u matičnim podacima!")
                              : QStringLiteral("Analitička šifra ne postoji u matičnim podacima!"),
                   SyLibClsMsg::Information, app().appTitle);
  tdbt_krit_ans->setValue(QString());
  tdbt_krit_ans->setFocus();
}

void gk_p_akk::firstActivation() {
  // Built once the dialog's own loop runs, so the card of a journal line opens filled.
  if (mode_ != 1) return;
  mode_ = 0;
  QTimer::singleShot(0, this, [this] { KarticaPrikazi(); });
}

void gk_p_akk::keyPressEvent(QKeyEvent* e) {
  const bool shift = e->modifiers() == Qt::ShiftModifier;
  if (shift && e->key() == Qt::Key_F10) {
    Cancel();
    return;
  }
  if (shift && e->key() == Qt::Key_F5) {
    KarticaIspis();
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
