#include "app/shellpictures.h"
#include <gtest/gtest.h>
#include <QImage>
#include <QObject>

// The lists hold the style's pictures and the drawn ones (lamps, the empty picture), each at
// its list's size; a key a list does not have gives a null icon.
TEST(ShellPictures, ListsGiveEachPictureAtTheirSize) {
  QObject w;
  shell_pictures::CreateLists(&w);
  struct Case {
    const char* list;
    const char* key;
    int size;
    bool blank;
  };
  const Case cases[] = {
      {"ilst_mdi", "Tb32Izlaz", 32, false},  {"ilst_vsp", "tbxls", 32, false},
      {"ilst_col", "COLDOWN", 16, false},    {"ilst_col", "ALERT_RED", 16, false},
      {"ilst_vlmp", "SBARLOGIN", 16, false}, {"ilst_vlmp", "WCLOSE", 16, false},
      {"ilst_vlmp", "BIANCO", 16, true},
  };
  for (const Case& c : cases) {
    const QIcon icon = shell_pictures::Picture(&w, c.list, QString::fromLatin1(c.key));
    ASSERT_FALSE(icon.isNull()) << c.key;
    const QImage image = icon.pixmap(c.size, c.size).toImage();
    EXPECT_EQ(image.size(), QSize(c.size, c.size)) << c.key;
    bool drawn = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) drawn = drawn || qAlpha(image.pixel(x, y)) > 0;
    EXPECT_EQ(drawn, !c.blank) << c.key;
  }
  const QImage red =
      shell_pictures::Picture(&w, "ilst_col", QStringLiteral("ALERT_RED")).pixmap(16, 16).toImage();
  EXPECT_GT(qRed(red.pixel(8, 8)), 150);
  EXPECT_LT(qGreen(red.pixel(8, 8)), 50);
  EXPECT_TRUE(shell_pictures::Picture(&w, "ilst_col", QStringLiteral("NEMA")).isNull());
  EXPECT_TRUE(shell_pictures::Picture(&w, "ilst_nema", QStringLiteral("COLUP")).isNull());
}
