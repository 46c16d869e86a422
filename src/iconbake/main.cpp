// iconbake OUTPUT.cpp
// Draws the style's standard pictures of the shell's picture lists, at their lists' sizes,
// into a C++ source of premultiplied ARGB32 pixels (sy_icons::built), so that the program
// shows them without decoding its style's PNG files. Run offscreen at build time.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMetaEnum>
#include <QPixmap>
#include <cstdio>
#include <set>
#include <utility>
#include "app/shellpictures.h"
#include "ui/sy_icons.h"

// This program is linked with the engines and no built-in pictures, so what it draws is the
// style's own.
namespace sy_icons::built {
std::span<const Picture> Pictures() {
  return {};
}
const char* DrawnWith() {
  return "";
}
}  // namespace sy_icons::built

namespace {

QByteArray cString(const QString& s) {
  QByteArray out = s.toUtf8();
  out.replace('\\', "\\\\").replace('"', "\\\"");
  return '"' + out + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: iconbake OUTPUT.cpp\n");
    return 2;
  }
  QApplication app(argc, argv);
  if (app.devicePixelRatio() != 1) {
    std::fprintf(stderr, "iconbake: the screen's device pixel ratio is not 1\n");
    return 1;
  }
  std::set<std::pair<int, int>> wanted;  // (pixmap, size), in the enum's order
  for (const shell_pictures::List& l : shell_pictures::kLists)
    for (const shell_pictures::StandardPicture& p : l.pictures) wanted.insert({p.pixmap, l.size});

  const QMetaEnum names = QMetaEnum::fromType<QStyle::StandardPixmap>();
  const QString look = sy_icons::built::Look();
  QByteArray arrays, table;
  for (const auto& [pixmap, size] : wanted) {
    const QByteArray key = names.valueToKey(pixmap);
    QImage off;
    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
      const QIcon icon = sy_icons::FromStyle(QStyle::StandardPixmap(pixmap));
      const QImage image = icon.pixmap(QSize(size, size), QIcon::Normal, state)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      // A picture the style does not have stays the style's business at run time.
      if (image.isNull() || image.width() > size || image.height() > size) continue;
      QByteArray name = "k" + key + QByteArray::number(size);
      if (state == QIcon::Off) {
        off = image;
      } else if (image != off) {
        name += "On";
      }
      if (state == QIcon::Off || image != off) {
        arrays += "alignas(4) const std::uint32_t " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
          const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
          for (int x = 0; x < image.width(); ++x) {
            if ((y * image.width() + x) % 8 == 0) arrays += "\n    ";
            arrays += "0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
          }
        }
        arrays += "\n};\n";
      }
      const bool paints = icon.actualSize(QSize(size, size), QIcon::Normal, state) == image.size();
      table += "    {QStyle::" + key + ", " + QByteArray::number(size) +
               (state == QIcon::Off ? ", QIcon::Off, " : ", QIcon::On, ") +
               (paints ? "true, " : "false, ") + QByteArray::number(image.width()) + ", " +
               QByteArray::number(image.height()) + ", " + name + "},\n";
    }
  }

  QByteArray src = "// Made by iconbake from the style " + cString(look) + " of Qt " + qVersion() +
                   "; not to be edited.\n";
  src += "#include \"ui/sy_icons.h\"\n\nnamespace sy_icons::built {\n\nnamespace {\n\n";
  src += arrays;
  if (!table.isEmpty()) src += "\nconst Picture kPictures[] = {\n" + table + "};\n";
  src += "\n}  // namespace\n\n";
  src += "std::span<const Picture> Pictures() {\n  return ";
  src += table.isEmpty() ? "{}" : "kPictures";
  src += ";\n}\n\nconst char* DrawnWith() {\n  return " + cString(look) + ";\n}\n\n";
  src += "}  // namespace sy_icons::built\n";

  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(src) != src.size()) {
    std::fprintf(stderr, "iconbake: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
