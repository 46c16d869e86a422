#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "../report/reporttools.h"
#include "codes/sy_util_rights.h"
#include "notestest.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"
#include "weighbridge/reports/reportform.h"

using vaga_izv::Report;

namespace {

// The texts of a table row of the document's flow and of the row under it, found by the
// text of the first cell (the n-th such row).
std::pair<QStringList, QStringList> rowPair(const ReportDocument& doc, const QString& first,
                                            int n = 0) {
  const auto& flow = doc.flow();
  for (size_t i = 0; i + 1 < flow.size(); ++i) {
    if (flow[i].kind != ReportFlowItem::TableRow || flow[i].cells.empty() ||
        flow[i].cells[0].text != first || n-- > 0)
      continue;
    const auto texts = [](const ReportFlowItem& item) {
      QStringList t;
      for (const ReportFlowCell& c : item.cells) t << c.text;
      return t;
    };
    return {texts(flow[i]), texts(flow[i + 1])};
  }
  return {};
}

int rowsStartingWith(const ReportDocument& doc, const QString& first) {
  int n = 0;
  for (const ReportFlowItem& item : doc.flow())
    if (item.kind == ReportFlowItem::TableRow && !item.cells.empty() &&
        item.cells[0].text.startsWith(first))
      ++n;
  return n;
}

}  // namespace

// A season of unit "01" (and a note of unit "02"): goods "1" taken in on both scales, soy
// and wheat, owners 100, 200 and 300, notes in and out, one outside the period; settlement
// headers of both directions and types.
class WeighReports : public NotesTest {
 protected:
  void SetUp() override {
    NotesTest::SetUp();
    ASSERT_TRUE(sy_table::Table833(db()) && sy_table::Table834(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_AKT) VALUES "
                               "('300', 'Agro d''Sava', 'Slavonski Brod i okolica grada', 0)")));
    struct Note {
      const char* unit;
      const char* scale;
      int number;
      QDate date;
      const char* goods;
      const char* owner;
      const char* sender;
      const char* receiver;
      double first, second;
      QVariant vla, hek, pro;
    };
    const QVariant none;
    const Note notes[] = {
        {"01", "1", 1, {2024, 7, 1}, "1", "100", "100", "200", 24000, 14000, 14, 72, none},
        {"01", "1", 2, {2024, 7, 2}, "1", "100", "100", "200", 40000, 10000, 18, none, none},
        {"01", "1", 3, {2024, 7, 3}, "3", "200", "300", "200", 20000, 15000, none, none, 35},
        {"01", "1", 4, {2024, 7, 4}, "5", "200", "200", "300", 10000, 30000, 12, none, none},
        {"01", "1", 5, {2024, 7, 5}, "1", "300", "300", "200", 15000, 15000, none, none, none},
        {"01", "2", 1, {2024, 8, 1}, "3", "100", "100", "200", 18000, 8000, 10, none, none},
        {"01", "1", 6, {2024, 10, 1}, "1", "100", "100", "200", 99000, 9000, 20, none, none},
        {"02", "1", 1, {2024, 7, 1}, "1", "100", "100", "200", 17777, 10000, 15, none, none},
    };
    for (const Note& n : notes)
      ASSERT_TRUE(d->exec(
          QStringLiteral(
              "INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, VAGADODV_DAT, "
              "VAGADODV_ART, VAGADODV_PARVLA, VAGADODV_PARISP, VAGADODV_PARPRI, "
              "VAGADODV_ODV1DAT, VAGADODV_ODV1VRI, VAGADODV_ODV1IZN, VAGADODV_ODV2DAT, "
              "VAGADODV_ODV2VRI, VAGADODV_ODV2IZN, VAGADODV_ODVNETO, VAGADODV_ANAVLA, "
              "VAGADODV_ANAHEK, VAGADODV_ANAPRO, VAGADODV_OBRACUN, VAGADODV_STA) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
          {n.unit, n.scale, n.number, n.date, n.goods, n.owner, n.sender, n.receiver, n.date,
           QDateTime(QDate(1899, 12, 30), QTime(7, 5, 9)), n.first, n.date,
           QDateTime(QDate(1899, 12, 30), QTime(8, 10, 0)), n.second, std::abs(n.first - n.second),
           n.vla, n.hek, n.pro, n.number == 1 ? QStringLiteral("01/1/7") : QString()}));
  }

  // A settlement header: quantities natural, entry shrinkage, settled, exit, at disposal.
  void settlement(const char* kind, int number, int type, const char* goods, double natural,
                  double atDisposal, double price, double amount, QVariant vla, QVariant cpri = {},
                  QVariant hek = {}, QVariant pro = {}) {
    ASSERT_TRUE(d->exec(
        QStringLiteral(
            "INSERT INTO VAGAZOBR2024 (VAGAZOBR_JED, VAGAZOBR_ISP, VAGAZOBR_RBR, VAGAZOBR_DAT, "
            "VAGAZOBR_TIP, VAGAZOBR_ART, VAGAZOBR_PARVLA, VAGAZOBR_PARISP, VAGAZOBR_PARPRI, "
            "VAGAZOBR_UKNAT, VAGAZOBR_UKKAL, VAGAZOBR_UKOBK, VAGAZOBR_IKUKKOL, "
            "VAGAZOBR_RASUKKOL, VAGAZOBR_RASUKCIJ, VAGAZOBR_RASUKIZN, VAGAZOBR_UKVLA, "
            "VAGAZOBR_UKCPRI, VAGAZOBR_UKHEK, VAGAZOBR_UKPRO) "
            "VALUES ('01', ?, ?, ?, ?, ?, '100', '100', '200', ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(kind), number, QDate(2024, 7, 10 + number), type,
         QString::fromLatin1(goods), natural, natural - atDisposal, atDisposal, atDisposal,
         QVariant::fromValue(Currency::fromDouble(price)),
         QVariant::fromValue(Currency::fromDouble(amount)), vla, cpri, hek, pro}));
  }

  void settlements() {
    settlement("1", 1, 1, "1", 10500, 10000, 200, 2000, 14, {}, 70);
    settlement("1", 2, 1, "1", 31000, 30000, 210, 6300, 18);
    settlement("1", 3, 2, "1", 5000, 5000, 0, 0, 11);  // a weighing service
    // Wheat: 15 t in, 5 t out, a balance of 10 t at 16 % moisture against a standard of 14.
    settlement("1", 4, 1, "5", 15000, 15000, 200, 3000, 16, 3, 70, 10);
    settlement("2", 5, 1, "5", 5000, 5000, 220, 1100, 16, 3, 70, 10);
    settlement("3", 6, 1, "5", 7000, 7000, 220, 1540, 16);  // neither in nor out
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO VAGADCIJ (VAGADCIJ_JED, VAGADCIJ_ART, VAGADCIJ_DEFVLA, "
        "VAGADCIJ_DEFVLAMALUS, VAGADCIJ_DEFCPRI, VAGADCIJ_DEFCPRIMALUS, VAGADCIJ_DEFHEK, "
        "VAGADCIJ_DEFPRO) VALUES ('01', '5', 14, 1, 2, 1, 76, 12)")));
  }

  static vaga_izv::Criteria season() {
    vaga_izv::Criteria c;
    c.unit = QStringLiteral("01");
    c.from = QDate(2024, 7, 1);
    c.to = QDate(2024, 9, 30);
    return c;
  }

  QString pdf(const ReportDocument& doc) {
    const QString path = d->t.path(QStringLiteral("list.pdf"));
    EXPECT_TRUE(doc.writePdf(path));
    return pdfText(path);
  }
};

// The notes by goods: the groups, their sums and averages checked against the figures by
// hand; an analysis value not measured neither counts nor lowers the average.
TEST_P(WeighReports, NotesByGoodsSumsAndAveragesOfMeasuredValues) {
  std::vector<vaga_izv::NoteRow> rows;
  QString error;
  ASSERT_TRUE(vaga_izv::ReadNotes(conn(), QStringLiteral("VAGADODV2024"), season(), rows, error))
      << error.toStdString();
  vaga_izv::SortByGoods(rows, 0);
  ASSERT_EQ(rows.size(), 5u);  // unit 01, in the period, in: 1/1, 1/2, 1/5, 3/3, 3/2-1
  EXPECT_EQ(rows[0].goodsName, "Kukuruz vlažni");
  EXPECT_EQ(rows[0].receiver.name, "Žitopromet d.o.o.");
  EXPECT_EQ(rows[2].owner.place, "Slavonski Brod i oko");  // cut to 20

  ReportDocument doc;
  const QStringList lines = vaga_izv::CriteriaLines(conn(), Report::NotesByGoods, season());
  const vaga_izv::Outcome o = vaga_izv::BuildNotesByGoods(doc, rows, lines, nullptr);
  EXPECT_TRUE(o.complete);
  // Goods 1: 24000 + 40000 + 15000 first, 14000 + 10000 + 15000 second, net 40000; moisture
  // (10000 × 14 + 30000 × 18) / 40000 = 17 (the note of equal weights has none); hectolitre
  // mass measured on the first note only: 72.
  auto [one, two] = rowPair(doc, QStringLiteral("Ukupno"));
  EXPECT_EQ(one.mid(0, 7), QStringList({"Ukupno", "", "79000", "", "39000", "40000", "17"}));
  EXPECT_EQ(two.mid(6), QStringList({"", "", "", "72", ""}));
  // Soy: moisture only on 01/2/1 (10 %), protein only on 01/1/3 (35 %).
  std::tie(one, two) = rowPair(doc, QStringLiteral("Ukupno"), 1);
  EXPECT_EQ(one.mid(2, 5), QStringList({"38000", "", "23000", "15000", "10"}));
  EXPECT_EQ(two.value(10), "35");
  // All: (1400 + 5400 + 1000) / 50000 = 15,6 % moisture.
  std::tie(one, two) = rowPair(doc, QStringLiteral("Sveukupno"));
  EXPECT_EQ(one.mid(0, 7), QStringList({"Sveukupno", "", "117000", "", "62000", "55000", "15,6"}));
  EXPECT_EQ(rowsStartingWith(doc, QStringLiteral("1 - Kukuruz vlažni")), 1);

  const QString text = pdf(doc);
  for (const char* expected :
       {"Lista odvaga po robama", "Razdoblje: 01.07.2024 - 30.09.2024",
        "Skladište: 01 - Silos Sjever", "Vaga: SVI", "Tok robe: Ulaz", "3 - Soja", "Sveukupno",
        "117000", "01/1/1", "07:05:09", "Žitopromet d.o.o."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_FALSE(text.contains(QStringLiteral("99000")));  // outside the period
  EXPECT_FALSE(text.contains(QStringLiteral("17777")));  // the other unit
}

// Analysis values are single precision: the lists print them with the digits they hold, as
// the note and the settlement show them (15,2, not 15,1999998092651).
TEST_P(WeighReports, AnalysisValuesPrintAsMeasured) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGADODV2024 SET VAGADODV_ANAVLA = 15.2 WHERE "
                             "VAGADODV_JED = '01' AND VAGADODV_ISP = '1' AND "
                             "VAGADODV_RBR = 2")));
  std::vector<vaga_izv::NoteRow> notes;
  QString error;
  ASSERT_TRUE(vaga_izv::ReadNotes(conn(), QStringLiteral("VAGADODV2024"), season(), notes, error))
      << error.toStdString();
  vaga_izv::SortByGoods(notes, 0);
  ReportDocument byNotes;
  vaga_izv::BuildNotesByGoods(byNotes, notes, {}, nullptr);
  EXPECT_EQ(rowPair(byNotes, QStringLiteral("02.07.2024")).first.value(10), "15,2");

  settlements();
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGAZOBR2024 SET VAGAZOBR_UKVLA = 15.2 WHERE "
                             "VAGAZOBR_RBR = 1")));
  std::vector<vaga_izv::SettlementRow> settled;
  ASSERT_TRUE(
      vaga_izv::ReadSettlements(conn(), QStringLiteral("VAGAZOBR2024"), season(), settled, error))
      << error.toStdString();
  vaga_izv::SortSettlements(settled);
  ReportDocument bySettlements;
  vaga_izv::BuildSettlementsByGoods(bySettlements, settled, {}, nullptr);
  EXPECT_EQ(rowPair(bySettlements, QStringLiteral("11.07.2024")).first.value(10), "15,2");

  for (const ReportDocument* doc : {&byNotes, &bySettlements}) {
    const QString text = pdf(*doc);
    EXPECT_TRUE(text.contains(QStringLiteral("15,2"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("15,199"))) << text.toStdString();
  }

  // The standard the in/out list brings the balance to is single precision as well.
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE VAGADCIJ SET VAGADCIJ_DEFHEK = 76.3")));
  vaga_izv::Criteria c = season();
  c.goods = QStringLiteral("5");
  ASSERT_TRUE(
      vaga_izv::ReadSettlementsInOut(conn(), QStringLiteral("VAGAZOBR2024"), c, settled, error))
      << error.toStdString();
  ReportDocument inOut;
  vaga_izv::BuildSettlementsInOut(inOut, conn(), settled, QStringLiteral("01"), 2024, {}, nullptr);
  EXPECT_EQ(rowPair(inOut, QStringLiteral("Standard")).second.value(10), "76,3");
  EXPECT_FALSE(pdf(inOut).contains(QStringLiteral("76,29")));
}

// The direction and the code criteria select in the query; equal weights count as in.
TEST_P(WeighReports, DirectionAndCodeCriteria) {
  struct Case {
    bool out;
    std::optional<QString> goods, owner, scale;
    std::vector<double> nets;
  };
  const Case cases[] = {
      {true, {}, {}, {}, {20000}},
      {false, QStringLiteral("1"), {}, {}, {10000, 30000, 0}},
      {false, {}, QStringLiteral("100"), QStringLiteral("2"), {10000}},
      {false, QStringLiteral("1'--"), {}, {}, {}},
  };
  for (const Case& k : cases) {
    vaga_izv::Criteria c = season();
    c.out = k.out;
    c.goods = k.goods;
    c.owner = k.owner;
    c.scale = k.scale;
    std::vector<vaga_izv::NoteRow> rows;
    QString error;
    ASSERT_TRUE(vaga_izv::ReadNotes(conn(), QStringLiteral("VAGADODV2024"), c, rows, error));
    std::vector<double> nets;
    for (const auto& r : rows) nets.push_back(r.net);
    EXPECT_EQ(nets, k.nets) << k.out << k.goods.value_or(QString()).toStdString();
  }
}

// The notes by partners: one group per owner with its heading and total, whatever its net.
TEST_P(WeighReports, NotesByPartnersGroupsByTheChosenPartner) {
  std::vector<vaga_izv::NoteRow> rows;
  QString error;
  ASSERT_TRUE(vaga_izv::ReadNotes(conn(), QStringLiteral("VAGADODV2024"), season(), rows, error));
  vaga_izv::SortByPartner(rows, 0);
  ReportDocument doc;
  vaga_izv::BuildNotesByPartners(doc, rows, {}, 0, nullptr);
  EXPECT_EQ(rowPair(doc, QStringLiteral("Vlasnik: 100 - OPG Horvat - Osijek")).first.size(), 1);
  // Owner 100: 01/1/1, 01/1/2 and 01/2/1; owner 300 only the note of equal weights.
  EXPECT_EQ(rowPair(doc, QStringLiteral("Ukupno")).first.value(5), "50000");
  const auto [three, threeLine2] = rowPair(doc, QStringLiteral("Ukupno"), 2);
  EXPECT_EQ(three.mid(2, 5), QStringList({"15000", "", "15000", "", ""}));
  EXPECT_EQ(rowPair(doc, QStringLiteral("Sveukupno")).first.value(5), "55000");

  vaga_izv::SortByPartner(rows, 2);
  vaga_izv::BuildNotesByPartners(doc, rows, {}, 2, nullptr);
  EXPECT_EQ(rowsStartingWith(doc, QStringLiteral("Primatelj: ")), 1);
  const QString text = pdf(doc);
  EXPECT_TRUE(text.contains(QStringLiteral("Lista odvaga po partnerima")));
  EXPECT_TRUE(text.contains(QStringLiteral("Primatelj: 200 - Žitopromet d.o.o. - Vukovar")));
}

// Esc while the list is drawn: the list stops after the current group, without the grand
// total, and says on the page that it is not complete.
TEST_P(WeighReports, AStoppedListSaysItIsIncomplete) {
  std::vector<vaga_izv::NoteRow> rows;
  QString error;
  ASSERT_TRUE(vaga_izv::ReadNotes(conn(), QStringLiteral("VAGADODV2024"), season(), rows, error));
  vaga_izv::SortByGoods(rows, 0);
  ReportDocument doc;
  QObject::connect(&doc, &ReportDocument::stateChanged, [&doc](int s) {
    if (s == ReportDocument::Building) doc.requestAbort();
  });
  const vaga_izv::Outcome o = vaga_izv::BuildNotesByGoods(doc, rows, {}, nullptr);
  EXPECT_FALSE(o.complete);
  EXPECT_EQ(rowPair(doc, QStringLiteral("Ukupno"), 1).first.size(), 0);
  EXPECT_EQ(rowPair(doc, QStringLiteral("Sveukupno")).first.size(), 0);
  EXPECT_TRUE(pdf(doc).contains(QStringLiteral("LISTA NIJE POTPUNA")));
}

// The settlements by goods: type and direction select, averages weighted by the quantity
// at disposal (10,000 kg at 14 % and 30,000 kg at 18 % give 17).
TEST_P(WeighReports, SettlementsByGoodsWeightByQuantityAtDisposal) {
  settlements();
  vaga_izv::Criteria c = season();
  c.settlementType = 1;
  std::vector<vaga_izv::SettlementRow> rows;
  QString error;
  ASSERT_TRUE(vaga_izv::ReadSettlements(conn(), QStringLiteral("VAGAZOBR2024"), c, rows, error))
      << error.toStdString();
  vaga_izv::SortSettlements(rows);
  ASSERT_EQ(rows.size(), 3u);
  ReportDocument doc;
  vaga_izv::BuildSettlementsByGoods(
      doc, rows, vaga_izv::CriteriaLines(conn(), Report::SettlementsByGoods, c), nullptr);
  const auto [kuk, kukLine2] = rowPair(doc, QStringLiteral("Ukupno"));
  EXPECT_EQ(kuk.mid(0, 7), QStringList({"Ukupno", "41500", "1500", "40000", "", "40000", "17"}));
  EXPECT_EQ(kukLine2.value(9), "70");  // measured on the first settlement only
  c.settlementType.reset();
  ASSERT_TRUE(vaga_izv::ReadSettlements(conn(), QStringLiteral("VAGAZOBR2024"), c, rows, error));
  EXPECT_EQ(rows.size(), 4u);  // with the weighing service
  c.out = true;
  ASSERT_TRUE(vaga_izv::ReadSettlements(conn(), QStringLiteral("VAGAZOBR2024"), c, rows, error));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].number, 5);

  const QString text = pdf(doc);
  for (const char* expected : {"Lista obračuna otkupa po robama", "Tip obračuna: 1-obračun otkupa",
                               "KOLIČINA (kg)", "01/1/1", "41500", "Sveukupno"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// In and out of one goods, its balance and the balance brought to the standard: the
// moisture and black-admixture factors of the settlement calculation, none for hectolitre
// mass and protein; prices per tonne from 2023, per kilogram before.
TEST_P(WeighReports, SettlementsInOutBalanceAndStandard) {
  settlements();
  vaga_izv::Criteria c = season();
  c.goods = QStringLiteral("5");
  std::vector<vaga_izv::SettlementRow> rows;
  QString error;
  ASSERT_TRUE(
      vaga_izv::ReadSettlementsInOut(conn(), QStringLiteral("VAGAZOBR2024"), c, rows, error));
  ASSERT_EQ(rows.size(), 3u);
  ReportDocument doc;
  vaga_izv::BuildSettlementsInOut(doc, conn(), rows, QStringLiteral("01"), 2024,
                                  vaga_izv::CriteriaLines(conn(), Report::SettlementsInOut, c),
                                  nullptr);
  auto [in, inLine2] = rowPair(doc, QStringLiteral("Ukupno ulaz"));
  EXPECT_EQ(in.mid(5, 3), QStringList({"15000", "200,000000", "16"}));
  EXPECT_EQ(inLine2.value(6), "3.000,00");
  auto [bal, balLine2] = rowPair(doc, QStringLiteral("Ukupno saldo"));
  // 10 t for 1,900.00: 190 per tonne; the kind "3" counts nowhere.
  EXPECT_EQ(bal.mid(1, 11),
            QStringList({"10000", "", "10000", "", "10000", "190,000000", "16", "", "3", "", ""}));
  EXPECT_EQ(balLine2.mid(6, 5), QStringList({"1.900,00", "", "", "", "70"}));
  EXPECT_EQ(rowPair(doc, QStringLiteral("Standard")).first.mid(7),
            QStringList({"14", "", "2", "", ""}));
  // Moisture (100 − 16) / (100 − 14): −232,56 → −233 kg; black admixture 97/98: −102 kg,
  // printed and not added; hectolitre mass and protein are no percentages to factor.
  const auto [kol, kolLine2] = rowPair(doc, QStringLiteral("Količine"));
  EXPECT_EQ(kol.mid(7), QStringList({"-233", "", "-102", "", ""}));
  EXPECT_EQ(kolLine2.mid(7), QStringList({"", "", "", "", ""}));
  // 1,900.00 over 9.767 t = 194.53261 per tonne, held with four decimals.
  EXPECT_EQ(rowPair(doc, QStringLiteral("Roba svedena na standard")).first.mid(5, 2),
            QStringList({"9767", "194,532600"}));
  QString text = pdf(doc);
  for (const char* expected : {"Lista obračuna ulaza i izlaza po robama", "Cijena(EUR/t)",
                               "Iznos(EUR)", "Roba svedena na standard", "IZLAZ", "SALDO"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

  // A kuna year: per kilogram, in kuna.
  vaga_izv::BuildSettlementsInOut(doc, conn(), rows, QStringLiteral("01"), 2022, {}, nullptr);
  EXPECT_EQ(rowPair(doc, QStringLiteral("Ukupno ulaz")).first.value(6), "0,200000");
  text = pdf(doc);
  EXPECT_TRUE(text.contains(QStringLiteral("Cijena(kn/kg)")));
  EXPECT_TRUE(text.contains(QStringLiteral("Iznos(kn)")));
}

// A balance of nothing has no averages, no factors and a price of 0.
TEST_P(WeighReports, AnEmptyBalanceDividesByNothing) {
  settlements();
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGAZOBR2024 SET VAGAZOBR_RASUKKOL = 15000, "
                             "VAGAZOBR_RASUKIZN = 3000 WHERE VAGAZOBR_RBR = 5")));
  vaga_izv::Criteria c = season();
  c.goods = QStringLiteral("5");
  std::vector<vaga_izv::SettlementRow> rows;
  QString error;
  ASSERT_TRUE(
      vaga_izv::ReadSettlementsInOut(conn(), QStringLiteral("VAGAZOBR2024"), c, rows, error));
  ReportDocument doc;
  vaga_izv::BuildSettlementsInOut(doc, conn(), rows, QStringLiteral("01"), 2024, {}, nullptr);
  const auto [bal, line2] = rowPair(doc, QStringLiteral("Ukupno saldo"));
  EXPECT_EQ(bal.mid(5, 3), QStringList({"", "0,000000", ""}));
  EXPECT_EQ(rowPair(doc, QStringLiteral("Količine")).first.mid(7),
            QStringList({"", "", "", "", ""}));
  EXPECT_EQ(rowPair(doc, QStringLiteral("Roba svedena na standard")).first.mid(5, 2),
            QStringList({"0", "0,000000"}));
}

// The form: the unit and the period are checked before anything is read; a list goes to
// the preview and its spreadsheet to a file of its own.
TEST_P(WeighReports, FormChecksCriteriaAndWritesItsOwnSheet) {
  ctx().options.Ispis_CreateXls = 1;
  vaga_i_report form(Report::NotesByGoods);
  form.cmdb_uredu_Click();
  ASSERT_EQ(d->t.prompts().size(), 1u);
  EXPECT_EQ(d->t.prompts()[0], "Obvezan je ispravan unos šifre poslovne jedinice.");

  form.tdbt_krit_jed->setValue(QStringLiteral("01"));
  form.tdbd_krit_raz_od->setValue(QDate(2024, 9, 1));
  form.tdbd_krit_raz_do->setValue(QDate(2024, 8, 1));
  form.cmdb_uredu_Click();
  ASSERT_EQ(d->t.prompts().size(), 2u);
  EXPECT_EQ(d->t.prompts()[1], "Datum \"do\" ne može biti prije datuma \"od\"!");
  EXPECT_FALSE(form.vsp->isVisibleTo(&form));

  form.cbox_raz_tip->setCurrentIndex(12);
  form.cbox_raz_tip_Click();
  EXPECT_EQ(form.tdbd_krit_raz_od->date(), QDate(2024, 12, 1));
  EXPECT_EQ(form.tdbd_krit_raz_do->date(), QDate(2024, 12, 31));
  form.cmdb_uredu_Click();
  ASSERT_EQ(d->t.prompts().size(), 3u);
  EXPECT_EQ(d->t.prompts()[2], "Nema slogova koji zadovoljavaju kriterije!");

  form.cbox_raz_tip->setCurrentIndex(7);
  form.cbox_raz_tip_Click();
  form.cbox_art_tip->setCurrentIndex(0);
  EXPECT_TRUE(form.tdbt_krit_art->isEnabled());
  form.tdbt_krit_art->setValue(QStringLiteral("1"));
  form.cmdb_uredu_Click();
  EXPECT_EQ(d->t.prompts().size(), 3u);
  EXPECT_TRUE(form.vsp->isVisibleTo(&form));
  EXPECT_TRUE(form.complete());
  EXPECT_GT(form.doc.pageCount(), 0);
  // One heading and three notes of goods 1 in July.
  EXPECT_EQ(form.outcome().sheetRows, 4);
  EXPECT_TRUE(QFile::exists(vaga_izv::SheetPath(Report::NotesByGoods)));
  EXPECT_NE(vaga_izv::SheetPath(Report::NotesByGoods),
            vaga_izv::SheetPath(Report::SettlementsByGoods));
  EXPECT_FALSE(QFile::exists(vaga_izv::SheetPath(Report::SettlementsByGoods)));

  form.cbox_art_tip->setCurrentIndex(1);
  EXPECT_FALSE(form.tdbt_krit_art->isEnabled());
  EXPECT_TRUE(form.tdbt_krit_art->text().isEmpty());
}

// Opened by its name as the menu opens it: typed criteria, Enter along the chain, the list
// in the preview, and Esc closes the window.
TEST_P(WeighReports, OpensFromTheMenuAndRunsByKeys) {
  bool seen = false;
  uitest::onModal([&](QWidget* w) {
    auto* form = qobject_cast<vaga_i_report*>(w);
    ASSERT_NE(form, nullptr);
    seen = true;
    EXPECT_EQ(form->windowTitle(), "Ispis odvaga po partnerima...");
    EXPECT_EQ(form->cbox_krit_sort->currentText(), "Vlasnik");
    QTest::keyClicks(form->tdbt_krit_jed, QStringLiteral("01"));
    QTest::keyClick(form->tdbt_krit_jed, Qt::Key_Return);
    EXPECT_TRUE(form->cbox_isp_tip->hasFocus());
    form->cbox_krit_sort->setCurrentIndex(2);
    QTest::mouseClick(form->cmdb_uredu, Qt::LeftButton);
    EXPECT_TRUE(form->vsp->isVisible());
    EXPECT_TRUE(form->button(QStringLiteral("tbpdf"))->isEnabled());
    EXPECT_EQ(rowsStartingWith(form->doc, QStringLiteral("Primatelj: 200")), 1);
    QTest::keyClick(form, Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("vaga_i_odvage_ppp")).toBool());
  EXPECT_TRUE(seen);
  EXPECT_TRUE(d->t.prompts().isEmpty()) << d->t.prompts().join('|').toStdString();
}

// Each report asks for the right of what it lists.
TEST_P(WeighReports, EachReportNeedsItsRight) {
  ASSERT_TRUE(sy_table::Table003(db()));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO SUSRRWD (SUSRRWD_USR, SUSRRWD_MOD, SUSRRWD_R, SUSRRWD_W, SUSRRWD_D) "
      "VALUES ('pero', '920833', 0, 0, 0)")));
  SessionUser& u = ctx().session.user;
  u.SUSR_TYP = 1;
  u.SUSR_LOG = QStringLiteral("pero");
  vaga_i_obrotkupa_ppa::Form_Init();
  vaga_i_obrotkupa_ouir::Form_Init();
  ASSERT_EQ(d->t.prompts().size(), 2u);
  EXPECT_TRUE(d->t.prompts()[0].contains(QStringLiteral("nema pravo")))
      << d->t.prompts()[0].toStdString();
  EXPECT_TRUE(sy_util::CheckPravoPristup(vaga_izv::RightOf(Report::NotesByGoods)));
}

INSTANTIATE_TEST_SUITE_P(Engines, WeighReports, ::testing::ValuesIn(testProviders()), providerName);
