#include "report/reportfiledialog.h"
#include <gtest/gtest.h>

// The chosen type's suffix is added to a name that lacks it, whatever the case of the one
// typed; a type of any file or a name of another type keeps the name as typed plus its own.
TEST(ReportFileDialog, TheChosenTypesSuffixIsAddedWhenMissing) {
  const QString saveAs =
      QStringLiteral("Adobe PDF Files (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf");
  const QString excel = QStringLiteral("Excel Files (*.xls;*.xlsx)|*.xls;*.xlsx");
  const QString any = QStringLiteral("Sve datoteke (*.*)|*.*");
  struct Case {
    QString name, filter;
    int index;
    QString expected;
  };
  const Case cases[] = {
      {"/tmp/IZV200461", saveAs, 1, "/tmp/IZV200461.pdf"},
      {"/tmp/IZV200461", saveAs, 2, "/tmp/IZV200461.rtf"},
      {"/tmp/lista.PDF", saveAs, 1, "/tmp/lista.PDF"},
      {"/tmp/lista.", saveAs, 1, "/tmp/lista.pdf"},
      {"/tmp/lista.rtf", saveAs, 1, "/tmp/lista.rtf.pdf"},
      {"stanje", excel, 1, "stanje.xls"},
      {"stanje.xlsx", excel, 1, "stanje.xlsx"},
      {"stanje", any, 1, "stanje"},
      {"stanje", saveAs, 3, "stanje"},
      {"", saveAs, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReportFileDialog::withTypeSuffix(c.name, c.filter, c.index), c.expected)
        << c.name.toStdString() << " #" << c.index;

  // The dialog's answer gets it too; a cancel leaves the name alone.
  ReportFileDialog d;
  d.Filter = saveAs;
  d.FileName = QStringLiteral("IZV200461");
  d.responder = [](ReportFileDialog& r) {
    r.FileName = QStringLiteral("/tmp/primka");
    r.FilterIndex = 1;
    return true;
  };
  ASSERT_TRUE(d.ShowSave());
  EXPECT_EQ(d.FileName, QStringLiteral("/tmp/primka.pdf"));
  d.FileName = QStringLiteral("IZV200461");
  d.responder = [](ReportFileDialog&) { return false; };
  EXPECT_FALSE(d.ShowSave());
  EXPECT_EQ(d.FileName, QStringLiteral("IZV200461"));
}
