#include "weighbridge/reckoning/vaga_dcij.h"

#include <cmath>

#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_table.h"
#include "weighbridge/reckoning/standardtables.h"

namespace vaga_dcij {

namespace {

using namespace vaga_standard;

const QString kTable = QStringLiteral("VAGADCIJ");
const QString kUnit = QStringLiteral("VAGADCIJ_JED");
const QString kGoods = QStringLiteral("VAGADCIJ_ART");
const QString kPriceUnit = QStringLiteral("VAGADCIJ_JMCIJ");

// The amounts a standard holds are far inside the currency range; a larger one is refused
// before it is converted.
constexpr double kAmountLimit = 1e12;

QString column(const QString& prefix, const QString& suffix) {
  return prefix + QLatin1Char('_') + suffix;
}

bool amountOf(const QVariant& v, Currency& out) {
  if (v.userType() == qMetaTypeId<Currency>()) {
    out = v.value<Currency>();
    return true;
  }
  const double d = v.toDouble();
  if (!std::isfinite(d) || std::fabs(d) >= kAmountLimit) return false;
  out = Currency::fromDouble(d);
  return true;
}

std::optional<PriceUnit> unitOf(const QVariant& v) {
  switch (v.toInt()) {
    case int(PriceUnit::KunaPerKg):
      return PriceUnit::KunaPerKg;
    case int(PriceUnit::EuroPerTonne):
      return PriceUnit::EuroPerTonne;
    default:
      return std::nullopt;
  }
}

QString text(const Record& r, const QString& field) {
  return r.value(field).toString().trimmed();
}

}  // namespace

int BusinessYear() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}

QString ListSql() {
  return QStringLiteral(
      "SELECT VAGADCIJ.*,VAGADART.VAGADART_NAZ,VAGADART.VAGADART_JM FROM VAGADCIJ "
      "LEFT JOIN VAGADART ON VAGADCIJ.VAGADCIJ_ART = VAGADART.VAGADART_SIF "
      "WHERE VAGADCIJ.VAGADCIJ_JED = ? ORDER BY VAGADCIJ.VAGADCIJ_JED,VAGADCIJ.VAGADCIJ_ART");
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table835(db) && sy_table::Table837(db) && sy_table::Table104(db) &&
         sy_table::Table831(db);
}

QVector<std::pair<QString, QString>> Units(DbConnection& conn) {
  QVector<std::pair<QString, QString>> units;
  Recordset scales;
  if (!scales.Open(QStringLiteral("SELECT VAGADVAG.VAGADVAG_JED,VAGADVAG.VAGADVAG_NAZ,"
                                  "PJED.PJED_NAZ FROM VAGADVAG LEFT JOIN PJED ON "
                                  "PJED.PJED_SIF = VAGADVAG.VAGADVAG_JED "
                                  "ORDER BY VAGADVAG.VAGADVAG_JED,VAGADVAG.VAGADVAG_SIF"),
                   conn, {}, RsLock::ReadOnly))
    return units;
  for (; !scales.Eof(); scales.MoveNext()) {
    const QString code = scales.Fields(QStringLiteral("VAGADVAG_JED")).Value().toString().trimmed();
    if (!units.isEmpty() && units.back().first.compare(code, Qt::CaseInsensitive) == 0) continue;
    const QVariant unitName = scales.Fields(QStringLiteral("PJED_NAZ")).Value();
    const QString name = unitName.isNull()
                             ? scales.Fields(QStringLiteral("VAGADVAG_NAZ")).Value().toString()
                             : unitName.toString();
    units.push_back({code, sy_util::FixLen(code, 4) + QStringLiteral(" - ") + name});
  }
  return units;
}

Names NamesOf(DbConnection& conn, const QString& unit, const QString& goods) {
  Names n;
  const DbFirstRow u =
      QueryFirstRow(conn, QStringLiteral("SELECT PJED_NAZ FROM PJED WHERE PJED_SIF = ?"),
                    {sy_util::FixLen(unit, 4).trimmed()});
  if (u.found()) n.unit = u.value(0).toString();
  const DbFirstRow g = QueryFirstRow(
      conn, QStringLiteral("SELECT VAGADART_NAZ,VAGADART_JM FROM VAGADART WHERE VAGADART_SIF = ?"),
      {sy_util::FixLen(goods, 25).trimmed()});
  if (g.found()) {
    n.goods = g.value(0).toString();
    n.goodsUnit = g.value(1).toString();
  }
  return n;
}

bool FromRecord(const Record& row, const QString& prefix, PurchaseStandard& out, QString* error,
                QString* field) {
  const auto value = [&](const QString& suffix) { return row.value(column(prefix, suffix)); };
  PurchaseStandard s;
  s.ULKALO = value(QStringLiteral("ULKALO")).toFloat();
  s.IZKALO = value(QStringLiteral("IZKALO")).toFloat();
  for (int p = 0; p < kFactorProperties; ++p) {
    const QString def = QStringLiteral("DEF") + PropertySuffix(Property(p));
    s.DEF[p].value = value(def).toFloat();
    s.DEF[p].UMKIC = SettleOnFromCode(value(def + QStringLiteral("UMKIC")).toInt());
    s.DEF[p].BONUS = value(def + QStringLiteral("BONUS")).toInt() == 1;
    s.DEF[p].MALUS = value(def + QStringLiteral("MALUS")).toInt() == 1;
  }
  s.DEFVLATRS = value(QStringLiteral("DEFVLATRS")).toString().trimmed();
  s.DEFHEK = value(QStringLiteral("DEFHEK")).toFloat();
  s.DEFPRO = value(QStringLiteral("DEFPRO")).toFloat();
  s.OTKCIJTABIND = value(QStringLiteral("OTKCIJTABIND")).toInt() == 1;
  s.OTKCIJTABELA = value(QStringLiteral("OTKCIJTABELA")).toString().trimmed();
  s.PRTSTDCIJ = value(QStringLiteral("PRTSTDCIJ")).toInt() == 1;
  s.unit = unitOf(value(QStringLiteral("JMCIJ")));
  const std::pair<const char*, Currency*> amounts[] = {
      {"OTKCIJ", &s.OTKCIJ}, {"TROOTK", &s.TROOTK}, {"TROIZL", &s.TROIZL}};
  for (const auto& [suffix, amount] : amounts)
    if (!amountOf(value(QLatin1String(suffix)), *amount)) {
      if (error) *error = QStringLiteral("Upisani iznos je prevelik.");
      if (field) *field = column(prefix, QLatin1String(suffix));
      return false;
    }
  out = s;
  return true;
}

Record ToRecord(const PurchaseStandard& s, const QString& prefix) {
  Record row;
  const auto set = [&](const QString& suffix, const QVariant& v) {
    row.insert(column(prefix, suffix), v);
  };
  set(QStringLiteral("ULKALO"), s.ULKALO);
  set(QStringLiteral("IZKALO"), s.IZKALO);
  for (int p = 0; p < kFactorProperties; ++p) {
    const QString def = QStringLiteral("DEF") + PropertySuffix(Property(p));
    set(def, s.DEF[p].value);
    set(def + QStringLiteral("UMKIC"), int(s.DEF[p].UMKIC));
    set(def + QStringLiteral("BONUS"), s.DEF[p].BONUS ? 1 : 0);
    set(def + QStringLiteral("MALUS"), s.DEF[p].MALUS ? 1 : 0);
  }
  set(QStringLiteral("DEFVLATRS"), s.DEFVLATRS);
  set(QStringLiteral("DEFHEK"), s.DEFHEK);
  set(QStringLiteral("DEFPRO"), s.DEFPRO);
  set(QStringLiteral("OTKCIJ"), QVariant::fromValue(s.OTKCIJ));
  set(QStringLiteral("OTKCIJTABIND"), s.OTKCIJTABIND ? 1 : 0);
  set(QStringLiteral("OTKCIJTABELA"), s.OTKCIJTABELA);
  set(QStringLiteral("TROOTK"), QVariant::fromValue(s.TROOTK));
  set(QStringLiteral("TROIZL"), QVariant::fromValue(s.TROIZL));
  set(QStringLiteral("PRTSTDCIJ"), s.PRTSTDCIJ ? 1 : 0);
  set(QStringLiteral("JMCIJ"), s.unit ? QVariant(int(*s.unit)) : QVariant());
  return row;
}

Found Read(DbConnection& conn, const QString& unit, const QString& goods, PurchaseStandard& out,
           QString* error) {
  const DbFirstRow row = QueryFirstRow(
      conn, QStringLiteral("SELECT * FROM VAGADCIJ WHERE VAGADCIJ_JED = ? AND VAGADCIJ_ART = ?"),
      {sy_util::FixLen(unit, 4).trimmed(), sy_util::FixLen(goods, 25).trimmed()});
  if (!row.ok()) {
    if (error) *error = conn.lastError();
    return Found::Failed;
  }
  if (!row.found()) return Found::No;
  Record record;
  for (int i = 0; i < row.columns.size(); ++i)
    record.insert(row.columns[i].name.toUpper(), row.values[i]);
  QString field;
  if (!FromRecord(record, kTable, out, error, &field)) {
    if (error) *error += QStringLiteral(" (") + field + QLatin1Char(')');
    return Found::Failed;
  }
  return Found::Yes;
}

bool PricesInOtherUnit(const Record& row, int year) {
  const std::optional<PriceUnit> unit = unitOf(row.value(kPriceUnit));
  return unit && *unit != PriceUnitOfYear(year);
}

QString OtherUnitText(const Record& row, int year) {
  const std::optional<PriceUnit> unit = unitOf(row.value(kPriceUnit));
  const QString yearUnit = PriceUnitCaption(PriceUnitOfYear(year));
  return QStringLiteral(
             "Cijene ovog standarda upisane su u %1, a poslovna godina %2 računa u %3.\r\n"
             "Otkupna cijena, troškovi i tablice cijena i troška sušenja su ispražnjeni: "
             "upišite ih u %3. Odustanete li, standard ostaje kakav je bio.")
      .arg(unit ? PriceUnitCaption(*unit) : yearUnit)
      .arg(year)
      .arg(yearUnit);
}

void ClearPrices(Record& row) {
  for (const char* field : {"VAGADCIJ_OTKCIJ", "VAGADCIJ_TROOTK", "VAGADCIJ_TROIZL"})
    row.insert(QLatin1String(field), 0);
  for (const char* field : {"VAGADCIJ_DEFVLATRS", "VAGADCIJ_OTKCIJTABELA"})
    row.insert(QLatin1String(field), QString());
}

codelist::Result Save(Recordset& list, const Record& standard, bool adding, int year) {
  // The checks tell the user themselves.
  if (!sy_util::CheckSifJedinica(text(standard, kUnit), -1))
    return codelist::Result::Refuse({QString(), 0, kUnit});
  if (!sy_util::CheckSifRoba(text(standard, kGoods), 0))
    return codelist::Result::Refuse({QString(), 0, kGoods});

  PurchaseStandard s;
  QString error, field;
  if (!FromRecord(standard, kTable, s, &error, &field))
    return codelist::Result::Refuse(codelist::Exclaim(error, field));
  error = CheckStandard(s, &field);
  if (!error.isEmpty())
    return codelist::Result::Refuse(codelist::Exclaim(error, column(kTable, field)));
  // Both tables are written again in the form the packers give: the drying steps ascending.
  DryingTable drying;
  PriceTable prices;
  if (!ReadDryingTable(s.DEFVLATRS, drying, error) || !PackDryingTable(drying, s.DEFVLATRS, error))
    return codelist::Result::Refuse(codelist::Exclaim(error, column(kTable, "DEFVLATRS")));
  if (!ReadPriceTable(s.OTKCIJTABELA, QString(), year, prices, error) ||
      !PackPriceTable(prices, s.OTKCIJTABELA, error))
    return codelist::Result::Refuse(codelist::Exclaim(error, column(kTable, "OTKCIJTABELA")));
  s.unit = PriceUnitOfYear(year);

  Record row = ToRecord(s, kTable);
  row.insert(kUnit, text(standard, kUnit));
  row.insert(kGoods, text(standard, kGoods));
  row.insert(QStringLiteral("VAGADCIJ_AKT"), 0);
  if (auto r = codelist::TooLong(kTable, row, kGoods)) return codelist::Result::Refuse(*r);
  const codelist::Written written =
      codelist::Write(list, {kTable, {kUnit, kGoods}}, row, adding, &error);
  if (written == codelist::Written::Duplicate)
    return codelist::Result::Refuse(
        {QStringLiteral("Cijena za artikla postoji u cjeniku."), SyLibClsMsg::Information, kGoods});
  return codelist::ResultOf(written, kGoods, error);
}

}  // namespace vaga_dcij
