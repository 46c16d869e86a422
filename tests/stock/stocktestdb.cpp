#include "stocktestdb.h"
#include <QDateTime>
#include "schema/sy_table.h"

StockTestDb::StockTestDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
}

bool StockTestDb::makeTables() {
  // PJED, RISP, DCIJ, DOBR; the year's stock ledger, invoice, delivery-note and re-charge
  // lines, work orders and production records.
  for (int number : {104, 121, 125, 127, 241, 242, 234, 240, 247, 248, 249, 861, 862, 863}) {
    const sy_table::TableDef* found = nullptr;
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (def.number == number) found = &def;
    if (!found || !sy_table::TableByNumber(db, number, QString())) return false;
    if (!exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(*found, QString())))
      return false;
  }
  return true;
}

qint64 StockTestDb::insert(const QString& table, const QHash<QString, QVariant>& values,
                           bool withId) {
  QStringList names, marks;
  QVariantList params;
  for (auto it = values.begin(); it != values.end(); ++it) {
    names << it.key();
    marks << QStringLiteral("?");
    params << it.value();
  }
  qint64 id = 0;
  if (!conn().exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                       names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                       marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                   params, nullptr, withId ? &id : nullptr))
    ADD_FAILURE() << table.toStdString() << ": " << conn().lastError().toStdString();
  return id;
}

Currency Cur(const char* text) {
  Currency c;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), c)) << text;
  return c;
}

QVariant CurV(const char* text) {
  return QVariant::fromValue(Cur(text));
}

qint64 StockTestDb::line(const QString& unit, const QString& kind, int number, int position,
                         const QDate& date, int direction, const QString& article, double quantity,
                         const char* nc, const char* nv, const QHash<QString, QVariant>& extra) {
  QHash<QString, QVariant> v{{"PDOK_JED", unit},     {"PDOK_ISP", kind},
                             {"PDOK_RBR", number},   {"PDOK_BLR", 0},
                             {"PDOK_POZ", position}, {"PDOK_DAT", date},
                             {"PDOK_XX", direction}, {"PDOK_VP", QStringLiteral("R")},
                             {"PDOK_ART", article},  {"PDOK_KOL", quantity},
                             {"PDOK_NC", CurV(nc)},  {"PDOK_NV", CurV(nv)}};
  for (auto it = extra.begin(); it != extra.end(); ++it) v.insert(it.key(), it.value());
  return insert(QStringLiteral("PDOK2024"), v);
}

qint64 StockTestDb::header(const QString& unit, const QString& kind, int number, const QDate& date,
                           const QString& reference, const QVariant& nv) {
  return insert(QStringLiteral("ZDOK2024"), {{"ZDOK_JED", unit},
                                             {"ZDOK_ISP", kind},
                                             {"ZDOK_RBR", number},
                                             {"ZDOK_DAT", date},
                                             {"ZDOK_BPI", reference},
                                             {"ZDOK_NV", nv}});
}

void StockTestDb::kind(const QString& code, int direction, int nokur) {
  insert(QStringLiteral("RISP"),
         {{"RISP_SIF", code}, {"RISP_TIP", direction}, {"RISP_NOKUR", nokur}});
}

void StockTestDb::unit(const QString& code, const QVariant& onv) {
  insert(QStringLiteral("PJED"), {{"PJED_SIF", code}, {"PJED_NAZ", code}, {"PJED_ONV", onv}});
}

QString StockTestDb::pv(qint64 autoId, const QString& table, const QString& prefix) {
  const QVariantMap r = row(
      QStringLiteral("SELECT %1_NC AS NC, %1_NV AS NV FROM %2 WHERE AUTOID = ?").arg(prefix, table),
      {autoId});
  auto text = [](const QVariant& v) {
    return v.isNull() ? QStringLiteral("-") : stock::CurrencyOf(v).toPlainString();
  };
  return text(r.value("NC")) + QLatin1Char('/') + text(r.value("NV"));
}

void StockTestDb::fillLedger(int articles, int linesPerArticle) {
  DbTransaction tx(conn());
  int number = 0;
  for (int a = 0; a < articles; ++a) {
    const QString art = QStringLiteral("A%1").arg(a, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < linesPerArticle; ++i) {
      const QDate day = QDate(2024, 1, 1).addDays((i * 13 + a) % 366);
      ++number;
      if (i % 3 == 0)
        line("P1", "ULZ", number, 1, day, 1, art, 7 + (i + a) % 5, "1.30",
             QByteArray::number(1.3 * (7 + (i + a) % 5), 'f', 2).constData());
      else
        line("P1", "IZL", number, 1, day, 2, art, 1 + (i * a) % 4);
      header("P1", i % 3 == 0 ? "ULZ" : "IZL", number, day, QString(), CurV("0"));
    }
  }
  EXPECT_TRUE(tx.commit());
}
