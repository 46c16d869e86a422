#include "weighbridge/reckoning/settlement.h"

#include <QDateTime>
#include <QSet>

#include "codes/sy_util_lookups.h"
#include "company/currencyvalue.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "schema/sy_table.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reckoning/standardtables.h"
#include "weighbridge/reckoning/vaga_dcij.h"

namespace vaga_obr {

namespace {

using vaga_standard::kProperties;
using vaga_standard::Property;
using vaga_standard::PropertySuffix;

const QString kHeader = QStringLiteral("VAGAZOBR");

QString yearTable(const char* code) {
  const int year = vaga_dcij::BusinessYear();
  if (year < 1000 || year > 9999) return QString();
  return QLatin1String(code) + QString::number(year);
}

QString rowField(const QString& suffix) {
  return QStringLiteral("VAGAPOBR_") + suffix;
}

QString analysisField(int p) {
  return QStringLiteral("VAGAPOBR_ODV") + PropertySuffix(Property(p));
}

QString headerField(const QString& suffix) {
  return QStringLiteral("VAGAZOBR_") + suffix;
}

std::optional<float> measured(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  return v.toFloat();
}

QVariant measuredValue(const std::optional<float>& v) {
  return v ? QVariant(*v) : QVariant();
}

using dbvalue::toCurrency;

QString noteKey(const QString& unit, const QString& kind, qint64 number) {
  return unit.trimmed().toUpper() + QLatin1Char('/') + kind.trimmed().toUpper() + QLatin1Char('/') +
         QString::number(number);
}

// The notes that are rows already, by their key.
QSet<QString> noteKeys(Recordset& rows) {
  QSet<QString> keys;
  const int jed = rows.FieldIndex(rowField(QStringLiteral("ODVJED")));
  const int isp = rows.FieldIndex(rowField(QStringLiteral("ODVISP")));
  const int rbr = rows.FieldIndex(rowField(QStringLiteral("ODVRBR")));
  for (int i = 0; i < rows.VisibleRowCount(); ++i) {
    const QString unit = rows.ValueAt(i, jed).toString();
    if (unit.trimmed().isEmpty()) continue;
    keys.insert(noteKey(unit, rows.ValueAt(i, isp).toString(), rows.ValueAt(i, rbr).toLongLong()));
  }
  return keys;
}

struct FieldDef {
  const char* name;
  int type;
  int size;
};

std::unique_ptr<Recordset> fabricated(const std::vector<FieldDef>& fields) {
  auto rs = std::make_unique<Recordset>();
  for (const FieldDef& f : fields) rs->Fields().Append(QLatin1String(f.name), f.type, f.size);
  if (!rs->Open()) return nullptr;
  return rs;
}

bool set(Recordset& rs, const QString& name, const QVariant& v) {
  return rs.Fields(name).SetValue(v);
}

Currency moisturePrice(const vaga_standard::PriceTable& t, std::optional<float> moisture) {
  Currency price;
  if (!moisture) return price;
  for (const vaga_standard::MoisturePrice& r : t.ranges)
    if (r.lower <= double(*moisture) && double(*moisture) <= r.upper) price = r.price;
  return price;
}

Currency classPrice(const vaga_standard::PriceTable& t, const PurchaseStandard& s,
                    std::optional<float> hek, std::optional<float> pro) {
  if (t.classes.empty()) return Currency();
  const bool byHek = s.DEFHEK > 0, byPro = s.DEFPRO > 0;
  const double noteHek = hek.value_or(0), notePro = pro.value_or(0);
  Currency running = t.classes.front().price;
  for (const vaga_standard::ClassPrice& c : t.classes) {
    if ((!byHek || c.hek == noteHek) && (!byPro || c.pro == notePro)) return c.price;
    if ((byHek && c.hek > noteHek) || (byPro && c.pro > notePro)) return running;
    running = c.price;
  }
  return running;
}

}  // namespace

QString HeaderTable() {
  return yearTable("VAGAZOBR");
}

QString RowsTable() {
  return yearTable("VAGAPOBR");
}

bool Tables(SyLibClsDataBase& db) {
  return vaga_odv::Tables(db) && sy_table::Table121(db) && sy_table::Table123(db) &&
         sy_table::Table126(db);
}

QString Mark(const QString& unit, const QString& kind, qint64 number) {
  return unit.trimmed() + QLatin1Char('/') + kind.trimmed() + QLatin1Char('/') +
         QString::number(number);
}

QString ListSql(bool withGoods, bool descending) {
  return QStringLiteral("SELECT * FROM ") + HeaderTable() +
         QStringLiteral(" WHERE VAGAZOBR_JED = ? AND VAGAZOBR_ISP = ? ") +
         (withGoods ? QStringLiteral("AND VAGAZOBR_ART = ? ") : QString()) +
         QStringLiteral("ORDER BY VAGAZOBR_JED,VAGAZOBR_ISP,VAGAZOBR_RBR") +
         (descending ? QStringLiteral(" DESC") : QString());
}

QStringList UnitItems(DbConnection& conn, const QString& login) {
  DbResult r;
  const QString user = sy_util::FixLen(login, 20);
  const bool mine =
      conn.query(QStringLiteral("SELECT SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?"), {user},
                 r) &&
      !r.rows.isEmpty();
  QString sql = QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED ");
  QVariantList params;
  if (mine) {
    sql += QStringLiteral(
        "WHERE PJED_SIF IN (SELECT SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?) ");
    params << user;
  }
  sql += QStringLiteral("ORDER BY PJED_SIF");
  QStringList items;
  if (!conn.query(sql, params, r)) return items;
  for (const auto& row : r.rows)
    items << sy_util::FixLen(row[0].toString(), 4) + QStringLiteral(" - ") +
                 row[1].toString().trimmed();
  return items;
}

int DefaultUnitIndex(DbConnection& conn, const QStringList& items, const QString& form) {
  const DbFirstRow row = QueryFirstRow(
      conn, QStringLiteral("SELECT DOBR_DEFJED FROM DOBR WHERE DOBR_SIF = ?"), {form});
  if (!row.found()) return -1;
  const QString unit = row.value(0).toString().trimmed();
  for (int i = 0; i < items.size(); ++i)
    if (items[i].left(4).trimmed() == unit) return i;
  return -1;
}

std::unique_ptr<Recordset> TmpRs991() {
  std::vector<FieldDef> fields = {
      {"VAGAPOBR_POZ", AdoType::Integer, 0},     {"VAGAPOBR_ODVJED", AdoType::VarWChar, 4},
      {"VAGAPOBR_ODVISP", AdoType::VarWChar, 3}, {"VAGAPOBR_ODVRBR", AdoType::Integer, 0},
      {"VAGAPOBR_ODVDAT", AdoType::Date, 0},     {"VAGAPOBR_ODVNAT", AdoType::Double, 0},
      {"VAGAPOBR_ODVKAL", AdoType::Double, 0},   {"VAGAPOBR_ODVOBK", AdoType::Double, 0}};
  QList<QByteArray> names;
  for (int p = 0; p < kProperties; ++p) names << analysisField(p).toLatin1();
  for (const QByteArray& n : names) fields.push_back({n.constData(), AdoType::Single, 0});
  fields.push_back({"VAGAPOBR_OTKCIJ", AdoType::Currency, 0});
  return fabricated(fields);
}

int NextPosition(Recordset& rows, const QString& field) {
  const int poz = rows.FieldIndex(field);
  int last = 0;
  for (int i = 0; i < rows.VisibleRowCount(); ++i) last = qMax(last, rows.ValueAt(i, poz).toInt());
  return last + 1;
}

std::vector<vaga_obracun::Row> RowsOf(Recordset& rows) {
  const int nat = rows.FieldIndex(rowField(QStringLiteral("ODVNAT")));
  const int kal = rows.FieldIndex(rowField(QStringLiteral("ODVKAL")));
  const int obk = rows.FieldIndex(rowField(QStringLiteral("ODVOBK")));
  const int cij = rows.FieldIndex(rowField(QStringLiteral("OTKCIJ")));
  int odv[kProperties];
  for (int p = 0; p < kProperties; ++p) odv[p] = rows.FieldIndex(analysisField(p));
  std::vector<vaga_obracun::Row> out;
  out.reserve(size_t(rows.VisibleRowCount()));
  for (int i = 0; i < rows.VisibleRowCount(); ++i) {
    vaga_obracun::Row r;
    r.ODVNAT = rows.ValueAt(i, nat).toDouble();
    r.ODVKAL = rows.ValueAt(i, kal).toDouble();
    r.ODVOBK = rows.ValueAt(i, obk).toDouble();
    for (int p = 0; p < kProperties; ++p) r.ODV[p] = measured(rows.ValueAt(i, odv[p]));
    r.OTKCIJ = toCurrency(rows.ValueAt(i, cij));
    out.push_back(r);
  }
  return out;
}

vaga_obracun::Totals ObracunUkupno(Recordset& rows) {
  return vaga_obracun::ObracunUkupno(RowsOf(rows));
}

Currency RowPrice(const PurchaseStandard& s, const QString& goods, int year,
                  std::optional<float> moisture, std::optional<float> hek,
                  std::optional<float> pro) {
  if (!s.OTKCIJTABIND) return s.OTKCIJ;
  vaga_standard::PriceTable table;
  QString error;
  if (!vaga_standard::ReadPriceTable(s.OTKCIJTABELA, goods.trimmed(), year, table, error))
    return Currency();
  return table.layout == vaga_standard::PriceLayout::Class ? classPrice(table, s, hek, pro)
                                                           : moisturePrice(table, moisture);
}

bool StandardOf(const Record& header, PurchaseStandard& out, QString* error) {
  QString field;
  return vaga_dcij::FromRecord(header, kHeader, out, error, &field);
}

bool ApplyStandard(DbConnection& conn, Record& header, int year,
                   std::optional<PurchaseStandard>* found, QString* error) {
  PurchaseStandard stored;
  const vaga_dcij::Found f =
      vaga_dcij::Read(conn, header.value(headerField(QStringLiteral("JED"))).toString(),
                      header.value(headerField(QStringLiteral("ART"))).toString(), stored, error);
  if (f == vaga_dcij::Found::Failed) return false;
  std::optional<PurchaseStandard> standard;
  if (f == vaga_dcij::Found::Yes) standard = stored;
  PurchaseStandard copy;
  QString why;
  if (!vaga_standard::StandardForSettlement(standard, year, copy, why)) {
    if (error) *error = why;
    return false;
  }
  // A property the standard does not analyse keeps the value 0 in the settlement.
  const Record values = vaga_dcij::ToRecord(copy, kHeader);
  for (auto it = values.begin(); it != values.end(); ++it)
    if (it.key() != headerField(QStringLiteral("JMCIJ"))) header.insert(it.key(), it.value());
  if (found) *found = standard;
  return true;
}

QString NoteLookupSql(bool withGoods) {
  return QStringLiteral("SELECT * FROM ") + vaga_odv::Table() +
         QStringLiteral(" WHERE VAGADODV_JED = ? ") +
         (withGoods ? QStringLiteral("AND VAGADODV_ART = ? ") : QString()) +
         QStringLiteral("ORDER BY VAGADODV_JED,VAGADODV_ISP,VAGADODV_RBR");
}

std::unique_ptr<Recordset> PickerRs() {
  std::vector<FieldDef> fields = {
      {"TMP_SEL", AdoType::SmallInt, 0},    {"TMP_ODVDAT", AdoType::Date, 0},
      {"TMP_ODVJED", AdoType::VarWChar, 4}, {"TMP_ODVISP", AdoType::VarWChar, 3},
      {"TMP_ODVRBR", AdoType::Integer, 0},  {"TMP_ODVNAT", AdoType::Double, 0}};
  QList<QByteArray> names;
  for (int p = 0; p < kProperties; ++p)
    names << (QStringLiteral("TMP_ODV") + PropertySuffix(Property(p))).toLatin1();
  for (const QByteArray& n : names) fields.push_back({n.constData(), AdoType::Single, 0});
  fields.push_back({"TMP_OBRACUN", AdoType::VarWChar, 20});
  return fabricated(fields);
}

bool UcitajOdvage(DbConnection& conn, const Criteria& c, Status status, Recordset& rows,
                  Recordset& out, QString* error) {
  QString sql = QStringLiteral("SELECT * FROM ") + vaga_odv::Table() +
                QStringLiteral(" WHERE VAGADODV_JED = ? AND VAGADODV_ART = ? ");
  QVariantList params = {sy_util::FixLen(c.unit, 4), sy_util::FixLen(c.goods, 25)};
  const std::pair<const char*, QString> partners[] = {{"VAGADODV_PARVLA", c.owner},
                                                      {"VAGADODV_PARISP", c.supplier},
                                                      {"VAGADODV_PARPRI", c.receiver}};
  for (const auto& [column, code] : partners)
    if (!code.trimmed().isEmpty()) {
      sql += QStringLiteral("AND ") + QLatin1String(column) + QStringLiteral(" = ? ");
      params << sy_util::FixLen(code, 10);
    }
  sql += c.kind.trimmed() == QLatin1String("2")
             ? QStringLiteral("AND VAGADODV_ODV1IZN < VAGADODV_ODV2IZN ")
             : QStringLiteral("AND VAGADODV_ODV1IZN > VAGADODV_ODV2IZN ");
  // A note another settlement holds is not offered whatever the status.
  const QString mark = c.mark.trimmed().isEmpty() ? QStringLiteral("-") : c.mark.trimmed();
  switch (status) {
    case Status::Unsettled:
      sql += QStringLiteral("AND COALESCE(VAGADODV_OBRACUN, '') = '' ");
      break;
    case Status::Settled:
      sql += QStringLiteral("AND VAGADODV_OBRACUN = ? ");
      params << mark;
      break;
    case Status::All:
      sql += QStringLiteral("AND (COALESCE(VAGADODV_OBRACUN, '') = '' OR VAGADODV_OBRACUN = ?) ");
      params << mark;
      break;
  }
  sql +=
      QStringLiteral("ORDER BY VAGADODV_JED,VAGADODV_ISP,VAGADODV_RBR,VAGADODV_DAT,VAGADODV_VRI");
  return FillPicker(conn, sql, params, noteKeys(rows), out, error);
}

bool FillPicker(DbConnection& conn, const QString& sql, const QVariantList& params,
                const QSet<QString>& passOver, Recordset& out, QString* error) {
  DbResult notes;
  if (!conn.query(sql, params, notes)) {
    if (error) *error = conn.lastError();
    return false;
  }
  const auto column = [&notes](const QString& name) {
    for (int i = 0; i < notes.columns.size(); ++i)
      if (notes.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  const int jed = column(QStringLiteral("VAGADODV_JED")),
            isp = column(QStringLiteral("VAGADODV_ISP")),
            rbr = column(QStringLiteral("VAGADODV_RBR")),
            dat = column(QStringLiteral("VAGADODV_DAT")),
            net = column(QStringLiteral("VAGADODV_ODVNETO")),
            obr = column(QStringLiteral("VAGADODV_OBRACUN"));
  int ana[kProperties];
  for (int p = 0; p < kProperties; ++p) ana[p] = column(vaga_odv::AnalysisColumn(Property(p)));
  for (const auto& n : notes.rows) {
    if (passOver.contains(noteKey(n[jed].toString(), n[isp].toString(), n[rbr].toLongLong())))
      continue;
    if (!out.AddNew()) break;
    set(out, QStringLiteral("TMP_SEL"), 0);
    set(out, QStringLiteral("TMP_ODVDAT"), n[dat]);
    set(out, QStringLiteral("TMP_ODVJED"), n[jed].toString().trimmed());
    set(out, QStringLiteral("TMP_ODVISP"), n[isp].toString().trimmed());
    set(out, QStringLiteral("TMP_ODVRBR"), n[rbr]);
    set(out, QStringLiteral("TMP_ODVNAT"), n[net].toDouble());
    for (int p = 0; p < kProperties; ++p)
      set(out, QStringLiteral("TMP_ODV") + PropertySuffix(Property(p)), n[ana[p]]);
    set(out, QStringLiteral("TMP_OBRACUN"), n[obr].toString().trimmed());
    if (!out.Update()) {
      out.CancelUpdate();
      if (error) *error = out.LastError();
      return false;
    }
  }
  if (out.RecordCount() > 0) out.MoveFirst();
  return true;
}

int AppendNotes(Recordset& picked, Recordset& rows, const PurchaseStandard& s, const QString& goods,
                int year) {
  QSet<QString> taken = noteKeys(rows);
  int position = NextPosition(rows) - 1;
  int added = 0;
  const auto at = [&picked](int row, const QString& name) {
    return picked.ValueAt(row, picked.FieldIndex(name));
  };
  for (int i = 0; i < picked.VisibleRowCount(); ++i) {
    if (at(i, QStringLiteral("TMP_SEL")).toInt() == 0) continue;
    const QString unit = at(i, QStringLiteral("TMP_ODVJED")).toString().trimmed();
    const QString kind = at(i, QStringLiteral("TMP_ODVISP")).toString().trimmed();
    const qint64 number = at(i, QStringLiteral("TMP_ODVRBR")).toLongLong();
    const QString key = noteKey(unit, kind, number);
    if (taken.contains(key)) continue;
    const double nat = at(i, QStringLiteral("TMP_ODVNAT")).toDouble();
    const double kal = s.ULKALO != 0 ? Round(nat * double(s.ULKALO) / 100, 0) : 0;
    std::array<std::optional<float>, kProperties> odv;
    for (int p = 0; p < kProperties; ++p)
      odv[p] = measured(at(i, QStringLiteral("TMP_ODV") + PropertySuffix(Property(p))));
    const Currency price = RowPrice(s, goods, year, odv[vaga_standard::VLA],
                                    odv[vaga_standard::HEK], odv[vaga_standard::PRO]);
    if (!rows.AddNew()) break;
    bool ok = set(rows, rowField(QStringLiteral("POZ")), ++position) &&
              set(rows, rowField(QStringLiteral("ODVJED")), unit) &&
              set(rows, rowField(QStringLiteral("ODVISP")), kind) &&
              set(rows, rowField(QStringLiteral("ODVRBR")), number) &&
              set(rows, rowField(QStringLiteral("ODVDAT")), at(i, QStringLiteral("TMP_ODVDAT"))) &&
              set(rows, rowField(QStringLiteral("ODVNAT")), nat) &&
              set(rows, rowField(QStringLiteral("ODVKAL")), kal) &&
              set(rows, rowField(QStringLiteral("ODVOBK")), Round(nat - kal, 0)) &&
              set(rows, rowField(QStringLiteral("OTKCIJ")), QVariant::fromValue(price));
    for (int p = 0; ok && p < kProperties; ++p)
      ok = set(rows, analysisField(p), measuredValue(odv[p]));
    if (!ok || !rows.Update()) {
      rows.CancelUpdate();
      break;
    }
    taken.insert(key);
    ++added;
  }
  return added;
}

Record HeaderOf(Recordset& list) {
  Record r;
  if (!list.IsOpen() || list.Eof() || list.Bof()) return r;
  for (int i = 0; i < list.Fields().Count(); ++i) {
    const RsField f = list.Fields().Item(i);
    r.insert(f.Name().toUpper(), f.Value());
  }
  return r;
}

bool UcitajStavke(DbConnection& conn, const QString& unit, const QString& kind, qint64 number,
                  Recordset& rows, QString* error) {
  return ReadRows(conn, RowsTable(), QStringLiteral("VAGAPOBR_"), unit, kind, number, rows, error);
}

bool ReadRows(DbConnection& conn, const QString& table, const QString& prefix, const QString& unit,
              const QString& kind, qint64 number, Recordset& rows, QString* error) {
  while (rows.RecordCount() > 0) {
    rows.MoveFirst();
    if (!rows.Delete()) break;
  }
  const QString& p = prefix;
  DbResult stored;
  if (!conn.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + p +
                      QStringLiteral("JED = ? AND ") + p + QStringLiteral("ISP = ? AND ") + p +
                      QStringLiteral("RBR = ? ORDER BY ") + p + QStringLiteral("JED,") + p +
                      QStringLiteral("ISP,") + p + QStringLiteral("RBR,") + p +
                      QStringLiteral("POZ,AUTOID"),
                  {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number}, stored)) {
    if (error) *error = conn.lastError();
    return false;
  }
  QVector<int> from, to;
  for (int i = 0; i < stored.columns.size(); ++i) {
    const int field = rows.FieldIndex(stored.columns[i].name);
    if (field < 0) continue;
    from << i;
    to << field;
  }
  for (const auto& row : stored.rows) {
    if (!rows.AddNew()) return false;
    for (int k = 0; k < from.size(); ++k) {
      QVariant v = row[from[k]];
      if (rows.Fields().Item(to[k]).Type() == AdoType::VarWChar) v = v.toString().trimmed();
      if (!rows.Fields().Item(to[k]).SetValue(v)) {
        rows.CancelUpdate();
        if (error) *error = rows.LastError();
        return false;
      }
    }
    if (!rows.Update()) {
      if (error) *error = rows.LastError();
      return false;
    }
  }
  if (rows.RecordCount() > 0) rows.MoveFirst();
  return true;
}

bool ObracunIzracun(DbConnection& conn, Record& header, Recordset& rows,
                    vaga_obracun::Result* result, QString* error) {
  const auto value = [&header](const char* suffix) {
    return header.value(headerField(QLatin1String(suffix)));
  };
  vaga_obracun::Input in;
  in.year = vaga_dcij::BusinessYear();
  QString why;
  if (!StandardOf(header, in.standard, &why)) {
    if (error) *error = why;
    return false;
  }
  in.rows = RowsOf(rows);
  in.STDBONCIJ = value("STDBONCIJ").toDouble();
  in.OOTSUSCIJ = toCurrency(value("OOTSUSCIJ"));
  const QString owner = value("PARVLA").toString().trimmed();
  if (!owner.isEmpty())
    in.PART_VRN =
        short(QueryFirstRow(conn, QStringLiteral("SELECT PART_VRN FROM PART WHERE PART_SIF = ?"),
                            {sy_util::FixLen(owner, 10)})
                  .value(0)
                  .toInt());
  const QString goods = value("ART").toString().trimmed();
  if (!goods.isEmpty())
    in.VAGADART_POR =
        QueryFirstRow(conn,
                      QStringLiteral("SELECT VAGADART_POR FROM VAGADART WHERE VAGADART_SIF = ?"),
                      {sy_util::FixLen(goods, 25)})
            .value(0)
            .toString()
            .trimmed();
  if (in.PART_VRN >= 1 && !in.VAGADART_POR.isEmpty()) {
    const DbFirstRow tax = QueryFirstRow(
        conn, QStringLiteral("SELECT DPOR_SP1, DPOR_SP2 FROM DPOR WHERE DPOR_SIF = ?"),
        {sy_util::FixLen(in.VAGADART_POR, 3)});
    if (!tax.ok()) {
      if (error)
        *error = QStringLiteral("Poreznu grupu \"%1\" nije moguće pročitati: %2")
                     .arg(in.VAGADART_POR, conn.lastError());
      return false;
    }
    if (tax.found())
      in.DPOR = vaga_obracun::TaxGroup{tax.value(0).toFloat(), tax.value(1).toFloat()};
  }
  in.DCFG_PDV_STOPA = float(app().session.settings.DCFG_PDV_STOPA.toDouble());
  vaga_obracun::Result r;
  if (!vaga_obracun::ObracunIzracun(in, r, why)) {
    if (error) *error = why;
    return false;
  }

  // The rows' shrinkage first: a refused value leaves the header untouched.
  const int kal = rows.FieldIndex(rowField(QStringLiteral("ODVKAL")));
  const int obk = rows.FieldIndex(rowField(QStringLiteral("ODVOBK")));
  for (int i = 0; i < rows.VisibleRowCount(); ++i) {
    if (rows.ValueAt(i, kal).toDouble() == r.rows[size_t(i)].ODVKAL &&
        rows.ValueAt(i, obk).toDouble() == r.rows[size_t(i)].ODVOBK &&
        rows.ValueAt(i, kal).isValid())
      continue;
    if (!rows.SetAbsolutePosition(i + 1) ||
        !set(rows, rowField(QStringLiteral("ODVKAL")), r.rows[size_t(i)].ODVKAL) ||
        !set(rows, rowField(QStringLiteral("ODVOBK")), r.rows[size_t(i)].ODVOBK) ||
        !rows.Update()) {
      rows.CancelUpdate();
      if (error) *error = rows.LastError();
      return false;
    }
  }

  const auto put = [&header](const QString& suffix, const QVariant& v) {
    header.insert(headerField(suffix), v);
  };
  const auto cash = [](Currency c) { return QVariant::fromValue(c); };
  const vaga_obracun::Totals& t = r.totals;
  put(QStringLiteral("UKNAT"), t.UKNAT);
  put(QStringLiteral("UKKAL"), t.UKKAL);
  put(QStringLiteral("UKOBK"), t.UKOBK);
  for (int p = 0; p < kProperties; ++p)
    put(QStringLiteral("UK") + PropertySuffix(Property(p)), t.UK[p]);
  for (int p = 0; p < vaga_standard::kFactorProperties; ++p) {
    const QString std = QStringLiteral("STD") + PropertySuffix(Property(p));
    put(std + QStringLiteral("KOL"), r.STD[p].KOL);
    put(std + QStringLiteral("CIJ"), r.STD[p].CIJ);
    put(std + QStringLiteral("KFC"), double(r.STD[p].KFC));
  }
  put(QStringLiteral("STDTROSUS"), r.STDTROSUS);
  put(QStringLiteral("STDBONCIJ"), in.STDBONCIJ);
  put(QStringLiteral("STDUKKOL"), r.STDUKKOL);
  put(QStringLiteral("STDUKCIJ"), r.STDUKCIJ);
  put(QStringLiteral("IKUKKOL"), r.IKUKKOL);
  put(QStringLiteral("RASUKKOL"), r.RASUKKOL);
  put(QStringLiteral("RASUKCIJ"), cash(r.RASUKCIJ));
  put(QStringLiteral("RASUKIZN"), cash(r.RASUKIZN));
  put(QStringLiteral("RASPDVSIF"), r.RASPDVSIF);
  put(QStringLiteral("RASPDVSTO"), r.RASPDVSTO);
  put(QStringLiteral("RASPDVIZN"), cash(r.RASPDVIZN));
  put(QStringLiteral("RASSVEIZN"), cash(r.RASSVEIZN));
  put(QStringLiteral("OOTPRIKOL"), r.OOTPRIKOL);
  put(QStringLiteral("OOTPRICIJ"), cash(r.OOTPRICIJ));
  put(QStringLiteral("OOTPRIIZN"), cash(r.OOTPRIIZN));
  put(QStringLiteral("OOTIZLKOL"), r.OOTIZLKOL);
  put(QStringLiteral("OOTIZLCIJ"), cash(r.OOTIZLCIJ));
  put(QStringLiteral("OOTIZLIZN"), cash(r.OOTIZLIZN));
  put(QStringLiteral("OOTSUSCIJ"), cash(r.OOTSUSCIJ));
  put(QStringLiteral("OOTSUSIZN"), cash(r.OOTSUSIZN));
  put(QStringLiteral("OOTPDVSTO"), r.OOTPDVSTO);
  put(QStringLiteral("OOTPDVIZN"), cash(r.OOTPDVIZN));
  put(QStringLiteral("OOTSVEIZN"), cash(r.OOTSVEIZN));
  if (result) *result = std::move(r);
  return true;
}

float TaxRate(const QString& code) {
  if (!app().dbCompany || code.trimmed().isEmpty()) return 0;
  const DbFirstRow tax =
      QueryFirstRow(app().dbCompany->Connection(),
                    QStringLiteral("SELECT DPOR_SP1, DPOR_SP2 FROM DPOR WHERE DPOR_SIF = ?"),
                    {sy_util::FixLen(code, 3)});
  return tax.found() ? sy_util::PorezStopaUkupno(tax.value(0).toFloat(), tax.value(1).toFloat())
                     : 0;
}

}  // namespace vaga_obr
