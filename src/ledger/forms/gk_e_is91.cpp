#include "ledger/forms/gk_e_is91.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/documents/journallines.h"
#include "lookup/sy_brsif_logic.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const char* const kAmount = "###,###,##0.00";

Currency money(const QVariant& v) {
  return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>()
                                                 : Currency::fromDouble(v.toDouble());
}

}  // namespace

void gk_e_is91::Form_Init(Recordset& items, TdbText* text, TdbNumber* amount, int vpr,
                          QWidget* parent) {
  gk_e_is91 f(items, text, amount, vpr, parent);
  f.exec();
}

gk_e_is91::gk_e_is91(Recordset& items, TdbText* text, TdbNumber* amount, int vpr, QWidget* parent)
    : SyFormDialog(parent), items_(items), text_(text), amount_(amount), vpr_(vpr) {
  setObjectName(QStringLiteral("gk_e_is91"));
  setWindowTitle(QStringLiteral("Automatsko zatvaranje računa..."));
  auto* box = new QVBoxLayout(this);
  auto* caption = new QLabel(QStringLiteral("Otvorene stavke"), this);
  box->addWidget(caption);
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setRecordset(&items_);
  const auto col = [](const char* c, const char* f, double w, const char* fmt = "") {
    SyGridColumn k(QString::fromUtf8(c), QLatin1String(f), w);
    k.numberFormat = QLatin1String(fmt);
    k.locked = qstrcmp(f, "SLOG_SEL") != 0;
    return k;
  };
  QVector<SyGridColumn> cols = {col("Sel.", "SLOG_SEL", 500),
                                col("Broj računa", "FOST_RAC", 1800),
                                col("Datum računa", "FOST_DVO", 1100, "dd.mm.yyyy"),
                                col("Valuta računa", "FOST_VAL", 1100, "dd.mm.yyyy"),
                                col("Duguje", "FOST_DUG", 1400, kAmount),
                                col("Potražuje", "FOST_POT", 1400, kAmount),
                                col("Duguje (DEV)", "FOST_DDUG", 1400, kAmount),
                                col("Potražuje (DEV)", "FOST_DPOT", 1400, kAmount),
                                col("V", "FOST_VPR", 300),
                                col("Šifra isprave", "FOST_ISP", 700),
                                col("Broj isprave", "FOST_RBR", 800),
                                col("Mjesto troška", "FOST_MJT", 900),
                                col("Komercijalist", "FOST_KOM", 900),
                                col("Opis", "FOST_TXT", 2500)};
  const bool udev = app().session.settings.DCFG_FIN_UDEV == 1;
  cols[6].visible = cols[7].visible = udev;
  TDBGrid1->setColumns(cols);
  box->addWidget(TDBGrid1, 1);
  lbl_footer = Named<QLabel>(this, "lbl_footer");
  box->addWidget(lbl_footer);
  // A click in "Sel." ticks or clears the row.
  connect(TDBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    if (i.column() == 0) Oznaci(items_.Fields(QStringLiteral("SLOG_SEL")).Value().toInt() == 0);
  });

  auto* g = new QGridLayout;
  tdbt_krit_txt = Named<TdbText>(this, "tdbt_krit_txt");
  tdbt_krit_txt->setMaxLength(40);
  tdbn_krit_izn = Named<TdbNumber>(this, "tdbn_krit_izn");
  tdbn_krit_izn->setDisplayFormat(QLatin1String(kAmount));
  cmdb_krit_izn = Named<QPushButton>(this, "cmdb_krit_izn");
  cmdb_krit_izn->setText(QStringLiteral("&Automatski izaberi račune po starosti"));
  g->addWidget(
      new QLabel(QStringLiteral("&Opis knjiženja. . . . . . . . . . . . . . . . . . . ."), this), 0,
      0);
  g->addWidget(tdbt_krit_txt, 0, 1, 1, 2);
  g->addWidget(
      new QLabel(QStringLiteral("&Iznos plaćanja. . . . . . . . . . . . . . . . . . . ."), this), 1,
      0);
  g->addWidget(tdbn_krit_izn, 1, 1);
  g->addWidget(cmdb_krit_izn, 1, 2);
  box->addLayout(g);
  const auto total = [this](const char* name) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QLatin1String(kAmount));
    n->hide();
    return n;
  };
  tdbn_uk_fost_dug = total("tdbn_uk_fost_dug");
  tdbn_uk_fost_pot = total("tdbn_uk_fost_pot");
  tdbn_uk_fost_ddug = total("tdbn_uk_fost_ddug");
  tdbn_uk_fost_dpot = total("tdbn_uk_fost_dpot");
  tdbn_sel_fost_dug = total("tdbn_sel_fost_dug");
  tdbn_sel_fost_pot = total("tdbn_sel_fost_pot");
  tdbn_sel_fost_ddug = total("tdbn_sel_fost_ddug");
  tdbn_sel_fost_dpot = total("tdbn_sel_fost_dpot");
  const QList<QPushButton*> b = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = b[0];
  cmdb_odustani = b[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &gk_e_is91::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &gk_e_is91::Cancel);
  connect(cmdb_krit_izn, &QPushButton::clicked, this, &gk_e_is91::cmdb_krit_izn_Click);
  for (QWidget* w : {(QWidget*)tdbt_krit_txt, (QWidget*)tdbn_krit_izn, (QWidget*)cmdb_uredu})
    CtrlArray.Add(w);

  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  items_.MoveFirst();
  countTotals();
  tdbt_krit_txt->setValue(text_ ? text_->value() : QVariant(QString()));
  tdbn_krit_izn->setValue(amount_ ? amount_->value() : QVariant(0));
}

void gk_e_is91::Oznaci(bool marked) {
  if (items_.Eof() || items_.Bof()) return;
  sy_brsif_logic::Mark(items_, marked);
  TDBGrid1->viewport()->update();
  countTotals();
  tdbn_krit_izn->setValue(
      QVariant::fromValue((vpr_ == 3 ? tdbn_sel_fost_pot : tdbn_sel_fost_dug)->toCurrency()));
}

void gk_e_is91::countTotals() {
  ledger::Iznosi all, sel;
  std::unique_ptr<Recordset> c = items_.Clone();
  c->SetSort(items_.Sort());
  for (c->MoveFirst(); !c->Eof(); c->MoveNext()) {
    const auto f = [&c](const char* n) { return money(c->Fields(QLatin1String(n)).Value()); };
    const ledger::Iznosi i{f("FOST_DUG"), f("FOST_POT"), f("FOST_DDUG"), f("FOST_DPOT")};
    all += i;
    if (c->Fields(QStringLiteral("SLOG_SEL")).Value().toInt() != 0) sel += i;
  }
  const auto set = [](TdbNumber* n, Currency v) { n->setValue(QVariant::fromValue(v)); };
  set(tdbn_uk_fost_dug, all.dug);
  set(tdbn_uk_fost_pot, all.pot);
  set(tdbn_uk_fost_ddug, all.ddug);
  set(tdbn_uk_fost_dpot, all.dpot);
  set(tdbn_sel_fost_dug, sel.dug);
  set(tdbn_sel_fost_pot, sel.pot);
  set(tdbn_sel_fost_ddug, sel.ddug);
  set(tdbn_sel_fost_dpot, sel.dpot);
  const QString fmt = QLatin1String(kAmount);
  const auto line = [&](const char* label, const ledger::Iznosi& i) {
    QString t = QString::fromUtf8(label) + QStringLiteral("  Duguje: ") +
                sy_format::Format(i.dug, fmt) + QStringLiteral("  Potražuje: ") +
                sy_format::Format(i.pot, fmt);
    if (app().session.settings.DCFG_FIN_UDEV == 1)
      t += QStringLiteral("  Duguje (DEV): ") + sy_format::Format(i.ddug, fmt) +
           QStringLiteral("  Potražuje (DEV): ") + sy_format::Format(i.dpot, fmt);
    return t;
  };
  lbl_footer->setText(line("Ukupno:", all) + QLatin1Char('\n') + line("Izabrano:", sel));
}

void gk_e_is91::cmdb_krit_izn_Click() {
  ledger::OznaciPoStarosti(items_, vpr_, tdbn_krit_izn->toCurrency());
  TDBGrid1->viewport()->update();
  countTotals();
}

void gk_e_is91::Confirm() {
  if (text_) text_->setValue(tdbt_krit_txt->value());
  if (amount_) amount_->setValue(tdbn_krit_izn->value());
  accept();
}

void gk_e_is91::Cancel() {
  if (amount_) amount_->setValue(0);
  SyFormDialog::Cancel();
}

void gk_e_is91::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && TDBGrid1->hasFocus()) {
    Oznaci(items_.Fields(QStringLiteral("SLOG_SEL")).Value().toInt() == 0);
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
