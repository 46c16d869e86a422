#include "stock/datacheck/generalcheck.h"

#include <QHash>
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_syslog.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "stock/datacheck/documentchecks.h"
#include "trade/tradedb.h"

namespace datacheck {

namespace {
const char* kProc = "Provjera_OPCE";

void audit(const QString& text) {
  const SessionUser& u = app().session.user;
  sy_util::SysLogWrite(QStringLiteral("rk_u_chk"), u.SUSR_LOG, u.SUSR_NAZ, QString(), QString(),
                       QString(), text, QString());
}

QString number(const QVariant& v) {
  return sy_format::Format(double(tradedb::whole(v)), QStringLiteral("######")).trimmed();
}
}  // namespace

GeneralSettings GeneralSettings::FromSession(bool prices) {
  const auto& s = app().session.settings;
  GeneralSettings g;
  g.prices = prices;
  g.defaultUnit = s.DCFG_TRG_MAL_DEFJED;
  g.depot = s.DCFG_TRG_MAT_MNUVIS == 1;
  g.catalogue = s.DCFG_TRG_ADDKAT == 1;
  return g;
}

bool Provjera_OPCE(stock::yearend::RunLog& log, int year, const GeneralSettings& s) {
  const QString y = QString::number(year);
  auto t = [year](const char* code) { return stock::YearTable(code, year); };
  log.view.AddLine(QStringLiteral("Općenito"));

  // 1. Components and serial numbers without a kind take their article's kind and tax. A row
  // whose article or tax group is missing is left as it is.
  DbResult rows;
  if (!log.Query(QStringLiteral("SELECT S.AUTOID, S.SRNL_I_ART, DART_TIP, DART_POR, DPOR_SP1, "
                                "DPOR_SP2, DPOR_SIF FROM %1 S JOIN DART ON DART_SIF = S.SRNL_I_ART "
                                "LEFT JOIN DPOR ON DPOR_SIF = DART_POR WHERE "
                                "COALESCE(S.SRNL_I_VP, '') = ''")
                     .arg(t("SRNL")),
                 {}, rows, kProc))
    return false;
  for (const auto& r : rows.rows) {
    if (r[6].isNull()) continue;
    const float rate =
        sy_util::PorezStopaUkupno(float(tradedb::num(r[4])), float(tradedb::num(r[5])));
    if (!log.Exec(
            QStringLiteral("UPDATE %1 SET SRNL_I_VP = ?, SRNL_I_POR = ?, SRNL_I_STP = ? WHERE "
                           "AUTOID = ?")
                .arg(t("SRNL")),
            {tradedb::text(r[2]), tradedb::text(r[3]), rate, r[0]}, kProc))
      return false;
    audit(QStringLiteral("SRNL") + y + QStringLiteral(": artikl ") + tradedb::text(r[1]).trimmed() +
          QStringLiteral(" - vrsta i porez preuzeti iz artikla"));
  }

  // 2. The default unit flag; every unit carries the time of the check.
  DbResult units;
  if (!log.Query(QStringLiteral("SELECT PJED_SIF, PJED_DEFAULT FROM PJED ORDER BY PJED_SIF"), {},
                 units, kProc))
    return false;
  for (const auto& u : units.rows) {
    const int flag = stock::KeyOf(u[0]) == stock::KeyOf(s.defaultUnit) ? 1 : 0;
    if (!u[1].isNull() && tradedb::whole(u[1]) == flag) continue;
    if (!log.Exec(QStringLiteral("UPDATE PJED SET PJED_DEFAULT = ? WHERE PJED_SIF = ?"),
                  {flag, u[0]}, kProc))
      return false;
    audit(QStringLiteral("PJED: ") + tradedb::text(u[0]).trimmed() +
          QStringLiteral(" - oznaka zadane jedinice postavljena na ") + QString::number(flag));
  }
  if (!log.Exec(QStringLiteral("UPDATE PJED SET PJED_TIMESTAMP = ?"), {tradedb::stamp()}, kProc))
    return false;

  // 3. The settlement a weighing note belongs to.
  DbResult notes;
  if (!log.Query(QStringLiteral("SELECT N.AUTOID, N.VAGADODV_JED, N.VAGADODV_ISP, N.VAGADODV_RBR, "
                                "N.VAGADODV_OBRACUN, (SELECT MIN(P.AUTOID) FROM %2 P WHERE "
                                "P.VAGAPOBR_ODVJED = N.VAGADODV_JED AND P.VAGAPOBR_ODVISP = "
                                "N.VAGADODV_ISP AND P.VAGAPOBR_ODVRBR = N.VAGADODV_RBR) FROM %1 N "
                                "ORDER BY N.VAGADODV_JED, N.VAGADODV_ISP, N.VAGADODV_RBR")
                     .arg(t("VAGADODV"), t("VAGAPOBR")),
                 {}, notes, kProc))
    return false;
  for (const auto& n : notes.rows) {
    QString expected;
    if (!n[5].isNull()) {
      DbResult p;
      if (!log.Query(QStringLiteral("SELECT VAGAPOBR_JED, VAGAPOBR_ISP, VAGAPOBR_RBR FROM %1 WHERE "
                                    "AUTOID = ?")
                         .arg(t("VAGAPOBR")),
                     {n[5]}, p, kProc))
        return false;
      if (!p.rows.isEmpty())
        expected = tradedb::text(p.rows[0][0]).trimmed() + QLatin1Char('/') +
                   tradedb::text(p.rows[0][1]).trimmed() + QLatin1Char('/') + number(p.rows[0][2]);
    }
    if (tradedb::text(n[4]).trimmed() == expected) continue;
    if (!log.Exec(QStringLiteral("UPDATE %1 SET VAGADODV_OBRACUN = ? WHERE AUTOID = ?")
                      .arg(t("VAGADODV")),
                  {expected, n[0]}, kProc))
      return false;
    audit(QStringLiteral("VAGADODV") + y + QStringLiteral(": ") + tradedb::text(n[1]).trimmed() +
          QLatin1Char('/') + tradedb::text(n[2]).trimmed() + QLatin1Char('/') + number(n[3]) +
          QStringLiteral(" - obračun postavljen na '") + expected + QLatin1Char('\''));
  }

  // 4. Depot items take their header's partner and their article's name; a depot document
  // holds the sum of its items.
  if (s.depot) {
    DbResult items;
    if (!log.Query(
            QStringLiteral("SELECT I.AUTOID, I.DEPOPDOK_JED, I.DEPOPDOK_ISP, I.DEPOPDOK_RBR, "
                           "I.DEPOPDOK_PAR, I.DEPOPDOK_NART, I.DEPOPDOK_KOL, H.AUTOID, "
                           "H.DEPOZDOK_PAR, H.DEPOZDOK_REG, H.DEPOZDOK_POT, H.DEPOZDOK_KOL, "
                           "DART_SIF, DART_NAZ, DART_JM FROM DEPOPDOK I LEFT JOIN DEPOZDOK "
                           "H ON H.DEPOZDOK_JED = I.DEPOPDOK_JED AND H.DEPOZDOK_ISP = "
                           "I.DEPOPDOK_ISP AND H.DEPOZDOK_RBR = I.DEPOPDOK_RBR LEFT JOIN "
                           "DART ON DART_SIF = I.DEPOPDOK_ART ORDER BY I.DEPOPDOK_JED, "
                           "I.DEPOPDOK_ISP, I.DEPOPDOK_RBR"),
            {}, items, kProc))
      return false;
    QHash<qint64, double> sums;
    QHash<qint64, QVector<QVariant>> heads;
    for (const auto& i : items.rows) {
      const QString doc = tradedb::text(i[1]).trimmed() + QLatin1Char('/') +
                          tradedb::text(i[2]).trimmed() + QLatin1Char('/') + number(i[3]);
      if (!i[7].isNull()) {
        sums[i[7].toLongLong()] += tradedb::num(i[6]);
        heads.insert(i[7].toLongLong(), i);
        if (tradedb::text(i[4]).trimmed().isEmpty()) {
          if (!log.Exec(QStringLiteral("UPDATE DEPOPDOK SET DEPOPDOK_PAR = ?, DEPOPDOK_REG = ?, "
                                       "DEPOPDOK_POT = ? WHERE AUTOID = ?"),
                        {tradedb::text(i[8]).left(10), tradedb::text(i[9]).left(40),
                         tradedb::text(i[10]).left(40), i[0]},
                        kProc))
            return false;
          audit(QStringLiteral("DEPOPDOK: ") + doc +
                QStringLiteral(" - partner preuzet iz isprave"));
        }
      }
      if (tradedb::text(i[5]).trimmed().isEmpty() && !i[12].isNull()) {
        if (!log.Exec(
                QStringLiteral("UPDATE DEPOPDOK SET DEPOPDOK_NART = ?, DEPOPDOK_JART = ? WHERE "
                               "AUTOID = ?"),
                {tradedb::text(i[13]).left(80), tradedb::text(i[14]).left(4), i[0]}, kProc))
          return false;
        audit(QStringLiteral("DEPOPDOK: ") + doc + QStringLiteral(" - naziv artikla preuzet"));
      }
    }
    for (auto it = sums.begin(); it != sums.end(); ++it) {
      const auto& h = heads[it.key()];
      if (stock::yearend::Milli(tradedb::num(h[11])) == stock::yearend::Milli(it.value())) continue;
      if (!log.Exec(QStringLiteral("UPDATE DEPOZDOK SET DEPOZDOK_KOL = ? WHERE AUTOID = ?"),
                    {Round(it.value(), 3), it.key()}, kProc))
        return false;
      audit(QStringLiteral("DEPOZDOK: ") + tradedb::text(h[1]).trimmed() + QLatin1Char('/') +
            tradedb::text(h[2]).trimmed() + QLatin1Char('/') + number(h[3]) +
            QStringLiteral(" - količina preračunata iz stavaka"));
    }
  }

  // 5. Invoices without a fiscal number: reported for the fiscal procedure, never filled in.
  DbResult invoices;
  if (!log.Query(QStringLiteral("SELECT ZPRO_JED, ZPRO_ISP, ZPRO_RBR FROM %1 WHERE "
                                "COALESCE(ZPRO_FBR, '') = '' ORDER BY ZPRO_JED, ZPRO_ISP, ZPRO_RBR")
                     .arg(t("ZPRO")),
                 {}, invoices, kProc))
    return false;
  for (const auto& i : invoices.rows)
    log.view.AddLine(QStringLiteral("        ") + DocumentChecks::Isprava(i[0], i[1], i[2]) +
                     QStringLiteral(" - račun nema fiskalni broj"));

  if (s.prices) {
    // 6. Delivery dates of invoice lines from their header.
    qint64 changed = 0;
    const QString sub = QStringLiteral(
                            "(SELECT MAX(Z.ZPRO_DDVO) FROM %1 Z WHERE Z.ZPRO_JED = "
                            "%2.PPRO_JED AND Z.ZPRO_ISP = %2.PPRO_ISP AND Z.ZPRO_RBR = "
                            "%2.PPRO_RBR)")
                            .arg(t("ZPRO"), t("PPRO"));
    if (!log.Exec(QStringLiteral("UPDATE %1 SET PPRO_DDVO = %2 WHERE EXISTS (SELECT 1 FROM %3 Z "
                                 "WHERE Z.ZPRO_JED = %1.PPRO_JED AND Z.ZPRO_ISP = %1.PPRO_ISP AND "
                                 "Z.ZPRO_RBR = %1.PPRO_RBR AND (%1.PPRO_DDVO IS NULL OR "
                                 "Z.ZPRO_DDVO IS NULL OR %1.PPRO_DDVO <> Z.ZPRO_DDVO) AND NOT "
                                 "(%1.PPRO_DDVO IS NULL AND Z.ZPRO_DDVO IS NULL))")
                      .arg(t("PPRO"), sub, t("ZPRO")),
                  {}, kProc, &changed))
      return false;
    if (changed > 0)
      audit(QStringLiteral("PPRO") + y + QStringLiteral(": datum isporuke preuzet iz zaglavlja (") +
            QString::number(changed) + QStringLiteral(" stavaka)"));
  }

  // 7. Additional article texts from the catalogue numbers.
  if (s.catalogue) {
    DbResult arts, kat;
    if (!log.Query(
            QStringLiteral("SELECT DART_SIF, DART_KAT, DART_TXTEU FROM DART ORDER BY DART_SIF"), {},
            arts, kProc) ||
        !log.Query(
            QStringLiteral("SELECT DKAT_ART, DKAT_KAT FROM DKAT ORDER BY DKAT_ART, DKAT_KAT"), {},
            kat, kProc))
      return false;
    QHash<QString, QStringList> extra;
    for (const auto& k : kat.rows) extra[stock::KeyOf(k[0])] << tradedb::text(k[1]);
    for (const auto& a : arts.rows) {
      QStringList parts;
      if (!tradedb::text(a[1]).isEmpty()) parts << tradedb::text(a[1]);
      parts << extra.value(stock::KeyOf(a[0]));
      const QString text = parts.join(QStringLiteral("\r\n"));
      if (tradedb::text(a[2]) == text) continue;
      log.view.AddLine(tradedb::text(a[0]));
      if (!log.Exec(QStringLiteral("UPDATE DART SET DART_TXTEU = ? WHERE DART_SIF = ?"),
                    {text, a[0]}, kProc))
        return false;
      audit(QStringLiteral("DART: ") + tradedb::text(a[0]).trimmed() +
            QStringLiteral(" - dodatni tekst iz kataloških brojeva"));
    }
  }

  if (s.prices) {
    // 8. Partner names on vehicles.
    DbResult vehicles;
    if (!log.Query(QStringLiteral("SELECT DVPS.AUTOID, DVPS_SIF, PART_NAZ FROM DVPS JOIN PART ON "
                                  "PART_SIF = DVPS_PAR WHERE COALESCE(DVPS_NPAR, '') = '' ORDER BY "
                                  "DVPS_SIF"),
                   {}, vehicles, kProc))
      return false;
    for (const auto& v : vehicles.rows) {
      if (!log.Exec(QStringLiteral("UPDATE DVPS SET DVPS_NPAR = ? WHERE AUTOID = ?"),
                    {tradedb::text(v[2]).left(80), v[0]}, kProc))
        return false;
      audit(QStringLiteral("DVPS: ") + tradedb::text(v[1]).trimmed() +
            QStringLiteral(" - naziv partnera preuzet"));
    }
    // 9. A norm coefficient of 0 means 1.
    qint64 changed = 0;
    if (!log.Exec(QStringLiteral("UPDATE DART SET DART_KNORM = 1 WHERE DART_KNORM = 0"), {}, kProc,
                  &changed))
      return false;
    if (changed > 0)
      audit(QStringLiteral("DART: koeficijent normativa 0 postavljen na 1 (") +
            QString::number(changed) + QStringLiteral(" artikala)"));
    // 10. Families of auxiliary documents by their kind.
    const std::pair<const char*, int> families[] = {{"PON", 1}, {"PRN", 2}, {"OTC", 3},
                                                    {"RCN", 4}, {"NAR", 5}, {"UPT", 6}};
    for (const auto& [kind, family] : families) {
      if (!log.Exec(QStringLiteral("UPDATE %1 SET ZPIS_X = ? WHERE ZPIS_X < 1 AND ZPIS_ISP = ?")
                        .arg(t("ZPIS")),
                    {family, QString::fromLatin1(kind)}, kProc, &changed))
        return false;
      if (changed > 0)
        audit(QStringLiteral("ZPIS") + y + QStringLiteral(": ") + QLatin1String(kind) +
              QStringLiteral(" - obitelj isprave postavljena na ") + QString::number(family));
    }
  }
  return true;
}

}  // namespace datacheck
