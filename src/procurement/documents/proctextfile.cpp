#include "procurement/documents/proctextfile.h"

#include <QSaveFile>

#include "company/recordset.h"
#include "core/format.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_text.h"
#include "core/sy_util_val.h"
#include "procurement/documents/procimport.h"
#include "procurement/documents/procline.h"
#include "trade/tradedb.h"

namespace proctext {

namespace {

// The workstation's number format is the Croatian one, whatever the machine's locale.
const QChar kDecimal(u',');

QString lookupError(const QString& code) {
  DbConnection* c = tradedb::connection();
  const QString why = c ? c->lastError() : QStringLiteral("Baza podataka nije otvorena.");
  return QStringLiteral("Artikl %1 nije moguće potražiti: %2").arg(code, why);
}

}  // namespace

QString Separator(const QString& choice) {
  return choice == QLatin1String("{Tab}") ? QStringLiteral("\t") : choice;
}

QStringList Retci(const QByteArray& bytes) {
  QString text = sy_util::BajtoviUTekst(bytes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

Citanje Ucitaj(const QStringList& text, const QString& separator, bool header,
               QVector<Pregled>* rows, QString* error) {
  rows->clear();
  if (header) {
    if (sy_util::SplitText(text.value(0), separator).size() < 2) return Citanje::BezNazivaPolja;
    if (text.size() == 1) {
      *error = QStringLiteral("Datoteka završava iza linije s nazivima polja.");
      return Citanje::Greska;
    }
  }
  for (int i = header ? 1 : 0; i < text.size(); ++i) {
    const QStringList fields = sy_util::SplitText(text[i], separator);
    if (fields.size() < 2) continue;
    Pregled p{fields[0], fields[1], {}};
    procline::Artikl a;
    switch (procline::Artikl_PoSifriIliEanu(fields[0], &a)) {
      case tradedb::Found::Row:
        p.sif = a.sif.trimmed();
        p.kontrola = a.naz.trimmed();
        break;
      case tradedb::Found::NoRow:
        p.kontrola = kNemaArtikla;
        break;
      case tradedb::Found::Failed:
        rows->clear();
        *error = lookupError(fields[0]);
        return Citanje::Greska;
    }
    if (!procimport::Kolicina(fields[1], kDecimal)) p.kontrola += kLosaKolicina;
    rows->push_back(p);
  }
  return Citanje::U_redu;
}

double Kolicina(const QString& field) {
  const std::optional<double> q = procimport::Kolicina(field, kDecimal);
  return q ? *q : sy_util::Val(field);
}

Uvoz Pozicije_Uvezi(const QStringList& text, const QString& separator, bool header,
                    Recordset& lines, const QString& jed, std::optional<int> pjedTip) {
  Uvoz u;
  for (int i = header ? 1 : 0; i < text.size(); ++i) {
    const QStringList fields = sy_util::SplitText(text[i], separator);
    if (fields.size() < 2) continue;
    procline::Artikl a;
    const tradedb::Found found = procline::Artikl_PoSifriIliEanu(fields[0], &a);
    if (found == tradedb::Found::NoRow) continue;
    if (found == tradedb::Found::Failed) {
      u.error = lookupError(fields[0]);
      break;
    }
    const std::optional<procdoc::Totals> delta =
        procimport::DodajArtikl(lines, jed, pjedTip, a.sif, &a, Kolicina(fields[1]), Currency(),
                                procimport::Izvor::Datoteka);
    if (!delta) {
      u.error = lines.LastError();
      break;
    }
    u.totals += *delta;
    ++u.added;
  }
  return u;
}

QByteArray Pozicije_Izvezi(const Recordset& lines, int* count) {
  *count = lines.VisibleRowCount();
  if (*count == 0) return {};
  const int art = lines.FieldIndex(QStringLiteral("PNAB_ART"));
  const int kol = lines.FieldIndex(QStringLiteral("PNAB_KOL"));
  QString out = QStringLiteral("POLJE1\tPOLJE2\r\n");
  for (int row = 0; row < *count; ++row) {
    // The quantity is a single-precision column: formatted as such, so 2.675 gives 2.68.
    const float q = float(tradedb::num(lines.ValueAt(row, kol)));
    out +=
        tradedb::text(lines.ValueAt(row, art)).trimmed() + QLatin1Char('\t') +
        sy_format::Format(q, QStringLiteral("########0.00")).replace(kDecimal, QLatin1Char('.')) +
        QStringLiteral("\r\n");
  }
  return sy_util::TekstUBajtove(out);
}

QString DatotekaIzvoza(const QString& god, const QString& jed, const QString& isp, qint32 rbr) {
  return QStringLiteral("PNAB") + god.trimmed() + jed.trimmed() + isp.trimmed() +
         sy_format::Format(rbr, QStringLiteral("#####0")) + QStringLiteral(".TXT");
}

bool Zapisi(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    *error = QStringLiteral("Datoteku %1 nije moguće zapisati: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace proctext
