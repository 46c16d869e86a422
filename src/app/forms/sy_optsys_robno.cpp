// The tab "&Robno" of the system settings: documents, point of sale, articles, price list
// and partners.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/forms/sy_optsys.h"
#include "ui/sy_shf.h"
#include "ui/tdbnumber.h"

namespace {
struct Check {
  const char* name;
  const char* caption;
  const char* key;
};

void checks(SettingsForm& s, QGroupBox* f, std::initializer_list<Check> list) {
  for (const Check& c : list)
    s.check(f, QLatin1String(c.name), QString::fromUtf8(c.caption), QLatin1String(c.key));
}

QStringList threeWays() {
  return {QStringLiteral("1 - nije dozvoljena"), QStringLiteral("2 - dozvoljena"),
          QStringLiteral("3 - dozvoljena s upozorenjem")};
}
}  // namespace

void sy_optsys::buildTrade(QWidget* outer) {
  QTabWidget* inner = form_->tabs(outer, QStringLiteral("TabOne_trg"));
  buildTradeDocuments(form_->page(inner, QStringLiteral("Robno")));
  buildTradePos(form_->page(inner, QStringLiteral("POS")));
  buildTradeArticles(form_->page(inner, QStringLiteral("Artikli")));

  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(s.page(inner, QStringLiteral("Cjenik")), QString());
  checks(
      s, f,
      {{"chkb_scfg_sifra_trgvnarcij", "Uključi vođenje stanja narudžbi (DCIJ_NAR):", "TRGVNARCIJ"},
       {"chkb_scfg_sifra_trgvrezcij",
        "Uključi vođenje stanja rezervacija (DCIJ_REZ):", "TRGVREZCIJ"},
       {"chkb_trg_vdcij", "Uključi vođenje cjenika 2:", "DCFG_TRG_VDCIJ"},
       {"chkb_trg_aacij", "Uključi automatsko ažuriranje cjenika iz isprava:", "DCFG_TRG_AACIJ"}});

  f = s.frame(s.page(inner, QStringLiteral("Partneri")), QString());
  s.list(f, QStringLiteral("cbox_trg_tipsifpar"), QStringLiteral("Tip šifre partnera:"),
         {QStringLiteral("1 - alfanumerička šifra"), QStringLiteral("2 - numerički šifra")},
         QStringLiteral("DCFG_TRG_TIPSIFPAR"), 1);
  s.number(f, QStringLiteral("tdbn_trg_lensifpar"), QStringLiteral("Obv.duljina šifre partnera:"),
           QStringLiteral("DCFG_TRG_LENSIFPAR"), 0, 2147483647);
  s.text(f, QStringLiteral("tdbt_trg_minsifpar"), QStringLiteral("Min.šifra partnera:"),
         QStringLiteral("DCFG_TRG_MINSIFPAR"), 40);
  s.text(f, QStringLiteral("tdbt_trg_maxsifpar"), QStringLiteral("Max.šifra partnera:"),
         QStringLiteral("DCFG_TRG_MAXSIFPAR"), 40);
  s.list(f, QStringLiteral("cbox_part_order"), QStringLiteral("Početni sort:"),
         {QStringLiteral("1 - šifra partnera"), QStringLiteral("2 - naziv partnera")},
         QStringLiteral("DCFG_TRG_PART_ORDER"), 1);
  checks(s, f,
         {{"chkb_scfg_sifra_partshowneakt", "Uključi prikaz neaktivnih šifri partnera",
           "PARTSHOWNEAKT"},
          {"chkb_scfg_sifra_partispdugnarac", "Uključi ispis duga na računu", "PARTISPDUGNARAC"},
          {"chkb_trg_par_oib", "Isključi kontrolu unosa OIB-a partnera", "DCFG_TRG_PAR_OIB"},
          {"chkb_trg_par_lim", "Uključi kontrolu limita isporuke", "DCFG_TRG_PAR_LIM"}});
}

void sy_optsys::buildTradeDocuments(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QString());
  checks(
      s, f,
      {{"chkb_scfg_sifra_trgpakondoc", "Uključi ispis pakiranja artikla na ispravama",
        "TRGPAKONDOC"},
       {"chkb_scfg_sifra_trgprogdeflabel", "&Uključi programski definirane etikete kao default",
        "TRGPROGDEFLABEL"},
       {"chkb_scfg_sifra_trgdobnar", "&Uključi vođenje narudžbi kod dobavljača?", "TRGDOBNAR"},
       {"chkb_scfg_sifra_trguzdoktime", "&Uključi vođenje vremena kreiranja isprave",
        "TRGUZDOKTIME"},
       {"chkb_trg_intotp", "&Uključi vođenje evidencije terenske prodaje?", "DCFG_TRG_INTOTP"},
       {"chkb_trg_nabtofin", "&Automatsko knjiženje nabave u fin.knjigovodstvo",
        "DCFG_TRG_NABTOFIN"},
       {"chkb_trg_protofin", "&Automatsko knjiženje prodaje u fin.knjigovodstvo",
        "DCFG_TRG_PROTOFIN"},
       {"chkb_trg_trgfin", "&Dozvoli ispravak i brisanje isp.pren. u fin. knjigovodstvo",
        "DCFG_TRG_TRGFIN"},
       {"chkb_trg_isptofin", "&Koristi ispravu iz robnog kao ispravu za fin.knjigovodstvo",
        "DCFG_TRG_ISPTOFIN"},
       {"chkb_trg_zuiaupi", "&Uključi zabranu unosa istog artikla u ispravi više puta",
        "DCFG_TRG_ZUIAUPI"},
       {"chkb_trg_naplatarac", "&Vođenje naplate računa u rob.knjigovodstvu",
        "DCFG_TRG_NAPLATARAC"},
       {"chkb_trg_printlock", "&Uključi zaključavanje isprave nakon ispisa", "DCFG_TRG_PRINTLOCK"},
       {"chkb_trg_brsifadd", "&Uključi dodavanje šifri kod uvida u šifrarnik", "DCFG_TRG_BRSIFADD"},
       {"chkb_trg_ziakua", "&Uključi zbrajanje unosa istog artikla u ispravi", "DCFG_TRG_ZIAKUA"},
       {"chkb_trg_keub", "&Uključi vođenje KEUB-a?", "DCFG_TRG_KEUB"},
       {"chkb_trg_vpn", "Uključi vođenje povratne naknade?", "DCFG_TRG_VPN"},
       {"chkb_trg_pnp", "Uključi vođenje poreza na potrošnju?", "DCFG_TRG_PNP"},
       {"chkb_scfg_sifra_ispsortdesc", "&Uključi sortiranje isprava od novijih prema starijim",
        "ISPSORTDESC"},
       {"chkb_scfg_sifra_trgaonv", "&Uključi automatski obračun nabavne vrijednosti", "TRGAONV"},
       {"chkb_trg_uppg", "Uključi ispis zbroja količina na ispravama", "DCFG_TRG_UPPG"},
       {"chkb_scfg_sifra_trgeanondoc", "Uključi ispis EAN šifre na ispravama", "TRGEANONDOC"},
       {"chkb_scfg_sifra_trgkatondoc", "Uključi ispis kataloškog broja na ispravama",
        "TRGKATONDOC"},
       {"chkb_scfg_sifra_trgtezondoc", "Uključi ispis težine/ukupne težine artikla na ispravama",
        "TRGTEZONDOC"},
       {"chkb_scfg_sifra_trglokondoc", "Uključi ispis lokacije artikla na ispravama",
        "TRGLOKONDOC"},
       {"chkb_scfg_sifra_trgkolondoc", "&Uključi automatski unos količine 1 na ev. isprava",
        "TRGKOLONDOC"},
       {"chkb_scfg_sifra_trgtxtondoc",
        "&Uključi dodavanje dodatnog teksta nazivu artikla u ev.isprava", "TRGTXTONDOC"},
       {"chkb_scfg_sifra_trgprosnc", "&Uključi prikaz prosječne nabavne cijene na ev. isprava",
        "TRGPROSNC"},
       {"chkb_scfg_sifra_trgkomondoc", "Uključi ispis ukupnog broja komada artikla na ispravama",
        "TRGKOMONDOC"}});
  f = s.frame(page, QStringLiteral("Boje"));
  const char* colours[][2] = {{"količina/zaliha artikla", "DCFG_TRG_BACKCOLOR_KOL"},
                              {"nabavna cijena", "DCFG_TRG_BACKCOLOR_NC"},
                              {"cijena bez poreza", "DCFG_TRG_BACKCOLOR_CBP"},
                              {"cijena s porezom", "DCFG_TRG_BACKCOLOR_CSP"}};
  for (int i = 0; i < 4; ++i)
    s.colour(f, QStringLiteral("label_trg_backcolor"), QString::fromUtf8(colours[i][0]),
             QLatin1String(colours[i][1]))
        ->setProperty("Index", i + 1);
  f = s.frame(page, QStringLiteral("Menu"));
  const char* menus[][2] = {{"&Intrastat", "DCFG_TRG_OBR_MNUVIS"},
                            {"&Nabava", "DCFG_TRG_NA_MNUVIS"},
                            {"&Prodaja", "DCFG_TRG_PR_MNUVIS"},
                            {"&Komisija", "DCFG_TRG_KOMISIJA"},
                            {"&Proizvodnja", "DCFG_TRG_PRO_MNUVIS"},
                            {"&Servis", "DCFG_TRG_SER_MNUVIS"},
                            {"&Robno-materijalno", "DCFG_TRG_MAL_MNUVIS"},
                            {"&Gradilišta", "GRAMNUVIS"},
                            {"&Blagaj.dnevnik", "DCFG_TRG_VEL_MNUVIS"},
                            {"&eDokumenti", "EDOKMNUVIS"}};
  for (int i = 0; i < 10; ++i)
    s.check(f, QStringLiteral("chkb_robno_menu"), QString::fromUtf8(menus[i][0]),
            QLatin1String(menus[i][1]))
        ->setProperty("Index", i + 1);
}

void sy_optsys::buildTradePos(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QString());
  s.list(f, QStringLiteral("cbox_pos_pos"), QStringLiteral("Vrsta blagajne:"),
         {QStringLiteral("0-nefiskalna"), QStringLiteral("1-fiskalna BIH"),
          QStringLiteral("2-fiskalna HR")},
         QStringLiteral("DCFG_POS_POS"), 0);
  s.list(f, QStringLiteral("cbox_pos_blr"), QStringLiteral("Redni brojevi računa:"),
         {QStringLiteral("0-na nivou dana"), QStringLiteral("1-na nivou godine")},
         QStringLiteral("DCFG_POS_BLR"), 0);
  s.list(f, QStringLiteral("cbox_pos_upoz"), QStringLiteral("Način unosa pozicija:"),
         {QStringLiteral("0-unos 0"), QStringLiteral("1-unos 1")}, QStringLiteral("DCFG_POS_UPOZ"),
         0);
  s.list(f, QStringLiteral("cbox_pos_omsr"), QStringLiteral("Način unosa popusta:"),
         {QStringLiteral("0-Po stavkama (stopa)"), QStringLiteral("1-Na cijeli račun (stopa)"),
          QStringLiteral("2-Po stavkama (stopa,iznos)"),
          QStringLiteral("3-Na cijeli račun (stopa,iznos)")},
         QStringLiteral("DCFG_POS_OMSR"), 0);
  s.amount(f, QStringLiteral("tdbn_pos_dps"), QStringLiteral("Početno stanje:"),
           QStringLiteral("DCFG_POS_DPS"), QStringLiteral("###,###,##0.00"));
  s.text(f, QStringLiteral("tdbt_pos_ktfbl"), QStringLiteral("Konto:"),
         QStringLiteral("DCFG_POS_KTFBL"), 40);
  chkb_pos_akfblupl =
      s.check(f, QStringLiteral("chkb_pos_akfblupl"),
              QStringLiteral("Uključi automatsko knj.uplatnice u fin.blagajnu"), QString());
  chkb_pos_akfblisp =
      s.check(f, QStringLiteral("chkb_pos_akfblisp"),
              QStringLiteral("Uključi automatsko knj.isplatnice u fin.blagajnu"), QString());
  checks(
      s, f,
      {{"chkb_pos_unaz", "Uključi unos naziva artikla:", "DCFG_POS_UNAZ"},
       {"chkb_pos_ukol", "Uključi unos količine:", "DCFG_POS_UKOL"},
       {"chkb_pos_ucsp", "Uključi unos cijene:", "DCFG_POS_UCSP"},
       {"chkb_pos_uvsp", "Uključi unos iznosa:", "DCFG_POS_UVSP"},
       {"chkb_pos_umsr", "Uključi unos  popusta:", "DCFG_POS_UMSR"},
       {"chkb_pos_zbaz", "Uključi ažuriranje zaliha kod zaključivanja blagajne:", "DCFG_POS_ZBAZ"},
       {"chkb_pos_zrr1", "Uključi obvezan unos podataka o partneru:", "DCFG_POS_ZRR1"},
       {"chkb_scfg_sifra_trgposouvk",
        "Uključi obv.unos vrste kartice kod naplate karticom:", "TRGPOSOUVK"},
       {"chkb_pos_zovb", "Uključi zabranu otvaranja više blagajni:", "DCFG_POS_ZOVB"},
       {"chkb_pos_zozb", "Uključi zabranu otvaranja zaključene blagajne:", "DCFG_POS_ZOZB"},
       {"chkb_pos_zizrn", "Uključi zabranu ispravljanja zaključenog računa:", "DCFG_POS_ZIZRN"},
       {"chkb_pos_zbzrn", "Uključi zabranu brisanja zaključenog računa:", "DCFG_POS_ZBZRN"},
       {"chkb_pos_iivnr",
        "Uključi prikazivanje poruke o završetka ispisa računa:", "DCFG_POS_IIVNR"},
       {"chkb_pos_zbnir", "Uključi zaključavanje blagajne nakon ispisa računa", "DCFG_POS_ZBNIR"},
       {"chkb_scfg_sifra_pos_zakbezsumart",
        "Uključi zaključ. blagajne bez zbrajanja po artiklima:", "POS_ZAKBEZSUMART"},
       {"chkb_scfg_sifra_pos_napojnica", "Uključi vođenja napojnica:", "POS_NAPOJNICA"},
       {"chkb_pos_irrsart", "Isključi obnovu pregleda artikala:", "DCFG_POS_IRRSART"},
       {"chkb_pos_opnnzd", "Uključi reobračuna poreza na razini dokumenta:", "DCFG_POS_OPNNZD"}});
  f = s.frame(page, QStringLiteral("Brze tipke"));
  for (int i = 1; i <= 4; ++i) {
    s.check(f, QStringLiteral("chkb_pos_bt"), QStringLiteral("&Brze tipke (%1)").arg(i),
            QStringLiteral("DCFG_POS_BT%1").arg(i))
        ->setProperty("Index", i);
    s.text(f, QStringLiteral("tdbt_pos_btcap"), QString(),
           QStringLiteral("DCFG_POS_BT%1CAP").arg(i), 40)
        ->setProperty("Index", i);
  }
  s.textList(f, QStringLiteral("cbox_pos_btfontname"), QStringLiteral("Font slova za brze tipke:"),
             QFontDatabase::families(), QStringLiteral("DCFG_POS_BTFONTNAME"));
  s.number(f, QStringLiteral("tdbn_pos_btfontsize"), QStringLiteral("Velič.slova za brze tipke:"),
           QStringLiteral("DCFG_POS_BTFONTSIZE"), 0);
  checks(s, f,
         {{"chkb_pos_btfontbold", "Podebljana slova", "DCFG_POS_BTFONTBOLD"},
          {"chkb_pos_btshowprice", "Prikaz šifre i cijene:", "DCFG_POS_BTSHOWPRICE"}});
  f = s.frame(page, QStringLiteral("Fiskalizacija i plaćanje"));
  checks(
      s, f,
      {{"chkb_fis_cis_manual", "Isključi automatsku fiskalizaciju računa:", "DCFG_FIS_CIS_MANUAL"},
       {"chkb_scfg_sifra_fis_cis_savexml",
        "Uključi spremanje poslane i primljene xml datoteke:", "FIS_CIS_SAVEXML"},
       {"chkb_scfg_sifra_pos_keub", "Uključi ispis podataka za vođenje KEUB-a", "POS_KEUB"}});
  s.number(f, QStringLiteral("tdbn_scfg_sifra_pos_newday"),
           QStringLiteral("Sat iza pola noći kad se datum mijenja u novi (0-6)"),
           QStringLiteral("POS_NEWDAY"), 0, 6);
  checks(s, f,
         {{"chkb_scfg_sifra_pos_napgot", "Isključi mogućnost plaćanja gotovinom:", "POS_NAPGOT"},
          {"chkb_scfg_sifra_pos_napkar",
           "Isključi mogućnost plaćanja kreditnom karticom:", "POS_NAPKAR"},
          {"chkb_scfg_sifra_pos_napcek", "Isključi mogućnost plaćanja čekovima:", "POS_NAPCEK"},
          {"chkb_scfg_sifra_pos_napvir",
           "Isključi mogućnost plaćanja tran.računom (virmanom):", "POS_NAPVIR"},
          {"chkb_scfg_sifra_pos_napost",
           "Isključi mogućnost plaćanja ostalim vrstama plaćanja:", "POS_NAPOST"}});
  f->findChild<QCheckBox*>(QStringLiteral("chkb_scfg_sifra_pos_napcek"))->setEnabled(false);
  chkb_meridola = s.check(f, QStringLiteral("chkb_scfg_sifra_pos_meridola"),
                          QStringLiteral("MERIDOLA - uključi podršku za modul"),
                          QStringLiteral("POS_MERIDOLA"));
  tdbt_meridolapath =
      s.text(f, QStringLiteral("tdbt_scfg_sifra_pos_meridolapath"),
             QStringLiteral("MERIDOLA - database:"), QStringLiteral("POS_MERIDOLAPATH"), 250);
  connect(chkb_meridola, &QCheckBox::toggled, tdbt_meridolapath, &QWidget::setEnabled);
}

void sy_optsys::buildTradeArticles(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QString());
  const QStringList kinds = {QStringLiteral("1 - alfanumerička šifra"),
                             QStringLiteral("2 - numerički šifra")};
  s.list(f, QStringLiteral("cbox_trg_tipsifart"), QStringLiteral("Tip šifre artikla:"), kinds,
         QStringLiteral("DCFG_TRG_TIPSIFART"), 1);
  s.number(f, QStringLiteral("tdbn_trg_lensifart"), QStringLiteral("Obv.duljina šifre artikla:"),
           QStringLiteral("DCFG_TRG_LENSIFART"), 0, 2147483647);
  s.number(f, QStringLiteral("tdbn_scfg_sifra_trgmaxlensifart"),
           QStringLiteral("Max.duljina šifre artikla:"), QStringLiteral("TRGMAXLENSIFART"), 0);
  s.list(f, QStringLiteral("cbox_dart_order"), QStringLiteral("Početni sort:"),
         {QStringLiteral("1 - šifra artikla"), QStringLiteral("2 - naziv artikla")},
         QStringLiteral("DCFG_TRG_DART_ORDER"), 1);
  s.list(f, QStringLiteral("cbox_trg_izrzal"), QStringLiteral("Izračun zalihe:"),
         {QStringLiteral("1 - cjenika artikala"), QStringLiteral("2 - prometa artikala")},
         QStringLiteral("DCFG_TRG_IZRZAL"), 1);
  s.list(f, QStringLiteral("cbox_trg_negzal"), QStringLiteral("Negativna zaliha:"), threeWays(),
         QStringLiteral("DCFG_TRG_NEGZAL"), 1);
  s.list(f, QStringLiteral("cbox_trg_negruc"), QStringLiteral("Negativna marža:"), threeWays(),
         QStringLiteral("TRGNEGRUC"), 1);
  s.list(f, QStringLiteral("cbox_trg_promcijul"), QStringLiteral("Promijena cijena (ulaz):"),
         threeWays(), QStringLiteral("DCFG_TRG_PROMCIJUL"), 1);
  s.list(f, QStringLiteral("cbox_trg_promcijiz"), QStringLiteral("Promijena cijena (izlaz):"),
         threeWays(), QStringLiteral("DCFG_TRG_PROMCIJIZ"), 1);
  s.list(f, QStringLiteral("cbox_scfg_sifra_trgprocijsloart"),
         QStringLiteral("Prod.cij.složen.artikla:"),
         {QStringLiteral("1 - iz cjenika"), QStringLiteral("2 - iz normativa")},
         QStringLiteral("TRGPROCIJSLOART"), 1);
  s.number(f, QStringLiteral("tdbn_trg_brdecmje"),
           QStringLiteral("Veleprodaja (broj decimala za prod.cijenu 0-4):"),
           QStringLiteral("DCFG_TRG_BRDECMJE"), 0, 4);
  checks(
      s, f,
      {{"chkb_trg_vcsp", "&Veleprodaja (unos cijene s porezom):", "DCFG_TRG_VCSP"},
       {"chkb_trg_vim", "&Veleprodaja iz maloprodaje (obračun po mal.cijeni):", "DCFG_TRG_VIM"},
       {"chkb_trg_msr", "&Uključi vođenje popusta na cijenu:", "DCFG_TRG_MSR"},
       {"chkb_trg_dsr", "Uključi vođenje dozvoljenog rabata:", "DCFG_TRG_DSR"},
       {"chkb_trg_auuc", "Uključi uvid u cjenik (na tipku F2)", "DCFG_TRG_AUUC"},
       {"chkb_trg_unaz", "Uključi unos naziva artikla kod ev.isprava", "DCFG_TRG_UNAZ"},
       {"chkb_trg_upicture", "Uključi unos slika kod ev.isprava", "DCFG_TRG_UPICTURE"},
       {"chkb_trg_ussr", "Isključi unos super rabata kod ev.isprava", "DCFG_TRG_USSR"},
       {"chkb_trg_art_sn", "Uključi unos skraćenog naziva artikla", "DCFG_TRG_ART_SN"},
       {"chkb_trg_brsifadd_art", "Uključi dodavanje šifre kod uvida u šifrarnik",
        "DCFG_TRG_BRSIFADD_ART"},
       {"chkb_scfg_sifra_trgaddartgru", "Uključi dodavanje šifri artikala po grupama",
        "TRGADDARTGRU"},
       {"chkb_scfg_sifra_dartshowneakt", "Uključi prikaz neaktivnih šifri artikala",
        "DARTSHOWNEAKT"},
       {"chkb_scfg_sifra_dartshowdcij", "Uključi prikaz cjenika u tabeli artikala", "DARTSHOWDCIJ"},
       {"chkb_scfg_sifra_dartedekrtxt", "Uključi unos grafičkih deklaracija", "DARTEDEKRTXT"}});
  f = s.frame(page, QStringLiteral("Dodatni podaci"));
  checks(s, f,
         {{"chkb_trg_aprint", "Isključi ispis atributa na ispravama", "DCFG_TRG_APRINT"},
          {"chkb_trg_atrib", "Uključi vođenje dodatnih podataka (za atribute)", "DCFG_TRG_ATRIB"}});
  for (int i = 1; i <= 8; ++i)
    s.text(f, QStringLiteral("tdbt_trg_atr"), QStringLiteral("Atribut(%1):").arg(i),
           QStringLiteral("DCFG_TRG_A0%1").arg(i), 40)
        ->setProperty("Index", i);
  checks(
      s, f,
      {{"chkb_trg_size", "Uključi vođenje dodatnih podataka (za veličine)", "DCFG_TRG_SIZE"},
       {"chkb_trg_pakiranje", "Uključi vođenje dodatnih podataka (za pakiranja)",
        "DCFG_TRG_PAKIRANJE"},
       {"chkb_trg_komadi", "Uključi vođenje dodatnih podataka (za komade)", "DCFG_TRG_KOMADI"},
       {"chkb_trg_serbroj", "Uključi vođenje dodatnih podataka (za ser.broj.)", "DCFG_TRG_SERBROJ"},
       {"chkb_trg_addean", "Uključi vođenje dodatnih podataka (za ean šifre)", "DCFG_TRG_ADDEAN"},
       {"chkb_trg_addkat", "Uključi vođenje dodatnih podataka (za kat.broj)", "DCFG_TRG_ADDKAT"},
       {"chkb_trg_addvps", "Uključi vođenje dodatnih podataka (za vozila)", "DCFG_TRG_ADDVPS"},
       {"chkb_scfg_sifra_trgotpad", "&Uključi vođenje dodatnih podataka (za otpad)", "TRGOTPAD"},
       {"chkb_scfg_sifra_trgpesticidi", "&Uključi vođenje dodatnih podataka (za pesticide)",
        "TRGPESTICIDI"},
       {"chkb_scfg_sifra_trglot", "&Uključi vođenje dodatnih podataka (za serije/lotove)",
        "TRGLOT"}});
  tdbt_trgartcurdirpic =
      s.text(f, QStringLiteral("tdbt_scfg_sifra_trgartcurdirpic"),
             QStringLiteral("Putanja za slike:"), QStringLiteral("TRGARTCURDIRPIC"), 250);
  QPushButton* browse =
      s.button(f, QStringLiteral("cmdb_scfg_sifra_trgartcurdirpic"), QStringLiteral("..."));
  connect(browse, &QPushButton::clicked, this, [this] {
    // A cancelled choice empties the path.
    tdbt_trgartcurdirpic->setText(sy_shf::BrowseForPath(QStringLiteral("Izbor putanje"), this));
  });
}
