#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"

class DbConnection;

// The reckoning of the import wizard: the chosen file with its preview and field map, the
// confirmation, and the import into the table in one transaction.
class sy_dbimport_logic {
 public:
  // The rows the preview shows.
  static constexpr int kPreviewRows = 50;

  // p_key: the key fields separated by ",".
  sy_dbimport_logic(DbConnection& conn, const QString& p_tablename, const QString& p_key,
                    bool p_uniquekey);
  // False with error() when the table is not one of the database.
  bool Prepare();
  const QString& error() const { return error_; }

  // The file chosen in the open dialog (the only file imported) and its code page.
  QString FileName;
  exchange::CodePage codePage = exchange::CodePage::Auto;
  // "Uključi brisanje sadržaja tabele prije importa podataka".
  bool DeleteFirst = false;

  // Reads the file's fields and first rows; the field map starts from the names.
  bool LoadPreview();
  QStringList FileFields;
  QVector<QVector<QVariant>> PreviewRows;
  // Per file field: index into TableColumns(), -1 left out.
  QVector<int> Mapping;
  QStringList TableColumns() const;

  // "&Naprijed >": false after the message when the file is missing or not confirmed.
  bool ConfirmStart();
  // The import; the result text of the result page.
  QString Run(const std::function<void(int)>& progress);
  const exchange::ImportResult& result() const { return result_; }

 private:
  DbConnection& conn_;
  QString table_;
  QStringList keys_;
  bool unique_;
  exchange::TableImport import_;
  exchange::ImportResult result_;
  QString error_;
};
