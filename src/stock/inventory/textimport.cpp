#include "stock/inventory/textimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/format.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_text.h"
#include "core/sy_util_val.h"

namespace inventura {

QString TekstDatoteke(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  return sy_util::CodePageToText(bytes, sy_util::CpWin1250);
}

namespace {

float quantity(const QString& field) {
  QString t = field;
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return float(sy_util::Val(t));
}

// Code and quantity of a profile 12 record.
void profile12(const QString& record, QString* code, float* kol) {
  const QString r = record.trimmed();
  *code = r.left(13).trimmed();
  bool numeric = false;
  const double hundredths = r.mid(13, 8).trimmed().toDouble(&numeric);
  double q = numeric ? ::Round(hundredths / 100.0, 2) : 0.0;
  if (r.mid(21, 1) == QLatin1String("-")) q = -q;
  *kol = float(q);
}

}  // namespace

Citanje Citaj(const QString& text, const QString& fileName, const PostavkeUvoza& p,
              const Artikli& articles) {
  Citanje out;
  QStringList lines = text.split(QLatin1Char('\n'));
  // A final line break ends the last line; it opens none.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  qsizetype at = 0;
  if (p.zaglavlje) {
    if (lines.isEmpty()) return out;
    at = 1;
    if (lines.size() == 1) {
      out.greskaLinija = 1;
      out.greska = QStringLiteral("Datoteka nema podataka nakon zaglavlja.");
      return out;
    }
  }
  const QString stem = QFileInfo(fileName).completeBaseName().left(255);
  int number = 0;
  for (; at < lines.size(); ++at) {
    ++number;
    const QStringList f = sy_util::SplitText(lines[at], p.razdvojnik);
    if (f.isEmpty()) {
      out.redovi.clear();
      out.greskaLinija = number;
      out.greska = QStringLiteral("Prazna linija.");
      return out;
    }
    QString code;
    float kol = 0;
    if (p.profil12) {
      profile12(f[0], &code, &kol);
    } else {
      code = f[0];
      kol = f.size() > 1 ? quantity(f[1]) : 0.0f;
    }
    if (code.trimmed().isEmpty()) continue;
    RedUvoza row;
    row.kol = kol;
    row.lok = stem;
    const Artikli::Artikl* a = articles.Trazi(code);
    if (a) {
      row.sif = a->sif;
      row.nap = a->naz;
    } else {
      const QString dean = articles.Dodatni(code);
      row.sif = dean.isEmpty() ? code : dean;
      row.nap = QStringLiteral("-");
    }
    row.sif = row.sif.left(25);
    out.redovi << row;
  }
  return out;
}

QString GreskaCitanja(const Citanje& c) {
  return c.greska + QStringLiteral("\r\nGreška u liniji ") + QString::number(c.greskaLinija);
}

bool Profil12Kopija(const QString& path, const QDateTime& now, QString* used, QString* error) {
  *used = path;
  const QFileInfo info(path);
  if (info.completeBaseName() != QLatin1String("DFPINV")) return true;
  // Only beside the chosen file and under the fixed pattern: nothing from the file's
  // contents names the copy.
  const QString copy = info.absoluteDir().filePath(
      QStringLiteral("DFPINV-") + now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') +
      now.toString(QStringLiteral("HHmmss")) + QStringLiteral(".TXT"));
  QFile::remove(copy);
  if (!QFile::copy(path, copy)) {
    if (error) *error = QStringLiteral("Kopija datoteke nije napravljena: %1").arg(copy);
    return false;
  }
  *used = copy;
  return true;
}

}  // namespace inventura
