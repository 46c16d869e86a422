#include "codes/sy_util_rights.h"
#include "codes/sy_util_syslog.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"

namespace sy_util {

namespace {

const SessionUser& user() {
  return app().session.user;
}

bool refuse(const QString& ending) {
  const SessionUser& u = user();
  QString text = QStringLiteral("KONTROLA PRAVA KORISNIKA\nKorisnik ") + u.SUSR_LOG;
  if (!u.SUSR_NAZ.isEmpty()) text += QLatin1Char('-') + u.SUSR_NAZ;
  app().msg.MsgBox(text + ending, SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

const QString kNoAccess = QStringLiteral(" nema pravo pristupa!");
const QString kNoWrite = QStringLiteral(" nema pravo upisivanja!");
const QString kNoDelete = QStringLiteral(" nema pravo brisanja!");
const QString kOtherUser = QStringLiteral(" - transakciju kreirao drugi korisnik!");

struct ModuleColumn {
  const char* column;
  const char* right;  // as the audit note names it
};
const ModuleColumn kRead{"SUSRRWD_R", "čitanja"};
const ModuleColumn kWrite{"SUSRRWD_W", "upisivanja"};
const ModuleColumn kDelete{"SUSRRWD_D", "brisanja"};

bool moduleRight(const QString& pravo, const ModuleColumn& col) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  const DbFirstRow r = QueryFirstRow(
      db->Connection(),
      QStringLiteral("SELECT * FROM SUSRRWD WHERE SUSRRWD_USR = ? AND SUSRRWD_MOD = ?"),
      {FixLen(user().SUSR_LOG, 20), FixLen(pravo, 20)});
  if (!r.ok()) return false;
  if (!r.found()) {
    // Granted by the user's global flag alone; recorded, so a missing row does not pass
    // unseen.
    SysLogWrite(QStringLiteral("SUSRRWD"), user().SUSR_LOG, user().SUSR_NAZ, QString(), QString(),
                pravo,
                QStringLiteral("Pravo ") + QString::fromUtf8(col.right) +
                    QStringLiteral(" odobreno bez retka u SUSRRWD"),
                QString());
    return true;
  }
  // A missing column reads as Null and grants, like an empty one.
  const QVariant v = r.value(QLatin1String(col.column));
  bool isNumber = false;
  return v.isNull() || !v.isValid() || v.toInt(&isNumber) != 0 || !isNumber;
}

// The write and delete checks: the same steps with their own flag, module right and texts.
bool changeRight(const QString& pravo, const QString& usr, qint16 flag, const ModuleColumn& col,
                 const QString& ending) {
  const SessionUser& u = user();
  if (u.SUSR_TYP == 0) return true;
  if (flag != 1) return refuse(ending);
  const QString base = ending.left(ending.size() - 1);  // without the "!"
  if (!usr.isEmpty() && u.SUSR_PRT != 1 && usr != u.SUSR_LOG) return refuse(base + kOtherUser);
  if (pravo.isEmpty() || moduleRight(pravo, col)) return true;
  return refuse(ending);
}

}  // namespace

bool CheckPravoPristup(const QString& pravo, const QString&) {
  const SessionUser& u = user();
  if (u.SUSR_TYP == 0) return true;
  if (u.SUSR_PRR != 1) return refuse(kNoAccess);
  if (pravo.isEmpty() || PravoModulCitanje(pravo)) return true;
  return refuse(kNoAccess);
}

bool CheckPravoUpis(const QString& pravo, const QString& usr) {
  return changeRight(pravo, usr, user().SUSR_PRW, kWrite, kNoWrite);
}

bool CheckPravoBrisanje(const QString& pravo, const QString& usr) {
  return changeRight(pravo, usr, user().SUSR_PRD, kDelete, kNoDelete);
}

bool CheckPravoAdmin() {
  if (user().SUSR_TYP == 0) return true;
  return refuse(QStringLiteral(" nema administratorska prava!"));
}

bool CheckPravoOtkljucavanje() {
  const SessionUser& u = user();
  if (u.SUSR_TYP == 0 || (u.SUSR_TYP == 1 && u.SUSR_PRT == 1)) return true;
  return refuse(QStringLiteral(" nema dodjeljena prava za otključavanja transakcija!"));
}

bool PravoModulCitanje(const QString& pravo) {
  return moduleRight(pravo, kRead);
}
bool PravoModulUpis(const QString& pravo) {
  return moduleRight(pravo, kWrite);
}
bool PravoModulBrisanje(const QString& pravo) {
  return moduleRight(pravo, kDelete);
}

bool SveJediniceKorisnika() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  DbResult r;
  return db->Connection().query(
             QStringLiteral("SELECT SUSRJED_USR, SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?"),
             {FixLen(user().SUSR_LOG, 20)}, r) &&
         r.rows.isEmpty();
}

}  // namespace sy_util
