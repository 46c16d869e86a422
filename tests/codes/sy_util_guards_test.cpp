#include "codes/sy_util_guards.h"
#include "codestestdb.h"

namespace {
const QString kPos =
    QStringLiteral("Operacija nije dozvoljena! Isprava je definirana kao POS blagajna.");
}

TEST(DocumentGuards, LockPostingServiceOrderAndPayment) {
  TestContext t;
  SessionSettings& s = t.ctx.session.settings;
  SessionUser& u = t.ctx.session.user;

  EXPECT_TRUE(sy_util::CheckSlogZakljucan(1));
  EXPECT_FALSE(sy_util::CheckSlogZakljucan(0));
  EXPECT_FALSE(sy_util::CheckSlogZakljucan(2));

  s.DCFG_TRG_TRGFIN = 0;
  EXPECT_TRUE(sy_util::CheckProknjizeno(QStringLiteral("GK-12")));
  EXPECT_FALSE(sy_util::CheckProknjizeno(QString()));
  s.DCFG_TRG_TRGFIN = 1;
  EXPECT_FALSE(sy_util::CheckProknjizeno(QStringLiteral("GK-12")));

  EXPECT_TRUE(sy_util::CheckServisnaPrimkaNalog(QStringLiteral("RN-1")));
  EXPECT_FALSE(sy_util::CheckServisnaPrimkaNalog(QString()));

  u.SUSR_TYP = 2;
  EXPECT_TRUE(sy_util::CheckPlacanjeKartica(QStringLiteral(" kartica ")));
  EXPECT_FALSE(sy_util::CheckPlacanjeKartica(QStringLiteral("GOTOVINA")));
  EXPECT_TRUE(sy_util::CheckPlacanjeGotovina(QStringLiteral("Gotovina")));
  u.SUSR_TYP = 0;
  EXPECT_FALSE(sy_util::CheckPlacanjeKartica(QStringLiteral(" kartica ")));
  EXPECT_FALSE(sy_util::CheckPlacanjeGotovina(QStringLiteral("GOTOVINA")));

  EXPECT_EQ(t.prompts(),
            (QStringList{
                QStringLiteral("Operacija nije dozvoljena! Slog je zaključan."),
                QStringLiteral("Operacija nije dozvoljena!\r\nIsprava je knjižena u financijsko "
                               "knjigovodstvo."),
                QStringLiteral("Operacija nije dozvoljena!\r\nZa servisnu primku je kreiran radni "
                               "nalog."),
                QStringLiteral("Operacija nije dozvoljena! Plaćanje definirano kao kartica."),
                QStringLiteral("Operacija nije dozvoljena! Plaćanje definirano kao gotovina.")}));
  for (const ShownMessage& m : t.messages) EXPECT_EQ(m.buttons, 48);
}

// A register kind (RISP_VRS 122) is refused only in the Croatian fiscal mode; the message
// only with the flag -1; a kind that cannot be read counts as a register.
TEST_P(CodesTest, PointOfSaleRegisterKinds) {
  ASSERT_TRUE(d->define({"RISP"}));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_VRS) VALUES ('POS', 122), ('R1', 121)")));
  SessionSettings& s = d->t.ctx.session.settings;
  s.DCFG_POS_POS = 1;
  EXPECT_FALSE(sy_util::CheckIspravaPos(QStringLiteral("POS"), -1));
  s.DCFG_POS_POS = 2;
  EXPECT_TRUE(sy_util::CheckIspravaPos(QStringLiteral("pos"), -1));
  EXPECT_EQ(shown(), QStringList{kPos});
  EXPECT_TRUE(sy_util::CheckIspravaPos(QStringLiteral("POS"), 0));
  EXPECT_FALSE(sy_util::CheckIspravaPos(QStringLiteral("R1"), -1));
  EXPECT_FALSE(sy_util::CheckIspravaPos(QStringLiteral("R9"), -1));
  EXPECT_EQ(shown(), QStringList());
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE RISP")));
  EXPECT_TRUE(sy_util::CheckIspravaPos(QStringLiteral("R1"), -1));
  EXPECT_EQ(shown(), QStringList{kPos});
}

TEST(DocumentGuards, DateInsideBookingPeriodAndBusinessYear) {
  TestContext t;
  SyLibClsCompany company;
  t.ctx.company = &company;
  company.CompanyGodROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = QStringLiteral("31.12.2024");
  company.CompanyROd = QStringLiteral("01.03.2024");
  company.CompanyRDo = QStringLiteral("31.03.2024");
  const QString period = QStringLiteral(
      "DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA KNJIŽENJA!\r\n"
      "Dozvoljeno razdoblje knjiženja: 01.03.2024-31.03.2024");
  const QString year = QStringLiteral(
      "DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA POSLOVNE GODINE!\r\n"
      "Razdoblje poslovne godine: 01.01.2024-31.12.2024");

  EXPECT_TRUE(sy_util::CheckDatumRazdoblje(QDate(2024, 3, 31), -1));
  EXPECT_TRUE(sy_util::CheckDatumRazdoblje(QDate(2024, 3, 1), -1));
  EXPECT_FALSE(sy_util::CheckDatumRazdoblje(QDate(2024, 4, 1), -1));
  EXPECT_EQ(t.prompts(), QStringList{period});
  t.messages.clear();

  // Inside the booking period but outside the business year.
  company.CompanyRDo = QStringLiteral("31.01.2025");
  EXPECT_FALSE(sy_util::CheckDatumRazdoblje(QDate(2025, 1, 10), -1));
  EXPECT_TRUE(sy_util::CheckDatumRazdoblje(QDate(2025, 1, 10), 0));
  EXPECT_EQ(t.prompts(), QStringList{year});
  t.messages.clear();

  // A bound that is not a date refuses every date and shows the stored text.
  company.CompanyROd = QStringLiteral("1.3.2024");
  EXPECT_FALSE(sy_util::CheckDatumRazdoblje(QDate(2024, 3, 15), 0));
  EXPECT_EQ(t.prompts(),
            QStringList{QStringLiteral("DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA KNJIŽENJA!\r\n"
                                       "Dozvoljeno razdoblje knjiženja: 1.3.2024-31.01.2025")});
}

// The invoiced delivery note asks; only Yes lets the change go on. The source-document
// guard warns and stops.
TEST(DocumentGuards, InvoicedAndSourceDocuments) {
  TestContext t;
  const QString invoiced = QStringLiteral(
      "Isprava je fakturirana!\r\n"
      "Ukoliko želite mijenjati ispravu, potrebno je obrisati vezu na fakturu (račun).\r\n"
      "Jeste li sigurni da želite nastaviti?");
  EXPECT_FALSE(sy_util::CheckFakturirano(QString()));
  EXPECT_TRUE(t.messages.empty());
  t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::No, SyLibClsMsg::Esc};
  EXPECT_FALSE(sy_util::CheckFakturirano(QStringLiteral("R1-12")));
  EXPECT_TRUE(sy_util::CheckFakturirano(QStringLiteral("R1-12")));
  EXPECT_TRUE(sy_util::CheckFakturirano(QStringLiteral("R1-12")));
  EXPECT_EQ(t.prompts(), QStringList(3, invoiced));
  for (const ShownMessage& m : t.messages) {
    EXPECT_EQ(m.buttons, 4 + 64);
    EXPECT_EQ(m.title, t.ctx.appTitle);
  }
  t.messages.clear();

  EXPECT_TRUE(sy_util::CheckIzvornaIsprava(QString()));
  EXPECT_FALSE(sy_util::CheckIzvornaIsprava(QStringLiteral("OTP-5")));
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].prompt,
            QStringLiteral("\r\nDodavanje, ispravak ili brisanje nije dozvoljeno.\r\n"
                           "Promjenu napraviti u izvornoj ispravi.\r\n"));
  EXPECT_EQ(t.messages[0].buttons, 48);
  EXPECT_EQ(t.messages[0].title, t.ctx.appTitle);

  // No message box to ask: the change goes on.
  t.ctx.msg.setResponder(nullptr);
  EXPECT_FALSE(sy_util::CheckFakturirano(QStringLiteral("R1-12")));
}
