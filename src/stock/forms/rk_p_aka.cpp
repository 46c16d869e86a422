#include "stock/forms/rk_p_aka.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "stock/forms/stockforms.h"
#include "stock/forms/stockprint.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"

using articleledger::CardRow;
using articleledger::Line;
using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("rk_p_aka");
const QString kAll = QStringLiteral("<Sve>");
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kPrice = QStringLiteral("###,###,##0.00##;;#;#");
const QString kTotal = QStringLiteral("###,###,##0.00");

struct FieldDef {
  const char* name;
  int type;
  int size;
};

// The fields the working table always has; quantities are doubles (grain stocks).
const FieldDef kFields[] = {
    {"TMP_JED", AdoType::VarWChar, 4},   {"TMP_ART", AdoType::VarWChar, 25},
    {"TMP_NOR", AdoType::VarWChar, 25},  {"TMP_VP", AdoType::VarWChar, 1},
    {"TMP_POR", AdoType::VarWChar, 3},   {"TMP_STP", AdoType::Single, 0},
    {"TMP_DAT", AdoType::Date, 0},       {"TMP_TIME", AdoType::VarWChar, 8},
    {"TMP_ISP", AdoType::VarWChar, 3},   {"TMP_RBR", AdoType::Integer, 0},
    {"TMP_POZ", AdoType::Integer, 0},    {"TMP_PAR", AdoType::VarWChar, 10},
    {"TMP_NPAR", AdoType::VarWChar, 80}, {"TMP_KIK", AdoType::VarWChar, 10},
    {"TMP_XX", AdoType::SmallInt, 0},    {"TMP_TXT", AdoType::VarWChar, 40},
    {"TMP_UKOL", AdoType::Double, 0},    {"TMP_IKOL", AdoType::Double, 0},
    {"TMP_SKOL", AdoType::Double, 0},    {"TMP_CIJ", AdoType::Currency, 0},
    {"TMP_UIZN", AdoType::Currency, 0},  {"TMP_IIZN", AdoType::Currency, 0},
    {"TMP_SIZN", AdoType::Currency, 0},  {"TMP_NC", AdoType::Currency, 0},
    {"TMP_CBP", AdoType::Currency, 0},   {"TMP_CPN", AdoType::Currency, 0},
    {"TMP_CSP", AdoType::Currency, 0},   {"TMP_NV", AdoType::Currency, 0},
    {"TMP_VBP", AdoType::Currency, 0},   {"TMP_VPN", AdoType::Currency, 0},
    {"TMP_VSP", AdoType::Currency, 0},   {"TMP_MPVSP", AdoType::Currency, 0},
    {"TMP_STRUC", AdoType::Double, 0}};

bool pieces() {
  return app().session.settings.DCFG_TRG_KOMADI == 1;
}
bool lots() {
  return app().session.settings.DCFG_FIN_UKAL == 1 || app().session.settings.TRGLOT == 1;
}
bool attributes() {
  return app().session.settings.DCFG_TRG_ATRIB == 1 || app().session.settings.TRGLOT == 1;
}
bool sizes() {
  return app().session.settings.DCFG_TRG_SIZE == 1;
}

QString general(double v) {
  return sy_format::Format(v, QString());
}

QComboBox* filterCombo(QWidget* parent, const char* name) {
  auto* c = Named<QComboBox>(parent, name);
  c->addItem(kAll);
  c->setEnabled(false);
  return c;
}

}  // namespace

void rk_p_aka::Form_Init(int pvar_x, const QString& pvar_pjed_sif, const QString& pvar_dart_sif) {
  if (!stockprint::MayOpen({104, 124, 241, 242})) return;
  rk_p_aka w(pvar_x, pvar_pjed_sif, pvar_dart_sif, QApplication::activeWindow());
  w.exec();
}

rk_p_aka::rk_p_aka(int pvar_x, const QString& unit, const QString& article, QWidget* parent)
    : SyFormDialog(parent), mode_(pvar_x), unit_(unit), article_(article) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Analitička kartica artikla - pregled"));
  build();
}

rk_p_aka::~rk_p_aka() {
  tdbg_kar->setRecordset(nullptr);
}

void rk_p_aka::build() {
  resize(1100, 700);
  auto* box = new QVBoxLayout(this);
  Toolbar1 = sy_util::CardToolbar(this, [this](const QString& key) { toolAction(key); });
  box->addWidget(Toolbar1);

  auto* crit = new QGridLayout;
  cbox_krit_god = Named<QComboBox>(this, "cbox_krit_god");
  const int year = stockprint::BusinessYear();
  for (int y = year - 10; y <= year; ++y) cbox_krit_god->addItem(QString::number(y));
  cbox_krit_god->setCurrentIndex(cbox_krit_god->count() - 1);
  tdbt_krit_jed = Named<TdbText>(this, "tdbt_krit_jed");
  tdbt_krit_njed = Named<TdbText>(this, "tdbt_krit_njed");
  tdbt_krit_art = Named<TdbText>(this, "tdbt_krit_art");
  tdbt_krit_nart = Named<TdbText>(this, "tdbt_krit_nart");
  tdbt_krit_jart = Named<TdbText>(this, "tdbt_krit_jart");
  for (TdbText* t : {tdbt_krit_njed, tdbt_krit_nart, tdbt_krit_jart}) t->setReadOnly(true);
  cmdb_uredu = Named<QPushButton>(this, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&Prikaži"));
  crit->addWidget(new QLabel(QStringLiteral("Poslovna godina:"), this), 0, 0);
  crit->addWidget(cbox_krit_god, 0, 1);
  crit->addWidget(new QLabel(QStringLiteral("Posl.jedinica:"), this), 1, 0);
  crit->addWidget(tdbt_krit_jed, 1, 1);
  crit->addWidget(tdbt_krit_njed, 1, 2);
  crit->addWidget(new QLabel(QStringLiteral("Artikl:"), this), 2, 0);
  crit->addWidget(tdbt_krit_art, 2, 1);
  crit->addWidget(tdbt_krit_nart, 2, 2);
  crit->addWidget(tdbt_krit_jart, 2, 3);
  crit->addWidget(cmdb_uredu, 2, 4);
  box->addLayout(crit);

  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  tdbg_kar = Named<SyGrid>(this, "tdbg_kar");
  tdbg_kar->setAllowUpdate(false);
  left->addWidget(tdbg_kar, 1);
  auto* footer = new QWidget(this);
  footer->setObjectName(QStringLiteral("tdbg_kar_footer"));
  footerRow_ = new QGridLayout(footer);
  left->addWidget(footer);
  middle->addLayout(left, 1);
  frame_kar = Named<QGroupBox>(this, "frame_kar");
  frame_kar->setTitle(QStringLiteral("Filter"));
  auto* fl = new QVBoxLayout(frame_kar);
  cbox_krit_vp = filterCombo(frame_kar, "cbox_krit_vp");
  cbox_krit_vp->addItems({QStringLiteral("1-Ulaz"), QStringLiteral("2-Izlaz"),
                          QStringLiteral("3-Storno ulaz"), QStringLiteral("4-Storno izlaz")});
  cbox_krit_isp = filterCombo(frame_kar, "cbox_krit_isp");
  cbox_krit_par = filterCombo(frame_kar, "cbox_krit_par");
  cbox_krit_kik = filterCombo(frame_kar, "cbox_krit_kik");
  const std::pair<const char*, QComboBox*> filters[] = {{"Vrsta prometa:", cbox_krit_vp},
                                                        {"Vrsta isprave:", cbox_krit_isp},
                                                        {"Šifra partnera:", cbox_krit_par},
                                                        {"Šifra komisije:", cbox_krit_kik}};
  for (const auto& [label, combo] : filters) {
    fl->addWidget(new QLabel(QString::fromUtf8(label), frame_kar));
    fl->addWidget(combo);
    // Setting the item from code happens while the combo is disabled and runs nothing.
    connect(combo, &QComboBox::activated, this, [this, c = combo] {
      if (c->isEnabled()) PrikaziKarticu();
    });
  }
  fl->addStretch(1);
  middle->addWidget(frame_kar);
  box->addLayout(middle, 1);
  auto* progress = new QHBoxLayout;
  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  labelprogressbar1 = Named<QLabel>(this, "labelprogressbar1");
  labelprogressbar1->setText(QStringLiteral("0/0"));
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(labelprogressbar1);
  box->addLayout(progress);
  ProgressBar1->hide();
  labelprogressbar1->hide();

  CtrlArray.Add(tdbt_krit_jed);
  CtrlArray.Add(tdbt_krit_art);
  CtrlArray.Add(cmdb_uredu);
  connect(tdbt_krit_jed, &QLineEdit::textChanged, this, &rk_p_aka::showNames);
  connect(tdbt_krit_art, &QLineEdit::textChanged, this, &rk_p_aka::showNames);
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] {
    if (result_)
      NoviUpit();
    else
      PrikaziKarticu();
  });
  connect(tdbg_kar, &SyGrid::FilterChange, this, [this] {
    if (work_) sy_util::GridRebind(tdbg_kar, work_.get(), 3);
  });
  setColumns();
  setResult(false);
}

void rk_p_aka::setColumns() {
  QVector<SyGridColumn> cols;
  const auto add = [&](const char* caption, const char* field, const QString& format = QString(),
                       bool visible = true) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(field), 1100);
    c.numberFormat = format;
    c.visible = visible;
    cols << c;
  };
  add("Datum", "TMP_DAT", QStringLiteral("dd.mm.yyyy"));
  add("Vrijeme", "TMP_TIME");
  add("Isp", "TMP_ISP");
  add("Broj", "TMP_RBR");
  add("Poz", "TMP_POZ");
  add("VP", "TMP_XX", QStringLiteral("General Number"));
  add("VA", "TMP_VP");
  add("Partner", "TMP_PAR");
  add("Komisija", "TMP_KIK");
  add("Opis knjiženja", "TMP_TXT");
  add("Ul.kom.", "TMP_UPAK", QString(), pieces());
  add("Iz.kom.", "TMP_IPAK", QString(), pieces());
  add("St.kom.", "TMP_SPAK", QString(), pieces());
  add("Ulaz", "TMP_UKOL");
  add("Izlaz", "TMP_IKOL");
  add("Stanje", "TMP_SKOL");
  add(mode_ == 5 ? "Cijena s PDV" : "Nabavna cijena", "TMP_CIJ", kPrice);
  add("Duguje", "TMP_UIZN", kAmount);
  add("Potražuje", "TMP_IIZN", kAmount);
  add("Saldo", "TMP_SIZN", kTotal);
  add("Nabavna cijena", "TMP_NC", kPrice);
  add("Cijena bez PDV", "TMP_CBP", kAmount);
  add("Povratna naknada", "TMP_CPN", kAmount);
  add("Cijena s PDV", "TMP_CSP", kAmount);
  for (const char* f : {"NV", "VBP", "VPN", "VSP", "MPVSP"})
    add(f, QByteArray("TMP_").append(f).constData(), kAmount);
  add("Stopa marže", "TMP_STRUC", kAmount);
  add("Naziv partnera", "TMP_NPAR");
  add("Šifra poreza", "TMP_POR");
  add("Stopa poreza", "TMP_STP");
  add("Normativ", "TMP_NOR");
  add("TRID", "TMP_TRID", QString(), lots());
  add("Ugovor", "TMP_JOB", QString(), lots());
  const auto& s = app().session.settings;
  const QString names[] = {s.DCFG_TRG_A01, s.DCFG_TRG_A02, s.DCFG_TRG_A03, s.DCFG_TRG_A04,
                           s.DCFG_TRG_A05, s.DCFG_TRG_A06, s.DCFG_TRG_A07, s.DCFG_TRG_A08};
  for (int i = 1; i <= 8; ++i) {
    const QByteArray f = QStringLiteral("TMP_A%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    add(f.constData() + 4, f.constData(), QString(), attributes());
    if (s.DCFG_TRG_ATRIB == 1 && !names[i - 1].trimmed().isEmpty())
      cols.last().caption = names[i - 1].trimmed();
  }
  for (int i = 1; i <= 10; ++i) {
    const QByteArray f = QStringLiteral("TMP_V%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    add(f.constData() + 4, f.constData(), QString(), sizes());
  }
  for (SyGridColumn& c : cols) {
    const QString f = c.dataField;
    if (f == QLatin1String("TMP_UPAK") || f == QLatin1String("TMP_UKOL") ||
        (f >= QLatin1String("TMP_IKOL") && f <= QLatin1String("TMP_STRUC") &&
         f != QLatin1String("TMP_ISP")))
      c.alignment = SyGridColumn::AlignRight;
  }
  tdbg_kar->setColumns(cols);
  // Footer labels of the columns that have totals.
  const char* footerFields[] = {"TMP_DAT",  "TMP_UPAK", "TMP_IPAK", "TMP_SPAK", "TMP_UKOL",
                                "TMP_IKOL", "TMP_SKOL", "TMP_UIZN", "TMP_IIZN", "TMP_SIZN",
                                "TMP_NV",   "TMP_VBP",  "TMP_VSP",  "TMP_MPVSP"};
  int col = 0;
  for (const char* f : footerFields) {
    if (!pieces() && QByteArray(f).contains("PAK")) continue;
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("footer_") + QLatin1String(f));
    footerRow_->addWidget(new QLabel(QLatin1String(f + 4), this), 0, col);
    footerRow_->addWidget(l, 1, col++);
    footers_.insert(QLatin1String(f), l);
  }
}

std::unique_ptr<Recordset> rk_p_aka::TmpRs991() {
  auto rs = std::make_unique<Recordset>();
  bool ok = true;
  for (const FieldDef& f : kFields)
    ok = ok && rs->Fields().Append(QLatin1String(f.name), f.type, f.size);
  if (pieces())
    for (const char* f : {"TMP_UPAK", "TMP_IPAK", "TMP_SPAK"})
      ok = ok && rs->Fields().Append(QLatin1String(f), AdoType::Double);
  if (lots()) {
    ok = ok && rs->Fields().Append(QStringLiteral("TMP_TRID"), AdoType::VarWChar, 40);
    ok = ok && rs->Fields().Append(QStringLiteral("TMP_JOB"), AdoType::VarWChar, 20);
  }
  if (attributes())
    for (int i = 1; i <= 8; ++i)
      ok = ok && rs->Fields().Append(QStringLiteral("TMP_A%1").arg(i, 2, 10, QLatin1Char('0')),
                                     AdoType::VarWChar, 32);
  if (sizes())
    for (int i = 1; i <= 10; ++i)
      ok = ok && rs->Fields().Append(QStringLiteral("TMP_V%1").arg(i, 2, 10, QLatin1Char('0')),
                                     AdoType::Single);
  if (!ok || !rs->Open()) {
    app().err.Log(-1, QStringLiteral("the working table could not be made"), kModule,
                  QStringLiteral("TmpRs991"), kModule, true);
    return nullptr;
  }
  return rs;
}

void rk_p_aka::showNames() {
  const QString unit = tdbt_krit_jed->text();
  tdbt_krit_njed->setValue(stockprint::UnitName(unit));
  const auto art = stockprint::ArticleNames(tdbt_krit_art->text());
  tdbt_krit_nart->setValue(art.first);
  tdbt_krit_jart->setValue(art.second);
}

bool rk_p_aka::refuse(const QString& text, QWidget* focus) {
  if (!text.isEmpty()) app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  if (focus && focus->isEnabled()) focus->setFocus();
  return false;
}

void rk_p_aka::PrikaziKarticu() {
  // A click that arrives while a run yields to the event loop starts nothing.
  if (running_) return;
  const int year = cbox_krit_god->currentText().toInt();
  DbConnection* c = tradedb::connection();
  if (!c) return;
  const QString pdok = QStringLiteral("PDOK%1").arg(year);
  if (year != stockprint::BusinessYear() && !tradedb::tableExists(*c, pdok)) {
    refuse(QStringLiteral("Tabela prometa ") + pdok +
               QStringLiteral(" nije pronađena u bazi podataka!"),
           tdbt_krit_art);
    return;
  }
  if (!sy_util::CheckSifJedinica(tdbt_krit_jed->text(), -1)) {
    refuse(QString(), tdbt_krit_jed);
    return;
  }
  if (!sy_util::CheckSifArtikl(tdbt_krit_art->text(), 0)) {
    refuse(QString(), tdbt_krit_art);
    return;
  }
  const std::pair<QComboBox*, const char*> checks[] = {
      {cbox_krit_vp, "Vrsta prometa mora biti popunjena!"},
      {cbox_krit_isp, "Vrsta isprave mora biti popunjena!"},
      {cbox_krit_par, "Šifra partnera mora biti popunjena!"},
      {cbox_krit_kik, "Šifra komisije mora biti popunjena!"}};
  for (const auto& [combo, text] : checks)
    if (combo->currentText().isEmpty()) {
      refuse(QString::fromUtf8(text), combo);
      return;
    }
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tdbg_kar->setRecordset(nullptr);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  labelprogressbar1->show();
  articleledger::Selection s;
  s.unit = tdbt_krit_jed->text();
  s.article = tdbt_krit_art->text();
  s.partnerNames = true;
  const auto filter = [](QComboBox* combo, int width) -> std::optional<QString> {
    const QString t = combo->currentText();
    if (t.startsWith(QLatin1Char('<'))) return std::nullopt;
    return t.left(width);
  };
  if (const auto vp = filter(cbox_krit_vp, 1)) s.direction = vp->toInt();
  s.kind = filter(cbox_krit_isp, 3);
  s.partner = filter(cbox_krit_par, 10);
  s.commission = filter(cbox_krit_kik, 10);
  QString error;
  if (!articleledger::Read(*c, year, s, &lines_, &error))
    app().err.Log(-1, error, kModule, QStringLiteral("PrikaziKarticu"), kModule, false);
  articleledger::CardTotals totals;
  const auto rows = articleledger::Card(lines_, mode_, app().session.settings.DCFG_KOR, &totals);
  if (collect_) collectFilterValues();
  fillTable(rows);
  tdbg_kar->setRecordset(work_.get());
  setFooters(totals);
  QApplication::restoreOverrideCursor();
  collect_ = false;
  ProgressBar1->hide();
  labelprogressbar1->hide();
  setResult(true);
  running_ = false;
  tdbg_kar->setFocus();
}

void rk_p_aka::collectFilterValues() {
  const auto addOnce = [](QComboBox* combo, const QString& value, int width) {
    const QString v = sy_util::FixLen(value, width);
    for (int i = 1; i < combo->count(); ++i)
      if (combo->itemText(i).left(width) == v) return;
    combo->addItem(v);
  };
  for (const Line& l : lines_) {
    addOnce(cbox_krit_isp, l.isp, 3);
    addOnce(cbox_krit_par, l.par, 10);
    addOnce(cbox_krit_kik, l.kik, 10);
  }
}

void rk_p_aka::fillTable(const std::vector<CardRow>& rows) {
  work_ = TmpRs991();
  if (!work_) return;
  Recordset& rs = *work_;
  const bool pcs = pieces(), lot = lots(), attr = attributes(), size = sizes();
  const int n = int(rows.size());
  for (int i = 0; i < n; ++i) {
    if ((i + 1) % 10 == 0) {
      ProgressBar1->setValue(qRound((i + 1) * 100.0 / n));
      labelprogressbar1->setText(QStringLiteral("%1/%2").arg(i + 1).arg(n));
      QApplication::processEvents();
    }
    const Line& l = lines_[size_t(i)];
    const CardRow& r = rows[size_t(i)];
    rs.AddNew();
    int f = 0;
    const auto set = [&](const QVariant& v) { rs.Fields(f++).SetValue(v); };
    set(l.jed);
    set(l.art);
    set(l.nor);
    set(l.vp);
    set(l.por);
    set(l.stp);
    set(QDateTime(l.dat, QTime(0, 0)));
    set(l.time.trimmed().isEmpty() ? QStringLiteral("00:00:00") : l.time);
    set(l.isp);
    set(l.rbr);
    set(l.poz);
    set(l.par);
    set(l.partnerName.left(40));
    set(l.kik);
    set(l.xx);
    set(r.text);
    set(r.sides.inQty);
    set(r.sides.outQty);
    set(r.qty);
    set(QVariant::fromValue(r.price));
    set(QVariant::fromValue(r.sides.inVal));
    set(QVariant::fromValue(r.sides.outVal));
    set(QVariant::fromValue(r.val));
    for (const Currency& m : {l.nc, l.cbp, l.cpn, l.csp, l.nv, l.vbp, l.vpn, l.vsp, l.mpvsp})
      set(QVariant::fromValue(m));
    set(r.margin);
    if (pcs) {
      set(r.sides.inPcs);
      set(r.sides.outPcs);
      set(r.pcs);
    }
    if (lot) {
      set(l.trid);
      set(l.job);
    }
    if (attr)
      for (const QString& a : l.a) set(a);
    if (size)
      for (float v : l.v) set(v);
    rs.Update();
  }
  rs.MoveFirst();
}

void rk_p_aka::setFooters(const articleledger::CardTotals& t) {
  const auto put = [this](const char* field, const QString& text) {
    if (QLabel* l = footers_.value(QLatin1String(field))) l->setText(text);
  };
  put("TMP_DAT", QStringLiteral("UKUPNO:"));
  put("TMP_UKOL", general(t.sums.inQty));
  put("TMP_IKOL", general(t.sums.outQty));
  put("TMP_SKOL", general(t.sums.qty));
  put("TMP_UPAK", general(t.sums.inPcs));
  put("TMP_IPAK", general(t.sums.outPcs));
  put("TMP_SPAK", general(t.sums.pcs));
  put("TMP_UIZN", sy_format::Format(t.sums.inVal, kTotal));
  put("TMP_IIZN", sy_format::Format(t.sums.outVal, kTotal));
  put("TMP_SIZN", sy_format::Format(t.sums.val, kTotal));
  put("TMP_NV", sy_format::Format(t.nv, kTotal));
  put("TMP_VBP", sy_format::Format(t.vbp, kTotal));
  put("TMP_VSP", sy_format::Format(t.vsp, kTotal));
  put("TMP_MPVSP", sy_format::Format(t.mpvsp, kTotal));
}

void rk_p_aka::clearFooters() {
  for (QLabel* l : std::as_const(footers_)) l->clear();
}

QString rk_p_aka::footer(const QString& field) const {
  const QLabel* l = footers_.value(field);
  return l ? l->text() : QString();
}

void rk_p_aka::setResult(bool on) {
  result_ = on;
  for (QWidget* w : {(QWidget*)cbox_krit_god, (QWidget*)tdbt_krit_jed, (QWidget*)tdbt_krit_art})
    w->setEnabled(!on);
  for (QComboBox* c : {cbox_krit_vp, cbox_krit_isp, cbox_krit_par, cbox_krit_kik})
    c->setEnabled(on);
  cmdb_uredu->setText(on ? QStringLiteral("&Novi upit") : QStringLiteral("&Prikaži"));
  for (QAction* a : Toolbar1->actions()) {
    const QString k = a->objectName();
    if (k.startsWith(QLatin1String("tbfilter")) || k == QLatin1String("tbprint") ||
        k == QLatin1String("tbfirst") || k == QLatin1String("tbprevious") ||
        k == QLatin1String("tbnext") || k == QLatin1String("tblast") ||
        k == QLatin1String("tbexport"))
      a->setEnabled(on);
  }
}

void rk_p_aka::NoviUpit() {
  FilterIskljuci();
  collect_ = true;
  for (QComboBox* c : {cbox_krit_isp, cbox_krit_par, cbox_krit_kik}) {
    c->clear();
    c->addItem(kAll);
  }
  cbox_krit_vp->setCurrentIndex(0);
  tdbg_kar->setRecordset(nullptr);
  work_.reset();
  clearFooters();
  setResult(false);
  ProgressBar1->hide();
  labelprogressbar1->hide();
  if (tdbt_krit_jed->text().trimmed().isEmpty())
    tdbt_krit_jed->setFocus();
  else
    tdbt_krit_art->setFocus();
}

void rk_p_aka::FilterUkljuci() {
  tdbg_kar->setFilterBar(true);
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == QLatin1String("tbfilter_off"))
      a->setObjectName(QStringLiteral("tbfilter_on"));
  if (tdbg_kar->isEnabled()) tdbg_kar->setFocus();
}

void rk_p_aka::FilterIskljuci() {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == QLatin1String("tbfilter_on"))
      a->setObjectName(QStringLiteral("tbfilter_off"));
  if (work_) sy_util::GridClearFilter(tdbg_kar, work_.get());
  tdbg_kar->setFilterBar(false);
}

void rk_p_aka::toolAction(const QString& key) {
  Recordset* rs = work_.get();
  if (key == QLatin1String("tbclose")) {
    reject();
  } else if (key == QLatin1String("tbfilter_off")) {
    FilterUkljuci();
  } else if (key == QLatin1String("tbfilter_on")) {
    FilterIskljuci();
  } else if (key == QLatin1String("tbprint")) {
    FormRegistry::Current().Run(QStringLiteral("rk_i_aka"),
                                {mode_, tdbt_krit_jed->text(), tdbt_krit_art->text()});
  } else if (key == QLatin1String("tbexport")) {
    if (rs)
      FormRegistry::Current().Run(
          QStringLiteral("sy_dbexport.Form_Init"),
          {QStringLiteral("KARTICAARTIKLA"), QVariant::fromValue<QObject*>(rs)});
  } else {
    sy_util::RecordsetNavigate(rs, key);
  }
}

void rk_p_aka::LookUp(QWidget* ctrl) {
  if (!ctrl->isEnabled()) return;
  ctrl->setFocus();
  if (ctrl == tdbt_krit_jed) {
    stockforms::Picker p;
    p.id = QStringLiteral("PJED");
    p.field = QStringLiteral("PJED_SIF");
    p.list = std::make_unique<Recordset>();
    DbConnection* c = tradedb::connection();
    if (!c || !p.list->Open(QStringLiteral("SELECT * FROM PJED ORDER BY PJED_SIF"), *c)) return;
    stockforms::Pick(p, this, ctrl);
  } else if (ctrl == tdbt_krit_art) {
    stockforms::Pick(stockforms::LinePicker("DART", tdbt_krit_jed->text(), QString()), this, ctrl);
  }
}

void rk_p_aka::firstActivation() {
  // The run waits for the dialog's own event loop: it takes input while it works, and a close
  // that arrives then must find the loop running.
  QTimer::singleShot(0, this, [this] {
    if (!unit_.trimmed().isEmpty() && !article_.trimmed().isEmpty()) {
      tdbt_krit_jed->setValue(unit_);
      tdbt_krit_art->setValue(article_);
      PrikaziKarticu();
    } else {
      NoviUpit();
    }
  });
}

void rk_p_aka::keyPressEvent(QKeyEvent* e) {
  const bool shift = e->modifiers() == Qt::ShiftModifier;
  if (shift && e->key() == Qt::Key_F10) {
    reject();
    return;
  }
  if (shift && e->key() == Qt::Key_F5) {
    if (result_) toolAction(QStringLiteral("tbprint"));
    return;
  }
  SyFormDialog::keyPressEvent(e);
}

void rk_p_aka::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // Enter in an empty code box opens its list.
  if (Shift == 0 && KeyCode == sy_keys::Return &&
      (ctrl == tdbt_krit_jed || ctrl == tdbt_krit_art) &&
      static_cast<TdbText*>(ctrl)->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
