#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"

#include <gtest/gtest.h>
#include <QDate>

namespace {

using Settings = std::initializer_list<std::pair<const char*, QVariant>>;

LayoutSettings settings(Settings values) {
  LayoutSettings s;
  for (const auto& [name, value] : values) s.Set(QString::fromUtf8(name), value);
  return s;
}

QString shownFields(const GridLayout& g) {
  QStringList f;
  for (const GridColumn& c : g.columns)
    if (c.visible) f << (c.field.isEmpty() ? QStringLiteral("-") : c.field);
  return f.join(u' ');
}

QString shownWidths(const GridLayout& g) {
  QStringList w;
  for (const GridColumn& c : g.columns)
    if (c.visible) w << QString::number(c.width);
  return w.join(u' ');
}

}  // namespace

// The window title, the columns shown in order and their widths, per list and settings.
TEST(PickerLayouts, TitleColumnsAndWidths) {
  struct Case {
    const char* id;
    Settings settings;
    const char* title;
    const char* fields;
    const char* widths;
  };
  const Case cases[] = {
      {"FOSTXXXX",
       {},
       "Otvorene stavke",
       "FOST_RAC FOST_DVO FOST_VAL FOST_DUG FOST_POT FOST_VPR FOST_ISP FOST_RBR FOST_POZ FOST_MJT "
       "FOST_KOM FOST_DDUG FOST_DPOT FOST_TXT SLOG_SEL",
       "1800 1100 1100 1400 1400 480 480 720 720 600 600 1400 1400 2000 500"},
      // Only the attributes the company names show, under their names.
      {"ROATXXXX",
       {{"DCFG_TRG_A01", "Boja"}, {"DCFG_TRG_A02", "Serija"}},
       "Atributi",
       "ROAT_A01 ROAT_A02 ROAT_ULAZ ROAT_IZLAZ ROAT_STANJE ROAT_XX ROAT_JED ROAT_ISP ROAT_RBR "
       "ROAT_DAT",
       "2000 2000 1400 1400 1400 300 500 500 800 1000"},
      {"ZOTPXXXX",
       {},
       "Otpremnice",
       "ZOTP_JED ZOTP_ISP ZOTP_RBR ZOTP_DAT ZOTP_PAR ZOTP_NPAR ZOTP_BNAR ZOTP_VSP ZOTP_USR "
       "ZOTP_STA ZOTP_RAC SLOG_SEL",
       "800 800 800 1200 1000 2500 1440 1200 1000 1200 2000 500"},
      {"ROSTXXXX",
       {},
       "Otvoreni ulazi",
       "ROST_TRID ROST_DAT ROST_XX ROST_UKOL ROST_IKOL ROST_SKOL ROST_NC ROST_NAP",
       "2500 1100 300 1400 1400 1400 1400 800"},
      {"ZPROXXXX",
       {},
       "Računi",
       "ZPRO_JED ZPRO_ISP ZPRO_RBR ZPRO_DAT ZPRO_PAR ZPRO_NPAR ZPRO_BNAR ZPRO_VSP ZPRO_VPL "
       "ZPRO_USR ZPRO_STA",
       "800 800 800 1200 1000 2500 1440 1200 1600 1000 1200"},
      {"SETZRNXXXX",
       {},
       "Pomoćne isprave",
       "SETZRN_JED SETZRN_ISP SETZRN_RBR SETZRN_DAT SETZRN_PAR SETZRN_NPAR SETZRN_VSP "
       "SETZRN_RAC SETZRN_STA SETZRN_USR SETZRN_NAP",
       "800 800 800 1200 1000 2500 1200 1440 1000 1000 1000"},
      {"LOSTXXXX",
       {},
       "Otvoreni ulazi",
       "LOST_LOT LOST_DAT LOST_XX LOST_UKOL LOST_IKOL LOST_SKOL LOST_NAP",
       "2500 1100 300 1400 1400 1400 800"},
      {"KPRKXXXX",
       {},
       "Plaćanja karticom...",
       "KPRK_BLR KPRK_DAT KPRK_IKAR KPRK_NKAR KPRK_BKAR KPRK_TRANSAKCIJA_F22",
       "1000 1200 1200 2000 2000 3200"},
      // The form's second column stays behind the ten, without caption or field.
      {"EDOK",
       {},
       "Elektronički dokumenti...",
       "EDOK_X EDOK_INTERNIBROJ EDOK_ISSUEDATE EDOK_SUPPLIERNAME EDOK_SUPPLIERID EDOK_AMOUNT "
       "EDOK_FISKALIZACIJA_PRIHVACENO EDOK_ROBNO_INTERNIBROJ EDOK_PROFIL EDOK_ID -",
       "1000 1800 1200 3200 1440 1400 1000 2000 1440 1440 1000"},
      {"DPNP",
       {{"DCFG_NZP_IBAN", 0}},
       "Predlošci naloga za plaćanje",
       "DPNP_SIF DPNP_UNAZ DPNP_UZRN DPNP_PNAZ DPNP_PZRN DPNP_OPIS DPNP_IZNOS",
       "1000 2000 2600 2000 2600 2000 1500"},
      {"DPNP",
       {{"DCFG_NZP_IBAN", 1}},
       "Predlošci naloga za plaćanje",
       "DPNP_SIF DPNP_UNAZ DPNP_UIBAN DPNP_PNAZ DPNP_PIBAN DPNP_OPIS DPNP_IZNOS",
       "1000 2000 2600 2000 2600 2000 1500"},
      {"FZGPXXXX",
       {},
       "Isprave",
       "FZGP_ISP FZGP_RBR FZGP_DAT FZGP_TXT FZGP_DUG FZGP_POT FZGP_SAL FZGP_USR",
       "600 700 1000 2000 1100 1100 1100 1000"},
      {"PFBLXXXX1",
       {},
       "Uplatnice",
       "PFBL_FBL PFBL_RBR PFBL_DAT PFBL_TKO PFBL_IZN",
       "1000 1000 1000 1000 1500"},
      {"PFBLXXXX2",
       {},
       "Isplatnice",
       "PFBL_FBL PFBL_RBR PFBL_DAT PFBL_TKO PFBL_IZN",
       "1000 1000 1000 1000 1500"},
      {"PNALXXXX",
       {},
       "Putni nalozi",
       "PNAL_RBR PNAL_DAT DZAP_PRE PNAL_REL PNAL_UPT",
       "700 1000 2000 2000 1100"},
      // The daily report number shows only in the fiscal mode for Bosnia and Herzegovina.
      {"ZPOSXXXX",
       {{"DCFG_POS_POS", 1}},
       "Blagajna",
       "ZPRO_JED ZPRO_ISP ZPRO_RBR ZPRO_DAT ZPRO_VSP ZPRO_USR ZPRO_STA ZPRO_DI ZPRO_NAP -",
       "800 800 800 1200 1200 1000 1200 1000 2000 320"},
      {"ZPOSXXXX",
       {{"DCFG_POS_POS", 2}},
       "Blagajna",
       "ZPRO_JED ZPRO_ISP ZPRO_RBR ZPRO_DAT ZPRO_VSP ZPRO_USR ZPRO_STA ZPRO_NAP -",
       "800 800 800 1200 1200 1000 1200 2000 320"},
      {"ZPISXXXX",
       {},
       "Pomoćne isprave",
       "ZPIS_JED ZPIS_ISP ZPIS_RBR ZPIS_DAT ZPIS_PAR ZPIS_NPAR ZPIS_BNAR ZPIS_VSP ZPIS_VPL "
       "ZPIS_USR ZPIS_STA ZPIS_RAC",
       "800 800 800 1200 1000 2500 1440 1200 1600 1000 1200 2000"},
      {"TRANDART",
       {},
       "Artikli",
       "DART_SIF DART_NAZ DART_EAN DART_GRU DART_POR DART_TIP",
       "1500 3000 1500 1000 1000 200"},
      {"UITZAKXXXX",
       {},
       "Zaključci",
       "UITZAK_RBR UITZAK_DAT UITZAK_PAR UITZAK_NPAR",
       "1200 1200 1200 6000"},
      {"ZNABXXXX",
       {},
       "Otpremnice",
       "ZNAB_JED ZNAB_ISP ZNAB_RBR ZNAB_DAT ZNAB_PAR ZNAB_NPAR ZNAB_BPI ZNAB_DPI ZNAB_1RACUK "
       "ZNAB_USR",
       "800 800 800 1200 1000 2500 1200 1000 1200 1000"},
      {"JOPPDZOBRXXXX",
       {},
       "JOPPD obrasci",
       "JOPPDZOBR_IDENT JOPPDZOBR_DAT JOPPDZOBR_OZNIZV JOPPDZOBR_VRSIZV JOPPDZOBR_BROBR "
       "JOPPDZOBR_NAP",
       "1000 1500 1000 1000 1000 2000"},
      {"COMMZUG",
       {},
       "Ugovori",
       "COMMZUG_SIF COMMZUG_PAR COMMZUG_NPAR COMMZUG_ART COMMZUG_NART COMMZUG_JART COMMZUG_USR "
       "COMMZUG_STA COMMZUG_NAP",
       "1600 1200 3000 1200 3000 520 1000 1000 2000"},
      {"WEBZNAR",
       {},
       "Narudžbe",
       "WEBZNAR_RBR WEBZNAR_DAT WEBZNAR_PAR WEBZNAR_NPAR WEBZNAR_VSP WEBZNAR_VPL WEBZNAR_USR "
       "WEBZNAR_STA WEBZNAR_RAC WEBZNAR_NAP",
       "1200 1200 1000 2500 1200 1600 1000 1200 2000 2000"},
      {"FPGPXXXXVPR4",
       {},
       "Promet",
       "FPGP_RAC FPGP_DAT FPGP_DUG FPGP_POT FPGP_VPR FPGP_ISP FPGP_RBR FPGP_POZ FPGP_MJT "
       "FPGP_KOM FPGP_DDUG FPGP_DPOT FPGP_TXT",
       "2000 1100 1400 1400 480 480 720 720 600 600 1400 1400 2000"},
      // Cash switched off: neither cash nor change; the card column moves up.
      {"TXXXXXX",
       {{"POS_NAPGOT", 1}, {"POS_NAPCEK", 1}},
       "Računi",
       "PPOS_BLR PPOS_NPAR PPOS_RPAR PPOS_VRN PPOS_VSP PPOS_MPVSP PPOS_PKAR PPOS_PVIR PPOS_POST "
       "PPOS_DAT PPOS_TIME PPOS_USR",
       "700 1500 1500 500 1400 1400 1000 1000 1000 1200 1000 1000"},
      // Tips recorded, card switched off: no card tip; fiscal identifiers in the Croatian mode.
      {"TTMP993",
       {{"POS_NAPOJNICA", 1}, {"POS_NAPKAR", 1}, {"DCFG_POS_POS", 2}},
       "Računi",
       "TMP_BLR TMP_NPAR TMP_RPAR TMP_VRN TMP_VSP TMP_MPVSP TMP_PGOT TMP_PCEK TMP_PVIR TMP_POST "
       "TMP_PVRA TMP_NGOT TMP_NCEK TMP_NVIR TMP_NOST TMP_DAT TMP_TIME TMP_JIR TMP_ZASTKOD TMP_USR",
       "700 1500 1500 500 1400 1400 1000 1000 1000 1000 1000 1000 1000 1000 1000 1200 1000 2000 "
       "2000 1000"},
      // A cashier of customer profile 2 sees no amounts but the tips; an administrator all.
      {"TTMP993",
       {{"POS_NAPOJNICA", 1}, {"DCFG_KOR", 2}, {"SUSR_TYP", 2}},
       "Računi",
       "TMP_BLR TMP_NPAR TMP_RPAR TMP_VRN TMP_NGOT TMP_NKAR TMP_NCEK TMP_NVIR TMP_NOST TMP_DAT "
       "TMP_TIME TMP_USR",
       "700 1500 1500 500 1000 1000 1000 1000 1000 1200 1000 1000"},
      {"TTMP993",
       {{"DCFG_KOR", 2}, {"SUSR_TYP", 0}},
       "Računi",
       "TMP_BLR TMP_NPAR TMP_RPAR TMP_VRN TMP_VSP TMP_MPVSP TMP_PGOT TMP_PKAR TMP_PCEK TMP_PVIR "
       "TMP_POST TMP_PVRA TMP_DAT TMP_TIME TMP_USR",
       "700 1500 1500 500 1400 1400 1000 1000 1000 1000 1000 1000 1200 1000 1000"},
  };
  for (const Case& c : cases) {
    const GridLayout g = GridLayout::Build(c.id, settings(c.settings));
    EXPECT_EQ(g.formCaption, QString::fromUtf8(c.title)) << c.id;
    EXPECT_EQ(shownFields(g), QString::fromUtf8(c.fields)) << c.id;
    EXPECT_EQ(shownWidths(g), QString::fromUtf8(c.widths)) << c.id;
  }
}

// The lookup browser's payroll, fixed-asset and small-inventory lists: captions, visible
// columns and the grid's width from the columns it counts; 20 rows each.
TEST(PickerLayouts, BrowserListsOfPayrollAndAssets) {
  struct Case {
    const char* id;
    const char* captions;
    int width;
    bool editable;
  };
  const Case cases[] = {
      {"ODTDJESEL", "|Šifra|Prezime|Ime|Mjesto|OIB|MBG|TIP", 12220, true},
      {"ODTDJE", "Šifra|Prezime|Ime|Mjesto|OIB|MBG|TIP|Akt.", 12120, true},
      {"ODTPRI", "Šifra|Naziv|Tip|R.Sat|R.Iznos|T.Iznos|R.Ucinak|Koeficijent|Napomena", 5840,
       false},
      {"ODTNZP",
       "Šifra|Grupa|SZB|Svrha|Opis plaćanja|Primatelj|Iban primatelja|Mod|Poziv na broj "
       "primatelja|Uplatitelj|Iban uplatitelja|Mod|Poziv na broj uplatitelja",
       8610, false},
      {"TOSK",
       "Šifra OS|Naziv OS|PJ|Konto|Grupa|Dat.nabave|Nab.vrij.|Isp.vrij.|Sad.vrij.|Dat.rashoda|Akt.",
       14300, false},
      {"TSIK",
       "Šifra SI|Naziv SI|PJ|Konto|Grupa|Dat.nabave|Količina|Nab.vrij.|Isp.vrij.|Sad.vrij.|Dat."
       "rashoda|Akt.",
       15100, false},
  };
  for (const Case& c : cases) {
    const GridLayout g = GridLayout::Build(c.id, LayoutSettings());
    QStringList captions;
    for (const GridColumn& col : g.columns) {
      EXPECT_TRUE(col.visible) << c.id;
      captions << col.caption;
    }
    EXPECT_EQ(captions.join(u'|'), QString::fromUtf8(c.captions)) << c.id;
    EXPECT_EQ(g.width, c.width) << c.id;
    EXPECT_EQ(g.rows, 20) << c.id;
    EXPECT_EQ(g.editable, c.editable) << c.id;
    EXPECT_TRUE(g.formCaption.isEmpty()) << c.id;
  }
  EXPECT_TRUE(GridLayout::Build("ODTDJESEL", LayoutSettings()).columns[0].checkBox);
}

// What cells show: status texts, empty zeros and numbers, red only where the list asks for it,
// the empty due date, value items of the payroll and asset lists.
TEST(PickerLayouts, CellTexts) {
  struct Case {
    const char* id;
    const char* field;
    QVariant value;
    const char* shown;
    bool red;
  };
  const Case cases[] = {
      {"ZOTPXXXX", "ZOTP_STA", 1, "zaključeno", false},
      {"ZOTPXXXX", "ZOTP_STA", 0, "", false},
      {"ZOTPXXXX", "ZOTP_STA", 2, "2", false},
      {"ZOTPXXXX", "ZOTP_RBR", 0, "", false},
      {"ZOTPXXXX", "ZOTP_VSP", 0, "", false},
      {"ZOTPXXXX", "ZOTP_VSP", QVariant(), "", false},
      {"ZOTPXXXX", "ZOTP_VSP", -12.5, "-12,50", true},
      {"ROSTXXXX", "ROST_UKOL", -3, "-3,00", true},
      {"ROSTXXXX", "ROST_SKOL", -3, "-3,00", false},  // no red in the balance
      {"ROATXXXX", "ROAT_STANJE", -1.25, "-1,250", true},
      {"FOSTXXXX", "FOST_VAL", QDate(1899, 12, 30), "", false},
      {"FOSTXXXX", "FOST_VAL", QDate(2024, 4, 1), "01.04.2024", false},
      {"FOSTXXXX", "FOST_DUG", -12.5, "-12,50", true},
      {"COMMZUG", "COMMZUG_STA", 1, "zaključeno", false},
      {"TRANDART", "DART_TIP", -1, "-1", false},
      {"ZPOSXXXX", "ZPRO_DI", 0, "", false},
      {"ZPOSXXXX", "ZPRO_DI", 1234, "1234", false},
      {"TTMP993", "TMP_VRN", 2, "R2", false},
      {"TTMP993", "TMP_VRN", 0, "", false},
      {"ODTPRI", "ODTPRI_RSAT", 1, "D", false},
      {"ODTPRI", "ODTPRI_RSAT", 0, "", false},
      {"ODTPRI", "ODTPRI_KFC", 1.5, "1,5000", false},
      {"ODTDJE", "ODTDJE_AKT", 1, "N", false},
      {"ODTNZP", "ODTNZP_SZB", 1, "DA", false},
      {"TOSK", "TOSK_NABV", 0, "", false},
      {"TSIK", "TSIK_KOL", 3, "3,00", false},
  };
  for (const Case& c : cases) {
    const GridLayout g = GridLayout::Build(c.id, LayoutSettings());
    const int i = g.ColumnOfField(c.field);
    ASSERT_GE(i, 0) << c.id << " " << c.field;
    const QString text = g.columns[i].Text(c.value);
    EXPECT_EQ(text, QString::fromUtf8(c.shown)) << c.id << " " << c.field;
    EXPECT_EQ(g.columns[i].redNegatives && text.contains(u'-'), c.red) << c.id << " " << c.field;
  }
}

// "ZPOSXXXX" opens on its last row; the other lists where the caller left them.
TEST(PickerLayouts, OnlyThePointOfSaleListOpensOnItsLastRow) {
  EXPECT_TRUE(GridLayout::Build("ZPOSXXXX", LayoutSettings()).lastRow);
  EXPECT_FALSE(GridLayout::Build("ZPROXXXX", LayoutSettings()).lastRow);
  EXPECT_FALSE(GridLayout::Build("ZRNLXXXX", LayoutSettings()).lastRow);
}

// The browser's further code lists: what shows, how high the grid is in twips (its rows at the
// browser's 380 twips or at the list's own row height), and the settings that switch columns.
TEST(BrowserLayouts, ShownColumnsAndHeights) {
  struct Case {
    const char* id;
    Settings settings;
    const char* fields;
    int height;
  };
  const Case cases[] = {
      {"FANA", {}, "FANA_SIF FANA_NAZ", 7600},
      {"OJED", {}, "OJED_SIF OJED_NAZ OJED_ADR", 6080},
      {"PDVOXXXX",
       {},
       "PDVO_RBR PDVO_OD PDVO_DO PDVO_P_4 PDVO_P_5 PDVO_P_6 PDVO_OBR PDVO_NAP",
       4940},
      {"FOST", {}, "FOST_RAC FOST_DVO FOST_VAL FOST_DUG FOST_POT FOST_VPR", 4560},
      {"MLJERCPT", {}, "MLJERCPT_SIF MLJERCPT_ART", 3800},
      {"DREL", {{"DCFG_PN_RELACIJA", 2}}, "DREL_SIF DREL_NAZ DREL_ZEM DREL_UDA", 7600},
      {"DREL", {{"DCFG_PN_RELACIJA", 1}}, "DREL_SIF DREL_OD DREL_DO DREL_ZEM DREL_UDA", 7600},
      {"PDOKJOB", {}, "PDOK_JOB", 7600},
      {"DEPOZDOKREG", {}, "DEPOZDOK_REG -", 7600},
      {"GDPRAOOP", {}, "GDPRAOOP_NAZOBR", 3800},
      {"TOSJ", {}, "TOSJ_SIF TOSJ_NAZ TOSJ_ULI TOSJ_MJE", 6080},
      {"JOPPDT71", {}, "JOPPDT71_SIF JOPPDT71_NAZ", 5200},
      {"JOPPDT8", {}, "JOPPDT8_SIF JOPPDT8_NAZ", 5200},
      {"JOPPDTNPR", {}, "JOPPDTNPR_SIF JOPPDTNPR_NAZ", 7500},
      {"JOPPDTSPO", {}, "JOPPDTSPO_SIF JOPPDTSPO_NAZ", 3800},
  };
  for (const Case& c : cases) {
    const GridLayout g = GridLayout::Build(c.id, settings(c.settings));
    QStringList shown;
    for (const GridColumn& col : g.columns)
      if (col.visible && col.width > 0) shown << (col.field.isEmpty() ? "-" : col.field);
    EXPECT_EQ(shown.join(u' '), QString::fromUtf8(c.fields)) << c.id;
    EXPECT_EQ(g.rows * (g.rowHeight > 0 ? g.rowHeight : 380), c.height) << c.id;
  }
  // The long JOPPD descriptions wrap onto further lines of their row; the short ones do not.
  for (const char* id : {"JOPPDTSPO", "JOPPDT71", "JOPPDTNPR", "JOPPDT8"})
    EXPECT_TRUE(GridLayout::Build(id, LayoutSettings()).columns[1].wrap) << id;
  EXPECT_FALSE(GridLayout::Build("JOPPDTPIZ", LayoutSettings()).columns[1].wrap);
  // Marking columns show as check boxes.
  EXPECT_TRUE(GridLayout::Build("DBRK", LayoutSettings()).columns[6].checkBox);
  EXPECT_TRUE(GridLayout::Build("GSTS", LayoutSettings()).columns[3].checkBox);
}

TEST(BrowserLayouts, CellTexts) {
  struct Case {
    const char* id;
    const char* field;
    QVariant value;
    const char* shown;
  };
  const Case cases[] = {
      {"PDVOXXXX", "PDVO_OBR", 1, "DA"},
      {"PDVOXXXX", "PDVO_OBR", 0, ""},
      {"PDVOXXXX", "PDVO_P_4", 1234.5, "1.234,50"},
      {"ZPZOXXXX", "ZPZO_OBR", 1, "DA"},
      {"DBRK", "DBRK_AKT", 1, "N"},
      {"ODTGRU", "ODTGRU_NIZ", 1, "D"},
      {"ODTGRU", "ODTGRU_NIZ", 0, ""},
      {"ODTKPD", "ODTKPD_AKT", 1, "DA"},
      {"ODTKPD", "ODTKPD_AKT", 0, ""},
      {"ODTDOP", "ODTDOP_STO", 0, ""},
      {"ODTDOP", "ODTDOP_STO", QVariant(), ""},
      {"ODTNIO", "ODTNIO_IZN", 12.34, "12,3"},
      {"ODTOLA", "ODTOLA_KFC", 0.125, "0,125"},
      {"DSTR", "DSTR_CSR", -8, "-8,00"},
      {"TOSA", "TOSA_ST1", 0, ""},
      {"TOSA", "TOSA_ST1", 25, "25,00"},
      {"DKST", "DKST_ST1", 0, ""},
  };
  for (const Case& c : cases) {
    const GridLayout g = GridLayout::Build(c.id, LayoutSettings());
    const int i = g.ColumnOfField(c.field);
    ASSERT_GE(i, 0) << c.id << " " << c.field;
    EXPECT_EQ(g.columns[i].Text(c.value), QString::fromUtf8(c.shown)) << c.id << " " << c.field;
  }
  EXPECT_EQ(GridLayout::Build("TOSA", LayoutSettings()).columns[2].align, 1);
}
