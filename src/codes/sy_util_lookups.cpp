#include "codes/sy_util_lookups.h"

#include "codes/codelookup.h"
#include "codes/sy_array.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/sy_util_iban.h"
#include "schema/sy_util_settings.h"

namespace sy_util {

using codelookup::Found;

namespace {

// One column of the row of that key; Null when the row is missing or cannot be read.
QVariant value(const QString& table, const char* key, int width, const char* column,
               const QString& code) {
  QVector<QVariant> row;
  const QString k = QLatin1String(key);
  if (codelookup::firstRow(k + QLatin1Char(',') + QLatin1String(column), table,
                           k + QStringLiteral(" = ?"), {codelookup::key(code, width)},
                           &row) != Found::Row)
    return QVariant();
  return row.at(1);
}

QVariant userValue(const QString& login, const char* column) {
  return value(QStringLiteral("SUSR"), "SUSR_LOG", 20, column, login);
}

// The characters "0" to "9" of a text, in their order.
QString digitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  return digits;
}

}  // namespace

QString OibKorisnika(const QString& login) {
  return codelookup::text(userValue(login, "SUSR_OIB"));
}

QString SbpKorisnika(const QString& login) {
  return codelookup::text(userValue(login, "SUSR_SBP"));
}

bool NrkKorisnika(const QString& login) {
  return codelookup::flag(userValue(login, "SUSR_NRK")) == 1;
}

QString NazivKorisnika(const QString& login) {
  const QString name = codelookup::text(userValue(login, "SUSR_NAZ"));
  return name.isEmpty() ? QStringLiteral("Korisnik") : name;
}

// The stored password is a hash, not the password the user logged in with, so the session
// keeps the one it has.
bool UcitajKorisnika(const QString& login) {
  QVector<QVariant> row;
  const bool found =
      codelookup::firstRow(QStringLiteral("SUSR_LOG,SUSR_NAZ,SUSR_OIB,SUSR_TYP,SUSR_PRR,SUSR_PRW"),
                           QStringLiteral("SUSR"), QStringLiteral("SUSR_LOG = ?"),
                           {codelookup::key(login, 20)}, &row) == Found::Row;
  SessionUser& u = app().session.user;
  u.SUSR_NAZ.clear();
  u.SUSR_OIB.clear();
  u.SUSR_TYP = 0;
  u.SUSR_PRR = u.SUSR_PRW = u.SUSR_PRD = u.SUSR_PRT = 1;
  u.SUSR_NNC = 0;
  if (found) {
    u.SUSR_LOG = codelookup::text(row.at(0)).trimmed();
    u.SUSR_NAZ = codelookup::text(row.at(1)).trimmed();
    u.SUSR_OIB = codelookup::text(row.at(2)).trimmed();
    u.SUSR_TYP = qint16(codelookup::flag(row.at(3)));
    u.SUSR_PRR = qint16(codelookup::flag(row.at(4)));
    u.SUSR_PRW = qint16(codelookup::flag(row.at(5)));
    u.SUSR_PRT = 0;
  }
  return true;
}

bool KontoKpi(const QString& konto) {
  return codelookup::flag(
             value(QStringLiteral("FKON") + FkonSufiks(), "FKON_SIF", 8, "FKON_KPI", konto)) == 1;
}

bool TipTemeljnice(const QString& temeljnica) {
  const QVariant type = value(QStringLiteral("FISP"), "FISP_SIF", 3, "FISP_TIP", temeljnica);
  return type.isValid() && !type.isNull() && codelookup::flag(type) == 0;
}

bool CheckTemeljnicaAktivna(const QString& temeljnica) {
  if (codelookup::flag(value(QStringLiteral("FISP"), "FISP_SIF", 3, "FISP_AKT", temeljnica)) != 1)
    return true;
  return codelookup::refuse(u"Šifra isprave (temeljnica) nije aktivna!");
}

QString FiskalnaGodinaSufiks(const QString& isprava, const QDate& datum) {
  if (codelookup::flag(value(QStringLiteral("RISP"), "RISP_SIF", 3, "RISP_FISGOD", isprava)) != 1)
    return QString();
  return QStringLiteral("/%1").arg(datum.year(), 4, 10, QLatin1Char('0'));
}

QString PjedFiskalnaOznaka(const QString& jedinica) {
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("PJED_SIF,PJED_FISDEF,PJED_FISOPP"),
                           QStringLiteral("PJED"), QStringLiteral("PJED_SIF = ?"),
                           {codelookup::key(jedinica, 4)}, &row) == Found::Row &&
      codelookup::flag(row.at(1)) == 1)
    return codelookup::text(row.at(2)).trimmed();
  return jedinica.trimmed();
}

QString RispFiskalniBroj(const QString& isprava) {
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("RISP_SIF,RISP_FISDEF,RISP_FISBNU"),
                           QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"),
                           {codelookup::key(isprava, 3)}, &row) == Found::Row &&
      codelookup::flag(row.at(1)) == 1)
    return codelookup::text(row.at(2)).trimmed();
  const QString digits = digitsOf(isprava);
  return digits.isEmpty() ? QStringLiteral("1") : digits;
}

QStringList PozivNaBrojIsprave(const QString& obrazac, const QString& jedinica, const QString&,
                               const QString& broj, const QString& partner) {
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("DOBR_SIF,DOBR_PNB,DOBR_PNB1,DOBR_PNB2,DOBR_PNB3"),
                           QStringLiteral("DOBR"), QStringLiteral("DOBR_SIF = ?"), {obrazac},
                           &row) != Found::Row)
    return PozivNaBrojIsprave(nullptr, {});
  DobrPnb dobr;
  dobr.DOBR_PNB = codelookup::text(row.at(1)).trimmed();
  dobr.DOBR_PNB1 = codelookup::flag(row.at(2));
  dobr.DOBR_PNB2 = codelookup::flag(row.at(3));
  dobr.DOBR_PNB3 = codelookup::flag(row.at(4));
  PozivNaBrojIzvori izvori{jedinica, broj, partner, QString(),
                           app().company ? app().company->CompanyGod : QString()};
  constexpr int kOib = 4;
  if (!dobr.DOBR_PNB.isEmpty() &&
      (dobr.DOBR_PNB1 == kOib || dobr.DOBR_PNB2 == kOib || dobr.DOBR_PNB3 == kOib))
    izvori.partnerOib =
        codelookup::text(value(QStringLiteral("PART"), "PART_SIF", 10, "PART_OIB", partner));
  return PozivNaBrojIsprave(&dobr, izvori);
}

QString DregBazaNaziv() {
  if (app().session.settings.KVDATDREG != 1) return QString();
  return app().session.settings.DCFG_KOR == 26 ? QStringLiteral("2") : QStringLiteral("DREG");
}

bool IsHrOd2010() {
  const int country = app().euro.DCFG_DRZ;
  if (country >= 2 && country <= 5) return false;
  return app().company && app().company->CompanyGod.trimmed().toInt() >= 2010;
}

bool IsZemljaEu(const QString& pdvBroj) {
  const QString prefix = pdvBroj.left(2).trimmed();
  const XArrayDB eu = sy_array::ArrZemljeEu();
  for (int i = eu.LowerBound(1); i <= eu.UpperBound(1); ++i)
    if (eu.Text(i, 1) == prefix) return true;
  return false;
}

float PorezStopaUkupno(float stopa1, float stopa2) {
  return stopa1 + stopa2;
}

}  // namespace sy_util
