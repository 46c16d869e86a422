#include "procurement/forms/na_e_ur2_rabati.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"

namespace {
const char* const kRate = "###,##0.00####";
const char* const kAmount = "###,###,##0.00";
}  // namespace

na_e_ur2_rabati::na_e_ur2_rabati(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(QStringLiteral("na_e_ur2_rabati"));
  setWindowTitle(QStringLiteral("Unos rabata"));
}

bool na_e_ur2_rabati::Stavka_Rabati(const procforms::Pozicija& p, discounts::Rabati& r) {
  auto* box = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  box->addLayout(g);
  int row = 0;
  procforms::IdentityRows(this, g, row, p);
  tdbn_poz_bfv = procforms::Number(this, "tdbn_poz_bfv", kAmount);
  tdbn_poz_bfv->setEnabled(false);
  g->addWidget(new QLabel(QStringLiteral("Bruto fakt.vrijednost:"), this), row, 0);
  g->addWidget(tdbn_poz_bfv, row++, 1);
  for (int i = 1; i <= 5; ++i) {
    const QByteArray sr = "tdbn_poz_sr" + QByteArray::number(i);
    const QByteArray ir = "tdbn_poz_ir" + QByteArray::number(i);
    tdbn_poz_srn << procforms::Number(this, sr.constData(), kRate);
    tdbn_poz_irn << procforms::Number(this, ir.constData(), kAmount);
    g->addWidget(new QLabel(QStringLiteral("Rabat %1 (%, iznos):").arg(i), this), row, 0);
    g->addWidget(tdbn_poz_srn.back(), row, 1);
    g->addWidget(tdbn_poz_irn.back(), row++, 2);
    CtrlArray.Add(tdbn_poz_srn.back());
    CtrlArray.Add(tdbn_poz_irn.back());
  }
  tdbn_poz_sr = procforms::Number(this, "tdbn_poz_sr", kRate);
  tdbn_poz_ir = procforms::Number(this, "tdbn_poz_ir", kAmount);
  tdbn_poz_sr->setEnabled(false);
  tdbn_poz_ir->setEnabled(false);
  g->addWidget(new QLabel(QStringLiteral("Ukupni rabat (%, iznos):"), this), row, 0);
  g->addWidget(tdbn_poz_sr, row, 1);
  g->addWidget(tdbn_poz_ir, row++, 2);
  OkCancelRow(box);
  sy_util::FormSize(this, 11600, 6400, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);

  r_ = r;
  discounts::Stavka_Ucitaj(r_);
  show(r_);
  tdbn_poz_bfv->setValue(r_.bfv);
  ok_ = false;
  exec();
  if (ok_) r = r_;
  return ok_;
}

void na_e_ur2_rabati::show(const discounts::Rabati& r) {
  loading_ = true;
  tdbn_poz_sr->setValue(r.sr);
  tdbn_poz_ir->setValue(r.ir);
  for (int i = 0; i < 5; ++i) {
    tdbn_poz_srn[i]->setValue(r.srn[i]);
    tdbn_poz_irn[i]->setValue(r.irn[i]);
  }
  loading_ = false;
}

void na_e_ur2_rabati::read() {
  for (int i = 0; i < 5; ++i) {
    r_.srn[i] = tdbn_poz_srn[i]->toDouble();
    r_.irn[i] = tdbn_poz_irn[i]->toDouble();
  }
}

bool na_e_ur2_rabati::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) fieldLeft(watched);
  return SyFormDialog::eventFilter(watched, e);
}

void na_e_ur2_rabati::fieldLeft(QObject* watched) {
  if (loading_ || !isVisible()) return;
  for (int i = 0; i < 5; ++i) {
    if (watched != tdbn_poz_srn[i] && watched != tdbn_poz_irn[i]) continue;
    read();
    if (watched == tdbn_poz_srn[i] ? discounts::RateLeft(r_, i) : discounts::AmountLeft(r_, i))
      show(r_);
  }
}

void na_e_ur2_rabati::Stavka_Zapisi() {
  // The field being typed in counts as left.
  fieldLeft(focusWidget());
  ok_ = true;
  accept();
}
