#include "procurement/forms/na_e_ur9.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("na_e_ur9");
const QString kAutoId = QStringLiteral("AUTOID");
}  // namespace

na_e_ur9::na_e_ur9(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_znab_nap = Named<TdbText>(this, "tdbt_znab_nap");
  tdbt_znab_fin = Named<TdbText>(this, "tdbt_znab_fin");
  tdbn_znab_iznpla = Named<TdbNumber>(this, "tdbn_znab_iznpla");
  tdbn_znab_iznpla->setDisplayFormat(QStringLiteral("###,###,##0.00"));
  tdbd_znab_datpla = Named<TdbDate>(this, "tdbd_znab_datpla");
  lcbox_znab_vrspla = Named<QLabel>(this, "lcbox_znab_vrspla");
  lcbox_znab_vrspla->setText(QStringLiteral("Vrsta plaćanja:"));
  cbox_znab_vrspla = Named<QComboBox>(this, "cbox_znab_vrspla");
  form->addRow(QStringLiteral("Napomena:"), tdbt_znab_nap);
  form->addRow(QStringLiteral("Knjiženo:"), tdbt_znab_fin);
  form->addRow(QStringLiteral("Iznos plaćanja:"), tdbn_znab_iznpla);
  form->addRow(QStringLiteral("Datum plaćanja:"), tdbd_znab_datpla);
  form->addRow(lcbox_znab_vrspla, cbox_znab_vrspla);
  OkCancelRow(box, false);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 4800, 1);
  sy_util::FormCenterTop(this);
}

bool na_e_ur9::Isprava_Napomena(Recordset& list) {
  return open(list, false);
}

bool na_e_ur9::Isprava_Shift_Edit(Recordset& list) {
  return open(list, true);
}

bool na_e_ur9::open(Recordset& list, bool correction) {
  if (!list.IsOpen() || list.Eof() || list.Bof()) return false;
  list_ = &list;
  correction_ = correction;
  payments_ = app().session.settings.DCFG_TRG_NAPLATARAC == 1;
  autoId_ = list.Fields(kAutoId).Value().toLongLong();
  const auto f = [&list](const char* name) { return list.Fields(QLatin1String(name)).Value(); };
  setWindowTitle(correction ? QStringLiteral("Ispravak...") : QStringLiteral("Napomena..."));
  tdbt_znab_nap->setValue(f("ZNAB_NAP").isNull() ? QVariant(QString()) : f("ZNAB_NAP"));
  tdbt_znab_fin->setValue(f("ZNAB_FIN"));
  tdbt_znab_fin->setEnabled(correction);
  tdbt_znab_fin->setVisible(correction);
  if (auto* form = qobject_cast<QFormLayout*>(layout()->itemAt(0)->layout())) {
    form->setRowVisible(tdbt_znab_fin, correction);
    for (QWidget* w :
         {static_cast<QWidget*>(tdbn_znab_iznpla), static_cast<QWidget*>(tdbd_znab_datpla),
          static_cast<QWidget*>(cbox_znab_vrspla)})
      form->setRowVisible(w, payments_);
  }
  CtrlArray.Add(tdbt_znab_nap);
  if (correction) CtrlArray.Add(tdbt_znab_fin);
  if (payments_) {
    tdbn_znab_iznpla->setValue(f("ZNAB_IZNPLA").isNull() ? QVariant(0) : f("ZNAB_IZNPLA"));
    const QDate paid = f("ZNAB_DATPLA").toDate();
    tdbd_znab_datpla->setValue(IsEmptyDate(paid) ? QVariant() : QVariant(paid));
    cbox_znab_vrspla->clear();
    cbox_znab_vrspla->addItems({QStringLiteral("1 - u gotovini"),
                                QStringLiteral("2 - preko žiro-računa"),
                                QStringLiteral("3 - u naravi")});
    cbox_znab_vrspla->setCurrentIndex(1);
    CtrlArray.Add(tdbn_znab_iznpla);
    CtrlArray.Add(tdbd_znab_datpla);
    CtrlArray.Add(cbox_znab_vrspla);
  }
  CtrlArray.Add(cmdb_uredu);
  exec();
  return saved_;
}

void na_e_ur9::firstActivation() {
  if (correction_)
    tdbt_znab_fin->setFocus();
  else
    tdbt_znab_nap->setFocus();
}

void na_e_ur9::Confirm() {
  if (!list_) return;
  // The row the dialog was opened on, wherever the list stands now.
  if (list_->Fields(kAutoId).Value().toLongLong() != autoId_) {
    list_->MoveFirst();
    if (!list_->Find(QStringLiteral("AUTOID = ") + QString::number(autoId_))) return;
  }
  DbConnection* conn = list_->ActiveConnection();
  if (!conn) return;
  const auto set = [this](const char* name, const QVariant& v) {
    return list_->Fields(QLatin1String(name)).SetValue(v);
  };
  DbTransaction tx(*conn);
  bool ok = tx.ok() && set("ZNAB_NAP", tdbt_znab_nap->text().left(255));
  if (ok && correction_) ok = set("ZNAB_FIN", tdbt_znab_fin->text().left(20));
  if (ok && payments_) {
    const QDate paid = tdbd_znab_datpla->date();
    ok = set("ZNAB_IZNPLA", tdbn_znab_iznpla->value()) &&
         set("ZNAB_DATPLA", paid.isValid() ? QVariant(QDateTime(paid, QTime(0, 0))) : QVariant());
  }
  ok = ok && list_->Update() && tx.commit();
  if (!ok) {
    const QString why = list_->LastError().isEmpty() ? conn->lastError() : list_->LastError();
    list_->CancelUpdate();
    app().err.Log(0, why, kModule, QStringLiteral("cmdStavkaUredu"), kModule);
    return;
  }
  saved_ = true;
  hide();
  accept();
}
