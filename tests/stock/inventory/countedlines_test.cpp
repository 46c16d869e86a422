#include <QDateTime>
#include <QDir>
#include <QFile>

#include "invtestdb.h"
#include "invworker.h"
#include "stock/inventory/countedlines.h"
#include "stock/inventory/inventory.h"
#include "stock/inventory/textimport.h"
#include "support/db/failtrigger.h"
#include "support/db/workerprocess.h"

using inventura::Inventura;
using inventura::Stavka;

namespace {

const Inventura kInv{QStringLiteral("01"), 1, QDate(2024, 6, 30)};

Stavka article(const char* art, double skol, double kkol = 0) {
  Stavka s;
  s.art = QLatin1String(art);
  s.vp = QStringLiteral("R");
  s.por = QStringLiteral("P25");
  s.stp = 25;
  s.csp = money("15");
  s.nc = money("10");
  s.skol = skol;
  s.kkol = kkol;
  return s;
}

inventura::Citanje read(const QString& text, const inventura::PostavkeUvoza& p,
                        const inventura::Artikli& a) {
  return inventura::Citaj(text, QStringLiteral("/tmp/popis1.csv"), p, a);
}

}  // namespace

// The editor's save: a new line takes the position after the last one, also past a deleted
// line; an edit rewrites the counted side and zeroes every value; a locked inventory is
// refused and nothing is written.
TEST_P(InvTest, LineEditorSave) {
  ASSERT_TRUE(d->inventory("01", 1, kInv.dat));
  QString why;
  Stavka s = article("A1", 3);
  ASSERT_TRUE(inventura::Stavka_Spremi(conn(), kInv, &s, 0, 5, &why)) << why.toStdString();
  EXPECT_EQ(s.poz, 1);
  Stavka t = article("A2", 1);
  ASSERT_TRUE(inventura::Stavka_Spremi(conn(), kInv, &t, 0, 5, &why));
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM PINV2024 WHERE PINV_POZ = 1")));
  Stavka u = article("A1", 2);
  ASSERT_TRUE(inventura::Stavka_Spremi(conn(), kInv, &u, 0, 1, &why));
  EXPECT_EQ(u.poz, 3);
  EXPECT_DOUBLE_EQ(amount(d->line(1, 3)["PINV_X_CIJ"]), 10);  // not mode 5: purchase price

  // The shift edit of the book quantity: 12 against 10 counted.
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE PINV2024 SET PINV_K_NV = 99, PINV_V_KOL = 4 WHERE "
                             "PINV_POZ = 2")));
  const qint64 id =
      d->scalar(QStringLiteral("SELECT AUTOID FROM PINV2024 WHERE PINV_POZ = 2")).toLongLong();
  Stavka e = article("A2", 10, 12);
  e.poz = 2;
  ASSERT_TRUE(inventura::Stavka_Spremi(conn(), kInv, &e, id, 5, &why));
  const QVariantMap line = d->line(1, 2);
  EXPECT_DOUBLE_EQ(line["PINV_X_KOL"].toDouble(), -2);
  EXPECT_DOUBLE_EQ(amount(line["PINV_K_NV"]), 0);
  EXPECT_DOUBLE_EQ(line["PINV_V_KOL"].toDouble(), 0);
  EXPECT_DOUBLE_EQ(amount(line["PINV_X_CIJ"]), 15);

  ASSERT_TRUE(inventura::Stanje(conn(), "01", 1, 1, nullptr));
  Stavka refused = article("A1", 1);
  EXPECT_FALSE(inventura::Stavka_Spremi(conn(), kInv, &refused, 0, 5, &why));
  EXPECT_EQ(why, inventura::Zakljucano());
  EXPECT_EQ(d->rowCount("PINV2024"), 2);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

// Reading the file: codes by bar code, quantities with a decimal comma, a quoted separator,
// the fixed-width records of profile 12, the errors of a blank line and of a header alone.
TEST_P(InvTest, TextFileReading) {
  inventura::Artikli a;
  QString why;
  ASSERT_TRUE(a.Ucitaj(conn(), false, &why)) << why.toStdString();
  inventura::PostavkeUvoza tab;
  inventura::Citanje c =
      read(QStringLiteral("Sifra\tKol\r\n3850002\t2,5\r\nA1\r\nZZ\t12,5 kg\r\n"), tab, a);
  ASSERT_EQ(c.greskaLinija, 0);
  ASSERT_EQ(c.redovi.size(), 3);
  EXPECT_EQ(c.redovi[0].sif, QStringLiteral("A2"));
  EXPECT_FLOAT_EQ(c.redovi[0].kol, 2.5f);
  EXPECT_EQ(c.redovi[0].nap, QStringLiteral("Artikl A2"));
  EXPECT_EQ(c.redovi[0].lok, QStringLiteral("popis1"));
  EXPECT_FLOAT_EQ(c.redovi[1].kol, 0);
  EXPECT_EQ(c.redovi[2].nap, QStringLiteral("-"));
  EXPECT_FLOAT_EQ(c.redovi[2].kol, 12.5f);

  inventura::PostavkeUvoza semi;
  semi.razdvojnik = QStringLiteral(";");
  semi.zaglavlje = false;
  c = read(QStringLiteral("\"A;1\";7\nA1;x"), semi, a);
  ASSERT_EQ(c.redovi.size(), 2);
  EXPECT_EQ(c.redovi[0].sif, QStringLiteral("A;1"));
  EXPECT_FLOAT_EQ(c.redovi[0].kol, 7);
  EXPECT_FLOAT_EQ(c.redovi[1].kol, 0);

  inventura::PostavkeUvoza p12;
  p12.zaglavlje = false;
  p12.profil12 = true;
  c = read(QStringLiteral("3850001      00001250\n3850001      00001250-\n3850001      0000AB50"),
           p12, a);
  ASSERT_EQ(c.redovi.size(), 3);
  EXPECT_EQ(c.redovi[0].sif, QStringLiteral("A1"));
  EXPECT_FLOAT_EQ(c.redovi[0].kol, 12.5f);
  EXPECT_FLOAT_EQ(c.redovi[1].kol, -12.5f);
  EXPECT_FLOAT_EQ(c.redovi[2].kol, 0);

  c = read(QStringLiteral("Sifra\tKol\n"), tab, a);
  EXPECT_EQ(c.greskaLinija, 1);
  EXPECT_TRUE(c.redovi.isEmpty());
  c = read(QStringLiteral("Sifra\tKol\nA1\t1\n\nA2\t1\n"), tab, a);
  EXPECT_EQ(c.greskaLinija, 2);
  EXPECT_TRUE(c.redovi.isEmpty());
  EXPECT_EQ(inventura::GreskaCitanja(c), QStringLiteral("Prazna linija.\r\nGreška u liniji 2"));

  // Beyond 32,767 lines the count goes on.
  QString many;
  for (int i = 0; i < 40000; ++i) many += QStringLiteral("A1\t1\n");
  many += QStringLiteral("\n");
  c = read(many, tab, a);
  EXPECT_EQ(c.greskaLinija, 40000);

  // windows-1250, and UTF-8 behind a byte-order mark.
  EXPECT_EQ(inventura::TekstDatoteke(QByteArray("\x8A\x9A\xE8")), QStringLiteral("Ššč"));
  EXPECT_EQ(inventura::TekstDatoteke(QByteArray("\xEF\xBB\xBF\xC5\xA0")), QStringLiteral("Š"));
}

// Profile 12 reads a dated copy made beside a file named DFPINV; other names are read as
// they are.
TEST_P(InvTest, Profile12CopyBesideTheFile) {
  const QString file = d->t.path(QStringLiteral("DFPINV.TXT"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("A1           00000100\n");
  f.close();
  QString used, why;
  ASSERT_TRUE(
      inventura::Profil12Kopija(file, QDateTime(QDate(2024, 6, 30), QTime(8, 5, 9)), &used, &why));
  EXPECT_EQ(used, d->t.path(QStringLiteral("DFPINV-20240630T080509.TXT")));
  EXPECT_TRUE(QFile::exists(used));
  const QString other = d->t.path(QStringLiteral("dfpinv.txt"));
  ASSERT_TRUE(inventura::Profil12Kopija(other, QDateTime::currentDateTime(), &used, &why));
  EXPECT_EQ(used, other);
}

// The import adds a line per article row after the last position, with the price list's
// prices and stock; rows that are no article take no position; a failure or a locked
// inventory leaves nothing.
TEST_P(InvTest, ImportAddsLines) {
  ASSERT_TRUE(d->inventory("01", 1, kInv.dat));
  ASSERT_TRUE(d->priceList("A1", "10", "12", "15", 7));
  QString why;
  Stavka s = article("A2", 1);
  ASSERT_TRUE(inventura::Stavka_Spremi(conn(), kInv, &s, 0, 5, &why));
  const QVector<inventura::RedUvoza> rows{
      {"A1", 2.5f, "Artikl A1", "popis"}, {"ZZ", 1, "-", "popis"}, {"A2", 4, "Artikl A2", "popis"}};
  int added = 0;
  ASSERT_TRUE(inventura::Uvoz(conn(), kInv, rows, true, &added, &why)) << why.toStdString();
  EXPECT_EQ(added, 2);
  EXPECT_EQ(d->articles(1), (QStringList{"A2", "A1", "A2"}));
  const QVariantMap a1 = d->line(1, 2);
  EXPECT_DOUBLE_EQ(a1["PINV_K_KOL"].toDouble(), 7);
  EXPECT_DOUBLE_EQ(a1["PINV_X_KOL"].toDouble(), -4.5);
  EXPECT_DOUBLE_EQ(amount(a1["PINV_X_CIJ"]), 15);
  EXPECT_EQ(a1["PINV_LOK"].toString(), QStringLiteral("popis"));
  const QVariantMap a2 = d->line(1, 3);
  EXPECT_DOUBLE_EQ(a2["PINV_STP"].toDouble(), 25);  // the tax group's rate without a price row
  EXPECT_DOUBLE_EQ(a2["PINV_K_KOL"].toDouble(), 0);

  ASSERT_TRUE(FailOn(*d, "PINV2024", "INSERT"));
  EXPECT_FALSE(inventura::Uvoz(conn(), kInv, rows, false, &added, &why));
  ASSERT_TRUE(DropFail(*d, "PINV2024", "INSERT"));
  ASSERT_TRUE(inventura::Stanje(conn(), "01", 1, 1, nullptr));
  EXPECT_FALSE(inventura::Uvoz(conn(), kInv, rows, false, &added, &why));
  EXPECT_EQ(why, inventura::Zakljucano());
  EXPECT_EQ(d->rowCount("PINV2024"), 3);
}

// A mobile list: repeated codes add up into one line each, in code order, with the book side
// at the inventory date without the inventory's own postings; the list is marked loaded in
// the same transaction, so a failed load leaves it unmarked.
TEST_P(InvTest, MobileListLoadAndMerge) {
  ASSERT_TRUE(d->inventory("05", 1, kInv.dat));
  ASSERT_TRUE(d->move("PRI", 1, QDate(2024, 3, 1), 1, "A2", 9, "90", "10", "12", "15", "05"));
  ASSERT_TRUE(d->move("IM", 1, QDate(2024, 3, 1), 2, "A2", 4, "40", "0", "0", "0", "05"));
  const auto put = [&](const char* lista, const char* art, double kol) {
    return d->insert("MINV", {{"MINV_LISTA", lista},
                              {"MINV_DATUM", QDateTime(QDate(2024, 6, 30), QTime(0, 0))},
                              {"MINV_SIFART", art},
                              {"MINV_KOLART", kol},
                              {"MINV_STATUS", 0}});
  };
  for (const auto& [art, kol] : {std::pair{"A2", 1.0}, {"A1", 2.0}, {"A1", 3.0}, {"A1", 5.0}})
    ASSERT_TRUE(put("POLICA 1", art, kol));
  const Inventura inv{QStringLiteral("05"), 1, kInv.dat};
  ASSERT_TRUE(FailOn(*d, "PINV2024", "INSERT"));
  int added = 0;
  QString why;
  EXPECT_FALSE(inventura::MobilnaLista_Ucitaj(conn(), inv, "POLICA 1", &added, &why));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT MAX(MINV_STATUS) FROM MINV")).toInt(), 0);
  ASSERT_TRUE(DropFail(*d, "PINV2024", "INSERT"));

  ASSERT_TRUE(inventura::MobilnaLista_Ucitaj(conn(), inv, "POLICA 1", &added, &why))
      << why.toStdString();
  EXPECT_EQ(added, 2);
  EXPECT_EQ(d->articles(1, "05"), (QStringList{"A1", "A2"}));
  EXPECT_DOUBLE_EQ(d->line(1, 1, "05")["PINV_S_KOL"].toDouble(), 10);
  const QVariantMap a2 = d->line(1, 2, "05");
  EXPECT_DOUBLE_EQ(a2["PINV_K_KOL"].toDouble(), 9);
  EXPECT_DOUBLE_EQ(a2["PINV_X_KOL"].toDouble(), -8);
  EXPECT_DOUBLE_EQ(amount(a2["PINV_X_CIJ"]), 15);  // a retail unit: the price with tax
  EXPECT_EQ(a2["PINV_LOK"].toString(), QStringLiteral("POLICA 1"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT MIN(MINV_STATUS) FROM MINV")).toInt(), 1);

  for (const auto& [art, kol] : {std::pair{"A", 1.0}, {"B", 2.0}, {"A", 3.0}})
    ASSERT_TRUE(put("L2", art, kol));
  ASSERT_TRUE(inventura::MobilnaLista_Zbroji(conn(), "L2", &why)) << why.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT MINV_SIFART || ' ' || CAST(MINV_KOLART AS INTEGER) "
                                     "FROM MINV WHERE MINV_LISTA = 'L2' ORDER BY AUTOID")),
            (QStringList{"A 4", "B 2"}));
}

// Two workstations importing into one inventory at once: every line its own position.
TEST_P(InvTest, TwoWorkstationsImportingGetDistinctPositions) {
  if (!d->isServer()) GTEST_SKIP() << "two workstations share a company on the server";
  ASSERT_TRUE(d->inventory("01", 1, kInv.dat));
  SyLibClsDataBase target;
  d->configure(target);
  const QList<int> all = WorkerProcess::RunAll(invworker::Arguments(
      target.DatabaseDataSource, target.DatabaseInitCatalog, target.DatabaseUser, "import", 30));
  EXPECT_EQ(all.size(), 60);
  EXPECT_EQ(d->rowCount("PINV2024"), 60);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(DISTINCT PINV_POZ) FROM PINV2024")).toInt(), 60);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT MAX(PINV_POZ) FROM PINV2024")).toInt(), 60);
}
