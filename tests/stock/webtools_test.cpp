#include "stock/datacheck/webtools.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include "schema/sy_table.h"
#include "stock/forms/rk_u_chk.h"
#include "stock/registerforms.h"
#include "stocktestdb.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/sylibclspopupmenu.h"

using datacheck::WebTools;

namespace {

QByteArray pictureBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray smallPicture(const char* format) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::green);
  return pictureBytes(image, format);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class WebToolsTest : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    // DART, DIMG.
    for (int n : {124, 178}) ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
    settings.dataDir = d->t.dataDir();
    settings.pictureFolder = d->t.path(QStringLiteral("product-image"));
    settings.converter = QStringLiteral(PNG2JPGCMD);
  }
  void article(const QString& code, const QString& picture = QString()) {
    tradedb::RowInserter ins(conn(), QStringLiteral("DART"));
    ASSERT_TRUE(ins.insert({{"DART_SIF", code}, {"DART_NAZ", code}, {"DART_PICTURE", picture}}))
        << ins.lastError().toStdString();
  }
  void picture(const QString& code, int position, const QString& put, const QByteArray& bytes) {
    tradedb::RowInserter ins(conn(), QStringLiteral("DIMG"));
    ASSERT_TRUE(ins.insert({{"DIMG_ART", code},
                            {"DIMG_POZ", position},
                            {"DIMG_PUT", put},
                            {"DIMG_LEN", int(bytes.size())},
                            {"DIMG_IMG", bytes}}))
        << ins.lastError().toStdString();
  }
  // "position name" of the article's pictures, in order.
  QStringList pictures(const QString& code) {
    DbResult r;
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT DIMG_POZ, DIMG_PUT FROM DIMG WHERE DIMG_ART "
                                            "= ? ORDER BY DIMG_POZ"),
                             {code}, r));
    QStringList out;
    for (const auto& row : r.rows) out << row[0].toString() + u' ' + row[1].toString();
    return out;
  }
  WebTools tools() {
    WebTools t(view, conn(), conn(), settings);
    t.beep = [this] { ++beeps; };
    return t;
  }
  // The shop's custom-field table as it is copied into the company database.
  void customFieldTable() {
    ASSERT_TRUE(d->exec(QStringLiteral(
        "CREATE TABLE LCJG6_VIRTUEMART_PRODUCT_CUSTOMFIELDS (PRODUCT_SKU VARCHAR(64), "
        "VIRTUEMART_CUSTOM_ID INTEGER, VIRTUEMART_CUSTOMFIELD_ID INTEGER, CUSTOMFIELD_VALUE "
        "VARCHAR(255))")));
  }
  QString temp(const QString& name) const { return d->t.path(QStringLiteral("TEMP/") + name); }

  datacheck::WebToolsSettings settings;
  RecordingView view;
  int beeps = 0;
};

}  // namespace

// One sheet: a product folder with a JPEG main picture, a PNG and a text file; a row without
// a picture; a 75-character picture name in capitals; a code missing from the articles; a
// shop id that climbs out of the product folders.
TEST_P(WebToolsTest, SpreadsheetFillsWebFieldsAndRenamesPictures) {
  const QString longName = QString(71, QLatin1Char('n')) + QStringLiteral(".JPG");
  for (const char* code : {"A1", "A2", "A3"}) article(QString::fromLatin1(code), "stara.jpg");
  picture("A1", 1, "stara.jpg", smallPicture("JPG"));
  picture("A2", 1, "stara.jpg", smallPicture("JPG"));
  picture("A3", 1, "stara.jpg", smallPicture("JPG"));
  const QByteArray jpeg = smallPicture("JPG"), png = smallPicture("PNG");
  ASSERT_TRUE(writeFile(temp("PRODUCTS/101/glavna.jpg"), jpeg));
  ASSERT_TRUE(writeFile(temp("PRODUCTS/101/druga.png"), png));
  ASSERT_TRUE(writeFile(temp("PRODUCTS/101/opis.txt"), "tekst"));
  ASSERT_TRUE(writeFile(temp("PRODUCTS/103/") + longName, jpeg));
  ASSERT_TRUE(writeFile(temp("PRODUCTS/104/a4.gif"), jpeg));
  ASSERT_TRUE(writeFile(d->t.path(QStringLiteral("izvan/x.jpg")), jpeg));

  const QString script = QStringLiteral(R"(
import sys, xlwt
b = xlwt.Workbook(encoding='utf-8')
s = b.add_sheet('List1')
rows = [['SIF', 'ID', 'X', 'KAT', 'PRO', 'Y', 'SLIKA'],
        ['A1', 101, '', 7, 9, '', 'C:\\web\\slike\\glavna.jpg'],
        ['A2', 102, '', 8, 10, '', ''],
        ['A3', 103, '', 5, 6, '', 'slike/' + sys.argv[2]],
        ['A4', 104, '', 1, 1, '', 'a4.gif'],
        ['A5', '../izvan', '', 1, 1, '', 'x.jpg']]
for r, row in enumerate(rows):
  for c, v in enumerate(row): s.write(r, c, v)
b.save(sys.argv[1])
)");
  QProcess py;
  // Debian's python3, which has the packages of tools/packages.txt.
  py.start(QStringLiteral("/usr/bin/python3"),
           {QStringLiteral("-c"), script, temp(QStringLiteral("BELUN_ARTIKLI.XLS")), longName});
  ASSERT_TRUE(py.waitForFinished(60000) && py.exitCode() == 0) << py.readAllStandardError().data();

  tools().Uvoz_ArtikliXls();

  const QVariantMap a1 = d->row(QStringLiteral("SELECT * FROM DART WHERE DART_SIF = 'A1'"));
  EXPECT_EQ(a1.value("DART_WEBNOA").toInt(), 1);
  EXPECT_EQ(QStringList({a1.value("DART_EDL1").toString(), a1.value("DART_EDL2").toString(),
                         a1.value("DART_EDL3").toString(), a1.value("DART_EDL4").toString()}),
            QStringList({"ID", "CATEGORY_ID", "MANUFACTURE_ID", "SLIKA"}));
  EXPECT_EQ(QStringList({a1.value("DART_EDT1").toString(), a1.value("DART_EDT2").toString(),
                         a1.value("DART_EDT3").toString(), a1.value("DART_EDT4").toString()}),
            QStringList({"101", "7", "9", "glavna.jpg"}));
  EXPECT_EQ(a1.value("DART_PICTURE").toString(), QStringLiteral("A1.jpg"));
  EXPECT_EQ(pictures("A1"), QStringList({"1 A1.jpg", "2 A1-2.png"}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_PUT = 'A1-2.png'"))
                .toByteArray(),
            png);
  EXPECT_EQ(QDir(temp("ORVESSA/PRODUCTS/A1")).entryList(QDir::Files, QDir::Name),
            QStringList({"A1-2.png", "A1.jpg", "opis.txt"}));

  // No picture path: the fields only.
  const QVariantMap a2 = d->row(QStringLiteral("SELECT * FROM DART WHERE DART_SIF = 'A2'"));
  EXPECT_EQ(a2.value("DART_EDT1").toString(), QStringLiteral("102"));
  EXPECT_EQ(a2.value("DART_PICTURE").toString(), QStringLiteral("stara.jpg"));
  EXPECT_EQ(pictures("A2"), QStringList({"1 stara.jpg"}));

  // The long name in two parts; its capital extension is no picture, so the old one stays.
  const QVariantMap a3 = d->row(QStringLiteral("SELECT * FROM DART WHERE DART_SIF = 'A3'"));
  EXPECT_EQ(a3.value("DART_EDT4").toString(), longName.left(60));
  EXPECT_EQ(a3.value("DART_EDT5").toString(), longName.mid(60));
  EXPECT_EQ(a3.value("DART_PICTURE").toString(), QStringLiteral("A3.JPG"));
  EXPECT_EQ(pictures("A3"), QStringList({"1 stara.jpg"}));

  EXPECT_EQ(pictures("A4"), QStringList({"1 A4.gif"}));
  EXPECT_TRUE(pictures("A5").isEmpty());
  EXPECT_FALSE(QFileInfo::exists(temp("ORVESSA/PRODUCTS/A5")));
  EXPECT_EQ(beeps, 2);  // opis.txt and the capital JPG

  // Done articles are skipped; the one that gave nothing is tried again.
  const QStringList before = d->column(QStringLiteral("SELECT AUTOID FROM DIMG ORDER BY AUTOID"));
  beeps = 0;
  tools().Uvoz_ArtikliXls();
  EXPECT_EQ(d->column(QStringLiteral("SELECT AUTOID FROM DIMG ORDER BY AUTOID")), before);
  EXPECT_EQ(beeps, 1);
}

TEST_P(WebToolsTest, WebPicturesFromTheShopsMediaTables) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("CREATE TABLE LCJG6_VIRTUEMART_PRODUCT_MEDIAS (PRODUCT_SKU "
                             "VARCHAR(64), VIRTUEMART_MEDIA_ID BIGINT)")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("CREATE TABLE LCJG6_VIRTUEMART_MEDIAS (VIRTUEMART_MEDIA_ID "
                             "BIGINT, FILE_URL VARCHAR(255))")));
  const struct {
    const char* sku;
    qint64 media;
    const char* url;  // null: no medium
  } rows[] = {
      {"P1", 7, "images/stories/virtuemart/product/a.jpg"},
      {"P1", 8, "images/stories/virtuemart/product/a.jpg"},  // the same file again
      {"P1", 9, nullptr},
      {"P1", 5000000000LL, "images/stories/virtuemart/product/b.png"},
      {"P2", 10, "images/stories/virtuemart/product/nema.jpg"},
      {"P2", 11, "images/stories/virtuemart/../tajna.jpg"},
      {"P3", 12, "images/stories/virtuemart/product/a.jpg"},  // no such article
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO LCJG6_VIRTUEMART_PRODUCT_MEDIAS VALUES (?, ?)"),
                        {QString::fromLatin1(r.sku), r.media}));
    if (r.url)
      ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO LCJG6_VIRTUEMART_MEDIAS VALUES (?, ?)"),
                          {r.media, QString::fromLatin1(r.url)}));
  }
  article("P1");
  article("P2", "ostaje.jpg");
  const QByteArray jpeg = smallPicture("JPG");
  const QString folder = settings.pictureFolder;
  ASSERT_TRUE(writeFile(folder + "/product/a.jpg", jpeg));
  ASSERT_TRUE(writeFile(folder + "/product/b.png", smallPicture("PNG")));
  ASSERT_TRUE(writeFile(d->t.path(QStringLiteral("tajna.jpg")), jpeg));

  tools().Uvoz_WebSlike();

  EXPECT_EQ(view.lines, QStringList({"Općenito"}));
  EXPECT_EQ(pictures("P1"),
            QStringList({"1 " + folder + "/product/a.jpg", "2 " + folder + "/product/b.png"}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_POZ = 1")).toByteArray(),
            jpeg);
  const QVariantMap p1 = d->row(QStringLiteral("SELECT * FROM DART WHERE DART_SIF = 'P1'"));
  EXPECT_EQ(p1.value("DART_PICTURE").toString(), folder + "/product/a.jpg");
  EXPECT_EQ(p1.value("DART_TIMESTAMP").toString().size(), 14);
  EXPECT_TRUE(pictures("P2").isEmpty());
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DART_PICTURE FROM DART WHERE DART_SIF = 'P2'")).toString(),
      QStringLiteral("ostaje.jpg"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DIMG")), 2);
}

// Without a TEMP folder no picture can be written out: the last line is replaced each time.
// With it, a readable picture passes, a broken JPEG is reported, and a PNG too large for the
// program's own loader is stored again as the converter's JPEG.
TEST_P(WebToolsTest, PictureCheckReportsAndConvertsLargePng) {
  for (const char* code : {"A", "B", "C", "D"}) article(QString::fromLatin1(code));
  picture("A", 1, "a.png", smallPicture("PNG"));
  picture("B", 1, "b.jpg", QByteArray("\xff\xd8 nije slika"));
  // Qt's loader refuses pictures whose pixels need more than 128 MB.
  QImage large(5800, 5800, QImage::Format_RGB888);
  large.fill(Qt::blue);
  const QByteArray png = pictureBytes(large, "PNG");
  large = QImage();
  ASSERT_FALSE(png.isEmpty());
  picture("C", 2, "velika.png", png);
  picture("D", 1, "d.jpg", smallPicture("JPG"));

  EXPECT_TRUE(tools().Provjera_DIMG());
  EXPECT_EQ(view.lines, QStringList({"Slika za artikl:D nije kreirana."}));
  EXPECT_EQ(beeps, 4);

  ASSERT_TRUE(QDir().mkpath(temp(QString())));
  view.lines.clear();
  beeps = 0;
  EXPECT_TRUE(tools().Provjera_DIMG());
  EXPECT_EQ(view.lines, QStringList({"Slika za artikl:C je prevelika i treba je smanjiti."}));
  EXPECT_EQ(beeps, 0);
  const QVariantMap c = d->row(QStringLiteral("SELECT * FROM DIMG WHERE DIMG_ART = 'C'"));
  const QByteArray jpeg = c.value("DIMG_IMG").toByteArray();
  EXPECT_EQ(c.value("DIMG_PUT").toString(), QStringLiteral("velika.png"));
  EXPECT_EQ(c.value("DIMG_LEN").toInt(), jpeg.size());
  QBuffer buffer;
  buffer.setData(jpeg);
  QImageReader reader(&buffer);
  EXPECT_EQ(reader.format(), QByteArray("jpeg"));
  EXPECT_EQ(reader.size(), QSize(5800, 5800));
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_ART = 'B'")).toByteArray(),
      QByteArray("\xff\xd8 nije slika"));

  // The run flag cleared: the check stops after the first picture.
  WebTools stopped = tools();
  int asked = 0;
  stopped.running = [&] { return ++asked, false; };
  EXPECT_FALSE(stopped.Provjera_DIMG());
  EXPECT_EQ(asked, 1);
}

TEST_P(WebToolsTest, CustomFieldsBecomeTheAdditionalText) {
  customFieldTable();
  const struct {
    const char* sku;
    int custom, field;
    const char* value;
  } rows[] = {{"O'K", 112, 2, "drugi"},
              {"O'K", 113, 3, "ne"},
              {"O'K", 112, 1, "prvi"},
              {"X", 112, 1, "nema artikla"},
              {"Z", 112, 1, "samo"}};
  for (const auto& r : rows)
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO LCJG6_VIRTUEMART_PRODUCT_CUSTOMFIELDS VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(r.sku), r.custom, r.field, QString::fromLatin1(r.value)}));
  article("O'K");
  article("Z");
  tools().Uvoz_WebPolja();
  EXPECT_EQ(view.lines, QStringList({"Općenito"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DART_TXTEU FROM DART ORDER BY DART_SIF")),
            QStringList({"prvi\r\ndrugi", "samo"}));
}

// The administrator finds the tools in the list's menu; they write into the list.
TEST_P(WebToolsTest, TheFormOffersTheToolsToTheAdministrator) {
  ASSERT_TRUE(rk_u_chk::MakeTables());
  stock::RegisterForms(FormRegistry::Current());
  customFieldTable();
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO LCJG6_VIRTUEMART_PRODUCT_CUSTOMFIELDS VALUES ('A', 112, 1, 'opis')")));
  article("A");
  uitest::onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_u_chk*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PopUpMenu1->Count(), 6);
    f->cmdb_krit_uredu->click();
    f->PopUpMenu1_ItemClick(QStringLiteral("Uvoz_WebPolja"));
    EXPECT_TRUE(f->lbox_proc->item(f->lbox_proc->count() - 1)->text().endsWith("   Općenito"));
    EXPECT_FALSE(f->running());
    EXPECT_EQ(f->cmdb_proc_prekid->text(), QStringLiteral("&Kraj"));
    f->cmdb_proc_prekid->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run("rk_u_chk", {}).toBool());
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DART_TXTEU FROM DART")).toString(),
            QStringLiteral("opis"));

  ctx().session.user.SUSR_TYP = 1;
  rk_u_chk operatorForm;
  EXPECT_EQ(operatorForm.PopUpMenu1->Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, WebToolsTest, ::testing::ValuesIn(testProviders()), providerName);
