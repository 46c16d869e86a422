#include "ledger/vat/pdv_e_r2.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "ledger/vat/vatamounts.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/tdbnumber.h"

namespace {

const char* const kDijelovi[] = {"1. Isporuke u RH za koje pdv obračunava primatelj",
                                 "2. Isporuke dobara obavljene u drugim članicama",
                                 "3. Isporuke dobara unutar EU",
                                 "4. Obavljene usluge unutar EU",
                                 "5. Obavljene usluge osobama be sjedišta u RH",
                                 "6. Sastavljanje i postavljanje dobara u drugoj državi članici EU",
                                 "7. Isporuka novih prijevoznih sredstava u EU",
                                 "8. Tuzemne isporuke",
                                 "9. Izvozne isporuke",
                                 "10. Ostala oslobođenja"};

}  // namespace

pdv_e_r2::pdv_e_r2(TdbInputBox* ukupno, const Dijelovi& dijelovi, QWidget* parent)
    : SyFormDialog(parent), ukupno_(ukupno), dijelovi_(dijelovi) {
  setObjectName(QStringLiteral("pdv_e_r2"));
  setWindowTitle(QStringLiteral("Neoporezivo..."));
  auto* box = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  const auto number = [&](const QString& name, const QString& caption, int row) {
    auto* n = new TdbNumber(this);
    n->setObjectName(name);
    n->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    g->addWidget(new QLabel(caption, this), row, 0);
    g->addWidget(n, row, 1);
    return n;
  };
  for (int i = 0; i < 10; ++i)
    moji_[i] = number(pdvk::Dio(i + 1), QString::fromUtf8(kDijelovi[i]), i);
  moj_ = number(QStringLiteral("tdbn_pdvk_2osnnpo"), QStringLiteral("Ukupne neoporezive isporuke:"),
                10);
  // Never written back: only what the parts are compared with.
  moj_->setReadOnly(true);
  moj_->setFocusPolicy(Qt::NoFocus);
  box->addLayout(g);
  box->addStretch(1);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &pdv_e_r2::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &pdv_e_r2::reject);
  for (TdbInputBox* b : moji_) CtrlArray.Add(b);
  CtrlArray.Add(cmdb_uredu);
  moj_->setValue(ukupno_->value());
  for (int i = 0; i < 10; ++i) moji_[i]->setValue(dijelovi_[i]->value());
  sy_util::FormSize(this, 11600, 6600, 0);
  sy_util::FormTopRight(this);
}

TdbInputBox* pdv_e_r2::Kontrola(const QString& name) const {
  return findChild<TdbInputBox*>(name);
}

void pdv_e_r2::Confirm() {
  pdvk::Kontrole k;
  k.insert(QStringLiteral("tdbn_pdvk_2osnnpo"), moj_->value());
  for (int i = 0; i < 10; ++i) k.insert(pdvk::Dio(i + 1), moji_[i]->value());
  if (!pdvk::NeoporeziviDijeloviUredu(k)) {
    app().msg.MsgBox(pdvk::PorukaNeoporezivihDijelova(), SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  for (int i = 0; i < 10; ++i) dijelovi_[i]->setValue(moji_[i]->value());
  accept();
}

void pdv_e_r2::Form_Init(TdbInputBox* ukupno, const Dijelovi& dijelovi, QWidget* parent) {
  pdv_e_r2 f(ukupno, dijelovi, parent);
  f.exec();
}
