// The validators of codes in a caller's in-memory list and of two-key codes.
#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"

namespace sy_util {

using codelookup::Found;
using codelookup::refuse;

namespace {

bool checkList(const QString& code, Recordset& list, const char* field, const char16_t* empty) {
  if (code.isEmpty()) return refuse(empty);
  if (list.IsOpen() && list.VisibleRowCount() > 0) {
    const RsField key = list.Fields(QLatin1String(field));
    for (list.MoveFirst(); !list.Eof(); list.MoveNext())
      if (codelookup::text(key.Value()) == code) return true;
  }
  return refuse(u"Šifra ne postoji u matičnim podacima!");
}

bool found(const QString& table, const QString& condition, const QVariantList& params) {
  return codelookup::firstRow(QStringLiteral("1 AS X"), table, condition, params, nullptr) ==
         Found::Row;
}

}  // namespace

bool CheckOznakaJoppd9(const QString& code, Recordset& list) {
  return checkList(code, list, "JOPPDT9_SIF", u"Obvezan je ispravan unos oznake.");
}

bool CheckOznakaJoppd71(const QString& code, Recordset& list) {
  return checkList(code, list, "JOPPDT71_SIF", u"Obvezan je ispravan unos oznake.");
}

bool CheckOznakaJoppd72(const QString& code, Recordset& list) {
  return checkList(code, list, "JOPPDT72_SIF", u"Obvezan je ispravan unos oznake.");
}

bool CheckOznakaJoppd8(const QString& code, Recordset& list) {
  return checkList(code, list, "JOPPDT8_SIF", u"Obvezan je ispravan unos oznake.");
}

bool CheckZemljaPodrijetla(const QString& code, Recordset& list) {
  return checkList(code, list, "ISZEWE_SIF", u"Obvezan je ispravan unos šifre zemlje podrijetla.");
}

bool CheckZemljaNamjene(const QString& code, Recordset& list) {
  return checkList(code, list, "ISZEEU_SIF",
                   u"Obvezan je ispravan unos šifre zemlje namjene/isporuke.");
}

bool CheckVrstaPrometa(const QString& code, Recordset& list) {
  return checkList(code, list, "ISVRPR_SIF", u"Obvezan je ispravan unos šifre vrste prometa.");
}

bool CheckVrstaPosla(const QString& code, Recordset& list) {
  return checkList(code, list, "ISVRPO_SIF", u"Obvezan je ispravan unos šifre vrste posla.");
}

bool CheckUvjetIsporuke(const QString& code, Recordset& list) {
  return checkList(code, list, "ISVRIS_SIF", u"Obvezan je ispravan unos šifre uvjeta isporuke.");
}

bool CheckMjestoIsporuke(const QString& code, Recordset& list) {
  return checkList(code, list, "ISMJIS_SIF", u"Obvezan je ispravan unos šifre mjesta isporuke.");
}

bool CheckSifPrimatelj(const QString& partner, const QString& primatelj) {
  const char16_t* empty = u"Obvezan je ispravan unos šifre primatelja.";
  if (partner.isEmpty() || primatelj.isEmpty()) return refuse(empty);
  if (!found(QStringLiteral("DAOT"), QStringLiteral("DAOT_PAR = ? AND DAOT_SIF = ?"),
             {codelookup::key(partner, 10), codelookup::key(primatelj, 10)}))
    return refuse(u"Šifra primatelja ne postoji u matičnim podacima!");
  return true;
}

bool CheckSifAnalitika(qint16 vrsta, const QString& code) {
  if (vrsta <= 1) return refuse(u"Obvezan je ispravan unos šifre analitike.");
  if (code.isEmpty()) return refuse(u"Obvezan je ispravan unos analitičke šifre.");
  if (!found(QStringLiteral("FANS"), QStringLiteral("FANS_ANA = ? AND FANS_SIF = ?"),
             {int(vrsta), codelookup::key(code, 10)}))
    return refuse(u"Analitička šifra ne postoji u matičnim podacima!");
  return true;
}

bool CheckVrijednostAtributa(const QString& atribut, const QString& vrijednost) {
  if (vrijednost.isEmpty())
    return refuse(u"Obvezan je ispravan unos vrijednosti atributa artikala.");
  if (!found(QStringLiteral("DWAP"), QStringLiteral("DWAP_ATR = ? AND DWAP_TERM = ?"),
             {codelookup::key(atribut, 20), codelookup::key(vrijednost, 20)}))
    return refuse(u"Vrijednost atributa artikala ne postoji u matičnim podacima!");
  return true;
}

bool CheckBrojUgovora(qint16 vrsta, const QString& broj) {
  if (broj.isEmpty()) return refuse(u"Obvezan je ispravan unos broja ugovora.");
  if (!found(QStringLiteral("COMMZUG"), QStringLiteral("COMMZUG_X = ? AND COMMZUG_SIF = ?"),
             {int(vrsta), codelookup::key(broj, 20)}))
    return refuse(u"Broj ugovora ne postoji u matičnim podacima!");
  return true;
}

bool CheckOcevidnik(const QString& jedinica, const QString& kbo) {
  if (jedinica.isEmpty()) return refuse(u"Obvezan je ispravan unos šifre poslovne jedinice.");
  if (kbo.isEmpty()) return refuse(u"Obvezan je ispravan unos ključnog broja otpada.");
  const QString year = codelookup::businessYear();
  if (year.isEmpty() || !found(QStringLiteral("OTPADONTO") + year,
                               QStringLiteral("OTPADONTO_JED = ? AND OTPADONTO_KBO = ?"),
                               {codelookup::key(jedinica, 4), codelookup::key(kbo, 20)}))
    return refuse(u"Unešeni očevidnik ne postoji!");
  return true;
}

bool CheckSifPosBlagajna(const QString& jedinica, const QString& blagajna, qint16 aktivnost) {
  if (jedinica.isEmpty()) return refuse(u"Obvezan je ispravan unos šifre poslovne jedinice.");
  if (blagajna.isEmpty()) return refuse(u"Obvezan je ispravan unos šifre blagajne.");
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("DPOS_JED,DPOS_SIF,DPOS_AKT"), QStringLiteral("DPOS"),
                           QStringLiteral("DPOS_JED = ? AND DPOS_SIF = ?"),
                           {codelookup::key(jedinica, 4), codelookup::key(blagajna, 3)},
                           &row) != Found::Row)
    return refuse(u"Šifra blagajne ne postoji u matičnim podacima!");
  if (aktivnost == -1 && codelookup::flag(row.at(2)) == 1)
    return refuse(u"Šifra blagajne je NEAKTIVNA!");
  return true;
}

}  // namespace sy_util
