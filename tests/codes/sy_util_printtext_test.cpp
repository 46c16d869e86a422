#include "codes/sy_util_printtext.h"
#include "codestestdb.h"

TEST_P(CodesTest, UserAndUnitMarkers) {
  ASSERT_TRUE(d->define({"SUSR", "PJED"}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO SUSR (SUSR_LOG, SUSR_NAZ, SUSR_POTPIS) VALUES "
                             "('ana', 'Ana Anić', 'A. Anić, dipl. oec.'), ('bez', NULL, NULL)")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_ULI, PJED_KBR, PJED_KBRADD, PJED_PTT, PJED_MJE, "
      "PJED_POTPISNIK) "
      "VALUES ('0001', 'Skladište', 'Vukovarska', '12', 'a', '31000', 'Osijek', 'Ivo Ivić'), "
      "('0002', 'Silos', 'Polje', '', NULL, '32000', 'Vukovar', NULL)")));
  using namespace sy_util;
  const QString two = QStringLiteral("Izdao: &SUSR_NAZ& / &SUSR_NAZ&");
  EXPECT_EQ(ZamijeniNazivKorisnika(two, QStringLiteral("ana")),
            QStringLiteral("Izdao: Ana Anić / Ana Anić"));
  EXPECT_EQ(ZamijeniNazivKorisnika(two, QStringLiteral("nema")),
            QStringLiteral("Izdao: Korisnik / Korisnik"));
  EXPECT_EQ(ZamijeniNazivKorisnika(QStringLiteral("&susr_naz&"), QStringLiteral("ana")),
            QStringLiteral("&susr_naz&"));

  EXPECT_EQ(ZamijeniPotpisKorisnika(QStringLiteral("[&SUSR_POTPIS&]"), QStringLiteral("ana")),
            QStringLiteral("[A. Anić, dipl. oec.]"));
  EXPECT_EQ(ZamijeniPotpisKorisnika(QStringLiteral("[&SUSR_POTPIS&]"), QStringLiteral("bez")),
            QStringLiteral("[]"));
  EXPECT_EQ(ZamijeniPotpisKorisnika(QStringLiteral("[&SUSR_POTPIS&]"), QStringLiteral("nema")),
            QStringLiteral("[nema]"));

  EXPECT_EQ(ZamijeniPotpisnikaJedinice(QStringLiteral("&PJED_POTPISNIK&"), QStringLiteral("0001")),
            QStringLiteral("Ivo Ivić"));
  EXPECT_EQ(ZamijeniPotpisnikaJedinice(QStringLiteral("&PJED_POTPISNIK&"), QStringLiteral("0009")),
            QStringLiteral("0009"));

  EXPECT_EQ(ZamijeniPodatkeJedinice(QStringLiteral("&PJED_NAZ&"), QStringLiteral("0001")),
            QStringLiteral("Skladište,Vukovarska 12a,31000 Osijek"));
  EXPECT_EQ(ZamijeniPodatkeJedinice(QStringLiteral("&PJED_NAZ&"), QStringLiteral("0002")),
            QStringLiteral("Silos,Polje,32000 Vukovar"));
  EXPECT_EQ(ZamijeniPodatkeJedinice(QStringLiteral("&PJED_NAZ&"), QStringLiteral("0009")),
            QStringLiteral("0009"));
  EXPECT_EQ(shown(), QStringList());
}

// A text without its marker comes back unchanged without any read: with no company
// database at all nothing changes either.
TEST(PrintText, TextWithoutMarkersNeedsNoDatabase) {
  TestContext t;
  const QString text = QStringLiteral("Hvala na povjerenju & dobrodošli");
  EXPECT_EQ(sy_util::ZamijeniNazivKorisnika(text, QStringLiteral("ana")), text);
  EXPECT_EQ(sy_util::ZamijeniPodatkeJedinice(text, QStringLiteral("0001")), text);
  // A read that cannot run counts as a missing row.
  EXPECT_EQ(
      sy_util::ZamijeniPotpisKorisnika(QStringLiteral("&SUSR_POTPIS&"), QStringLiteral("ana")),
      QStringLiteral("ana"));
  qint16 found = -1;
  EXPECT_EQ(sy_util::ZamijeniPodatkeObracuna(1, text, QStringLiteral("1"), found), text);
  EXPECT_EQ(found, -1);
  EXPECT_TRUE(t.messages.empty());
}

TEST_P(CodesTest, PayrollMarkers) {
  ASSERT_TRUE(d->table(QStringLiteral("ODZORS2024"),
                       {{QStringLiteral("ODZORS_RBOBR"), AdoType::VarWChar, 7, 2},
                        {QStringLiteral("ODZORS_IDENT"), AdoType::VarWChar, 20, 2}}));
  for (const char* table : {"ODOPAR", "ODSPAR"})
    ASSERT_TRUE(d->table(
        QString::fromLatin1(table),
        {{QString::fromLatin1(table) + QStringLiteral("_RBR"), AdoType::VarWChar, 7, 2},
         {QString::fromLatin1(table) + QStringLiteral("_JOPPD"), AdoType::VarWChar, 20, 2},
         {QString::fromLatin1(table) + QStringLiteral("_GMOBR"), AdoType::VarWChar, 7, 2}}));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO ODZORS2024 VALUES ('1', 'RS-A0042X')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO ODOPAR VALUES ('1', ' 24135 7', '2024.05')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO ODSPAR VALUES ('1', '99999', '2023.11')")));
  d->company.CompanyMbr = QStringLiteral("0123456");
  d->company.CompanyOib = QStringLiteral("98765432109");
  d->t.ctx.euro.DCFG_DRZ = 1;

  const QString text = QStringLiteral("&MB&/&OIB&/&RS&/&JO&/&MMGG&");
  qint16 found = 1;
  // A Croatian company: the number from the identifier's fifth character, four digits.
  EXPECT_EQ(sy_util::ZamijeniPodatkeObracuna(1, text, QStringLiteral("1"), found),
            QStringLiteral("0123456/98765432109/0042/24135/0524"));
  EXPECT_EQ(found, 1);
  EXPECT_EQ(sy_util::ZamijeniPodatkeObracuna(5, QStringLiteral("&JO& &MMGG&"), QStringLiteral("1"),
                                             found),
            QStringLiteral("99999 1123"));
  d->t.ctx.euro.DCFG_DRZ = 2;  // elsewhere: four characters from the fourth
  EXPECT_EQ(sy_util::ZamijeniPodatkeObracuna(1, QStringLiteral("&RS&"), QStringLiteral("1"), found),
            QStringLiteral("A004"));

  EXPECT_EQ(sy_util::ZamijeniPodatkeObracuna(1, QStringLiteral("&RS& &JO& &MMGG& &MB&"),
                                             QStringLiteral("2"), found),
            QStringLiteral("&RS& &JO& &MMGG& 0123456"));
  EXPECT_EQ(found, 0);
  EXPECT_EQ(shown(), QStringList());
}
