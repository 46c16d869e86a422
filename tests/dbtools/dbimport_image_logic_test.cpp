// The picture import: files of a folder stored as the pictures of the articles they name.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "dbtools/reckoning/sy_dbimport_image_logic.h"
#include "exchangefiles.h"
#include "support/db/testdatabase.h"

namespace logic = sy_dbimport_image_logic;

namespace {

class PictureImport : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ASSERT_TRUE(d->table(QStringLiteral("DART"), {{"AUTOID", AdoType::Integer, 0, 0},
                                                  {"DART_SIF", AdoType::VarWChar, 25, 2},
                                                  {"DART_PICTURE", AdoType::VarWChar, 120, 2},
                                                  {"DART_TIMESTAMP", AdoType::VarWChar, 20, 2}}));
    ASSERT_TRUE(d->table(QStringLiteral("DIMG"), {{"AUTOID", AdoType::Integer, 0, 0},
                                                  {"DIMG_ART", AdoType::VarWChar, 25, 2},
                                                  {"DIMG_POZ", AdoType::Integer, 0, 2},
                                                  {"DIMG_PUT", AdoType::VarWChar, 255, 2},
                                                  {"DIMG_LEN", AdoType::Integer, 0, 2},
                                                  {"DIMG_IMG", AdoType::LongVarBinary, 0, 2},
                                                  {"DIMG_WEBID", AdoType::Integer, 0, 2},
                                                  {"DIMG_TIMESTAMP", AdoType::VarWChar, 20, 2}}));
    folder = d->t.path(QStringLiteral("slike"));
    QDir().mkpath(folder);
    for (const char* a : {"12345", "ABCDEFGHIJKLMNOPQRSTUVWXY", "P7"})
      ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DART (DART_SIF) VALUES (?)"),
                          {QString::fromLatin1(a)}));
  }
  logic::Outcome import(const QString& name, int call = 1, int profile = 0) {
    logic::Outcome o;
    QString error;
    EXPECT_TRUE(logic::ImportFile(conn(), conn(), folder, name, call, profile, when, &o, &error))
        << error.toStdString();
    return o;
  }
  void put(const char* name, const QByteArray& bytes) {
    ASSERT_TRUE(exchangefiles::WriteFile(QDir(folder).filePath(QString::fromUtf8(name)), bytes));
  }
  QString folder;
  QDateTime when{QDate(2024, 4, 5), QTime(6, 7, 8)};
};

TEST_P(PictureImport, FileNamedLikeAnArticleBecomesItsPictureAndASecondRunReplacesTheBytes) {
  put("12345.jpg", "prva");
  EXPECT_EQ(import(QStringLiteral("12345.jpg")), logic::Outcome::Added);
  const QString full = QDir(folder).filePath(QStringLiteral("12345.jpg"));
  const QVariantMap img = d->row(QStringLiteral("SELECT * FROM DIMG"));
  EXPECT_EQ(img.value("DIMG_ART").toString(), QStringLiteral("12345"));
  EXPECT_EQ(img.value("DIMG_POZ").toInt(), 1);
  EXPECT_EQ(img.value("DIMG_PUT").toString(), full);
  EXPECT_EQ(img.value("DIMG_IMG").toByteArray(), QByteArray("prva"));
  EXPECT_EQ(img.value("DIMG_TIMESTAMP").toString(), QStringLiteral("20240405060708"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DART_PICTURE FROM DART WHERE DART_SIF = '12345'"))
                .toString(),
            full.left(120));

  put("12345.jpg", "druga slika");
  EXPECT_EQ(import(QStringLiteral("12345.jpg")), logic::Outcome::Replaced);
  EXPECT_EQ(d->rowCount(QStringLiteral("DIMG")), 1);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DIMG_LEN FROM DIMG")).toInt(), 11);
}

TEST_P(PictureImport, NamesPathsProfilesAndFilesThatAreNotThere) {
  put("nepoznat.jpg", "x");
  EXPECT_EQ(import(QStringLiteral("nepoznat.jpg")), logic::Outcome::NoArticle);
  EXPECT_EQ(import(QStringLiteral("obrisan.jpg")), logic::Outcome::Skipped);
  // Customer profile 14: the last character of the name is the position.
  put("P7_2.png", "p");
  EXPECT_EQ(import(QStringLiteral("P7_2.png"), 1, 14), logic::Outcome::Added);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DIMG_POZ FROM DIMG WHERE DIMG_ART = 'P7'")).toInt(),
            2);
  // A code longer than 25 characters is stored cut to 25.
  put("ABCDEFGHIJKLMNOPQRSTUVWXYZZ.jpg", "l");
  EXPECT_EQ(import(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZZ.jpg")), logic::Outcome::Added);
  EXPECT_EQ(d->rowCount(QStringLiteral("DIMG")), 2);
  // By path: only a file whose full path is an article's stored picture path.
  put("bilo.jpg", "b");
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DART SET DART_PICTURE = ? WHERE DART_SIF = '12345'"),
                      {QDir(folder).filePath(QStringLiteral("bilo.jpg"))}));
  EXPECT_EQ(import(QStringLiteral("bilo.jpg"), 2), logic::Outcome::Added);
  EXPECT_EQ(import(QStringLiteral("nepoznat.jpg"), 2), logic::Outcome::NoArticle);
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_ART = '12345'")).toByteArray(),
      QByteArray("b"));
  // A link that leads out of the folder is not read.
  put("../vani.jpg", "tajno");
  ASSERT_TRUE(QFile::link(d->t.path(QStringLiteral("vani.jpg")),
                          QDir(folder).filePath(QStringLiteral("P7.jpg"))));
  EXPECT_EQ(import(QStringLiteral("P7.jpg")), logic::Outcome::Skipped);
  QStringList listed = logic::ListFolder(folder);
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXYZZ.jpg", "P7.jpg", "P7_2.png",
                                 "bilo.jpg", "nepoznat.jpg"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, PictureImport, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
