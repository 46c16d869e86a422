#include "stock/inventory/forms/inv_e_isp3.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "stock/inventory/countedlines.h"
#include "trade/stockqueries.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("inv_e_isp3");
QString two(int i) {
  return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}
}  // namespace

inv_e_isp3::inv_e_isp3(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Unos količina po veličinama"));
  auto* box = new QVBoxLayout(this);
  auto* head = new QFormLayout;
  tdbn_pinv_poz = Named<TdbNumber>(this, "tdbn_pinv_poz");
  tdbt_pinv_art = Named<TdbText>(this, "tdbt_pinv_art");
  tdbt_pinv_tart = Named<TdbText>(this, "tdbt_pinv_tart");
  tdbn_pinv_s_kol = Named<TdbNumber>(this, "tdbn_pinv_s_kol");
  head->addRow(QStringLiteral("Poz."), tdbn_pinv_poz);
  head->addRow(QStringLiteral("Šifra artikla"), tdbt_pinv_art);
  head->addRow(QStringLiteral("VA"), tdbt_pinv_tart);
  head->addRow(QStringLiteral("Stvarno stanje"), tdbn_pinv_s_kol);
  for (QWidget* w : std::initializer_list<QWidget*>{tdbn_pinv_poz, tdbt_pinv_art, tdbt_pinv_tart,
                                                    tdbn_pinv_s_kol})
    w->setEnabled(false);
  box->addLayout(head);
  auto* grid = new QGridLayout;
  for (int i = 1; i <= 10; ++i) {
    auto* l = Named<QLabel>(this, qPrintable(QStringLiteral("label_v") + two(i)));
    auto* v = Named<TdbNumber>(this, qPrintable(QStringLiteral("tdbn_pinv_s_v") + two(i)));
    auto* z = Named<TdbNumber>(this, qPrintable(QStringLiteral("tdbn_work_zv") + two(i)));
    z->setEnabled(false);
    grid->addWidget(l, 0, i - 1);
    grid->addWidget(v, 1, i - 1);
    grid->addWidget(z, 2, i - 1);
    label_v << l;
    tdbn_pinv_s_v << v;
    tdbn_work_zv << z;
    CtrlArray.Add(v);
  }
  box->addLayout(grid);
  OkCancelRow(box);
  sy_util::FormSize(this, 11600, 4600, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void inv_e_isp3::Stavka_Size(Recordset& lines) {
  lines_ = &lines;
  const auto v = [&](const QString& f) { return lines.Fields(f).Value(); };
  const QString jed = tradedb::text(v(QStringLiteral("PINV_JED")));
  const QString art = tradedb::text(v(QStringLiteral("PINV_ART")));
  tdbn_pinv_poz->setValue(v(QStringLiteral("PINV_POZ")));
  tdbt_pinv_art->setValue(art);
  tdbt_pinv_tart->setValue(tradedb::text(v(QStringLiteral("PINV_VP"))));
  tdbn_pinv_s_kol->setValue(tradedb::num(v(QStringLiteral("PINV_S_KOL"))));
  const std::array<double, 10> stock = sy_utrg::ZalihaPoVelicinama(jed, art);
  QStringList columns;
  for (int i = 1; i <= 10; ++i) columns << QStringLiteral("DART_V") + two(i);
  QVector<QVariant> names;
  const bool found =
      codelookup::firstRow(columns.join(QStringLiteral(", ")), QStringLiteral("DART"),
                           QStringLiteral("DART_SIF = ?"), {codelookup::key(art, 25)},
                           &names) == codelookup::Found::Row;
  for (int i = 0; i < 10; ++i) {
    const QString label = found ? tradedb::text(names[i]).trimmed() : QString();
    label_v[i]->setText(label);
    tdbn_pinv_s_v[i]->setValue(tradedb::num(v(QStringLiteral("PINV_S_V") + two(i + 1))));
    tdbn_work_zv[i]->setValue(stock[i]);
    tdbn_pinv_s_v[i]->setVisible(!label.isEmpty());
    tdbn_pinv_s_v[i]->setEnabled(!label.isEmpty());
  }
  exec();
}

void inv_e_isp3::Confirm() {
  float sum = 0;
  std::array<double, 10> sv{};
  for (int i = 0; i < 10; ++i) {
    sv[i] = tdbn_pinv_s_v[i]->toDouble();
    sum += float(sv[i]);
  }
  if (sum != float(tdbn_pinv_s_kol->toDouble())) {
    codelookup::warn(QStringLiteral("Ukupna količina i zbroj količina po veličinama nije jednak!"));
    return;
  }
  const auto v = [&](const char* f) { return lines_->Fields(QLatin1String(f)).Value(); };
  QString why;
  if (!app().dbCompany ||
      !inventura::Velicine_Spremi(app().dbCompany->Connection(),
                                  {tradedb::text(v("PINV_JED")), tradedb::whole(v("PINV_RBR")),
                                   tradedb::date(v("PINV_DAT"))},
                                  v("AUTOID").toLongLong(), sv, &why)) {
    app().err.Log(0, why, kModule, QStringLiteral("cmdb_uredu_Click"), kModule);
    return;
  }
  const QVariant id = v("AUTOID");
  if (lines_->Requery()) lines_->Find(QStringLiteral("AUTOID = ") + id.toString());
  accept();
}
