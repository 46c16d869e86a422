#include "weighbridge/reckoning/drying.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/docnumbers.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "schema/sy_table.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"
#include "weighbridge/reckoning/vaga_dcij.h"

namespace vaga_obs {

namespace {

const QString kEditor = QStringLiteral("vaga_e_obrsusenja1");
const QString kList = QStringLiteral("vaga_e_obrsusenja0");
constexpr int kMaxNumber = 999999;

QString h(const char* suffix) {
  return QStringLiteral("VAGAZOBS_") + QLatin1String(suffix);
}

QString r(const char* suffix) {
  return QStringLiteral("VAGAPOBS_") + QLatin1String(suffix);
}

QString text(const Record& rec, const char* suffix) {
  return rec.value(h(suffix)).toString().trimmed();
}

QString yearTable(const char* code) {
  const int year = vaga_dcij::BusinessYear();
  if (year < 1000 || year > 9999) return QString();
  return QLatin1String(code) + QString::number(year);
}

QVariant day(const QVariant& v) {
  const QDate d = v.toDate();
  return QDateTime(d.isValid() ? d : EmptyDate(), QTime(0, 0));
}

vaga_obr::HeaderSeries series() {
  return {HeaderTable(), QStringLiteral("VAGAZOBS_")};
}

// The rows' columns that come from the editor, in the order the save binds them.
const char* const kRowColumns[] = {"VAGAPOBS_ODVJED", "VAGAPOBS_ODVISP", "VAGAPOBS_ODVRBR",
                                   "VAGAPOBS_ODVDAT", "VAGAPOBS_ODVKOL", "VAGAPOBS_ODVVLA"};

class Save {
 public:
  Save(DbConnection& c, Pohrana& p, unitofwork::Failure& failure)
      : c_(c), p_(p), failure_(failure) {}

  bool run() {
    Record& hd = p_.header;
    if (HeaderTable().isEmpty()) return fail(QStringLiteral("Poslovna godina nije zadana."));
    if (p_.mode == Mode::Add) {
      if (!vaga_obr::NumberAndInsert(
              c_,
              {HeaderTable(), QStringLiteral("VAGAZOBS_"), text(hd, "JED"), text(hd, "ISP"),
               kMaxNumber},
              hd, [this] { return writeHeader(true); }, failure_))
        return false;
    } else if (!writeHeader(false)) {
      return false;
    }
    return writeRows();
  }

 private:
  bool fail(const QString& why) {
    if (failure_.description.isEmpty()) failure_.description = why;
    return false;
  }

  bool writeHeader(bool adding) {
    Recordset& list = *p_.list;
    Record& hd = p_.header;
    QString why;
    if (!vaga_obr::HeaderRow(list, hd, QStringLiteral("VAGAZOBS_"), adding, &why)) return fail(why);
    const std::pair<const char*, int> cut[] = {{"JED", 4},   {"ISP", 3},    {"IJED", 4},
                                               {"IART", 25}, {"NIART", 80}, {"UJED", 4},
                                               {"UART", 25}, {"NUART", 80}, {"TXT", 10}};
    for (const auto& [suffix, width] : cut) hd.insert(h(suffix), text(hd, suffix).left(width));
    hd.insert(h("NAP"), QString());
    hd.insert(h("STA"), 0);
    hd.insert(h("USR"), app().session.user.SUSR_LOG);
    QStringList names = {h("DAT"),  h("TIP"),  h("IJED"),  h("IART"), h("NIART"),
                         h("UJED"), h("UART"), h("NUART"), h("TXT"),  h("MTXT"),
                         h("NAP"),  h("STA"),  h("USR")};
    if (adding) names << h("JED") << h("ISP") << h("RBR");
    for (const QString& name : names) {
      const QVariant v = name == h("DAT") ? day(hd.value(name)) : hd.value(name);
      if (!list.Fields(name).SetValue(v)) {
        fail(list.LastError() + QStringLiteral(" (") + name + QLatin1Char(')'));
        list.CancelUpdate();
        return false;
      }
    }
    if (list.Update()) return true;
    fail(list.LastError());
    list.CancelUpdate();
    return false;
  }

  // The stored rows overwritten in place in position order, new ones added, the rest deleted.
  bool writeRows() {
    const Record& hd = p_.header;
    const QString table = RowsTable();
    const qint64 number = hd.value(h("RBR")).toLongLong();
    const QVariantList key = {sy_util::FixLen(text(hd, "JED"), 4),
                              sy_util::FixLen(text(hd, "ISP"), 3), number};
    QStringList cols = {r("JED"),  r("ISP"),  r("RBR"),  r("DAT"), r("IJED"),
                        r("IART"), r("UJED"), r("UART"), r("POZ")};
    for (const char* col : kRowColumns) cols << QLatin1String(col);
    const QVariantList common =
        key + QVariantList{day(hd.value(h("DAT"))), text(hd, "IJED"), text(hd, "IART"),
                           text(hd, "UJED"), text(hd, "UART")};
    Recordset& rows = *p_.rows;
    std::vector<std::pair<int, int>> order;
    const int poz = rows.FieldIndex(r("POZ"));
    for (int i = 0; i < rows.VisibleRowCount(); ++i)
      order.emplace_back(rows.ValueAt(i, poz).toInt(), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> fields;
    for (const char* col : kRowColumns) fields.push_back(rows.FieldIndex(QLatin1String(col)));
    QList<QVariantList> values;
    for (const auto& [ignored, row] : order) {
      QVariantList params = common;
      params << int(values.size() + 1);
      for (size_t k = 0; k < fields.size(); ++k) {
        QVariant v = rows.ValueAt(row, fields[k]);
        // A row typed by hand has no note unit and kind.
        if (k < 2) v = v.toString().trimmed();
        params << v;
      }
      values << params;
    }
    QString why;
    return vaga_obr::RewriteRows(c_, RowsTable(), QStringLiteral("VAGAPOBS_"), key, cols, values,
                                 &why) ||
           fail(why);
  }

  DbConnection& c_;
  Pohrana& p_;
  unitofwork::Failure& failure_;
};

}  // namespace

QString HeaderTable() {
  return yearTable("VAGAZOBS");
}

QString RowsTable() {
  return yearTable("VAGAPOBS");
}

bool Tables(SyLibClsDataBase& db) {
  return vaga_obr::Tables(db) && sy_table::Table838(db) && sy_table::Table839(db);
}

QString ListSql(bool withGoods, bool descending) {
  return QStringLiteral("SELECT * FROM ") + HeaderTable() +
         QStringLiteral(" WHERE VAGAZOBS_JED = ? AND VAGAZOBS_ISP = ? ") +
         (withGoods ? QStringLiteral("AND VAGAZOBS_IART = ? ") : QString()) +
         QStringLiteral("ORDER BY VAGAZOBS_JED,VAGAZOBS_ISP,VAGAZOBS_RBR") +
         (descending ? QStringLiteral(" DESC") : QString());
}

std::unique_ptr<Recordset> TmpRs991() {
  auto rs = std::make_unique<Recordset>();
  const std::tuple<const char*, int, int> fields[] = {
      {"VAGAPOBS_POZ", AdoType::Integer, 0},     {"VAGAPOBS_ODVJED", AdoType::VarWChar, 4},
      {"VAGAPOBS_ODVISP", AdoType::VarWChar, 3}, {"VAGAPOBS_ODVRBR", AdoType::Integer, 0},
      {"VAGAPOBS_ODVDAT", AdoType::Date, 0},     {"VAGAPOBS_ODVKOL", AdoType::Double, 0},
      {"VAGAPOBS_ODVVLA", AdoType::Single, 0}};
  for (const auto& [name, type, size] : fields)
    rs->Fields().Append(QLatin1String(name), type, size);
  if (!rs->Open()) return nullptr;
  return rs;
}

Totals Ukupno(Recordset& rows) {
  const int kol = rows.FieldIndex(r("ODVKOL")), vla = rows.FieldIndex(r("ODVVLA"));
  double q = 0, w = 0;
  for (int i = 0; i < rows.VisibleRowCount(); ++i) {
    const double quantity = rows.ValueAt(i, kol).toDouble();
    const QVariant moisture = rows.ValueAt(i, vla);
    q += quantity;
    // The moisture is single precision, as the rows hold it.
    if (moisture.isValid() && !moisture.isNull()) w += double(moisture.toFloat() / 100) * quantity;
  }
  return {q, q != 0 ? Round(w * 100 / q, 2) : 0.0};
}

bool UcitajOdvage(DbConnection& conn, const QString& unit, const QString& goods, Status status,
                  Recordset& out, QString* error) {
  QString sql = QStringLiteral("SELECT * FROM ") + vaga_odv::Table() +
                QStringLiteral(
                    " WHERE VAGADODV_JED = ? AND VAGADODV_ART = ? AND "
                    "VAGADODV_ODV1IZN > VAGADODV_ODV2IZN ");
  if (status == Status::Unsettled)
    sql += QStringLiteral("AND COALESCE(VAGADODV_OBRACUN, '') = '' ");
  else if (status == Status::Settled)
    sql += QStringLiteral("AND COALESCE(VAGADODV_OBRACUN, '') <> '' ");
  sql +=
      QStringLiteral("ORDER BY VAGADODV_JED,VAGADODV_ISP,VAGADODV_RBR,VAGADODV_DAT,VAGADODV_VRI");
  return vaga_obr::FillPicker(conn, sql, {sy_util::FixLen(unit, 4), sy_util::FixLen(goods, 25)}, {},
                              out, error);
}

int AppendNotes(Recordset& picked, Recordset& rows) {
  const int poz = rows.FieldIndex(r("POZ"));
  int position =
      rows.VisibleRowCount() > 0 ? rows.ValueAt(rows.VisibleRowCount() - 1, poz).toInt() : 0;
  const auto at = [&picked](int row, const char* name) {
    return picked.ValueAt(row, picked.FieldIndex(QLatin1String(name)));
  };
  int added = 0;
  for (int i = 0; i < picked.VisibleRowCount(); ++i) {
    if (at(i, "TMP_SEL").toInt() == 0) continue;
    if (!rows.AddNew()) break;
    sy_util::RsSetDefaults(rows);
    const std::pair<QString, QVariant> values[] = {
        {r("POZ"), ++position},
        {r("ODVJED"), at(i, "TMP_ODVJED").toString().trimmed()},
        {r("ODVISP"), at(i, "TMP_ODVISP").toString().trimmed()},
        {r("ODVRBR"), at(i, "TMP_ODVRBR")},
        {r("ODVDAT"), at(i, "TMP_ODVDAT")},
        {r("ODVKOL"), at(i, "TMP_ODVNAT")},
        {r("ODVVLA"), at(i, "TMP_ODVVLA")}};
    bool ok = true;
    for (const auto& [name, v] : values) ok = ok && rows.Fields(name).SetValue(v);
    if (!ok || !rows.Update()) {
      rows.CancelUpdate();
      break;
    }
    ++added;
  }
  return added;
}

bool UcitajStavke(DbConnection& conn, const QString& unit, qint64 number, Recordset& rows,
                  QString* error) {
  return vaga_obr::ReadRows(conn, RowsTable(), QStringLiteral("VAGAPOBS_"), unit,
                            QLatin1String(Kind), number, rows, error);
}

std::optional<QString> Provjera(Record& header) {
  if (!sy_util::CheckPravoUpis(QLatin1String(SaveRight), QString())) return QString();
  for (const char* suffix : {"JED", "ISP", "IJED", "IART", "UJED", "UART", "TXT"})
    header.insert(h(suffix), text(header, suffix));
  if (auto refused = vaga_obr::ProvjeraZaglavlja(header, QStringLiteral("VAGAZOBS_")))
    return refused;
  if (!sy_util::CheckSifJedinica(text(header, "IJED"), -1)) return h("IJED");
  if (!sy_util::CheckSifRoba(text(header, "IART"), -1)) return h("IART");
  if (!sy_util::CheckSifJedinica(text(header, "UJED"), -1)) return h("UJED");
  if (!sy_util::CheckSifRoba(text(header, "UART"), -1)) return h("UART");
  return std::nullopt;
}

bool Pohrani(Pohrana& p, QString* error) {
  if (!p.rows || !p.list) return false;
  const Record typed = p.header;
  const bool stored = vaga_obr::RunOnList(
      *p.list, kEditor, QStringLiteral("Pohrani"),
      [&](DbConnection& conn, unitofwork::Failure& failure) {
        p.header = typed;
        return Save(conn, p, failure).run();
      },
      error);
  if (!stored) return false;
  if (app().session.settings.DCFG_KOR == 20)
    vaga_obr::Audit(QLatin1String(AuditModule), text(p.header, "JED"), text(p.header, "ISP"),
                    p.header.value(h("RBR")).toLongLong(),
                    p.mode == Mode::Add ? QStringLiteral("dodavanje") : QStringLiteral("ispravak"));
  if (p.mode == Mode::Add && app().session.settings.ISPSORTDESC == 1)
    p.list->SetSort(QStringLiteral("VAGAZOBS_RBR DESC"));
  return true;
}

bool Obrisi(Recordset& list, QString* error) {
  if (!list.IsOpen() || list.Eof() || list.Bof()) return false;
  const QString unit = list.Fields(h("JED")).Value().toString().trimmed();
  const QString kind = list.Fields(h("ISP")).Value().toString().trimmed();
  const qint64 number = list.Fields(h("RBR")).Value().toLongLong();
  const bool deleted = vaga_obr::RunOnList(
      list, kList, QStringLiteral("Isprava_Del"),
      [&](DbConnection& conn, unitofwork::Failure& failure) {
        if (!conn.exec(QStringLiteral("DELETE FROM ") + RowsTable() +
                           QStringLiteral(" WHERE VAGAPOBS_JED = ? AND VAGAPOBS_ISP = ? AND "
                                          "VAGAPOBS_RBR = ?"),
                       {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number}))
          failure.description = conn.lastError();
        else if (!list.Delete())
          failure.description = list.LastError();
        else
          return true;
        return false;
      },
      error);
  if (!deleted) return false;
  vaga_obr::Audit(QLatin1String(AuditModule), unit, kind, number,
                  QStringLiteral("brisanje (Obriši [F8])"));
  return true;
}

bool Zakljucaj(Recordset& list, const QList<RsBookmark>& selected, bool locked, QString* error) {
  return vaga_obr::Zakljucaj(list, series(), selected, locked, error);
}

int SljedeciBroj(DbConnection& conn, const QString& unit) {
  const DbFirstRow row =
      QueryFirstRow(conn,
                    QStringLiteral("SELECT MAX(VAGAZOBS_RBR) FROM ") + HeaderTable() +
                        QStringLiteral(" WHERE VAGAZOBS_JED = ? AND VAGAZOBS_ISP = ?"),
                    {sy_util::FixLen(unit, 4), sy_util::FixLen(QLatin1String(Kind), 3)});
  return row.ok() ? row.value(0).toInt() + 1 : 0;
}

bool Postoji(DbConnection& conn, const QString& unit, qint64 number) {
  return vaga_obr::Postoji(conn, series(), unit, QLatin1String(Kind), number);
}

}  // namespace vaga_obs
