#include "articles/forms/mp_e_cij94.h"

#include "articles/forms/dialogparts.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "articles/reckoning/discountchange.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_cij94");
}  // namespace

mp_e_cij94::mp_e_cij94(QWidget* parent, Recordset& pvarRSDCIJ) : SyFormDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Dodavanje dozvoljenog rabata..."));
  rows_ = pvarRSDCIJ.Clone(RsLock::ReadOnly);
  auto* box = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  box->addLayout(f);
  const auto pair = [&](const char* combo, const char* code, const char* label) {
    auto* c = Named<QComboBox>(this, combo);
    c->addItems({QStringLiteral("="), QStringLiteral("Sve")});
    auto* t = Named<TdbText>(this, code);
    auto* row = new QHBoxLayout;
    row->addWidget(c);
    row->addWidget(t, 1);
    f->addRow(QString::fromUtf8(label), row);
    // "Sve" empties and locks the code; "=" opens it.
    connect(c, &QComboBox::currentIndexChanged, this, [t](int i) {
      if (i == 1) t->setValue(QString());
      t->setEnabled(i == 0);
    });
    c->setCurrentIndex(1);
    t->setEnabled(false);
    return std::make_pair(c, t);
  };
  std::tie(cbox_gru_tip, tdbt_krit_gru) =
      pair("cbox_gru_tip", "tdbt_krit_gru", "Za grupu artikala: . . . . . . . . . . . . ");
  std::tie(cbox_wka_tip, tdbt_krit_wka) =
      pair("cbox_wka_tip", "tdbt_krit_wka", "Za web kategoriju artikala: . . . . . ");
  std::tie(cbox_art_tip, tdbt_krit_art) =
      pair("cbox_art_tip", "tdbt_krit_art", "Za šifru artikla: . . . . . . . . . . . . . . . ");
  tdbn_krit_dsr = Named<TdbNumber>(this, "tdbn_krit_dsr");
  tdbn_krit_dsr->setDisplayFormat(QStringLiteral("###,###,##0.00%"));
  tdbn_krit_dsr->setValue(0.0);
  f->addRow(QStringLiteral("Dozvoljeni rabat (%): . . . . . . . . . . . . . . . "), tdbn_krit_dsr);
  progressbar1 = Named<QProgressBar>(this, "progressbar1");
  progressbar1->setRange(0, 100);
  progressbar1->hide();
  box->addWidget(progressbar1);
  auto* b = new QVBoxLayout;
  box->addLayout(b);
  const auto buttons = form_parts::ButtonRow(
      this, b,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &mp_e_cij94::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  for (QWidget* w : {static_cast<QWidget*>(cbox_gru_tip), static_cast<QWidget*>(tdbt_krit_gru),
                     static_cast<QWidget*>(cbox_wka_tip), static_cast<QWidget*>(tdbt_krit_wka),
                     static_cast<QWidget*>(tdbn_krit_dsr), static_cast<QWidget*>(cmdb_uredu)})
    CtrlArray.Add(w);
  sy_cont::FormStyle(this);
  sy_util::FormCenterTop(this);
}

void mp_e_cij94::Form_Init(Recordset& pvarRSDCIJ) {
  mp_e_cij94 dlg(QApplication::activeWindow(), pvarRSDCIJ);
  dlg.exec();
}

void mp_e_cij94::LookUp(QWidget* ctrl) {
  struct Lookup {
    const TdbText* box;
    const char* id;
    const char* sql;
    const char* column;
  };
  const Lookup lookups[] = {
      {tdbt_krit_gru, "DGRU", "SELECT * FROM DGRU ORDER BY DGRU_SIF", "DGRU_SIF"},
      {tdbt_krit_wka, "DWKA", "SELECT * FROM DWKA ORDER BY DWKA_SIF", "DWKA_SIF"},
      {tdbt_krit_art, "DART", "SELECT * FROM DART ORDER BY DART_SIF", "DART_SIF"}};
  for (const Lookup& l : lookups)
    if (ctrl == l.box)
      article_dialogs::LookUpBelow(this, ctrl, QLatin1String(l.id), QLatin1String(l.sql), {},
                                   QLatin1String(l.column), false, kModule);
}

void mp_e_cij94::cmdb_uredu_Click() {
  if (!app().dbCompany || !rows_) return;
  const auto refuse = [](TdbText* box) {
    if (box->isEnabled()) box->setFocus();
  };
  discount_change::Criteria c;
  if (cbox_gru_tip->currentIndex() == 0) {
    if (!sy_util::CheckSifGrupaArtikala(tdbt_krit_gru->text())) return refuse(tdbt_krit_gru);
    c.group = tdbt_krit_gru->text();
  }
  if (cbox_wka_tip->currentIndex() == 0) {
    if (!sy_util::CheckSifKategorija(tdbt_krit_wka->text())) return refuse(tdbt_krit_wka);
    c.webCategory = tdbt_krit_wka->text();
  }
  if (cbox_art_tip->currentIndex() == 0) {
    if (!sy_util::CheckSifArtikl(tdbt_krit_art->text(), 0)) return refuse(tdbt_krit_art);
    c.article = tdbt_krit_art->text();
  }
  if (app().msg.MsgBox(QStringLiteral("Ova operacija će automatski dodjeliti unešeni dozvoljeni "
                                      "rabat za sve artikle\r\nkoji zadovoljavaju uvjetima "
                                      "selekcije.\r\nNastavak?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  c.discount = tdbn_krit_dsr->toDouble();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  progressbar1->setValue(0);
  progressbar1->show();
  QString error;
  const int changed = discount_change::Apply(
      app().dbCompany->Connection(), *rows_, c,
      [this](int percent) { progressbar1->setValue(qBound(0, percent, 100)); }, &error);
  progressbar1->hide();
  QApplication::restoreOverrideCursor();
  if (changed < 0) {
    app().err.Log(0, error, kModule, QStringLiteral("cmdb_uredu_Click"), kModule);
    return;
  }
  accept();
}
