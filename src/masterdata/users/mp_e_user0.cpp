#include "masterdata/users/mp_e_user0.h"

#include <QApplication>

#include "codes/sy_util_rights.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/users/mp_e_user1.h"
#include "masterdata/users/users.h"
#include "ui/sygrid.h"

namespace {
const QString kModule = QStringLiteral("mp_e_user0");
}

mp_e_user0::mp_e_user0(QWidget* parent)
    : CodeListForm(parent,
                   {kModule,
                    QStringLiteral("Korisnici (operateri)"),
                    QStringLiteral("SUSR"),
                    "tbar_susr",
                    "tdbg_susr",
                    QStringLiteral("označenog korisnika"),
                    QStringLiteral("novog korisnika"),
                    {{QStringLiteral("Korisničko ime"), QStringLiteral("SUSR_LOG"), 2000},
                     {QStringLiteral("Ime i prezime"), QStringLiteral("SUSR_NAZ"), 3600},
                     {QStringLiteral("OIB"), QStringLiteral("SUSR_OIB"), 1600},
                     {QStringLiteral("Tip"), QStringLiteral("SUSR_TYP"), 600},
                     {QStringLiteral("Neaktivan"), QStringLiteral("SUSR_AKT"), 1000}},
                    {}},
                   9600, 6000),
      tdbg_susr(grid_),
      tbar_susr(toolbar_) {}

void mp_e_user0::Form_Init() {
  if (!codelist_forms::TablesReady(users::TablesReady)) return;
  SyLibClsDataBase& db = *app().dbCompany;
  if (!users::MayManage(db.Connection())) {
    sy_util::CheckPravoAdmin();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A catalogue that could not be written is logged by its filler; the list still opens.
  users::RefreshCatalogue(db);
  QApplication::restoreOverrideCursor();
  Recordset list;
  if (!list.Open(users::ListSql(), db, {}, RsLock::ReadOnly)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), kModule, QStringLiteral("Form_Init"),
                  kModule);
    return;
  }
  mp_e_user0 form(QApplication::activeWindow());
  form.Show(list);
}

void mp_e_user0::Stavka_Add() {
  mp_e_user1 dlg(this);
  dlg.Stavka_Add(*list_);
  setFocusToGrid();
}

void mp_e_user0::Stavka_Edit() {
  if (!hasRow()) return;
  mp_e_user1 dlg(this);
  dlg.Stavka_Edit(*list_);
  setFocusToGrid();
}

void mp_e_user0::Stavka_Del() {
  if (!hasRow()) return;
  DbConnection& conn = app().dbCompany->Connection();
  if (!users::MayManage(conn)) {
    sy_util::CheckPravoAdmin();
    return;
  }
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  const int at = list_->AbsolutePosition();
  QString error;
  if (!users::Remove(conn, list_->Fields(QStringLiteral("SUSR_LOG")).Value().toString(), &error))
    app().err.Log(0, error, kModule, QStringLiteral("Stavka_Del"), kModule);
  list_->Requery();
  if (list_->RecordCount() > 0) list_->SetAbsolutePosition(qMin(at, list_->RecordCount()));
  setFocusToGrid();
}
