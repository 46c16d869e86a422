#include "codes/sy_util_printtext.h"

#include "codes/codelookup.h"
#include "codes/sy_util_lookups.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_val.h"

namespace sy_util {

using codelookup::Found;

namespace {

// The first row of one unit or user; false when it is missing or cannot be read.
bool readRow(const QString& columns, const QString& table, const QString& key, int width,
             const QString& code, QVector<QVariant>* row) {
  return codelookup::firstRow(columns, table, key + QStringLiteral(" = ?"),
                              {codelookup::key(code, width)}, row) == Found::Row;
}

QString rtrim(const QVariant& v) {
  QString s = codelookup::text(v);
  while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
  return s;
}

// The calculation table of a kind of payroll calculation.
QString calculationTable(int vrsta) {
  switch (vrsta) {
    case 3:
      return QStringLiteral("ODUPAR");
    case 4:
      return QStringLiteral("ODAPAR");
    case 5:
    case 6:
      return QStringLiteral("ODSPAR");
    default:
      return QStringLiteral("ODOPAR");
  }
}

// One field of the calculation of that number in a calculation table.
bool calculationField(const QString& table, const char* suffix, const QString& obracun,
                      QString* out) {
  QVector<QVariant> row;
  const QString key = table + QStringLiteral("_RBR");
  if (!readRow(key + QLatin1Char(',') + table + QLatin1String(suffix), table, key, 7, obracun,
               &row))
    return false;
  *out = codelookup::text(row.at(1));
  return true;
}

// Four characters of the register identifier: for a Croatian company from 2010 on the number
// from its fifth character, with at least four digits; otherwise from its fourth character.
QString registerPart(const QString& ident) {
  if (IsHrOd2010()) return sy_format::Format(Val(ident.mid(4)), QStringLiteral("0000")).left(4);
  return ident.mid(3, 4);
}

}  // namespace

QString ZamijeniNazivKorisnika(const QString& text, const QString& login) {
  const QString marker = QStringLiteral("&SUSR_NAZ&");
  if (!text.contains(marker)) return text;
  return QString(text).replace(marker, NazivKorisnika(login));
}

QString ZamijeniPotpisKorisnika(const QString& text, const QString& login) {
  const QString marker = QStringLiteral("&SUSR_POTPIS&");
  if (!text.contains(marker)) return text;
  QVector<QVariant> row;
  const QString signature = readRow(QStringLiteral("SUSR_LOG,SUSR_POTPIS"), QStringLiteral("SUSR"),
                                    QStringLiteral("SUSR_LOG"), 20, login, &row)
                                ? codelookup::text(row.at(1))
                                : login;
  return QString(text).replace(marker, signature);
}

QString ZamijeniPotpisnikaJedinice(const QString& text, const QString& jedinica) {
  const QString marker = QStringLiteral("&PJED_POTPISNIK&");
  if (!text.contains(marker)) return text;
  QVector<QVariant> row;
  const QString signatory =
      readRow(QStringLiteral("PJED_SIF,PJED_POTPISNIK"), QStringLiteral("PJED"),
              QStringLiteral("PJED_SIF"), 4, jedinica, &row)
          ? codelookup::text(row.at(1))
          : jedinica;
  return QString(text).replace(marker, signatory);
}

QString ZamijeniPodatkeJedinice(const QString& text, const QString& jedinica) {
  const QString marker = QStringLiteral("&PJED_NAZ&");
  if (!text.contains(marker)) return text;
  QVector<QVariant> row;
  if (!readRow(QStringLiteral("PJED_SIF,PJED_NAZ,PJED_ULI,PJED_KBR,PJED_KBRADD,PJED_PTT,PJED_MJE"),
               QStringLiteral("PJED"), QStringLiteral("PJED_SIF"), 4, jedinica, &row))
    return QString(text).replace(marker, jedinica);
  QString line = codelookup::text(row.at(1)) + QLatin1Char(',') + codelookup::text(row.at(2));
  const QString number = rtrim(row.at(3));
  if (!number.isEmpty()) line += QLatin1Char(' ') + number;
  line += codelookup::text(row.at(4)).trimmed() + QLatin1Char(',') + codelookup::text(row.at(5));
  const QString place = rtrim(row.at(6));
  if (!place.isEmpty()) line += QLatin1Char(' ') + place;
  return QString(text).replace(marker, line);
}

QString ZamijeniPodatkeObracuna(int vrsta, const QString& text, const QString& obracun,
                                qint16& pronadjeno) {
  if (!text.contains(QLatin1Char('&'))) return text;
  QString out = text;
  const SyLibClsCompany* company = app().company;
  const QString mb = QStringLiteral("&MB&"), oib = QStringLiteral("&OIB&"),
                rs = QStringLiteral("&RS&"), jo = QStringLiteral("&JO&"),
                mmgg = QStringLiteral("&MMGG&");
  if (out.contains(mb)) out.replace(mb, company ? company->CompanyMbr : QString());
  if (out.contains(oib)) out.replace(oib, company ? company->CompanyOib : QString());
  if (out.contains(rs)) {
    QVector<QVariant> row;
    const QString year = codelookup::businessYear();
    if (!year.isEmpty() &&
        readRow(QStringLiteral("ODZORS_RBOBR,ODZORS_IDENT"), QStringLiteral("ODZORS") + year,
                QStringLiteral("ODZORS_RBOBR"), 7, obracun, &row))
      out.replace(rs, registerPart(codelookup::text(row.at(1))));
    else
      pronadjeno = 0;
  }
  const QString table = calculationTable(vrsta);
  if (out.contains(jo)) {
    QString mark;
    if (calculationField(table, "_JOPPD", obracun, &mark))
      out.replace(jo, mark.trimmed().left(5));
    else
      pronadjeno = 0;
  }
  if (out.contains(mmgg)) {
    QString period;
    if (calculationField(table, "_GMOBR", obracun, &period))
      out.replace(mmgg, period.mid(5, 2) + period.mid(2, 2));
  }
  return out;
}

}  // namespace sy_util
