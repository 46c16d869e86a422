#include "app/forms/sy_razdoblje_logic.h"

#include "app/forms/sy_godina_logic.h"
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"

namespace sy_razdoblje_logic {

namespace {
const QString kModule = QStringLiteral("sy_razdoblje");

QString text(const QVariant& v) {
  return v.isValid() ? v.toString().trimmed() : QString();
}
}  // namespace

bool NrkKorisnika(SyLibClsDataBase& db) {
  const SessionUser& u = app().session.user;
  if (u.SUSR_TYP == 0) return true;
  const DbFirstRow r =
      QueryFirstRow(db.Connection(), QStringLiteral("SELECT SUSR_NRK FROM SUSR WHERE SUSR_LOG = ?"),
                    {u.SUSR_LOG});
  return r.found() && r.value(0).toInt() == 1;
}

QString NrkMessage() {
  const SessionUser& u = app().session.user;
  QString who = u.SUSR_LOG;
  if (!u.SUSR_NAZ.trimmed().isEmpty()) who += QLatin1Char('-') + u.SUSR_NAZ;
  return QStringLiteral("KONTROLA PRAVA KORISNIKA\nKorisnik ") + who +
         QStringLiteral(" nema pravo promjene razdoblja knjiženja!");
}

Period Shown(SyLibClsDataBase& db, const SyLibClsCompany& co) {
  using sy_godina_logic::DateOf;
  Period p{DateOf(co.CompanyROd), DateOf(co.CompanyRDo)};
  const DbFirstRow r = QueryFirstRow(
      db.Connection(), QStringLiteral("SELECT DCFG_FIRMA_ROD, DCFG_FIRMA_RDO FROM DCFG"));
  if (r.found()) {
    const QString from = text(r.value(0));
    const QString to = text(r.value(1));
    if (!from.isEmpty()) p.from = DateOf(from);
    if (!to.isEmpty()) p.to = DateOf(to);
  }
  return p;
}

bool Valid(const QDate& from, const QDate& to) {
  return from.isValid() && to.isValid() && from <= to;
}

bool Apply(SyLibClsDataBase& db, SyLibClsCompany& co, const QDate& from, const QDate& to,
           bool remember) {
  co.CompanyROd = sy_godina_logic::DateText(from);
  co.CompanyRDo = sy_godina_logic::DateText(to);
  if (!remember) return true;
  if (!co.WriteFirmaRazdoblje(co.CompanyPath)) {
    app().err.Log(0, QStringLiteral("Datoteka \"Details.stf\" nije zapisana: ") + co.CompanyPath,
                  kModule, QStringLiteral("cmdb_uredu_Click"), kModule, true);
    return false;
  }
  DbConnection& conn = db.Connection();
  // The settings table holds a single row.
  if (conn.exec(QStringLiteral("UPDATE DCFG SET DCFG_FIRMA_ROD = ?, DCFG_FIRMA_RDO = ?"),
                {co.CompanyROd, co.CompanyRDo}))
    return true;
  app().err.Log(conn.lastErrorNumber(), conn.lastError(), kModule,
                QStringLiteral("cmdb_uredu_Click"), kModule, true);
  return false;
}

QString StatusText(const SyLibClsCompany& co) {
  return co.CompanyROd + QLatin1Char('-') + co.CompanyRDo;
}

}  // namespace sy_razdoblje_logic
