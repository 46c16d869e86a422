#include "partners/reckoning/partner.h"

#include "company/recordset.h"
#include "core/sy_secret.h"
#include "core/sylibclsmsg.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/reckoning/bulkchange.h"
#include "partners/reckoning/contracts.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

#include "partnertest.h"

namespace {

// Check digits worked out by hand (ISO 7064 MOD 11,10; the IBAN's mod 97).
const QString kOib = QStringLiteral("12345678903");
const QString kOib2 = QStringLiteral("98765432106");
const QString kZiro = QStringLiteral("2340009-1100012348");
const QString kIban = QStringLiteral("HR6423400091100012348");

class PartnerTest : public PartnerDbTest {
 protected:
  void SetUp() override {
    PartnerDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table107(db()) && sy_table::Table108(db()) && sy_table::Table137(db()));
    ASSERT_TRUE(list.Open(QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), db()));
  }
  static partner::Record partnerRow(const QString& code, const QString& oib = kOib) {
    return {{QStringLiteral("PART_SIF"), code},
            {QStringLiteral("PART_NAZ"), QStringLiteral("Žitar d.o.o. Čakovec")},
            {QStringLiteral("PART_OIB"), oib},
            {QStringLiteral("PART_DRZ"), QStringLiteral("HR")}};
  }
  codelist::Result check(partner::Record& row, bool adding = true,
                         const partner::Rules& rules = partner::Rules()) {
    return partner::Check(conn(), row, adding, rules, [this](const QString& q) {
      asked << q;
      return answer;
    });
  }
  codelist::Result save(partner::Record row, const partner::Lists& lists = {}, bool adding = true) {
    codelist::Result r = check(row, adding);
    if (r.status != codelist::Result::Saved) return r;
    return partner::Save(list, row, lists, adding);
  }
  static partner::Lists fullLists() {
    partner::Lists l;
    l.banks = {{{"DZRN_BAN", "2340009"}, {"DZRN_ZRN", kZiro}, {"DZRN_IBAN", kIban}},
               {{"DZRN_BAN", "2484008"}, {"DZRN_IBAN", "HR1210010051863000160"}}};
    l.addresses = {{{"DAOT_SIF", "001"}, {"DAOT_NAZ", "Silos Đakovo"}, {"DAOT_MJE", "Đakovo"}}};
    l.vehicles = {{{"DVPS_SIF", "0001"}, {"DVPS_NAZ", "Mercedes"}, {"DVPS_REG", "ČK-123-AB"}}};
    l.notes = {{{"DBIL_DAT", QDateTime(QDate(2024, 3, 5), QTime(10, 30))},
                {"DBIL_MTXT", "Plaća uredno."}}};
    return l;
  }

  Recordset list;
  QStringList asked;
  bool answer = true;
};

}  // namespace

TEST(PartnerNumbers, CheckDigits) {
  EXPECT_TRUE(partner::OibValid(kOib));
  EXPECT_FALSE(partner::OibValid(QStringLiteral("12345678904")));
  EXPECT_FALSE(partner::OibValid(QStringLiteral("1234567890")));
  EXPECT_FALSE(partner::OibValid(QStringLiteral("1234567890A")));
  EXPECT_TRUE(partner::PdvIdValid(QStringLiteral("HR") + kOib));
  EXPECT_FALSE(partner::PdvIdValid(QStringLiteral("DE") + kOib));
  EXPECT_TRUE(partner::ZiroValid(kZiro));
  EXPECT_FALSE(partner::ZiroValid(QStringLiteral("2340008-1100012348")));
  EXPECT_FALSE(partner::ZiroValid(QStringLiteral("2340009-1100012349")));
  EXPECT_TRUE(partner::IbanValid(kIban));
  EXPECT_TRUE(
      partner::IbanValid(partner::IbanCompact(QStringLiteral("hr64 2340 0091 1000 1234 8"))));
  EXPECT_FALSE(partner::IbanValid(QStringLiteral("HR6523400091100012348")));
  EXPECT_TRUE(partner::EmailValid(QStringLiteral("nabava@žitar.hr")));
  EXPECT_FALSE(partner::EmailValid(QStringLiteral("nabava.zitar.hr")));
  EXPECT_EQ(partner::NextInList(QStringLiteral("009"), 10, QStringLiteral("001")),
            QStringLiteral("010"));
  EXPECT_EQ(partner::NextInList(QString(), 10, QStringLiteral("001")), QStringLiteral("001"));
}

TEST(PartnerContracts, StoredFormAndFurtherNumbers) {
  const QString stored = QStringLiteral("UG-1                |A1|B2");
  EXPECT_EQ(contracts::Store({QStringLiteral("UG-1"), QStringLiteral("A1|B2")}), stored);
  EXPECT_EQ(contracts::Store({QStringLiteral("UG-1"), QString()}), QStringLiteral("UG-1"));
  EXPECT_EQ(contracts::Read(stored).main, QStringLiteral("UG-1"));
  EXPECT_EQ(contracts::Read(stored).further, QStringLiteral("A1|B2"));
  EXPECT_TRUE(contracts::Read(QStringLiteral("UG-1")).further.isEmpty());
  EXPECT_EQ(contracts::Store({QStringLiteral("U"), QString(300, QLatin1Char('9'))}).size(), 256);
  EXPECT_EQ(contracts::Split(QStringLiteral("A1|\"B|2\"|C3|")),
            (QStringList{QStringLiteral("A1"), QStringLiteral("B|2"), QStringLiteral("C3")}));
  EXPECT_EQ(contracts::Join(
                {QStringLiteral("A1"), QString(), QStringLiteral("123456789012345678901234")}),
            QStringLiteral("A1|12345678901234567890"));
}

// Each bad input is refused with its message on its field, in the order of the checks.
TEST_P(PartnerTest, ChecksRefuseBadInput) {
  struct Case {
    const char* field;
    const char* value;
    const char* message;  // nullptr: told by the code validator
    const char* focus;
  };
  const QString longName(300, QLatin1Char('A'));
  const Case cases[] = {
      {"PART_SIF", "", "Šifra partnera mora biti popunjena!", "PART_SIF"},
      {"PART_OIB", "1234567890", "OIB partnera mora biti duljine 11 znakova!", "PART_OIB"},
      {"PART_OIB", "123456789034", "OIB partnera mora biti duljine 11 znakova!", "PART_OIB"},
      {"PART_OIB", "12345678904", "OIB partnera nije točno upisan!", "PART_OIB"},
      {"PART_DRZ", "XY", nullptr, "PART_DRZ"},
      {"PART_PDVID", "HR123456789", "PDV broj partnera mora biti duljine 13 znakova!",
       "PART_PDVID"},
      {"PART_PDVID", "DE12345678903", "PDV broj partnera nije točno upisan!", "PART_PDVID"},
      {"PART_ZRN", "2340009-1100012349", "Broj žiro-računa nije dobro upisan.", "PART_ZRN"},
      {"PART_IBAN", "HR65 2340 0091 1000 1234 8", "IBAN nije dobro upisan.", "PART_IBAN"},
      {"PART_EMA", "nabava.zitar.hr", "E-mail adresa partnera nije dobro upisana!", "PART_EMA"},
      {"PART_VAL", "XYZ", "Šifra valute ne postoji u matičnim podacima!", "PART_VAL"},
      {"PART_LIN", "L9", nullptr, "PART_LIN"},
      {"PART_WEB", "1", "Korisničko ime mora biti definirano!", "PART_WEBLOG"},
  };
  for (const Case& c : cases) {
    partner::Record row = partnerRow(QStringLiteral("100"));
    row.insert(QLatin1String(c.field), QString::fromUtf8(c.value));
    const std::size_t shown = d->t.messages.size();
    const codelist::Result r = check(row);
    ASSERT_EQ(r.status, codelist::Result::Refused) << c.field << " " << c.value;
    EXPECT_EQ(r.refusal.field, QLatin1String(c.focus)) << c.value;
    if (c.message)
      EXPECT_EQ(r.refusal.text, QString::fromUtf8(c.message)) << c.value;
    else
      EXPECT_EQ(d->t.messages.size(), shown + 1) << "the validator tells " << c.value;
  }
  partner::Record row = partnerRow(QStringLiteral("100"));
  row.insert(QStringLiteral("PART_NAZ"), longName);
  const codelist::Result r = check(row);
  EXPECT_EQ(r.refusal.text,
            QStringLiteral("Upisani tekst je predug: dozvoljeno je najviše 80 znakova!"));
  EXPECT_EQ(r.refusal.field, QStringLiteral("PART_NAZ"));
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 0);
}

// Code length and range in add mode; a foreign partner needs no OIB; the country and IBAN are
// normalised.
TEST_P(PartnerTest, CodeRulesCountryAndForeignPartners) {
  partner::Rules rules;
  rules.DCFG_TRG_LENSIFPAR = 5;
  partner::Record row = partnerRow(QStringLiteral("1234"));
  EXPECT_EQ(check(row, true, rules).refusal.text,
            QStringLiteral("Šifra partnera mora biti duljine 5 znakova"));
  rules.DCFG_TRG_LENSIFPAR = 3;
  EXPECT_EQ(check(row, true, rules).refusal.text,
            QStringLiteral("Šifra partnera mora biti duljine 3 znaka"));
  EXPECT_EQ(check(row, false, rules).status, codelist::Result::Saved) << "edit keeps its code";
  rules = {};
  rules.DCFG_TRG_MINSIFPAR = QStringLiteral("1234");
  rules.DCFG_TRG_MAXSIFPAR = QStringLiteral("5");
  EXPECT_EQ(check(row, true, rules).status, codelist::Result::Saved) << "a bound passes";
  row.insert(QStringLiteral("PART_SIF"), QStringLiteral("9"));
  EXPECT_EQ(
      check(row, true, rules).refusal.text,
      QStringLiteral("Šifra partnera mora biti manja od definirane najveće šifre partnera: 5"));
  row.insert(QStringLiteral("PART_SIF"), QStringLiteral("1"));
  EXPECT_EQ(
      check(row, true, rules).refusal.text,
      QStringLiteral("Šifra partnera mora biti veća od definirane najmanje šifre partnera: 1234"));

  row = partnerRow(QStringLiteral("200"), QString());
  row.insert(QStringLiteral("PART_DRZ"), QStringLiteral("DE"));
  row.insert(QStringLiteral("PART_IBAN"), QStringLiteral("de89 3704 0044 0532 0130 00"));
  EXPECT_EQ(check(row).status, codelist::Result::Saved);
  EXPECT_EQ(row.value("PART_IBAN").toString(), QStringLiteral("DE89370400440532013000"));
  row = partnerRow(QStringLiteral("200"));
  row.insert(QStringLiteral("PART_DRZ"), QStringLiteral("HRV"));
  row.insert(QStringLiteral("PART_IBAN"), QStringLiteral("hr64 2340 0091 1000 1234 8"));
  EXPECT_EQ(check(row).status, codelist::Result::Saved);
  EXPECT_EQ(row.value("PART_DRZ").toString(), QStringLiteral("HR"));
  EXPECT_EQ(row.value("PART_IBAN").toString(), kIban);
  EXPECT_EQ(row.value("PART_VRN").toInt(), 1) << "no invoice kind chosen is R1";
}

// A partner with its four lists in one save; read back with every value; a second save with
// fewer rows leaves exactly those.
TEST_P(PartnerTest, SaveWritesThePartnerWithItsListsAndReadsThemBack) {
  partner::Record row = partnerRow(QStringLiteral("100"));
  row.insert(QStringLiteral("PART_ULI"), QStringLiteral("Šumska 7"));
  row.insert(QStringLiteral("PART_WEBPAS"), QStringLiteral("tajna-šifra"));
  row.insert(QStringLiteral("PART_BUGO"), QStringLiteral("UG-1"));
  const partner::Lists lists = fullLists();
  ASSERT_EQ(save(row, lists).status, codelist::Result::Saved);
  const QVariantMap stored = d->row(QStringLiteral("SELECT * FROM PART WHERE PART_SIF = '100'"));
  EXPECT_EQ(stored.value("PART_NAZ").toString(), QStringLiteral("Žitar d.o.o. Čakovec"));
  EXPECT_EQ(stored.value("PART_USR").toString(), QStringLiteral("pero"));
  EXPECT_EQ(stored.value("PART_TIMESTAMP").toString().size(), 14);
  const QString password = stored.value("PART_WEBPAS").toString();
  EXPECT_TRUE(sy_secret::IsProtected(password));
  EXPECT_FALSE(password.contains(QStringLiteral("tajna")));
  for (const auto& [kept, shown] : {std::pair{password, QStringLiteral("tajna-šifra")},
                                    std::pair{QStringLiteral("stara"), QStringLiteral("stara")}}) {
    QString plain, why;
    EXPECT_TRUE(partner::WebPassword(kept, &plain, &why)) << why.toStdString();
    EXPECT_EQ(plain, shown);
  }

  partner::Lists back;
  QString error;
  ASSERT_TRUE(partner::Load(conn(), QStringLiteral("100"), &back, &error)) << error.toStdString();
  ASSERT_EQ(back.banks.size(), 2);
  EXPECT_EQ(back.banks[0].value("DZRN_ZRN").toString(), kZiro);
  EXPECT_EQ(back.banks[1].value("DZRN_IBAN").toString(), QStringLiteral("HR1210010051863000160"));
  EXPECT_EQ(back.banks[0].value("DZRN_USR").toString(), QStringLiteral("pero"));
  ASSERT_EQ(back.addresses.size(), 1);
  EXPECT_EQ(back.addresses[0].value("DAOT_NAZ").toString(), QStringLiteral("Silos Đakovo"));
  ASSERT_EQ(back.vehicles.size(), 1);
  EXPECT_EQ(back.vehicles[0].value("DVPS_REG").toString(), QStringLiteral("ČK-123-AB"));
  ASSERT_EQ(back.notes.size(), 1);
  EXPECT_EQ(back.notes[0].value("DBIL_SIF").toString(), QStringLiteral("202403051030_100"));
  EXPECT_EQ(back.notes[0].value("DBIL_MTXT").toString(), QStringLiteral("Plaća uredno."));

  // Edit: one bank account left, the rest unchanged.
  back.banks.removeFirst();
  ASSERT_TRUE(list.Requery());
  ASSERT_EQ(save(partnerRow(QStringLiteral("100")), back, false).status, codelist::Result::Saved);
  EXPECT_EQ(d->rowCount(QStringLiteral("DZRN")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("DAOT")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("DVPS")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 1);
}

// A save that fails on its last list writes nothing at all; a duplicate OIB asks.
TEST_P(PartnerTest, AFailedSaveWritesNothingAndDuplicatesAsk) {
  ASSERT_EQ(save(partnerRow(QStringLiteral("100")), fullLists()).status, codelist::Result::Saved);
  // The vehicle code belongs to partner 100: the unique index refuses the second partner.
  answer = true;
  const codelist::Result r = save(partnerRow(QStringLiteral("200")), fullLists());
  EXPECT_EQ(
      asked,
      QStringList{QStringLiteral("Partner s istim OIB brojem postoji u evidenciji!\r\nNastavak?")});
  EXPECT_EQ(r.status, codelist::Result::Failed);
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("DZRN")), 2);
  EXPECT_EQ(d->rowCount(QStringLiteral("DBIL")), 1);
  EXPECT_EQ(list.RecordCount(), 1);
  EXPECT_EQ(list.EditMode(), Recordset::EditNone);

  answer = false;
  const codelist::Result no = save(partnerRow(QStringLiteral("300")));
  EXPECT_EQ(no.status, codelist::Result::Refused);
  EXPECT_EQ(no.refusal.field, QStringLiteral("PART_OIB"));
  EXPECT_EQ(save(partnerRow(QStringLiteral("100"), kOib2)).refusal.text,
            QStringLiteral("Partner s istom šifrom postoji u evidenciji!"));
}

// Two users edit one partner: the later save is refused and nothing of it is stored.
TEST_P(PartnerTest, TheLaterOfTwoEditsIsRefused) {
  ASSERT_EQ(save(partnerRow(QStringLiteral("100")), fullLists()).status, codelist::Result::Saved);
  Recordset first, second;
  const QString sql = QStringLiteral("SELECT * FROM PART WHERE PART_SIF = '100'");
  ASSERT_TRUE(first.Open(sql, db()));
  ASSERT_TRUE(second.Open(sql, db()));
  partner::Record a = partnerRow(QStringLiteral("100"));
  a.insert(QStringLiteral("PART_NAZ"), QStringLiteral("Prvi korisnik"));
  ASSERT_EQ(partner::Save(first, a, fullLists(), false).status, codelist::Result::Saved);
  partner::Record b = partnerRow(QStringLiteral("100"));
  b.insert(QStringLiteral("PART_NAZ"), QStringLiteral("Drugi korisnik"));
  partner::Lists fewer;
  const codelist::Result r = partner::Save(second, b, fewer, false);
  EXPECT_EQ(r.status, codelist::Result::Refused);
  EXPECT_EQ(r.refusal.text,
            QStringLiteral("Zapis je u međuvremenu promijenio ili obrisao drugi korisnik."));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT PART_NAZ FROM PART")).toString(),
            QStringLiteral("Prvi korisnik"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DZRN")), 2);
}

// A partner named by a document is not deleted, and keeps its lists; a free one goes with them.
TEST_P(PartnerTest, DeleteIsRefusedForAPartnerInUse) {
  ASSERT_EQ(save(partnerRow(QStringLiteral("100")), fullLists()).status, codelist::Result::Saved);
  ASSERT_EQ(save(partnerRow(QStringLiteral("200"), kOib2)).status, codelist::Result::Saved);
  ASSERT_TRUE(sy_table::Table241(db()));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, "
                             "ZDOK_PAR) VALUES ('01', 'PRI', 7, ?, '100')"),
              {QDate(2024, 5, 2)}));
  ASSERT_TRUE(list.Requery());
  ASSERT_TRUE(list.Find(QStringLiteral("PART_SIF = '100'")));
  QString message;
  EXPECT_EQ(partner::Remove(list, &message), partner::Removal::InUse);
  EXPECT_TRUE(message.startsWith(
      QStringLiteral("Brisanje partnera nije dozvoljeno!\r\nPartner postoji u prometu!")));
  EXPECT_TRUE(message.contains(QStringLiteral("ZDOK2024"))) << message.toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("DZRN")), 2);

  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM ZDOK2024")));
  EXPECT_EQ(partner::Remove(list, &message), partner::Removal::Removed) << message.toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 1);
  for (const char* t : {"DZRN", "DAOT", "DVPS", "DBIL"})
    EXPECT_EQ(d->rowCount(QLatin1String(t)), 0) << t;
}

// The list reads its own columns and those of the partner table a layout names, nothing else.
TEST_P(PartnerTest, ListQueryTakesOnlyPartnerColumns) {
  partner::Search s;
  s.name = QStringLiteral("mlin'; DROP TABLE PART; --");
  QVariantList params;
  const QString sql =
      partner::ListSql(conn(), s,
                       {QStringLiteral("PART_NAZ"), QStringLiteral("1; DELETE FROM PART"),
                        QStringLiteral("part_ema")},
                       1, 0, &params);
  EXPECT_TRUE(sql.startsWith(
      QStringLiteral("SELECT AUTOID,PART_SIF,PART_USR,PART_NAZ,PART_EMA FROM PART WHERE ")))
      << sql.toStdString();
  EXPECT_EQ(params.size(), 2);
  Recordset rs;
  EXPECT_TRUE(rs.Open(sql, conn(), params)) << rs.LastError().toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 0);
}

// The next code and the bulk change of the status.
TEST_P(PartnerTest, NextCodeAndBulkStatus) {
  EXPECT_EQ(partner::NextCode(conn(), {}, 2), QStringLiteral("1"));
  EXPECT_EQ(partner::NextCode(conn(), {}, 1), QStringLiteral("0001"));
  for (const char* code : {"9", "10", "0099"})
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_ISTA) VALUES (?, 'O')"),
                        {QString::fromLatin1(code)}));
  EXPECT_EQ(partner::NextCode(conn(), {}, 2), QStringLiteral("0100"));
  EXPECT_EQ(partner::NextCode(conn(), {}, 1), QStringLiteral("10"));  // after "9" as text
  QString error;
  EXPECT_EQ(partner_bulk::ChangeStatus(conn(), QStringLiteral("0"), QStringLiteral("10"),
                                       QStringLiteral("O"), QStringLiteral("T"), QDate(2024, 6, 1),
                                       &error),
            2);
  EXPECT_EQ(d->column(QStringLiteral(
                "SELECT PART_SIF FROM PART WHERE PART_ISTA = 'T' ORDER BY PART_SIF")),
            (QStringList{QStringLiteral("0099"), QStringLiteral("10")}));
}

// The kind from the ledger: customer accounts in one year and supplier accounts in another make
// a partner both; a partner without such lines keeps its kind; a year out of reach is not read.
TEST_P(PartnerTest, BulkKindFromTheLedger) {
  ASSERT_TRUE(sy_table::Table202(db()) && sy_table::Table204(db()));
  for (const char* code : {"1", "2", "3", "4"})
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_VRS) VALUES (?, 2)"),
                        {QString::fromLatin1(code)}));
  const auto line = [&](const char* table, const char* partner, const char* account) {
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO %1 (FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, "
                               "FPGP_VPR, FPGP_KON, FPGP_ANS) VALUES ('TM', 1, 1, ?, 0, ?, ?)")
                    .arg(QLatin1String(table)),
                {QDate(2024, 1, 2), QLatin1String(account), QLatin1String(partner)}));
  };
  line("FPGP2024", "1", "1200");
  line("FPGP2023", "1", "2200");
  line("FPGP2024", "2", "12001");
  line("FPGP2024", "3", "4000");
  line("FPGP2023", "4", "1200");
  QString error;
  EXPECT_EQ(partner_bulk::ChangeKind(conn(), 2024, 0, &error), 2) << error.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_VRS FROM PART ORDER BY PART_SIF")),
            (QStringList{"1", "1", "2", "2"}));
  EXPECT_EQ(partner_bulk::ChangeKind(conn(), 2024, 5, &error), 2) << error.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_VRS FROM PART ORDER BY PART_SIF")),
            (QStringList{"0", "1", "2", "1"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerTest, ::testing::ValuesIn(testProviders()), providerName);
