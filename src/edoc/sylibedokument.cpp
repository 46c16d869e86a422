#include "edoc/sylibedokument.h"

#include <QFile>
#include "company/recordset.h"
#include "core/sy_util_codepage.h"

SyLibEDokument::SyLibEDokument() : ERacun_racun_ppoz(std::make_shared<Recordset>()) {}

QString SyLibEDokument::ERacun_PdfEncodeBase64(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return {};
  return QString::fromLatin1(bytes.toBase64());
}

QByteArray SyLibEDokument::ERacun_PdfDecodeBase64(const QString& text) {
  QByteArray compact;
  compact.reserve(text.size());
  for (const QChar ch : text) {
    if (ch.isSpace()) continue;
    if (ch.unicode() > 0x7f) return {};
    compact.append(char(ch.unicode()));
  }
  if (compact.size() % 4 == 1) return {};  // one sextet cannot make a byte
  const auto r = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
  if (!r) return {};
  return *r;
}

QString SyLibEDokument::XmlCleanText(const QString& text) {
  return sy_util::OcistiTekst(text);
}
