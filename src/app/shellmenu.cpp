#include "app/shellmenu.h"
#include <QSet>
#include "core/appcontext.h"

namespace shell_menu {

namespace {

using E = Entry;

E cmd(const char* name, const char* caption, const char* command, QVariantList args = {}) {
  E e;
  e.name = QString::fromLatin1(name);
  e.caption = QString::fromUtf8(caption);
  e.command = QString::fromLatin1(command);
  e.args = std::move(args);
  return e;
}

E keyed(E e, const char* shortcut) {
  e.shortcut = QString::fromLatin1(shortcut);
  return e;
}

E refreshing(E e) {
  e.refresh = true;
  return e;
}

E disabled(E e) {
  e.disabled = true;
  return e;
}

E member(E e, int index) {
  e.index = index;
  return e;
}

E sep(const char* name) {
  E e;
  e.name = QString::fromLatin1(name);
  e.caption = QStringLiteral("-");
  e.kind = E::Separator;
  return e;
}

E sub(const char* name, const char* caption, std::vector<E> entries, bool needsCompany = false) {
  E e;
  e.name = QString::fromLatin1(name);
  e.caption = QString::fromUtf8(caption);
  e.kind = E::Submenu;
  e.entries = std::move(entries);
  e.needsCompany = needsCompany;
  return e;
}

TopMenu top(const char* name, const char* caption, Show show, std::vector<E> entries,
            const char* setting = "") {
  TopMenu m;
  m.name = QString::fromLatin1(name);
  m.caption = QString::fromUtf8(caption);
  m.show = show;
  m.setting = QString::fromLatin1(setting);
  m.entries = std::move(entries);
  return m;
}

// Call mode 5 and an empty business unit, the arguments most stock entries take.
const QVariantList kMode5 = {5};
const QVariantList kMode5Unit = {5, QString()};

std::vector<TopMenu> buildMainMenu() {
  std::vector<TopMenu> menus;
  menus.push_back(
      top("mnuFirma", "&Firma", Show::Always,
          {
              keyed(cmd("mnuFirma_Izbor", "&Izbor firme...", "@Izbor"), "Ctrl+I"),
              sep("mnuFirma_l1"),
              sub("mnuFirma_PoslovnaGodina", "&Poslovna godina",
                  {
                      cmd("mnuFirma_PoslovnaGodina_PromjenaGodine", "&Promjena poslovne godine",
                          "sy_godina"),
                      cmd("mnuFirma_PoslovnaGodina_PromjenaRazdoblja",
                          "&Promjena razdoblja knjiženja", "sy_razdoblje"),
                      sep("mnuFirma_l11"),
                      cmd("mnuFirma_PoslovnaGodina_ZakljucivanjePoslovneGodine",
                          "&Zaključivanje poslovne godine", "rk_z_god"),
                  },
                  true),
              sub("mnuFirma_Baza", "&Baza podataka",
                  {
                      cmd("mnuFirma_Baza_Structure", "&Struktura baze (structure)", "sy_dbstr",
                          {1, QVariant()}),
                      cmd("mnuFirma_Baza_Compact", "&Sažimanje baze (compact)", "sy_dbcom"),
                      sep("mnuFirma_Baza_L1"),
                      sub("mnuFirma_Baza_Query", "&SQL upiti (query)",
                          {cmd("mnuFirma_Baza_Query_Query", "SQL upiti (query)", "@RIDovaz")}),
                      sep("mnuFirma_Baza_L2"),
                      cmd("mnuFirma_Baza_Backup", "&Sigurnosna kopija (backup)", "sy_dbbck"),
                  },
                  true),
              sep("mnuFirma_l2"),
              keyed(cmd("mnuFirma_Izlaz", "I&zlaz", "@Izlaz"), "Ctrl+Z"),
          }));

  menus.push_back(top(
      "mnuMaticniPodaci", "&Matični podaci", Show::WithCompany,
      {
          cmd("mnuMaticniPodaci_PoslovneJedinice", "&Poslovne jedinice", "mp_e_pjed0"),
          cmd("mnuMaticniPodaci_Vage", "&Vage", "vaga_e_vage0"),
          cmd("mnuMaticniPodaci_Robe", "&Robe", "vaga_e_dart0"),
          cmd("mnuMaticniPodaci_Standardi", "&Standardi", "vaga_e_dcij0"),
          cmd("mnuMaticniPodaci_MjestaIstovara", "&Mjesta istovara", "vaga_e_dist0"),
          sep("mnuMaticniPodaci_L1"),
          cmd("mnuMaticniPodaci_Partneri", "&Partneri", "mp_e_part0"),
          cmd("mnuMaticniPodaci_Artikli", "&Artikli", "mp_e_art0"),
          cmd("mnuMaticniPodaci_JediniceMjera", "&Jedinice mjera", "mp_e_jmj0"),
          cmd("mnuMaticniPodaci_Porezi", "&Porezi", "mp_e_por0"),
          cmd("mnuMaticniPodaci_Tekstovi", "&Tekstovi", "mp_e_txt0"),
          cmd("mnuMaticniPodaci_Korisnici", "&Korisnici (operateri)", "mp_e_user0"),
          sep("mnuMaticniPodaci_L2"),
          sub("mnuMaticniPodaci_Statistika", "Statistika matični podaci",
              {
                  member(cmd("mnuMaticniPodaci_Statistika_Menu", "NKD 2025", "mpdzs_e_nkd0"), 1),
                  member(cmd("mnuMaticniPodaci_Statistika_Menu", "KPD 2025", "mpdzs_e_kpd0"), 2),
              }),
          sep("mnuMaticniPodaci_L3"),
          sub("mnuMaticniPodaci_Firma", "&Podaci o firmi",
              {
                  refreshing(member(
                      cmd("mnuMaticniPodaci_Firma_Menu", "Osnovni podaci o firmi", "sy_firma"), 1)),
                  member(cmd("mnuMaticniPodaci_Firma_Menu", "Postavke za fiskalizaciju",
                             "sy_firma_fiskalizacija"),
                         2),
                  member(
                      cmd("mnuMaticniPodaci_Firma_Menu", "Postavke za eRačune", "sy_firma_eracun"),
                      3),
                  member(cmd("mnuMaticniPodaci_Firma_Menu", "Izvoz ključa tajni tvrtke",
                             "sy_firma_kljuc_izvoz"),
                         4),
                  member(cmd("mnuMaticniPodaci_Firma_Menu", "Uvoz ključa tajni tvrtke",
                             "sy_firma_kljuc_uvoz"),
                         5),
              }),
      }));

  menus.push_back(
      top("mnuOdvage", "&Odvage", Show::WithCompany,
          {
              cmd("mnuOdvage_EvidencijaOdvaga", "&Evidencija odvaga", "vaga_e_odvage0"),
              sep("mnuOdvage_L1"),
              cmd("mnuOdvage_IspisOdvagaPoArtiklima", "Ispis odvaga po robi", "vaga_i_odvage_ppa"),
              cmd("mnuOdvage_IspisOdvagaPoPartnerima", "Ispis odvaga po partnerima",
                  "vaga_i_odvage_ppp"),
              sep("mnuOdvage_L2"),
              cmd("mnuOdvage_SinkronizacijaOdvaga", "&Sinkronizacija odvaga", "sy_sink_vaga"),
          }));

  menus.push_back(
      top("mnuObrOtkupa", "&Obračuni otkupa", Show::WithCompany,
          {
              cmd("mnuObrOtkupa_EvidencijaObracuna", "&Evidencija obračuna", "vaga_e_obrotkupa0"),
              sep("mnuObrOtkupa_L1"),
              cmd("mnuObrOtkupa_IspisObracunaUlazaIzlazaRobe", "Ispis obračuna ulaza i izlaza robe",
                  "vaga_i_obrotkupa_ouir"),
              sep("mnuObrOtkupa_L2"),
              cmd("mnuObrOtkupa_IspisRekObracunaPoArtiklima",
                  "Ispis rekapitulacije obračuna po robi", "vaga_i_obrotkupa_ppa"),
              disabled(cmd("mnuObrOtkupa_IspisRekObracunaPoPartnerima",
                           "Ispis rekapitulacije obračuna po partnerima", "")),
          }));

  TopMenu usl = top("mnuObrUslVaganja", "&Obračuni uslužnog vaganja", Show::Never,
                    {
                        cmd("mnuObrUslVaganja_EvidencijaObracuna", "&Evidencija obračuna", ""),
                        sep("mnuObrUslVaganja_L1"),
                        cmd("mnuObrUslVaganja_IspisRekObracunaPoArtiklima",
                            "Ispis rekapitulacije obračuna po robi", ""),
                        cmd("mnuObrUslVaganja_IspisRekObracunaPoPartnerima",
                            "Ispis rekapitulacije obračuna po robi", ""),
                    });
  usl.disabled = true;
  menus.push_back(usl);

  TopMenu sus =
      top("mnuObrSusenja", "&Obračuni sušenja", Show::WithCompany,
          {
              disabled(cmd("mnuObrSusenja_EvidencijaObracuna", "&Evidencija obračuna", "")),
              sep("mnuObrSusenja_L1"),
              disabled(cmd("mnuObrSusenja_IspisRekObracunaPoArtiklima",
                           "Ispis rekapitulacije obračuna po robi", "")),
              disabled(cmd("mnuObrSusenja_IspisRekObracunaPoPartnerima",
                           "Ispis rekapitulacije obračuna po partnerima", "")),
          });
  sus.disabled = true;
  menus.push_back(sus);

  menus.push_back(top(
      "mnuNabava", "&Nabava", Show::Setting,
      {
          cmd("mnuNabava_Kalkulacije", "&Evidencija prijemnih listova - kalkulacija", "na_e_ur0"),
          sep("mnuNabava_L1"),
          cmd("mnuNabava_IspisNabavePoIspravama", "Ispis rekaiptulacije nabave po ispravama",
              "na_i_rni"),
          cmd("mnuNabava_IspisNabavePoPartnerima", "Ispis rekaiptulacije nabave po partnerima",
              "na_i_rnp"),
          cmd("mnuNabava_IspisNabavePoKomercijalistima",
              "Ispis rekaiptulacije nabave po komercijalistima", "na_i_rnk"),
          cmd("mnuNabava_IspisNabavePoArtiklima", "Ispis rekaiptulacije nabave po artiklima",
              "na_i_rna"),
          cmd("mnuNabava_IspisNabavePoGrupama", "Ispis rekaiptulacije nabave po grupama",
              "na_i_rng"),
      },
      "DCFG_TRG_NA_MNUVIS"));

  menus.push_back(top(
      "mnuProdaja", "&Prodaja", Show::Setting,
      {
          cmd("mnuProdaja_Otpremnice", "Evidencija otpremnica", "pr_e_otp0"),
          cmd("mnuProdaja_Racuni", "Evidencija računa", "pr_e_rac0", {QStringLiteral("RAC")}),
          sep("mnuProdaja_L1"),
          cmd("mnuProdaja_PomocneIsprave_Ponude", "PIS - evidencija ponuda", "pr_e_pis0", {1}),
          cmd("mnuProdaja_PomocneIsprave_Predracuni", "PIS - evidencija predračuna", "pr_e_pis0",
              {2}),
          cmd("mnuProdaja_PomocneIsprave_ProdajniNalozi", "PIS - evidencija prodajnih naloga",
              "pr_e_pis0", {8}),
          cmd("mnuProdaja_PomocneIsprave_Otpremnice", "PIS - evidencija otpremnica", "pr_e_pis0",
              {3}),
          cmd("mnuProdaja_PomocneIsprave_Racuni", "PIS - evidencija računa", "pr_e_pis0", {4}),
          cmd("mnuProdaja_PomocneIsprave_Narudzbenice", "PIS - evidencija narudžbenica",
              "pr_e_pis0", {5}),
          cmd("mnuProdaja_PomocneIsprave_Upiti", "PIS - evidencija upita", "pr_e_pis0", {6}),
          cmd("mnuProdaja_PomocneIsprave_Zapisnici", "PIS - evidencija zapisnika", "pr_e_pis0",
              {7}),
          sep("mnuProdaja_L2"),
          cmd("mnuProdaja_IspisProdajePoIspravama", "Ispis rekapitulacije prodaje po ispravama",
              "pr_i_rpi", {QStringLiteral("PPRO")}),
          cmd("mnuProdaja_IspisProdajePoPartnerima", "Ispis rekapitulacije prodaje po partnerima",
              "pr_i_rpp", {QStringLiteral("PPRO")}),
          cmd("mnuProdaja_IspisProdajePoKomercijalistima",
              "Ispis rekapitulacije prodaje po komercijalistima", "pr_i_rpk"),
          cmd("mnuProdaja_IspisProdajePoArtiklima", "Ispis rekapitulacije prodaje po artiklima",
              "pr_i_rpa", {QStringLiteral("PPRO")}),
          cmd("mnuProdaja_IspisProdajePoGrupamaRoba",
              "Ispis rekapitulacije prodaje po grupama roba", "pr_i_rpruc"),
          cmd("mnuProdaja_IspisRekPorezaPoGrupama", "Ispis rekapitulacije poreza po grupama",
              "pr_i_obrpor", {QString()}),
      },
      "DCFG_TRG_PR_MNUVIS"));

  menus.push_back(top(
      "mnuMal", "&Robno-materijalno", Show::Setting,
      {
          cmd("mnuMal_Isprave", "&Evidencija isprava prometa", "rk_e_is0", kMode5),
          sep("mnuMal_L1"),
          cmd("mnuMal_Prezaduzivanje", "&Evidencija prezaduživanja robe", "pz_e_is0", kMode5),
          cmd("mnuMal_Zapisnik", "&Evidencija zapisnika o promjeni cijena", "zpc_e_isp0", kMode5),
          cmd("mnuMal_Inventura", "&Popis robe (inventura)", "inv_e_isp0", kMode5),
          sep("mnuMal_L2"),
          cmd("mnuMal_ObracunNabavneVrijednosti", "&Obračun nabavne vrijednosti", "rk_o_onv",
              {5, 0, QString(), QString(), 0, 0, 0}),
          cmd("mnuMal_UlazUNegativnuZalihu", "&Ulaz u negativnu zalihu", "rk_i_unz", kMode5Unit),
          sep("mnuMal_L3"),
          cmd("mnuMal_PregledStanjaZaliha", "Pregled stanja zaliha", "rk_p_zal", {5, QString(), 0}),
          cmd("mnuMal_PregledAnalitickeKarticeArtikla", "Pregled analitičke kartice artikla",
              "rk_p_aka", {1, QString(), QString()}),
          cmd("mnuMal_PregledPrometaIStanja", "&Pregled sumarnog prometa i stanja", "rk_p_sta",
              kMode5),
          cmd("mnuMal_PregledTrazenjeAtributa", "&Pregled/traženje atributa", "rk_p_atr",
              {QString()}),
          sep("mnuMal_L4"),
          cmd("mnuMal_IspisKnjigePopisa", "Ispis knjige popisa", "rk_i_kp"),
          cmd("mnuMal_IspisAnalitickeKarticeArtikla", "Ispis analitičke kartice artikla",
              "rk_i_aka", {5, QString(), QString()}),
          cmd("mnuMal_IspisAnalitickeKnjige", "Ispis analitičke knjige", "rk_i_knj",
              {5, QString(), QString()}),
          cmd("mnuMal_IspisDnevnika", "Ispis dnevnika", "rk_i_dne", kMode5),
          sep("mnuMal_L5"),
          cmd("mnuMal_IspisRekPrometaSumarno", "Ispis rek. prometa po ispravama - sumarno",
              "rk_i_riu", {5, 5}),
          cmd("mnuMal_IspisRekPrometaPoIspravama", "Ispis rek. prometa po ispravama - pojedinačno",
              "rk_i_rii", kMode5Unit),
          sep("mnuMal_L6"),
          cmd("mnuMal_IspisPrometaStanjaArtikala", "Ispis prometa artikala - sumarno", "rk_i_pas",
              kMode5Unit),
          cmd("mnuMal_IspisPrometaArtikalaPoIspravama", "Ispis prometa artikala - po ispravama",
              "rk_i_pai", kMode5Unit),
          cmd("mnuMal_IspisPrometaArtikalaPoPartnerima", "Ispis prometa artikala - po partnerima",
              "rk_i_pap", kMode5Unit),
          cmd("mnuMal_IspisPrometaArtikalaPoVrstamaPrometa",
              "Ispis prometa artikala - po vrstama prometa", "rk_i_pvp", kMode5Unit),
          cmd("mnuMal_IspisPrometaArtikalaSumPoGrupama",
              "Ispis prometa artikala - sumarno po grupama", "rk_i_zal_gru", kMode5Unit),
          sep("mnuMal_L7"),
          cmd("mnuMal_IspisStanjaZalihaFin", "Ispis stanja zaliha - vrijednosno", "rk_i_zal_fin",
              kMode5Unit),
          cmd("mnuMal_IspisStanjaZaliha", "Ispis stanja zaliha - količinski", "rk_i_zal",
              kMode5Unit),
      },
      "DCFG_TRG_MAL_MNUVIS"));

  menus.push_back(
      top("mnuAlati", "&Alati", Show::WithCompany,
          {
              refreshing(cmd("mnuAlati_KorPostavke", "&Korisničke postavke...", "sy_opt")),
              refreshing(cmd("mnuAlati_SysPostavke", "&Sistemske postavke...", "sy_optsys")),
              cmd("mnuAlati_ChangePassword", "&Promjena lozinke korisnika...", "sy_cpass"),
              sep("mnuAlati_L1"),
              cmd("mnuAlati_ProvjeraTabela", "Provjera tabela baze podataka", "sy_chkver"),
              sep("mnuAlati_L2"),
              cmd("mnuAlati_ProvjeraPodataka", "&Provjera podataka...", "rk_u_chk"),
              cmd("mnuAlati_AzuriranjeZaliha", "Ažuriranje zaliha...", "rk_u_zal"),
          }));

  menus.push_back(top("mnuProzori", "&Prozori", Show::Always,
                      {
                          cmd("mnuProzori_vodoravno", "Posloži vodoravno", "@Vodoravno"),
                          cmd("mnuProzori_vertikalno", "Posloži verikalno", "@Vertikalno"),
                          cmd("mnuProzori_kaskadno", "Posloži kaskadno", "@Kaskadno"),
                          cmd("mnuProzori_zatvori", "Zatvori trenutni prozor", "@Zatvori"),
                          sub("mnuProzori_lista", "Lista prozora", {}),
                      }));

  menus.push_back(top(
      "mnuPomoc", "&Pomoć", Show::Always,
      {
          // Help has no content: the entry's command does nothing, so it stays disabled.
          keyed(cmd("mnuPomoc_Sadrzaj", "&Sadržaj", ""), "Ctrl+S"),
          cmd("mnuPomoc_Indeks", "&Indeks", ""),
          sep("mnuPomoc_L1"),
          cmd("mnuPomoc_Rokovnik", "Rokovnik", "sy_rokovnik"),
          cmd("mnuPomoc_Kalendar", "Kalendar", "sy_kalendar", {0}),
          cmd("mnuPomoc_History", "Povijest", "mnuPomoc_History"),
          sep("mnuPomoc_L2"),
          cmd("mnuPomoc_SupportTeamViewer", "&Podrška (TeamViewer)", "mnuPomoc_SupportTeamViewer"),
          cmd("mnuPomoc_SupportAnyDesk", "&Podrška (AnyDesk)", "mnuPomoc_SupportAnyDesk"),
          sep("mnuPomoc_L3"),
          cmd("mnuPomoc_CheckForUpdate", "&Provjera novije verzije programa", "sy_update"),
          sep("mnuPomoc_L4"),
          cmd("mnuPomoc_Oprogramu", "&O programu...", "sy_about"),
      }));
  return menus;
}

std::vector<ToolButton> buildToolbar() {
  return {
      {QStringLiteral("Tb32Firma"), QStringLiteral("&Izbor firme"), QStringLiteral("@Izbor"),
       false},
      {QStringLiteral("Tb32Odvage"), QStringLiteral("&Odvage"), QStringLiteral("vaga_e_odvage0"),
       true},
      {QStringLiteral("Tb32ObrOtkupa"), QStringLiteral("&Obr.otkupa"),
       QStringLiteral("vaga_e_obrotkupa0"), true},
      // As the drying settlements' records entry: no command.
      {QStringLiteral("Tb32ObrSusenja"), QStringLiteral("&Obr.sušenja"), QString(), true},
      {QStringLiteral("Tb32Backup"), QStringLiteral("&Backup"), QStringLiteral("sy_dbbck"), true},
      {QStringLiteral("Tb32Kalkulator"), QStringLiteral("&Kalkulator"), QStringLiteral("@ZARero"),
       false},
      {QStringLiteral("Tb32Pomoc"), QStringLiteral("&Pomoć"), QString(), false},
      {QStringLiteral("Tb32Izlaz"), QStringLiteral("&Izlaz"), QStringLiteral("@Izlaz"), false},
  };
}

SideEntry side(const char* code, const char* caption, const char* parent, const char* command,
               QVariantList args = {}) {
  return {QString::fromLatin1(code),
          QString::fromUtf8(caption),
          QString::fromLatin1(parent),
          QString::fromLatin1(command),
          std::move(args),
          false};
}

SideGroup group(const char* caption, Show show, const char* setting, bool folderPicture,
                std::vector<SideFolder> folders, std::vector<SideEntry> entries) {
  SideGroup g;
  g.caption = QString::fromUtf8(caption);
  g.show = show;
  g.setting = QString::fromLatin1(setting);
  g.folderPicture = folderPicture;
  g.folders = std::move(folders);
  g.entries = std::move(entries);
  return g;
}

const SideFolder kE{QStringLiteral("E"), QStringLiteral("Evidencije")};
const SideFolder kI{QStringLiteral("I"), QStringLiteral("Izvješća")};

std::vector<SideGroup> buildSideGroups() {
  std::vector<SideGroup> g;
  g.push_back(group("Matični podaci", Show::WithCompany, "", true, {},
                    {
                        side("101", "Poslovne jedinice", "", "mp_e_pjed0"),
                        side("102", "Vage", "", "vaga_e_vage0"),
                        side("103", "Robe", "", "vaga_e_dart0"),
                        side("104", "Standardi", "", "vaga_e_dcij0"),
                        side("105", "Mjesta istovara", "", "vaga_e_dist0"),
                        side("106", "Partneri", "", "mp_e_part0"),
                        side("107", "Artikli", "", "mp_e_art0"),
                        side("108", "Jedinice mjera", "", "mp_e_jmj0"),
                        side("109", "Porezi", "", "mp_e_por0"),
                        side("110", "Tekstovi", "", "mp_e_txt0"),
                        side("111", "Korisnici (operateri)", "", "mp_e_user0"),
                        side("112", "Podaci o firmi", "", "sy_firma"),
                    }));
  g.push_back(group("Odvage", Show::WithCompany, "", true, {},
                    {
                        side("201", "Evidencija odvaga", "", "vaga_e_odvage0"),
                        side("202", "Ispis odvaga po robi", "", "vaga_i_odvage_ppa"),
                        side("203", "Ispis odvaga po partnerima", "", "vaga_i_odvage_ppp"),
                        side("204", "Ispis odvaga po kvaliteti", "", ""),
                    }));
  g.push_back(
      group("Obračuni otkupa", Show::WithCompany, "", true, {},
            {
                side("301", "Evidencija obračuna", "", "vaga_e_obrotkupa0"),
                side("302", "Ispis rekapitulacije obračuna po robi", "", "vaga_i_obrotkupa_ppa"),
                side("303", "Ispis rekapitulacije obračuna po partnerima", "", ""),
            }));
  SideGroup sus = group("Obračuni sušenja", Show::WithCompany, "", true, {},
                        {
                            side("401", "Evidencija obračuna", "", ""),
                            side("402", "Ispis rekapitulacije obračuna po robi", "", ""),
                            side("403", "Ispis rekapitulacije obračuna po partnerima", "", ""),
                        });
  sus.disabled = true;
  g.push_back(sus);
  g.push_back(group("Nabava", Show::Setting, "DCFG_TRG_NA_MNUVIS", false, {kE, kI},
                    {
                        side("E01", "Evidencija prijemnih listova - kalkulacija", "E", "na_e_ur0"),
                        side("I21", "Ispis rekapitulacije nabave po ispravama", "I", "na_i_rni"),
                        side("I22", "Ispis rekapitulacije nabave po partnerima", "I", "na_i_rnp"),
                        side("I23", "Ispis rekapitulacije nabave po artiklima", "I", "na_i_rna"),
                        side("I24", "Ispis rekapitulacije nabave po grupama", "I", "na_i_rng"),
                    }));
  const QVariantList ppro = {QStringLiteral("PPRO")};
  g.push_back(group(
      "Prodaja", Show::Setting, "DCFG_TRG_PR_MNUVIS", false,
      {kE, {QStringLiteral("P"), QStringLiteral("Pregledi")}, kI},
      {
          side("E02", "Evidencija otpremnica", "E", "pr_e_otp0"),
          side("E03", "Evidencija računa", "E", "pr_e_rac0", {QStringLiteral("RAC")}),
          side("E05", "Pomoćne isprave - ponude", "E", "pr_e_pis0", {1}),
          side("E06", "Pomoćne isprave - predračuni", "E", "pr_e_pis0", {2}),
          side("E12", "Pomoćne isprave - prodajni nalozi", "E", "pr_e_pis0", {8}),
          side("E07", "Pomoćne isprave - otpremnice", "E", "pr_e_pis0", {3}),
          side("E08", "Pomoćne isprave - računi", "E", "pr_e_pis0", {4}),
          side("E09", "Pomoćne isprave - narudžbenice", "E", "pr_e_pis0", {5}),
          side("E10", "Pomoćne isprave - upiti", "E", "pr_e_pis0", {6}),
          side("E11", "Pomoćne isprave - zapisnici", "E", "pr_e_pis0", {7}),
          side("P31", "Pregled prodaje (grafikoni)", "P", "pr_p_graf"),
          side("I21", "Ispis rekapitulacije prodaje po ispravama", "I", "pr_i_rpi", ppro),
          side("I22", "Ispis rekapitulacije prodaje po partnerima", "I", "pr_i_rpp", ppro),
          side("I23", "Ispis rekapitulacije prodaje po komercijalistima", "I", "pr_i_rpk"),
          side("I24", "Ispis rekapitulacije prodaje po artiklima", "I", "pr_i_rpa", ppro),
          side("I25", "Ispis rekapitulacije prodaje po grupama", "I", "pr_i_rpruc"),
          side("I26", "Ispis rekapitulacije poreza po grupama", "I", "pr_i_obrpor", {QString()}),
      }));
  g.push_back(group(
      "Robno-materijalno", Show::Setting, "DCFG_TRG_MAL_MNUVIS", false,
      {kE, {QStringLiteral("P"), QStringLiteral("Pregled")}, kI},
      {
          side("E01", "Evidencija isprava robnog knjigovodstva", "E", "rk_e_is0", kMode5),
          side("E02", "Evidencija prezaduživanja robe", "E", "pz_e_is0", kMode5),
          side("E03", "Evidencija zapisnika o promjeni cijena", "E", "zpc_e_isp0", kMode5),
          side("E04", "Popis robe (inventura)", "E", "inv_e_isp0", kMode5),
          side("P11", "Pregled zaliha", "P", "rk_p_zal", {5, QString(), 0}),
          side("P12", "Pregled analitičke kartice", "P", "rk_p_aka", {1, QString(), QString()}),
          side("P13", "Pregled prometa i stanja", "P", ""),
          side("P14", "Pregled/traženje atributa", "P", "rk_p_atr", {QString()}),
          side("I21", "Ispis knjige popisa", "I", "rk_i_kp"),
          side("I22", "Ispis analitičke kartice", "I", "rk_i_aka", {5, QString(), QString()}),
          side("I23", "Ispis analitičke knjige", "I", "rk_i_knj", {5, QString(), QString()}),
          side("I24", "Ispis dnevnika", "I", "rk_i_dne", kMode5),
          side("I25", "Ispis prometa po vrstama isprava - sumarno", "I", "rk_i_riu", {5, 5}),
          side("I26", "Ispis prometa po vrstama isprava - pojedinačno", "I", "rk_i_rii",
               kMode5Unit),
          side("I27", "Ispis prometa i stanja artikala", "I", "rk_i_pas", kMode5Unit),
          side("I28", "Ispis prometa artikala po vrstama isprava", "I", "rk_i_pai", kMode5Unit),
          side("I29", "Ispis prometa artikala po partnerima", "I", "rk_i_pap", kMode5Unit),
          side("I30", "Ispis prometa artikala - sumarno po grupama", "I", "rk_i_zal_gru",
               kMode5Unit),
          side("I31", "Ispis stanja zaliha - vrijednosno", "I", "rk_i_zal_fin", kMode5Unit),
          side("I32", "Ispis stanja zaliha - količinski", "I", "rk_i_zal", kMode5Unit),
      }));
  SideGroup alati = group("Alati", Show::WithCompany, "", false, {},
                          {
                              side("01", "Korisničke postavke", "", "sy_opt"),
                              side("02", "Sistemske postavke", "", "sy_optsys"),
                          });
  for (SideEntry& e : alati.entries) e.refresh = true;
  g.push_back(alati);
  return g;
}

void collect(const std::vector<Entry>& entries, QStringList& out, QSet<QString>& seen) {
  for (const Entry& e : entries) {
    if (!e.command.isEmpty() && !e.command.startsWith(QLatin1Char('@')) &&
        !seen.contains(e.command)) {
      seen.insert(e.command);
      out << e.command;
    }
    collect(e.entries, out, seen);
  }
}

}  // namespace

const std::vector<TopMenu>& MainMenu() {
  static const std::vector<TopMenu> menus = buildMainMenu();
  return menus;
}

const std::vector<ToolButton>& Toolbar() {
  static const std::vector<ToolButton> buttons = buildToolbar();
  return buttons;
}

const std::vector<SideGroup>& SideGroups() {
  static const std::vector<SideGroup> groups = buildSideGroups();
  return groups;
}

const QStringList& SideButtonOrder() {
  static const QStringList order = {
      QStringLiteral("Alati"),
      QStringLiteral("Robno-materijalno"),
      QStringLiteral("Prodaja"),
      QStringLiteral("Nabava"),
      QStringLiteral("Obračuni sušenja"),
      QStringLiteral("Obračuni otkupa"),
      QStringLiteral("Odvage"),
      QStringLiteral("Matični podaci"),
  };
  return order;
}

int SessionSetting(const QString& name) {
  const AppContext& a = app();
  for (const auto& f : session_catalogue::DcfgFields())
    if (name == QLatin1String(f.name))
      return session_catalogue::Get(a.session.settings, a.euro, f.target).toInt();
  for (const auto& k : session_catalogue::ScfgKeys())
    if (name == QLatin1String(k.name))
      return session_catalogue::Get(a.session.settings, a.euro, k.target).toInt();
  return 0;
}

bool Shown(Show show, const QString& setting, bool companyOpen) {
  switch (show) {
    case Show::Always:
      return true;
    case Show::WithCompany:
      return companyOpen;
    case Show::Setting:
      return companyOpen && SessionSetting(setting) == 1;
    case Show::Never:
      return false;
  }
  return false;
}

QStringList Commands() {
  QStringList out;
  QSet<QString> seen;
  for (const TopMenu& m : MainMenu()) collect(m.entries, out, seen);
  for (const SideGroup& g : SideGroups())
    for (const SideEntry& e : g.entries)
      if (!e.command.isEmpty() && !seen.contains(e.command)) {
        seen.insert(e.command);
        out << e.command;
      }
  return out;
}

}  // namespace shell_menu
