#include "procurement/documents/postingscheme.h"

#include "company/dbconnection.h"
#include "core/sy_util_text.h"
#include "ledger/documents/positionrows.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace postingscheme {

namespace {

[[noreturn]] void fail(const QString& why) {
  throw Greska{why};
}

Red first(DbConnection& c, const QString& sql, const QVariantList& params) {
  const QVector<Red> rows = Redovi(c, sql, params);
  return rows.isEmpty() ? Red() : rows.first();
}

void insert(DbConnection& c, const QString& table, const QVector<QPair<QString, QVariant>>& v) {
  tradedb::RowInserter in(c, table);
  if (!in.ok()) fail(QStringLiteral("Tablica %1 ne postoji.").arg(table));
  if (!in.insert(v)) fail(in.lastError());
}

QString fkon() {
  return QStringLiteral("FKON") + sy_util::FkonSufiks();
}

constexpr const char* kPlaceholderOib = "00000000001";

}  // namespace

QString Tekst(const Red& r, const char* column) {
  return tradedb::text(r.value(QLatin1String(column))).trimmed();
}

int Broj(const Red& r, const char* column) {
  return tradedb::whole(r.value(QLatin1String(column)));
}

Currency Iznos(const Red& r, const char* column) {
  return ledger::Iznos(r.value(QLatin1String(column)));
}

QVector<Red> Redovi(DbConnection& c, const QString& sql, const QVariantList& params) {
  DbResult res;
  if (!c.query(sql, params, res)) fail(c.lastError());
  QVector<QString> names;
  for (const DbColumn& col : res.columns) names << col.name.toUpper();
  QVector<Red> out;
  out.reserve(res.rows.size());
  for (const auto& row : res.rows) {
    Red r;
    for (int i = 0; i < names.size() && i < row.size(); ++i) r.insert(names[i], row[i]);
    out << r;
  }
  return out;
}

Red Shema(DbConnection& own, const QString& jed, const QString& isp) {
  Red r = first(own, QStringLiteral("SELECT * FROM DSKF WHERE DSKF_JED = ? AND DSKF_ISP = ?"),
                {tradedb::key(jed, 4), tradedb::key(isp, 3)});
  if (!r.isEmpty()) return r;
  r = first(own,
            QStringLiteral("SELECT * FROM DSKF WHERE DSKF_JED = ? ORDER BY DSKF_JED, DSKF_ISP"),
            {tradedb::key(jed, 4)});
  if (!r.isEmpty()) return r;
  const Red unit =
      first(own, QStringLiteral("SELECT PJED_NAZ, PJED_TIP FROM PJED WHERE PJED_SIF = ?"),
            {tradedb::key(jed, 4)});
  insert(own, QStringLiteral("DSKF"),
         {{QStringLiteral("DSKF_JED"), jed.trimmed()},
          {QStringLiteral("DSKF_NJED"), Tekst(unit, "PJED_NAZ")},
          {QStringLiteral("DSKF_TJED"), unit.isEmpty() ? 1 : Broj(unit, "PJED_TIP")},
          {QStringLiteral("DSKF_N_UDOB"), 1},
          {QStringLiteral("DSKF_N_XDOB"), 0},
          {QStringLiteral("DSKF_N_KDOB"), QStringLiteral("2200")},
          {QStringLiteral("DSKF_P_UKUP"), 1},
          {QStringLiteral("DSKF_P_XKUP"), 0},
          {QStringLiteral("DSKF_P_KKUP"), QStringLiteral("1200")}});
  r = first(own,
            QStringLiteral("SELECT * FROM DSKF WHERE DSKF_JED = ? ORDER BY DSKF_JED, DSKF_ISP"),
            {tradedb::key(jed, 4)});
  if (r.isEmpty()) fail(QStringLiteral("Shema knjiženja jedinice %1 nije zapisana.").arg(jed));
  return r;
}

namespace {

QString overrideKey(const QString& key, const QString& por) {
  return key.trimmed().left(20).toUpper() + QLatin1Char('|') + por.trimmed().toUpper();
}

}  // namespace

void Zamjene::Ucitaj(DbConnection& own) {
  konta_.clear();
  for (const Red& r : Redovi(own,
                             QStringLiteral("SELECT DSKFP_KEY, DSKFP_KEY_POR, DSKFP_KEY_KON "
                                            "FROM DSKFP"),
                             {}))
    konta_.insert(overrideKey(Tekst(r, "DSKFP_KEY"), Tekst(r, "DSKFP_KEY_POR")),
                  Tekst(r, "DSKFP_KEY_KON"));
}

QString Zamjene::Konto(const Red& shema, const char* column, const QString& por,
                       const QString& konto) const {
  const QString key = Tekst(shema, "DSKF_JED") + QLatin1Char('/') + Tekst(shema, "DSKF_ISP") +
                      QLatin1Char('/') + QLatin1String(column);
  const auto it = konta_.constFind(overrideKey(key, por));
  return it == konta_.constEnd() ? konto : *it;
}

void VrstaTemeljnice(DbConnection& ledger, const QString& isp, const QString& naziv) {
  if (!first(ledger, QStringLiteral("SELECT FISP_SIF FROM FISP WHERE FISP_SIF = ?"),
             {tradedb::key(isp, 3)})
           .isEmpty())
    return;
  insert(ledger, QStringLiteral("FISP"),
         {{QStringLiteral("FISP_SIF"), isp.trimmed()},
          {QStringLiteral("FISP_NAZ"), naziv},
          {QStringLiteral("FISP_TIP"), 1},
          {QStringLiteral("FISP_AKT"), 0},
          {QStringLiteral("FISP_USR"), tradedb::user()}});
}

KontoOznake Konto_Oznake(DbConnection& ledger, const QString& konto, bool stvori,
                         const QString& naziv) {
  KontoOznake o;
  if (konto.trimmed().isEmpty()) return o;
  const Red r = first(ledger,
                      QStringLiteral("SELECT FKON_ANA, FKON_KOM, FKON_MJT, FKON_DEV FROM %1 "
                                     "WHERE FKON_SIF = ?")
                          .arg(fkon()),
                      {tradedb::key(konto, 8)});
  if (!r.isEmpty()) {
    o.analitika = Broj(r, "FKON_ANA") == 1;
    o.komercijalist = Broj(r, "FKON_KOM") == 1;
    o.mjestoTroska = Broj(r, "FKON_MJT") == 1;
    o.devizni = Broj(r, "FKON_DEV") == 1;
    return o;
  }
  if (!stvori) return o;
  insert(ledger, fkon(),
         {{QStringLiteral("FKON_SIF"), konto.trimmed()},
          {QStringLiteral("FKON_NAZ"), naziv},
          {QStringLiteral("FKON_TIP"), 1},
          {QStringLiteral("FKON_VRS"), 0},
          {QStringLiteral("FKON_ANA"), 1},
          {QStringLiteral("FKON_USR"), tradedb::user()}});
  o.analitika = true;
  return o;
}

Partner Partner_Procitaj(DbConnection& c, const QString& sif) {
  Partner p;
  p.sif = sif.trimmed();
  const Red r = first(c,
                      QStringLiteral("SELECT PART_SIF, PART_SN, PART_NAZ, PART_OPI, PART_ULI, "
                                     "PART_PTT, PART_MJE, PART_DRZ, PART_OIB, PART_MBR, "
                                     "PART_PDVID, PART_VRN FROM PART WHERE PART_SIF = ?"),
                      {tradedb::key(sif, 10)});
  if (r.isEmpty()) return p;
  const auto t = [&](const char* c) { return tradedb::text(r.value(QLatin1String(c))); };
  p.sn = t("PART_SN");
  p.naz = t("PART_NAZ");
  p.opi = t("PART_OPI");
  p.uli = t("PART_ULI");
  p.ptt = t("PART_PTT");
  p.mje = t("PART_MJE");
  p.drz = t("PART_DRZ");
  p.oib = t("PART_OIB");
  p.mbr = t("PART_MBR");
  p.pdvid = t("PART_PDVID");
  p.vrn = Broj(r, "PART_VRN");
  p.nadjen = true;
  return p;
}

QString FirmaPartner(DbConnection& ledger, DbConnection& own, const Partner& vlastiti,
                     const QString& jed) {
  const QString sif = vlastiti.sif.trimmed();
  const Partner there = Partner_Procitaj(ledger, sif);
  if (there.nadjen) {
    const bool same = sy_util::DomesticCountry(there.drz)
                          ? there.oib == vlastiti.oib
                          : there.oib == vlastiti.oib && there.pdvid == vlastiti.pdvid;
    if (same) return sif;
  }
  // Without an OIB there is nothing to know the partner by: any partner there without one
  // would match.
  const Red byOib =
      vlastiti.oib.trimmed().isEmpty()
          ? Red()
          : first(ledger,
                  QStringLiteral("SELECT PART_SIF, PART_DRZ, PART_OIB, PART_PDVID FROM PART WHERE "
                                 "PART_OIB = ? ORDER BY PART_SIF"),
                  {tradedb::key(vlastiti.oib, 11)});
  if (!byOib.isEmpty()) {
    const QString oib = tradedb::text(byOib.value(QStringLiteral("PART_OIB")));
    const bool same =
        sy_util::DomesticCountry(Tekst(byOib, "PART_DRZ"))
            ? oib == vlastiti.oib && vlastiti.oib != QLatin1String(kPlaceholderOib)
            : oib == vlastiti.oib &&
                  tradedb::text(byOib.value(QStringLiteral("PART_PDVID"))) == vlastiti.pdvid;
    if (same) return Tekst(byOib, "PART_SIF");
  }
  if (!Partner_Procitaj(own, sif).nadjen) return sif;
  const QString nova = jed.trimmed() + sif;
  if (nova.size() > 10)
    fail(QStringLiteral("Nova šifra partnera %1 u bazi knjigovodstva ima više od 10 znakova.")
             .arg(nova));
  if (Partner_Procitaj(ledger, nova).nadjen) return nova;
  insert(ledger, QStringLiteral("PART"),
         {{QStringLiteral("PART_SIF"), nova},
          {QStringLiteral("PART_SN"), vlastiti.sn},
          {QStringLiteral("PART_NAZ"), vlastiti.naz},
          {QStringLiteral("PART_OPI"), vlastiti.opi},
          {QStringLiteral("PART_ULI"), vlastiti.uli},
          {QStringLiteral("PART_DRZ"), vlastiti.drz},
          {QStringLiteral("PART_PTT"), vlastiti.ptt},
          {QStringLiteral("PART_MJE"), vlastiti.mje},
          {QStringLiteral("PART_MBR"), vlastiti.mbr},
          {QStringLiteral("PART_OIB"), vlastiti.oib},
          {QStringLiteral("PART_PDVID"), vlastiti.pdvid}});
  return nova;
}

Partner Partner_ZaKnjigu(DbConnection& own, DbConnection* ledger, const QString& par,
                         const QString& jed) {
  Partner p = Partner_Procitaj(own, par);
  if (!ledger) return p;
  const QString sif = FirmaPartner(*ledger, own, p, jed);
  const Partner there = Partner_Procitaj(*ledger, sif);
  if (there.nadjen) return there;
  insert(*ledger, QStringLiteral("PART"),
         {{QStringLiteral("PART_SIF"), sif},
          {QStringLiteral("PART_OPI"), p.opi},
          {QStringLiteral("PART_ULI"), p.uli},
          {QStringLiteral("PART_PTT"), p.ptt},
          {QStringLiteral("PART_MJE"), p.mje},
          {QStringLiteral("PART_DRZ"), p.drz},
          {QStringLiteral("PART_NAZ"), p.naz},
          {QStringLiteral("PART_OIB"), p.oib},
          {QStringLiteral("PART_MBR"), p.mbr},
          {QStringLiteral("PART_PDVID"), p.pdvid},
          {QStringLiteral("PART_VRN"), p.vrn}});
  p.sif = sif;
  return p;
}

}  // namespace postingscheme
