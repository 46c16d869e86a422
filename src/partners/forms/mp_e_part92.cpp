#include "partners/forms/mp_e_part92.h"

#include <QApplication>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/reckoning/codechange.h"
#include "schema/sy_table.h"
#include "ui/tdbtext.h"

namespace {
const QString kModule = QStringLiteral("mp_e_part92");

QString quoted(const QString& code) {
  return QLatin1Char('\'') + code.trimmed().replace(QLatin1Char('\''), QStringLiteral("''")) +
         QLatin1Char('\'');
}
}  // namespace

mp_e_part92::mp_e_part92(QWidget* parent, Recordset& prsPART)
    : CodeChangeForm(parent, prsPART, partner_codechange::Owner(),
                     {QStringLiteral("Stara šifra . . . . . . . . . . . . . . . . . . . . "),
                      QStringLiteral("Nova šifra . . . . . . . . . . . . . . . . . . . . "),
                      QStringLiteral("Promjena šifre partnera nije uspjela!"),
                      QStringLiteral("Import podataka uspješno završen!")},
                     5) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Promjena šifre partnera..."));
  const bool hasRow = list_.RecordCount() > 0 && !list_.Eof() && !list_.Bof();
  tdbt_krit_oldsif->setValue(
      hasRow ? list_.Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed() : QString());
}

bool mp_e_part92::Tables(SyLibClsDataBase& db) {
  // The audit log of the year takes the trace of a change that reaches an earlier year.
  return mp_e_part1::Tables(db) && sy_table::TableByNumber(db, 9, QString());
}

void mp_e_part92::Form_Init(Recordset& prsPART) {
  if (!sy_util::CheckPravoAdmin() || !sy_util::CheckPravoPristup(QString())) return;
  if (!codelist_forms::TablesReady(&mp_e_part92::Tables)) return;
  mp_e_part92 dlg(QApplication::activeWindow(), prsPART);
  dlg.exec();
}

void mp_e_part92::ChangeCode(bool) {
  if (running_ || !app().dbCompany) return;
  running_ = true;
  const QString from = tdbt_krit_oldsif->text().trimmed(), to = tdbt_krit_newsif->text().trimmed();
  DbConnection& conn = app().dbCompany->Connection();
  const auto done = [this] {
    running_ = false;
    tdbt_krit_oldsif->setFocus();
  };
  const QString why = partner_codechange::CheckPair(conn, {from, to});
  if (!why.isEmpty()) {
    app().msg.MsgBox(why, SyLibClsMsg::Exclamation, app().appTitle);
    return done();
  }
  const bool merge =
      QueryFirstRow(conn, QStringLiteral("SELECT PART_SIF FROM PART WHERE PART_SIF = ?"), {to})
          .found();
  if (merge && app().msg.MsgBox(QStringLiteral("Nova šifra partnera već postoji - spajanje stare "
                                               "i nove šifre?\r\nNastavak?\r\n"),
                                SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                                app().appTitle) != SyLibClsMsg::Yes)
    return done();
  if (app().msg.MsgBox(QStringLiteral("Ova operacija mijenja šifru partnera u svim tabelama.\r\n"
                                      "Nastavak operacije?\r\n"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return done();
  QString note;
  if (!run({from}, {to}, &note)) return done();
  list_.Requery();
  if (!list_.Find(QStringLiteral("PART_SIF = ") + quoted(to)) && list_.RecordCount() > 0)
    list_.MoveFirst();
  app().msg.MsgBox(
      QStringLiteral("Šifra partnera ") + from + QStringLiteral(" promjenjena u ") + to + note,
      SyLibClsMsg::Information, app().appTitle);
  tdbt_krit_oldsif->setValue(QString());
  tdbt_krit_newsif->setValue(QString());
  done();
}
