#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include "notestest.h"

namespace {

using vaga_odv::Command;
using vaga_odv::Mode;

class Notes : public NotesTest {};

// A note is added with state 0 and lock 0; its two weighings give the same net weight in
// either order; the second locks it. Each step leaves its audit line.
TEST_P(Notes, WeighingsGiveTheNetWeightInEitherOrder) {
  Recordset list;
  openNotes(list);
  struct Case {
    double first, second;
  };
  const Case cases[] = {{24560, 10120}, {10120, 24560}};
  int n = 0;
  for (const Case& c : cases) {
    const int number = add(list);
    EXPECT_EQ(number, ++n);
    QVariantMap row = note(number);
    EXPECT_EQ(row["VAGADODV_ODVSTA"].toInt(), 0);
    EXPECT_EQ(row["VAGADODV_STA"].toInt(), 0);
    EXPECT_EQ(row["VAGADODV_ODVNETO"].toDouble(), 0);
    const auto key = vaga_odv::KeyOf(list);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->number, number);

    const QDateTime at(QDate(2024, 7, 3), QTime(7, 20, 5));
    ASSERT_EQ(vaga_odv::FirstWeighing(list, *key, {c.first, at}).status, codelist::Result::Saved);
    row = note(number);
    EXPECT_EQ(row["VAGADODV_ODVSTA"].toInt(), 1);
    EXPECT_EQ(row["VAGADODV_ODVNETO"].toDouble(), c.first);
    EXPECT_EQ(row["VAGADODV_ODV1DAT"].toDateTime().date(), at.date());
    EXPECT_EQ(row["VAGADODV_ODV1VRI"].toDateTime().time(), at.time());

    vaga_odv::Record analysis{{"VAGADODV_ANAVLA", 16.2f}, {"VAGADODV_ANAPRI", 0.0f}};
    ASSERT_EQ(
        vaga_odv::SecondWeighing(list, *key, {c.second, at.addSecs(1800)}, "S1", analysis).status,
        codelist::Result::Saved);
    row = note(number);
    EXPECT_EQ(row["VAGADODV_ODVSTA"].toInt(), 2);
    EXPECT_EQ(row["VAGADODV_STA"].toInt(), 1);
    EXPECT_EQ(row["VAGADODV_ODVNETO"].toDouble(), 14440);
    EXPECT_EQ(row["VAGADODV_MJEIST"].toString(), "S1");
    // Measured 0 % and not analysed stay apart.
    EXPECT_FLOAT_EQ(row["VAGADODV_ANAVLA"].toFloat(), 16.2f);
    EXPECT_TRUE(row["VAGADODV_ANAPRI"].isValid());
    EXPECT_EQ(row["VAGADODV_ANAPRI"].toDouble(), 0);
    EXPECT_FALSE(row["VAGADODV_ANADEF"].isValid());
    EXPECT_EQ(row["VAGADODV_TIMESTAMP"].toString().size(), 15);
    EXPECT_EQ(row["VAGADODV_TIMESTAMP"].toString().at(8), QLatin1Char('T'));
  }
  EXPECT_EQ(
      auditLines(),
      QStringList({"VAGAODV:01/1/1 - dodavanje (Dodaj [F9])", "VAGAODV:01/1/1 - Prvo vaganje",
                   "VAGAODV:01/1/1 - Drugo vaganje", "VAGAODV:01/1/2 - dodavanje (Dodaj [F9])",
                   "VAGAODV:01/1/2 - Prvo vaganje", "VAGAODV:01/1/2 - Drugo vaganje"}));
  // A weighing out of its turn writes nothing.
  const auto key = vaga_odv::KeyOf(list);
  EXPECT_EQ(vaga_odv::FirstWeighing(list, *key, {500, QDateTime::currentDateTime()}).status,
            codelist::Result::Refused);
  EXPECT_EQ(vaga_odv::FirstWeighing(list, *key, {0, QDateTime::currentDateTime()}).status,
            codelist::Result::Refused);
  EXPECT_EQ(note(2)["VAGADODV_ODV1IZN"].toDouble(), 10120);
}

// The number moves up to the first free one from the one typed; each scale numbers its own.
TEST_P(Notes, NumberIsTheFirstFreeFromTheOneTyped) {
  Recordset list;
  openNotes(list);
  EXPECT_EQ(vaga_odv::ProposedNumber(conn(), "01", "1"), 1);
  EXPECT_EQ(add(list, header(12)), 12);
  EXPECT_EQ(add(list, header(13)), 13);
  EXPECT_EQ(add(list, header(12)), 14);
  EXPECT_EQ(add(list, header(3)), 3);
  EXPECT_EQ(vaga_odv::ProposedNumber(conn(), "01", "1"), 15);
  Recordset other;
  openNotes(other, "01", "2");
  EXPECT_EQ(add(other, header(1, "01", "2")), 1);
  EXPECT_EQ(auditLines().at(2), "VAGAODV:01/1/14 - dodavanje (Dodaj [F9])");
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM VAGADODV2024").toInt(), 5);
}

// The header's checks in their order, each stopping the save before anything is written.
TEST_P(Notes, HeaderChecksRefuseWithTheirMessages) {
  Recordset list;
  openNotes(list);
  struct Case {
    const char* field;
    QVariant value;
    const char* message;
  };
  const Case cases[] = {
      {"VAGADODV_RBR", 0, "Obvezan je ispravan unos rednog broja isprave."},
      {"VAGADODV_DAT", QVariant(), "Obvezan je unos datuma odvage."},
      {"VAGADODV_DAT", QDate(2023, 12, 31),
       "DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA POSLOVNE GODINE!"},
      {"VAGADODV_ART", "99", "Šifra robe ne postoji u matičnim podacima!"},
      {"VAGADODV_PARTRA", "", "Obvezan je ispravan unos šifre partnera."},
      {"VAGADODV_REG1TRA", " ", "Obvezan je unos registarskog broja vozila."},
      {"VAGADODV_REG2TRA", "", "Obvezan je unos registarskog broja prikolice."},
      {"VAGADODV_VOZTRA", "", "Obvezan je unos vozača."},
  };
  for (const Case& c : cases) {
    d->t.messages.clear();
    vaga_odv::Record n = header();
    n.insert(QLatin1String(c.field), c.value);
    const codelist::Result r = vaga_odv::SaveHeader(list, n, Mode::Add, std::nullopt);
    EXPECT_EQ(r.status, codelist::Result::Refused) << c.field;
    EXPECT_EQ(r.refusal.field, QLatin1String(c.field));
    const QString shown = r.refusal.text.isEmpty() && !d->t.messages.empty()
                              ? d->t.messages.back().prompt
                              : r.refusal.text;
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.message))) << shown.toStdString();
  }
  EXPECT_EQ(d->rowCount("VAGADODV2024"), 0);
  EXPECT_TRUE(auditLines().isEmpty());
}

// An edit writes the note it was opened on, even when the list has moved to another row
// since; it keeps the note's own unit, scale and number and its weighings. The goods' name
// is cut to 80 characters.
TEST_P(Notes, EditWritesTheNoteItWasOpenedOn) {
  Recordset list;
  openNotes(list);
  add(list);
  add(list);
  list.MoveFirst();
  const auto first = vaga_odv::KeyOf(list);
  ASSERT_EQ(vaga_odv::FirstWeighing(list, *first, {24560, QDateTime::currentDateTime()}).status,
            codelist::Result::Saved);
  list.MoveLast();
  vaga_odv::Record n = header(77, "02", "9");
  n.insert("VAGADODV_VOZTRA", "Marko Marić");
  n.insert("VAGADODV_NART", QString(100, QLatin1Char('k')));
  n.insert("VAGADODV_ODV1IZN", 1);
  n.insert("VAGADODV_NAP", "Kiša");
  EXPECT_EQ(vaga_odv::SaveHeader(list, n, Mode::Edit, first).status, codelist::Result::Saved);
  const QVariantMap one = note(1), two = note(2);
  EXPECT_EQ(one["VAGADODV_VOZTRA"].toString(), "Marko Marić");
  EXPECT_EQ(one["VAGADODV_NAP"].toString(), "Kiša");
  EXPECT_EQ(one["VAGADODV_NART"].toString().size(), 80);
  EXPECT_EQ(one["VAGADODV_ODV1IZN"].toDouble(), 24560);
  EXPECT_EQ(one["VAGADODV_ODVSTA"].toInt(), 1);
  EXPECT_EQ(two["VAGADODV_VOZTRA"].toString(), "Ivan Horvat");
  EXPECT_EQ(auditLines().last(), "VAGAODV:01/1/1 - ispravak (Ispravi [F4])");

  // The correction writes the weighings as typed.
  n.insert("VAGADODV_ODV1IZN", 24000);
  n.insert("VAGADODV_ODV2IZN", 10000);
  n.insert("VAGADODV_ODVNETO", 14000);
  EXPECT_EQ(vaga_odv::SaveHeader(list, n, Mode::Correction, first).status, codelist::Result::Saved);
  EXPECT_EQ(note(1)["VAGADODV_ODVNETO"].toDouble(), 14000);
  EXPECT_EQ(note(1)["VAGADODV_ODV2IZN"].toDouble(), 10000);
}

// The guards of the list's commands, by the note's lock, weighing state and settlement and
// by the user's rights.
TEST_P(Notes, CommandGuardsRefuseWithTheirMessages) {
  Recordset list;
  openNotes(list);
  add(list);
  const auto key = vaga_odv::KeyOf(list);
  const auto refusal = [&](Command c) {
    d->t.messages.clear();
    const bool allowed = vaga_odv::Allowed(list, c);
    return allowed                 ? QStringLiteral("allowed")
           : d->t.messages.empty() ? QStringLiteral("silent")
                                   : d->t.messages.back().prompt;
  };
  EXPECT_EQ(refusal(Command::SecondWeighing),
            "Drugo vaganje nije dozvoljeno! Prvo vaganje nije obavljeno.");
  EXPECT_EQ(refusal(Command::FirstWeighing), "allowed");

  // Locked by the list: no edit, weighing or delete until an administrator unlocks it.
  ASSERT_TRUE(vaga_odv::SetLock(list, *key, true));
  EXPECT_EQ(note(1)["VAGADODV_STA"].toInt(), 1);
  for (Command c : {Command::Edit, Command::Delete, Command::FirstWeighing})
    EXPECT_EQ(refusal(c), vaga_odv::LockedText());
  EXPECT_EQ(refusal(Command::Correction), "allowed");
  ASSERT_TRUE(vaga_odv::SetLock(list, *key, false));

  // A note in state 2, unlocked, is weighed no more.
  ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_ODVSTA = 2"));
  list.Requery();
  EXPECT_EQ(refusal(Command::SecondWeighing),
            "Drugo vaganje nije dozvoljeno! Drugo vaganje već obavljeno.");
  EXPECT_EQ(refusal(Command::FirstWeighing),
            "Prvo vaganje nije dozvoljeno! Prvo vaganje je obavljeno.");

  // A settled note is neither deleted nor corrected, even unlocked.
  ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_OBRACUN = '01/1/7'"));
  list.Requery();
  for (Command c : {Command::Delete, Command::Correction, Command::Analysis})
    EXPECT_EQ(refusal(c),
              "Operacija nije dozvoljena! Odvaga je obuhvaćena obračunom otkupa 01/1/7.");

  // An operator who may not change other users' records is refused on the administrator's note.
  operatorUser("pero", 1);
  ctx().session.user.SUSR_PRT = 0;
  EXPECT_TRUE(refusal(Command::Edit).endsWith(" - transakciju kreirao drugi korisnik!"));
  ctx().session.user.SUSR_PRT = 1;

  // An operator without the write flag may not lock; an operator may not unlock.
  operatorUser("pero", 0);
  EXPECT_TRUE(refusal(Command::Lock).endsWith(" nema pravo upisivanja!"));
  operatorUser("pero", 1);
  EXPECT_EQ(refusal(Command::Lock), "allowed");
  EXPECT_TRUE(refusal(Command::Unlock).endsWith(" nema administratorska prava!"));
}

// A settled note's header may still be edited (unlocked), but its analysis and weighings stay
// as its settlement was computed from them.
TEST_P(Notes, SettledNoteKeepsItsAnalysisAndWeights) {
  Recordset list;
  openNotes(list);
  add(list);
  ASSERT_TRUE(
      d->exec("UPDATE VAGADODV2024 SET VAGADODV_OBRACUN = '01/1/7', VAGADODV_ODV1IZN = "
              "24560, VAGADODV_ODVNETO = 24560"));
  list.Requery();
  const auto key = vaga_odv::KeyOf(list);
  vaga_odv::Record n = header();
  n.insert("VAGADODV_VOZTRA", "Marko Marić");
  n.insert("VAGADODV_ANAVLA", 9.0);
  n.insert("VAGADODV_ODV1IZN", 1000);
  for (Mode mode : {Mode::Edit, Mode::Correction})
    ASSERT_EQ(vaga_odv::SaveHeader(list, n, mode, key).status, codelist::Result::Saved);
  const QVariantMap row = note(1);
  EXPECT_EQ(row["VAGADODV_VOZTRA"].toString(), "Marko Marić");
  EXPECT_FLOAT_EQ(row["VAGADODV_ANAVLA"].toFloat(), 14.5f);
  EXPECT_EQ(row["VAGADODV_ODV1IZN"].toDouble(), 24560);
  EXPECT_EQ(row["VAGADODV_ODVNETO"].toDouble(), 24560);
}

// The delete takes the note of the key with its audit line.
TEST_P(Notes, DeleteWritesItsAuditLine) {
  Recordset list;
  openNotes(list);
  add(list);
  add(list);
  list.MoveFirst();
  const auto key = vaga_odv::KeyOf(list);
  list.MoveLast();
  QString error;
  ASSERT_TRUE(vaga_odv::Delete(list, *key, &error)) << error.toStdString();
  EXPECT_EQ(d->column("SELECT VAGADODV_RBR FROM VAGADODV2024"), QStringList{"2"});
  EXPECT_EQ(auditLines().last(), "VAGAODV:01/1/1 - brisanje (Obriši [F8])");
}

// The list holds only what it shows; a command writes the note as stored, and refuses when the
// note is no longer what the list shows (another workstation locked it meanwhile). The list's
// row then shows what was written.
TEST_P(Notes, WritesGoToTheStoredNoteAndRefreshTheListsRow) {
  Recordset list;
  openNotes(list);
  add(list);
  EXPECT_LT(list.FieldIndex("VAGADODV_ODV1DAT"), 0);
  const auto key = vaga_odv::KeyOf(list);
  const QDateTime at(QDate(2024, 7, 3), QTime(7, 15, 0));
  ASSERT_EQ(vaga_odv::FirstWeighing(list, *key, {24560, at}).status, codelist::Result::Saved);
  EXPECT_EQ(note(1)["VAGADODV_ODV1DAT"].toDateTime().date(), at.date());
  EXPECT_EQ(list.Fields("VAGADODV_ODV1IZN").Value().toDouble(), 24560);
  EXPECT_EQ(list.Fields("VAGADODV_ODVSTA").Value().toInt(), 1);

  ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_STA = 1"));
  const codelist::Result r = vaga_odv::SecondWeighing(list, *key, {10120, at}, "", {});
  EXPECT_EQ(r.status, codelist::Result::Failed);
  EXPECT_EQ(r.error, "Zapis je u međuvremenu promijenio ili obrisao drugi korisnik.");
  EXPECT_EQ(note(1)["VAGADODV_ODVSTA"].toInt(), 1);
  EXPECT_EQ(auditLines().size(), 2);  // the addition and the first weighing
}

// The chooser offers the scales of the user's units, all of them to a user without units;
// the default scale of the form settings is found among them.
TEST_P(Notes, ScaleChooserKeepsToTheUsersUnits) {
  const QStringList all = vaga_odv::ScaleItems(conn(), "admin");
  EXPECT_EQ(all,
            QStringList({"01  /1   - Ulazna vaga", "01  /2   - Izlazna vaga", "02  /1   - Jug"}));
  EXPECT_EQ(vaga_odv::UnitOfItem(all[1]), "01");
  EXPECT_EQ(vaga_odv::ScaleOfItem(all[1]), "2");
  ASSERT_TRUE(d->exec("INSERT INTO SUSRJED (SUSRJED_USR, SUSRJED_JED) VALUES ('pero', '02')"));
  EXPECT_EQ(vaga_odv::ScaleItems(conn(), "pero"), QStringList{"02  /1   - Jug"});
  EXPECT_EQ(vaga_odv::DefaultScaleIndex(conn(), all), -1);
  ASSERT_TRUE(
      d->exec("INSERT INTO DOBR (DOBR_SIF, DOBR_DEFJED, DOBR_DEFISP) VALUES "
              "('VAGAODV', '01', '2')"));
  EXPECT_EQ(vaga_odv::DefaultScaleIndex(conn(), all), 1);
}

// The tabs: open, locked, all, in and out; a note not yet weighed is "in", never "out".
TEST_P(Notes, TabsNarrowTheList) {
  Recordset list;
  openNotes(list);
  for (int i = 0; i < 3; ++i) add(list);
  ASSERT_TRUE(
      d->exec("UPDATE VAGADODV2024 SET VAGADODV_ODV1IZN = 10120, VAGADODV_ODV2IZN = "
              "24560, VAGADODV_ODVNETO = 14440, VAGADODV_STA = 1 WHERE VAGADODV_RBR = 2"));
  const std::pair<vaga_odv::Tab, QStringList> cases[] = {{vaga_odv::Tab::Open, {"1", "3"}},
                                                         {vaga_odv::Tab::Locked, {"2"}},
                                                         {vaga_odv::Tab::All, {"1", "2", "3"}},
                                                         {vaga_odv::Tab::In, {"1", "3"}},
                                                         {vaga_odv::Tab::Out, {"2"}}};
  const auto numbers = [&](vaga_odv::Tab tab, bool descending) {
    Recordset rs;
    EXPECT_TRUE(rs.Open(vaga_odv::ListSql(tab, descending), db(), {"01", "1"}));
    QStringList n;
    for (int r = 0; r < rs.VisibleRowCount(); ++r)
      n << rs.ValueAt(r, rs.FieldIndex("VAGADODV_RBR")).toString();
    return n;
  };
  for (const auto& [tab, expected] : cases) EXPECT_EQ(numbers(tab, false), expected) << int(tab);
  EXPECT_EQ(numbers(vaga_odv::Tab::All, true), QStringList({"3", "2", "1"}));
  list.Requery();
  EXPECT_EQ(vaga_odv::NetTotal(list), 14440);
}

// The standard of the goods in the unit decides which analysis values are open.
TEST_P(Notes, StandardOpensTheAnalysisValues) {
  const auto withStandard = vaga_odv::OpenProperties(conn(), "01", "1");
  for (int p = 0; p < vaga_standard::kProperties; ++p)
    EXPECT_EQ(withStandard[size_t(p)], p <= vaga_standard::PRI) << p;
  for (bool open : vaga_odv::OpenProperties(conn(), "02", "1")) EXPECT_TRUE(open);
}

}  // namespace

namespace {

const char* const kChildDb = "KORVENA_NOTES_CHILD_DB";

// Two workstations add 200 notes each to one scale on the server at the same time, each
// taking the number its form proposes: the lock of the save hands out every number once, so
// no save collides on the unique index and has to be rolled back and run again.
TEST_P(Notes, TwoWorkstationsNumberApart) {
  if (!d->isServer()) GTEST_SKIP() << "the server's concurrency";
  // Transactions rolled back in this database, as the server counts them once each
  // connection's counts are in (a connection hands them over when idle or ending).
  const auto rollbacks = [&] {
    for (int i = 0; i < 100; ++i) {
      const QVariantMap others = d->row(
          "SELECT COUNT(*) AS N FROM pg_stat_activity WHERE datname = current_database() AND "
          "pid <> pg_backend_pid()");
      if (others["N"].toInt() == 0) break;
      QThread::msleep(20);
    }
    QThread::msleep(200);
    d->row("SELECT pg_stat_force_next_flush() AS F");
    d->row("SELECT pg_stat_clear_snapshot() AS C");
    return d
        ->row(
            "SELECT xact_rollback AS R FROM pg_stat_database WHERE datname = "
            "current_database()")["R"]
        .toLongLong();
  };
  const qint64 before = rollbacks();
  SyLibClsDataBase target;
  d->configure(target);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QLatin1String(kChildDb), target.DatabaseDataSource + QLatin1Char('|') +
                                          target.DatabaseInitCatalog + QLatin1Char('|') +
                                          target.DatabaseUser);
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=NotesWorkstation.Adds200Notes")});
    children.push_back(std::move(p));
  }
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(120000));
    const QString out = QString::fromUtf8(p->readAll());
    EXPECT_EQ(p->exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
  }
  const QVariantMap r = d->row(
      "SELECT COUNT(*) AS N, COUNT(DISTINCT VAGADODV_RBR) AS D, MAX(VAGADODV_RBR) AS M "
      "FROM VAGADODV2024 WHERE VAGADODV_JED = '01' AND VAGADODV_ISP = '1'");
  EXPECT_EQ(r["N"].toInt(), 400);
  EXPECT_EQ(r["D"].toInt(), 400);
  EXPECT_EQ(r["M"].toInt(), 400);
  EXPECT_EQ(auditLines().size(), 400);
  EXPECT_EQ(rollbacks() - before, 0);
}

// One workstation of the test above; runs only when started by it.
TEST(NotesWorkstation, Adds200Notes) {
  const QStringList target = qEnvironmentVariable(kChildDb).split(QLatin1Char('|'));
  if (target.size() != 3) GTEST_SKIP() << "started by TwoWorkstationsNumberApart only";
  TestContext t;
  SyLibClsCompany company;
  company.CompanyGod = QStringLiteral("2024");
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  SyLibClsDataBase db;
  db.DatabaseProvider = QStringLiteral("MSSQL");
  db.DatabaseDataSource = target[0];
  db.DatabaseInitCatalog = target[1];
  db.DatabaseUser = target[2];
  ASSERT_TRUE(db.Connection_Open());
  t.ctx.company = &company;
  t.ctx.dbCompany = &db;
  Recordset list;
  ASSERT_TRUE(list.Open(vaga_odv::ListSql(vaga_odv::Tab::All, false), db, {"01", "1"}));
  for (int i = 0; i < 200; ++i) {
    const int proposed = vaga_odv::ProposedNumber(db.Connection(), "01", "1");
    const codelist::Result r =
        vaga_odv::SaveHeader(list, noteHeader(proposed), vaga_odv::Mode::Add, std::nullopt);
    ASSERT_EQ(r.status, codelist::Result::Saved)
        << i << ": " << r.error.toStdString() << t.prompts().join("|").toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, Notes, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
