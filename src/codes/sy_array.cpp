#include "codes/sy_array.h"

#include "codes/sy_array_build.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"

namespace sy_array_build {

XArrayDB fromRows(int first, std::initializer_list<const char16_t*> rows) {
  XArrayDB list;
  list.ReDim(first, first + int(rows.size()) - 1, 1, 1);
  int row = first;
  for (const char16_t* text : rows) list.SetValue(row++, 1, QString::fromUtf16(text));
  return list;
}

XArrayDB table(int width, std::initializer_list<std::initializer_list<const char16_t*>> rows) {
  XArrayDB list;
  list.ReDim(1, int(rows.size()), 1, width);
  int row = 1;
  for (const auto& cells : rows) {
    int column = 1;
    for (const char16_t* text : cells) list.SetValue(row, column++, QString::fromUtf16(text));
    ++row;
  }
  return list;
}

int businessYear() {
  return app().company ? app().company->CompanyGod.trimmed().toInt() : 0;
}

}  // namespace sy_array_build

namespace sy_array {

using sy_array_build::businessYear;
using sy_array_build::fromRows;

namespace {

XArrayDB pdvOdbitak() {
  return fromRows(
      1, {u"1 - Može se odbiti", u"2 - Može se odbiti po plaćanju", u"3 - Ne može se odbiti"});
}

XArrayDB pdvObveznik() {
  return fromRows(1, {u"0 - Nije u sustavu PDV-a", u"1 - R1", u"2 - R2"});
}

}  // namespace

XArrayDB ArrVrstaOsobe() {
  return fromRows(0, {u"1 - Pravna osoba", u"2 - Fizička osoba"});
}

XArrayDB ArrVrstaPartnera() {
  return fromRows(0, {u"0 - Kupac i dobavljač", u"1 - Kupac", u"2 - Dobavljač"});
}

XArrayDB ArrPdvObveznikA() {
  return pdvObveznik();
}

XArrayDB ArrPrikazPdv() {
  return fromRows(
      1, {u"0 - Prikazuje se pojedinačno", u"1 - Prikazuje se skupno", u"2 - Ne prikazuje se"});
}

XArrayDB ArrTipKorisnika() {
  return fromRows(0, {u"0 - Administrator", u"1 - Standardni operater", u"2 - Blagajnik",
                      u"3 - Serviser", u"4 - Vagar"});
}

XArrayDB ArrNacinCijene() {
  return fromRows(1, {u"1 - Veleprodajno (MPC=VPC+PDV)", u"2 - Maloprodajno (VPC=MPC-PDV)"});
}

XArrayDB ArrMetodaZalihe() {
  return fromRows(1, {u"1 - Prosječna cijena", u"2 - FIFO metoda", u"3 - Planska cijena"});
}

XArrayDB ArrVrstaCijene() {
  return fromRows(1, {u"1 - Nabavna cijena", u"2 - Cijena bez poreza", u"3 - Cijena s porezom"});
}

XArrayDB ArrVrstaSkladista() {
  return fromRows(1, {u"1 - Skladište materijala", u"2 - Proizvodnja", u"3 - Gotova roba/Proizvodi",
                      u"4 - Veleprodaja", u"5 - Maloprodaja", u"6 - Ugostiteljstvo", u"7 - Depo",
                      u"8 - Komisija"});
}

XArrayDB ArrVrstaArtikla() {
  return fromRows(
      0, {u"R - Roba", u"M - Materijal", u"G - Gotovi proizvod", u"N - Normativ-proizvodnja",
          u"S - Složeni artikl-sastavnica", u"K - Složeni artikl-rastavnica", u"A - Ambalaža",
          u"U - Usluga", u"V - Vrijednost", u"Z - Avans/Predujam", u"D - Trošak dostave",
          u"C - Trošak plaćanja karticom", u"E - Trošak pakiranja"});
}

XArrayDB ArrVrstaKretanja() {
  return fromRows(1, {u"1 - Ulaz", u"2 - Izlaz", u"3 - Storno ulaz", u"4 - Storno izlaz"});
}

XArrayDB ArrVrstaIspraveRobno() {
  return fromRows(1, {u"110 - Početno stanje",
                      u"111 - Prijemni list - kalkulacija",
                      u"112 - Prijenos iz druge posl.jedinice",
                      u"113 - Zapisnik o promjeni cijena",
                      u"114 - Otkupni blok",
                      u"116 - Primka na depo skladište",
                      u"117 - Inventurno usklađenje",
                      u"118 - Inventurni višak",
                      u"119 - Ostala zaduženja",
                      u"120 - Otpremnica",
                      u"121 - Račun",
                      u"122 - Pos blagajna",
                      u"125 - Radni nalog",
                      u"126 - Izdatnica sa depo skladišta",
                      u"128 - Inventurni manjak",
                      u"129 - Ostala razduženja",
                      u"131 - Povrat dobavljaču",
                      u"132 - Prijenos u drugu posl.jedinicu",
                      u"133 - Kalo,Rastep,Lom",
                      u"139 - Ostala storna zaduženja",
                      u"141 - Povrat od kupca",
                      u"149 - Ostala storna razduženja",
                      u"191 - Pomoćna isprava - Ponuda",
                      u"192 - Pomoćna isprava - Predračun",
                      u"193 - Pomoćna isprava - Otpremnica",
                      u"194 - Pomoćna isprava - Račun",
                      u"195 - Pomoćna isprava - Narudžbenica",
                      u"196 - Pomoćna isprava - Upit",
                      u"197 - Pomoćna isprava - Zapisnik",
                      u"198 - Pomoćna isprava - Prodajni nalog",
                      u"199 - Pomoćna isprava - Potvrda narudžbe"});
}

XArrayDB ArrPdvOdbitakA() {
  return pdvOdbitak();
}

XArrayDB ArrVrstaPrometaKnjige() {
  return fromRows(0, {u"0 - Ostali promet", u"1 - Ulazni račun", u"2 - Izlazni račun",
                      u"3 - Plaćanje ul. računa", u"4 - Plaćanje iz. računa"});
}

XArrayDB ArrVrstaTransakcije() {
  return fromRows(1, {u"1 - Prijenos", u"2 - Uplata", u"3 - Isplata"});
}

XArrayDB ArrVlasnistvo() {
  return fromRows(1, {u"1;Državno", u"2;Privatno", u"3;Zadružno", u"4;Mješovito"});
}

XArrayDB ArrGradovi() {
  return fromRows(1, {u"Bjelovar",   u"Čakovec",    u"Dubrovnik",      u"Gospić", u"Karlovac",
                      u"Koprivnica", u"Krapina",    u"Osijek",         u"Pazin",  u"Požega",
                      u"Rijeka",     u"Sisak",      u"Slavonski Brod", u"Split",  u"Šibenik",
                      u"Varaždin",   u"Virovitica", u"Vukovar",        u"Zadar",  u"Zagreb"});
}

XArrayDB ArrZupanije() {
  return fromRows(1, {u"07;Bjelovarsko-bilogorska županija",
                      u"12;Brodsko-posavska županija",
                      u"19;Dubrovačko-neretvanska županija",
                      u"21;Grad Zagreb",
                      u"18;Istarska županija",
                      u"04;Karlovačka županija",
                      u"06;Koprivničko-križevačka županija",
                      u"02;Krapinsko-zagorska županija",
                      u"09;Ličko-senjska županija",
                      u"20;Međimurska županija",
                      u"14;Osječko-baranjska županija",
                      u"11;Požeško-slavonska županija",
                      u"08;Primorsko-goranska županija",
                      u"03;Sisačko-moslavačka županija",
                      u"17;Splitsko-dalmatinska županija",
                      u"15;Šibensko-kninska županija",
                      u"05;Varaždinska županija",
                      u"10;Virovitičko-podravska županija",
                      u"16;Vukovarsko-srijemska županija",
                      u"13;Zadarska županija",
                      u"01;Zagrebačka županija"});
}

XArrayDB ArrPrimitakOtprema() {
  return fromRows(1, {u"1 - Primitak", u"2 - Otprema"});
}

XArrayDB ArrTeritorij() {
  return fromRows(1, {u"1 - Teritorij Hrvatske", u"2 - Teritorij druge zemlje članice",
                      u"3 - Teritorij izvan EU-a"});
}

XArrayDB ArrVrstaPrijevoza() {
  return fromRows(
      1, {u"1 - Pomorski promet", u"2 - Željeznički promet", u"3 - Cestovni promet",
          u"4 - Zračni promet", u"5 - Poštanska pošiljka", u"7 - Fiksne prometne instalacije",
          u"8 - Promet kopnenim plovnim putovima", u"9 - Vlastiti pogon"});
}

XArrayDB ArrIncoterms() {
  return fromRows(1, {u"CFR - Cijena s vozarinom", u"CIF - Cijena s osiguranjem i vozarinom",
                      u"CIP - Vozarina i osiguranje plaćeno do", u"CPT - Vozarina plaćena do",
                      u"DAP - Isporučeno na mjestu", u"DAT - Isporučeno na terminalu",
                      u"DAF - Isporučeno na granici", u"DES - Isporučeno franko brod",
                      u"DEQ - Isporučeno franko obala", u"DDU - Isporučeno neocarinjeno",
                      u"DDP - Isporučeno ocarinjeno", u"EXW - Franko tvornica",
                      u"FAS - Franko uz bok broda", u"FCA - Franko prijevoznik",
                      u"FOB - Franko brod", u"XXX - Uvjeti isporuke drugačiji od gore navedenog"});
}

XArrayDB ArrVrstaObrasca() {
  return fromRows(1, {u"I - Izvorni obrazac", u"N - Nadomjesni obrazac",
                      u"B - Brisanje prethodno dostavljenog obrasca", u"0 - Prazan obrazac"});
}

XArrayDB ArrZemljeEu() {
  return fromRows(1, {u"AT", u"BE", u"BG", u"CY", u"CZ", u"DE", u"DK", u"EE", u"ES",
                      u"FI", u"FR", u"GB", u"EL", u"HU", u"IE", u"IT", u"LT", u"LU",
                      u"LV", u"MT", u"NL", u"PL", u"PT", u"RO", u"SE", u"SI", u"SK"});
}

XArrayDB ArrDrzaveEu() {
  return fromRows(
      1,
      {u"AT - Austrija",
       u"BE - Belgija",
       u"BG - Bugarska",
       u"CY - Cipar",
       u"CZ - Češka",
       u"DE - Njemačka",
       u"DK - Danska",
       u"EE - Estonija",
       u"ES - Španjolska",
       u"FI - Finska",
       u"FR - Francuska",
       u"GR - Grčka",
       u"HR - Hrvatska",
       u"HU - Mađarska",
       u"IE - Irska",
       u"IT - Italija",
       u"LT - Litva",
       u"LU - Luxemburg",
       u"LV - Letonija",
       u"MT - Malta",
       u"NL - Nizozemska",
       u"PL - Poljska",
       u"PT - Portugal",
       u"RO - Rumunjska",
       u"SE - Švedska",
       u"SI - Slovenija",
       u"SK - Slovačka",
       u"XI - Ujedinjena Kraljevina (Sjeverna Irska)",
       u"QP - Pučina Pomorsko područje izvan teritorijalnih voda",
       u"QR - Zalihe i opskrba u okviru trgovine unutar EU Roba isporučena na plovila i zrakoplove",
       u"QV - Zemlje i teritoriji koji nisu navedeni u okviru trgovine unutar EU Roba isporučena "
       u"na offshore postrojenja"});
}

XArrayDB ArrKontaPartneri() {
  return fromRows(0, {u"0 - Kontni plan", u"1 - Partneri"});
}

XArrayDB ArrFormatPapira() {
  return fromRows(1, {u"1 - A4", u"2 - A5"});
}

XArrayDB ArrVrstaKonta() {
  return fromRows(0, {u"0 - Sintetički konto", u"1 - Analitički konto"});
}

XArrayDB ArrVrstaTemeljnice() {
  return fromRows(0, {u"0 - Početno stanje", u"1 - Temeljnica"});
}

XArrayDB ArrDozvoljenaKnjizenja() {
  return fromRows(0,
                  {u"0 - Dozvoljena su sva knjiženja", u"1 - Dozvoljena su samo DUGOVNA knjiženja",
                   u"2 - Dozvoljena su samo POTRAŽNA knjiženja"});
}

XArrayDB ArrNacinObracuna() {
  return fromRows(1, {u"1 - Iznos", u"2 - Postotak na bruto", u"3 - Postotak na neto"});
}

XArrayDB ArrNacinPlacanja() {
  return fromRows(1, {u"VIRMAN", u"KARTICA", u"GOTOVINA", u"CEK", u"OSTALO"});
}

XArrayDB ArrVrstaIspraveOS() {
  return fromRows(
      1, {u"110 - Početno stanje", u"111 - Nabava", u"112 - Višak", u"121 - Prodaja",
          u"122 - Manjak", u"123 - Otuđenje", u"191 - Amortizacija", u"192 - Revalorizacija"});
}

XArrayDB ArrGrupaPlace() {
  return fromRows(1, {u"", u"DOP - Doprinosi", u"POR - Porezi", u"PRZ - Prirezi", u"NAK - Naknade",
                      u"OBU - Obustave", u"KRE - Krediti", u"PLA - Plaće", u"OST - Ostalo"});
}

XArrayDB ArrVrstaDoprinosa() {
  return fromRows(
      1, {u"1 - Doprinos za MIO - I. stup", u"2 - Doprinos za MIO - II. stup",
          u"3 - Doprinos za zdravstveno osiguranje", u"4 - Doprinos za zapošljavanje",
          u"5 - Doprinos za gospodarsku komoru", u"6 - Doprinos za zaštitu zdravlja na radu",
          u"7 - Doprinos za zapošljavanje invalida", u"8 - ",
          u"9 - Doprinos za zdr.zašt.u inozemstvu"});
}

XArrayDB ArrSifraNamjene() {
  return fromRows(1, {u"01 - plaćanje",
                      u"03 - isplata gotovog novca",
                      u"05 - naplata mjenice",
                      u"06 - uplata gotovog novca",
                      u"07 - prijenos novčanih sredstava s temelja financijskih ulaganja",
                      u"08 - plaćanje poreza, prireza, doprinosa i drugih pristojbi",
                      u"09 - plaćanje na osnovi osiguranja",
                      u"10 - prijenosi iz sredstava državnog proračuna, proračuna jedinica lokalne "
                      u"uprave i samouprave ili fondova",
                      u"12 - plaćanje obustavljenih obveza pri isplati plaća",
                      u"16 - uplata građana i plaćanje građaninu",
                      u"33 - tekst iz opisa plaćanja",
                      u"35 - obračun blagajne",
                      u"40 - polog/izdavanje novčanica u/iz trezora HNB na 8 lokacija",
                      u"42 - polog/izdavanje novčanica u/iz trezora FINA GS-a na 11 lokacija",
                      u"47 - povrat na račun platitelja",
                      u"48 - povrat na drugi račun za uplatu javnih prihoda",
                      u"49 - preknjiženje unutar računa",
                      u"57 - isplata kovanog novca u vreći",
                      u"58 - polog kov./isplata kov. u roli",
                      u"59 - međubankovno trgovanje",
                      u"60 - prijava uplata",
                      u"63 - isplata novčanica za kazete bankomata",
                      u"65 - prijava isplata",
                      u"66 - storno naloga (odobrenja i zaduženja)",
                      u"67 - interni nalozi ispostavljeni u FINI",
                      u"68 - nalozi za plaćanje koje je ispostavila FINA temeljem ugovora",
                      u"70 - naplata na temelju izvršnih rješenja i odluka",
                      u"71 - naplata po sudskim rješenjima i ostalim nalozima prisilne naplate",
                      u"73 - Interni nalog FINE",
                      u"74 - Interni nalog FINE",
                      u"75 - nalozi za raspored sredstava s prolaznog računa prihoda klijenta koje "
                      u"je ispostavila FINA temeljem ugovornih ovlasti",
                      u"76 - raspored sredstava sa zbrojnih i prolaznih računa",
                      u"80 - mali polozi novčanica",
                      u"83 - plaćanje naknade FINI",
                      u"88 - tekst opisa plaćanja i naziv i mjesto uplatitelj",
                      u"89 - prijenos sredstava na račun istog klijenta",
                      u"90 - prijenos sredstava na teret i u korist istog računa"});
}

XArrayDB ArrVrstaRadaStara() {
  return fromRows(1, {u"1  - Redovan rad",
                      u"2  - Redovan rad u inozemstvu",
                      u"11 - Prekovremeni rad",
                      u"12 - Rad noću",
                      u"13 - Rad subotom",
                      u"14 - Rad nedjeljom",
                      u"15 - Rad u drugoj smjeni",
                      u"16 - Rad blagdanom",
                      u"17 - Popodnevni rad",
                      u"21 - Bolovanje na teret firme",
                      u"22 - Bolovanje na teret fonda",
                      u"23 - Komplikacije u trudnoći",
                      u"24 - Porodiljni dopust I. dio",
                      u"25 - Porodiljni dopust II. dio",
                      u"26 - Socijalna skrb",
                      u"31 - Godišnji odmor",
                      u"32 - Plaćeni dopust",
                      u"33 - Opravdani izostanak",
                      u"34 - Neopravdani izostanak",
                      u"35 - Čekanje",
                      u"36 - Suspenzija",
                      u"37 - Vojna vježbar",
                      u"38 - Blagdan/Neradni dan",
                      u"39 - Neplaćeni dopust",
                      u"41 - Akontacija",
                      u"42 - Razlika po obračunu",
                      u"43 - Topli obrok",
                      u"44 - Uvećanje +6%",
                      u"47 - Dodatak",
                      u"48 - Uvećanje na radni staž",
                      u"49 - Minuli rad",
                      u"51 - Stimulacija",
                      u"52 - Dodatak na plaću",
                      u"53 - Jubilarna nagrada",
                      u"54 - Pomoć za djelatnike",
                      u"55 - Otpremnina",
                      u"56 - Božićnica",
                      u"57 - Regres"});
}

XArrayDB ArrPdvOdbitakB() {
  return pdvOdbitak();
}

XArrayDB ArrPdvOdbitakC() {
  return pdvOdbitak();
}

XArrayDB ArrPdvObveznikB() {
  return pdvObveznik();
}

XArrayDB ArrGrupe() {
  XArrayDB list;
  list.ReDim(1, 20, 1, 1);
  for (int i = 1; i <= 20; ++i)
    list.SetValue(i, 1, QStringLiteral("%1 - Grupa %2").arg(i, 2, 10, QLatin1Char('0')).arg(i));
  return list;
}

XArrayDB ArrStatusNaplate() {
  XArrayDB list = fromRows(1, {u"", u"P - Predopomena", u"O - Opomena", u"T - Tužba", u"I - Inkaso",
                               u"Z - Zaštićen", u"K - Kompenzacija", u"S - Predstečaj/Stečaj"});
  const XArrayDB texts = list;
  list.ReDim(1, 8, 1, 2);
  const QVariant colours[] = {QString(), 16777215, 8454143, 255,
                              16777215,  16711680, 4227327, 8421504};
  for (int i = 1; i <= 8; ++i) {
    list.SetValue(i, 1, texts.Value(i, 1));
    list.SetValue(i, 2, colours[i - 1]);
  }
  return list;
}

XArrayDB ArrPdvOsnovaIzlaz() {
  if (businessYear() >= 2010)
    return fromRows(1, {u"1 - Za dana dobra i usluge", u"2 - Za primljene predujmove"});
  return fromRows(1, {u"1 - Za dana dobra i usluge", u"2 - Za primljene predujmove",
                      u"3 - Za vl.potrošnju i izuzimanje"});
}

XArrayDB ArrPdvOsnovaUlaz() {
  if (businessYear() >= 2010)
    return fromRows(1, {u"1 - Za primljena dobra i usluge", u"2 - Za uvezena dobra",
                        u"3 - Za dane predujmove", u"4 - Za uvezene usluge"});
  return fromRows(1, {u"1 - Za primljena dobra i usluge", u"2 - Za uvezena dobra i usluge",
                      u"3 - Za dane predujmove", u"4 - Za vl.potrošnju i izuzimanje"});
}

XArrayDB ArrVrstaIznosa() {
  XArrayDB list = fromRows(1, {u"I - Iznos u ", u"B - Iznos u bodovima", u"P - Iznos u postotku"});
  list.SetValue(1, 1, list.Text(1, 1) + app().euro.DCFG_VAL);
  return list;
}

XArrayDB ArrIntrastatVrstaPosla() {
  if (businessYear() >= 2022)
    return fromRows(
        1,
        {u"11 - Izravna prodaja/kupnja osim izravne trgovine s privatnim potrošačima",
         u"12 - Izravna trgovina s privatnim potrošačima ili koju obavljaju privatni potrošači "
         u"(uključujući prodaju na daljinu)",
         u"21 - Povrat robe", u"22 - Zamjena vraćene robe",
         u"23 - Zamjena (npr. na temelju jamstva) robe koja nije vraćena",
         u"31 - Premještanja u skladište/iz skladišta (osim call-off i konsignacijskog skladišta)",
         u"32 - Opskrba radi prodaje nakon odobrenja ili ispitivanja (uključujući call-off i "
         u"konsignacijsko skladište)",
         u"33 - Financijski leasing",
         u"34 - Transakcije koje uključuju prijenos vlasništva bez financijske naknade",
         u"41 - Roba za koju se očekuje da će se vratiti u prvotnu državu članicu/zemlju izvoza",
         u"42 - Roba za koju se ne očekuje da će se vratiti u prvotnu državu članicu/zemlju izvoza",
         u"51 - Roba koja se vraća u prvotnu državu članicu/zemlju izvoza",
         u"52 - Roba koja se ne vraća u prvotnu državu članicu/zemlju izvoza",
         u"71 - Puštanje robe u slobodni promet u državi članici uz naknadni izvoz u drugu državu "
         u"članicu",
         u"72 - Prijevoz robe iz jedne države članice u drugu radi stavljanja robe u izvozni "
         u"postupak",
         u"80 - Transakcije koje uključuju nabavu građevinskog materijala i tehničke opreme unutar "
         u"općeg ugovora o izgradnji ili građevinskog ugovora za koje nije potrebno odvojeno "
         u"fakturiranje robe i izdaje se račun za cjelokupni ugovor",
         u"91 - Najam, zajam, i operativni leasing dulji od 24 mjeseca", u"99 - Drugo"});
  return fromRows(
      1, {u"11 - Izravna kupnja/prodaja",
          u"12 - Nabava za prodaju na probno razdoblje ili nakon probe, za konsignaciju ili uz "
          u"posredovanje komisionara",
          u"13 - Barter trgovina (naknada u naturi)",
          u"14 - Financijski leasing (unajmljivanje na otplatu) ",
          u"19 - Ostale transakcije koje uključuju stvarni ili planirani prijenos vlasništva od "
          u"rezidenata na nerezidente uz naknadu (financijsku ili drugačiju) (osim transakcija "
          u"navedenih pod 2, 7 i 8)",
          u"21 - Povrat robe",
          u"22 - Zamjena za vraćenu robu",
          u"23 - Zamjena (npr. pod garancijom) za robu koja se ne vraća",
          u"29 - Ostale transakcije povrata ili zamjene robe",
          u"30 - Transakcije koje uključuju prijenos vlasništva bez financijske ili druge naknade "
          u"(npr. humanitarne pošiljke)",
          u"41 - Postupci s ciljem oplemenjivanja (prerade) pod ugovorom (bez prijenosa vlasništva "
          u"procesoru), gdje se očekuje da će se roba vratiti početnoj zemlji članici otpreme",
          u"42 - Postupci s ciljem oplemenjivanja (prerade) pod ugovorom (bez prijenosa vlasništva "
          u"procesoru), gdje se ne očekuje da će se roba vratiti početnoj zemlji članici ",
          u"51 - Postupci nakon oplemenjivanja (prerade) pod ugovorom (bez prijenosa vlasništva "
          u"procesoru), gdje se roba vraća početnoj zemlji članici otpreme",
          u"52 - Postupci nakon oplemenjivanja (prerade) pod ugovorom (bez prijenosa vlasništva "
          u"procesoru), gdje se roba ne vraća početnoj zemlji članici otpreme",
          u"60 - Određene transakcije označene za nacionalne potrebe",
          u"66 – primitak robe iz druge zemlje članice radi daljnjeg izvoza u treće zemlje",
          u"67 – otprema u drugu zemlju članicu prethodno uvezene robe iz treće zemlje",
          u"70 - Postupci u okviru zajedničkih obrambenih programa ili ostalih zajedničkih "
          u"međuvladinih proizvodnih programa",
          u"80 - Transakcije koje uključuju nabavu građevinskog materijala i tehničke opreme "
          u"unutar općeg ugovora o izgradnji ili građevinskog ugovora za koje nije potrebno "
          u"odvojeno fakturiranje robe i izdaje se račun za cjelokupni ugovor",
          u"91 - Najam, posudba i operativni leasing dulji od 24 mjeseca",
          u"99 - Ostale transakcije koje se ne mogu svrstati pod druge šifre"});
}

}  // namespace sy_array
