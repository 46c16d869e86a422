#include <QDateTime>

#include "codes/sy_util_validators.h"
#include "codestestdb.h"

namespace {
const QString kUnitMissing = QStringLiteral(
    "Šifra poslovne jedinice ne postoji u matičnim podacima ili korisniku nije dodjeljana!");
}

// With the flag -1 a user with unit rows is held to them (an administrator too); without
// rows, or with the flag 0, every unit of PJED passes.
TEST_P(CodesTest, BusinessUnitsOfTheUser) {
  ASSERT_TRUE(d->define({"PJED", "SUSRJED"}));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF) VALUES ('0001'), ('0002')")));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO SUSRJED (SUSRJED_USR, SUSRJED_JED) VALUES ('vagar', '0002')")));
  SessionUser& user = d->t.ctx.session.user;

  user.SUSR_LOG = QStringLiteral("pero");  // no unit rows
  EXPECT_TRUE(sy_util::CheckSifJedinica(QStringLiteral("0001"), -1));
  user.SUSR_LOG = QStringLiteral("vagar");
  user.SUSR_TYP = 4;
  EXPECT_TRUE(sy_util::CheckSifJedinica(QStringLiteral("0002"), -1));
  EXPECT_FALSE(sy_util::CheckSifJedinica(QStringLiteral("0001"), -1));
  EXPECT_EQ(shown(), QStringList{kUnitMissing});
  EXPECT_TRUE(sy_util::CheckSifJedinica(QStringLiteral("0001"), 0));
  user.SUSR_TYP = 0;
  EXPECT_FALSE(sy_util::CheckSifJedinica(QStringLiteral("0001"), -1));
  EXPECT_FALSE(sy_util::CheckSifJedinica(QStringLiteral("0003"), 0));
  EXPECT_FALSE(sy_util::CheckSifJedinica(QString(), 0));
  EXPECT_EQ(shown(),
            (QStringList{kUnitMissing, kUnitMissing,
                         QStringLiteral("Obvezan je ispravan unos šifre poslovne jedinice.")}));
}

TEST_P(CodesTest, TaxGroupWithRateAndValidity) {
  ASSERT_TRUE(d->define({"DPOR"}));
  const QDateTime dec31(QDate(2024, 12, 31), QTime(0, 0));
  const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_SP1, DPOR_SP2, DPOR_DVP, DPOR_AKT) "
                     "VALUES ('13', 13, 0, ?, 0), ('25', 20, 5, ?, 0), ('NE', 5, 0, NULL, 1), "
                     "('X', 0.1, 0.2, NULL, 0)"),
      {dec31, zero}));
  struct Case {
    const char* code;
    double rate;
    QDate date;
    const char* message;
  };
  const Case cases[] = {
      {"13", 13.0, QDate(2024, 12, 31), nullptr},
      {"13", 13.0, QDate(2025, 1, 1),
       "Šifra grupe poreza više ne vrijedi!!!\r\nVrijedi do: 31.12.2024"},
      {"13", 25.0, QDate(2024, 6, 1), "Cijena/Stopa poreza!!!"},
      {"25", 25.0, QDate(2099, 1, 1), nullptr},  // the zero date: no limit
      {"NE", 5.0, QDate(2024, 1, 1), "Šifra grupe poreza nije aktivna!!!\r\nAktivnost: NE"},
      {"ZZ", 5.0, QDate(2024, 1, 1), "Šifra grupe poreza ne postoji u matičnim podacima!"},
      {"", 5.0, QDate(2024, 1, 1), "Obvezan je ispravan unos šifre grupe poreza."},
      // Both sums in single precision: 0.1f + 0.2f against 0.3 taken to single precision.
      {"X", 0.3, QDate(2024, 1, 1), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.date.toString().toStdString());
    EXPECT_EQ(sy_util::CheckGrupaPorezaStope(QString::fromUtf8(c.code), c.rate, c.date),
              !c.message);
    EXPECT_EQ(shown(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
  }
}

// The classification is looked up without its points and written, as typed, only into an
// article whose classification is the empty text.
TEST_P(CodesTest, ActivityClassificationOfAnArticle) {
  ASSERT_TRUE(d->define({"DZSKPD", "DART"}));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DZSKPD (DZSKPD_SIF, DZSKPD_R6) VALUES ('01.11.11', '011111')")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_DZSKPDID) VALUES "
                             "('EMPTY', ''), ('HAS', '99.99.99'), ('NULL', NULL)")));
  const QString empty =
      QStringLiteral("Obvezan je ispravan unos klasifikacijske šifre po djelatnostima.");

  EXPECT_FALSE(sy_util::CheckSifKpd(QStringLiteral("01.11.1"), -1, QStringLiteral("EMPTY")));
  EXPECT_FALSE(sy_util::CheckSifKpd(QString(), 0, QString()));
  EXPECT_FALSE(sy_util::CheckSifKpd(QStringLiteral("01.11.12"), -1, QStringLiteral("EMPTY")));
  EXPECT_EQ(shown(),
            (QStringList{empty, empty,
                         QStringLiteral("Klasifikacijska šifra po djelatnostima ne postoji u "
                                        "matičnim podacima!")}));

  EXPECT_TRUE(sy_util::CheckSifKpd(QStringLiteral("01.11.11"), 0, QStringLiteral("EMPTY")));
  EXPECT_TRUE(sy_util::CheckSifKpd(QStringLiteral(" 01.11.11 "), -1, QStringLiteral("NONE")));
  for (const char* art : {"EMPTY", "HAS", "NULL"})
    EXPECT_TRUE(sy_util::CheckSifKpd(QStringLiteral("01.11.11"), -1, QString::fromLatin1(art)));
  EXPECT_EQ(shown(), QStringList());

  DbResult r;
  ASSERT_TRUE(d->conn().query(
      QStringLiteral("SELECT DART_SIF, DART_DZSKPDID FROM DART ORDER BY DART_SIF"), {}, r));
  ASSERT_EQ(r.rows.size(), 3);
  EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("01.11.11"));  // EMPTY
  EXPECT_EQ(r.rows[1][1].toString(), QStringLiteral("99.99.99"));  // HAS
  EXPECT_TRUE(r.rows[2][1].isNull());                              // NULL
}

TEST_P(CodesTest, PaymentKindByNameWithOrWithoutCroatianLetters) {
  ASSERT_TRUE(d->define({"DVPL"}));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DVPL (DVPL_SIF, DVPL_NAZ) VALUES ('1', 'Cek')")));
  EXPECT_TRUE(sy_util::CheckVrstaPlacanja(QStringLiteral("Ček")));
  EXPECT_TRUE(sy_util::CheckVrstaPlacanja(QStringLiteral("Cek")));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DVPL SET DVPL_NAZ = 'Ček'")));
  EXPECT_TRUE(sy_util::CheckVrstaPlacanja(QStringLiteral("Ček")));
  EXPECT_FALSE(sy_util::CheckVrstaPlacanja(QStringLiteral("Cek")));
  EXPECT_FALSE(sy_util::CheckVrstaPlacanja(QString()));
  EXPECT_EQ(shown(), (QStringList{QStringLiteral("Vrsta plaćanja ne postoji u matičnim podacima!"),
                                  QStringLiteral("Obvezan je ispravan unos vrste plaćanja.")}));
}

TEST_P(CodesTest, IntrastatCodeOfEightCharacters) {
  ASSERT_TRUE(d->table(QStringLiteral("ISNOME"),
                       {{QStringLiteral("ISNOME_SIF"), AdoType::VarWChar, 20, 2}}));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO ISNOME (ISNOME_SIF) VALUES ('10019900')")));
  EXPECT_TRUE(sy_util::CheckIntrastatSifra(QStringLiteral("1001990012")));
  EXPECT_FALSE(sy_util::CheckIntrastatSifra(QStringLiteral(" 1001990 ")));
  EXPECT_FALSE(sy_util::CheckIntrastatSifra(QString()));
  EXPECT_FALSE(sy_util::CheckIntrastatSifra(QStringLiteral("10019901")));
  EXPECT_EQ(shown(),
            (QStringList{QStringLiteral("Obvezan je ispravan unos intrastat šifre - 8 znakova."),
                         QStringLiteral("Obvezan je ispravan unos intrastat šifre."),
                         QStringLiteral("Šifra robe ne postoji u matičnim podacima!")}));
}

// The ledger document kind must match exactly, even where the database ignores case.
TEST_P(CodesTest, LedgerDocumentKindMatchesExactly) {
  ASSERT_TRUE(d->define({"FISP"}));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO FISP (FISP_SIF) VALUES ('AB')")));
  const QString refused = QStringLiteral("Obvezan je ispravan unos šifre isprave (temeljnice).");
  EXPECT_TRUE(sy_util::CheckSifTemeljnica(QStringLiteral("AB")));
  for (const char* code : {"ab", "AB ", "", "XY"}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(sy_util::CheckSifTemeljnica(QString::fromLatin1(code)));
    EXPECT_EQ(shown(), QStringList{refused});
  }
}
