#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

class Recordset;

// The code validators: each checks one typed code against its master table on the company
// database and answers true when the code may be used. Otherwise it shows its own warning
// (the exclamation style, the program's title) and answers false; the caller only puts the focus
// back. They never raise, change no data (except CheckSifKpd, which may complete an article) and
// write nothing to the error log. Each call runs one query, so a code retired by another
// workstation is refused at the next check.
//
// The common shape: an empty code is refused with "Obvezan je ispravan unos ..." before
// any query; the code is looked up padded or cut to its key width; no row is refused with
// "... ne postoji u matičnim podacima!". A query that cannot run (no open company, a
// missing table) refuses the code with the same not-found message.
namespace sy_util {

// Plain text codes: empty, then looked up; a row passes.
bool CheckSifBanka(const QString& code);
bool CheckVbdiBanke(const QString& code);
bool CheckSifBroker(const QString& code);
bool CheckSifBlagajna(const QString& code);
bool CheckSifGrupaArtikala(const QString& code);
bool CheckGrupnaSifArtikla(const QString& code);
bool CheckSifJedinicaMjere(const QString& code);
bool CheckSifKontakt(const QString& code);
bool CheckSifKomisija(const QString& code);
bool CheckSifLinija(const QString& code);
bool CheckSifNormativ(const QString& code);
bool CheckSifPodgrupaArtikala(const QString& code);
bool CheckSifPredlozakNaloga(const QString& code);
bool CheckSifGrupaPoreza(const QString& code);
bool CheckSifPodPodgrupaArtikala(const QString& code);
bool CheckSifProstor(const QString& code);
bool CheckNazivRelacije(const QString& code);
bool CheckSifStroj(const QString& code);
bool CheckSifTekst(const QString& code);
bool CheckSifUgovor(const QString& code);
bool CheckOznakaValute(const QString& code);
bool CheckSifVrstaPlacanja(const QString& code);
bool CheckVrstaPrijevoznogSredstva(const QString& code);
bool CheckSifUplataIsplata(const QString& code);
bool CheckSifAtribut(const QString& code);
bool CheckSifKategorija(const QString& code);
bool CheckOznakaZemlje(const QString& code);
bool CheckSifStranka(const QString& code);
bool CheckSifJamstvo(const QString& code);
bool CheckSifServiser(const QString& code);
bool CheckSifServiser2(const QString& code);
bool CheckSifTehnika(const QString& code);
bool CheckOznakaNacinaIsplate(const QString& code);
bool CheckOznakaNeoporezivogPrimitka(const QString& code);
bool CheckOznakaPrimitkaDoprinosa(const QString& code);
bool CheckOznakaStjecatelja(const QString& code);
bool CheckSifKomercijalist(const QString& code);
bool CheckSifRecept(const QString& code);
bool CheckSifGrupaDjelatnika(const QString& code);
bool CheckSifRadnaJedinica(const QString& code);
bool CheckSifNalogPlacanjaPlace(const QString& code);
bool CheckSifOpcinaJoppd(const QString& code);
bool CheckSifOpcinaRsm(const QString& code);
bool CheckSifOpcina(const QString& code);
bool CheckSifVrstaObracuna(const QString& code);
bool CheckSifVrstaObveznika(const QString& code);
bool CheckSifVrstaOsiguranja(const QString& code);
bool CheckSifVrstaStaza(const QString& code);
bool CheckSifOrganizacijskaJedinica(const QString& code);
bool CheckFizikalnoSvojstvoOtpada(const QString& code);
bool CheckHOznakaOtpada(const QString& code);
bool CheckKbo(const QString& code);
bool CheckSifNkd(const QString& code);
bool CheckNacinPakiranjaOtpada(const QString& code);
bool CheckTipOtpada(const QString& code);
bool CheckSifNalogPlacanja(const QString& code);
bool CheckSifAmortizacijskaGrupa(const QString& code);
bool CheckSifIspravaOs(const QString& code);
bool CheckSifJedinicaOs(const QString& code);
bool CheckSifOsnovnoSredstvo(const QString& code);
bool CheckSifSitniInventar(const QString& code);

// Text codes with an inactive test: aktivnost -1 asks for it (the code's _AKT column 1
// refuses it), any other value skips it. Articles and weighed goods must match the stored
// code exactly (letter case and blanks), partners and document kinds after trimming both;
// cost centres and accounts take what the database's comparison finds.
bool CheckSifArtikl(const QString& code, qint16 aktivnost);
bool CheckSifRoba(const QString& code, qint16 aktivnost);
bool CheckSifPartner(const QString& code, qint16 aktivnost);
bool CheckSifIsprava(const QString& code, qint16 aktivnost);
bool CheckSifMjestoTroska(const QString& code, qint16 aktivnost);
// In the chart of accounts of the open year (FKON with the suffix of FkonSufiks).
bool CheckKonto(const QString& code, qint16 aktivnost);

// Numeric codes: 0 counts as empty (for CheckSifVrstaAnalitike 0 or less).
bool CheckSifDjelatnik(float code);
bool CheckSifNaknadaObustava(qint16 code);
bool CheckSifPrirez(qint16 code);
bool CheckSifPorez(qint16 code);
bool CheckSifZaposlenik(qint16 code);
bool CheckSifVrstaAnalitike(qint16 code);
bool CheckTipObracuna(qint16 code);
bool CheckVrstaDjelatnosti(qint16 code);
bool CheckIdLokacije(qint32 code);
// The code as text: the empty text counts as empty, one that is not a whole number is not
// found (without a query).
bool CheckOznakaPodnositelja(const QString& code);

// Codes of a caller's in-memory list: no query. The list is walked from its first row to
// the first row whose key equals the code exactly, and stays there (at its end when none
// matched, unmoved when empty). Not found: "Šifra ne postoji u matičnim podacima!".
bool CheckOznakaJoppd9(const QString& code, Recordset& list);
bool CheckOznakaJoppd71(const QString& code, Recordset& list);
bool CheckOznakaJoppd72(const QString& code, Recordset& list);
bool CheckOznakaJoppd8(const QString& code, Recordset& list);
bool CheckZemljaPodrijetla(const QString& code, Recordset& list);
bool CheckZemljaNamjene(const QString& code, Recordset& list);
bool CheckVrstaPrometa(const QString& code, Recordset& list);
bool CheckVrstaPosla(const QString& code, Recordset& list);
bool CheckUvjetIsporuke(const QString& code, Recordset& list);
bool CheckMjestoIsporuke(const QString& code, Recordset& list);

// Two keys, tested for emptiness in this order and looked up together.
bool CheckSifPrimatelj(const QString& partner, const QString& primatelj);
// The analytic kind must be greater than 1.
bool CheckSifAnalitika(qint16 vrsta, const QString& code);
bool CheckVrijednostAtributa(const QString& atribut, const QString& vrijednost);
bool CheckBrojUgovora(qint16 vrsta, const QString& broj);
// In the waste register of the open business year (OTPADONTO and the year).
bool CheckOcevidnik(const QString& jedinica, const QString& kbo);
bool CheckSifPosBlagajna(const QString& jedinica, const QString& blagajna, qint16 aktivnost);

// Members with rules of their own.
// Business unit; with ogranicenje -1 only among the units of the logged-in user when the
// user has any (SUSRJED), whatever the user type.
bool CheckSifJedinica(const QString& code, qint16 ogranicenje);
// Tax group: active, valid at the date (a valid-to date on that very day passes), and its
// two rates summed in single precision equal to the given rate in single precision.
bool CheckGrupaPorezaStope(const QString& code, double stopa, const QDate& datum);
// Activity classification "NN.NN.NN", looked up without its points; with upis not 0 it is
// written, as typed, into the article whose classification is the empty text.
bool CheckSifKpd(const QString& code, qint16 upis, const QString& artikl);
// Payment kind by name, as typed or with plain letters in place of the Croatian ones.
bool CheckVrstaPlacanja(const QString& naziv);
// Intrastat goods code: at least 8 characters, looked up by the first 8.
bool CheckIntrastatSifra(const QString& code);
// Ledger document kind: the stored code must equal the typed one exactly; one message for
// every refusal.
bool CheckSifTemeljnica(const QString& code);

}  // namespace sy_util
