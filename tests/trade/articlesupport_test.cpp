#include <QDir>
#include <QFile>
#include "company/recordset.h"
#include "trade/articletexts.h"
#include "trade/eonto.h"
#include "trade/fiscalhours.h"
#include "trade/groupedlines.h"
#include "tradetestdb.h"

using namespace sy_utrg;

namespace {

class ArticleSupport : public TradeTest {};
INSTANTIATE_TEST_SUITE_P(Engines, ArticleSupport, ::testing::ValuesIn(testProviders()),
                         providerName);

QDate D(int y, int m, int d) {
  return QDate(y, m, d);
}

}  // namespace

// Fiscal working hours: bounds included, a second interval only with two intervals a day,
// holiday hours widen the day's own; a unit without hours always allows. A unit that cannot be
// read and a year without a holiday calendar refuse with a message.
TEST_P(ArticleSupport, FiscalWorkingHours) {
  ASSERT_TRUE(d->define({"PJED"}));
  ASSERT_TRUE(d->insert("PJED", {{"PJED_SIF", "U1"},
                                 {"PJED_FISRVRDEF", 1},
                                 {"PJED_FISRVRPONOD", "08:00"},
                                 {"PJED_FISRVRPONDO", "16:00"},
                                 {"PJED_FISRVRSRIOD", "08:00"},
                                 {"PJED_FISRVRSRIDO", "16:00"},
                                 {"PJED_FISRVRPONOD2", "17:00"},
                                 {"PJED_FISRVRPONDO2", "20:00"},
                                 {"PJED_FISRVRBLAOD", "09:00"},
                                 {"PJED_FISRVRBLADO", "18:00"}}));
  ASSERT_TRUE(d->insert("PJED", {{"PJED_SIF", "U2"},
                                 {"PJED_FISRVRDEF", 1},
                                 {"PJED_FISRVRTIP", 1},
                                 {"PJED_FISRVRPONOD", "07:00"},
                                 {"PJED_FISRVRPONDO", "12:00"},
                                 {"PJED_FISRVRPONOD2", "14:00"},
                                 {"PJED_FISRVRPONDO2", "20:00"}}));
  ASSERT_TRUE(d->insert("PJED", {{"PJED_SIF", "U3"}, {"PJED_FISRVRDEF", 0}}));
  const struct {
    const char* jed;
    QDate date;
    const char* time;
    bool allowed;
  } cases[] = {
      {"U1", D(2024, 3, 4), "08:00", true},    {"U1", D(2024, 3, 4), "16:00", true},
      {"U1", D(2024, 3, 4), "16:01", false},   {"U1", D(2024, 3, 4), "07:59", false},
      {"U1", D(2024, 3, 4), "18:00", false},   // one interval a day: the second is ignored
      {"U1", D(2024, 3, 5), "10:00", false},   // Tuesday without hours
      {"U1", D(2024, 12, 25), "15:00", true},  // Christmas on a Wednesday: the day's own hours
      {"U1", D(2024, 12, 25), "17:00", true},  // and the holiday's
      {"U1", D(2024, 12, 25), "18:30", false}, {"U2", D(2024, 3, 4), "15:00", true},
      {"U2", D(2024, 3, 4), "13:00", false},   {"U3", D(2024, 3, 5), "03:00", true},
      {"XX", D(2024, 3, 5), "03:00", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FiskalRadnoVrijeme(c.jed, c.date, c.time), c.allowed)
        << c.jed << " " << c.date.toString().toStdString() << " " << c.time;
  EXPECT_TRUE(shown().isEmpty());

  EXPECT_FALSE(FiskalRadnoVrijeme("U1", D(1500, 3, 5), "10:00"));
  ASSERT_TRUE(d->exec("DROP TABLE PJED"));
  EXPECT_FALSE(FiskalRadnoVrijeme("U3", D(2024, 3, 5), "10:00"));
  EXPECT_EQ(shown(), (QStringList{"Državni praznici za datum 05.03.1500 nisu poznati. "
                                  "Fiskalizacija nije dozvoljena.",
                                  "Fiskalno radno vrijeme poslovne jedinice nije moguće "
                                  "pročitati. Fiskalizacija nije dozvoljena."}));
}

namespace {
// The waste-records service as the tests answer it.
class EOntoStandIn : public EOntoKlijent {
 public:
  QVariantList person;
  QVariantList locations;
  QHash<qint64, QVariantList> location;
  QStringList asked;
  std::optional<QVariantList> DohvatiPravnuOsobu(const QString& user, const QString& token,
                                                 const QString& id) override {
    asked << user + "/" + token + "/" + id;
    return person;
  }
  std::optional<int> PretraziLokacijeZaPravnuOsobuCount(const QString&, const QString&,
                                                        const QString&) override {
    return int(locations.size());
  }
  std::optional<QVariantList> PretraziLokacijeZaPravnuOsobu(const QString&, const QString&,
                                                            const QString&) override {
    return locations;
  }
  std::optional<QVariantList> DohvatiLokaciju(const QString&, const QString&, qint64 id) override {
    return location.value(id);
  }
};
}  // namespace

// A craft looked up by its registration number that the service knows as a legal person of
// that number: kind 1 and active are stored, its locations written (an id of 0 and an answer
// without an id skipped); a second identical answer writes nothing to the partner; no client
// leaves everything as it was and says the partner was not found.
TEST_P(ArticleSupport, WasteRecordsPartnerCheck) {
  ASSERT_TRUE(d->define({"PART", "SCFG", "OTPADTLOK"}));
  ASSERT_TRUE(d->insert("PART", {{"PART_SIF", "7"},
                                 {"PART_NAZ", "Obrt Ratar"},
                                 {"PART_OIB", "12345678901"},
                                 {"PART_MBR", "0123"},
                                 {"PART_OTPAD_POOBRT", 2}}));
  ASSERT_TRUE(d->insert("SCFG", {{"SCFG_SIFRA", "SINKONTOUSERNAME"}, {"SCFG_VALUE", "korisnik"}}));
  ASSERT_TRUE(d->insert("SCFG", {{"SCFG_SIFRA", "SINKONTOTOKEN"}, {"SCFG_VALUE", "t0k3n"}}));
  EOntoStandIn service;
  service.person = {1, "0123", "999"};
  service.locations = {5, 0, 7};
  service.location[5] = {5, "Dvorište", 11, 22, 33, "Poljska", "4a", "skladište", 1, 1};
  service.location[7] = {0, "bez oznake"};
  const EOntoRezultat r = PartnerEOnto_Provjera("7", &service);
  EXPECT_TRUE(r.aktivan);
  EXPECT_EQ(r.vrsta, 1);
  EXPECT_EQ(r.lokacija, 1);
  EXPECT_EQ(service.asked, QStringList{"korisnik/t0k3n/0123"});
  EXPECT_EQ(d->scalar("SELECT PART_OTPAD_POOBRT FROM PART").toInt(), 1);
  EXPECT_EQ(d->scalar("SELECT PART_OTPAD_EONTO_AKTIVAN FROM PART").toInt(), 1);
  EXPECT_EQ(d->scalar("SELECT OTPADTLOK_ONTO_NAZIVLOKACIJE || '/' || OTPADTLOK_ONTO_PARTNERID "
                      "|| '/' || OTPADTLOK_ONTO_ULICA FROM OTPADTLOK WHERE "
                      "OTPADTLOK_ONTO_LOKACIJAID = 5")
                .toString(),
            "Dvorište/7/Poljska");
  EXPECT_EQ(shown(), QStringList{"eOnto\r\nAktivan: Da\r\nOIB/MB: 0123\r\n"
                                 "PravnaOsobaObrt: 1\r\n"});

  // Now looked up by the tax number; run again the location is updated, not doubled.
  service.person = {1, "12345678901", "0123"};
  ASSERT_TRUE(d->exec("UPDATE PART SET PART_NAZ = 'Ratar d.o.o.'"));
  PartnerEOnto_Provjera("7", &service);
  EXPECT_EQ(d->rowCount("OTPADTLOK"), 1);
  EXPECT_EQ(d->scalar("SELECT OTPADTLOK_ONTO_PARTNERNAZIV FROM OTPADTLOK").toString(),
            "Ratar d.o.o.");
  shown();

  const EOntoRezultat none = PartnerEOnto_Provjera("7", nullptr);
  EXPECT_FALSE(none.aktivan);
  EXPECT_EQ(d->scalar("SELECT PART_OTPAD_EONTO_AKTIVAN FROM PART").toInt(), 1);
  EXPECT_EQ(shown(), QStringList{"eOnto\r\nPravna osoba/obrt nije pronađena! 12345678901\r\n"});
}

// Lines of one article group with equal rate and prices merge into one line named after the
// group, summed; lines of the group with another price and lines without a group stay; the
// positions are renumbered.
TEST_P(ArticleSupport, GroupedLines) {
  ASSERT_TRUE(d->define({"DART", "DGSA"}));
  for (const auto& [art, sn] : {std::pair{"A", "G1"}, {"B", "G1"}, {"C", "G1"}, {"D", ""}})
    ASSERT_TRUE(d->insert("DART", {{"DART_SIF", art}, {"DART_SN", sn}}));
  ASSERT_TRUE(d->insert("DGSA", {{"DGSA_SIF", "G1"}, {"DGSA_NAZ", "Žitarice"}}));
  Recordset lines;
  for (const auto& [f, type] : {std::pair{"PPRO_POZ", int(AdoType::Integer)},
                                {"PPRO_ART", int(AdoType::VarWChar)},
                                {"PPRO_NART", int(AdoType::VarWChar)},
                                {"PPRO_STP", int(AdoType::Single)},
                                {"PPRO_CSP", int(AdoType::Currency)},
                                {"PPRO_KOL", int(AdoType::Double)},
                                {"PPRO_VSP", int(AdoType::Currency)}})
    lines.Fields().Append(f, type, type == int(AdoType::VarWChar) ? 40 : 0);
  ASSERT_TRUE(lines.Open());
  const struct {
    const char* art;
    const char* csp;
    double kol;
  } rows[] = {{"A", "2", 1}, {"D", "2", 1}, {"B", "2", 2}, {"C", "3", 1}};
  int poz = 0;
  for (const auto& r : rows) {
    ASSERT_TRUE(lines.AddNew());
    lines.Fields("PPRO_POZ").SetValue(++poz);
    lines.Fields("PPRO_ART").SetValue(r.art);
    lines.Fields("PPRO_NART").SetValue(QString("Artikl ") + r.art);
    lines.Fields("PPRO_STP").SetValue(25.0f);
    lines.Fields("PPRO_CSP").SetValue(m(r.csp));
    lines.Fields("PPRO_KOL").SetValue(r.kol);
    lines.Fields("PPRO_VSP").SetValue(QVariant::fromValue(c(r.csp) * r.kol));
    ASSERT_TRUE(lines.Update());
  }
  QString error;
  auto grouped = StavkePoGrupnojSifri("PRO", lines, &error);
  ASSERT_NE(grouped, nullptr) << error.toStdString();
  QStringList got;
  for (grouped->MoveFirst(); !grouped->Eof(); grouped->MoveNext())
    got << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(grouped->Fields("PPRO_POZ").Value().toInt())
               .arg(grouped->Fields("PPRO_NART").Value().toString())
               .arg(grouped->Fields("PPRO_KOL").Value().toDouble())
               .arg(grouped->Fields("PPRO_VSP").Value().value<Currency>().toDouble())
               .arg(grouped->Fields("PPOZ_DGSA_SIF").Value().toString());
  EXPECT_EQ(got, (QStringList{"1 Žitarice 3 6 G1", "2 Artikl D 1 2 ", "3 Artikl C 1 3 G1"}));
  EXPECT_EQ(StavkePoGrupnojSifri("XYZ", lines, &error), nullptr);
}

// Size and attribute texts as the prints show them; pictures written out by key and position;
// the character shift and its undoing.
TEST_P(ArticleSupport, ArticleTextsAndPictures) {
  ASSERT_TRUE(d->define({"DART", "DIMG"}));
  ASSERT_TRUE(d->insert(
      "DART", {{"DART_SIF", "S"}, {"DART_V01", "S"}, {"DART_V02", "M"}, {"DART_V03", "L"}}));
  std::array<double, 10> q{};
  q[0] = 2;
  q[2] = 1;
  const auto sizes = ArtiklVelicine_Tekst("S", q);
  EXPECT_EQ(sizes[0], QString(42, '-') + "-----S-----M-----L");
  EXPECT_EQ(sizes[1], QString(42, ' ') + "     2" + QString(11, ' ') + "1");
  q = {};
  q[4] = 123456;
  EXPECT_EQ(ArtiklVelicine_Tekst("S", q)[1].right(6), " 12345");
  EXPECT_EQ(ArtiklVelicine_Tekst("S", {})[1], QString());
  EXPECT_EQ(ArtiklVelicine_Tekst("nema", q), (std::array<QString, 2>{}));

  ctx().session.settings.DCFG_TRG_A01 = "Boja: ";
  ctx().session.settings.DCFG_TRG_A03 = "Serija: ";
  EXPECT_EQ(AtributiTekst("S", {"crvena", "", "S1"}), "Boja: crvena; Serija: S1");

  ASSERT_TRUE(QDir(ctx().dataDir).mkpath("TEMP"));
  ASSERT_TRUE(
      d->insert("DIMG", {{"DIMG_ART", "S"}, {"DIMG_POZ", 5}, {"DIMG_IMG", QByteArray("five")}}));
  ASSERT_TRUE(
      d->insert("DIMG", {{"DIMG_ART", "S"}, {"DIMG_POZ", 2}, {"DIMG_IMG", QByteArray("two")}}));
  const QString path = ArtiklSlika_UDatoteku("S", 0, "slika.jpg");
  ASSERT_FALSE(path.isEmpty());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "two");
  EXPECT_TRUE(ArtiklSlika_UDatoteku("nema", 0, "x.jpg").isEmpty());
  EXPECT_FALSE(QFile::exists(QDir(ctx().dataDir).filePath("TEMP/x.jpg")));

  EXPECT_EQ(ZnakoviPomakNaprijed("ABC", 1), "BCD");
  EXPECT_EQ(ZnakoviPomakNatrag("BCD", 1), "ABC");
  const std::optional<QString> back = ZnakoviPomakNatrag("Žito", 3);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(ZnakoviPomakNaprijed(*back, 3), "Žito");
  // "˙" is 255 in windows-1250: one more leaves the code page.
  EXPECT_FALSE(ZnakoviPomakNaprijed(QString(QChar(0x02D9)), 1).has_value());
}
