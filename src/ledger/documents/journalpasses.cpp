#include "ledger/documents/journalpasses.h"

#include <QHash>
#include <QSet>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "docfamily/documents/docsave.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/positionrows.h"
#include "ledger/documents/sy_ufin.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

namespace ledger {

namespace {

// The text columns' widths of a table, to cut what the working set holds wider.
QHash<QString, int> widths(DbConnection& c, const QString& table) {
  QHash<QString, int> w;
  for (const DbColumn& col : c.tableColumns(table))
    if (col.adoType == AdoType::VarWChar) w.insert(col.name.toUpper(), col.definedSize);
  return w;
}

QVariant cut(const QHash<QString, int>& w, const QString& column, const QVariant& v) {
  const auto it = w.constFind(column.toUpper());
  if (it == w.constEnd() || *it <= 0 || v.typeId() != QMetaType::QString) return v;
  return v.toString().left(*it);
}

const char* const kLineColumns[] = {
    "FPGP_POZ",  "FPGP_DAT", "FPGP_VPR", "FPGP_KON",      "FPGP_ANS",  "FPGP_RAC",
    "FPGP_DVO",  "FPGP_VAL", "FPGP_VPL", "FPGP_KOM",      "FPGP_MJT",  "FPGP_TRG",
    "FPGP_TXT",  "FPGP_DUG", "FPGP_POT", "FPGP_DVAL",     "FPGP_DTEC", "FPGP_DDUG",
    "FPGP_DPOT", "FPGP_PDV", "FPGP_KPI", "FPGP_ERPROFIL", "FPGP_ERID"};

const char* const kKpiColumns[] = {
    "KPII_POZ",    "KPII_PLA",    "KPII_DAT",    "KPII_TXT",    "KPII_VPR",
    "KPII_RAC",    "KPII_DVO",    "KPII_VAL",    "KPII_P_G",    "KPII_P_Z",
    "KPII_P_N",    "KPII_P_P",    "KPII_P_U",    "KPII_I_G",    "KPII_I_Z",
    "KPII_I_N",    "KPII_I_P",    "KPII_I_C",    "KPII_I_U",    "KPII_FIN",
    "KPII_801KON", "KPII_801ANS", "KPII_801TXT", "KPII_801PRI", "KPII_801IZD"};

QString text(Recordset& s, int row, const char* field) {
  return tradedb::text(s.ValueAt(row, s.FieldIndex(QLatin1String(field)))).trimmed();
}

// The VAT-book rows written from the lines whose PDVK_FIN is set.
bool pdvkPass(DbConnection& c, const QString& isp, qint32 rbr, Recordset& s, const Radni& r,
              QString* why) {
  const QString table = Tablica("PDVK");
  const QHash<QString, int> w = widths(c, table);
  if (w.isEmpty()) return Odbij(why, QStringLiteral("Tablica %1 ne postoji.").arg(table));
  PoPoziciji p;
  p.table = table;
  p.where = QStringLiteral("PDVK_TISP = ? AND PDVK_TRBR = ? AND COALESCE(PDVK_FIN, '') <> ''");
  p.whereParams = {tradedb::key(isp, 3), rbr};
  p.order = QStringLiteral("PDVK_TISP, PDVK_TRBR, PDVK_TPOZ, AUTOID");
  p.deleteAllWhenFewer = true;
  p.park = QStringLiteral("PDVK_TPOZ");
  p.uniqueColumns = QStringList{QStringLiteral("PDVK_X"), QStringLiteral("PDVK_TPOZ")};
  const QSet<QString> columns = [&] {
    QSet<QString> all;
    for (const DbColumn& col : c.tableColumns(table)) all.insert(col.name.toUpper());
    return all;
  }();
  std::vector<int> fields;
  p.columns << QStringLiteral("PDVK_TISP") << QStringLiteral("PDVK_TRBR");
  for (int f = 0; f < s.FieldCount(); ++f) {
    const QString name = s.FieldName(f).toUpper();
    if (!name.startsWith(QLatin1String("PDVK_")) || name == QLatin1String("PDVK_TISP") ||
        name == QLatin1String("PDVK_TRBR") || name == QLatin1String("PDVK_FIN") ||
        !columns.contains(name))
      continue;
    p.columns << name;
    fields.push_back(f);
  }
  p.columns << QStringLiteral("PDVK_FIN") << QStringLiteral("PDVK_USR");
  const QString user = tradedb::user();
  const int pozField = s.FieldIndex(QStringLiteral("FPGP_POZ"));
  for (int row : r.redoslijed) {
    if (text(s, row, "PDVK_FIN").isEmpty()) continue;
    QVector<QVariant> values = {isp, rbr};
    for (int f : fields) values << cut(w, s.FieldName(f), docsave::Vrijednost(s, row, f));
    values << VezaStavke(isp, rbr, tradedb::whole(s.ValueAt(row, pozField))) << user;
    p.rows << values;
  }
  return Uskladi(c, p, nullptr, why);
}

// The KPI rows of one book written from the lines with its marker.
bool kpiPass(DbConnection& c, const QString& isp, qint32 rbr, Recordset& s, const Radni& r,
             const char* code, const char* mark, QString* why) {
  const QString table = Tablica(code);
  bool any = false;
  for (int row : r.redoslijed)
    any = any ||
          (text(s, row, "FPGP_KPI") == QLatin1String(mark) && !text(s, row, "KPII_FIN").isEmpty());
  bool exists = false;
  if (!Postoji(c, table, &exists, why)) return false;
  if (!exists) {
    if (!any) return true;
    SyLibClsDataBase* db = app().dbCompany;
    if (!db || !sy_table::TableByNumber(*db, qstrcmp(code, "KPID") == 0 ? 209 : 208, QString()))
      return Odbij(why, QStringLiteral("Tablica %1 ne postoji.").arg(table));
  }
  const QHash<QString, int> w = widths(c, table);
  PoPoziciji p;
  p.table = table;
  p.where = QStringLiteral("KPII_ISP = ? AND KPII_RBR = ? AND COALESCE(KPII_FIN, '') <> ''");
  p.whereParams = {tradedb::key(isp, 3), rbr};
  p.order = QStringLiteral("KPII_ISP, KPII_RBR, KPII_POZ, AUTOID");
  p.deleteAllWhenFewer = true;
  p.columns << QStringLiteral("KPII_ISP") << QStringLiteral("KPII_RBR");
  std::vector<int> fields;
  for (const char* n : kKpiColumns) {
    p.columns << QLatin1String(n);
    fields.push_back(s.FieldIndex(QLatin1String(n)));
  }
  for (int row : r.redoslijed) {
    if (text(s, row, "FPGP_KPI") != QLatin1String(mark) || text(s, row, "KPII_FIN").isEmpty())
      continue;
    QVector<QVariant> values = {isp, rbr};
    for (int f : fields) values << cut(w, s.FieldName(f), docsave::Vrijednost(s, row, f));
    p.rows << values;
  }
  return Uskladi(c, p, nullptr, why);
}

bool workOrders(DbConnection& c, Recordset& s, const Radni& r, QString* why) {
  QSet<QString> seen;
  std::unique_ptr<tradedb::RowInserter> insert;
  for (int row : r.redoslijed) {
    const QString code = text(s, row, "FPGP_TRG").left(20);
    if (code.isEmpty() || seen.contains(code.toUpper())) continue;
    seen.insert(code.toUpper());
    switch (tradedb::firstRow(c, QStringLiteral("DRNL_SIF"), QStringLiteral("DRNL"),
                              QStringLiteral("DRNL_SIF = ?"), {code}, nullptr)) {
      case tradedb::Found::Failed:
        return Odbij(why, c.lastError());
      case tradedb::Found::Row:
        continue;
      case tradedb::Found::NoRow:
        break;
    }
    if (!insert) insert = std::make_unique<tradedb::RowInserter>(c, QStringLiteral("DRNL"));
    if (!insert->insert({{QStringLiteral("DRNL_SIF"), code},
                         {QStringLiteral("DRNL_NAZ"), QStringLiteral("RADNI NALOG ") + code}}))
      return Odbij(why, insert->lastError());
  }
  return true;
}

bool paymentPass(DbConnection& c, const QString& isp, qint32 rbr, Recordset& s, const Radni& r,
                 const Prije& prije, Prolazi* out, QString* why) {
  QList<sy_ufin::Racun> racuni = prije.racuni;
  for (int row : r.redoslijed) {
    const int vpr = tradedb::whole(s.ValueAt(row, s.FieldIndex(QStringLiteral("FPGP_VPR"))));
    if (vpr >= 1 && vpr <= 4)
      racuni << sy_ufin::Racun{text(s, row, "FPGP_ANS"), text(s, row, "FPGP_RAC")};
  }
  QList<qint64> cleared;
  if (!sy_ufin::PdvkNaplateBrisiTemeljnicu(c, isp, rbr, why, &cleared, &racuni)) return false;
  QList<sy_ufin::Naplata> asked;
  for (int row : r.redoslijed) {
    const int vpr = tradedb::whole(s.ValueAt(row, s.FieldIndex(QStringLiteral("FPGP_VPR"))));
    if (vpr >= 1 && vpr <= 4)
      asked << sy_ufin::Naplata{text(s, row, "FPGP_ANS"), text(s, row, "FPGP_RAC"), vpr};
  }
  QList<sy_ufin::Ishod> done;
  if (!sy_ufin::PdvkNaplateIzFinSvi(c, asked, &done, why)) return false;
  QSet<qint64> refilled;
  for (const sy_ufin::Ishod& i : done) {
    refilled.insert(i.id);
    if (!i.preko.isEmpty())
      out->napomene << QStringLiteral(
                           "Plaćanje %1 nije upisano u knjigu URA/IRA: račun već ima "
                           "12 plaćanja.")
                           .arg(i.preko);
  }
  // A record that lost this entry's payments and has no line of it left is rebuilt too.
  for (qint64 id : cleared)
    if (!refilled.contains(id) && !sy_ufin::KnjigeIzPdvk(c, id, why)) return false;
  return true;
}

}  // namespace

Radni RadniRetci(Recordset& stavke) {
  Radni r;
  r.redoslijed = docsave::PoPozicijama(stavke, QStringLiteral("FPGP_POZ"));
  const int f[4] = {stavke.FieldIndex(QStringLiteral("FPGP_DUG")),
                    stavke.FieldIndex(QStringLiteral("FPGP_POT")),
                    stavke.FieldIndex(QStringLiteral("FPGP_DDUG")),
                    stavke.FieldIndex(QStringLiteral("FPGP_DPOT"))};
  Currency* sums[4] = {&r.dug, &r.pot, &r.ddug, &r.dpot};
  for (int row : r.redoslijed)
    for (int i = 0; i < 4; ++i)
      if (f[i] >= 0) *sums[i] += Iznos(stavke.ValueAt(row, f[i]));
  return r;
}

bool Stavke(DbConnection& c, const QString& isp, qint32 rbr, Recordset& s, const Radni& r,
            int* zapisano, QString* why) {
  const QString table = Tablica("FPGP");
  const QHash<QString, int> w = widths(c, table);
  if (w.isEmpty()) return Odbij(why, QStringLiteral("Tablica %1 ne postoji.").arg(table));
  PoPoziciji p;
  p.table = table;
  p.where = QStringLiteral("FPGP_ISP = ? AND FPGP_RBR = ?");
  p.whereParams = {tradedb::key(isp, 3), rbr};
  p.order = QStringLiteral("FPGP_POZ, AUTOID");
  p.onInsert = {{QStringLiteral("FPGP_ISP"), isp}, {QStringLiteral("FPGP_RBR"), rbr}};
  std::vector<int> fields;
  for (const char* n : kLineColumns) {
    p.columns << QLatin1String(n);
    fields.push_back(s.FieldIndex(QLatin1String(n)));
  }
  p.columns << QStringLiteral("FPGP_USR");
  const QString user = tradedb::user();
  for (int row : r.redoslijed) {
    QVector<QVariant> values;
    for (size_t i = 0; i < fields.size(); ++i)
      values << cut(w, p.columns[int(i)], docsave::Vrijednost(s, row, fields[i]));
    values << user;
    p.rows << values;
  }
  Zapis z;
  if (!Uskladi(c, p, &z, why)) return false;
  if (zapisano) *zapisano = z.updated + z.inserted + z.deleted;
  return true;
}

bool PrijePohrane(DbConnection& c, const QString& isp, qint32 rbr, Prije* prije, QString* why) {
  return app().session.settings.DCFG_PDV_APRAC != 1 ||
         sy_ufin::RacuniTemeljnice(c, isp, rbr, &prije->racuni, why);
}

bool ProlaziPohrane(DbConnection& c, const QString& isp, qint32 rbr, Recordset& stavke,
                    const Radni& r, const Prije& prije, Prolazi* out, QString* why) {
  const LedgerSettings& s = app().session.settings;
  if (s.DCFG_FIN_APDVK == 1 && stavke.FieldIndex(QStringLiteral("PDVK_FIN")) >= 0 &&
      !pdvkPass(c, isp, rbr, stavke, r, why))
    return false;
  if (s.DCFG_PDV_APRAC == 1 && !paymentPass(c, isp, rbr, stavke, r, prije, out, why)) return false;
  if (s.FINAKPII == 1 && stavke.FieldIndex(QStringLiteral("KPII_FIN")) >= 0 &&
      (!kpiPass(c, isp, rbr, stavke, r, "KPII", "I", why) ||
       !kpiPass(c, isp, rbr, stavke, r, "KPID", "D", why)))
    return false;
  if (s.FINURNL == 1 && !workOrders(c, stavke, r, why)) return false;
  return true;
}

}  // namespace ledger
