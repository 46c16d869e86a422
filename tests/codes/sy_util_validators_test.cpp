#include <QFile>

#include "codes/sy_util_validators.h"
#include "codestestdb.h"
#include "company/recordset.h"
#include "schema/sy_table.h"

namespace {

const QString kListMissing = QStringLiteral("Šifra ne postoji u matičnim podacima!");

struct PlainCase {
  const char* name;
  bool (*check)(const QString&);
  const char* table;
  const char* key;
  int width;
  const char16_t* empty;
  const char16_t* missing;
};

// Every plain code list, as the validators are to read it.
const PlainCase kPlain[] = {
    {"CheckSifBanka", sy_util::CheckSifBanka, "DBAN", "DBAN_SIF", 20,
     u"Obvezan je ispravan unos šifre banke.", u"Šifra banke ne postoji u matičnim podacima!"},
    {"CheckVbdiBanke", sy_util::CheckVbdiBanke, "DBAN", "DBAN_VBDI", 7,
     u"Obvezan je ispravan unos šifre banke.", u"Šifra banke ne postoji u matičnim podacima!"},
    {"CheckSifBroker", sy_util::CheckSifBroker, "DBRK", "DBRK_SIF", 4,
     u"Obvezan je ispravan unos šifre brokera.", u"Šifra brokera ne postoji u matičnim podacima!"},
    {"CheckSifBlagajna", sy_util::CheckSifBlagajna, "DFBL", "DFBL_SIF", 3,
     u"Obvezan je ispravan unos šifre blagajne.",
     u"Šifra blagajne ne postoji u matičnim podacima!"},
    {"CheckSifGrupaArtikala", sy_util::CheckSifGrupaArtikala, "DGRU", "DGRU_SIF", 10,
     u"Obvezan je ispravan unos šifre grupe artikala.",
     u"Šifra grupe artikala ne postoji u matičnim podacima!"},
    {"CheckGrupnaSifArtikla", sy_util::CheckGrupnaSifArtikla, "DGSA", "DGSA_SIF", 20,
     u"Obvezan je ispravan unos grupne šifre artikla.",
     u"Grupna šifra artikla ne postoji u matičnim podacima!"},
    {"CheckSifJedinicaMjere", sy_util::CheckSifJedinicaMjere, "DJMJ", "DJMJ_SIF", 4,
     u"Obvezan je ispravan unos jedinice mjere.",
     u"Šifra jedinice mjere ne postoji u matičnim podacima!"},
    {"CheckSifKontakt", sy_util::CheckSifKontakt, "DKOS", "DKOS_SIF", 4,
     u"Obvezan je ispravan unos šifre kontakt osobe.",
     u"Šifra kontakt osobe ne postoji u matičnim podacima!"},
    {"CheckSifKomisija", sy_util::CheckSifKomisija, "DKPR", "DKPR_SIF", 10,
     u"Obvezan je ispravan unos šifre komisije.",
     u"Šifra komisije ne postoji u matičnim podacima!"},
    {"CheckSifLinija", sy_util::CheckSifLinija, "DLIN", "DLIN_SIF", 4,
     u"Obvezan je ispravan unos šifre linije/terena.",
     u"Šifra linije/terena ne postoji u matičnim podacima!"},
    {"CheckSifNormativ", sy_util::CheckSifNormativ, "DNPRRCPT", "DNPRRCPT_SIF", 10,
     u"Obvezan je ispravan unos šifre normativa.",
     u"Šifra normativa ne postoji u matičnim podacima!"},
    {"CheckSifPodgrupaArtikala", sy_util::CheckSifPodgrupaArtikala, "DPGR", "DPGR_SIF", 10,
     u"Obvezan je ispravan unos šifre podgrupe artikala.",
     u"Šifra podgrupe artikala ne postoji u matičnim podacima!"},
    {"CheckSifPredlozakNaloga", sy_util::CheckSifPredlozakNaloga, "DPNP", "DPNP_SIF", 20,
     u"Obvezan je ispravan unos šifre predloška naloga za plaćanje.",
     u"Šifra predloška naloga za plaćanje ne postoji u matičnim podacima!"},
    {"CheckSifGrupaPoreza", sy_util::CheckSifGrupaPoreza, "DPOR", "DPOR_SIF", 3,
     u"Obvezan je ispravan unos šifre grupe poreza.",
     u"Šifra grupe poreza ne postoji u matičnim podacima!"},
    {"CheckSifPodPodgrupaArtikala", sy_util::CheckSifPodPodgrupaArtikala, "DPPG", "DPPG_SIF", 10,
     u"Obvezan je ispravan unos šifre pod-podgrupe artikala.",
     u"Šifra pod-podgrupe artikala ne postoji u matičnim podacima!"},
    {"CheckSifProstor", sy_util::CheckSifProstor, "DPRS", "DPRS_SIF", 4,
     u"Obvezan je ispravan unos šifre prostora.",
     u"Šifra prostora ne postoji u matičnim podacima!"},
    {"CheckNazivRelacije", sy_util::CheckNazivRelacije, "DREL", "DREL_SIF", 40,
     u"Obvezan je ispravan unos naziva relacije.",
     u"Naziv relacije ne postoji u matičnim podacima!"},
    {"CheckSifStroj", sy_util::CheckSifStroj, "DSTR", "DSTR_SIF", 10,
     u"Obvezan je ispravan unos šifre stroja.", u"Šifra stroja ne postoji u matičnim podacima!"},
    {"CheckSifTekst", sy_util::CheckSifTekst, "DTXT", "DTXT_SIF", 20,
     u"Obvezan je ispravan unos šifre teksta.", u"Šifra teksta ne postoji u matičnim podacima!"},
    {"CheckSifUgovor", sy_util::CheckSifUgovor, "DUGO", "DUGO_SIF", 20,
     u"Obvezan je ispravan unos ugovora/posla.",
     u"Šifra ugovora/posla ne postoji u matičnim podacima!"},
    {"CheckOznakaValute", sy_util::CheckOznakaValute, "DVAL", "DVAL_OZN", 3,
     u"Obvezan je ispravan unos oznake valute.", u"Oznaka valute ne postoji u matičnim podacima!"},
    {"CheckSifVrstaPlacanja", sy_util::CheckSifVrstaPlacanja, "DVPL", "DVPL_SIF", 10,
     u"Obvezan je ispravan unos vrste plaćanja.",
     u"Šifra vrste plaćanja ne postoji u matičnim podacima!"},
    {"CheckVrstaPrijevoznogSredstva", sy_util::CheckVrstaPrijevoznogSredstva, "DVPS", "DVPS_SIF",
     20, u"Obvezan je ispravan unos vrste prijevoznog sredstva.",
     u"Vrsta prijevoznog sredstva ne postoji u matičnim podacima!"},
    {"CheckSifUplataIsplata", sy_util::CheckSifUplataIsplata, "DVUI", "DVUI_SIF", 3,
     u"Obvezan je ispravan unos šifre uplate/isplate.",
     u"Šifra uplate/isplate ne postoji u matičnim podacima!"},
    {"CheckSifAtribut", sy_util::CheckSifAtribut, "DWAT", "DWAT_SIF", 20,
     u"Obvezan je ispravan unos šifre atributa artikala.",
     u"Šifra atributa artikala ne postoji u matičnim podacima!"},
    {"CheckSifKategorija", sy_util::CheckSifKategorija, "DWKA", "DWKA_SIF", 20,
     u"Obvezan je ispravan unos šifre kategorije artikala.",
     u"Šifra kategorije artikala ne postoji u matičnim podacima!"},
    {"CheckOznakaZemlje", sy_util::CheckOznakaZemlje, "DZEM", "DZEM_OZN", 3,
     u"Obvezan je ispravan unos oznake zemlje.", u"Oznaka zemlje ne postoji u matičnim podacima!"},
    {"CheckSifStranka", sy_util::CheckSifStranka, "GSST", "GSST_SIF", 10,
     u"Obvezan je ispravan unos šifre stranke.", u"Šifra stranke ne postoji u matičnim podacima!"},
    {"CheckSifJamstvo", sy_util::CheckSifJamstvo, "GSTG", "GSTG_SIF", 1,
     u"Obvezan je ispravan unos šifre jamstva.", u"Šifra jamstva ne postoji u matičnim podacima!"},
    {"CheckSifServiser", sy_util::CheckSifServiser, "GSTS", "GSTS_SIF", 4,
     u"Obvezan je ispravan unos šifre servisera.",
     u"Šifra servisera ne postoji u matičnim podacima!"},
    {"CheckSifServiser2", sy_util::CheckSifServiser2, "GSTS", "GSTS_SIF", 4,
     u"Obvezan je ispravan unos šifre servisera.",
     u"Šifra servisera ne postoji u matičnim podacima!"},
    {"CheckSifTehnika", sy_util::CheckSifTehnika, "GSTT", "GSTT_SIF", 10,
     u"Obvezan je ispravan unos šifre tehnike.", u"Šifra tehnike ne postoji u matičnim podacima!"},
    {"CheckOznakaNacinaIsplate", sy_util::CheckOznakaNacinaIsplate, "JOPPDTNIO", "JOPPDTNIO_SIF", 1,
     u"Obvezan je ispravan unos oznake načina isplate.",
     u"Oznaka načina isplate ne postoji u matičnim nioacima!"},
    {"CheckOznakaNeoporezivogPrimitka", sy_util::CheckOznakaNeoporezivogPrimitka, "JOPPDTNPR",
     "JOPPDTNPR_SIF", 2, u"Obvezan je ispravan unos oznake neoporezivog primitka.",
     u"Oznaka oznake neoporezivog primitka ne postoji u matičnim npracima!"},
    {"CheckOznakaPrimitkaDoprinosa", sy_util::CheckOznakaPrimitkaDoprinosa, "JOPPDTPOD",
     "JOPPDTPOD_SIF", 4, u"Obvezan je ispravan unos oznake primitka/obveze doprinosa.",
     u"Oznaka primitka/obveze doprinosa ne postoji u matičnim podacima!"},
    {"CheckOznakaStjecatelja", sy_util::CheckOznakaStjecatelja, "JOPPDTSPO", "JOPPDTSPO_SIF", 4,
     u"Obvezan je ispravan unos oznake stjecatelja/osiguranika.",
     u"Oznaka stjecatelja/osiguranika ne postoji u matičnim podacima!"},
    {"CheckSifKomercijalist", sy_util::CheckSifKomercijalist, "KOME", "KOME_SIF", 4,
     u"Obvezan je ispravan unos šifre komercijaliste.",
     u"Šifra komercijaliste ne postoji u matičnim podacima!"},
    {"CheckSifRecept", sy_util::CheckSifRecept, "MLJERCPT", "MLJERCPT_SIF", 10,
     u"Obvezan je ispravan unos šifre recepta.", u"Šifra recepta ne postoji u matičnim podacima!"},
    {"CheckSifGrupaDjelatnika", sy_util::CheckSifGrupaDjelatnika, "ODTGRU", "ODTGRU_SIF", 10,
     u"Obvezan je ispravan unos šifre grupe djelatnika.",
     u"Šifra grupe djelatnika ne postoji u matičnim podacima!"},
    {"CheckSifRadnaJedinica", sy_util::CheckSifRadnaJedinica, "ODTJED", "ODTJED_SIF", 10,
     u"Obvezan je ispravan unos šifre radne jedinice.",
     u"Šifra radne jedinice ne postoji u matičnim podacima!"},
    {"CheckSifNalogPlacanjaPlace", sy_util::CheckSifNalogPlacanjaPlace, "ODTNZP", "ODTNZP_SIF", 20,
     u"Obvezan je ispravan unos šifre naloga za plaćanje.",
     u"Šifra naloga za plaćanje ne postoji u matičnim podacima!"},
    {"CheckSifOpcinaJoppd", sy_util::CheckSifOpcinaJoppd, "ODTOPC", "ODTOPC_JOPPDSIF", 5,
     u"Obvezan je ispravan unos šifre općine.", u"Šifra općine ne postoji u matičnim podacima!"},
    {"CheckSifOpcinaRsm", sy_util::CheckSifOpcinaRsm, "ODTOPC", "ODTOPC_RSMSIF", 4,
     u"Obvezan je ispravan unos šifre općine.", u"Šifra općine ne postoji u matičnim podacima!"},
    {"CheckSifOpcina", sy_util::CheckSifOpcina, "ODTOPC", "ODTOPC_SIF", 3,
     u"Obvezan je ispravan unos šifre općine.", u"Šifra općine ne postoji u matičnim podacima!"},
    {"CheckSifVrstaObracuna", sy_util::CheckSifVrstaObracuna, "ODVOBR", "ODVOBR_SIF", 2,
     u"Obvezan je ispravan unos šifre vrste obračuna.",
     u"Šifra vrste obračuna ne postoji u matičnim podacima!"},
    {"CheckSifVrstaObveznika", sy_util::CheckSifVrstaObveznika, "ODVOBV", "ODVOBV_SIF", 2,
     u"Obvezan je ispravan unos šifre vrste obveznika.",
     u"Šifra vrste obveznika ne postoji u matičnim podacima!"},
    {"CheckSifVrstaOsiguranja", sy_util::CheckSifVrstaOsiguranja, "ODVOSI", "ODVOSI_SIF", 2,
     u"Obvezan je ispravan unos šifre vrste osiguranja.",
     u"Šifra vrste osiguranja ne postoji u matičnim podacima!"},
    {"CheckSifVrstaStaza", sy_util::CheckSifVrstaStaza, "ODVSTA", "ODVSTA_SIF", 1,
     u"Obvezan je ispravan unos šifre vrste staža.",
     u"Šifra vrste staža s povećanim trajanjem ne postoji u matičnim podacima!"},
    {"CheckSifOrganizacijskaJedinica", sy_util::CheckSifOrganizacijskaJedinica, "OJED", "OJED_SIF",
     10, u"Obvezan je ispravan unos šifre organizacijske jedinice.",
     u"Šifra organizacijske jedinice ne postoji u matičnim podacima!"},
    {"CheckFizikalnoSvojstvoOtpada", sy_util::CheckFizikalnoSvojstvoOtpada, "OTPADTFSO",
     "OTPADTFSO_SIF", 20, u"Obvezan je ispravan unos fizikalnog svojstva otpada.",
     u"Fizikalno svojstvo otpada ne postoji u matičnim podacima!"},
    {"CheckHOznakaOtpada", sy_util::CheckHOznakaOtpada, "OTPADTHOO", "OTPADTHOO_SIF", 10,
     u"Obvezan je ispravan unos H oznake otpada.",
     u"H oznaka otpada ne postoji u matičnim podacima!"},
    {"CheckKbo", sy_util::CheckKbo, "OTPADTKBO", "OTPADTKBO_SIF", 20,
     u"Obvezan je ispravan unos ključnog broja otpada (KBO).",
     u"Ključni broj ne postoji u matičnim podacima!"},
    {"CheckSifNkd", sy_util::CheckSifNkd, "OTPADTNKD", "OTPADTNKD_SIF", 10,
     u"Obvezan je ispravan unos šifre NKD.", u"Šifra NKD ne postoji u matičnim podacima!"},
    {"CheckNacinPakiranjaOtpada", sy_util::CheckNacinPakiranjaOtpada, "OTPADTNPO", "OTPADTNPO_SIF",
     20, u"Obvezan je ispravan unos načina pakiranja otpada.",
     u"Način pakiranja otpada ne postoji u matičnim podacima!"},
    {"CheckTipOtpada", sy_util::CheckTipOtpada, "OTPADTTOT", "OTPADTTOT_SIF", 20,
     u"Obvezan je ispravan unos tipa otpada.", u"Tip otpada ne postoji u matičnim podacima!"},
    {"CheckSifNalogPlacanja", sy_util::CheckSifNalogPlacanja, "PNZP", "PNZP_SIF", 20,
     u"Obvezan je ispravan unos šifre naloga za plaćanje.",
     u"Šifra naloga za plaćanje ne postoji u matičnim podacima!"},
    {"CheckSifAmortizacijskaGrupa", sy_util::CheckSifAmortizacijskaGrupa, "TOSA", "TOSA_SIF", 12,
     u"Obvezan je ispravan unos amortizacijske grupe.",
     u"Šifra amortizacijske grupe ne postoji u matičnim podacima!"},
    {"CheckSifIspravaOs", sy_util::CheckSifIspravaOs, "TOSI", "TOSI_SIF", 3,
     u"Obvezan je ispravan unos šifre isprave.", u"Šifra isprave ne postoji u matičnim podacima!"},
    {"CheckSifJedinicaOs", sy_util::CheckSifJedinicaOs, "TOSJ", "TOSJ_SIF", 4,
     u"Obvezan je ispravan unos šifre poslovne jedinice.",
     u"Šifra poslovne jedinice ne postoji u matičnim podacima!"},
    {"CheckSifOsnovnoSredstvo", sy_util::CheckSifOsnovnoSredstvo, "TOSK", "TOSK_SIF", 20,
     u"Obvezan je ispravan unos šifre osnovnog sredstva.",
     u"Šifra osnovnog sredstva ne postoji u matičnim podacima!"},
    {"CheckSifSitniInventar", sy_util::CheckSifSitniInventar, "TSIK", "TSIK_SIF", 20,
     u"Obvezan je ispravan unos šifre sitnog inventara.",
     u"Šifra sitnog inventara ne postoji u matičnim podacima!"},
};

bool defined(const char* table) {
  for (const sy_table::TableDef& def : sy_table::Definitions())
    if (qstrcmp(def.code, table) == 0) return true;
  return false;
}

bool hasColumn(CodesTestDb& d, const QString& table, const QString& column) {
  for (const DbColumn& c : d.conn().tableColumns(table))
    if (c.name.compare(column, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// A row whose key column holds the code and whose other required columns hold something.
bool insertKey(CodesTestDb& d, const QString& table, const QString& key, const QString& code) {
  QStringList names{key};
  QVariantList values{code};
  for (const DbColumn& c : d.conn().tableColumns(table)) {
    if (c.nullable || c.autoIncrement || c.name.compare(key, Qt::CaseInsensitive) == 0) continue;
    names << c.name;
    values << (c.adoType == AdoType::VarWChar ? QVariant(code) : QVariant(1));
  }
  return d.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, names.join(QLatin1Char(',')),
                         QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                values);
}

QString errorLog(const TestContext& t) {
  QFile f(t.ctx.err.LogFile);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// Every plain member refuses the empty code and a missing one with its own messages, finds
// a stored code whatever its letter case, and cuts a longer code to its key width.
TEST_P(CodesTest, PlainCodeListsCheckTheirOwnTableAndKey) {
  // Tables the schema does not define yet get the key columns the validators read.
  QMap<QString, QStringList> undefinedColumns;
  for (const PlainCase& c : kPlain)
    if (!defined(c.table)) undefinedColumns[QLatin1String(c.table)] << QLatin1String(c.key);
  for (auto it = undefinedColumns.begin(); it != undefinedColumns.end(); ++it) {
    DbTableStruct columns;
    for (const QString& key : it.value()) columns.push_back({key, AdoType::VarWChar, 25, 2});
    ASSERT_TRUE(d->db.DatabaseTable_Create(it.key(), columns, {})) << it.key().toStdString();
  }
  for (const PlainCase& c : kPlain) {
    SCOPED_TRACE(c.name);
    const QString table = QLatin1String(c.table), key = QLatin1String(c.key);
    if (defined(c.table)) ASSERT_TRUE(d->define({c.table}));
    // Four waste lists are defined keyed by the service's ids; their validators read a code
    // column the definitions do not have, so the test gives them one.
    if (!hasColumn(*d, table, key))
      ASSERT_TRUE(d->exec(
          QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
              .arg(table, d->conn().dialect().columnDefinition(key, AdoType::VarWChar, 25, true))));
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM ") + table));
    const QString stored = QStringLiteral("K1").left(c.width);
    ASSERT_TRUE(insertKey(*d, table, key, stored));

    EXPECT_FALSE(c.check(QString()));
    EXPECT_EQ(shown(), QStringList{QString::fromUtf16(c.empty)});
    EXPECT_FALSE(c.check(QStringLiteral("Q9")));
    EXPECT_EQ(shown(), QStringList{QString::fromUtf16(c.missing)});
    EXPECT_TRUE(c.check(stored));
    EXPECT_TRUE(c.check(stored.toLower()));
    EXPECT_TRUE(c.check(stored.leftJustified(c.width) + QStringLiteral("ZZ")));
    EXPECT_EQ(shown(), QStringList());
  }
  for (const ShownMessage& m : d->t.messages) EXPECT_EQ(m.buttons, 48);
}

TEST_P(CodesTest, WarningsUseTheExclamationStyleAndTheProgramTitle) {
  ASSERT_TRUE(d->define({"DBAN"}));
  EXPECT_FALSE(sy_util::CheckSifBanka(QStringLiteral("X")));
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_EQ(d->t.messages.front().buttons, 48);
  EXPECT_EQ(d->t.messages.front().title, d->t.ctx.appTitle);
}

// A code with an apostrophe is bound, not spliced: it is looked up as it is.
TEST_P(CodesTest, ApostrophesAreLookedUpAsTyped) {
  ASSERT_TRUE(d->define({"DGRU"}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DGRU (DGRU_SIF) VALUES (?)"), {QStringLiteral("O'K")}));
  EXPECT_FALSE(sy_util::CheckSifGrupaArtikala(QStringLiteral("A'B")));
  EXPECT_FALSE(sy_util::CheckSifGrupaArtikala(QStringLiteral("' OR ''='")));
  EXPECT_EQ(shown().size(), 2);
  EXPECT_TRUE(sy_util::CheckSifGrupaArtikala(QStringLiteral("O'K")));
}

// A query that cannot run refuses the code with the not-found message and logs nothing.
TEST_P(CodesTest, MissingTableRefusesWithoutErrorLog) {
  EXPECT_FALSE(sy_util::CheckSifTekst(QStringLiteral("T1")));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra teksta ne postoji u matičnim podacima!")});
  EXPECT_FALSE(sy_util::CheckSifArtikl(QStringLiteral("A1"), -1));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra artikla ne postoji u matičnim podacima!")});
  EXPECT_EQ(errorLog(d->t), QString());
  // Without a company database at all.
  d->t.ctx.dbCompany = nullptr;
  EXPECT_FALSE(sy_util::CheckSifBanka(QStringLiteral("B1")));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra banke ne postoji u matičnim podacima!")});
}

// Articles match the stored code exactly, partners and document kinds after trimming, cost
// centres as the database compares; the inactive test only when the caller asks for it.
TEST_P(CodesTest, CodesWithAnInactiveTest) {
  ASSERT_TRUE(d->define({"DART", "PART", "RISP", "MJTR"}));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DART (DART_SIF, DART_AKT) VALUES ('ABC', 0), ('OLD', 1)")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO PART (PART_SIF, PART_AKT) VALUES ('P1', NULL), ('P2', 1), ('ABCDEFGHIJ', 0)")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_AKT) VALUES ('R1', 1)")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO MJTR (MJTR_SIF, MJTR_AKT) VALUES ('MT', 1)")));
  const QString artMissing = QStringLiteral("Šifra artikla ne postoji u matičnim podacima!");
  const QString parMissing = QStringLiteral("Šifra partnera ne postoji u matičnim podacima!");

  struct Case {
    bool (*check)(const QString&, qint16);
    const char* code;
    qint16 flag;
    bool ok;
    QString message;
  };
  const Case cases[] = {
      {sy_util::CheckSifArtikl, "ABC", -1, true, {}},
      {sy_util::CheckSifArtikl, "abc", -1, false, artMissing},
      {sy_util::CheckSifArtikl, "ABC ", -1, false, artMissing},
      {sy_util::CheckSifArtikl, "OLD", 0, true, {}},
      {sy_util::CheckSifArtikl, "OLD", -1, false, QStringLiteral("Šifra artikla je NEAKTIVNA!")},
      {sy_util::CheckSifArtikl, "", 0, false,
       QStringLiteral("Obvezan je ispravan unos šifre artikla.")},
      {sy_util::CheckSifPartner, "P1 ", -1, true, {}},
      {sy_util::CheckSifPartner, "p1", -1, false, parMissing},
      {sy_util::CheckSifPartner, "P2", 1, true, {}},
      {sy_util::CheckSifPartner, "P2", -1, false, QStringLiteral("Šifra partnera je NEAKTIVNA!")},
      // Cut to the key width for the lookup, then refused as not equal to the stored code.
      {sy_util::CheckSifPartner, "ABCDEFGHIJKL", 0, false, parMissing},
      {sy_util::CheckSifIsprava, "R1", 0, true, {}},
      {sy_util::CheckSifIsprava, "R1", -1, false, QStringLiteral("Šifra isprave je NEAKTIVNA!")},
      {sy_util::CheckSifMjestoTroska, "mt", 0, true, {}},
      {sy_util::CheckSifMjestoTroska, "mt", -1, false,
       QStringLiteral("Šifra mjesta troška je NEAKTIVNA!")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.check(QString::fromUtf8(c.code), c.flag), c.ok);
    EXPECT_EQ(shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

// Accounts are looked up in the chart of the open year: FKON followed by the first year of
// the new chart once the business year has reached it.
TEST_P(CodesTest, AccountsInTheChartOfTheOpenYear) {
  ASSERT_TRUE(d->define({"FKON"}));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO FKON (FKON_SIF, FKON_AKT) VALUES ('1200', 0), ('1300', 1)")));
  EXPECT_TRUE(sy_util::CheckKonto(QStringLiteral("1200"), -1));
  EXPECT_FALSE(sy_util::CheckKonto(QStringLiteral("1300"), -1));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj konta je NEAKTIVAN!")});
  EXPECT_FALSE(sy_util::CheckKonto(QString(), -1));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Obvezan je ispravan unos broja konta.")});

  d->t.ctx.session.settings.FINFKON16 = 2024;
  ASSERT_TRUE(d->define({"FKON"}));  // now FKON2024
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO FKON2024 (FKON_SIF) VALUES ('7000')")));
  EXPECT_TRUE(sy_util::CheckKonto(QStringLiteral("7000"), -1));
  EXPECT_FALSE(sy_util::CheckKonto(QStringLiteral("1200"), 0));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj konta ne postoji u matičnim podacima!")});
}

// Numeric codes: 0 is empty (for analytic kinds 0 or less), the code is compared as a number.
TEST_P(CodesTest, NumericCodes) {
  ASSERT_TRUE(d->define({"FANA", "DZAP"}));
  ASSERT_TRUE(
      d->table(QStringLiteral("ODTDJE"), {{QStringLiteral("ODTDJE_SIF"), AdoType::Single, 0, 2}}));
  ASSERT_TRUE(d->table(QStringLiteral("OTPADTLOK"),
                       {{QStringLiteral("OTPADTLOK_ONTO_LOKACIJAID"), AdoType::Integer, 0, 2}}));
  ASSERT_TRUE(d->table(QStringLiteral("JOPPDTPIZ"),
                       {{QStringLiteral("JOPPDTPIZ_SIF"), AdoType::Integer, 0, 2}}));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO FANA (FANA_SIF) VALUES (3)")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DZAP (DZAP_MB) VALUES (17)")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO ODTDJE (ODTDJE_SIF) VALUES (12)")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO OTPADTLOK (OTPADTLOK_ONTO_LOKACIJAID) VALUES (100000)")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO JOPPDTPIZ (JOPPDTPIZ_SIF) VALUES (2)")));

  const QString anaEmpty = QStringLiteral("Obvezan je ispravan unos šifre analitike.");
  EXPECT_FALSE(sy_util::CheckSifVrstaAnalitike(-3));
  EXPECT_FALSE(sy_util::CheckSifVrstaAnalitike(0));
  EXPECT_EQ(shown(), (QStringList{anaEmpty, anaEmpty}));
  EXPECT_TRUE(sy_util::CheckSifVrstaAnalitike(3));
  EXPECT_FALSE(sy_util::CheckSifVrstaAnalitike(4));
  EXPECT_EQ(shown(),
            QStringList{QStringLiteral("Šifra analitike ne postoji u matičnim podacima!")});

  EXPECT_TRUE(sy_util::CheckSifZaposlenik(17));
  EXPECT_FALSE(sy_util::CheckSifZaposlenik(0));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Obvezan je ispravan unos šifre zaposlenika.")});
  EXPECT_TRUE(sy_util::CheckSifDjelatnik(12.0f));
  EXPECT_FALSE(sy_util::CheckSifDjelatnik(12.5f));
  EXPECT_EQ(shown(),
            QStringList{QStringLiteral("Šifra djelatnika ne postoji u matičnim podacima!")});
  EXPECT_TRUE(sy_util::CheckIdLokacije(100000));

  EXPECT_TRUE(sy_util::CheckOznakaPodnositelja(QStringLiteral("2")));
  EXPECT_FALSE(sy_util::CheckOznakaPodnositelja(QString()));
  EXPECT_FALSE(sy_util::CheckOznakaPodnositelja(QStringLiteral("2a")));
  EXPECT_EQ(shown(),
            (QStringList{QStringLiteral("Obvezan je ispravan unos oznake podnositelja."),
                         QStringLiteral("Oznaka podnositelja ne postoji u matičnim podacima!")}));
}

// Codes of an in-memory list: the exact key is searched from the first row, and the list
// stays on the row found, at its end when none matched.
TEST(CodeListValidators, WalkTheCallersListAndStayOnTheMatch) {
  TestContext t;
  Recordset list;
  ASSERT_TRUE(list.Fields().Append(QStringLiteral("ISVRPR_SIF"), AdoType::VarWChar, 1));
  ASSERT_TRUE(list.Open());
  EXPECT_FALSE(sy_util::CheckVrstaPrometa(QStringLiteral("3"), list));  // empty list
  for (const char* code : {"1", "3", "a"}) {
    ASSERT_TRUE(list.AddNew());
    ASSERT_TRUE(list.Fields(0).SetValue(QString::fromLatin1(code)));
    ASSERT_TRUE(list.Update());
  }
  EXPECT_TRUE(sy_util::CheckVrstaPrometa(QStringLiteral("3"), list));
  EXPECT_EQ(list.AbsolutePosition(), 2);
  EXPECT_FALSE(sy_util::CheckVrstaPrometa(QStringLiteral("A"), list));
  EXPECT_TRUE(list.Eof());
  EXPECT_FALSE(sy_util::CheckVrstaPrometa(QString(), list));
  EXPECT_EQ(t.prompts(),
            (QStringList{kListMissing, kListMissing,
                         QStringLiteral("Obvezan je ispravan unos šifre vrste prometa.")}));
}

// Two-key codes: each key's emptiness in order, then both in one lookup.
TEST_P(CodesTest, TwoKeyCodes) {
  ASSERT_TRUE(d->define({"DAOT", "FANS", "DWAP", "DPOS"}));
  ASSERT_TRUE(d->table(QStringLiteral("OTPADONTO2024"),
                       {{QStringLiteral("OTPADONTO_JED"), AdoType::VarWChar, 4, 2},
                        {QStringLiteral("OTPADONTO_KBO"), AdoType::VarWChar, 20, 2}}));
  ASSERT_TRUE(d->table(QStringLiteral("COMMZUG"),
                       {{QStringLiteral("COMMZUG_X"), AdoType::SmallInt, 0, 2},
                        {QStringLiteral("COMMZUG_SIF"), AdoType::VarWChar, 20, 2}}));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DAOT (DAOT_PAR, DAOT_SIF) VALUES ('P1', 'A1')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO FANS (FANS_ANA, FANS_SIF) VALUES (2, 'S1')")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DWAP (DWAP_ATR, DWAP_TERM) VALUES ('BOJA', 'CRVENA')")));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DPOS (DPOS_JED, DPOS_SIF, DPOS_AKT) VALUES ('0001', '1', 1)")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO OTPADONTO2024 VALUES ('0001', '15 01 01')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO COMMZUG VALUES (1, 'U-1')")));

  const QString recEmpty = QStringLiteral("Obvezan je ispravan unos šifre primatelja.");
  EXPECT_TRUE(sy_util::CheckSifPrimatelj(QStringLiteral("P1"), QStringLiteral("A1")));
  EXPECT_FALSE(sy_util::CheckSifPrimatelj(QString(), QStringLiteral("A1")));
  EXPECT_FALSE(sy_util::CheckSifPrimatelj(QStringLiteral("P1"), QString()));
  EXPECT_FALSE(sy_util::CheckSifPrimatelj(QStringLiteral("P2"), QStringLiteral("A1")));
  EXPECT_EQ(shown(),
            (QStringList{recEmpty, recEmpty,
                         QStringLiteral("Šifra primatelja ne postoji u matičnim podacima!")}));

  // An analytic kind of 1 or less is refused before any lookup.
  EXPECT_FALSE(sy_util::CheckSifAnalitika(1, QStringLiteral("S1")));
  EXPECT_FALSE(sy_util::CheckSifAnalitika(2, QString()));
  EXPECT_TRUE(sy_util::CheckSifAnalitika(2, QStringLiteral("S1")));
  EXPECT_FALSE(sy_util::CheckSifAnalitika(3, QStringLiteral("S1")));
  EXPECT_EQ(shown(),
            (QStringList{QStringLiteral("Obvezan je ispravan unos šifre analitike."),
                         QStringLiteral("Obvezan je ispravan unos analitičke šifre."),
                         QStringLiteral("Analitička šifra ne postoji u matičnim podacima!")}));

  EXPECT_TRUE(sy_util::CheckVrijednostAtributa(QStringLiteral("BOJA"), QStringLiteral("crvena")));
  EXPECT_FALSE(
      sy_util::CheckVrijednostAtributa(QStringLiteral("VELICINA"), QStringLiteral("CRVENA")));
  EXPECT_EQ(
      shown(),
      QStringList{QStringLiteral("Vrijednost atributa artikala ne postoji u matičnim podacima!")});

  EXPECT_TRUE(sy_util::CheckBrojUgovora(1, QStringLiteral("U-1")));
  EXPECT_FALSE(sy_util::CheckBrojUgovora(2, QStringLiteral("U-1")));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj ugovora ne postoji u matičnim podacima!")});

  EXPECT_TRUE(sy_util::CheckOcevidnik(QStringLiteral("0001"), QStringLiteral("15 01 01")));
  d->company.CompanyGod = QStringLiteral("2023");  // no register of that year
  EXPECT_FALSE(sy_util::CheckOcevidnik(QStringLiteral("0001"), QStringLiteral("15 01 01")));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Unešeni očevidnik ne postoji!")});

  EXPECT_TRUE(sy_util::CheckSifPosBlagajna(QStringLiteral("0001"), QStringLiteral("1"), 0));
  EXPECT_FALSE(sy_util::CheckSifPosBlagajna(QStringLiteral("0001"), QStringLiteral("1"), -1));
  EXPECT_FALSE(sy_util::CheckSifPosBlagajna(QStringLiteral("0001"), QString(), -1));
  EXPECT_FALSE(sy_util::CheckSifPosBlagajna(QStringLiteral("0002"), QStringLiteral("1"), 0));
  EXPECT_EQ(shown(),
            (QStringList{QStringLiteral("Šifra blagajne je NEAKTIVNA!"),
                         QStringLiteral("Obvezan je ispravan unos šifre blagajne."),
                         QStringLiteral("Šifra blagajne ne postoji u matičnim podacima!")}));
}
