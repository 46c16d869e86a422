#include "stock/forms/rk_e_atr.h"
#include "stock/forms/linedialogparts.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "codes/sy_tmprs.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "lookup/sy_brtra.h"
#include "trade/openitems.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
QStringList names() {
  const SessionSettings& s = app().session.settings;
  return {s.DCFG_TRG_A01, s.DCFG_TRG_A02, s.DCFG_TRG_A03, s.DCFG_TRG_A04,
          s.DCFG_TRG_A05, s.DCFG_TRG_A06, s.DCFG_TRG_A07, s.DCFG_TRG_A08};
}
}  // namespace

bool rk_e_atr::Stavka_Atributi(const QString& jed, float poz, const QString& art,
                               const QString& naz, const QString& jm, const QString& tip, float kol,
                               QStringList& values) {
  rk_e_atr d(jed, poz, art, naz, jm, tip, kol, values, QApplication::activeWindow());
  if (d.exec() != QDialog::Accepted) return false;
  values = d.values();
  return true;
}

bool rk_e_atr::Stavka_Atributi(const QString& jed, float poz, const QString& art,
                               const QString& naz, const QString& jm, const QString& tip, float kol,
                               const QVector<TdbText*>& fields) {
  QStringList values;
  for (const TdbText* f : fields) values << f->value().toString();
  if (!Stavka_Atributi(jed, poz, art, naz, jm, tip, kol, values)) return false;
  for (int i = 0; i < fields.size(); ++i) fields[i]->setValue(values.value(i));
  return true;
}

rk_e_atr::rk_e_atr(const QString& jed, float poz, const QString& art, const QString& naz,
                   const QString& jm, const QString& tip, float kol, const QStringList& values,
                   QWidget* parent)
    : SyFormDialog(parent), jed_(jed), art_(art) {
  setObjectName(QStringLiteral("rk_e_atr"));
  setWindowTitle(QStringLiteral("Unos..."));
  setStyleSheet(QStringLiteral("rk_e_atr { background-color: rgb(230, 230, 240); }"));
  auto* box = new QVBoxLayout(this);
  const linedialogparts::Head h =
      linedialogparts::AddHead(this, box, "", {poz, art, naz, jm, tip, double(kol)});
  tdbn_poz = h.poz;
  tdbt_art = h.art;
  tdbt_nart = h.nart;
  tdbt_jart = h.jart;
  tdbt_tart = h.tart;
  tdbn_kol = h.kol;
  auto* attrs = new QFormLayout;
  const QStringList captions = names();
  for (int i = 0; i < 8; ++i) {
    const QByteArray n = QByteArray::number(i + 1).rightJustified(2, '0');
    auto* t = Named<TdbText>(this, QByteArray("tdbt_a" + n).constData());
    t->setMaxLength(32);
    t->setValue(values.value(i));
    auto* b = Named<QPushButton>(this, QByteArray("cmdb_a" + n).constData());
    b->setText(QStringLiteral("..."));
    auto* row = new QHBoxLayout;
    row->addWidget(t, 1);
    row->addWidget(b);
    auto* label = new QLabel(captions[i], this);
    attrs->addRow(label, row);
    const bool used = !captions[i].trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{t, b, label}) {
      w->setVisible(used);
      w->setEnabled(used);
    }
    connect(b, &QPushButton::clicked, this, [this, i] { Atribut_Odabir(i + 1); });
    tdbt_a << t;
    cmdb_a << b;
    CtrlArray.Add(t);
  }
  box->addLayout(attrs);
  const linedialogparts::Buttons buttons = linedialogparts::AddButtons(this, box);
  cmdb_uredu = buttons.uredu;
  cmdb_odustani = buttons.odustani;
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_e_atr::Confirm);

  sy_util::FormSize(this, 11600, 6600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

QStringList rk_e_atr::values() const {
  QStringList out;
  for (TdbText* t : tdbt_a) out << t->text();
  return out;
}

void rk_e_atr::Confirm() {
  accept();
}

void rk_e_atr::Atribut_Odabir(int n) {
  auto rs = sy_tmprs::TmpRsROAT();
  if (!rs || (!rs->IsOpen() && !rs->Open())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int year = app().company ? app().company->CompanyGod.toInt() : QDate::currentDate().year();
  sy_utrg::sy_rk_atrib(*rs, jed_, art_, QDate(year, 12, 31), n, QString(), QString(), 0);
  LookupFields pairs;
  const QStringList captions = names();
  for (int i = 0; i < 8; ++i)
    if (!captions[i].trimmed().isEmpty())
      pairs.push_back({tdbt_a[i]->objectName(),
                       QStringLiteral("ROAT_A%1").arg(i + 1, 2, 10, QLatin1Char('0'))});
  TdbText* field = tdbt_a[n - 1];
  if (field->isEnabled()) field->setFocus();
  QApplication::restoreOverrideCursor();
  sy_brtra::LookUpTra(QStringLiteral("ROATXXXX"), rs.get(), this, pairs);
}

void rk_e_atr::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  const int n = int(tdbt_a.indexOf(static_cast<TdbText*>(ctrl)));
  if (n >= 0 && Shift == 0 && KeyCode == sy_keys::Return && tdbt_a[n]->text().isEmpty()) {
    KeyCode = 0;
    Atribut_Odabir(n + 1);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
