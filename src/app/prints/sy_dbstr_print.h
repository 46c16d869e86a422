#pragma once
#include <vector>
#include "report/listprintwindow.h"

class ReportDocument;

// The list of the structure tool's tables with their descriptions and record counts.
class sy_dbstr_print : public ListPrintWindow {
  Q_OBJECT
 public:
  struct CatalogueRow {
    QString TMP_NAZTAB;
    QString TMP_OPITAB;
    double TMP_RNOTAB = 0;
  };
  // The company database the list names.
  struct Database {
    QString provider;  // "ACCESS" or "MSSQL"
    QString dataSource;
    QString initCatalog;
  };

  sy_dbstr_print(const ListPrintSettings& settings, const std::vector<CatalogueRow>& rows,
                 const Database& db, QWidget* parent = nullptr);

  // Keeps a copy of the catalogue rows and shows the window modally.
  static void Form_Init(const ListPrintSettings& settings, const std::vector<CatalogueRow>& rows,
                        const Database& db);

  static QStringList SideColumns();
  // The whole catalogue (any filter of the tool does not apply), in name order.
  static void PrintList(ReportDocument& doc, std::vector<CatalogueRow> rows, const Database& db,
                        ReportSheet* side);

 protected:
  void setPageTexts() override;
  QStringList sideColumns() const override { return SideColumns(); }
  void buildList(ReportSheet* side) override { PrintList(doc, rows_, db_, side); }
  QString xlsName() const override { return QStringLiteral("PopisTabela"); }

 private:
  std::vector<CatalogueRow> rows_;
  Database db_;
};
