#include "procurement/documents/proclabels.h"

#include <QCoreApplication>
#include <QVector>

#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "procurement/documents/procdocument.h"
#include "trade/tradedb.h"

namespace proclabels {

namespace {

struct Column {
  const char* name;
  int type;
  int size;
};

constexpr Column kCijena[] = {{"TMP_ART", AdoType::VarWChar, 25},
                              {"TMP_KOL", AdoType::Single, 0},
                              {"TMP_DART_NAZ", AdoType::VarWChar, 120},
                              {"TMP_DART_JM", AdoType::VarWChar, 4},
                              {"TMP_DART_2SJM", AdoType::VarWChar, 4},
                              {"TMP_DART_2KJM", AdoType::Single, 0},
                              {"TMP_DART_KAT", AdoType::VarWChar, 40},
                              {"TMP_DART_EAN", AdoType::VarWChar, 40},
                              {"TMP_DART_WEBTXT", AdoType::LongVarWChar, 800},
                              {"TMP_DART_CUVAL", AdoType::SmallInt, 0},
                              {"TMP_DCIJ_JED", AdoType::VarWChar, 4},
                              {"TMP_DCIJ_ISP", AdoType::VarWChar, 3},
                              {"TMP_DCIJ_RBR", AdoType::Single, 0},
                              {"TMP_DCIJ_DAT", AdoType::Date, 0},
                              {"TMP_DCIJ_CBP", AdoType::Currency, 0},
                              {"TMP_DCIJ_CSP", AdoType::Currency, 0},
                              {"TMP_DCIJ_MSR", AdoType::Single, 0},
                              {"TMP_DCIJ_OLD_CBP", AdoType::Currency, 0},
                              {"TMP_DCIJ_OLD_CSP", AdoType::Currency, 0},
                              {"TMP_PDOK_KOL", AdoType::Single, 0},
                              {"TMP_PDOK_MPC", AdoType::Currency, 0},
                              {"TMP_PDOK_MPR", AdoType::Single, 0},
                              {"TMP_PDOK_NAP", AdoType::LongVarWChar, 800},
                              {"TMP_PDOK_20250502_MPC", AdoType::Currency, 0}};

constexpr Column kDeklaracija[] = {
    {"TMP_ART", AdoType::VarWChar, 25},          {"TMP_KOL", AdoType::Single, 0},
    {"TMP_DART_NAZ", AdoType::VarWChar, 120},    {"TMP_DART_JM", AdoType::VarWChar, 4},
    {"TMP_DART_EDNART", AdoType::VarWChar, 120}, {"TMP_DART_EDNPRO", AdoType::VarWChar, 120},
    {"TMP_DART_EDZPOR", AdoType::VarWChar, 120}, {"TMP_DART_EDZUVO", AdoType::VarWChar, 120},
    {"TMP_DART_EDNUV1", AdoType::VarWChar, 120}, {"TMP_DART_EDNUV2", AdoType::VarWChar, 120},
    {"TMP_DART_EDNUV3", AdoType::VarWChar, 120}, {"TMP_DART_WEBTXT", AdoType::LongVarWChar, 800}};

// The declaration columns of the article, in the order of kDeklaracija from TMP_DART_NAZ on.
constexpr const char* kArticleColumns[] = {
    "DART_NAZ",    "DART_JM",     "DART_EDNART", "DART_EDNPRO", "DART_EDZPOR",
    "DART_EDZUVO", "DART_EDNUV1", "DART_EDNUV2", "DART_EDNUV3", "DART_WEBTXT"};

template <size_t N>
std::unique_ptr<Recordset> empty(const Column (&columns)[N]) {
  auto rs = std::make_unique<Recordset>();
  RsFields f = rs->Fields();
  for (const Column& c : columns) f.Append(QLatin1String(c.name), c.type, c.size);
  rs->Open();
  return rs;
}

int column(const DbResult& r, const char* name) {
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

using Values = QVector<QPair<const char*, QVariant>>;

// One row set to its type defaults first, then to the values.
bool addRow(Recordset& rs, const Values& values, QString* error) {
  if (!rs.AddNew()) {
    *error = rs.LastError();
    return false;
  }
  sy_util::RsSetDefaults(rs);
  for (const auto& [name, v] : values)
    if (!rs.Fields(QLatin1String(name)).SetValue(v)) {
      *error = rs.LastError();
      rs.CancelUpdate();
      return false;
    }
  if (rs.Update()) return true;
  *error = rs.LastError();
  return false;
}

// The lines of the document as the database gives them; false, logged and shown, when they
// cannot be read.
bool lines(const QString& jed, const QString& isp, qint32 rbr, const char* procedure,
           DbResult* rows) {
  DbConnection* c = tradedb::connection();
  const QString table = procdoc::PnabTable();
  if (c && !table.isEmpty() &&
      c->query(QStringLiteral("SELECT * FROM %1 WHERE PNAB_JED = ? AND PNAB_ISP = ? AND "
                              "PNAB_RBR = ? ORDER BY AUTOID")
                   .arg(table),
               {tradedb::key(jed, 4), tradedb::key(isp, 3), rbr}, *rows))
    return true;
  app().err.Log(0, c ? c->lastError() : QStringLiteral("Baza podataka nije otvorena."),
                QStringLiteral("na_e_ur0"), QLatin1String(procedure), QStringLiteral("na_e_ur0"));
  return false;
}

std::unique_ptr<Recordset> failed(const QString& error, const char* procedure) {
  app().err.Log(0, error, QStringLiteral("na_e_ur0"), QLatin1String(procedure),
                QStringLiteral("na_e_ur0"));
  return nullptr;
}

}  // namespace

std::unique_ptr<Recordset> EtiketeCijena_Pripremi(const QString& jed, const QString& isp,
                                                  qint32 rbr) {
  const char* procedure = "EtiketeCijena_Pripremi";
  DbResult r;
  if (!lines(jed, isp, rbr, procedure, &r)) return nullptr;
  auto rs = empty(kCijena);
  const int art = column(r, "PNAB_ART"), kol = column(r, "PNAB_KOL");
  const int pjed = column(r, "PNAB_JED"), pisp = column(r, "PNAB_ISP");
  const int prbr = column(r, "PNAB_RBR"), dat = column(r, "PNAB_DAT");
  const int cbp = column(r, "PNAB_CBP"), csp = column(r, "PNAB_CSP");
  QString error;
  for (const auto& row : r.rows) {
    if (!addRow(*rs,
                {{"TMP_ART", tradedb::text(row.value(art)).left(25)},
                 {"TMP_KOL", row.value(kol)},
                 {"TMP_DCIJ_JED", tradedb::text(row.value(pjed)).left(4)},
                 {"TMP_DCIJ_ISP", tradedb::text(row.value(pisp)).left(3)},
                 {"TMP_DCIJ_RBR", row.value(prbr)},
                 {"TMP_DCIJ_DAT", row.value(dat)},
                 {"TMP_DCIJ_CBP", row.value(cbp)},
                 {"TMP_DCIJ_CSP", row.value(csp)},
                 {"TMP_DCIJ_MSR", 0},
                 {"TMP_DCIJ_OLD_CBP", 0},
                 {"TMP_DCIJ_OLD_CSP", 0},
                 {"TMP_PDOK_KOL", row.value(kol)},
                 {"TMP_PDOK_MPC", row.value(csp)},
                 {"TMP_PDOK_MPR", 0},
                 {"TMP_PDOK_NAP", QString()}},
                &error))
      return failed(error, procedure);
    QCoreApplication::processEvents();
  }
  if (rs->RecordCount() > 0) rs->MoveFirst();
  return rs;
}

std::unique_ptr<Recordset> EtiketeDeklaracija_Pripremi(const QString& jed, const QString& isp,
                                                       qint32 rbr) {
  const char* procedure = "EtiketeDeklaracija_Pripremi";
  DbResult r;
  if (!lines(jed, isp, rbr, procedure, &r)) return nullptr;
  DbConnection* c = tradedb::connection();
  auto rs = empty(kDeklaracija);
  const int art = column(r, "PNAB_ART"), kol = column(r, "PNAB_KOL");
  QStringList names;
  for (const char* n : kArticleColumns) names << QLatin1String(n);
  QString error;
  for (const auto& row : r.rows) {
    QVector<QVariant> article;
    const tradedb::Found found = tradedb::firstRow(
        *c, names.join(QLatin1Char(',')), QStringLiteral("DART"), QStringLiteral("DART_SIF = ?"),
        {tradedb::key(tradedb::text(row.value(art)), 25)}, &article);
    if (found == tradedb::Found::Failed) return failed(c->lastError(), procedure);
    Values values = {{"TMP_ART", tradedb::text(row.value(art)).left(25)},
                     {"TMP_KOL", row.value(kol)}};
    // Each text cut to the width of its column in the label set.
    for (int i = 0; i < names.size(); ++i) {
      const Column& to = kDeklaracija[i + 2];
      values.push_back({to.name, tradedb::text(article.value(i)).left(to.size)});
    }
    if (!addRow(*rs, values, &error)) return failed(error, procedure);
  }
  if (rs->RecordCount() > 0) rs->MoveFirst();
  return rs;
}

}  // namespace proclabels
