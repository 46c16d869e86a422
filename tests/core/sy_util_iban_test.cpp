#include "core/sy_util_iban.h"
#include <gtest/gtest.h>
#include "support/testcontext.h"

using namespace sy_util;

namespace {

TEST(Iban, BuildAndCheck) {
  const QString account = "12345671234567890";
  EXPECT_EQ(IbanKontrolniBroj(account), "35");
  const QString iban = IbanIzRacuna(account);
  EXPECT_EQ(iban, "HR35" + account);
  EXPECT_EQ(IbanNumericki(iban), "1");
  EXPECT_EQ(IbanNumericki("HR1210010051863000160"), "1");
  EXPECT_EQ(IbanNumericki("HR12 1001 0051 8630 0016 0"), "1");
  // Every single changed digit is caught.
  for (int i = 2; i < iban.size(); ++i) {
    QString changed = iban;
    changed[i] = QChar(u'0' + (changed[i].unicode() - u'0' + 1) % 10);
    EXPECT_NE(IbanNumericki(changed), "1") << changed.toStdString();
    EXPECT_FALSE(IbanNumericki(changed).isEmpty());
  }
}

TEST(Iban, BadInputNeverPasses) {
  struct Case {
    const char* iban;
    const char* want;
  };
  const Case cases[] = {
      {"HR61", ""},                    // would leave the remainder 1 on its own
      {"HR121001005186300016", ""},    // 20 characters
      {"HR12100100518630001600", ""},  // 22 characters
      {"HR12100100518630001A0", ""},   // a letter in the account
      {"HRAB10010051863000160", ""},   // letters for check digits
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(IbanNumericki(c.iban), c.want) << c.iban;
  EXPECT_EQ(IbanKontrolniBroj(""), "");
  EXPECT_EQ(IbanKontrolniBroj("1234567123456789A"), "");
  EXPECT_EQ(IbanIzRacuna("1234 5671234567890"), "");
}

TEST(CheckDigits, Mod1110OnBankCodesAndOib) {
  // Bank codes of Croatian banks end with their own check digit.
  for (const char* code :
       {"2360000", "2340009", "2402006", "2390001", "2407000", "2484008", "2500009"}) {
    const QString c = code;
    EXPECT_EQ(KontrolnaZnamenka(c), c.right(1)) << code;
    EXPECT_EQ(KontrolnaZnamenkaMod1110(c.left(6)), c.right(1)) << code;
  }
  const QString oib = "1234567890" + KontrolnaZnamenkaMod1110("1234567890");
  EXPECT_EQ(KontrolnaZnamenka(oib), oib.right(1));
  EXPECT_EQ(KontrolnaZnamenka("5"), "1");
  EXPECT_EQ(KontrolnaZnamenka(""), "1");
  EXPECT_EQ(KontrolnaZnamenka("1234567A903"), "");  // a letter inside never matches
  EXPECT_EQ(KontrolnaZnamenka("1234 567890"), "");
  // A character that is not a digit counts as a 0 in the whole-text form.
  EXPECT_EQ(KontrolnaZnamenkaMod1110("23x6000"), KontrolnaZnamenkaMod1110("2306000"));

  struct Case {
    const char* digits;
    const char* want;
  };
  const Case mod11[] = {{"1234", "3"}, {"7", "8"}, {"8", "6"}, {"", "0"},
                        {"12a", ""},   {"0", "0"}, {"5", "1"}, {"6", "0"}};
  for (const auto& c : mod11) EXPECT_EQ(KontrolnaZnamenkaMod11(c.digits), c.want) << c.digits;
}

TEST(PaymentReference, Models) {
  struct Case {
    const char* model;
    const char *p1, *p2, *p3;
    const char* want;
  };
  const Case cases[] = {
      {"00", "123", "", "45", "00 123-45"},
      {"01", "12", "34", "", "01 12-343"},
      {"05", "", "7", "8", "05 78-8"},
      {"02", "", "7", "8", "02 7-86"},
      {"02", "12", "7", "8", "02 12-78-86"},
      {"67", "12", "34", "", "67 12-34"},
      {"11", "12", "34", "", "99 12-34"},
      {"00", "0045", "000", "R-12/3", "00 45-123"},
      {"00", "", "", "", "00 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PozivNaBrojModel(c.model, c.p1, c.p2, c.p3), c.want) << c.model << c.p1;
}

TEST(PaymentReference, DocumentParts) {
  const PozivNaBrojIzvori v{" 01 ", "1234", "P001 ", " 12345678903", "2024"};
  EXPECT_EQ(PozivNaBrojIsprave(nullptr, v), QStringList({"", "", "", ""}));
  DobrPnb row;
  EXPECT_EQ(PozivNaBrojIsprave(&row, v), QStringList({"", "", "", ""}));
  row = {"01", 1, 2, 5};
  EXPECT_EQ(PozivNaBrojIsprave(&row, v), QStringList({"01", "01", "1234", "2024"}));
  row = {"00", 3, 4, 9};
  const QStringList parts = PozivNaBrojIsprave(&row, v);
  EXPECT_EQ(parts, QStringList({"00", "P001", "12345678903", ""}));
  EXPECT_EQ(PozivNaBrojModel(parts[0], parts[1], parts[2], parts[3]), "00 1-12345678903");
}

TEST(Ean, CheckDigitAndMessage) {
  TestContext t;
  EXPECT_TRUE(EanProvjera("4006381333931"));
  EXPECT_TRUE(EanProvjera("96385074"));          // EAN-8
  EXPECT_TRUE(EanProvjera("1234567"));           // too short to be an EAN
  EXPECT_TRUE(EanProvjera("4006381333931XYZ"));  // only the first 13 characters count
  EXPECT_TRUE(t.messages.empty());

  EXPECT_FALSE(EanProvjera("4006381333932"));
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].prompt,
            "EAN broj artikla 4006381333932 nije korektan\nKorektan broj je 4006381333931");
  EXPECT_EQ(t.messages[0].buttons, 48);
  EXPECT_EQ(t.messages[0].title, t.ctx.appTitle);

  for (const char* bad : {"ABCDEFGHIJ", "00000000", "4006381A33931"}) {
    t.messages.clear();
    EXPECT_FALSE(EanProvjera(bad)) << bad;
    ASSERT_EQ(t.messages.size(), 1u) << bad;
    EXPECT_TRUE(t.messages[0].prompt.startsWith(QStringLiteral("EAN broj artikla ") + bad +
                                                " nije korektan"));
  }
}

}  // namespace
