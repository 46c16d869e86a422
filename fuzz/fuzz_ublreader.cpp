// The reader of received e-invoices: any bytes read without a crash or a throw, and what it
// reads is whole (the VAT arrays of one length, the lines an open recordset).
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include "company/recordset.h"
#include "edoc/edokreader.h"
#include "edoc/sylibedokument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("in.xml"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  SyLibEDokument d;
  try {
    if (sy_util::EdokUcitajXml(path, d)) {
      const qsizetype n = d.ERacun_racun_pdv_stopa.size();
      if (d.ERacun_racun_pdv_osnovica.size() != n || d.ERacun_racun_pdv_iznos.size() != n ||
          d.ERacun_racun_pdv_oosl.size() != n)
        abort();
      if (!d.ERacun_racun_ppoz || !d.ERacun_racun_ppoz->IsOpen()) abort();
      SyLibEDokument::ERacun_PdfDecodeBase64(d.ERacun_pdffile_binary);
    }
  } catch (...) {
    abort();  // the reader never throws
  }
  return 0;
}
