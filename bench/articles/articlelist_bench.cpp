#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "articles/reckoning/articlecodechange.h"
#include "articles/reckoning/articlelist.h"
#include "benchsupport.h"
#include "codes/codeusage.h"
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "listbench.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/sygrid.h"

// The article list over 100,000 articles with stock and prices (targets: 0.5 s on SQLite, 1 s
// on PostgreSQL, run under bench/with-pg), and the code change of an article over 1,000,000
// document lines on SQLite (target: 5 s).
namespace {

constexpr int kArticles = 100000;
constexpr int kLines = 1 << 20;  // 1,048,576 lines over four line tables

std::unique_ptr<TestCompanyDb> listCompany(const std::string& provider) {
  auto d = std::make_unique<TestCompanyDb>(provider);
  d->t.ctx.CheckTableExist = 1;
  if (!d->open() || !sy_table::Table124(d->db)) return nullptr;
  DbConnection& conn = d->conn();
  DbTransaction tx(conn);
  for (int start = 0; start < kArticles; start += 500) {
    QStringList rows;
    QVariantList params;
    for (int i = start; i < start + 500; ++i) {
      rows << QStringLiteral("(?, ?, 'KG', 'R', ?, 'P25', ?, ?, ?, 0)");
      params << QString::number(100000 + i) << QStringLiteral("Pšenica razred %1").arg(i)
             << QStringLiteral("0%1").arg(i % 40) << double(i % 1000) << 10.0 + i % 50
             << 12.5 + i % 50;
    }
    if (!conn.exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_JM, DART_TIP, "
                                  "DART_GRU, DART_POR, DART_ZAL, DART_CBP, DART_CSP, DART_AKT) "
                                  "VALUES ") +
                       rows.join(QLatin1Char(',')),
                   params))
      return nullptr;
  }
  if (!tx.commit()) return nullptr;
  return d;
}

// The list's reading on its first activation and its grid bound to it, with the list's columns.
void ArticleListOpen(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testProviders().size() < 2)
    return state.SkipWithError("KORVENA_TEST_PG is not set");
  auto d = listCompany(provider);
  if (!d) return state.SkipWithError("no database");
  SyGrid grid;
  grid.resize(1200, 700);
  // The list's default columns, as the form reads them.
  const QStringList fields = QStringLiteral(
                                 "DART_SIF DART_SN DART_NAZ DART_JM DART_PAK DART_ZAL DART_CBP "
                                 "DART_CSP DART_TIP DART_KAT DART_EAN DART_DZSKPDID DART_GRU "
                                 "DART_POR DART_LOK DART_EDT1 DART_VPN DART_ZPNA DART_NOIC "
                                 "DART_RUC DART_KALO DART_SPRO DART_DOB DART_SAKD DART_MIN "
                                 "DART_MAX DART_AKT DART_USR DART_BCK DART_WEBNOA DART_WEBKAT "
                                 "DART_KOMKPR DART_KEUBGR DART_KEUBKL DART_TEZINA DART_POVRAT "
                                 "DART_SBP DART_LOT DART_OTPADKBO DART_SNORM DART_TXT DART_TXTEU "
                                 "DART_PICTURE DART_FALT DART_TIMESTAMP")
                                 .split(QLatin1Char(' '));
  QVector<SyGridColumn> columns;
  for (const QString& f : fields) {
    SyGridColumn c{f, f, 1200};
    if (f.startsWith(QLatin1String("DART_C")))
      c.numberFormat = QStringLiteral("###,###,##0.00;;#;#");
    columns << c;
  }
  grid.setColumns(columns);
  grid.show();
  std::vector<double> opens;
  for (auto _ : state) {
    QVariantList params;
    const QString sql = article_list::ListSql(d->conn().dialect(), {}, false, &params, fields);
    Recordset rs;
    QElapsedTimer clock;
    clock.start();
    if (!rs.Open(sql, d->db, params)) return state.SkipWithError("open");
    opens.push_back(double(clock.nsecsElapsed()) / 1e6);
    grid.setRecordset(&rs);
    QCoreApplication::processEvents();
    if (rs.RecordCount() != kArticles) return state.SkipWithError("rows");
    grid.setRecordset(nullptr);
  }
  std::sort(opens.begin(), opens.end());
  state.counters["read_ms"] = opens.empty() ? 0 : opens[opens.size() / 2];
}
BENCHMARK_CAPTURE(ArticleListOpen, SQLite, std::string("ACCESS"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(ArticleListOpen, PostgreSQL, std::string("MSSQL"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Four line tables of 262,144 lines each over 1,000 articles, and every other table that
// holds article codes; each iteration moves one article's lines to a new code and back.
void ArticleCodeChange(benchmark::State& state) {
  TestCompanyDb d("ACCESS");
  d.t.ctx.CheckTableExist = 1;
  if (!d.open() || !sy_table::Table124(d.db)) return state.SkipWithError("no database");
  QSet<int> made;
  for (const code_usage::Holder& h : code_usage::HoldersOf(QStringLiteral("DART")))
    if (!made.contains(h.table->number) && h.table->rule != sy_table::NameRule::Day) {
      made.insert(h.table->number);
      if (!sy_table::TableByNumber(d.db, h.table->number, QString()))
        return state.SkipWithError("tables");
    }
  if (!sy_table::TableByNumber(d.db, 9, QString())) return state.SkipWithError("audit log");
  DbConnection& conn = d.conn();
  if (!conn.exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ) VALUES ('A7', 'Pšenica')")))
    return state.SkipWithError("article");
  for (const char* t : {"PNAB", "POTP", "PPRO", "PDOK"}) {
    const QString table = QLatin1String(t) + QStringLiteral("2024"), p = QLatin1String(t);
    // One line with every required column, doubled until there are enough.
    QStringList cols, values;
    for (const DbColumn& c : conn.tableColumns(table)) {
      if (c.autoIncrement || c.name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0)
        continue;
      cols << c.name;
      if (c.adoType == AdoType::VarWChar || c.adoType == AdoType::LongVarWChar)
        values << QStringLiteral("'1'");
      else if (c.adoType == AdoType::Date || c.adoType == AdoType::DBTimeStamp)
        values << QStringLiteral("'2024-03-01 00:00:00'");
      else if (c.adoType == AdoType::LongVarBinary)
        values << QStringLiteral("NULL");
      else
        values << QStringLiteral("1");
    }
    const QString list = cols.join(QLatin1Char(','));
    if (!conn.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, list, values.join(QLatin1Char(',')))))
      return state.SkipWithError("line");
    for (int i = 0; i < 18; ++i)
      if (!conn.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1").arg(table, list)))
        return state.SkipWithError("lines");
    if (!conn.exec(QStringLiteral("UPDATE %1 SET %2_ART = 'A' || (AUTOID % 1000)").arg(table, p)))
      return state.SkipWithError("codes");
  }
  article_codechange::Options o;
  o.businessYear = 2024;
  o.years = 0;
  bool forth = true;
  for (auto _ : state) {
    const QString from = forth ? QStringLiteral("A7") : QStringLiteral("NOVA-7");
    const QString to = forth ? QStringLiteral("NOVA-7") : QStringLiteral("A7");
    const auto r = article_codechange::Change(conn, {{from, to}}, o);
    if (!r.ok) return state.SkipWithError(qPrintable(r.error));
    state.counters["moved"] = double(r.rows);
    forth = !forth;
  }
  state.counters["lines"] = kLines;
}
BENCHMARK(ArticleCodeChange)->Unit(benchmark::kMillisecond)->Iterations(4);

const bool checks = benchsupport::Limit("articles: list of 100,000 on SQLite",
                                        "ArticleListOpen/SQLite", "", 500, " ms") &&
                    benchsupport::Limit("articles: list of 100,000 on PostgreSQL",
                                        "ArticleListOpen/PostgreSQL", "", 1000, " ms") &&
                    benchsupport::Limit("articles: code change over 1,048,576 lines",
                                        "ArticleCodeChange", "", 5000, " ms");

// The list at 100,000 and 1,000,000 articles on both engines, with a name typed into its
// filter bar (support/listbench.h).
const QStringList kListColumns = {"DART_NAZ", "DART_SIF", "DART_JM", "DART_TIP",
                                  "DART_GRU", "DART_POR", "DART_AKT"};
const bool articleList =
    listbench::Register({"ArticleList", "articles",
                         [](TestCompanyDb& d, int rows) {
                           return sy_table::Table124(d.db) && listdata::FillArticles(d, rows);
                         },
                         [](TestCompanyDb& d, Recordset& rs) {
                           QVariantList params;
                           const QString sql = article_list::ListSql(d.conn().dialect(), {}, false,
                                                                     &params, kListColumns);
                           return RecordsetReader::Open(rs, sql, d.db, params);
                         },
                         kListColumns, "Kukuruz 43216", false});

}  // namespace
