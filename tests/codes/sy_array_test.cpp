#include <gtest/gtest.h>

#include <QRegularExpression>

#include "codes/sy_array.h"
#include "codes/xarraydb.h"
#include "company/sylibclscompany.h"
#include "support/testcontext.h"

using namespace sy_array;

namespace {

QStringList rows(const XArrayDB& a, int column = 1) {
  QStringList l;
  for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i) l << a.Text(i, column);
  return l;
}

}  // namespace

TEST(XArrayDB, BoundsAndCells) {
  XArrayDB a;
  EXPECT_EQ(a.Count(1), 0);
  a.ReDim(0, 2, 1, 2);
  EXPECT_EQ(a.LowerBound(1), 0);
  EXPECT_EQ(a.UpperBound(1), 2);
  EXPECT_EQ(a.UpperBound(2), 2);
  EXPECT_TRUE(a.SetValue(2, 2, 7));
  EXPECT_FALSE(a.SetValue(3, 1, 1));
  EXPECT_FALSE(a.SetValue(0, 0, 1));
  EXPECT_EQ(a.Value(2, 2).toInt(), 7);
  EXPECT_FALSE(a.Value(3, 1).isValid());
  EXPECT_EQ(a.Text(0, 1), QString());
  XArrayDB copy = a;  // a separate list
  copy.SetValue(2, 2, 8);
  EXPECT_EQ(a.Value(2, 2).toInt(), 7);
}

// Lists bound by position keep their codes in step with the item position: the position
// is the code (codes from 0) or the code less 1 (codes from 1).
TEST(FixedCodeLists, PositionBindingMatchesTheCodes) {
  struct Case {
    const char* name;
    XArrayDB (*list)();
    int firstCode;
  };
  const Case cases[] = {
      {"ArrVrstaPartnera", ArrVrstaPartnera, 0},
      {"ArrPdvObveznikA", ArrPdvObveznikA, 0},
      {"ArrPdvObveznikB", ArrPdvObveznikB, 0},
      {"ArrPrikazPdv", ArrPrikazPdv, 0},
      {"ArrTipKorisnika", ArrTipKorisnika, 0},
      {"ArrVrstaPrometaKnjige", ArrVrstaPrometaKnjige, 0},
      {"ArrGrupe", ArrGrupe, 1},
      {"ArrNacinCijene", ArrNacinCijene, 1},
      {"ArrMetodaZalihe", ArrMetodaZalihe, 1},
      {"ArrVrstaCijene", ArrVrstaCijene, 1},
      {"ArrVrstaSkladista", ArrVrstaSkladista, 1},
      {"ArrPdvOdbitakA", ArrPdvOdbitakA, 1},
      {"ArrPdvOdbitakB", ArrPdvOdbitakB, 1},
      {"ArrPdvOdbitakC", ArrPdvOdbitakC, 1},
      {"ArrVrstaTransakcije", ArrVrstaTransakcije, 1},
      {"ArrVrstaKretanja", ArrVrstaKretanja, 1},
  };
  for (const Case& c : cases) {
    const XArrayDB a = c.list();
    const QStringList texts = rows(a);
    for (int pos = 0; pos < texts.size(); ++pos)
      EXPECT_EQ(texts[pos].section(QLatin1Char(' '), 0, 0).toInt(), pos + c.firstCode)
          << c.name << ": " << texts[pos].toStdString();
  }
}

// The code of a row is its leading part of the list's width, followed by " - " (or ";").
TEST(FixedCodeLists, RowsCarryTheirCodeInTheListsWidth) {
  struct Case {
    const char* name;
    XArrayDB (*list)();
    int width;
    const char* separator;
    int first, last;
  };
  TestContext t;
  const Case cases[] = {
      {"ArrVrstaOsobe", ArrVrstaOsobe, 1, " - ", 0, 1},
      {"ArrVrstaArtikla", ArrVrstaArtikla, 1, " - ", 0, 12},
      {"ArrVrstaIspraveRobno", ArrVrstaIspraveRobno, 3, " - ", 1, 31},
      {"ArrPdvOsnovaUlaz", ArrPdvOsnovaUlaz, 1, " - ", 1, 4},
      {"ArrVlasnistvo", ArrVlasnistvo, 1, ";", 1, 4},
      {"ArrZupanije", ArrZupanije, 2, ";", 1, 21},
      {"ArrPrimitakOtprema", ArrPrimitakOtprema, 1, " - ", 1, 2},
      {"ArrTeritorij", ArrTeritorij, 1, " - ", 1, 3},
      {"ArrVrstaPrijevoza", ArrVrstaPrijevoza, 1, " - ", 1, 8},
      {"ArrIncoterms", ArrIncoterms, 3, " - ", 1, 16},
      {"ArrVrstaObrasca", ArrVrstaObrasca, 1, " - ", 1, 4},
      {"ArrDrzaveEu", ArrDrzaveEu, 2, " - ", 1, 31},
      {"ArrKontaPartneri", ArrKontaPartneri, 1, " - ", 0, 1},
      {"ArrFormatPapira", ArrFormatPapira, 1, " - ", 1, 2},
      {"ArrVrstaKonta", ArrVrstaKonta, 1, " - ", 0, 1},
      {"ArrVrstaTemeljnice", ArrVrstaTemeljnice, 1, " - ", 0, 1},
      {"ArrDozvoljenaKnjizenja", ArrDozvoljenaKnjizenja, 1, " - ", 0, 2},
      {"ArrNacinObracuna", ArrNacinObracuna, 1, " - ", 1, 3},
      {"ArrVrstaIznosa", ArrVrstaIznosa, 1, " - ", 1, 3},
      {"ArrVrstaIspraveOS", ArrVrstaIspraveOS, 3, " - ", 1, 8},
      {"ArrVrstaDoprinosa", ArrVrstaDoprinosa, 1, " - ", 1, 9},
      {"ArrSifraNamjene", ArrSifraNamjene, 2, " - ", 1, 37},
      {"ArrVrstaRadaStara", ArrVrstaRadaStara, 2, " - ", 1, 38},
      {"ArrDrzave", ArrDrzave, 2, " - ", 1, 245},
      {"ArrSepaSvrha", ArrSepaSvrha, 4, " - ", 1, 125},
      {"ArrVelicinaPapira", ArrVelicinaPapira, 3, ";", 1, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const XArrayDB a = c.list();
    EXPECT_EQ(a.LowerBound(1), c.first);
    EXPECT_EQ(a.UpperBound(1), c.last);
    EXPECT_EQ(a.Count(2), 1);
    for (const QString& row : rows(a))
      EXPECT_EQ(row.mid(c.width, qstrlen(c.separator)), QLatin1String(c.separator))
          << row.toStdString();
  }
}

TEST(FixedCodeLists, TellingRows) {
  TestContext t;
  EXPECT_EQ(rows(ArrVrstaOsobe()),
            (QStringList{QStringLiteral("1 - Pravna osoba"), QStringLiteral("2 - Fizička osoba")}));
  EXPECT_EQ(ArrGrupe().Text(1, 1), QStringLiteral("01 - Grupa 1"));
  EXPECT_EQ(ArrGrupe().Text(20, 1), QStringLiteral("20 - Grupa 20"));
  EXPECT_EQ(ArrVrstaObrasca().Text(4, 1), QStringLiteral("0 - Prazan obrazac"));
  EXPECT_EQ(ArrVrstaDoprinosa().Text(8, 1), QStringLiteral("8 - "));
  EXPECT_EQ(ArrVrstaPrijevoza().Text(6, 1), QStringLiteral("7 - Fiksne prometne instalacije"));
  EXPECT_EQ(ArrVrstaRadaStara().Text(1, 1), QStringLiteral("1  - Redovan rad"));
  EXPECT_EQ(ArrZupanije().Text(21, 1), QStringLiteral("01;Zagrebačka županija"));
  EXPECT_EQ(ArrGradovi().Text(20, 1), QStringLiteral("Zagreb"));
  EXPECT_EQ(ArrNacinPlacanja().Text(4, 1), QStringLiteral("CEK"));
  const QStringList eu = rows(ArrZemljeEu());
  EXPECT_EQ(eu.size(), 27);
  EXPECT_TRUE(eu.contains(QStringLiteral("EL")));
  EXPECT_TRUE(eu.contains(QStringLiteral("GB")));
  EXPECT_FALSE(eu.contains(QStringLiteral("HR")));
  EXPECT_EQ(ArrDrzaveEu().Text(28, 1),
            QStringLiteral("XI - Ujedinjena Kraljevina (Sjeverna Irska)"));
  EXPECT_EQ(ArrIncoterms().Text(16, 1),
            QStringLiteral("XXX - Uvjeti isporuke drugačiji od gore navedenog"));

  // The empty first row of the two lists that have one; the colours of the payment states.
  EXPECT_EQ(ArrGrupaPlace().Text(1, 1), QString());
  const XArrayDB status = ArrStatusNaplate();
  EXPECT_EQ(status.Count(2), 2);
  EXPECT_EQ(status.Text(1, 1), QString());
  EXPECT_EQ(status.Text(8, 1), QStringLiteral("S - Predstečaj/Stečaj"));
  EXPECT_EQ(status.Value(4, 2).toInt(), 255);
  EXPECT_EQ(status.Value(8, 2).toInt(), 8421504);
}

TEST(FixedCodeLists, VariantsByBusinessYearAndCurrency) {
  TestContext t;
  SyLibClsCompany company;
  t.ctx.company = &company;
  struct Case {
    const char* year;
    int izlaz, posla;
    const char* ulaz2;
  };
  const Case cases[] = {{"2010", 2, 21, "2 - Za uvezena dobra"},
                        {"2009", 3, 21, "2 - Za uvezena dobra i usluge"},
                        {"2022", 2, 18, "2 - Za uvezena dobra"},
                        {"2021", 2, 21, "2 - Za uvezena dobra"},
                        {"", 3, 21, "2 - Za uvezena dobra i usluge"},
                        {"20x2", 3, 21, "2 - Za uvezena dobra i usluge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    company.CompanyGod = QString::fromLatin1(c.year);
    EXPECT_EQ(ArrPdvOsnovaIzlaz().UpperBound(1), c.izlaz);
    EXPECT_EQ(ArrPdvOsnovaUlaz().Text(2, 1), QString::fromUtf8(c.ulaz2));
    EXPECT_EQ(ArrIntrastatVrstaPosla().UpperBound(1), c.posla);
  }
  company.CompanyGod = QStringLiteral("2021");
  EXPECT_EQ(ArrIntrastatVrstaPosla().Text(16, 1).left(4), QStringLiteral("66 \u2013"));
  company.CompanyGod = QStringLiteral("2024");
  EXPECT_EQ(ArrIntrastatVrstaPosla().Text(18, 1), QStringLiteral("99 - Drugo"));

  t.ctx.euro.DCFG_VAL = QStringLiteral("EUR");
  EXPECT_EQ(ArrVrstaIznosa().Text(1, 1), QStringLiteral("I - Iznos u EUR"));
  t.ctx.euro.DCFG_VAL.clear();
  EXPECT_EQ(ArrVrstaIznosa().Text(1, 1), QStringLiteral("I - Iznos u "));
}

TEST(LongReferenceLists, CountriesBranchesPurposesPaperSizes) {
  const XArrayDB countries = ArrDrzave();
  EXPECT_EQ(countries.Text(1, 1), QStringLiteral("AD - Andora"));
  EXPECT_EQ(countries.Text(245, 1),
            QStringLiteral("QV - Zemlje i teritoriji koji nisu navedeni u okviru "
                           "trgovine unutar EU"));
  const QStringList all = rows(countries);
  for (const char* row :
       {"BA - Bosna i Hercegovina", "HR - Hrvatska", "GB - Ujedinjena Kraljevina", "XK - Kosovo",
        "XS - Srbija", "ZW - Zimbabve", "PS - Okupirano Palestinsko Područje"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(row))) << row;

  // 20 regional offices, 121 branches, the rest of each row empty.
  const XArrayDB branches = ArrIspostave();
  EXPECT_EQ(branches.UpperBound(1), 20);
  EXPECT_EQ(branches.UpperBound(2), 25);
  int count = 0;
  QStringList codes;
  for (int r = 1; r <= 20; ++r) {
    bool ended = false;
    for (int c = 1; c <= 25; ++c) {
      const QString cell = branches.Text(r, c);
      if (cell.isEmpty()) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "a gap in row " << r;
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{4};[^/]+$")).match(cell).hasMatch())
          << cell.toStdString();
      codes << cell.left(4);
      ++count;
    }
  }
  EXPECT_EQ(count, 121);
  EXPECT_EQ(branches.Text(1, 1), QStringLiteral("3304;Bjelovar"));
  EXPECT_EQ(branches.Text(20, 21), QStringLiteral("3412;Zaprešić"));
  codes.removeDuplicates();
  EXPECT_EQ(codes.size(), 121);  // Dubrovnik no longer shares Čakovec's code

  const XArrayDB purposes = ArrSepaSvrha();
  EXPECT_EQ(purposes.Text(1, 1), QStringLiteral("CDCD - Gotovinska isplata"));
  EXPECT_TRUE(rows(purposes).contains(QStringLiteral("POPE - Knjiženje  prodajnog mjesta ")));
  EXPECT_EQ(purposes.Text(125, 1), QStringLiteral("WTER - Račun za vodu"));

  // The activity classes: the code without its point, ";" at character 5.
  const XArrayDB nkd = ArrNkd();
  EXPECT_EQ(nkd.UpperBound(1), 615);
  EXPECT_EQ(nkd.Text(1, 1),
            QStringLiteral("0111;Uzgoj žitarica (osim riže), mahunarki i uljanog sjemenja"));
  EXPECT_EQ(nkd.Text(615, 1),
            QStringLiteral("9900;Djelatnosti izvanteritorijalnih organizacija i tijela"));
  QString previous;
  for (const QString& row : rows(nkd)) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{4};[^/]+$")).match(row).hasMatch())
        << row.toStdString();
    EXPECT_LT(previous, row.left(4));
    previous = row.left(4);
  }

  const XArrayDB paper = ArrVelicinaPapira();
  EXPECT_EQ(paper.Text(9, 1), QStringLiteral("009;A4, 210 x 297 mm"));
  EXPECT_EQ(paper.Text(27, 1), QStringLiteral("027;Envelope DL, 110 x 220 mm"));
  EXPECT_EQ(paper.Text(42, 1), QStringLiteral("256;Custom-size"));
}
