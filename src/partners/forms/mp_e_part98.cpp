#include "partners/forms/mp_e_part98.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/reckoning/bulkchange.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_part98");
const char* const kStatus[] = {
    "",           "P - Predopomena", "O - Opomena",      "T - Tužba",
    "I - Inkaso", "Z - Zaštićen",    "K - Kompenzacija", "S - Predstečaj/Stečaj"};
}  // namespace

mp_e_part98::mp_e_part98(QWidget* parent, const QString& pvarCall, Recordset& prsPART)
    : SyFormDialog(parent), list_(prsPART) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Promjena statusa partnera..."));
  auto* box = new QVBoxLayout(this);
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1);
  const bool status = pvarCall == QLatin1String("status");

  auto* statusPage = new QWidget;
  auto* sf = new QFormLayout(statusPage);
  tdbt_status_krit_par_od = Named<TdbText>(this, "tdbt_status_krit_par_od");
  tdbt_status_krit_par_do = Named<TdbText>(this, "tdbt_status_krit_par_do");
  cbox_status_krit_ista_old = Named<QComboBox>(this, "cbox_status_krit_ista_old");
  cbox_status_krit_ista_new = Named<QComboBox>(this, "cbox_status_krit_ista_new");
  tdbd_status_krit_dsta = Named<TdbDate>(this, "tdbd_status_krit_dsta");
  for (const char* s : kStatus) {
    cbox_status_krit_ista_old->addItem(QString::fromUtf8(s));
    cbox_status_krit_ista_new->addItem(QString::fromUtf8(s));
  }
  sf->addRow(QStringLiteral("Od šifre partnera:"), tdbt_status_krit_par_od);
  sf->addRow(QStringLiteral("Do šifre partnera:"), tdbt_status_krit_par_do);
  sf->addRow(QStringLiteral("Stari status partnera:"), cbox_status_krit_ista_old);
  sf->addRow(QStringLiteral("Novi status partnera:"), cbox_status_krit_ista_new);
  sf->addRow(QStringLiteral("Datum promjene statusa:"), tdbd_status_krit_dsta);
  auto* sb = new QVBoxLayout;
  sf->addRow(sb);
  const auto statusButtons =
      form_parts::ButtonRow(statusPage, sb,
                            {{"cmdb_status_uredu", QStringLiteral("&U redu")},
                             {"cmdb_status_odustani", QStringLiteral("&Odustani")}});
  connect(statusButtons[0], &QPushButton::clicked, this, &mp_e_part98::StatusOk);
  connect(statusButtons[1], &QPushButton::clicked, this, &QDialog::reject);

  auto* kindPage = new QWidget;
  auto* kf = new QFormLayout(kindPage);
  tdbn_vrsta_krit_godine = Named<TdbNumber>(this, "tdbn_vrsta_krit_godine");
  kf->addRow(QStringLiteral("Broj godina unatrag za koje se provjerava vrsta partnera (0-100):"),
             tdbn_vrsta_krit_godine);
  auto* kb = new QVBoxLayout;
  kf->addRow(kb);
  const auto kindButtons =
      form_parts::ButtonRow(kindPage, kb,
                            {{"cmdb_vrsta_uredu", QStringLiteral("&U redu")},
                             {"cmdb_vrsta_odustani", QStringLiteral("&Odustani")}});
  cmdb_vrsta_uredu = kindButtons[0];
  connect(kindButtons[0], &QPushButton::clicked, this, &mp_e_part98::KindOk);
  connect(kindButtons[1], &QPushButton::clicked, this, &QDialog::reject);

  if (status) {
    TabOne1->addTab(statusPage, QStringLiteral("&Promjena statusa partnera"));
    const QString code = list_.RecordCount() > 0 && !list_.Eof() && !list_.Bof()
                             ? list_.Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed()
                             : QString();
    tdbt_status_krit_par_od->setValue(code);
    tdbt_status_krit_par_do->setValue(code);
    tdbd_status_krit_dsta->setValue(QDate::currentDate());
    for (QWidget* w :
         {static_cast<QWidget*>(tdbt_status_krit_par_od),
          static_cast<QWidget*>(tdbt_status_krit_par_do),
          static_cast<QWidget*>(cbox_status_krit_ista_old),
          static_cast<QWidget*>(cbox_status_krit_ista_new),
          static_cast<QWidget*>(tdbd_status_krit_dsta), static_cast<QWidget*>(statusButtons[0])})
      CtrlArray.Add(w);
    delete kindPage;
  } else {
    TabOne1->addTab(kindPage, QStringLiteral("&Ažuriranje vrste partnera"));
    tdbn_vrsta_krit_godine->setValue(5);
    delete statusPage;
  }
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 8000, 4000, 1);
}

void mp_e_part98::Form_Init(const QString& pvarCall, Recordset& prsPART) {
  if (!sy_util::CheckPravoAdmin() || !sy_util::CheckPravoPristup(QString())) return;
  if (!codelist_forms::TablesReady([](SyLibClsDataBase& db) { return sy_table::Table103(db); }))
    return;
  mp_e_part98 dlg(QApplication::activeWindow(), pvarCall, prsPART);
  dlg.exec();
}

void mp_e_part98::refreshList() {
  const RsBookmark at = list_.RecordCount() > 0 ? list_.Bookmark() : 0;
  const QString code = at ? list_.Fields(QStringLiteral("PART_SIF")).Value().toString() : QString();
  list_.Requery();
  if (!code.isEmpty())
    list_.Find(QStringLiteral("PART_SIF = '") +
               code.trimmed().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''));
  if (list_.Eof() && list_.RecordCount() > 0) list_.MoveFirst();
}

void mp_e_part98::StatusOk() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const QString oldLetter = cbox_status_krit_ista_old->currentText().left(1);
  const QString newLetter = cbox_status_krit_ista_new->currentText().left(1);
  QString error;
  const int n = partner_bulk::ChangeStatus(db->Connection(), tdbt_status_krit_par_od->text(),
                                           tdbt_status_krit_par_do->text(), oldLetter, newLetter,
                                           tdbd_status_krit_dsta->value().toDate(), &error);
  if (n < 0) {
    app().err.Log(0, error, kModule, QStringLiteral("StatusOk"), kModule);
    return;
  }
  refreshList();
  app().msg.MsgBox(QStringLiteral("Status partnera ") + oldLetter +
                       QStringLiteral(" promjenjen je u ") + newLetter,
                   SyLibClsMsg::Information, app().appTitle);
  tdbt_status_krit_par_od->setValue(QString());
  tdbt_status_krit_par_do->setValue(QString());
  tdbt_status_krit_par_od->setFocus();
}

void mp_e_part98::KindOk() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  cmdb_vrsta_uredu->setEnabled(false);
  const int year =
      app().company ? app().company->CompanyGod.trimmed().toInt() : QDate::currentDate().year();
  QString error;
  if (partner_bulk::ChangeKind(db->Connection(), year, tdbn_vrsta_krit_godine->value().toInt(),
                               &error) < 0) {
    app().err.Log(0, error, kModule, QStringLiteral("KindOk"), kModule);
    return;
  }
  refreshList();
  app().msg.MsgBox(QStringLiteral("Ažuriranje vrste partnera je završeno!"),
                   SyLibClsMsg::Information, app().appTitle);
}
