#pragma once
#include <QDateTime>
#include <vector>
#include "report/listprintwindow.h"

class ReportDocument;

// The list of the known companies of "Recents.dat", production before archive.
class syLibFrmCompanyPrint : public ListPrintWindow {
  Q_OBJECT
 public:
  struct Recent {
    int TMP_RECENT_ID = 0;
    QString TMP_RECENT_NAZ;
    QString TMP_RECENT_PATH;
    QString TMP_RECENT_PROVIDER;
    QString TMP_RECENT_DRIVER;
    QString TMP_RECENT_DATASOURCE;
    QString TMP_RECENT_INITCATALOG;
    QString TMP_RECENT_USERNAME;
    QString TMP_RECENT_ARHIVA = QStringLiteral("0");
    QString TMP_RECENT_DEF = QStringLiteral("0");
  };

  // recentsFile: "Recents.dat" in the folder of the "CurDir" option, or the data folder.
  syLibFrmCompanyPrint(const ListPrintSettings& settings, const QString& recentsFile,
                       QWidget* parent = nullptr);

  // The entries of the file's lines, read as the company list reads them; entries without
  // a name are counted but left out. Sorted by archive flag, then number.
  static std::vector<Recent> crTMPRECENT(const QStringList& lines);
  // The lines of the file, decoded as the company list decodes them; a missing file gives
  // none.
  static QStringList ReadRecentsFile(const QString& path);

  static QStringList SideColumns();
  static void PrintList(ReportDocument& doc, const std::vector<Recent>& rows, ReportSheet* side);

 protected:
  void setPageTexts() override;
  QStringList sideColumns() const override { return SideColumns(); }
  void buildList(ReportSheet* side) override;
  QString xlsName() const override { return QStringLiteral("PopisFirmi"); }

 private:
  QString file_;
};
