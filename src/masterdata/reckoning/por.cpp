#include "masterdata/reckoning/por.h"

#include <QDateTime>

#include "codes/sy_util_validators.h"
#include "core/sylibclsmsg.h"

namespace por {

namespace {

const QString kTable = QStringLiteral("DPOR");
const QString kCode = QStringLiteral("DPOR_SIF");

// A rate as typed: a number from 0 to 100.
std::optional<codelist::Refusal> checkRate(const Record& group, const char* field,
                                           const QString& what, double* rate) {
  if (!codelist::ReadNumber(group.value(QLatin1String(field)), rate))
    return codelist::Exclaim(what + QStringLiteral(" mora biti upisana kao broj!"), field);
  if (*rate < 0 || *rate > 100)
    return codelist::Exclaim(what + QStringLiteral(" mora biti između 0 i 100!"), field);
  return std::nullopt;
}

QDate dateOf(const QVariant& v) {
  return v.isNull() ? QDate() : v.toDateTime().date();
}

const char* const kAccounts[] = {"DPOR_KTOPPO", "DPOR_KTOPDV", "DPOR_KTOZPO",    "DPOR_KTOPRP",
                                 "DPOR_KTOZAL", "DPOR_KTOPRI", "DPOR_KTOPRIUSL", "DPOR_KTOPRIAVA"};

}  // namespace

std::optional<codelist::Refusal> Check(const Record& group) {
  if (auto r = codelist::CodeAndName(kTable, group)) return r;
  double vat = 0, consumption = 0;
  if (auto r = checkRate(group, "DPOR_SP1", QStringLiteral("Stopa PDV-a"), &vat)) return r;
  if (auto r =
          checkRate(group, "DPOR_SP2", QStringLiteral("Stopa poreza na potrošnju"), &consumption))
    return r;
  const int exemption = group.value(QStringLiteral("DPOR_VOSL")).toInt();
  if (exemption >= 1 && exemption <= 10 && vat != 0)
    return codelist::Exclaim(
        QStringLiteral("Ako je izabrano oslobođenje (I.1 - I.10) stopa PDV-a mora biti 0!"),
        "DPOR_SP1");
  const QDate from = dateOf(group.value(QStringLiteral("DPOR_DVA")));
  const QDate to = dateOf(group.value(QStringLiteral("DPOR_DVP")));
  if (from.isValid() && to.isValid() && to < from)
    return codelist::Exclaim(
        QStringLiteral("Datum do kojeg grupa vrijedi ne može biti prije datuma od "
                       "kojeg vrijedi!"),
        "DPOR_DVP");
  for (const char* account : kAccounts) {
    const QString code = group.value(QLatin1String(account)).toString().trimmed();
    // The check tells the user itself.
    if (!code.isEmpty() && !sy_util::CheckKonto(code, 0))
      return codelist::Refusal{QString(), 0, QLatin1String(account)};
  }
  return std::nullopt;
}

codelist::Result Save(Recordset& list, Record group, bool adding) {
  if (auto r = Check(group)) return codelist::Result::Refuse(*r);
  for (const char* field : {"DPOR_SP1", "DPOR_SP2"}) {
    double rate = 0;
    codelist::ReadNumber(group.value(QLatin1String(field)), &rate);
    group.insert(QLatin1String(field), float(rate));
  }
  QString error;
  const codelist::Written written = codelist::Write(list, {kTable, {kCode}}, group, adding, &error);
  return codelist::ResultOf(written, kCode, error);
}

}  // namespace por
