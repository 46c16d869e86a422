#include "articletest.h"

#include "articles/reckoning/articlecode.h"
#include "company/sylibclsdatabase.h"
#include "core/sylibclsmsg.h"

namespace {

double amount(const QVariant& v) {
  return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
}

article::Settings withCodes() {
  article::Settings s;
  s.addEan = s.addKat = 1;
  return s;
}

}  // namespace

TEST_P(ArticleDbTest, ANewArticleIsStoredWithEverythingAndReadsBack) {
  const article::Settings s = withCodes();
  article::Edit edit;
  edit.adding = true;
  edit.row = record(QStringLiteral("Kuk'ruz-Šđ 1"));
  edit.sets.prices = {price("01", 10, 12.5), price("02", 20, 25)};
  edit.sets.updatePrices = true;
  edit.sets.eans = {QStringLiteral("3850000000022 "), QStringLiteral("3850000000039")};
  edit.sets.kats = {QStringLiteral("K-1")};
  edit.sets.normatives = {line("7", 60), line("8", 40)};
  const QString picture = file(QStringLiteral("slika.jpg"), QByteArray("JPEG\0data", 9));
  edit.sets.pictures = {{picture, 0, {}}, {d->t.path(QStringLiteral("nema.jpg")), 0, {}}};
  edit.sets.pdfs = {{file(QStringLiteral("deklaracija.pdf"), "%PDF-1.4"), 0, {}}};
  QString error;
  ASSERT_TRUE(article::Save(list, edit, s, &error)) << error.toStdString();

  const QString code = QStringLiteral("Kuk'ruz-Šđ 1");
  const QVariantMap art = d->row(QStringLiteral("SELECT * FROM DART WHERE DART_SIF = ?"), {code});
  EXPECT_EQ(art["DART_NAZ"].toString(), QStringLiteral("Smjesa za tov"));
  EXPECT_EQ(art["DART_KNORM"].toFloat(), 1.0f);  // a normative base of 0 is stored as 1
  EXPECT_EQ(art["DART_PICTURE"].toString(), picture.left(120));
  EXPECT_EQ(art["DART_USR"].toString(), QStringLiteral("pero"));
  EXPECT_EQ(art["DART_ZAL"].toDouble(), 0.0);
  EXPECT_EQ(list.Fields("DART_SIF").Value().toString(), code);  // in the caller's list at once

  article::Edit again;
  ASSERT_TRUE(again.Load(conn(), code, false, s, &error)) << error.toStdString();
  ASSERT_EQ(again.sets.prices.size(), 2);
  EXPECT_EQ(again.sets.prices[1].value("DCIJ_JED").toString(), QStringLiteral("02"));
  EXPECT_EQ(again.sets.prices[1].value("DCIJ_NJED").toString(), QStringLiteral("Maloprodaja Jug"));
  EXPECT_EQ(again.sets.prices[1].value("DCIJ_CSP").value<Currency>(), Currency::fromDouble(25));
  EXPECT_EQ(again.sets.prices[0].value("DCIJ_ZAL").toDouble(), 0.0);
  EXPECT_EQ(again.sets.eans, (QStringList{"3850000000022", "3850000000039"}));
  EXPECT_EQ(again.sets.kats, QStringList{"K-1"});
  ASSERT_EQ(again.sets.normatives.size(), 2);
  EXPECT_EQ(again.sets.normatives[0].nart, QStringLiteral("Pšenica"));
  EXPECT_EQ(again.sets.normatives[1].kol, 40.0f);
  EXPECT_EQ(d->column(QStringLiteral("SELECT DNOR_POZ FROM DNOR ORDER BY DNOR_POZ")),
            (QStringList{"1", "2"}));
  // The chosen picture is stored with its content; a chosen file that is gone leaves a row
  // without path and content.
  ASSERT_EQ(again.sets.pictures.size(), 2);
  EXPECT_EQ(again.sets.pictures[0].len, 9);
  EXPECT_EQ(again.sets.pictures[1].path, QString());
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_ART = ? AND DIMG_POZ = 1"),
                {code})
          .toByteArray(),
      QByteArray("JPEG\0data", 9));
  ASSERT_EQ(again.sets.pdfs.size(), 1);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DIMG_ART FROM DIMG WHERE DIMG_LEN = 8")).toString(),
            QStringLiteral("DPDF:Kuk'ruz-Šđ 1"));
}

TEST_P(ArticleDbTest, ARewriteKeepsAsManyRowsAsTheFormHoldsAndMovesStoredPictures) {
  const article::Settings s = withCodes();
  article::Edit edit;
  edit.adding = true;
  edit.row = record(QStringLiteral("100"));
  for (int i = 0; i < 5; ++i) edit.sets.normatives << line("7", float(i + 1));
  edit.sets.pictures = {{file("a.jpg", "AAA"), 0, {}}, {file("b.jpg", "BBBB"), 0, {}}};
  QString error;
  ASSERT_TRUE(article::Save(list, edit, s, &error)) << error.toStdString();

  article::Edit again;
  ASSERT_TRUE(again.Load(conn(), QStringLiteral("100"), false, s, &error));
  again.sets.normatives = again.sets.normatives.mid(2);
  again.sets.pictures.swapItemsAt(0, 1);
  QFile::remove(d->t.path("b.jpg"));  // the stored content moves, not the file on disk
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '100'")));
  ASSERT_TRUE(article::Save(list, again, s, &error)) << error.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT DNOR_POZ FROM DNOR ORDER BY DNOR_POZ")),
            (QStringList{"1", "2", "3"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DNOR_KOL FROM DNOR ORDER BY DNOR_POZ")),
            (QStringList{"3", "4", "5"}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_POZ = 1")).toByteArray(),
            QByteArray("BBBB"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DIMG")), 2);
}

TEST_P(ArticleDbTest, ACloneCarriesNormativesAndPicturesButNoPrices) {
  const article::Settings s = withCodes();
  article::Edit source;
  source.adding = true;
  source.row = record(QStringLiteral("S1"));
  source.row.insert(QStringLiteral("DART_EAN"), QStringLiteral("3850000000046"));
  source.sets.prices = {price("01", 10, 12.5)};
  source.sets.updatePrices = true;
  source.sets.normatives = {line("7", 100)};
  source.sets.pictures = {{file("s.jpg", "SLIKA"), 0, {}}};
  source.sets.eans = {QStringLiteral("3850000000022")};
  source.sets.webAttributes = {
      {{"DWAA_ATR", "BOJA"}, {"DWAA_NATR", "Boja"}, {"DWAA_TERM", "ŽUTA "}}};
  QString error;
  ASSERT_TRUE(article::Save(list, source, s, &error)) << error.toStdString();
  QFile::remove(d->t.path("s.jpg"));

  article::Edit clone;
  ASSERT_TRUE(clone.Load(conn(), QStringLiteral("S1"), true, s, &error));
  EXPECT_TRUE(clone.sets.prices.isEmpty());
  EXPECT_TRUE(clone.sets.eans.isEmpty());
  EXPECT_EQ(clone.row.value("DART_EAN").toString(), QString());  // kept as additional codes
  clone.row.insert(QStringLiteral("DART_SIF"), QStringLiteral("S2"));
  clone.sets.updatePrices = true;
  ASSERT_TRUE(article::Save(list, clone, s, &error)) << error.toStdString();
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DNOR_ART FROM DNOR WHERE DNOR_SIF = 'S2'")).toString(),
            QStringLiteral("7"));
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_ART = 'S2'")).toByteArray(),
      QByteArray("SLIKA"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_ART = 'S2'")).toInt(),
            0);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_ART = 'S1'")).toInt(),
            1);
}

TEST_P(ArticleDbTest, TheWebDiscountGoesToTheWebUnitsPriceRowOnly) {
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_WEB = 1 WHERE PJED_SIF = '02'")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_CSP, DCIJ_ZAL, DCIJ_WEBMSR) VALUES "
      "('01', '7', 12.5, 100, 0), ('02', '7', 25, 5, 0)")));
  article::Settings s;
  s.webSync = true;
  article::Edit edit;
  QString error;
  ASSERT_TRUE(edit.Load(conn(), QStringLiteral("7"), false, s, &error));
  EXPECT_EQ(edit.sets.webZal.toDouble(), 5.0);
  edit.sets.webMsr = 7.5f;
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '7'")));
  ASSERT_TRUE(article::Save(list, edit, s, &error)) << error.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_WEBMSR FROM DCIJ ORDER BY DCIJ_JED")),
            (QStringList{"0", "7.5"}));
}

// Stock another workstation posts while the form is open stays; a price it changed refuses
// the save, and then nothing of the save is stored.
TEST_P(ArticleDbTest, StockPostedMeanwhileStaysAndAChangedPriceRefusesTheWholeSave) {
  const article::Settings s = withCodes();
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_CBP, DCIJ_CSP, DCIJ_ZAL, DCIJ_STP) VALUES "
      "('01', '7', 10, 12.5, 100, 25), ('02', '7', 20, 25, 5, 25)")));
  article::Edit edit;
  QString error;
  ASSERT_TRUE(edit.Load(conn(), QStringLiteral("7"), false, s, &error)) << error.toStdString();
  SyLibClsDataBase other;
  d->configure(other);
  ASSERT_TRUE(other.Connection_Open());
  ASSERT_TRUE(other.Connection().exec(
      QStringLiteral("UPDATE DCIJ SET DCIJ_ZAL = DCIJ_ZAL + 40, DCIJ_TIMESTAMP = '20240101120000' "
                     "WHERE DCIJ_ART = '7'")));

  edit.sets.prices[0].insert(QStringLiteral("DCIJ_CSP"),
                             QVariant::fromValue(Currency::fromDouble(13)));
  edit.sets.updatePrices = true;
  edit.row.insert(QStringLiteral("DART_NAZ"), QStringLiteral("Pšenica I. klase"));
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '7'")));
  ASSERT_TRUE(article::Save(list, edit, s, &error)) << error.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_ZAL FROM DCIJ ORDER BY DCIJ_JED")),
            (QStringList{"140", "45"}));
  EXPECT_EQ(amount(d->scalar(QStringLiteral("SELECT DCIJ_CSP FROM DCIJ WHERE DCIJ_JED = '01'"))),
            13.0);

  // Now the other workstation changes a price the form still holds as read.
  article::Edit stale;
  ASSERT_TRUE(stale.Load(conn(), QStringLiteral("7"), false, s, &error));
  ASSERT_TRUE(other.Connection().exec(
      QStringLiteral("UPDATE DCIJ SET DCIJ_CSP = 14 WHERE DCIJ_JED = '01' AND DCIJ_ART = '7'")));
  stale.sets.prices[0].insert(QStringLiteral("DCIJ_CSP"),
                              QVariant::fromValue(Currency::fromDouble(15)));
  stale.sets.updatePrices = true;
  stale.row.insert(QStringLiteral("DART_NAZ"), QStringLiteral("Neće biti spremljeno"));
  stale.sets.normatives = {line("8", 100)};
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '7'")));
  EXPECT_FALSE(article::Save(list, stale, s, &error));
  EXPECT_EQ(error, QStringLiteral("Zapis je u međuvremenu promijenio ili obrisao drugi korisnik."));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DART_NAZ FROM DART WHERE DART_SIF = '7'")).toString(),
            QStringLiteral("Pšenica I. klase"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DNOR")), 0);
  EXPECT_EQ(amount(d->scalar(QStringLiteral("SELECT DCIJ_CSP FROM DCIJ WHERE DCIJ_JED = '01'"))),
            14.0);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_P(ArticleDbTest, TheChecksRefuseInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void(article::Record&, article::Settings&, article::Sets&, QString&)> change;
    const char* message;  // shown, or empty when the validator told its own
    const char* field;
  };
  const Case cases[] = {
      {"no code", [](auto& r, auto&, auto&, auto&) { r["DART_SIF"] = QStringLiteral("  "); },
       "Šifra artikla mora biti popunjena!", "tdbt_dart_sif"},
      {"numeric codes",
       [](auto& r, auto& s, auto&, auto&) {
         s.codeType = 2;
         r["DART_SIF"] = QStringLiteral("12 A");
       },
       "Šifra artikla mora biti numerička", "tdbt_dart_sif"},
      {"length",
       [](auto& r, auto& s, auto&, auto&) {
         s.codeLength = 6;
         r["DART_SIF"] = QStringLiteral("12345");
       },
       "Šifra artikla mora biti duljine 6 znakova", "tdbt_dart_sif"},
      {"no type", [](auto&, auto&, auto&, QString& t) { t.clear(); },
       "Vrsta artikla nije dobro upisana. Molimo Vas pokušajte ponovo!", "cbox_dart_tip"},
      {"check digit",
       [](auto& r, auto&, auto&, auto&) { r["DART_EAN"] = QStringLiteral("3850000000018"); }, "",
       "tdbt_dart_ean"},
      {"unknown tax group",
       [](auto& r, auto&, auto&, auto&) { r["DART_POR"] = QStringLiteral("X9"); }, "",
       "tdbt_dart_por"},
      {"EAN of another article",
       [](auto& r, auto&, auto&, auto&) { r["DART_EAN"] = QStringLiteral("3850000000015"); },
       "Artikl s istim EAN brojem već postoji u evidenciji!", "tdbt_dart_ean"},
      {"numeric code of another article",
       [](auto& r, auto& s, auto&, auto&) {
         s.codeType = 2;
         r["DART_SIF"] = QStringLiteral("007");
       },
       "Artikl s istom šifrom već postoji u evidenciji!", "tdbt_dart_sif"},
      {"shares of 99.99",
       [](auto&, auto&, article::Sets& sets, QString& t) {
         t = QStringLiteral("K - Složeni artikl-rastavnica");
         sets.normatives = {line("7", 50), line("8", 49.99f)};
       },
       "Zbroj udjela količina u normativu treba biti 100%!", ""},
      {"type K without normative",
       [](auto&, auto&, auto&, QString& t) { t = QStringLiteral("K - Složeni artikl-rastavnica"); },
       "Zbroj udjela količina u normativu treba biti 100%!", ""},
  };
  for (const Case& c : cases) {
    article::Record row = record(QStringLiteral("200"));
    article::Settings s;
    article::Sets sets;
    QString type = QStringLiteral("R - Roba");
    c.change(row, s, sets, type);
    d->t.messages.clear();
    article::Refusal refusal;
    EXPECT_EQ(article::Check(conn(), row, sets, s, true, type, &refusal), article::Checked::Refused)
        << c.what;
    EXPECT_EQ(refusal.text, QString::fromUtf8(c.message)) << c.what;
    EXPECT_EQ(refusal.field, QLatin1String(c.field)) << c.what;
    // A validator that refused told the user itself.
    if (!*c.message) EXPECT_EQ(d->t.messages.size(), 1u) << c.what;
  }
  EXPECT_EQ(d->rowCount(QStringLiteral("DART")), 2);

  // Passing: 50 and 50 for type K, the numeric code 9 that no article has, text code 007.
  article::Record row = record(QStringLiteral("007"));
  article::Sets sets;
  sets.normatives = {line("7", 50), line("8", 50)};
  article::Refusal refusal;
  EXPECT_EQ(article::Check(conn(), row, sets, article::Settings(), true,
                           QStringLiteral("K - Složeni artikl-rastavnica"), &refusal),
            article::Checked::Passed)
      << refusal.text.toStdString();
  // The same catalogue number as another article asks; No stops, Yes goes on.
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DART SET DART_KAT = 'KAT-1' WHERE DART_SIF = '8'")));
  row.insert(QStringLiteral("DART_KAT"), QStringLiteral("KAT-1"));
  d->t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  EXPECT_EQ(
      article::Check(conn(), row, sets, article::Settings(), true, QStringLiteral("R"), &refusal),
      article::Checked::Refused);
  EXPECT_EQ(refusal.field, QStringLiteral("tdbt_dart_kat"));
  EXPECT_EQ(
      article::Check(conn(), row, sets, article::Settings(), true, QStringLiteral("R"), &refusal),
      article::Checked::Passed);
  EXPECT_EQ(
      d->t.prompts().last(),
      QStringLiteral("Artikl s istim kataloškim brojem već postoji u evidenciji!\nNastavak?"));
}

TEST_P(ArticleDbTest, TheNextCodeFollowsTheCompanyRule) {
  using article_code::Rules;
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DART (DART_SIF, DART_GRU) VALUES ('123456', '12'), ('AB001', ''), "
      "('AB002', ''), ('120009', '12'), ('120010', '12'), ('0042', 'T')")));
  const auto next = [&](Rules r, const char* typed = "", const char* gru = "") {
    return article_code::NextArticleCode(conn(), r, QLatin1String(typed), QLatin1String(gru),
                                         QLatin1String(gru));
  };
  EXPECT_EQ(next(Rules{63, 0, 0, false}, "AB***"), QStringLiteral("AB003"));
  EXPECT_EQ(next(Rules{63, 0, 0, false}, "CD***"), QStringLiteral("CD001"));
  EXPECT_EQ(next(Rules{0, 2, 0, false}), QStringLiteral("123457"));
  EXPECT_EQ(next(Rules{0, 0, 0, true}, "", "T"), QStringLiteral("0043"));
  // Within a group on the server; the file database starts every group anew.
  EXPECT_EQ(next(Rules{14, 0, 0, false}, "", "12"),
            d->isServer() ? QStringLiteral("123457") : QStringLiteral("120001"));
  if (d->isServer()) {
    // Only codes of the required length count.
    EXPECT_EQ(next(Rules{0, 2, 1, false}), QStringLiteral("9"));
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, ArticleDbTest, ::testing::ValuesIn(testProviders()),
                         providerName);
