#include "stock/forms/rk_e_size.h"
#include "stock/forms/linedialogparts.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/stockqueries.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kQty = QStringLiteral("###,###,##0.000");

QString two(int n) {
  return QString::number(n + 1).rightJustified(2, QLatin1Char('0'));
}
}  // namespace

bool rk_e_size::Stavka_Size(const QString& jed, float poz, const QString& art, const QString& naz,
                            const QString& jm, const QString& tip, double& kol,
                            std::array<double, 10>& sizes) {
  rk_e_size d(jed, poz, art, naz, jm, tip, kol, sizes, QApplication::activeWindow());
  if (d.exec() != QDialog::Accepted) return false;
  sizes = d.sizes();
  kol = d.total();
  return true;
}

bool rk_e_size::Stavka_Size(const QString& jed, float poz, const QString& art, const QString& naz,
                            const QString& jm, const QString& tip, TdbNumber* kol,
                            const QVector<TdbNumber*>& fields) {
  std::array<double, 10> sizes{};
  for (int i = 0; i < 10 && i < fields.size(); ++i) sizes[size_t(i)] = fields[i]->toDouble();
  double total = kol->toDouble();
  if (!Stavka_Size(jed, poz, art, naz, jm, tip, total, sizes)) return false;
  for (int i = 0; i < 10 && i < fields.size(); ++i) fields[i]->setValue(sizes[size_t(i)]);
  kol->setValue(total);
  return true;
}

rk_e_size::rk_e_size(const QString& jed, float poz, const QString& art, const QString& naz,
                     const QString& jm, const QString& tip, double kol,
                     const std::array<double, 10>& sizes, QWidget* parent)
    : SyFormDialog(parent) {
  setObjectName(QStringLiteral("rk_e_size"));
  setWindowTitle(QStringLiteral("Unos količina po veličinama..."));
  setStyleSheet(QStringLiteral("rk_e_size { background-color: rgb(230, 230, 240); }"));
  auto* box = new QVBoxLayout(this);
  const linedialogparts::Head h =
      linedialogparts::AddHead(this, box, "", {poz, art, naz, jm, tip, kol});
  tdbn_poz = h.poz;
  tdbt_art = h.art;
  tdbt_nart = h.nart;
  tdbt_jart = h.jart;
  tdbt_tart = h.tart;
  tdbn_kol = h.kol;

  // The article's size labels and the unit's stock of each size.
  QStringList labels;
  for (int i = 0; i < 10; ++i) labels << QString();
  if (DbConnection* c = tradedb::connection()) {
    QVector<QVariant> row;
    QStringList cols;
    for (int i = 0; i < 10; ++i) cols << QStringLiteral("DART_V") + two(i);
    if (tradedb::firstRow(*c, cols.join(QLatin1Char(',')), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {tradedb::key(art.trimmed(), 25)},
                          &row) == tradedb::Found::Row)
      for (int i = 0; i < 10; ++i) labels[i] = tradedb::text(row[i]).trimmed();
  }
  const std::array<double, 10> stock = sy_utrg::ZalihaPoVelicinama(jed, art);

  auto* grid = new QGridLayout;
  for (int i = 0; i < 10; ++i) {
    auto* b = Named<QPushButton>(this, ("cmdb_v" + two(i)).toLatin1().constData());
    b->setText(labels[i]);
    b->installEventFilter(this);
    auto* v = Named<TdbNumber>(this, ("tdbn_v" + two(i)).toLatin1().constData());
    v->setDisplayFormat(kQty);
    v->setValue(sizes[size_t(i)]);
    auto* z = Named<TdbNumber>(this, ("tdbn_zv" + two(i)).toLatin1().constData());
    z->setDisplayFormat(kQty);
    z->setValue(stock[size_t(i)]);
    z->setEnabled(false);
    const bool used = !labels[i].isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{b, v}) {
      w->setVisible(used);
      w->setEnabled(used);
    }
    z->setVisible(used);
    grid->addWidget(b, i, 0);
    grid->addWidget(v, i, 1);
    grid->addWidget(z, i, 2);
    connect(v, &TdbNumber::changed, this, &rk_e_size::recount);
    cmdb_v << b;
    tdbn_v << v;
    tdbn_zv << z;
    CtrlArray.Add(v);
  }
  tdbn_vuk = Named<TdbNumber>(this, "tdbn_vuk");
  tdbn_zvuk = Named<TdbNumber>(this, "tdbn_zvuk");
  for (TdbNumber* n : {tdbn_vuk, tdbn_zvuk}) {
    n->setDisplayFormat(kQty);
    n->setEnabled(false);
  }
  double stockSum = 0;
  for (double s : stock) stockSum = Round(stockSum + s, 3);
  tdbn_zvuk->setValue(stockSum);
  grid->addWidget(tdbn_vuk, 10, 1);
  grid->addWidget(tdbn_zvuk, 10, 2);
  box->addLayout(grid);

  const linedialogparts::Buttons buttons = linedialogparts::AddButtons(this, box);
  cmdb_uredu = buttons.uredu;
  cmdb_odustani = buttons.odustani;
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_e_size::Confirm);

  recount();
  sy_util::FormSize(this, 11600, 5600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

std::array<double, 10> rk_e_size::sizes() const {
  std::array<double, 10> out{};
  for (int i = 0; i < 10; ++i) out[size_t(i)] = tdbn_v[i]->toDouble();
  return out;
}

double rk_e_size::total() const {
  double sum = 0;
  for (double v : sizes()) sum = Round(sum + v, 3);
  return sum;
}

void rk_e_size::recount() {
  tdbn_vuk->setValue(total());
}

void rk_e_size::Velicina_Klik(int n, int delta) {
  if (n < 0 || n >= 10 || !tdbn_v[n]->isEnabled()) return;
  // A size holds no negative quantity: right clicks stop at 0.
  tdbn_v[n]->setValue(std::max(0.0, Round(tdbn_v[n]->toDouble() + delta, 3)));
  recount();
}

void rk_e_size::firstActivation() {
  recount();
  if (tdbn_v[0]->isEnabled()) tdbn_v[0]->setFocus();
}

bool rk_e_size::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    const int n = int(cmdb_v.indexOf(static_cast<QPushButton*>(watched)));
    if (n >= 0) {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) Velicina_Klik(n, 1);
      if (m->button() == Qt::RightButton) Velicina_Klik(n, -1);
      return true;
    }
  }
  return SyFormDialog::eventFilter(watched, e);
}
