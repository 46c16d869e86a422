#include "ui/sy_icons.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <functional>

namespace {

QImage premultiplied(const QPixmap& p) {
  return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage painted(const QIcon& icon, int size, QIcon::State state) {
  QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  icon.paint(&p, QRect(0, 0, size, size), Qt::AlignCenter, QIcon::Normal, state);
  return canvas;
}

// Equal premultiplied images, or where they first differ.
::testing::AssertionResult same(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return ::testing::AssertionFailure()
           << a.width() << "x" << a.height() << " against " << b.width() << "x" << b.height();
  for (int y = 0; y < a.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (la[x] != lb[x])
        return ::testing::AssertionFailure()
               << "at " << x << "," << y << ": " << QString::number(la[x], 16).toStdString()
               << " against " << QString::number(lb[x], 16).toStdString();
  }
  return ::testing::AssertionSuccess();
}

std::string nameOf(const sy_icons::built::Picture& b) {
  return std::to_string(int(b.pixmap)) + " at " + std::to_string(b.size) +
         (b.state == QIcon::On ? " on" : " off");
}

// Every picture the program draws red, so a picture from the built-in ones shows.
class RedStyle : public QProxyStyle {
 public:
  RedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
  QPixmap standardPixmap(StandardPixmap, const QStyleOption*, const QWidget*) const override {
    return red(16);
  }
  QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override {
    QIcon icon;
    icon.addPixmap(red(16));
    icon.addPixmap(red(32));
    return icon;
  }
  static QPixmap red(int size) {
    QPixmap p(size, size);
    p.fill(Qt::red);
    return p;
  }
};

// Puts back the style and icon theme a test changed.
struct LookGuard {
  QString style = QApplication::style()->name();
  QString theme = QIcon::themeName();
  QStringList paths = QIcon::themeSearchPaths();
  ~LookGuard() {
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
    QApplication::setStyle(QStyleFactory::create(style));
  }
};

}  // namespace

// The pictures built into the program are what the installed Qt's style gives, shown and
// painted the same; a Qt whose pictures changed fails here until the program is rebuilt.
TEST(BuiltIcons, MatchWhatTheStyleGives) {
  ASSERT_EQ(sy_icons::built::Look(), QLatin1String(sy_icons::built::DrawnWith()))
      << "the tests run another style or icon theme than the pictures were drawn with";
  ASSERT_FALSE(sy_icons::built::Pictures().empty());
  for (const sy_icons::built::Picture& b : sy_icons::built::Pictures()) {
    const QSize size(b.size, b.size);
    const QIcon fromStyle = sy_icons::FromStyle(b.pixmap);
    const QIcon standard = sy_icons::Standard(b.pixmap);
    const QImage expected = premultiplied(fromStyle.pixmap(size, QIcon::Normal, b.state));
    const QImage embedded = QImage(reinterpret_cast<const uchar*>(b.argb), b.width, b.height,
                                   b.width * 4, QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(same(embedded, expected)) << nameOf(b);
    EXPECT_TRUE(same(premultiplied(standard.pixmap(size, QIcon::Normal, b.state)), expected))
        << nameOf(b);
    EXPECT_EQ(standard.actualSize(size, QIcon::Normal, b.state),
              fromStyle.actualSize(size, QIcon::Normal, b.state))
        << nameOf(b);
    EXPECT_TRUE(same(painted(standard, b.size, b.state), painted(fromStyle, b.size, b.state)))
        << nameOf(b);
  }
}

// Under another style, or with an icon theme, the pictures are the ones that style gives.
TEST(BuiltIcons, GiveWayToAnotherLook) {
  const QRgb red = qRgb(255, 0, 0);
  QTemporaryDir themes;
  ASSERT_TRUE(themes.isValid());
  ASSERT_TRUE(QDir(themes.path()).mkpath(QStringLiteral("red/32x32/places")));
  QFile index(themes.filePath(QStringLiteral("red/index.theme")));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write(
      "[Icon Theme]\nName=red\nDirectories=32x32/places\n\n"
      "[32x32/places]\nSize=32\nType=Fixed\n");
  index.close();
  ASSERT_TRUE(
      RedStyle::red(32).save(themes.filePath(QStringLiteral("red/32x32/places/user-home.png"))));

  struct Case {
    const char* look;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"a style of its own", [] { QApplication::setStyle(new RedStyle); }},
      {"an icon theme",
       [&] {
         QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
         QIcon::setThemeSearchPaths({themes.path()});
         QIcon::setThemeName(QStringLiteral("red"));
       }},
  };
  for (const Case& c : cases) {
    LookGuard guard;
    c.apply();
    const QImage shown = premultiplied(sy_icons::Standard(QStyle::SP_DirHomeIcon).pixmap(32, 32));
    ASSERT_FALSE(shown.isNull()) << c.look;
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), red) << c.look;
  }
}
