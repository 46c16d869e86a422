// png2jpgcmd -i <picture> -o <folder> --jpg-bpp=24
// Writes the picture as <folder>/<its base name>.jpg in 24-bit colour, transparent parts on
// white. It reads pictures larger than the program's own loader takes, which is why the
// picture check hands them over to it. Exit code 0 when the JPEG was written.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>

namespace {

int usage() {
  std::fputs("png2jpgcmd -i <slika> -o <mapa> --jpg-bpp=24\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  QString input, output;
  bool bpp = false;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("-i") && i + 1 < args.size())
      input = args[++i];
    else if (args[i] == QLatin1String("-o") && i + 1 < args.size())
      output = args[++i];
    else if (args[i] == QLatin1String("--jpg-bpp=24"))
      bpp = true;
    else
      return usage();
  }
  if (input.isEmpty() || output.isEmpty() || !bpp) return usage();

  // Big enough for a large photograph, small enough that a forged header cannot take the
  // machine's memory.
  QImageReader::setAllocationLimit(2048);
  QImageReader reader(input);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(input), qPrintable(reader.errorString()));
    return 2;
  }
  QImage rgb(picture.size(), QImage::Format_RGB888);
  rgb.fill(Qt::white);
  {
    QPainter p(&rgb);
    p.drawImage(0, 0, picture);
  }
  const QString target =
      QDir(output).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".jpg"));
  QImageWriter writer(target, "jpg");
  writer.setQuality(90);
  if (!writer.write(rgb)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(target), qPrintable(writer.errorString()));
    QFile::remove(target);
    return 3;
  }
  return 0;
}
