// The initial rows of the payroll code lists, the contribution-report code lists and the
// Intrastat and fixed-asset code lists, one list per table, in the order they are written.
#include "schema/sy_table_init_payroll_rows.h"

namespace sy_table_init {

const InitRows& RowsODTPRI() {
  static const InitRows r{
      .table = "ODTPRI",
      .key = "ODTPRI_SIF",
      .columns = {"ODTPRI_SIF", "ODTPRI_NAZ", "ODTPRI_TIP", "ODTPRI_RSAT", "ODTPRI_RIZN",
                  "ODTPRI_TIZN", "ODTPRI_KFC", "ODTPRI_UOZD", "ODTPRI_UOZDKFC",
                  "ODTPRI_JOPPD_OZNSPO", "ODTPRI_JOPPD_OZNPOD", "ODTPRI_NAP"},
      .constants = {{"ODTPRI_RUCI", "0"},
                    {"ODTPRI_UOMR", "1"},
                    {"ODTPRI_UZZS", "1"},
                    {"ODTPRI_AKT", "0"},
                    {"ODTPRI_USR", "admin"}},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .replaceAll = false,
      .rows = {
          {"1", "REDOVAN RAD", "1", "1", "0", "", "1", "1", "1", "", "", ""},
          {"2", "REDOVAN RAD NOĆU +40,00%", "2", "1", "0", "", "1.4", "1", "1", "", "", ""},
          {"3", "REDOVAN RAD U DANE BLAGDANA ILI NERADNIH DANA +50,00%", "3", "1", "0", "", "1.5",
           "1", "1", "", "", ""},
          {"4", "REDOVAN RAD U INOZEMSTVU", "4", "1", "0", "", "1", "1", "1.2", "0005", "0001", ""},
          {"5", "REDOVAN RAD U INOZEMSTVU - BEZ OBRAČUNA POREZA - BEZ ISPLATE PLAĆE", "5", "1", "0",
           "", "1", "1", "1.2", "0005", "0061", ""},
          {"6", "REDOVAN RAD U INOZEMSTVU - BEZ OBRAČUNA POREZA - SA ISPLATOM PLAĆE", "6", "1", "0",
           "", "1", "1", "1.2", "0005", "0061", ""},
          {"11", "PREKOVREMENI RAD +50,00%", "11", "1", "0", "", "1.5", "1", "1", "", "", ""},
          {"12", "PREKOVREMENI RAD NOĆU +90,00%", "12", "1", "0", "", "1.9", "1", "1", "", "", ""},
          {"13", "PREKOVREMENI RAD U DANE BLAGDANA ILI NERADNIH DANA +100,00%", "13", "1", "0", "",
           "2", "1", "1", "", "", ""},
          {"21", "BOLOVANJE NA TERET FIRME", "21", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"22", "BOLOVANJE NA TERET FONDA", "22", "0", "1", "I", "1", "0", "1", "5201", "0000",
           ""},
          {"23", "KOMPLIKACIJE U TRUDNOĆI", "23", "0", "1", "I", "1", "0", "1", "", "", ""},
          {"24", "PORODILJNI DOPUST I. DIO", "24", "0", "1", "I", "1", "0", "1", "", "", ""},
          {"25", "PORODILJNI DOPUST II. DIO", "25", "0", "1", "I", "1", "0", "1", "", "", ""},
          {"26", "SOCIJALNA SKRB", "26", "0", "1", "I", "1", "0", "1", "", "", ""},
          {"28", "OTPREMNINA-NEOPOREZIVI DIO", "28", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"29", "OTPREMNINA-OPOREZIVI DIO", "29", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"31", "GODIŠNJI ODMOR", "31", "1", "0", "", "1", "1", "1", "", "", ""},
          {"32", "PLAĆENI DOPUST", "32", "1", "0", "", "1", "1", "1", "", "", ""},
          {"33", "OPRAVDANI IZOSTANAK", "33", "1", "0", "", "1", "1", "1", "", "", ""},
          {"34", "NEOPRAVDANI IZOSTANAK", "34", "1", "0", "", "1", "1", "1", "", "", ""},
          {"35", "ČEKANJE", "35", "1", "0", "", "1", "1", "1", "", "", ""},
          {"36", "SUSPENZIJA", "36", "1", "0", "", "1", "1", "1", "", "", ""},
          {"37", "VOJNA VJEŽBA", "37", "1", "0", "", "1", "1", "1", "", "", ""},
          {"38", "BLAGDAN/NERADNI DAN", "38", "1", "0", "", "1", "1", "1", "", "", ""},
          {"39", "NEPLAĆENI DOPUST", "39", "1", "0", "", "1", "1", "1", "", "", ""},
          {"41", "AKONTACIJA", "41", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"42", "RAZLIKA PO OBRAČUNU", "42", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"43", "TOPLI OBROK", "43", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"44", "UVEĆANJE U POSTOTKU", "44", "0", "1", "P", "1", "1", "1", "", "", ""},
          {"48", "UVEĆANJE NA RADNI STAŽ", "48", "0", "1", "P", "1", "1", "1", "", "", ""},
          {"49", "MINULI RAD", "49", "0", "0", "", "1", "1", "1", "", "", ""},
          {"51", "STIMULACIJA", "51", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"52", "DODATAK NA PLAĆU", "52", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"53", "JUBILARNA NAGRADA", "53", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"54", "POMOĆ ZA DJELATNIKE", "54", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"55", "OTPREMNINA", "55", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"56", "BOŽIĆNICA", "56", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"57", "REGRES", "57", "0", "1", "I", "1", "1", "1", "", "", ""},
          {"58", "STRUČNO OSPOSOBLJAVANJE BEZ ZASN. RADNOG ODNOSA", "58", "1", "0", "", "1", "1",
           "1", "", "", ""},
          {"59", "STIMULACIJA U NETO IZNOSU", "59", "1", "0", "", "1", "1", "1", "", "", ""},
          {"60", "MINIMALNA PLAĆA - UMANJENI DOPRINOSI", "60", "1", "0", "", "1", "1", "0.75", "",
           "", ""},
          {"61", "DODATAK NA PLAĆU I NA RADNI STAŽ", "61", "1", "0", "", "1", "1", "1", "", "", ""},
          {"62", "POTPORA/SKRAĆENO RADNO VRIJEME", "62", "1", "0", "", "1", "1", "1", "0000",
           "0013",
           "Primici po osnovi potpore za očuvanje radnih mjesta/skraćivanje radnog vremena "
           "Hrvatskog zavoda za zapošljavanje"},
          {"63", "PLAĆA U NARAVI", "63", "0", "1", "I", "1", "1", "1", "0001", "0021", ""},
          {"65", "NAKNADA ZA NEISKORIŠTENI GODIŠNJI ODMOR", "65", "0", "1", "I", "1", "1", "1", "",
           "", ""},
      }};
  return r;
}

// The payee IBAN is computed from the account when the rows are written.
const InitRows& RowsODTDOP() {
  static const InitRows r{
      .table = "ODTDOP",
      .key = "ODTDOP_SIF",
      .columns = {"ODTDOP_SIF", "ODTDOP_NAZ", "ODTDOP_TIP", "ODTDOP_STO", "ODTDOP_NZP",
                  "ODTDOP_NZP_PNAZ", "ODTDOP_NZP_PZRN", "ODTDOP_NZP_PBOVD", "ODTDOP_NZP_OPIS"},
      .constants = {{"ODTDOP_NZP_PMJE", "ZAGREB"},
                    {"ODTDOP_NZP_PADR", ""},
                    {"ODTDOP_NZP_PMOD", "68"},
                    {"ODTDOP_NZP_SOPL", ""},
                    {"ODTDOP_AKT", "0"},
                    {"ODTDOP_USR", "admin"}},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .replaceAll = false,
      .rows = {
          {"1", "DOPRINOS ZA MIO I STUP", "1", "15", "DOP.1", "DRŽAVNI PRORAČUN REPUBLIKE HRVATSKE",
           "1001005-1863000160", "8168", "DOPRINOS ZA MIO I STUP"},
          {"2", "DOPRINOS ZA MIO II STUP", "2", "5", "DOP.2",
           "DOPR.ZA  MIROV.OSIG. ZA STAROST NA TEMELJU IND.KAPIT.ŠTEDNJE", "1001005-1700036001",
           "2283", "DOPRINOS ZA MIO II STUP"},
          {"3", "DOPRINOS ZA MIO I STUP", "1", "20", "DOP.1", "DRŽAVNI PRORAČUN REPUBLIKE HRVATSKE",
           "1001005-1863000160", "8168", "DOPRINOS ZA MIO I STUP"},
          {"51", "DOPRINOS ZA ZDRAVSTVENO OSIGURANJE", "3", "16.5", "DOP.51",
           "HRVATSKI ZAVOD ZA ZDRAVSTVENO OSIGURANJE-OBVEZNO ZDRAV. OSIGURANJE",
           "1001005-1550100001", "8486", "DOPRINOS ZA ZDRAV. OSIGURANJE"},
      }};
  return r;
}

const InitRows& RowsODTOLA() {
  static const InitRows r{.table = "ODTOLA",
                          .key = "ODTOLA_SIF",
                          .columns = {"ODTOLA_SIF", "ODTOLA_NAZ", "ODTOLA_KFC"},
                          .constants = {{"ODTOLA_AKT", "0"}, {"ODTOLA_USR", "admin"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .replaceAll = false,
                          .rows = {
                              {"1", "OSOBNI ODBITAK", "1"},
                              {"11", "UZDRŽAVANI ČLAN", "0.5"},
                              {"21", "PRVO DIJETE", "0.5"},
                              {"22", "DRUGO DIJETE", "0.7"},
                              {"23", "TREĆE DIJETE", "1"},
                              {"24", "ČETVRTO DIJETE", "1.4"},
                              {"25", "PETO DIJETE", "1.9"},
                              {"26", "ŠESTO DIJETE", "2.5"},
                              {"27", "SEDMO DIJETE", "3.2"},
                              {"28", "OSMO DIJETE", "4"},
                              {"29", "DEVETO DIJETE", "4.9"},
                              {"30", "DESETO DIJETE", "6"},
                              {"31", "DODATAK ZA INVALIDNOST", "0.3"},
                              {"32", "DODATAK ZA 100% INVALIDNOST", "1"},
                          }};
  return r;
}

const InitRows& RowsODTNIO() {
  static const InitRows r{.table = "ODTNIO",
                          .key = "ODTNIO_SIF",
                          .columns = {"ODTNIO_SIF", "ODTNIO_NAZ", "ODTNIO_TIP", "ODTNIO_IZN",
                                      "ODTNIO_STA", "ODTNIO_AKT", "ODTNIO_USR"},
                          .constants = {},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .replaceAll = false,
                          .rows = {
                              {"22", "BOLOVANJE NA TERET FONDA", "1", "0", "0", "0", "admin"},
                          }};
  return r;
}

const InitRows& RowsODSRVD() {
  static const InitRows r{.table = "ODSRVD",
                          .key = "ODSRVD_POZ",
                          .columns = {"ODSRVD_POZ", "ODSRVD_NAZ", "ODSRVD_OZN", "ODSRVD_PRI"},
                          .constants = {{"ODSRVD_AKT", "0"}, {"ODSRVD_USR", ""}},
                          .timestampColumn = "ODSRVD_TIMESTAMP",
                          .typeDefaults = true,
                          .replaceAll = false,
                          .rows = {
                              {"1", "Normalni sati rada", "BRS", "1"},
                              {"2", "Zastoj,Prekid rada", "SZR", "0"},
                              {"3", "Noćni rad", "SNC", "0"},
                              {"4", "Prekovremeni rad", "SPV", "0"},
                              {"5", "Preraspodjela", "SPRV", "0"},
                              {"6", "Rad nedjeljom", "SNED", "0"},
                              {"7", "Rad blagdanom ili neradnim danom", "SND", "0"},
                              {"8", "Službeni put", "SSP", "0"},
                              {"9", "Terenski rad", "STR", "0"},
                              {"10", "Dnevni odmor", "SDO", "0"},
                              {"11", "Tjedni odmor", "STO", "0"},
                              {"12", "Godišnji odmor", "SGO", "31"},
                              {"13", "Blagdan ili neradni dan", "SBND", "38"},
                              {"14", "Pripravnost", "SPR", "0"},
                              {"15", "Bolovanje", "SBO", "21"},
                              {"16", "Rodiljni i rod.dopust", "SROD", "0"},
                              {"17", "Plaćeni dopust", "SPD", "0"},
                              {"18", "Nenazočnost - po zahtjevu radnika", "SNPD", "0"},
                              {"19", "Nenazočnost - krivnjom radnika", "SNN", "0"},
                              {"20", "Štrajk", "SST", "0"},
                              {"21", "Isključenje", "SIR", "0"},
                          }};
  return r;
}

// The entry for no municipality.
const InitRows& RowsODTOPC() {
  static const InitRows r{
      .table = "ODTOPC",
      .key = "ODTOPC_SIF",
      .columns = {"ODTOPC_SIF", "ODTOPC_NAZ", "ODTOPC_DRZSIF", "ODTOPC_RSMSIF", "ODTOPC_JOPPDSIF",
                  "ODTOPC_PRZ", "ODTOPC_ZRN", "ODTOPC_IBAN", "ODTOPC_AKT", "ODTOPC_USR"},
      .constants = {},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .replaceAll = false,
      .rows = {
          {"000", "NEMA OPĆINE", "000", "0000", "00000", "0", "", "", "0", "admin"},
      }};
  return r;
}

const InitRows& RowsODVOBV() {
  static const InitRows r{
      .table = "ODVOBV",
      .key = "ODVOBV_SIF",
      .columns = {"ODVOBV_SIF", "ODVOBV_NAZ"},
      .constants = {},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .replaceAll = false,
      .rows = {
          {"01", "obveznik pravna osoba"},
          {"02", "obveznik fizička osoba"},
          {"03", "Hrvatski zavod za zapošljavanje"},
          {"04", "Hrvatski zavod za mirovinsko osiguranja"},
          {"05", "Hrvatski zavod za zdravstveno osiguranja"},
          {"06", "nadležni centar za socijalnu skrb"},
          {"07", "Ministarstvo obitelji, branitelja i međugeneracijske solidarnosti"},
          {"12",
           "poslodavac međunarodno predstavništvo,diplomatsko,konzularno predstavništvo,strane "
           "banke,međunarodna udruga i zaklada, udruga građana i sl."},
          {"13", "poslodavac radnika za poslove u kućanstvu"},
          {"17", "isplatitelj drugog dohotka"},
          {"20",
           "obveznik po osnovi drugog dohotka kada primitak po toj osnovi primi neposredno iz "
           "inozemstva ili ga naplati od druge osobe koja ne obavlja samostalnu djelatnost"},
          {"21",
           "samostalni obveznik uplate doprinosa koji, prema propisima o porezu na dobit, s te "
           "osnove plaća porez na dobit umjesto poreza na dohodak (poduzetnička plaća)"},
          {"30", "samostalni obveznik uplate doprinosa prema rješenju Porezne uprave"},
          {"31", "samostalni obveznik uplate doprinosa prema godišnjem rješenju Porezne uprave"},
          {"40", "preuzimatelj i ostali subjekti za osobe osigurane u određenim okolnostima"},
      }};
  return r;
}

const InitRows& RowsODVOBR() {
  static const InitRows r{
      .table = "ODVOBR",
      .key = "ODVOBR_SIF",
      .columns = {"ODVOBR_SIF", "ODVOBR_NAZ"},
      .constants = {},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .replaceAll = false,
      .rows = {
          {"00", "nema isplate plaće"},
          {"01", "obračun doprinosa kada je razdoblje obračuna vezano za mjesec"},
          {"03", "obračun doprinosa kada je razdoblje obračuna vezano za godinu"},
          {"05", "obračun doprinosa za novoutvrđene obveze u postupku nadzora"},
          {"06", "obračun doprinosa po sudskoj presudi i vansudskoj nagodbi"},
          {"08", "obračun kamata na neuplaćeni doprinos za II. stup mirovinskog osiguranja"},
          {"10",
           "obračun za učenike i studente za primitke za rad putem posrednika pri zapošljavanju "
           "učenika i studenata"},
          {"11", "obračun doprinosa za ostale osobe osigurane u određenim okolnostima"},
          {"12", "obračun naknade plaće za osobu koja pruža njegu i pomoć HRVI"},
          {"20", "obračun doprinosa isplatitelja, odnosno obračunavatelja naknada"},
          {"21", "obračun doprinosa preuzimatelja"},
          {"77",
           "isplata plaće za razdoblje za koje je podnijet Obrazac R-Sm s vrstom obračuna 00"},
          {"88", "ispravak podataka samo na stranici A"},
          {"99", "ispravak podataka na stranici B"},
      }};
  return r;
}

const InitRows& RowsODVOSI() {
  static const InitRows r{
      .table = "ODVOSI",
      .key = "ODVOSI_SIF",
      .columns = {"ODVOSI_SIF", "ODVOSI_NAZ"},
      .constants = {},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .replaceAll = false,
      .rows = {
          {"00",
           "Poništavanje podataka za osiguranika koji nije trebao biti upisan na izvornom Obrascu "
           "R-Sm, prilikom podnošenja ispravka Obrasca R-Sm"},
          {"10",
           "Za radnika u radnom odnosu s punim radnim vremenom (i izjednačen s punim radnim "
           "vremenom) za plaću i ostala primanja koja se smatraju plaćom"},
          {"11",
           "Za osobu koja se nakon završenog školovanja nalaze na obveznom praktičnom radu ili na "
           "dobrovoljnoj praksi (volonter)"},
          {"12", "Za izaslanog radnika"},
          {"15", "Za stalnog sezonskog radnika izvan sezone rada"},
          {"16",
           "Za samostalnog obveznika doprinosa - obrtnik,trgovac pojedinac,poljoprivrednik i "
           "slobodno zanimanje - koji plaća porez na dobit od te djelatnosti (poduzetnička plaća)"},
          {"17",
           "Za radnika u radnom odnosu ili u svezi s radom za primitke po osnovi naknada,potpora i "
           "nagrada iznad neoporezivih iznosa"},
          {"18",
           "Za radnika u radnom odnosu s nepunim radnim vremenom za plaću i ostala primanja koja "
           "se smatraju plaćom"},
          {"19",
           "Za osobu za plaću, ostala primanja koja se smatraju plaćom ili drugi dohodak ~ija je "
           "ukupna osnovica u toj godini viša od propisane najviše godišnje osnovice"},
          {"20", "Ostale osobe osigurane u određenim okolnostima"},
          {"21", "Za osobe koje ostvaruju drugi dohodak"},
          {"24",
           "Za osiguranika-samostalnog umjetnika prema propisu o pravima samostalnih umjetnika"},
          {"30", "Za nezaposlene osobe koje su mirovinski osigurane ne teret HZZ-a"},
          {"41",
           "Za osiguranika-roditelja koji obavlja roditeljsku dužnost u prvoj godini života "
           "djeteta kojem se naknada isplaćuje na teret Drzavnog proračuna"},
          {"42", "Za osiguranika-invalidnu osobu"},
          {"43", "Za osiguranika-korisnika invalidske mirovine"},
          {"44", "Za osiguranika-korisnika prava na profesionalnu rehabilitaciju"},
          {"50",
           "Za osiguranika za vrijeme bolovanja kojem se naknada plaće isplaćuje na teret HZZO-a"},
          {"51",
           "Za osiguranika za vrijeme korištenja obveznog porodnog dopusta ... na teret HZZO-a"},
          {"52", "Za osiguranika za vrijeme korištenja porodnog dopusta ... na teret MOBIMS"},
          {"54",
           "Za osiguranika nakon prestanka radnog odnosa kojem se naknada plaće isplaćuje na teret "
           "HZZO-a"},
          {"55",
           "Za osiguranika nakon prestanka radnog odnosa kojem se naknada plaće isplaćuje na teret "
           "MOBIMS"},
          {"56",
           "Za osobu za vrijeme komplikacija u trudnoći kojoj se naknada plaće isplaćuje na teret "
           "HZZO-a"},
          {"57", "Za osiguranika privremeno nesposobne za rad zbog rane,ozljede ili bolesti..."},
          {"58",
           "Za osiguranika za vrijeme bolovanja koje je posljedica ozljede na radu ili "
           "profesionalne bolesti kojem se naknada isplaćuje na teret HZZO-a"},
          {"60",
           "Za roditelja djeteta sa težim smetnjama u razvoju koji ima pravo na dopust za njegu "
           "djeteta do navršene sedme godine života..."},
          {"61",
           "Za roditelja djeteta sa težim smetnjama u razvoju koji ima pravo na dopust za njegu "
           "djeteta preko navršene sedme godine zivota..."},
          {"72",
           "Za osiguranike samostalne obveznike koji plaćaju doprinos temeljem rješenja Porezne "
           "uprave"},
          {"80",
           "Za osobu koja pruža njegu i pomoć HRVI Domovinskog rata kojoj se naknada plaće "
           "isplaćuje na teret MOBIMS"},
      }};
  return r;
}

const InitRows& RowsODVSTA() {
  static const InitRows r{.table = "ODVSTA",
                          .key = "ODVSTA_SIF",
                          .columns = {"ODVSTA_SIF", "ODVSTA_NAZ"},
                          .constants = {},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .replaceAll = false,
                          .rows = {
                              {"0", "Nema staža s povećanim trajanjem"},
                              {"1",
                               "Staž s povećanim trajanjem u slučaju kada se svakih 12 mjeseci "
                               "efektivnog rada računa kao 14 mjeseci staža osiguranja"},
                              {"2",
                               "Staž s povećanim trajanjem u slučaju kada se svakih 12 mjeseci "
                               "efektivnog rada računa kao 15 mjeseci staža osiguranja"},
                              {"3",
                               "Staž s povećanim trajanjem u slučaju kada se svakih 12 mjeseci "
                               "efektivnog rada računa kao 16 mjeseci staža osiguranja"},
                              {"4",
                               "Staž s povećanim trajanjem u slučaju kada se svakih 12 mjeseci "
                               "efektivnog rada računa kao 18 mjeseci staža osiguranja"},
                              {"5",
                               "Staž s povećanim trajanjem u slučaju kada se svakih 12 mjeseci "
                               "efektivnog rada računa kao 24 mjeseci staža osiguranja"},
                          }};
  return r;
}

// Only the three columns are written; the others stay as the database leaves them.
const InitRows& RowsISJMJE() {
  static const InitRows r{.table = "ISJMJE",
                          .key = "ISJMJE_SIF",
                          .columns = {"ISJMJE_SIF", "ISJMJE_NAZ", "ISJMJE_TXT"},
                          .constants = {},
                          .timestampColumn = nullptr,
                          .typeDefaults = false,
                          .replaceAll = false,
                          .rows = {
                              {"11", "kom", "broj komada"},
                              {"12", "1000 kom", "tisuću komada"},
                              {"13", "100 kom", "sto komada"},
                              {"20", "gi F/S", "gram fisilnog izotopa"},
                              {"21", "g", "gram"},
                              {"25", "nt", "nosivost u tonama"},
                              {"26", "m", "metar"},
                              {"27", "m2", "četvorni (kvadratni) metar"},
                              {"28", "m3", "kubični metar"},
                              {"29", "1000 m3", "tisuću kubičnih metara"},
                              {"31", "kg/net om", "kilogram neto ocijeđene mase"},
                              {"32", "kg 90% st", "kilogram 90% suhe tvari"},
                              {"33", "l", "litra"},
                              {"35", "k", "karat (1 metrički karat = 2 x 10-4kg)"},
                              {"36", "1000 l", "tisuću litara"},
                              {"37", " l alk. 100%", "litra čistog (100%) alkohola"},
                              {"45", "par", "broj pari"},
                              {"51", "kg C5H14ClNO", "kilogram kolin klorida"},
                              {"52", "kg H2O2 ", "kilogram vodikovog peroksida"},
                              {"53", "kg K2O ", "kilogram kalijevog oksida"},
                              {"54", "kg KOH", "kilogram kalijevog hidroksida"},
                              {"55", "kg met.am", "kilogram metilamina"},
                              {"56", "kg N", "kilogram dušika"},
                              {"57", "kg NaOH", "kilogram natrijevog hidroksida"},
                              {"58", "kg P2O5", "kilogram difosfornog pentoksida"},
                              {"59", "kg U", "kilogram urana"},
                              {"60", "će", "broj ćelija"},
                              {"61", "TJ", "teradžul (terajoule) (bruto kalorijska vrijednost)"},
                              {"64", "1000 kWh", "tisuću kilovat sati"},
                          }};
  return r;
}

const InitRows& RowsISNOME() {
  static const InitRows r{.table = "ISNOME",
                          .key = "ISNOME_SIF",
                          .columns = {"ISNOME_SIF", "ISNOME_NAZ", "ISNOME_JM"},
                          .constants = {},
                          .timestampColumn = nullptr,
                          .typeDefaults = false,
                          .replaceAll = false,
                          .rows = {
                              {"01012100", "Čistokrvni rasplodni konji", "11"},
                          }};
  return r;
}

const InitRows& RowsTOSI() {
  static const InitRows r{.table = "TOSI",
                          .key = "TOSI_SIF",
                          .columns = {"TOSI_SIF", "TOSI_NAZ", "TOSI_VRS"},
                          .constants = {{"TOSI_SYS", "1"}, {"TOSI_AKT", "0"}, {"TOSI_USR", ""}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .replaceAll = false,
                          .rows = {
                              {"PS", "Početno stanje", "110"},
                              {"UFA", "Nabava", "111"},
                              {"IV", "Višak", "112"},
                              {"IFA", "Prodaja", "121"},
                              {"IM", "Manjak", "122"},
                              {"ZAP", "Otuđenje/Prodaja/Manjak", "123"},
                              {"POA", "Privremeni obračun amortizacije", "191"},
                              {"GOA", "Godišnji obračun amortizacije", "191"},
                              {"KOA", "Konačni obračun obračun amortizacije", "191"},
                              {"POR", "Privremeni obračun revalorizacije", "192"},
                              {"GOR", "Godišnji obračun revalorizacije", "192"},
                          }};
  return r;
}

}  // namespace sy_table_init
