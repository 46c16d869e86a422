#pragma once
#include <QVariantMap>
#include <initializer_list>
#include <utility>
#include "schematestdb.h"

// A company database of one engine with the helpers the filler tests share.
class FillersDbTest : public SchemaTest {
 protected:
  // Creates the table of a definition number under its default name, without its filler.
  bool createTable(int number);

  int rowCount(const QString& table) { return d->rowCount(table); }
  void exec(const QString& sql) { d->exec(sql); }
  // The first row of a query by column name; empty when there is none.
  QVariantMap row(const QString& sql, const QVariantList& params = {}) {
    return d->row(sql, params);
  }
  QVariant scalar(const QString& sql, const QVariantList& params = {}) {
    return d->scalar(sql, params);
  }
  QStringList column(const QString& sql, const QVariantList& params = {}) {
    return d->column(sql, params);
  }
  // Each listed column of the row holds the value (a number compared as a number).
  static void expectRow(const QVariantMap& row,
                        std::initializer_list<std::pair<const char*, QVariant>> values);

  QStringList messages() { return d->t.prompts(); }
  QString errorLog() { return d->t.errorLog(); }
};
