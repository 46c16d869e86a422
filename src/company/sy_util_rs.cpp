#include "company/sy_util_rs.h"
#include <QDateTime>
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "core/sy_util_text.h"

namespace sy_util {
namespace {

const QString kPartColumns = QStringLiteral(
    "SELECT "
    "PART_SIF,PART_SN,PART_NAZ,PART_ULI,PART_PTT,PART_MJE,PART_OIB,PART_MBR,PART_ORAB,PART_BDAN,"
    "PART_TXT,PART_SDUG,PART_SPOT,PART_AKT FROM PART ");
const QString kArtColumns = QStringLiteral(
    "SELECT "
    "DART_SIF,DART_SN,DART_NAZ,DART_TXT,DART_TXTEU,DART_JM,DART_EAN,DART_KAT,DART_ZPOR,DART_SAKD,"
    "DART_GRU,"
    "DART_POR,DART_TIP,DART_BCK,DART_LOK,DART_PICTURE,DART_AKT FROM DART ");

// Codes sort as text, or by their numeric value when the code type setting is 2.
QString orderBy(SyLibClsDataBase& db, int codeType, const QString& column) {
  return QStringLiteral("ORDER BY ") +
         (codeType == 2 ? db.Connection().dialect().castInt(column) : column);
}

std::unique_ptr<Recordset> open(SyLibClsDataBase& db, const QString& sql, bool updatable,
                                const QVariantList& params = {}) {
  auto rs = std::make_unique<Recordset>();
  rs->Open(sql, db, params, updatable ? RsLock::Optimistic : RsLock::ReadOnly);
  return rs;
}

std::unique_ptr<Recordset> partners(SyLibClsDataBase& db, const RsListSettings& s,
                                    PartnerList which) {
  return open(db, RsPartneriSql(db, s, which), s.DCFG_TRG_BRSIFADD == 1);
}

// The price columns of a unit's price row, for the read-only forms.
QString priceColumns(const QString& prefix, bool secondSet) {
  const QString cbp = secondSet ? QStringLiteral("DCIJ_CBP2") : QStringLiteral("DCIJ_CBP");
  const QString csp = secondSet ? QStringLiteral("DCIJ_CSP2") : QStringLiteral("DCIJ_CSP");
  QStringList c = {QStringLiteral("DCIJ_JED"),
                   QStringLiteral("DCIJ_ART"),
                   QStringLiteral("DCIJ_ZAL"),
                   QStringLiteral("DCIJ_REZ"),
                   QStringLiteral("DCIJ_NAR"),
                   QStringLiteral("DCIJ_NC"),
                   cbp,
                   QStringLiteral("DCIJ_CPN"),
                   csp,
                   QStringLiteral("DCIJ_DSR")};
  for (QString& x : c) {
    if (prefix.isEmpty()) continue;
    const bool renamed = secondSet && (x == cbp || x == csp);
    x = prefix + x + (renamed ? QStringLiteral(" AS ") + x.chopped(1) : QString());
  }
  return c.join(u',');
}

}  // namespace

QString RsPartneriSql(SyLibClsDataBase& db, const RsListSettings& s, PartnerList which) {
  QString where;
  switch (which) {
    case PartnerList::All:
      where = s.PARTSHOWNEAKT == 1 ? QString() : QStringLiteral("WHERE PART_AKT <> 1 ");
      break;
    case PartnerList::Customers:
      where = QStringLiteral("WHERE PART_VRS = 1 ");
      break;
    case PartnerList::Suppliers:
      where = QStringLiteral("WHERE PART_VRS = 2 ");
      break;
    case PartnerList::Waste:
      where = QStringLiteral("WHERE PART_OTPAD_PARSTR = 2 ");
      break;
  }
  return (s.DCFG_TRG_BRSIFADD == 1 ? QStringLiteral("SELECT * FROM PART ") : kPartColumns) + where +
         orderBy(db, s.DCFG_TRG_TIPSIFPAR, QStringLiteral("PART_SIF"));
}

std::unique_ptr<Recordset> OpenRsPartneri(SyLibClsDataBase& db, const RsListSettings& s) {
  return partners(db, s, PartnerList::All);
}

std::unique_ptr<Recordset> OpenRsKupci(SyLibClsDataBase& db, const RsListSettings& s) {
  return partners(db, s, PartnerList::Customers);
}

std::unique_ptr<Recordset> OpenRsDobavljaci(SyLibClsDataBase& db, const RsListSettings& s) {
  return partners(db, s, PartnerList::Suppliers);
}

std::unique_ptr<Recordset> OpenRsOtpadPartneri(SyLibClsDataBase& db, const RsListSettings& s) {
  return partners(db, s, PartnerList::Waste);
}

std::unique_ptr<Recordset> OpenRsArtikli(SyLibClsDataBase& db, const RsListSettings& s) {
  const bool updatable = s.DCFG_TRG_BRSIFADD_ART == 1;
  return open(db,
              (updatable ? QStringLiteral("SELECT * FROM DART ") : kArtColumns) +
                  (s.DARTSHOWNEAKT == 1 ? QString() : QStringLiteral("WHERE DART_AKT <> 1 ")) +
                  orderBy(db, s.DCFG_TRG_TIPSIFART, QStringLiteral("DART_SIF")),
              updatable);
}

std::unique_ptr<Recordset> OpenRsArtikliCijene(SyLibClsDataBase& db, const RsListSettings& s,
                                               const QString& jed, short leaveOut) {
  const bool updatable = s.DCFG_TRG_BRSIFADD_ART == 1;
  QString sql;
  if (updatable) {
    sql = QStringLiteral(
        "SELECT * FROM DART LEFT JOIN (SELECT * FROM DCIJ WHERE DCIJ_JED = ?) AS B "
        "ON DART.DART_SIF = B.DCIJ_ART ");
  } else {
    sql = QStringLiteral(
              "SELECT "
              "DART.DART_SIF,DART.DART_SN,DART.DART_NAZ,DART.DART_TXT,DART_TXTEU,DART.DART_JM,DART."
              "DART_EAN,"
              "DART.DART_KAT,DART.DART_LOK,DART.DART_GRU,DART.DART_PAK,DART.DART_TIP,DART.DART_BCK,"
              "DART.DART_ZPOR,"
              "DART.DART_SAKD,DART.DART_NOIC,DART.DART_PICTURE,DART.DART_WEBNOA,DART.DART_AKT,") +
          priceColumns(QStringLiteral("B."), false) +
          QStringLiteral(",B.DCIJ_CBP2,B.DCIJ_CSP2 FROM DART LEFT JOIN (SELECT ") +
          priceColumns(QString(), false) +
          QStringLiteral(
              ",DCIJ_CBP2,DCIJ_CSP2 FROM DCIJ WHERE DCIJ_JED = ?) AS B ON DART.DART_SIF = "
              "B.DCIJ_ART ");
  }
  if (leaveOut != 0)
    sql += s.DARTSHOWNEAKT == 1
               ? QStringLiteral("WHERE DART.DART_NOIC <> 1 ")
               : QStringLiteral("WHERE DART.DART_NOIC <> 1 AND DART.DART_AKT <> 1 ");
  else if (s.DARTSHOWNEAKT != 1)
    sql += QStringLiteral("WHERE DART.DART_AKT <> 1 ");
  sql += orderBy(db, s.DCFG_TRG_TIPSIFART, QStringLiteral("DART.DART_SIF"));
  return open(db, sql, updatable, {sy_util::FixLen(jed, 4)});
}

std::unique_ptr<Recordset> OpenRsArtikliCijene2(SyLibClsDataBase& db, const RsListSettings& s,
                                                const QString& jed, int priceSet) {
  const bool second = priceSet == 2;
  QString sql = QStringLiteral(
      "SELECT "
      "DART.DART_SIF,DART.DART_SN,DART.DART_NAZ,DART.DART_TXT,DART_TXTEU,DART.DART_JM,DART.DART_"
      "EAN,"
      "DART.DART_KAT,DART.DART_LOK,DART.DART_GRU,DART.DART_PAK,DART.DART_TIP,DART.DART_BCK,DART."
      "DART_ZPOR,"
      "DART.DART_SAKD,DART.DART_NOIC,DART.DART_PICTURE,DART.DART_AKT,");
  if (s.TRGPESTICIDI == 1)
    sql += QStringLiteral("DART.DART_SBP,DART.DART_SZBID,DART.DART_SZBPACKID,");
  sql += priceColumns(QStringLiteral("B."), second) +
         QStringLiteral(" FROM DART LEFT JOIN (SELECT ") + priceColumns(QString(), second) +
         QStringLiteral(
             " FROM DCIJ WHERE DCIJ_JED = ?) AS B ON DART.DART_SIF = B.DCIJ_ART "
             "WHERE DART.DART_NOIC <> 1 AND DART_AKT <> 1 ") +
         orderBy(db, s.DCFG_TRG_TIPSIFART, QStringLiteral("DART.DART_SIF"));
  return open(db, sql, false, {sy_util::FixLen(jed, 4)});
}

QVariant FieldDefaultValue(RsField field) {
  return TypeDefaultValue(field.Type());
}

QVariant TypeDefaultValue(int adoType) {
  switch (adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
      return 0;
    case AdoType::Single:
      return 0.0f;
    case AdoType::Double:
      return 0.0;
    case AdoType::Currency:
      return QVariant::fromValue(Currency());
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    case AdoType::VarWChar:
    case AdoType::LongVarWChar:
      return QString(QLatin1String(""));
    case AdoType::LongVarBinary:
      return QByteArray("");
    default:
      return QVariant();
  }
}

void RsSetDefaults(Recordset& rs) {
  for (int i = 0; i < rs.FieldCount(); ++i) {
    RsField f = rs.Fields(i);
    if (f.Name().toUpper() != QLatin1String("AUTOID")) f.SetValue(FieldDefaultValue(f));
  }
}

bool RsSetStamp(Recordset& rs, const QString& table) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
  return rs.Fields(table + QStringLiteral("_USR")).SetValue(app().session.user.SUSR_LOG) &&
         rs.Fields(table + QStringLiteral("_TIMESTAMP")).SetValue(stamp);
}

bool RsFindExists(const QString& condition, Recordset& rs, short requery) {
  if (requery != 0) rs.Requery();
  if (rs.RecordCount() > 0) rs.MoveFirst();
  // A condition that does not parse finds nothing; its error stays in the recordset,
  // which has not moved from the first record.
  const bool found = rs.Find(condition);
  if (rs.LastErrorNumber() == 0 && rs.RecordCount() > 0) rs.MoveFirst();
  return found;
}

}  // namespace sy_util
