#include "masterdata/reckoning/irk.h"

#include "codes/sy_util_validators.h"
#include "core/sylibclsmsg.h"
#include "masterdata/reckoning/choices.h"

namespace irk {

namespace {

const QString kTable = QStringLiteral("RISP");
const QString kCode = QStringLiteral("RISP_SIF");

bool unit(const QString& c) {
  return sy_util::CheckSifJedinica(c, 0);
}
bool kind(const QString& c) {
  return sy_util::CheckSifIsprava(c, 0);
}
bool account(const QString& c) {
  return sy_util::CheckKonto(c, 0);
}

// A code the kind names: checked when its switch is on (then an empty one is refused too), or,
// without a switch, when it is typed.
struct Named {
  const char* field;
  const char* when;  // the switch, or nullptr
  bool (*check)(const QString&);
};

const Named kNamed[] = {
    {"RISP_IJED", "RISP_APRE", unit},
    {"RISP_IISP", "RISP_APRE", kind},
    {"RISP_UJED", "RISP_APRE", unit},
    {"RISP_UISP", "RISP_APRE", kind},
    {"RISP_KIKSIF", "RISP_KIKDEF", sy_util::CheckSifKomisija},
    {"RISP_KIKJED", "RISP_KIKDOK", unit},
    {"RISP_KIKISP", "RISP_KIKDOK", kind},
    {"RISP_PEKJED", "RISP_PEKDOK", unit},
    {"RISP_PEKISP", "RISP_PEKDOK", kind},
    {"RISP_SIFBL", "RISP_KUFBL", sy_util::CheckSifBlagajna},
    {"RISP_APC", nullptr, kind},
    {"RISP_TXT", nullptr, sy_util::CheckSifTekst},
    {"RISP_OVAL", nullptr, sy_util::CheckOznakaValute},
    {"RISP_VAL", nullptr, sy_util::CheckOznakaValute},
    {"RISP_VPL", nullptr, sy_util::CheckVrstaPlacanja},
    {"RISP_KTOKUP", nullptr, account},
    {"RISP_KTOKUPAVANS", nullptr, account},
};

bool offered(const choices::Choices& c, const QVariant& v) {
  for (const choices::Choice& choice : c)
    if (!v.isNull() && choice.value.toString() == v.toString().trimmed()) return true;
  return false;
}

}  // namespace

std::optional<codelist::Refusal> Check(const Record& k) {
  if (auto r = codelist::CodeAndName(kTable, k)) return r;
  if (!offered(choices::KindNumbers(), k.value(QStringLiteral("RISP_VRS"))))
    return codelist::Exclaim(QStringLiteral("Vrsta isprave mora biti izabrana!"), "RISP_VRS");
  if (!offered(choices::Directions(), k.value(QStringLiteral("RISP_TIP"))))
    return codelist::Exclaim(QStringLiteral("Tip isprave mora biti izabran!"), "RISP_TIP");
  if (k.value(QStringLiteral("RISP_VRS")).toInt() == 121)
    for (const char* field : {"RISP_ERACUNTIP", "RISP_ERACUNPROFILEID"})
      if (codelist::Blank(k.value(QLatin1String(field))))
        return codelist::Exclaim(
            QStringLiteral("Za sve isprave tipa 121 potrebno je unijet podatke u grupi e-Račun!"),
            field);
  if (k.value(QStringLiteral("RISP_FISDEF")).toInt() == 1 &&
      codelist::Blank(k.value(QStringLiteral("RISP_FISBNU"))))
    return codelist::Exclaim(QStringLiteral("Oznaka naplatnog uređaja mora biti popunjena!"),
                             "RISP_FISBNU");
  for (const Named& n : kNamed) {
    const QString code = k.value(QLatin1String(n.field)).toString().trimmed();
    const bool checked = n.when ? k.value(QLatin1String(n.when)).toInt() == 1 : !code.isEmpty();
    if (checked && !n.check(code)) return codelist::Refusal{QString(), 0, QLatin1String(n.field)};
  }
  return std::nullopt;
}

codelist::Result Save(Recordset& list, Record k, bool adding) {
  if (auto r = Check(k)) return codelist::Result::Refuse(*r);
  k.insert(QStringLiteral("RISP_PDVK_Y"), 0);
  QString error;
  const codelist::Written written = codelist::Write(list, {kTable, {kCode}}, k, adding, &error);
  return codelist::ResultOf(written, kCode, error);
}

}  // namespace irk
