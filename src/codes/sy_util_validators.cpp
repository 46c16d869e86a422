#include "codes/sy_util_validators.h"

#include "codes/codelookup.h"
#include "schema/sy_util_settings.h"

namespace sy_util {

using codelookup::Found;
using codelookup::refuse;

namespace {

// A plain code list: key column and width, the two messages.
struct PlainCode {
  const char* table;
  const char* key;
  int width;
  const char16_t* empty;
  const char16_t* missing;
};

bool checkPlain(const PlainCode& c, const QString& code) {
  if (code.isEmpty()) return refuse(c.empty);
  const QString key = QLatin1String(c.key);
  if (codelookup::firstRow(key, QLatin1String(c.table), key + QStringLiteral(" = ?"),
                           {codelookup::key(code, c.width)}, nullptr) != Found::Row)
    return refuse(c.missing);
  return true;
}

// How a code list with an inactive column compares the stored code with the typed one.
enum class Match { Exact, Trimmed, Database };

struct ActiveCode {
  const char* key;
  const char* inactive;
  int width;
  Match match;
  const char16_t* empty;
  const char16_t* missing;
  const char16_t* retired;
};

bool checkActive(const ActiveCode& c, const QString& table, const QString& code, qint16 aktivnost) {
  if (code.isEmpty()) return refuse(c.empty);
  const QString key = QLatin1String(c.key);
  QVector<QVariant> row;
  if (codelookup::firstRow(key + QLatin1Char(',') + QLatin1String(c.inactive), table,
                           key + QStringLiteral(" = ?"), {codelookup::key(code, c.width)},
                           &row) != Found::Row)
    return refuse(c.missing);
  // The database compares without letter case and trailing blanks; these lists want more.
  const QString stored = codelookup::text(row.at(0));
  if (c.match == Match::Exact && stored != code) return refuse(c.missing);
  if (c.match == Match::Trimmed && stored.trimmed() != code.trimmed()) return refuse(c.missing);
  if (aktivnost != -1) return true;
  if (codelookup::flag(row.at(1)) == 1) return refuse(c.retired);
  return true;
}

struct NumericCode {
  const char* table;
  const char* key;
  const char16_t* empty;
  const char16_t* missing;
};

bool checkNumeric(const NumericCode& c, bool empty, const QVariant& code) {
  if (empty) return refuse(c.empty);
  const QString key = QLatin1String(c.key);
  if (codelookup::firstRow(key, QLatin1String(c.table), key + QStringLiteral(" = ?"), {code},
                           nullptr) != Found::Row)
    return refuse(c.missing);
  return true;
}

}  // namespace

bool CheckSifBanka(const QString& code) {
  return checkPlain({"DBAN", "DBAN_SIF", 20, u"Obvezan je ispravan unos šifre banke.",
                     u"Šifra banke ne postoji u matičnim podacima!"},
                    code);
}

bool CheckVbdiBanke(const QString& code) {
  return checkPlain({"DBAN", "DBAN_VBDI", 7, u"Obvezan je ispravan unos šifre banke.",
                     u"Šifra banke ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifBroker(const QString& code) {
  return checkPlain({"DBRK", "DBRK_SIF", 4, u"Obvezan je ispravan unos šifre brokera.",
                     u"Šifra brokera ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifBlagajna(const QString& code) {
  return checkPlain({"DFBL", "DFBL_SIF", 3, u"Obvezan je ispravan unos šifre blagajne.",
                     u"Šifra blagajne ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifGrupaArtikala(const QString& code) {
  return checkPlain({"DGRU", "DGRU_SIF", 10, u"Obvezan je ispravan unos šifre grupe artikala.",
                     u"Šifra grupe artikala ne postoji u matičnim podacima!"},
                    code);
}

bool CheckGrupnaSifArtikla(const QString& code) {
  return checkPlain({"DGSA", "DGSA_SIF", 20, u"Obvezan je ispravan unos grupne šifre artikla.",
                     u"Grupna šifra artikla ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifJedinicaMjere(const QString& code) {
  return checkPlain({"DJMJ", "DJMJ_SIF", 4, u"Obvezan je ispravan unos jedinice mjere.",
                     u"Šifra jedinice mjere ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifKontakt(const QString& code) {
  return checkPlain({"DKOS", "DKOS_SIF", 4, u"Obvezan je ispravan unos šifre kontakt osobe.",
                     u"Šifra kontakt osobe ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifKomisija(const QString& code) {
  return checkPlain({"DKPR", "DKPR_SIF", 10, u"Obvezan je ispravan unos šifre komisije.",
                     u"Šifra komisije ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifLinija(const QString& code) {
  return checkPlain({"DLIN", "DLIN_SIF", 4, u"Obvezan je ispravan unos šifre linije/terena.",
                     u"Šifra linije/terena ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifNormativ(const QString& code) {
  return checkPlain({"DNPRRCPT", "DNPRRCPT_SIF", 10, u"Obvezan je ispravan unos šifre normativa.",
                     u"Šifra normativa ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifPodgrupaArtikala(const QString& code) {
  return checkPlain({"DPGR", "DPGR_SIF", 10, u"Obvezan je ispravan unos šifre podgrupe artikala.",
                     u"Šifra podgrupe artikala ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifPredlozakNaloga(const QString& code) {
  return checkPlain(
      {"DPNP", "DPNP_SIF", 20, u"Obvezan je ispravan unos šifre predloška naloga za plaćanje.",
       u"Šifra predloška naloga za plaćanje ne postoji u matičnim podacima!"},
      code);
}

bool CheckSifGrupaPoreza(const QString& code) {
  return checkPlain({"DPOR", "DPOR_SIF", 3, u"Obvezan je ispravan unos šifre grupe poreza.",
                     u"Šifra grupe poreza ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifPodPodgrupaArtikala(const QString& code) {
  return checkPlain(
      {"DPPG", "DPPG_SIF", 10, u"Obvezan je ispravan unos šifre pod-podgrupe artikala.",
       u"Šifra pod-podgrupe artikala ne postoji u matičnim podacima!"},
      code);
}

bool CheckSifProstor(const QString& code) {
  return checkPlain({"DPRS", "DPRS_SIF", 4, u"Obvezan je ispravan unos šifre prostora.",
                     u"Šifra prostora ne postoji u matičnim podacima!"},
                    code);
}

bool CheckNazivRelacije(const QString& code) {
  return checkPlain({"DREL", "DREL_SIF", 40, u"Obvezan je ispravan unos naziva relacije.",
                     u"Naziv relacije ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifStroj(const QString& code) {
  return checkPlain({"DSTR", "DSTR_SIF", 10, u"Obvezan je ispravan unos šifre stroja.",
                     u"Šifra stroja ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifTekst(const QString& code) {
  return checkPlain({"DTXT", "DTXT_SIF", 20, u"Obvezan je ispravan unos šifre teksta.",
                     u"Šifra teksta ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifUgovor(const QString& code) {
  return checkPlain({"DUGO", "DUGO_SIF", 20, u"Obvezan je ispravan unos ugovora/posla.",
                     u"Šifra ugovora/posla ne postoji u matičnim podacima!"},
                    code);
}

bool CheckOznakaValute(const QString& code) {
  return checkPlain({"DVAL", "DVAL_OZN", 3, u"Obvezan je ispravan unos oznake valute.",
                     u"Oznaka valute ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifVrstaPlacanja(const QString& code) {
  return checkPlain({"DVPL", "DVPL_SIF", 10, u"Obvezan je ispravan unos vrste plaćanja.",
                     u"Šifra vrste plaćanja ne postoji u matičnim podacima!"},
                    code);
}

bool CheckVrstaPrijevoznogSredstva(const QString& code) {
  return checkPlain(
      {"DVPS", "DVPS_SIF", 20, u"Obvezan je ispravan unos vrste prijevoznog sredstva.",
       u"Vrsta prijevoznog sredstva ne postoji u matičnim podacima!"},
      code);
}

bool CheckSifUplataIsplata(const QString& code) {
  return checkPlain({"DVUI", "DVUI_SIF", 3, u"Obvezan je ispravan unos šifre uplate/isplate.",
                     u"Šifra uplate/isplate ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifAtribut(const QString& code) {
  return checkPlain({"DWAT", "DWAT_SIF", 20, u"Obvezan je ispravan unos šifre atributa artikala.",
                     u"Šifra atributa artikala ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifKategorija(const QString& code) {
  return checkPlain({"DWKA", "DWKA_SIF", 20, u"Obvezan je ispravan unos šifre kategorije artikala.",
                     u"Šifra kategorije artikala ne postoji u matičnim podacima!"},
                    code);
}

bool CheckOznakaZemlje(const QString& code) {
  return checkPlain({"DZEM", "DZEM_OZN", 3, u"Obvezan je ispravan unos oznake zemlje.",
                     u"Oznaka zemlje ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifStranka(const QString& code) {
  return checkPlain({"GSST", "GSST_SIF", 10, u"Obvezan je ispravan unos šifre stranke.",
                     u"Šifra stranke ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifJamstvo(const QString& code) {
  return checkPlain({"GSTG", "GSTG_SIF", 1, u"Obvezan je ispravan unos šifre jamstva.",
                     u"Šifra jamstva ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifServiser(const QString& code) {
  return checkPlain({"GSTS", "GSTS_SIF", 4, u"Obvezan je ispravan unos šifre servisera.",
                     u"Šifra servisera ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifServiser2(const QString& code) {
  return checkPlain({"GSTS", "GSTS_SIF", 4, u"Obvezan je ispravan unos šifre servisera.",
                     u"Šifra servisera ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifTehnika(const QString& code) {
  return checkPlain({"GSTT", "GSTT_SIF", 10, u"Obvezan je ispravan unos šifre tehnike.",
                     u"Šifra tehnike ne postoji u matičnim podacima!"},
                    code);
}

bool CheckOznakaNacinaIsplate(const QString& code) {
  return checkPlain(
      {"JOPPDTNIO", "JOPPDTNIO_SIF", 1, u"Obvezan je ispravan unos oznake načina isplate.",
       u"Oznaka načina isplate ne postoji u matičnim nioacima!"},
      code);
}

bool CheckOznakaNeoporezivogPrimitka(const QString& code) {
  return checkPlain(
      {"JOPPDTNPR", "JOPPDTNPR_SIF", 2, u"Obvezan je ispravan unos oznake neoporezivog primitka.",
       u"Oznaka oznake neoporezivog primitka ne postoji u matičnim npracima!"},
      code);
}

bool CheckOznakaPrimitkaDoprinosa(const QString& code) {
  return checkPlain({"JOPPDTPOD", "JOPPDTPOD_SIF", 4,
                     u"Obvezan je ispravan unos oznake primitka/obveze doprinosa.",
                     u"Oznaka primitka/obveze doprinosa ne postoji u matičnim podacima!"},
                    code);
}

bool CheckOznakaStjecatelja(const QString& code) {
  return checkPlain(
      {"JOPPDTSPO", "JOPPDTSPO_SIF", 4, u"Obvezan je ispravan unos oznake stjecatelja/osiguranika.",
       u"Oznaka stjecatelja/osiguranika ne postoji u matičnim podacima!"},
      code);
}

bool CheckSifKomercijalist(const QString& code) {
  return checkPlain({"KOME", "KOME_SIF", 4, u"Obvezan je ispravan unos šifre komercijaliste.",
                     u"Šifra komercijaliste ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifRecept(const QString& code) {
  return checkPlain({"MLJERCPT", "MLJERCPT_SIF", 10, u"Obvezan je ispravan unos šifre recepta.",
                     u"Šifra recepta ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifGrupaDjelatnika(const QString& code) {
  return checkPlain(
      {"ODTGRU", "ODTGRU_SIF", 10, u"Obvezan je ispravan unos šifre grupe djelatnika.",
       u"Šifra grupe djelatnika ne postoji u matičnim podacima!"},
      code);
}

bool CheckSifRadnaJedinica(const QString& code) {
  return checkPlain({"ODTJED", "ODTJED_SIF", 10, u"Obvezan je ispravan unos šifre radne jedinice.",
                     u"Šifra radne jedinice ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifNalogPlacanjaPlace(const QString& code) {
  return checkPlain(
      {"ODTNZP", "ODTNZP_SIF", 20, u"Obvezan je ispravan unos šifre naloga za plaćanje.",
       u"Šifra naloga za plaćanje ne postoji u matičnim podacima!"},
      code);
}

bool CheckSifOpcinaJoppd(const QString& code) {
  return checkPlain({"ODTOPC", "ODTOPC_JOPPDSIF", 5, u"Obvezan je ispravan unos šifre općine.",
                     u"Šifra općine ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifOpcinaRsm(const QString& code) {
  return checkPlain({"ODTOPC", "ODTOPC_RSMSIF", 4, u"Obvezan je ispravan unos šifre općine.",
                     u"Šifra općine ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifOpcina(const QString& code) {
  return checkPlain({"ODTOPC", "ODTOPC_SIF", 3, u"Obvezan je ispravan unos šifre općine.",
                     u"Šifra općine ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifVrstaObracuna(const QString& code) {
  return checkPlain({"ODVOBR", "ODVOBR_SIF", 2, u"Obvezan je ispravan unos šifre vrste obračuna.",
                     u"Šifra vrste obračuna ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifVrstaObveznika(const QString& code) {
  return checkPlain({"ODVOBV", "ODVOBV_SIF", 2, u"Obvezan je ispravan unos šifre vrste obveznika.",
                     u"Šifra vrste obveznika ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifVrstaOsiguranja(const QString& code) {
  return checkPlain({"ODVOSI", "ODVOSI_SIF", 2, u"Obvezan je ispravan unos šifre vrste osiguranja.",
                     u"Šifra vrste osiguranja ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifVrstaStaza(const QString& code) {
  return checkPlain({"ODVSTA", "ODVSTA_SIF", 1, u"Obvezan je ispravan unos šifre vrste staža.",
                     u"Šifra vrste staža s povećanim trajanjem ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifOrganizacijskaJedinica(const QString& code) {
  return checkPlain(
      {"OJED", "OJED_SIF", 10, u"Obvezan je ispravan unos šifre organizacijske jedinice.",
       u"Šifra organizacijske jedinice ne postoji u matičnim podacima!"},
      code);
}

bool CheckFizikalnoSvojstvoOtpada(const QString& code) {
  return checkPlain(
      {"OTPADTFSO", "OTPADTFSO_SIF", 20, u"Obvezan je ispravan unos fizikalnog svojstva otpada.",
       u"Fizikalno svojstvo otpada ne postoji u matičnim podacima!"},
      code);
}

bool CheckHOznakaOtpada(const QString& code) {
  return checkPlain({"OTPADTHOO", "OTPADTHOO_SIF", 10, u"Obvezan je ispravan unos H oznake otpada.",
                     u"H oznaka otpada ne postoji u matičnim podacima!"},
                    code);
}

bool CheckKbo(const QString& code) {
  return checkPlain(
      {"OTPADTKBO", "OTPADTKBO_SIF", 20, u"Obvezan je ispravan unos ključnog broja otpada (KBO).",
       u"Ključni broj ne postoji u matičnim podacima!"},
      code);
}

bool CheckSifNkd(const QString& code) {
  return checkPlain({"OTPADTNKD", "OTPADTNKD_SIF", 10, u"Obvezan je ispravan unos šifre NKD.",
                     u"Šifra NKD ne postoji u matičnim podacima!"},
                    code);
}

bool CheckNacinPakiranjaOtpada(const QString& code) {
  return checkPlain(
      {"OTPADTNPO", "OTPADTNPO_SIF", 20, u"Obvezan je ispravan unos načina pakiranja otpada.",
       u"Način pakiranja otpada ne postoji u matičnim podacima!"},
      code);
}

bool CheckTipOtpada(const QString& code) {
  return checkPlain({"OTPADTTOT", "OTPADTTOT_SIF", 20, u"Obvezan je ispravan unos tipa otpada.",
                     u"Tip otpada ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifNalogPlacanja(const QString& code) {
  return checkPlain({"PNZP", "PNZP_SIF", 20, u"Obvezan je ispravan unos šifre naloga za plaćanje.",
                     u"Šifra naloga za plaćanje ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifAmortizacijskaGrupa(const QString& code) {
  return checkPlain({"TOSA", "TOSA_SIF", 12, u"Obvezan je ispravan unos amortizacijske grupe.",
                     u"Šifra amortizacijske grupe ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifIspravaOs(const QString& code) {
  return checkPlain({"TOSI", "TOSI_SIF", 3, u"Obvezan je ispravan unos šifre isprave.",
                     u"Šifra isprave ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifJedinicaOs(const QString& code) {
  return checkPlain({"TOSJ", "TOSJ_SIF", 4, u"Obvezan je ispravan unos šifre poslovne jedinice.",
                     u"Šifra poslovne jedinice ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifOsnovnoSredstvo(const QString& code) {
  return checkPlain({"TOSK", "TOSK_SIF", 20, u"Obvezan je ispravan unos šifre osnovnog sredstva.",
                     u"Šifra osnovnog sredstva ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifSitniInventar(const QString& code) {
  return checkPlain({"TSIK", "TSIK_SIF", 20, u"Obvezan je ispravan unos šifre sitnog inventara.",
                     u"Šifra sitnog inventara ne postoji u matičnim podacima!"},
                    code);
}

bool CheckSifArtikl(const QString& code, qint16 aktivnost) {
  return checkActive(
      {"DART_SIF", "DART_AKT", 25, Match::Exact, u"Obvezan je ispravan unos šifre artikla.",
       u"Šifra artikla ne postoji u matičnim podacima!", u"Šifra artikla je NEAKTIVNA!"},
      QStringLiteral("DART"), code, aktivnost);
}

bool CheckSifRoba(const QString& code, qint16 aktivnost) {
  return checkActive(
      {"VAGADART_SIF", "VAGADART_AKT", 25, Match::Exact, u"Obvezan je ispravan unos šifre robe.",
       u"Šifra robe ne postoji u matičnim podacima!", u"Šifra robe je NEAKTIVNA!"},
      QStringLiteral("VAGADART"), code, aktivnost);
}

bool CheckSifPartner(const QString& code, qint16 aktivnost) {
  return checkActive(
      {"PART_SIF", "PART_AKT", 10, Match::Trimmed, u"Obvezan je ispravan unos šifre partnera.",
       u"Šifra partnera ne postoji u matičnim podacima!", u"Šifra partnera je NEAKTIVNA!"},
      QStringLiteral("PART"), code, aktivnost);
}

bool CheckSifIsprava(const QString& code, qint16 aktivnost) {
  return checkActive(
      {"RISP_SIF", "RISP_AKT", 3, Match::Trimmed, u"Obvezan je ispravan unos šifre isprave.",
       u"Šifra isprave ne postoji u matičnim podacima!", u"Šifra isprave je NEAKTIVNA!"},
      QStringLiteral("RISP"), code, aktivnost);
}

bool CheckSifMjestoTroska(const QString& code, qint16 aktivnost) {
  return checkActive(
      {"MJTR_SIF", "MJTR_AKT", 10, Match::Database, u"Obvezan je ispravan unos mjesta troška.",
       u"Šifra mjesta troška ne postoji u matičnim podacima!",
       u"Šifra mjesta troška je NEAKTIVNA!"},
      QStringLiteral("MJTR"), code, aktivnost);
}

bool CheckKonto(const QString& code, qint16 aktivnost) {
  const ActiveCode konto{"FKON_SIF",
                         "FKON_AKT",
                         8,
                         Match::Database,
                         u"Obvezan je ispravan unos broja konta.",
                         u"Broj konta ne postoji u matičnim podacima!",
                         u"Broj konta je NEAKTIVAN!"};
  // The suffix costs a settings read; an empty code needs neither.
  if (code.isEmpty()) return refuse(konto.empty);
  return checkActive(konto, QStringLiteral("FKON") + FkonSufiks(), code, aktivnost);
}

bool CheckSifDjelatnik(float code) {
  return checkNumeric({"ODTDJE", "ODTDJE_SIF", u"Obvezan je ispravan unos šifre djelatnika.",
                       u"Šifra djelatnika ne postoji u matičnim podacima!"},
                      code == 0.0f, double(code));
}

bool CheckSifNaknadaObustava(qint16 code) {
  return checkNumeric({"ODTNIO", "ODTNIO_SIF", u"Obvezan je ispravan unos šifre naknade/obustave.",
                       u"Šifra naknade/obustave ne postoji u matičnim podacima!"},
                      code == 0, int(code));
}

bool CheckSifPrirez(qint16 code) {
  return checkNumeric({"ODTPRZ", "ODTPRZ_SIF", u"Obvezan je ispravan unos šifre prireza.",
                       u"Šifra prireza ne postoji u matičnim podacima!"},
                      code == 0, int(code));
}

bool CheckSifPorez(qint16 code) {
  return checkNumeric({"ODTPOR", "ODTPOR_SIF", u"Obvezan je ispravan unos šifre poreza.",
                       u"Šifra poreza ne postoji u matičnim podacima!"},
                      code == 0, int(code));
}

bool CheckSifZaposlenik(qint16 code) {
  return checkNumeric({"DZAP", "DZAP_MB", u"Obvezan je ispravan unos šifre zaposlenika.",
                       u"Šifra zaposlenika ne postoji u matičnim podacima!"},
                      code == 0, int(code));
}

bool CheckSifVrstaAnalitike(qint16 code) {
  return checkNumeric({"FANA", "FANA_SIF", u"Obvezan je ispravan unos šifre analitike.",
                       u"Šifra analitike ne postoji u matičnim podacima!"},
                      code <= 0, int(code));
}

bool CheckTipObracuna(qint16 code) {
  return checkNumeric({"VAGATOBR", "VAGATOBR_SIF", u"Obvezan je ispravan unos tipa obračuna.",
                       u"Tip obračuna ne postoji u matičnim podacima!"},
                      code == 0, int(code));
}

bool CheckVrstaDjelatnosti(qint16 code) {
  return checkNumeric({"OTPADTVDJ", "OTPADTVDJ_ONTO_VRSTADJELATNOSTIID",
                       u"Obvezan je ispravan unos vrste djelatnosti.",
                       u"Vrsta djelatnosti ne postoji u matičnim podacima!"},
                      code == 0, int(code));
}

bool CheckIdLokacije(qint32 code) {
  return checkNumeric(
      {"OTPADTLOK", "OTPADTLOK_ONTO_LOKACIJAID", u"Obvezan je ispravan unos ID lokacije.",
       u"ID lokacije ne postoji u matičnim podacima!"},
      code == 0, code);
}

bool CheckOznakaPodnositelja(const QString& code) {
  const NumericCode podnositelj{"JOPPDTPIZ", "JOPPDTPIZ_SIF",
                                u"Obvezan je ispravan unos oznake podnositelja.",
                                u"Oznaka podnositelja ne postoji u matičnim podacima!"};
  bool whole = false;
  const qint64 number = code.trimmed().toLongLong(&whole);
  if (!code.isEmpty() && !whole) return refuse(podnositelj.missing);
  return checkNumeric(podnositelj, code.isEmpty(), number);
}

}  // namespace sy_util
