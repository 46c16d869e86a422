#include "lookup/gridlayout.h"
#include "lookup/gridlayoutdata.h"
#include "lookup/layoutsettings.h"
#include "lookupcompany.h"

#include <gtest/gtest.h>
#include <QDate>

namespace {

// The company settings as a new company has them.
LayoutSettings defaults() {
  LayoutSettings s;
  s.Set("DCFG_TRG_PART_ORDER", 2);
  s.Set("DCFG_TRG_DART_ORDER", 2);
  s.Set("DCFG_DRZ", 1);
  s.Set("VALUTA", "EUR");
  return s;
}

QStringList captions(const GridLayout& g) {
  QStringList c;
  for (const GridColumn& col : g.columns) c << col.caption;
  return c;
}

QStringList shownFields(const GridLayout& g) {
  QStringList f;
  for (int i : g.DisplayOrder())
    if (g.columns[i].visible) f << g.columns[i].field;
  return f;
}

struct Col {
  const char* caption;
  const char* field;
  int width;
  int align;
  int headerAlign;
  const char* format;
};

void expectColumns(const GridLayout& g, std::initializer_list<Col> expected) {
  ASSERT_EQ(g.columns.size(), int(expected.size())) << g.id.toStdString();
  int i = 0;
  for (const Col& e : expected) {
    const GridColumn& c = g.columns[i++];
    EXPECT_EQ(c.caption, QString::fromUtf8(e.caption)) << e.field;
    EXPECT_EQ(c.field, QString::fromUtf8(e.field)) << e.caption;
    EXPECT_EQ(c.width, e.width) << e.field;
    EXPECT_EQ(c.align, e.align) << e.field;
    EXPECT_EQ(c.headerAlign, e.headerAlign) << e.field;
    EXPECT_EQ(c.format, QString::fromUtf8(e.format)) << e.field;
  }
}

}  // namespace

// Widths (before the record selectors), heights and column counts of every layout under
// the settings of a new company, as the lists give them.
TEST(GridLayout, EveryLayoutHasItsSize) {
  struct Case {
    const char* id;
    int width;
    int rows;
    int columns;
  };
  const Case cases[] = {
      {"DART", 11760, 20, 16},
      {"DARTDCIJ", 12400, 20, 26},
      {"DCZPDART", 12080, 20, 18},
      {"DGRU", 7200, 20, 3},
      {"DJMJ", 8520, 20, 4},
      {"DLOK", 7720, 20, 2},
      {"DGSA", 7720, 20, 2},
      {"DZSKPD", 5440, 20, 2},
      {"DWAT", 6120, 20, 2},
      {"DWAP", 10120, 20, 4},
      {"DWKA", 8120, 20, 3},
      {"DWOZ", 6120, 20, 2},
      {"MINV", 4560, 16, 2},
      {"PART", 8920, 20, 18},
      {"DAOT", 10120, 20, 5},
      {"DVPS", 14100, 20, 8},
      {"DKOS", 10600, 20, 7},
      {"KOME", 10600, 20, 7},
      {"DUGO", 9560, 20, 4},
      {"DRTG", 3720, 10, 3},
      {"DKPR", 8320, 20, 5},
      {"GSST", 12800, 20, 7},
      {"DPTT", 9040, 20, 5},
      {"DZEM", 9500, 20, 7},
      {"DBAN", 10000, 20, 4},
      {"FKON", 17040, 20, 13},
      {"FISP", 9000, 20, 4},
      {"FANS", 6800, 20, 3},
      {"DZSK", 10060, 20, 3},
      {"DFBL", 7800, 20, 4},
      {"MJTR", 9000, 20, 6},
      {"DVAL", 11840, 20, 8},
      {"DPOR", 11840, 10, 8},
      {"DVPL", 8000, 20, 2},
      {"NZPNAMPLA", 6120, 20, 2},
      {"NZPDZEM", 6120, 20, 2},
      {"VAGADODV", 11400, 20, 20},
      {"VAGADVAG", 7000, 20, 3},
      {"VAGADART", 5000, 20, 2},
      {"VAGADIST", 5000, 20, 2},
      {"PJED", 8400, 16, 9},
      {"RISP", 9000, 16, 9},
      {"SUSR", 8000, 12, 3},
      {"DTXT", 10640, 20, 3},
      {"DSIFPIS", 7960, 20, 3},
      {"DSIFDART_EDT0", 7960, 20, 3},
      {"DSIFPNAL", 7960, 20, 3},
      {"ZIOT", 8120, 20, 4},
      {"DRNL", 9360, 20, 2},
      {"DLIN", 7120, 20, 2},
      {"DOBPNAR", 8840, 20, 18},
      {"FISSZB", 9000, 20, 14},
      {"ODTOPC", 13120, 20, 8},
      {"OTPADTLOK", 11000, 20, 6},
      {"OTPADTKBO", 9560, 20, 4},
      {"OTPADTVDJ", 9000, 20, 3},
      {"OTPADTNKD", 7560, 20, 2},
      {"ISNOME", 8120, 20, 3},
      // The transaction picker's lists (their width is the window's business).
      {"FOSTXXXX", 15700, 20, 15},
      {"ROATXXXX", 17300, 20, 13},
      {"ZOTPXXXX", 14440, 20, 12},
      {"ROSTXXXX", 10300, 20, 8},
      {"ZPROXXXX", 13540, 20, 11},
      {"SETZRNXXXX", 12740, 20, 11},
      {"LOSTXXXX", 8900, 20, 7},
      {"KPRKXXXX", 10600, 20, 6},
      {"EDOK", 16920, 20, 11},
      {"DPNP", 13700, 20, 7},
      {"FZGPXXXX", 8600, 20, 8},
      {"PFBLXXXX1", 5500, 20, 5},
      {"PFBLXXXX2", 5500, 20, 5},
      {"PNALXXXX", 6800, 20, 5},
      {"ZPOSXXXX", 10320, 20, 10},
      {"ZPISXXXX", 15540, 20, 12},
      {"TRANDART", 8200, 20, 6},
      {"UITZAKXXXX", 9600, 20, 4},
      {"ZNABXXXX", 11500, 20, 10},
      {"JOPPDZOBRXXXX", 7500, 20, 6},
      {"COMMZUG", 14520, 20, 9},
      {"WEBZNAR", 14900, 20, 10},
      {"FPGPXXXXVPR4", 14300, 20, 13},
      {"TXXXXXX", 16200, 20, 15},
      {"TTMP993", 16200, 20, 15},
      // Payroll, fixed assets and small inventory.
      {"ODTDJESEL", 12220, 20, 8},
      {"ODTDJE", 12120, 20, 8},
      {"ODTPRI", 5840, 20, 9},
      {"ODTNZP", 8610, 20, 13},
      {"TOSK", 14300, 20, 11},
      {"TSIK", 15100, 20, 12},
      // Further ledger, trade, service, weighbridge, payroll, JOPPD, fixed-asset, Intrastat,
      // GDPR and waste code lists.
      {"FANA", 7240, 20, 2},
      {"DPBL", 9000, 20, 2},
      {"DKST", 6000, 20, 2},
      {"FOST", 6400, 12, 6},
      {"PDVOXXXX", 4840, 13, 8},
      {"ZPZOXXXX", 5000, 13, 3},
      {"DVUI", 10560, 20, 3},
      {"DBRK", 10600, 20, 7},
      {"DREL", 16400, 20, 6},
      {"DPGR", 7320, 20, 2},
      {"DPPG", 7320, 20, 2},
      {"DSTR", 9320, 20, 3},
      {"DPOS", 7000, 20, 3},
      {"PDOKJOB", 6360, 20, 2},
      {"DEPOZDOKREG", 7720, 20, 2},
      {"OJED", 7560, 16, 3},
      {"DPRS", 7720, 20, 2},
      {"GSTS", 8000, 20, 4},
      {"GSTG", 9000, 20, 2},
      {"GSTT", 9000, 20, 2},
      {"SETZRN", 8120, 20, 4},
      {"VAGATOBR", 3000, 20, 2},
      {"MLJERCPT", 11240, 10, 2},
      {"DNPRRCPT", 11240, 10, 2},
      {"ODTJED", 8280, 16, 4},
      {"ODTGRU", 9240, 16, 4},
      {"ODTDOP", 7120, 20, 3},
      {"ODTOLA", 7120, 20, 3},
      {"ODTNIO", 10160, 20, 8},
      {"ODTPOR", 9120, 20, 4},
      {"ODTPRZ", 7120, 20, 3},
      {"ODVOBR", 13120, 20, 2},
      {"ODVOBV", 13120, 20, 2},
      {"ODVOSI", 13120, 20, 2},
      {"ODVSTA", 13120, 20, 2},
      {"ODOPAR", 9220, 20, 7},
      {"ODUPAR", 7120, 20, 2},
      {"ODAPAR", 7120, 20, 2},
      {"ODSPAR", 7120, 20, 2},
      {"ODTKPD", 10520, 20, 8},
      {"DZAP", 17000, 20, 9},
      {"PNZP", 8120, 20, 4},
      {"JOPPDTPIZ", 11120, 10, 2},
      {"JOPPDTSPO", 11440, 10, 2},
      {"JOPPDTPOD", 11440, 10, 2},
      {"JOPPDTNPR", 11240, 10, 2},
      {"JOPPDTNIO", 11240, 10, 2},
      {"JOPPDT71", 11240, 10, 2},
      {"JOPPDT72", 11240, 10, 2},
      {"JOPPDT8", 11240, 10, 2},
      {"JOPPDT9", 11240, 10, 2},
      {"TOSJ", 10000, 16, 4},
      {"TOSA", 7120, 20, 3},
      {"TOSI", 7000, 20, 3},
      {"ISJMJE", 9120, 20, 3},
      {"ISTORO", 7320, 20, 2},
      {"ISVROB", 7320, 20, 2},
      {"ISVRPO", 7320, 20, 2},
      {"ISVRIS", 7320, 20, 2},
      {"ISMJIS", 7320, 20, 2},
      {"ISVRPR", 7320, 20, 2},
      {"ISZEEU", 7320, 20, 2},
      {"ISZEWE", 7320, 20, 2},
      {"TIPL", 7320, 20, 2},
      {"GDPRIZV", 8240, 10, 2},
      {"GDPRISP", 8240, 10, 2},
      {"GDPRAOOP", 6240, 10, 2},
      {"OTPADTTOT", 9000, 20, 3},
      {"OTPADTHOO", 9000, 20, 3},
      {"OTPADTFSO", 9000, 20, 3},
      {"OTPADTNPO", 9000, 20, 3},
      {"OTPADONTO", 6560, 20, 3},
  };
  const LayoutSettings s = defaults();
  for (const Case& c : cases) {
    const GridLayout g = GridLayout::Build(c.id, s);
    EXPECT_FALSE(g.name.isEmpty()) << c.id;
    EXPECT_EQ(g.width, c.width) << c.id;
    EXPECT_EQ(g.rows, c.rows) << c.id;
    EXPECT_EQ(g.columns.size(), c.columns) << c.id;
  }
  // Every layout of the data is among the cases, and every condition of it reads.
  EXPECT_EQ(gridlayout_data::Layouts().size(), std::size(cases) - 3);
  for (const auto& col : gridlayout_data::Columns()) {
    bool ok = true;
    if (col.when) s.Holds(QString::fromUtf8(col.when), &ok);
    EXPECT_TRUE(ok) << col.when;
  }
  for (const auto& r : gridlayout_data::Rules()) {
    bool ok = true;
    if (r.when) s.Holds(QString::fromUtf8(r.when), &ok);
    EXPECT_TRUE(ok) << r.when;
  }
}

TEST(GridLayout, UnknownIdKeepsTheTwoEmptyColumns) {
  // Ids are compared with their letter case.
  const GridLayout g = GridLayout::Build("part", defaults());
  EXPECT_TRUE(g.name.isEmpty());
  ASSERT_EQ(g.columns.size(), 2);
  EXPECT_TRUE(g.columns[0].field.isEmpty());
  EXPECT_TRUE(g.columns[1].caption.isEmpty());
  EXPECT_EQ(g.width, 0);
}

TEST(GridLayout, PartnersColumnByColumn) {
  LayoutSettings s = defaults();
  expectColumns(GridLayout::Build("PART", s),
                {{"Naziv partnera", "PART_NAZ", 4000, -1, -1, ""},
                 {"Šifra", "PART_SIF", 1280, -1, -1, ""},
                 {"Zemlja", "PART_DRZ", 700, 0, 0, ""},
                 {"PTT", "PART_PTT", 700, 0, 0, ""},
                 {"Mjesto", "PART_MJE", 2000, 0, 0, ""},
                 {"Ulica i kućni broj", "PART_ULI", 1600, 0, 0, ""},
                 {"OIB", "PART_OIB", 1400, 0, 0, ""},
                 {"Matični broj", "PART_MBR", 1600, 0, 0, ""},
                 {"PDV broj", "PART_PDVID", 1400, 0, 0, ""},
                 {"IBAN", "PART_IBAN", 2000, 0, 0, ""},
                 {"RS", "PART_RSUSTAV", 300, 2, 2, "#"},
                 {"Rabat", "PART_ORAB", 800, 1, 1, "##0.00"},
                 {"Dana", "PART_BDAN", 800, 1, 1, "##0"},
                 {"St.", "PART_ISTA", 460, -1, -1, ""},
                 {"Napomena", "PART_TXT", 2000, -1, -1, ""},
                 {"Saldo(Dug)", "PART_SDUG", 1000, 1, 1, "###,###,##0.00;;#;#"},
                 {"Saldo(Pot)", "PART_SPOT", 1000, 1, 1, "###,###,##0.00;;#;#"},
                 {"A", "PART_AKT", 320, 2, 2, ""}});

  s.Set("DCFG_TRG_PART_ORDER", 1);
  s.Set("DCFG_TRG_PAR_SN", 1);
  s.Set("TRGOTPAD", 1);
  s.Set("TRGPESTICIDI", 1);
  const GridLayout all = GridLayout::Build("PART", s);
  EXPECT_EQ(captions(all), (QStringList{"Šifra",
                                        "Skr.naziv partnera",
                                        "Zemlja",
                                        "PTT",
                                        "Mjesto",
                                        "Ulica i kućni broj",
                                        "OIB",
                                        "Matični broj",
                                        "PDV broj",
                                        "P/F",
                                        "eOnto",
                                        "IBAN",
                                        "RS",
                                        "Rabat",
                                        "Dana",
                                        "St.",
                                        "Napomena",
                                        "Saldo(Dug)",
                                        "Saldo(Pot)",
                                        "A",
                                        "Naziv partnera",
                                        "Broj iskaznice"}));
  EXPECT_EQ(all.width, 8920);

  // Bosnia and Herzegovina, Kosovo: no OIB or VAT number, the registration number as MB/JIB.
  for (int drz : {2, 3, 4}) {
    LayoutSettings b = defaults();
    b.Set("DCFG_DRZ", drz);
    const GridLayout g = GridLayout::Build("PART", b);
    const bool bih = drz != 4;
    EXPECT_EQ(g.columns[g.ColumnOfField("PART_MBR")].caption, bih ? "MB/JIB" : "Matični broj")
        << drz;
    EXPECT_EQ(g.columns[g.ColumnOfField("PART_OIB")].visible, !bih) << drz;
    EXPECT_EQ(g.columns[g.ColumnOfField("PART_PDVID")].visible, !bih) << drz;
  }
}

TEST(GridLayout, ChartOfAccountsColumnByColumnWithKindsFromTheDatabase) {
  LookupCompany c;
  ASSERT_TRUE(c.create({163}));
  c.exec("DELETE FROM FANA");
  c.exec("INSERT INTO FANA (FANA_SIF, FANA_NAZ) VALUES (1, 'Partneri'), (2, 'Djelatnici')");
  const GridLayout g = GridLayout::Build("FKON", defaults(), &c.conn());
  expectColumns(g, {{"Broj konta", "FKON_SIF", 1000, -1, -1, ""},
                    {"Naziv konta", "FKON_NAZ", 6000, -1, -1, ""},
                    {"Duguje", "FKON_DUG", 1400, 1, 1, "###,###,##0.00;;#;#"},
                    {"Potražuje", "FKON_POT", 1400, 1, 1, "###,###,##0.00;;#;#"},
                    {"Saldo", "FKON_SAL", 1400, 1, 1, "###,###,##0.00;;#;#"},
                    {"Analitika", "FKON_ANA", 1000, 2, 2, ""},
                    {"KOM?", "FKON_KOM", 720, 2, 2, ""},
                    {"MT/PC?", "FKON_MJT", 720, 2, 2, ""},
                    {"UG/PO?", "FKON_JOB", 720, 2, 2, ""},
                    {"RNL?", "FKON_RNL", 720, 2, 2, ""},
                    {"DK?", "FKON_DEV", 720, 2, 2, ""},
                    {"KPI?", "FKON_KPI", 720, 2, 2, ""},
                    {"Akt", "FKON_AKT", 520, 2, 2, ""}});
  EXPECT_EQ(shownFields(g).first(3), (QStringList{"FKON_SIF", "FKON_NAZ", "FKON_ANA"}));
  EXPECT_TRUE(g.filterBeginsWith);
  const GridColumn& ana = g.columns[5];
  EXPECT_EQ(ana.Text(0), "");
  EXPECT_EQ(ana.Text(2), "Djelatnici");
  EXPECT_EQ(ana.Text(9), "9");  // a kind the list lacks shows as stored
  EXPECT_EQ(g.columns[6].Text(1), "D");
  EXPECT_EQ(g.columns[12].Text(1), "N");
  EXPECT_EQ(g.columns[12].Text(0), "");

  // Without the kinds table only the empty kind is translated.
  LookupCompany bare;
  ASSERT_TRUE(bare.create({}));
  const GridLayout none = GridLayout::Build("FKON", defaults(), &bare.conn());
  EXPECT_EQ(none.columns[5].values.size(), 1);
}

TEST(GridLayout, SupplierOrderLinesColumnByColumn) {
  const char* amount = "###,###,##0.00;;#;#";
  const GridLayout g = GridLayout::Build("DOBPNAR", defaults());
  expectColumns(g, {{"Broj narudžbe", "DOBPNAR_RBR", 1000, -1, -1, ""},
                    {"Datum narudžbe", "DOBPNAR_DAT", 1200, -1, -1, "dd.mm.yyyy"},
                    {"Šifra artikla", "DOBPNAR_ART", 1000, 0, 0, ""},
                    {"Nazov artikla", "DOBPNAR_NART", 2000, 0, 0, ""},
                    {"Naručeno", "DOBPNAR_KOL", 1200, 1, 1, amount},
                    {"Isporučeno", "DOBPNAR_IUKK", 1200, 1, 1, amount},
                    {"Datum(1)", "DOBPNAR_I01D", 1000, 0, 0, "dd.mm.yyyy"},
                    {"Isprava(1)", "DOBPNAR_I01I", 1000, 0, 0, ""},
                    {"Količina(1)", "DOBPNAR_I01K", 1000, 1, 1, amount},
                    {"Napomena(1)", "DOBPNAR_I01N", 1000, 0, 0, ""},
                    {"Datum(2)", "DOBPNAR_I02D", 1000, 0, 0, "dd.mm.yyyy"},
                    {"Isprava(2)", "DOBPNAR_I02I", 1000, 0, 0, ""},
                    {"Količina(2)", "DOBPNAR_I02K", 1000, 1, 1, amount},
                    {"Napomena(2)", "DOBPNAR_I02N", 1000, 0, 0, ""},
                    {"Datum(3)", "DOBPNAR_I03D", 1000, 0, 0, "dd.mm.yyyy"},
                    {"Isprava(3)", "DOBPNAR_I03I", 1000, 0, 0, ""},
                    {"Količina(3)", "DOBPNAR_I03K", 1000, 1, 1, amount},
                    {"Napomena(3)", "DOBPNAR_I03N", 1000, 0, 0, ""}});
  EXPECT_EQ(g.columns[5].Text(0.0), "");
  EXPECT_EQ(g.columns[5].Text(1234.5), "1.234,50");
  EXPECT_EQ(g.columns[5].Text(-12.5), "-12,50");
  EXPECT_EQ(g.columns[1].Text(QDate(2024, 3, 1)), "01.03.2024");
}

TEST(GridLayout, ArticleListsFollowTheSettings) {
  LayoutSettings s = defaults();
  s.Set("DCFG_TRG_DART_ORDER", 1);
  s.Set("DCFG_TRG_ART_SN", 1);
  EXPECT_EQ(captions(GridLayout::Build("DART", s)).first(3),
            (QStringList{"Šifra", "Skr.naziv", "Naziv"}));
  s.Set("DCFG_KOR", 7);  // this profile never shows the short name
  EXPECT_EQ(captions(GridLayout::Build("DART", s)).first(3), (QStringList{"Šifra", "Naziv", "JM"}));

  for (int maxLen : {19, 20}) {
    LayoutSettings m = defaults();
    m.Set("TRGMAXLENSIFART", maxLen);
    for (const char* id : {"DART", "DARTDCIJ", "DCZPDART"}) {
      const GridLayout g = GridLayout::Build(id, m);
      const int code = g.ColumnOfField(QString(id) == "DCZPDART" ? "DCZP_ART" : "DART_SIF");
      EXPECT_EQ(g.columns[code].width, maxLen == 20            ? 2800
                                       : QString(id) == "DART" ? 1500
                                                               : 1440)
          << id;
    }
  }

  // The catalogue numbers: their text column after the code, captioned, with tips.
  LayoutSettings k = defaults();
  k.Set("DCFG_TRG_ADDKAT", 1);
  GridLayout art = GridLayout::Build("DART", k);
  EXPECT_FALSE(art.columns[art.ColumnOfField("DART_KAT")].visible);
  EXPECT_EQ(art.columns[art.ColumnOfField("DART_TXTEU")].caption, "Kataloški broj");
  EXPECT_EQ(shownFields(art).first(3), (QStringList{"DART_NAZ", "DART_SIF", "DART_TXTEU"}));
  EXPECT_TRUE(art.cellTips);
  EXPECT_TRUE(art.rowStyle);
  k.Set("DCFG_KOR", 14);  // keeps the text in its place and wraps the name
  art = GridLayout::Build("DART", k);
  EXPECT_EQ(shownFields(art).last(2), (QStringList{"DART_TXT", "DART_TXTEU"}));
  EXPECT_TRUE(art.columns[0].wrap);
}

TEST(GridLayout, ArticlePricesAndTheirAdjustments) {
  struct Pak {
    int pakiranje, komadi, kor;
    const char* caption;
    int width;
    bool visible;
  };
  for (const Pak& p : {Pak{1, 0, 0, "Pak.", 600, true}, Pak{1, 1, 0, "Kom.", 600, true},
                       Pak{0, 0, 57, "KG/M", 600, true}, Pak{0, 0, 0, "Pak.", 0, false}}) {
    LayoutSettings s = defaults();
    s.Set("DCFG_TRG_PAKIRANJE", p.pakiranje);
    s.Set("DCFG_TRG_KOMADI", p.komadi);
    s.Set("DCFG_KOR", p.kor);
    const GridLayout g = GridLayout::Build("DARTDCIJ", s);
    const GridColumn& c = g.columns[g.ColumnOfField("DART_PAK")];
    EXPECT_EQ(c.caption, p.caption) << p.caption;
    EXPECT_EQ(c.width, p.width) << p.caption;
    EXPECT_EQ(c.visible, p.visible) << p.caption;
  }

  LayoutSettings s = defaults();
  s.Set("DCFG_TRG_BACKCOLOR_KOL", 0xC0FFC0);
  s.Set("DCFG_TRG_BACKCOLOR_CSP", 0x80000005);  // the system window colour is no colour
  s.Set("TRGVNARCIJ", 1);
  s.Set("TRGPESTICIDI", 1);
  GridLayout g = GridLayout::Build("DARTDCIJ", s);
  g.Adjust(s);
  auto col = [&](const char* f) { return g.columns[g.ColumnOfField(f)]; };
  EXPECT_EQ(col("DCIJ_CBP").caption, "Cij.bez PDV(EUR)");
  EXPECT_EQ(col("DCIJ_NC").caption, "Zad.nab.cij.(EUR)");
  EXPECT_EQ(col("DCIJ_ZAL").backColor, 0xC0FFC0);
  EXPECT_EQ(col("DCIJ_CSP").backColor, -1);
  EXPECT_TRUE(col("DCIJ_REZ").FormatEvent());
  EXPECT_FALSE(col("DCIJ_REZ").visible);
  EXPECT_TRUE(col("DCIJ_NAR").visible);
  EXPECT_FALSE(col("DCIJ_MSR").visible);
  EXPECT_TRUE(col("DCIJ_NC").visible);
  EXPECT_FALSE(g.columns[g.ColumnOfCaption("MPC-5%")].visible);
  EXPECT_FALSE(col("DART_PICTURE").visible);
  // The plant-protection columns are appended but shown right after "VA".
  const QStringList shown = shownFields(g);
  const int va = shown.indexOf("DART_TIP");
  EXPECT_EQ(shown.mid(va, 4),
            (QStringList{"DART_TIP", "DART_SBP", "DART_SZBID", "DART_SZBPACKID"}));
  EXPECT_EQ(g.width, 12400);  // indexes 0 to 9 whatever stands there

  // A saved layout's columns get the adjustments too: purchase prices stay hidden from a
  // user who may not see them, a margin column is computed, profile 55 has six decimals.
  LayoutSettings u = defaults();
  u.Set("SUSR_NNC", 1);
  u.Set("DCFG_KOR", 55);
  GridLayout saved = GridLayout::Build("DARTDCIJ", u);
  saved.columns.resize(3);
  saved.columns[0].field = "DCIJ_CBP";
  saved.columns[1].field = "dcij_nc";
  saved.columns[2].caption = "Marža";
  saved.Adjust(u);
  EXPECT_EQ(saved.columns[0].format, "###,###,##0.000000;;#;#");
  EXPECT_FALSE(saved.columns[1].visible);
  EXPECT_TRUE(saved.columns[2].FormatEvent());
}

TEST(GridLayout, PartnerPriceList) {
  LayoutSettings s = defaults();
  s.Set("DCFG_KOR", 55);
  GridLayout g = GridLayout::Build("DCZPDART", s);
  EXPECT_EQ(g.caption, "CJENIK ZA PARTNERA");
  EXPECT_EQ(g.captionColor, 65280);
  EXPECT_EQ(g.columns[g.ColumnOfField("DCZP_CBP")].format, "###,###,##0.000000;;#;#");
  EXPECT_EQ(g.columns[g.ColumnOfField("DCZP_A_CBP")].format, "###,###,##0.00;;#;#");
  EXPECT_FALSE(g.columns[g.ColumnOfField("DART_PAK")].visible);
  EXPECT_EQ(g.columns[g.ColumnOfField("DCZP_A_OD")].Text(QDate(2024, 3, 1)), "01.03.24");
  EXPECT_EQ(g.columns[g.ColumnOfField("DCZP_SR")].Text(12.5), "12,50");
  EXPECT_EQ(g.columns[g.ColumnOfField("DCZP_SR")].Text(0), "");
  s.Set("DCFG_KOR", 57);
  g = GridLayout::Build("DCZPDART", s);
  EXPECT_TRUE(g.columns[g.ColumnOfField("DART_PAK")].visible);
  EXPECT_EQ(g.columns[g.ColumnOfField("DART_PAK")].caption, "Pak.");
}

// Value items and flags of the smaller lists, as their cells show them.
TEST(GridLayout, ValueItemsAndPresentations) {
  const LayoutSettings s = defaults();
  struct Case {
    const char* id;
    const char* field;
    QVariant value;
    const char* shown;
  };
  const Case cases[] = {
      {"DJMJ", "DJMJ_INT", 1, "CB"},
      {"DJMJ", "DJMJ_INT", 0, ""},
      {"DAOT", "DAOT_LIN", 3, "C"},
      {"DAOT", "DAOT_LIN", 0, ""},
      {"DKOS", "DKOS_AKT", 1, "N"},
      {"KOME", "KOME_AKT", 0, ""},
      {"DRTG", "DRTG_SIF", 0, ""},
      {"DRTG", "DRTG_DOD", 0, "0"},
      {"DZEM", "DZEM_VDN", 1234.5, "1.234,50"},
      {"DZEM", "DZEM_VDN", QVariant(), ""},
      {"VAGADODV", "VAGADODV_STA", 1, "zatvoreno"},
      {"VAGADODV", "VAGADODV_STA", 0, "otvoreno"},
      {"PJED", "PJED_MNV", 2, "FIFO"},
      {"PJED", "PJED_MNV", 0, "0"},
      {"PJED", "PJED_MNV", QVariant(), ""},
      {"RISP", "RISP_AKT", 1, "N"},
      {"DPOR", "DPOR_DVA", QDate(1899, 12, 30), ""},
      {"DPOR", "DPOR_DVA", QDate(2024, 1, 1), "01.01.2024"},
      {"DPOR", "DPOR_AKT", 1, "N"},
      {"FISP", "FISP_TIP", 0, "poč.stanje"},
      {"ODTOPC", "ODTOPC_PRZ", 0, ""},
      {"ODTOPC", "ODTOPC_PORST1", 12, "12,00"},
      {"DSIFPRO", "DSIF_BCK", 0, ""},
      {"DVAL", "DVAL_DAT", "20240105", "20240105"},
  };
  for (const Case& c : cases) {
    const GridLayout g = GridLayout::Build(c.id, s);
    const int i = g.ColumnOfField(c.field);
    ASSERT_GE(i, 0) << c.id << " " << c.field;
    EXPECT_EQ(g.columns[i].Text(c.value), QString::fromUtf8(c.shown)) << c.id << " " << c.field;
  }
  EXPECT_TRUE(GridLayout::Build("DKOS", s).columns[6].checkBox);
  EXPECT_TRUE(GridLayout::Build("DZEM", s).columns[6].checkBox);
  EXPECT_TRUE(GridLayout::Build("DGRU", s).columns[2].colorCell);
  EXPECT_TRUE(GridLayout::Build("DSIFPART_GRU", s).columns[2].colorCell);
  LayoutSettings pnp = defaults();
  pnp.Set("DCFG_TRG_PNP", 1);
  EXPECT_FALSE(GridLayout::Build("DPOR", s).columns[3].visible);
  EXPECT_TRUE(GridLayout::Build("DPOR", pnp).columns[3].visible);
  const GridLayout nzp = GridLayout::Build("NZPNAMPLA", s);
  EXPECT_FALSE(nzp.columns[1].visible);
  // The order setting leads with the name or the code, the width staying.
  LayoutSettings code = defaults();
  code.Set("DCFG_TRG_PART_ORDER", 1);
  code.Set("DCFG_TRG_DART_ORDER", 1);
  for (const char* id : {"DAOT", "GSST", "VAGADART"}) {
    EXPECT_EQ(GridLayout::Build(id, code).columns[0].caption, "Šifra") << id;
    EXPECT_NE(GridLayout::Build(id, s).columns[0].caption, "Šifra") << id;
    EXPECT_EQ(GridLayout::Build(id, code).width, GridLayout::Build(id, s).width) << id;
  }
  LayoutSettings pest = defaults();
  pest.Set("TRGPESTICIDI", 1);
  const GridLayout gsst = GridLayout::Build("GSST", pest);
  EXPECT_EQ(gsst.columns.size(), 8);
  EXPECT_EQ(gsst.width, 12800);
}

TEST(GridLayout, SettingsOfTheSession) {
  TestContext t;
  t.ctx.euro.CompanyGod = "2024";
  LayoutSettings s = LayoutSettings::FromSession();
  EXPECT_EQ(s.Number("DCFG_TRG_PART_ORDER"), 2);
  EXPECT_EQ(s.Number("DCFG_TRG_BRSIFADD"), 1);
  EXPECT_EQ(s.Text("VALUTA"), "EUR");
  EXPECT_EQ(GridLayout::Build("PART", s).columns[0].field, "PART_NAZ");
  t.ctx.session.user.SUSR_NNC = 1;
  t.ctx.session.settings.TRGPESTICIDI = 1;
  t.ctx.euro.CompanyGod = "2022";
  s = LayoutSettings::FromSession();
  EXPECT_EQ(s.Number("SUSR_NNC"), 1);
  EXPECT_EQ(s.Number("TRGPESTICIDI"), 1);
  EXPECT_EQ(s.Text("VALUTA"), "KN");
  t.ctx.euro.DCFG_DRZ = 2;
  t.ctx.euro.DCFG_VAL = "KM ";
  s = LayoutSettings::FromSession();
  EXPECT_EQ(s.Text("VALUTA"), "KM");
  EXPECT_EQ(GridLayout::Build("PART", s)
                .columns[GridLayout::Build("PART", s).ColumnOfField("PART_MBR")]
                .caption,
            "MB/JIB");
}
