#include <gtest/gtest.h>

#include "app/forms/sy_rokovnik_logic.h"
#include "app/forms/sy_rokovnik_print_logic.h"
#include "report/reportdocument.h"
#include "support/qtprint.h"
#include "support/testcontext.h"

namespace {

using sy_rokovnik_print_logic::Choice;

const QDate kMonday(2025, 3, 17);

// The week grid with one event on Tuesday 09:00 in the window colour and one on Thursday
// 14:00 in blue.
std::unique_ptr<Recordset> week() {
  auto rs = sy_rokovnik_logic::crTmpRokovnik();
  for (int h = 0; h < 24; ++h) {
    rs->AddNew();
    rs->Fields(QStringLiteral("TMP_SAT"))
        .SetValue(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
    for (int k = 1; k <= 7; ++k) {
      const bool tue = h == 9 && k == 2, thu = h == 14 && k == 4;
      rs->Fields(QStringLiteral("TMP_DAY%1").arg(k))
          .SetValue(tue   ? QStringLiteral("Servis vage")
                    : thu ? QStringLiteral("Otkup")
                          : QString());
      rs->Fields(QStringLiteral("TMP_BCK%1").arg(k))
          .SetValue(tue   ? sy_rokovnik_logic::WindowColour
                    : thu ? (83 | (132 << 8) | (237 << 16))
                          : sy_rokovnik_logic::White);
    }
    rs->Update();
  }
  return rs;
}

struct Printed {
  int pages = 0;
  std::vector<QStringList> rows;
  std::vector<std::vector<QColor>> fills;
};

Printed print(const Choice& c) {
  ReportDocument doc;
  doc.startDoc();
  auto rs = week();
  sy_rokovnik_print_logic::PrintBody(doc, *rs, kMonday, c);
  doc.endDoc();
  Printed p;
  p.pages = doc.pageCount();
  for (const ReportFlowItem& item : doc.flow()) {
    if (item.kind != ReportFlowItem::TableRow) continue;
    QStringList texts;
    std::vector<QColor> fills;
    for (const ReportFlowCell& cell : item.cells) {
      texts << cell.text;
      fills.push_back(cell.fill);
    }
    p.rows.push_back(texts);
    p.fills.push_back(fills);
  }
  return p;
}

TEST(RokovnikPrint, WholeWeek) {
  TestContext t;
  const Printed p = print({});
  // Title (two rows), headings, 24 hours.
  ASSERT_EQ(p.rows.size(), 27u);
  EXPECT_EQ(p.rows[0], QStringList{"ROKOVNIK"});
  EXPECT_EQ(p.rows[1], QStringList{"Tjedan:12 / 17.03.2025 - 23.03.2025"});
  EXPECT_EQ(p.rows[2].size(), 8);
  EXPECT_EQ(p.rows[2][1], "Pon\n17.03.2025");
  EXPECT_EQ(p.rows[2][7], "Ned\n23.03.2025");
  EXPECT_EQ(p.rows[3], QStringList({"00:00", "", "", "", "", "", "", ""}));
  EXPECT_EQ(p.rows[26][0], "23:00");
  EXPECT_EQ(p.rows[3 + 9][2], "Servis vage");
  EXPECT_EQ(p.rows[3 + 14][4], "Otkup");
  EXPECT_EQ(p.fills[3 + 14][4], QColor(83, 132, 237));
  // The window colour prints as what it is, white.
  EXPECT_EQ(p.fills[3 + 9][2], QColor(Qt::white));
  EXPECT_EQ(p.fills[3][1], QColor(Qt::white));
}

TEST(RokovnikPrint, ByDays) {
  TestContext t;
  Choice c;
  c.byDays = true;
  c.days[0] = true;  // Monday
  c.days[3] = true;  // Thursday
  const Printed p = print(c);
  EXPECT_EQ(p.pages, 2);
  ASSERT_EQ(p.rows.size(), 2u * 27u);
  EXPECT_EQ(p.rows[1], QStringList{"Pon, 17.03.2025"});
  EXPECT_EQ(p.rows[2], QStringList({"", "Pon\n17.03.2025"}));
  EXPECT_EQ(p.rows[27 + 1], QStringList{"Čet, 20.03.2025"});
  EXPECT_EQ(p.rows[27 + 3 + 14], QStringList({"14:00", "Otkup"}));
  EXPECT_EQ(p.fills[27 + 3 + 14][1], QColor(83, 132, 237));

  c.days = {};
  const Printed none = print(c);
  EXPECT_EQ(none.rows.size(), 0u);
  EXPECT_EQ(none.pages, 1);
  EXPECT_EQ(sy_rokovnik_print_logic::DayCaption(7, kMonday), "Ned, 23.03.2025");
}

}  // namespace
