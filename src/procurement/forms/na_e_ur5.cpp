#include "procurement/forms/na_e_ur5.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"

na_e_ur5::na_e_ur5(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(QStringLiteral("na_e_ur5"));
  setWindowTitle(QStringLiteral("Unos kala"));
}

bool na_e_ur5::Stavka_Kalo(const procforms::Pozicija& p, shrinkage::Kalo& k) {
  auto* box = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  box->addLayout(g);
  int row = 0;
  procforms::IdentityRows(this, g, row, p);
  tdbn_poz_skalo = procforms::Number(this, "tdbn_poz_skalo", "###,##0.00####");
  tdbn_poz_kkalo = procforms::Number(this, "tdbn_poz_kkalo", "###,###,##0.000");
  tdbn_poz_ikalo = procforms::Number(this, "tdbn_poz_ikalo", "###,###,##0.00");
  const std::pair<const char*, TdbNumber*> fields[] = {
      {"Stopa:", tdbn_poz_skalo}, {"Količina:", tdbn_poz_kkalo}, {"Iznos:", tdbn_poz_ikalo}};
  for (const auto& [caption, w] : fields) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
    g->addWidget(w, row++, 1);
    CtrlArray.Add(w);
  }
  OkCancelRow(box);
  sy_util::FormSize(this, 11600, 4600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);

  kol_ = p.kol;
  tdbn_poz_skalo->setValue(k.skalo);
  tdbn_poz_kkalo->setValue(k.kkalo);
  tdbn_poz_ikalo->setValue(k.ikalo);
  // Every change of the rate, typed or not, gives the quantity.
  connect(tdbn_poz_skalo, &TdbNumber::changed, this, [this] {
    tdbn_poz_kkalo->setValue(shrinkage::KolicinaIzStope(tdbn_poz_skalo->toDouble(), kol_));
  });
  ok_ = false;
  exec();
  if (ok_) k = {tdbn_poz_skalo->toDouble(), tdbn_poz_kkalo->toDouble(), tdbn_poz_ikalo->toDouble()};
  return ok_;
}

void na_e_ur5::Stavka_Zapisi() {
  ok_ = true;
  accept();
}
