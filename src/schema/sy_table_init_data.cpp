// The initial rows of the code tables, one list per table, in the order they are written.
#include "schema/sy_table_init_rows.h"

namespace sy_table_init {
const InitRows& RowsSRWD() {
  static const InitRows r{
      .table = "SRWD",
      .key = "SRWD_MOD",
      .columns = {"SRWD_PID", "SRWD_MOD", "SRWD_TXT", "SRWD_PR0_R", "SRWD_PR0_W", "SRWD_PR0_D",
                  "SRWD_PR1_R", "SRWD_PR1_W", "SRWD_PR1_D", "SRWD_PR2_R", "SRWD_PR2_W",
                  "SRWD_PR2_D", "SRWD_PR3_R", "SRWD_PR3_W", "SRWD_PR3_D", "SRWD_PR4_R",
                  "SRWD_PR4_W", "SRWD_PR4_D"},
      .constants = {},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .replaceAll = true,
      .rows = {
          {"100000", "100000", "Financijsko knjigovodstvo", "1", "1", "1", "1", "1", "1", "0", "0",
           "0", "0", "0", "0", "0", "0", "0"},
          {"110000", "110000", "Putni nalozi", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0",
           "0", "0", "0", "0", "0"},
          {"200000", "200000", "Robno-materijalno knjigovodstvo", "1", "1", "1", "1", "1", "1", "1",
           "1", "1", "1", "1", "1", "0", "0", "0"},
          {"200000", "200100", "Matični podaci", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1",
           "0", "0", "0", "0", "0"},
          {"200000", "200103", "Partneri", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1", "0",
           "0", "0", "0", "0"},
          {"200000", "200124", "Artikli", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1", "0",
           "0", "0", "0", "0"},
          {"200000", "200125", "Cijene", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1", "0", "0",
           "0", "0", "0"},
          {"200000", "200201", "Nabava/Kalkulacije", "1", "1", "1", "1", "1", "1", "1", "0", "0",
           "1", "0", "0", "0", "0", "0"},
          {"200000", "200301", "Prodaja/Otpremnice", "1", "1", "1", "1", "1", "1", "1", "0", "0",
           "1", "0", "0", "0", "0", "0"},
          {"200000", "200302", "Prodaja/Računi", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1",
           "0", "0", "0", "0", "0"},
          {"200000", "200303", "Prodaja/POS", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0",
           "0", "0", "0", "0"},
          {"200000", "200304", "Prodaja/Pomoćne isprave", "1", "1", "1", "1", "1", "1", "1", "1",
           "1", "1", "0", "0", "0", "0", "0"},
          {"200000", "200391", "Prodaja/Izvješća", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1",
           "0", "0", "0", "0", "0"},
          {"200000", "200903", "Proizvodnja/Nalozi", "1", "1", "1", "1", "1", "1", "1", "0", "0",
           "1", "0", "0", "0", "0", "0"},
          {"200000", "210000", "Servis/Nalozi", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1",
           "1", "1", "0", "0", "0"},
          {"200000", "200401", "Robno knjigovodstvo/Isprave", "1", "1", "1", "1", "1", "1", "1",
           "0", "0", "1", "0", "0", "0", "0", "0"},
          {"200000", "200902", "Robno knjigovodstvo/Prezaduživanja", "1", "1", "1", "1", "1", "1",
           "1", "0", "0", "1", "0", "0", "0", "0", "0"},
          {"200000", "200502", "Robno knjigovodstvo/Zapisnici", "1", "1", "1", "1", "1", "1", "1",
           "0", "0", "1", "0", "0", "0", "0", "0"},
          {"200000", "200909", "Robno knjigovodstvo/Inventura", "1", "1", "1", "1", "1", "1", "1",
           "0", "0", "1", "0", "0", "0", "0", "0"},
          {"300000", "300000", "Obračun plaća", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0",
           "0", "0", "0", "0", "0"},
          {"310000", "310000", "Evidencija radnog vremena", "1", "1", "1", "1", "1", "1", "0", "0",
           "0", "0", "0", "0", "0", "0", "0"},
          {"310000", "310100", "Matični podaci", "1", "1", "1", "1", "1", "1", "1", "0", "0", "1",
           "0", "0", "0", "0", "0"},
          {"310000", "310200", "Evidencija radnog vremena", "1", "1", "1", "1", "1", "1", "1", "0",
           "0", "1", "0", "0", "0", "0", "0"},
          {"400000", "400000", "Osnovna sredstva", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0",
           "0", "0", "0", "0", "0"},
          {"700000", "700000", "Obrtničko knjigovodstvo", "1", "1", "1", "1", "1", "1", "0", "0",
           "0", "0", "0", "0", "0", "0", "0"},
          {"920000", "920000", "Tavir", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0", "0", "0",
           "1", "1", "1"},
          {"920000", "920832", "Tavir/Evidencija odvaga", "1", "1", "1", "1", "1", "1", "0", "0",
           "0", "0", "0", "0", "1", "1", "1"},
          {"920000", "920833", "Tavir/Evidencija obračuna", "1", "1", "1", "1", "1", "1", "0", "0",
           "0", "0", "0", "0", "0", "0", "0"},
          {"930000", "930000", "Uredsko poslovanje", "1", "1", "1", "1", "1", "1", "0", "0", "0",
           "0", "0", "0", "0", "0", "0"},
          {"940000", "940000", "Evidencija otpada", "1", "1", "1", "1", "1", "1", "0", "0", "0",
           "0", "0", "0", "0", "0", "0"},
          {"940000", "940771", "Evidencija očevidnika (ONTO)", "1", "1", "1", "1", "1", "1", "1",
           "0", "0", "1", "0", "0", "0", "0", "0"},
          {"940000", "940772", "Evidencija pratećih listova (PL-O)", "1", "1", "1", "1", "1", "1",
           "1", "0", "0", "1", "0", "0", "0", "0", "0"},
          {"950000", "950000", "Serijalizacija lijekova", "1", "1", "1", "1", "1", "1", "0", "0",
           "0", "0", "0", "0", "0", "0", "0"},
      }};
  return r;
}

const InitRows& RowsFANA() {
  static const InitRows r{.table = "FANA",
                          .key = "FANA_SIF",
                          .columns = {"FANA_SIF", "FANA_NAZ"},
                          .constants = {{"FANA_USR", "ADMIN"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"1", "partneri"},
                          }};
  return r;
}

const InitRows& RowsDPRS() {
  static const InitRows r{.table = "DPRS",
                          .key = "DPRS_SIF",
                          .columns = {"DPRS_SIF", "DPRS_NAZ"},
                          .constants = {{"DPRS_USR", "ADMIN"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"1", "Prostor"},
                          }};
  return r;
}

const InitRows& RowsDLOK() {
  static const InitRows r{.table = "DLOK",
                          .key = "DLOK_SIF",
                          .columns = {"DLOK_SIF", "DLOK_NAZ"},
                          .constants = {},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"K", "Kuhinja"},
                              {"S", "Šank"},
                          }};
  return r;
}

const InitRows& RowsDRTG() {
  static const InitRows r{.table = "DRTG",
                          .key = "DRTG_SIF",
                          .columns = {"DRTG_SIF", "DRTG_DOD", "DRTG_DDO"},
                          .constants = {{"DRTG_USR", "ADMIN"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"1", "0", "15"},
                              {"2", "16", "30"},
                              {"3", "31", "75"},
                              {"4", "76", "120"},
                              {"5", "121", "180"},
                              {"6", "181", "999999"},
                          }};
  return r;
}

const InitRows& RowsTIPL() {
  static const InitRows r{.table = "TIPL",
                          .key = "TIPL_SIF",
                          .columns = {"TIPL_SIF", "TIPL_NAZ"},
                          .constants = {{"TIPL_USR", "ADMIN"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"10", "Doznaka"},
                              {"11", "Ček"},
                              {"12", "Incaso dokumenta"},
                              {"13", "Strana gotovina"},
                              {"14", "Gotovina u kunama"},
                              {"20", "Povrat doznake"},
                              {"21", "Povrat čeka"},
                              {"22", "Povrat incaso dokumenta"},
                              {"23", "povrat strane gotovine"},
                              {"24", "Povrat gotovine u kunama"},
                          }};
  return r;
}

const InitRows& RowsDVPL() {
  static const InitRows r{.table = "DVPL",
                          .key = "DVPL_SIF",
                          .columns = {"DVPL_SIF", "DVPL_NAZ", "DVPL_TIP", "DVPL_ORD"},
                          .constants = {{"DVPL_AKT", "0"}, {"DVPL_USR", "ADMIN"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"VIRMAN", "Virman", "VIRMAN", "101"},
                              {"TRANRAC", "Transakcijski račun", "VIRMAN", "102"},
                              {"KARTICA", "Kartica", "KARTICA", "201"},
                              {"PBZAE", "PBZ - AMERICAN EXPRESS", "KARTICA", "211"},
                              {"PBZMC", "PBZ - MASTERCARD", "KARTICA", "212"},
                              {"PBZVC", "PBZ - VISA", "KARTICA", "213"},
                              {"GOTOVINA", "Gotovina", "GOTOVINA", "301"},
                              {"CEK", "Čekovi", "CEK", "401"},
                              {"OSTALO", "Ostalo", "OSTALO", "501"},
                          }};
  return r;
}

const InitRows& RowsDGRU() {
  static const InitRows r{.table = "DGRU",
                          .key = "DGRU_SIF",
                          .columns = {"DGRU_SIF", "DGRU_NAZ", "DGRU_KLA"},
                          .constants = {},
                          .timestampColumn = "DGRU_TIMESTAMP",
                          .typeDefaults = true,
                          .rows = {
                              {"100", "VINA", "1"},
                              {"200", "ŽESTOKA PIĆA", "2"},
                              {"300", "PIVO", "3"},
                              {"400", "BEZALKOHOLNA PIĆA", "4"},
                              {"500", "TOPLI NAPICI", "6"},
                              {"600", "CIGARETE", "5"},
                              {"800", "HRANA", "6"},
                              {"900", "MATERIJAL", "6"},
                          }};
  return r;
}

const InitRows& RowsVAGADART() {
  static const InitRows r{.table = "VAGADART",
                          .key = "VAGADART_SIF",
                          .columns = {"VAGADART_SIF", "VAGADART_NAZ"},
                          // No tax group: a new company has none, and a group that is not there
                          // would leave the settlements without VAT.
                          .constants = {{"VAGADART_JM", "KG"}, {"VAGADART_ZITO", "1"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = false,
                          .rows = {
                              {"1", "Kukuruz vlažni"},
                              {"2", "Kukuruz suhi"},
                              {"3", "Soja"},
                              {"4", "Uljana repica"},
                              {"5", "Pšenica"},
                              {"6", "Tritikal"},
                              {"7", "Suncokret"},
                              {"8", "Ječam"},
                          }};
  return r;
}

const InitRows& RowsGDPRKOOP() {
  static const InitRows r{.table = "GDPRKOOP",
                          .key = "GDPRKOOP_TIP+GDPRKOOP_NAZ",
                          .columns = {"GDPRKOOP_TIP", "GDPRKOOP_NAZ"},
                          .constants = {},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"KSO", "Obračun plaća"},
                              {"KSO", "Radni odnos"},
                              {"KI", "Zaposlenici"},
                              {"KOP", "Podaci o zaposlenicima"},
                              {"KP", "Tijela državne uprave"},
                              {"KP", "Javna uprava"},
                          }};
  return r;
}

const InitRows& RowsDKEY() {
  static const InitRows r{
      .table = "DKEY",
      .key = "DKEY_SIF",
      .columns = {"DKEY_SIF", "DKEY_BCK"},
      .constants = {},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .rows = {
          {"G01", "16757683"}, {"G02", "16757683"}, {"G03", "16757683"}, {"G04", "16757683"},
          {"G05", "16757683"}, {"G06", "16757683"}, {"G07", "16757683"}, {"G08", "16757683"},
          {"G09", "16757683"}, {"G10", "16757683"}, {"G11", "11796403"}, {"G12", "11796403"},
          {"G13", "11796403"}, {"G14", "11796403"}, {"G15", "11796403"}, {"G16", "11796403"},
          {"G17", "11796403"}, {"G18", "11796403"}, {"G19", "11796403"}, {"G20", "11796403"},
          {"G21", "11796479"}, {"G22", "11796479"}, {"G23", "11796479"}, {"G24", "11796479"},
          {"G25", "11796479"}, {"G26", "11796479"}, {"G27", "11796479"}, {"G28", "11796479"},
          {"G29", "11796479"}, {"G30", "11796479"}, {"G31", "11777023"}, {"G32", "11777023"},
          {"G33", "11777023"}, {"G34", "11777023"}, {"G35", "11777023"}, {"G36", "11777023"},
          {"G37", "11777023"}, {"G38", "11777023"}, {"G39", "11777023"}, {"G40", "11777023"},
      }};
  return r;
}

const InitRows& RowsRISP() {
  static const InitRows r{
      .table = "RISP",
      .key = "RISP_SIF",
      .columns = {"RISP_SIF", "RISP_NAZ", "RISP_VRS", "RISP_TIP", "RISP_PAR", "RISP_NOKUR"},
      .constants = {{"RISP_AKT", "0"}, {"RISP_SYS", "1"}, {"RISP_USR", ""}},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .rows = {
          {"PS", "Početno stanje", "110", "1", "0", "0"},
          {"PL", "Prijemni list-kalkulacija", "111", "1", "1", "0"},
          {"PRZ", "Prijenos iz druge posl.jedinice", "112", "1", "0", "0"},
          {"ZPC", "Zapisnik o promjeni cijena", "113", "1", "0", "0"},
          {"IU", "Inventurno usklađenje", "117", "1", "0", "0"},
          {"IV", "Inventurni višak", "118", "1", "0", "0"},
          {"119", "Ostala zaduženja", "119", "1", "0", "0"},
          {"OTP", "Otpremnica", "120", "2", "1", "0"},
          {"RN", "Račun", "121", "2", "1", "0"},
          {"BL", "POS blagajna", "122", "2", "0", "0"},
          {"RNL", "Radni nalog", "125", "2", "0", "0"},
          {"IM", "Inventurni manjak", "128", "2", "0", "0"},
          {"129", "Ostala razduženja", "129", "2", "0", "0"},
          {"PD", "Povrat dobavljaču", "131", "3", "1", "0"},
          {"PRR", "Prijenos u drugu posl.jedinicu", "132", "3", "0", "0"},
          {"133", "Kalo,Rastep,Lom", "133", "3", "1", "0"},
          {"139", "Ostala storno zaduženja", "139", "3", "1", "0"},
          {"PK", "Povrat od kupca", "141", "4", "1", "0"},
          {"149", "Ostala storno razduženja", "149", "4", "0", "0"},
          {"PON", "Ponuda", "191", "2", "1", "1"},
          {"PRN", "Predračun", "192", "2", "1", "1"},
          {"OTC", "Otpremnica", "193", "2", "1", "1"},
          {"RCN", "Račun", "194", "2", "1", "1"},
          {"NAR", "Narudžbenica", "195", "2", "1", "1"},
          {"UPT", "Upit", "196", "2", "1", "1"},
          {"ODJ", "Odjava komisije", "199", "2", "1", "1"},
      }};
  return r;
}

const InitRows& RowsDOBR() {
  static const InitRows r{.table = "DOBR",
                          .key = "DOBR_SIF",
                          .columns = {"DOBR_SIF", "DOBR_NAZ"},
                          .constants = {{"DOBR_TIP", "0"},
                                        {"DOBR_HRTF", ""},
                                        {"DOBR_BRTF", ""},
                                        {"DOBR_FRTF", ""},
                                        {"DOBR_HRTFW", "12240"},
                                        {"DOBR_BRTFW", "12240"},
                                        {"DOBR_FRTFW", "12240"},
                                        {"DOBR_HRTFH", "2160"},
                                        {"DOBR_BRTFH", "1440"},
                                        {"DOBR_FRTFH", "1440"},
                                        {"DOBR_DEFJED", ""},
                                        {"DOBR_DEFISP", ""},
                                        {"DOBR_DEFIJED", ""},
                                        {"DOBR_DEFIISP", ""},
                                        {"DOBR_DEFUJED", ""},
                                        {"DOBR_DEFUISP", ""},
                                        {"DOBR_DEFAPRE", "0"},
                                        {"DOBR_USR", ""}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"KAL", "Kalkulacije"},
                              {"ZPC", "Zapisnik o promjeni cijena"},
                              {"RAC", "Račun"},
                              {"PRE", "Prezaduzenje"},
                              {"PON", "Ponuda"},
                              {"PRN", "Predračun"},
                              {"NAR", "Narudžbenica"},
                              {"RNL", "Radni nalog"},
                          }};
  return r;
}

const InitRows& RowsDJMJ() {
  static const InitRows r{.table = "DJMJ",
                          .key = "DJMJ_SIF",
                          .columns = {"DJMJ_SIF", "DJMJ_NAZ", "DJMJ_ERACUNTIP"},
                          .constants = {},
                          .timestampColumn = "DJMJ_TIMESTAMP",
                          .typeDefaults = true,
                          .rows = {
                              {"KOM", "Komad", "H87"},      {"KG", "Kilogram", "KGM"},
                              {"GR", "Gram", "GRM"},        {"T", "Tona", "TNE"},
                              {"LIT", "Litra", "LTR"},      {"M", "Metar", "MTR"},
                              {"KM", "Kilometar", "KMT"},   {"M2", "Metar kvadratni", "MTK"},
                              {"M3", "Metar kubni", "MTQ"}, {"MIN", "Minuta", "MIN"},
                              {"SAT", "Sat", "HUR"},        {"DAN", "Dan", "DAY"},
                              {"MJE", "Mjesec", "MON"},     {"GOD", "Godina", "ANN"},
                              {"PAR", "Par", ""},           {"SET", "Set", ""},
                              {"POR", "Porcija", ""},       {"PAK", "Pakiranje", ""},
                              {"IZN", "Iznos", ""},
                          }};
  return r;
}

const InitRows& RowsDZEM() {
  static const InitRows r{.table = "DZEM",
                          .key = "DZEM_OZN",
                          .columns = {"DZEM_OZN", "DZEM_SIF", "DZEM_OZ3", "DZEM_NAZ", "DZEM_VAL",
                                      "DZEM_DOM", "DZEM_EUR", "DZEM_VDN"},
                          .constants = {{"DZEM_USR", "ADMIN"}},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .rows = {
                              {"HR", "191", "HRV", "HRVATSKA", "EUR", "1", "1", "30"},
                              {"BA", "070", "BIH", "BOSNA I HERCEGOVINA", "KM", "0", "0", "0"},
                              {"RS", "688", "SRB", "SRBIJA", "RSD", "0", "0", "0"},
                              {"ME", "499", "MNE", "CRNA GORA", "EUR", "0", "0", "0"},
                              {"MK", "807", "MKD", "MAKEDONIJA", "MKD", "0", "0", "0"},
                              {"EU", "978", "EEZ", "EUROPSKA UNIJA", "EUR", "0", "1", "0"},
                              {"BE", "056", "BEL", "BELGIJA", "EUR", "0", "1", "0"},
                              {"FR", "250", "FRA", "FRANCUSKA", "EUR", "0", "1", "0"},
                              {"IT", "380", "ITA", "ITALIJA", "EUR", "0", "1", "0"},
                              {"LU", "442", "LUX", "LUXEMBURG", "EUR", "0", "1", "0"},
                              {"NL", "528", "NLD", "NIZOZEMSKA", "EUR", "0", "1", "0"},
                              {"DE", "276", "DEU", "NJEMAČKA", "EUR", "0", "1", "0"},
                              {"DK", "208", "DNK", "DANSKA", "EUR", "0", "1", "0"},
                              {"IE", "372", "IRL", "IRSKA", "EUR", "0", "1", "0"},
                              {"GB", "826", "GBR", "VELIKA BRITANIJA", "GBP", "0", "1", "0"},
                              {"GR", "300", "GRC", "GRČKA", "EUR", "0", "1", "0"},
                              {"PT", "620", "PRT", "PORTUGAL", "EUR", "0", "1", "0"},
                              {"ES", "724", "ESP", "ŠPANJOLSKA", "EUR", "0", "1", "0"},
                              {"AT", "040", "AUT", "AUSTRIJA", "EUR", "0", "1", "0"},
                              {"FI", "246", "FIN", "FINSKA", "EUR", "0", "1", "0"},
                              {"SE", "752", "SWE", "ŠVEDSKA", "SEK", "0", "1", "0"},
                              {"CZ", "203", "CZE", "ČEŠKA", "CZK", "0", "1", "0"},
                              {"CY", "196", "CYP", "CIPAR", "EUR", "0", "1", "0"},
                              {"EE", "233", "EST", "ESTONIJA", "EUR", "0", "1", "0"},
                              {"LV", "428", "LVA", "LETONIJA", "LVL", "0", "1", "0"},
                              {"LT", "440", "LTU", "LITVA", "LTL", "0", "1", "0"},
                              {"HU", "348", "HUN", "MADŽARSKA", "HUF", "0", "1", "0"},
                              {"MT", "470", "MLT", "MALTA", "MTL", "0", "1", "0"},
                              {"PL", "616", "POL", "POLJSKA", "PLN", "0", "1", "0"},
                              {"SK", "703", "SVK", "SLOVAČKA", "EUR", "0", "1", "0"},
                              {"SI", "705", "SVN", "SLOVENIJA", "EUR", "0", "1", "0"},
                              {"BG", "100", "BGR", "BUGARSKA", "BGL", "0", "1", "0"},
                              {"RO", "642", "ROU", "RUMUNJSKA", "ROL", "0", "1", "0"},
                          }};
  return r;
}

const InitRows& RowsDVAL() {
  static const InitRows r{
      .table = "DVAL",
      .key = "DVAL_OZN",
      .columns = {"DVAL_OZN", "DVAL_SIF", "DVAL_NAZ", "DVAL_JED", "DVAL_DOM"},
      .constants = {{"DVAL_KTEC", "1"}, {"DVAL_STEC", "1"}, {"DVAL_PTEC", "1"}, {"DVAL_USR", ""}},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .rows = {
          {"AUD", "036", "Australija", "1", "0"},
          {"BAM", "977", "Bosna i Hercegovina", "1", "0"},
          {"CAD", "124", "Kanada", "1", "0"},
          {"CHF", "756", "Švicarska", "1", "0"},
          {"CZK", "203", "Češka", "1", "0"},
          {"DKK", "208", "Danska", "1", "0"},
          {"EUR", "978", "EMU", "1", "0"},
          {"GBP", "826", "Velika Britanija", "1", "0"},
          {"HUF", "348", "Mađarska", "100", "0"},
          {"JPY", "392", "Japan", "100", "0"},
          {"KN", "191", "Hrvatska", "1", "1"},
          {"NOK", "578", "Norveška", "1", "0"},
          {"PLN", "985", "Poljska", "1", "0"},
          {"SEK", "752", "Švedska", "1", "0"},
          {"USD", "840", "SAD", "1", "0"},
      }};
  return r;
}

const InitRows& RowsDBAN() {
  static const InitRows r{
      .table = "DBAN",
      .key = "DBAN_SIF",
      .columns = {"DBAN_SIF", "DBAN_NAZ", "DBAN_BIC", "DBAN_VBDI", "DBAN_ULI", "DBAN_PTT",
                  "DBAN_MJE", "DBAN_OIB", "DBAN_WWW"},
      .constants = {{"DBAN_DRZ", "HR"}, {"DBAN_AKT", "0"}, {"DBAN_USR", "admin"}},
      .timestampColumn = nullptr,
      .typeDefaults = true,
      .rows = {
          {"ADDIKO", "ADDIKO BANK d.d.", "HAABHR22", "2500009", "Slavonska avenija 6", "10000",
           "Zagreb", "14036333877", "www.addiko.hr"},
          {"AGRAMBANKA", "AGRAM BANKA d.d.", "KREZHR2X", "2481000", "Ulica grada Vukovara 74",
           "10000", "Zagreb", "70663193635", "www.agrambanka.hr"},
          {"KOVANICA", "BANKA KOVANICA d.d. Varaždin", "SKOVHR22", "4133006",
           "Petra Preradovića 29", "42000", "Varaždin", "33039197637", "www.kovanica.hr"},
          {"BKS", "BKS BANK AG - Glavna podružnica Hrvatska", "BFKKHR22", "2488001",
           "Mljekarski trg 3", "51000", "Rijeka", "02138784111", "www.bks.hr"},
          {"CROATIABANKA", "CROATIA BANK d.d.", "CROAHR2X", "2485003",
           "Roberta Frangeša Mihanovića 9", "10000", "Zagreb", "32247795989", "www.crobanka.hr"},
          {"ERSTEBANK", "Erste & Steiermärkische Bank d.d.", "RBRIHR2X", "2402006",
           "Jadranski trg 3a", "51000", "Rijeka", "23057039320", "www.erstebank.hr"},
          {"HNB", "HRVATSKA NARODNA BANKA", "NBHRHR2X", "1001005", "Trg hrvatskih velikana 3",
           "10000", "Zagreb", "95970281739", "www.hnb.hr"},
          {"HPB", "HRVATSKA POŠTANSKA BANKA d.d.", "HPBZHR2X", "2390001", "Jurišićeva 4", "10000",
           "Zagreb", "87939104217", "www.hpb.hr"},
          {"IMEXBANKA", "IMEX BANKA d.d.", "IMXXHR22", "2492008", "Tolstojeva 6", "21000", "Split",
           "99326633206", "www.imexbanka.hr"},
          {"IKB", "ISTARSKA KREDITNA BANKA UMAG d.d.", "ISKBHR2X", "2380006", "Ernesta Miloša 1",
           "52470", "Umag", "65723536010", "www.ikb.hr"},
          {"JTBANKA", "J&T banka d.d.", "VBVZHR22", "2489004", "Aleja kralja Zvonimira 1", "42000",
           "Varaždin", "38182927268", "www.jtbanka.hr"},
          {"KABA", "KARLOVAČKA BANKA d.d.", "KALCHR2X", "2400008", "Ivana Gorana Kovačića 1",
           "47000", "Karlovac", "08106331075", "www.kaba.hr"},
          {"KENTBANK", "KENTBANK d.d.", "KENBHR22", "4124003", "Gundulićeva 1", "10000", "Zagreb",
           "73656725926", "www.kentbank.hr"},
          {"OTPBANKA", "OTP BANKA d.d.", "OTPVHR2X", "2407000", "Ulica Domovinskog rata 61",
           "21000", "Split", "52508873833", "www.otpbanka.hr"},
          {"PABA", "PARTNER BANKA d.d.", "PAZGHR2X", "2408002", "Vončinina 2", "10000", "Zagreb",
           "71221608291", "www.paba.hr"},
          {"POBA", "PODRAVSKA BANKA d.d.", "PDKCHR2X", "2386002", "Opatička 3", "48000",
           "Koprivnica", "97326283154", "www.poba.hr"},
          {"PBZ", "Privredna banka Zagreb d.d.", "PBZGHR2X", "2340009", "Račkoga 6", "10000",
           "Zagreb", "02535697732", "www.pbz.hr"},
          {"RBA", "Raiffeisen Bank d.d.", "RZBHHR2X", "2484008", "Petrinjska 59", "10000", "Zagreb",
           "53056966535", "www.rba.hr"},
          {"SABANK", "SAMOBORSKA BANKA d.d. Samobor", "SMBRHR22", "2403009",
           "Trg kralja Tomislava 8", "10430", "Samobor", "13806526186", "www.sabank.hr"},
          {"SLATINSKA-BANKA", "SLATINSKA BANKA d.d.", "SBSLHR2X", "2412009", "V. Nazora 2", "33520",
           "Slatina", "42252496579", "www.slatinska-banka.hr"},
          {"ZABA", "Zagrebačka banka d.d.", "ZABAHR2X", "2360000", "Paromlinska 2", "10000",
           "Zagreb", "92963223473", "www.zaba.hr"},
      }};
  return r;
}

const InitRows& RowsTGFI() {
  static const InitRows r{.table = "TGFI",
                          .key = "TGFI_SIF",
                          .columns = {"TGFI_SIF", "TGFI_AOP", "TGFI_TIP", "TGFI_NAZ", "TGFI_KON"},
                          .constants = {},
                          .timestampColumn = nullptr,
                          .typeDefaults = true,
                          .replaceAll = true,
                          .rows = {
                              {"1", "127", "1", "I. POSLOVNI PRIHODI (AOP 128 do 132)",
                               "AOP128,AOP129,AOP130,AOP131,AOP132"},
                          }};
  return r;
}
}  // namespace sy_table_init
