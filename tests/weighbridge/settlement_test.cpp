#include <QCoreApplication>
#include <QProcess>

#include "settlementtest.h"
#include "settleworker.h"
#include "weighbridge/reckoning/standardtables.h"

using vaga_obr::Mode;
using vaga_obr::Status;

namespace {

Currency money(const char* text) {
  Currency v;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), v)) << text;
  return v;
}

}  // namespace

class Settlements : public SettlementTest {};

// A new settlement takes its notes from the picker, is calculated and saved with its rows in
// position order and marks each note "unit/kind/number"; saved again with one note swapped, the
// note taken out is freed and every note touched gets a new stamp.
TEST_P(Settlements, SaveWritesRowsAndMarksNotes) {
  note(1, 10000);
  note(2, 5000, 16.0, 1.0);
  note(3, 8000);
  note(4, 7000, 15.0, 2.0, QStringLiteral("01/1/99"));  // held by another settlement
  Recordset list;
  openSettlements(list);
  vaga_obr::Record h = header(25);
  h.insert("VAGAZOBR_ULKALO", 1.0f);
  auto rows = vaga_obr::TmpRs991();
  EXPECT_EQ(load(h, *rows), 3);
  // Remove note 3 for now: two rows, positions 1 and 2.
  rows->MoveLast();
  ASSERT_TRUE(rows->Delete());
  ctx().session.settings.DCFG_KOR = 20;  // the profile that audits the editor's saves
  ASSERT_TRUE(save(h, *rows, list));
  EXPECT_EQ(h.value("VAGAZOBR_RBR").toInt(), 25);
  EXPECT_EQ(markOf(1), "01/1/25");
  EXPECT_EQ(markOf(2), "01/1/25");
  EXPECT_EQ(markOf(3), "");
  EXPECT_EQ(markOf(4), "01/1/99");
  EXPECT_EQ(rowNotes(25), (QStringList{"1:1", "2:2"}));
  const QVariantMap stored =
      d->row(QStringLiteral("SELECT * FROM VAGAZOBR2024 WHERE VAGAZOBR_RBR = 25"));
  EXPECT_EQ(stored.value("VAGAZOBR_UKNAT").toDouble(), 15000);
  EXPECT_EQ(stored.value("VAGAZOBR_UKKAL").toDouble(), 150);  // 1 % of each row
  EXPECT_FLOAT_EQ(stored.value("VAGAZOBR_UKVLA").toFloat(), 15.33f);
  EXPECT_EQ(stored.value("VAGAZOBR_RASPDVSIF").toString().trimmed(), "P13");
  EXPECT_EQ(stored.value("VAGAZOBR_USR").toString().trimmed(), "admin");
  EXPECT_EQ(stored.value("VAGAZOBR_STA").toInt(), 0);
  EXPECT_EQ(list.RecordCount(), 1);

  // Edit: note 1 out, note 3 in after note 2.
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGADODV2024 SET VAGADODV_TIMESTAMP = '20240101T000000'")));
  const QString before = stampOf(2);
  rows->MoveFirst();
  ASSERT_TRUE(rows->Delete());
  EXPECT_EQ(load(h, *rows), 1);  // note 1 still carries this settlement's mark
  ASSERT_TRUE(save(h, *rows, list, Mode::Edit));
  EXPECT_EQ(markOf(1), "");
  EXPECT_EQ(markOf(2), "01/1/25");
  EXPECT_EQ(markOf(3), "01/1/25");
  EXPECT_NE(stampOf(2), before);
  EXPECT_EQ(rowNotes(25), (QStringList{"1:2", "2:3"}));
  EXPECT_EQ(d->rowCount("VAGAPOBR2024"), 2);
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_NAPOMENA FROM SYSL2024 WHERE SYSL_MODUL = "
                                     "'VAGAOBR' ORDER BY SYSL_NAPOMENA")),
            (QStringList{"VAGAOBR:01/1/25 - dodavanje", "VAGAOBR:01/1/25 - ispravak"}));
}

// The checks of the save in their order, each refusing with its field and writing nothing.
TEST_P(Settlements, SaveChecksRefuseAndWriteNothing) {
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PART SET PART_AKT = 1 WHERE PART_SIF = '200'")));
  struct Case {
    const char* field;
    QVariant value;
    const char* refused;
    const char* message;
  };
  const Case cases[] = {
      {"VAGAZOBR_JED", "77", "VAGAZOBR_JED", ""},
      {"VAGAZOBR_RBR", 0, "VAGAZOBR_RBR", "Redni broj isprave mora biti popunjen!"},
      {"VAGAZOBR_DAT", QVariant(), "VAGAZOBR_DAT", ""},
      {"VAGAZOBR_DAT", QDate(2023, 12, 31), "VAGAZOBR_DAT",
       "DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA POSLOVNE GODINE!"},
      {"VAGAZOBR_ART", "99", "VAGAZOBR_ART", "Šifra robe ne postoji u matičnim podacima!"},
      {"VAGAZOBR_PARPRI", "200", "VAGAZOBR_PARPRI", ""},  // inactive receiver
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    d->t.messages.clear();
    vaga_obr::Record h = header();
    h.insert(QLatin1String(c.field), c.value);
    const std::optional<QString> refused = vaga_obr::Provjera(h);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, QLatin1String(c.refused));
    if (*c.message) {
      ASSERT_FALSE(d->t.messages.empty());
      EXPECT_TRUE(d->t.messages.back().prompt.startsWith(QString::fromUtf8(c.message)))
          << d->t.messages.back().prompt.toStdString();
    }
  }
  vaga_obr::Record none = header();
  for (const char* partner : {"VAGAZOBR_PARVLA", "VAGAZOBR_PARISP", "VAGAZOBR_PARPRI"})
    none.insert(QLatin1String(partner), QStringLiteral(" "));
  d->t.messages.clear();
  EXPECT_EQ(vaga_obr::Provjera(none), std::optional<QString>(QString()));
  EXPECT_EQ(d->t.prompts(),
            QStringList{"Vlasnik, isporučitelj ili primatelj mora biti definiran!"});
  vaga_obr::Record fine = header();
  fine.insert("VAGAZOBR_PARPRI", QString());
  EXPECT_EQ(vaga_obr::Provjera(fine), std::nullopt);
  EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 0);
}

// An owner in the VAT system with goods whose tax group is not among the tax groups: the
// calculation stops with a message naming the group, and the save writes nothing.
TEST_P(Settlements, MissingTaxGroupStopsTheCalculation) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGADART SET VAGADART_POR = 'P99' WHERE "
                             "VAGADART_SIF = '1'")));
  note(1, 10000);
  Recordset list;
  openSettlements(list);
  vaga_obr::Record h = header(1);
  auto rows = vaga_obr::TmpRs991();
  ASSERT_EQ(load(h, *rows), 1);
  QString error;
  EXPECT_FALSE(save(h, *rows, list, vaga_obr::Mode::Add, &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Porezna grupa \"P99\" robe nije u evidenciji")))
      << error.toStdString();
  EXPECT_EQ(d->t.prompts(), QStringList{error});
  EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 0);
  EXPECT_EQ(markOf(1), "");
}

// The picker never offers a note another settlement holds, nor one among the rows; "settled"
// lists only this settlement's own notes taken out of its rows. Outgoing settlements see only
// notes whose second weighing is heavier.
TEST_P(Settlements, PickerOffersOnlyFreeNotes) {
  note(1, 10000);
  note(2, 5000, 15.0, 2.0, QStringLiteral("01/1/7"));
  note(3, 8000, 15.0, 2.0, QStringLiteral("01/1/9"));
  note(4, 6000, 15.0, 2.0, QString(), QStringLiteral("2"));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, VAGADODV_ART, "
      "VAGADODV_PARVLA, VAGADODV_ODV1IZN, VAGADODV_ODV2IZN, VAGADODV_ODVNETO, VAGADODV_OBRACUN) "
      "VALUES ('01', '1', 5, '1', '100', 12000, 15000, 3000, '')")));
  const auto offered = [&](const QString& kind, Status status, const QString& mark,
                           Recordset& rows) {
    vaga_obr::Criteria c{"01", kind, "1", "100", QString(), QString(), mark};
    auto picked = vaga_obr::PickerRs();
    QString error;
    EXPECT_TRUE(vaga_obr::UcitajOdvage(conn(), c, status, rows, *picked, &error));
    QStringList numbers;
    for (picked->MoveFirst(); !picked->Eof(); picked->MoveNext())
      numbers << picked->Fields(QStringLiteral("TMP_ODVRBR")).Value().toString();
    return numbers;
  };
  auto rows = vaga_obr::TmpRs991();
  EXPECT_EQ(offered("1", Status::Unsettled, QString(), *rows), QStringList{"1"});
  EXPECT_EQ(offered("1", Status::All, QString(), *rows), QStringList{"1"});
  EXPECT_EQ(offered("1", Status::Settled, QString(), *rows), QStringList{});
  EXPECT_EQ(offered("1", Status::All, "01/1/7", *rows), (QStringList{"1", "2"}));
  EXPECT_EQ(offered("1", Status::Settled, "01/1/7", *rows), QStringList{"2"});
  EXPECT_EQ(offered("2", Status::Unsettled, QString(), *rows), QStringList{"5"});

  // Loaded once, note 1 is not offered again, and ticking it a second time adds nothing.
  vaga_obr::Record h = header();
  EXPECT_EQ(load(h, *rows), 1);
  EXPECT_EQ(offered("1", Status::All, "01/1/7", *rows), QStringList{"2"});
  auto again = vaga_obr::PickerRs();
  again->AddNew();
  again->Fields(QStringLiteral("TMP_SEL")).SetValue(1);
  again->Fields(QStringLiteral("TMP_ODVJED")).SetValue("01");
  again->Fields(QStringLiteral("TMP_ODVISP")).SetValue("1");
  again->Fields(QStringLiteral("TMP_ODVRBR")).SetValue(1);
  again->Fields(QStringLiteral("TMP_ODVNAT")).SetValue(10000.0);
  ASSERT_TRUE(again->Update());
  vaga_standard::PurchaseStandard s;
  vaga_obr::StandardOf(h, s);
  EXPECT_EQ(vaga_obr::AppendNotes(*again, *rows, s, "1", 2024), 0);
  EXPECT_EQ(rows->RecordCount(), 1);
}

// Two settlements loaded the same free note: the one saved second is refused, naming the note
// and the settlement that holds it, and nothing of it is stored. A note twice among the rows
// (typed by hand with a note's key) is refused too.
TEST_P(Settlements, NoteTakenMeanwhileRefusesTheSave) {
  note(1, 10000);
  note(2, 4000);
  Recordset list;
  openSettlements(list);
  vaga_obr::Record first = header(1), second = header(2);
  auto rowsA = vaga_obr::TmpRs991(), rowsB = vaga_obr::TmpRs991();
  EXPECT_EQ(load(first, *rowsA), 2);
  EXPECT_EQ(load(second, *rowsB), 2);
  ASSERT_TRUE(save(first, *rowsA, list));
  d->t.messages.clear();
  QString error;
  EXPECT_FALSE(save(second, *rowsB, list, Mode::Add, &error));
  EXPECT_EQ(error,
            "Odvaga 01/1/1 je u međuvremenu obuhvaćena obračunom otkupa 01/1/1. Uklonite je iz "
            "obračuna.");
  ASSERT_FALSE(d->t.messages.empty());
  EXPECT_TRUE(d->t.messages.back().prompt.contains(error));
  EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 1);
  EXPECT_EQ(rowNotes(2), QStringList{});
  EXPECT_EQ(markOf(1), "01/1/1");
  EXPECT_EQ(markOf(2), "01/1/1");
  EXPECT_EQ(list.RecordCount(), 1);

  // The same note twice in one new settlement.
  note(3, 5000);
  auto twice = vaga_obr::TmpRs991();
  vaga_obr::Record third = header(3);
  EXPECT_EQ(load(third, *twice), 1);
  ASSERT_TRUE(settleworker::AppendRow(*twice, 2, 3, 5000));
  EXPECT_FALSE(save(third, *twice, list, Mode::Add, &error));
  EXPECT_EQ(error, "Odvaga 01/1/3 je više puta među stavkama obračuna.");
  EXPECT_EQ(markOf(3), "");
  EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 1);
}

// Deleting frees only the notes whose mark names the settlement; a note another settlement took
// keeps its mark. Rows, header and list row go, with one audit line.
TEST_P(Settlements, DeleteFreesOnlyItsOwnNotes) {
  note(1, 10000);
  note(2, 4000);
  note(3, 3000);
  Recordset list;
  openSettlements(list);
  vaga_obr::Record h = header(5);
  auto rows = vaga_obr::TmpRs991();
  EXPECT_EQ(load(h, *rows), 3);
  ASSERT_TRUE(save(h, *rows, list));
  // Older data: note 2 came to be held by settlement 6 as well.
  ASSERT_TRUE(d->exec(QStringLiteral(
      "UPDATE VAGADODV2024 SET VAGADODV_OBRACUN = '01/1/6' WHERE VAGADODV_RBR = 2")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGADODV2024 SET VAGADODV_TIMESTAMP = '20240101T000000'")));
  const QString stamp3 = stampOf(3);
  list.MoveFirst();
  ASSERT_TRUE(vaga_obr::Obrisi(list));
  EXPECT_EQ(markOf(1), "");
  EXPECT_EQ(markOf(2), "01/1/6");
  EXPECT_EQ(markOf(3), "");
  EXPECT_NE(stampOf(3), stamp3);
  EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 0);
  EXPECT_EQ(d->rowCount("VAGAPOBR2024"), 0);
  EXPECT_EQ(list.RecordCount(), 0);
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_NAPOMENA FROM SYSL2024 WHERE SYSL_MODUL = "
                                     "'VAGAOBR'")),
            QStringList{"VAGAOBR:01/1/5 - brisanje (Obriši [F8])"});
}

// A failure in the middle of the save (the marks refused by the database) leaves no header, no
// row and no mark; the list is read again without the new row.
TEST_P(Settlements, FailureDuringTheSaveLeavesNothing) {
  note(1, 10000);
  note(2, 4000);
  Recordset list;
  openSettlements(list);
  vaga_obr::Record h = header(1);
  auto rows = vaga_obr::TmpRs991();
  EXPECT_EQ(load(h, *rows), 2);
  if (d->isServer()) {
    ASSERT_TRUE(d->exec(QStringLiteral(
        "CREATE FUNCTION FAILMARK() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'kvar oznake'; "
        "END $$ LANGUAGE plpgsql")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("CREATE TRIGGER FAILMARK BEFORE UPDATE ON VAGADODV2024 "
                               "FOR EACH ROW EXECUTE FUNCTION FAILMARK()")));
  } else {
    ASSERT_TRUE(
        d->exec(QStringLiteral("CREATE TRIGGER FAILMARK BEFORE UPDATE ON VAGADODV2024 "
                               "BEGIN SELECT RAISE(ABORT, 'kvar oznake'); END")));
  }
  QString error;
  EXPECT_FALSE(save(h, *rows, list, Mode::Add, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("kvar oznake"))) << error.toStdString();
  EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 0);
  EXPECT_EQ(d->rowCount("VAGAPOBR2024"), 0);
  EXPECT_EQ(markOf(1), "");
  EXPECT_EQ(list.RecordCount(), 0);
  EXPECT_EQ(rows->RecordCount(), 2);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

// Lock and unlock the selected settlements, or the current one; a settlement deleted meanwhile
// is left alone.
TEST_P(Settlements, LockAndUnlock) {
  Recordset list;
  openSettlements(list);
  for (int n = 1; n <= 3; ++n) {
    vaga_obr::Record h = header(n);
    auto rows = vaga_obr::TmpRs991();
    ASSERT_TRUE(save(h, *rows, list));
  }
  list.MoveFirst();
  const RsBookmark first = list.Bookmark();
  list.MoveLast();
  ASSERT_TRUE(vaga_obr::Zakljucaj(list, {first, list.Bookmark()}, true));
  EXPECT_EQ(d->column(QStringLiteral("SELECT VAGAZOBR_STA FROM VAGAZOBR2024 ORDER BY "
                                     "VAGAZOBR_RBR")),
            (QStringList{"1", "0", "1"}));
  ASSERT_TRUE(vaga_obr::Zakljucaj(list, {}, false));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT VAGAZOBR_STA FROM VAGAZOBR2024 WHERE VAGAZOBR_RBR = "
                                     "3"))
                .toInt(),
            0);
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM VAGAZOBR2024 WHERE VAGAZOBR_RBR = 3")));
  EXPECT_FALSE(vaga_obr::Zakljucaj(list, {}, true));
}

// The price of a row from the settlement's table: moisture ranges (the last holding the
// moisture wins), classes by hectolitre weight and protein (goods "5" in 2023).
TEST(SettlementRowPrice, FromThePriceTable) {
  vaga_standard::PurchaseStandard s;
  s.OTKCIJ = money("1.5");
  EXPECT_EQ(vaga_obr::RowPrice(s, "1", 2024, 14.0f, {}, {}), money("1.5"));
  s.OTKCIJTABIND = true;
  vaga_standard::PriceTable moisture;
  moisture.ranges = {{10, 14, money("200")}, {14, 16, money("190")}, {16, 20, money("170")}};
  QString error;
  ASSERT_TRUE(vaga_standard::PackPriceTable(moisture, s.OTKCIJTABELA, error));
  struct Case {
    float moisture;
    const char* price;
  };
  for (const Case& c : {Case{12, "200"}, Case{14, "190"}, Case{16.5f, "170"}, Case{25, "0"}})
    EXPECT_EQ(vaga_obr::RowPrice(s, "1", 2024, c.moisture, {}, {}), money(c.price)) << c.moisture;
  EXPECT_EQ(vaga_obr::RowPrice(s, "1", 2024, std::nullopt, {}, {}), Currency());

  vaga_standard::PriceTable classes;
  classes.layout = vaga_standard::PriceLayout::Class;
  classes.classes = {
      {"1", 70, 10, money("150")}, {"2", 74, 12, money("160")}, {"3", 78, 14, money("175")}};
  ASSERT_TRUE(vaga_standard::PackPriceTable(classes, s.OTKCIJTABELA, error));
  struct ClassCase {
    float hek, pro, defHek, defPro;
    const char* price;
  };
  const ClassCase cases[] = {
      {76, 13, 76, 12, "160"},  // reaches class 2, not 3
      {78, 14, 76, 12, "175"},  // exactly class 3
      {80, 16, 76, 12, "175"},  // above every class: the last
      {60, 8, 76, 12, "150"},   // below the first: the first
      {76, 9, 76, 0, "160"},    // hectolitre weight only
      {60, 8, 0, 0, "150"},     // no criterion: the first class
  };
  for (const ClassCase& c : cases) {
    s.DEFHEK = c.defHek;
    s.DEFPRO = c.defPro;
    EXPECT_EQ(vaga_obr::RowPrice(s, "5", 2023, 15.0f, c.hek, c.pro), money(c.price))
        << c.hek << " " << c.pro;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, Settlements, ::testing::ValuesIn(testProviders()), providerName);

// Two workstations (two processes) save settlements over the same notes at once, each note
// in two settlements of each, in two kinds so that no number series keeps the saves apart:
// every note ends in the rows of at most one stored settlement, and its mark names that one.
TEST_P(Settlements, TwoWorkstationsNeverSettleANoteTwice) {
  if (!d->isServer()) GTEST_SKIP() << "two workstations share a company on the server";
  constexpr int kNotes = 30;
  for (int n = 1; n <= kNotes; ++n) note(n, 1000.0 * n);
  SyLibClsDataBase target;
  d->configure(target);
  QProcess workers[2];
  for (int i = 0; i < 2; ++i) {
    workers[i].start(QCoreApplication::applicationFilePath(),
                     settleworker::Arguments(target.DatabaseDataSource, target.DatabaseInitCatalog,
                                             target.DatabaseUser, kNotes, QString::number(i + 1)));
    ASSERT_TRUE(workers[i].waitForStarted());
  }
  int saved = 0;
  for (QProcess& w : workers) {
    ASSERT_TRUE(w.waitForFinished(120000));
    EXPECT_EQ(w.exitCode(), 0) << w.readAllStandardError().toStdString();
    saved += int(w.readAllStandardOutput().split('\n').count() - 1);
  }
  // Two notes a settlement, each note once: at most half as many settlements as notes, so
  // most of the 60 saves were refused.
  EXPECT_GT(saved, 0);
  EXPECT_LE(saved, kNotes / 2);
  EXPECT_EQ(d->rowCount("VAGAZOBR2024"), saved);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT VAGAPOBR_ODVRBR FROM "
                                     "VAGAPOBR2024 GROUP BY VAGAPOBR_ODVRBR HAVING COUNT(*) > 1) "
                                     "x"))
                .toInt(),
            0);
  // Every row's note carries the mark of the row's settlement, and no other note is marked.
  EXPECT_EQ(d->scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM VAGAPOBR2024 p JOIN VAGADODV2024 o ON "
                          "o.VAGADODV_RBR = p.VAGAPOBR_ODVRBR WHERE o.VAGADODV_OBRACUN = '01/' || "
                          "p.VAGAPOBR_ISP || '/' || CAST(p.VAGAPOBR_RBR AS VARCHAR(10))"))
                .toInt(),
            d->rowCount("VAGAPOBR2024"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM VAGADODV2024 WHERE VAGADODV_OBRACUN "
                                     "<> ''"))
                .toInt(),
            d->rowCount("VAGAPOBR2024"));
}
