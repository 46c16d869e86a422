// The attachments of the digital registry: the temporary recordset of a document, its
// save into the registry of the year with the files' bytes, and the stored copy to show.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "company/recordset.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/attachments/naps2scan.h"
#include "exchangefiles.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace {

class Attachments : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::Table205(db()));  // DREG2024, the registry of the business year
  }
  QString file(const char* name, const QByteArray& bytes) {
    const QString p = d->t.path(QString::fromUtf8(name));
    EXPECT_TRUE(exchangefiles::WriteFile(p, bytes));
    return p;
  }
};

TEST(AttachmentRows, OrdersFollowTheLastRowAndRowsAreStamped) {
  auto tmp = dreg::NewTmpDreg();
  EXPECT_EQ(dreg::NextOrder(*tmp), 1);
  const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
  ASSERT_TRUE(dreg::WriteRow(*tmp, true, 1, QStringLiteral("/a.pdf"), 0, when));
  ASSERT_TRUE(dreg::WriteRow(*tmp, true, 5, QStringLiteral("/b.pdf"), 0, when));
  ASSERT_TRUE(dreg::WriteRow(*tmp, true, 2, QString(300, u'x'), 0, when));
  EXPECT_EQ(dreg::NextOrder(*tmp), 3);  // the last row's order, not the largest
  EXPECT_EQ(tmp->Fields(QStringLiteral("DREG_FILE")).Value().toString().size(), 255);
  EXPECT_EQ(tmp->Fields(QStringLiteral("DREG_TIMESTAMP")).Value().toString(),
            QStringLiteral("20240506070809"));
  struct Case {
    const char* name;
    dreg::Viewer viewer;
  };
  for (const Case& c :
       {Case{"racun.PDF", dreg::Viewer::Pdf}, Case{"e.xml", dreg::Viewer::Xml},
        Case{"slika.jpg", dreg::Viewer::Picture}, Case{"x.png", dreg::Viewer::Picture}})
    EXPECT_EQ(dreg::ViewerFor(QString::fromLatin1(c.name)), c.viewer) << c.name;
}

TEST_P(Attachments, SaveStoresTheBytesKeepsStoredRowsAndDeletesRemovedOnes) {
  const QString a = file("račun.pdf", "%PDF-1 prvi"), b = file("slika.jpg", "JPEG");
  auto tmp = dreg::NewTmpDreg();
  const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5));
  ASSERT_TRUE(dreg::WriteRow(*tmp, true, 1, a, 0, when));
  ASSERT_TRUE(dreg::WriteRow(*tmp, true, 2, b, 0, when));
  QString error;
  ASSERT_TRUE(dreg::SaveDocument(db(), "2024", "ZNAB", "PRI/12", *tmp, &error))
      << error.toStdString();
  ASSERT_TRUE(QFile::remove(a));  // stored rows no longer need their file

  auto listed = dreg::NewTmpDreg();
  ASSERT_TRUE(dreg::LoadDocument(db(), "2024", "ZNAB", "PRI/12", *listed, &error));
  ASSERT_EQ(listed->RecordCount(), 2);
  EXPECT_EQ(listed->Fields(QStringLiteral("DREG_FILE")).Value().toString(),
            QStringLiteral("račun.pdf"));
  EXPECT_EQ(listed->Fields(QStringLiteral("DREG_DATALEN")).Value().toInt(), 11);

  const QString copy =
      dreg::StoredCopy(db(), "2024", "ZNAB", "PRI/12", 1, QStringLiteral("račun.pdf"), &error);
  ASSERT_FALSE(copy.isEmpty()) << error.toStdString();
  QFile c(copy);
  ASSERT_TRUE(c.open(QIODevice::ReadOnly));
  EXPECT_EQ(c.readAll(), QByteArray("%PDF-1 prvi"));
  EXPECT_TRUE(
      dreg::StoredCopy(db(), "2024", "ZNAB", "PRI/12", 9, QStringLiteral("račun.pdf"), &error)
          .isEmpty());
  EXPECT_TRUE(error.isEmpty());

  // The second row removed: saved again, the first keeps its bytes, the second is gone.
  listed->MoveLast();
  ASSERT_TRUE(listed->Delete());
  ASSERT_TRUE(dreg::SaveDocument(db(), "2024", "ZNAB", "PRI/12", *listed, &error))
      << error.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT DREG_FILE FROM DREG2024")), QStringList{"račun.pdf"});
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DREG_DATABINARY FROM DREG2024")).toByteArray(),
            QByteArray("%PDF-1 prvi"));
}

TEST_P(Attachments, OnlyRegularFilesAreReadAndAFailedSaveWritesNothing) {
  const QString a = file("a.pdf", "A");
  auto tmp = dreg::NewTmpDreg();
  const QDateTime when = QDateTime::currentDateTime();
  ASSERT_TRUE(dreg::WriteRow(*tmp, true, 1, a, 0, when));
  ASSERT_TRUE(dreg::WriteRow(*tmp, true, 2, d->t.dataDir(), 0, when));  // a folder
  QString error;
  EXPECT_FALSE(dreg::SaveDocument(db(), "2024", "FZGP", "TM/1", *tmp, &error));
  EXPECT_TRUE(error.contains(d->t.dataDir())) << error.toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("DREG2024")), 0);
  EXPECT_FALSE(dreg::SaveDocument(db(), "20x4", "FZGP", "TM/1", *tmp, &error));
}

INSTANTIATE_TEST_SUITE_P(Engines, Attachments, ::testing::ValuesIn(testProviders()), providerName);

TEST(Scanner, OutputPathAndArguments) {
  TestContext t;
  EXPECT_EQ(naps2::OutputPath(1), QDir(t.dataDir()).filePath(QStringLiteral("TEMP/Scan001.pdf")));
  EXPECT_EQ(naps2::Arguments(QStringLiteral("/t/Scan001.pdf"), QStringLiteral("Moj profil")),
            (QStringList{"console", "--output", "/t/Scan001.pdf", "--profile", "Moj profil",
                         "--verbose", "--force"}));
}

}  // namespace
