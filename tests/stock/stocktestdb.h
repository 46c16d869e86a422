#pragma once
#include <gtest/gtest.h>
#include <QDate>
#include <QHash>
#include <QStringList>
#include <functional>
#include "stock/valuation/runcontext.h"
#include "support/db/testcompanydb.h"
#include "ui/uitest.h"

// A company in business year 2024 with the stock ledger and the documents it mirrors, empty.
class StockTestDb : public TestCompanyDb {
 public:
  explicit StockTestDb(const std::string& provider);

  // Makes the tables; false when one could not be made.
  bool makeTables();
  // A row of a table from column values; its AUTOID (0 for a table without one: withId false).
  qint64 insert(const QString& table, const QHash<QString, QVariant>& values, bool withId = true);
  // A stock line: unit, kind, number, position, date, direction, article, quantity, price,
  // value; more columns in extra.
  qint64 line(const QString& unit, const QString& kind, int number, int position, const QDate& date,
              int direction, const QString& article, double quantity, const char* nc = "0",
              const char* nv = "0", const QHash<QString, QVariant>& extra = {});
  qint64 header(const QString& unit, const QString& kind, int number, const QDate& date,
                const QString& reference = QString(), const QVariant& nv = QVariant());
  void kind(const QString& code, int direction, int nokur = 0);
  void unit(const QString& code, const QVariant& onv = QVariant());
  // Articles "A00"... of unit P1 with their lines over the year, every third a priced
  // receipt; each line a document of its own with a header.
  void fillLedger(int articles, int linesPerArticle);
  // Price and value of a stock line as stored, as "price/value" ("-" for empty).
  QString pv(qint64 autoId, const QString& table = QStringLiteral("PDOK2024"),
             const QString& prefix = QStringLiteral("PDOK"));
};

Currency Cur(const char* text);
QVariant CurV(const char* text);

// The form's side of a run, recorded: the message list as it stands, and hooks into the
// progress so a test can act while the run works.
class RecordingView : public stock::RunView {
 public:
  QStringList lines;
  QStringList warnings;
  std::function<void(int)> onProgress;
  void AddLine(const QString& t) override { lines << t; }
  void ReplaceLastLine(const QString& t) override {
    if (lines.isEmpty())
      lines << t;
    else
      lines.last() = t;
  }
  void Progress(int p) override {
    if (onProgress) onProgress(p);
  }
  void ProcessEvents() override {}
  void Warn(const QString& t) override { warnings << t; }
};

class StockTest : public EngineTest<StockTestDb> {
 protected:
  void SetUp() override {
    EngineTest<StockTestDb>::SetUp();
    ASSERT_TRUE(d->makeTables());
  }
};
