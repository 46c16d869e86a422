#include "procurement/documents/procheader.h"

#include <QVector>

#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "trade/tradedb.h"

namespace procheader {

using tradedb::key;

Dobavljac Dobavljac_Ucitaj(const QString& par) {
  Dobavljac d;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c,
                              QStringLiteral("PART_SN, PART_NAZ, PART_DRZ, PART_VRN, PART_BDAN, "
                                             "PART_AKT"),
                              QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"),
                              {key(par, 10)}, &row) != tradedb::Found::Row)
    return d;
  d.found = true;
  d.naz = tradedb::text(app().session.settings.DCFG_TRG_PAR_SN == 1 ? row[0] : row[1]);
  const QString drz = tradedb::text(row[2]).trimmed();
  d.vrn = tradedb::whole(row[3]);
  d.bdan = tradedb::whole(row[4]);
  d.akt = tradedb::whole(row[5]) == 1;
  if (sy_util::DomesticCountry(drz)) {
    d.pdvObr = 0;
  } else {
    QVector<QVariant> zem;
    const bool eu = tradedb::firstRow(*c, QStringLiteral("DZEM_EUR"), QStringLiteral("DZEM"),
                                      QStringLiteral("DZEM_OZN = ?"), {key(drz, 3)},
                                      &zem) == tradedb::Found::Row &&
                    tradedb::whole(zem[0]) == 1;
    d.pdvObr = eu ? 2 : 5;
  }
  QVector<QVariant> adr;
  if (tradedb::firstRow(*c, QStringLiteral("DAOT_SIF"), QStringLiteral("DAOT"),
                        QStringLiteral("DAOT_PAR = ?"), {key(par, 10)},
                        &adr) == tradedb::Found::Row)
    d.pri = tradedb::text(adr[0]);
  QVector<QVariant> kik;
  if (tradedb::firstRow(*c, QStringLiteral("DKPR_SIF"), QStringLiteral("DKPR"),
                        QStringLiteral("DKPR_PAR = ?"), {key(par, 10)},
                        &kik) == tradedb::Found::Row)
    d.kik = tradedb::text(kik[0]).trimmed();
  return d;
}

QString NazivPosiljatelja(const QString& par, const QString& pri) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c, QStringLiteral("DAOT_NAZ"), QStringLiteral("DAOT"),
                              QStringLiteral("DAOT_PAR = ? AND DAOT_SIF = ?"),
                              {key(par, 10), key(pri, 10)}, &row) != tradedb::Found::Row)
    return {};
  return tradedb::text(row[0]).left(40);
}

double Tecaj(const QString& val) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c ||
      tradedb::firstRow(*c, QStringLiteral("DVAL_STEC"), QStringLiteral("DVAL"),
                        QStringLiteral("DVAL_OZN = ?"), {key(val, 3)}, &row) != tradedb::Found::Row)
    return 1;
  return tradedb::num(row[0]);
}

Komercijalist Komercijalist_Ucitaj(const QString& kom) {
  Komercijalist k;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (kom.trimmed().isEmpty() || !c ||
      tradedb::firstRow(*c, QStringLiteral("KOME_NAZ, KOME_AKT"), QStringLiteral("KOME"),
                        QStringLiteral("KOME_SIF = ?"), {key(kom, 4)}, &row) != tradedb::Found::Row)
    return k;
  k.found = true;
  k.naz = tradedb::text(row[0]);
  k.akt = tradedb::whole(row[1]) == 1;
  return k;
}

QStringList NaziviTroskova() {
  QStringList names{QString(), QString(), QString(), QString()};
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (c && tradedb::firstRow(*c,
                             QStringLiteral("DCFG_TRG_NDZT_1, DCFG_TRG_NDZT_2, DCFG_TRG_NDZT_3, "
                                            "DCFG_TRG_NDZT_4"),
                             QStringLiteral("DCFG"), QStringLiteral("1 = 1"), {},
                             &row) == tradedb::Found::Row)
    for (int i = 0; i < 4; ++i) names[i] = tradedb::text(row[i]).trimmed();
  return names;
}

Postavke Postavke_Ucitaj() {
  Postavke p;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c,
                              QStringLiteral("DOBR_CHPZU, DOBR_CHKZT, DOBR_CHKIR, DOBR_CHPOA, "
                                             "DOBR_CHANV"),
                              QStringLiteral("DOBR"), QStringLiteral("DOBR_SIF = 'KAL'"), {},
                              &row) != tradedb::Found::Row)
    return p;
  p.chpzu = tradedb::whole(row[0]) == 1;
  p.chkzt = tradedb::whole(row[1]) == 1;
  p.chkir = tradedb::whole(row[2]) == 1;
  p.chpoa = tradedb::whole(row[3]) == 1;
  p.chanv = tradedb::whole(row[4]) == 1;
  return p;
}

const char* PdvStupac(int amount) {
  static const char* const columns[] = {"ZNAB_PDVK_1RACUK", "ZNAB_PDVK_1OSNNO", "ZNAB_PDVK_1OSN05",
                                        "ZNAB_PDVK_1OSN10", "ZNAB_PDVK_1OSN13", "ZNAB_PDVK_1OSN25",
                                        "ZNAB_PDVK_1P05MO", "ZNAB_PDVK_1P10MO", "ZNAB_PDVK_1P13MO",
                                        "ZNAB_PDVK_1P25MO", "ZNAB_PDVK_1PORUK"};
  return columns[amount];
}

const char* TrosakStupac(int cost, int what) {
  static const char* const columns[][3] = {
      {"ZNAB_TCAR", "ZNAB_ICAR", "ZNAB_SCAR"}, {"ZNAB_TSPE", "ZNAB_ISPE", "ZNAB_SSPE"},
      {"ZNAB_TTRA", "ZNAB_ITRA", "ZNAB_STRA"}, {"ZNAB_TOT1", "ZNAB_IOT1", "ZNAB_SOT1"},
      {"ZNAB_TOT2", "ZNAB_IOT2", "ZNAB_SOT2"}, {"ZNAB_TOT3", "ZNAB_IOT3", "ZNAB_SOT3"},
      {"ZNAB_TOT4", "ZNAB_IOT4", "ZNAB_SOT4"}, {"ZNAB_TOST", "ZNAB_IOST", "ZNAB_SOST"}};
  return columns[cost][what];
}

}  // namespace procheader
