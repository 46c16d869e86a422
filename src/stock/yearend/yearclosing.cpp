#include "stock/yearend/yearclosing.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include "codes/sy_tmprs.h"
#include "codes/sy_util_lookups.h"
#include "company/docnumbers.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "stock/yearend/euroconversion.h"
#include "trade/openitems.h"
#include "trade/tradedb.h"

namespace stock::yearend {

namespace {

const char* kProc = "PocetnoStanje_Formiraj";

Currency r2(Currency v) {
  return v.roundTo(2);
}
Currency r2(double v) {
  return Currency::fromDouble(Round(v, 2));
}

// One article's closing as the ledger adds it up.
struct Accumulator {
  float qty = 0;
  Currency nv, vbp, vpn, vsp;
  double sizes[10] = {};
  QString vp, por;
  double stp = 0;
  Currency nc, cbp, cpn, csp;
  QString attr[5];
};

// A line of the opening document before it is written.
struct OutLine {
  QString vp, art, por;
  double stp = 0;
  double qty = 0;
  Currency nc, cbp, cpn, csp, nv, vbp, vpn, vsp;
  QString attr[5];
  double sizes[10] = {};
  QString kik;
  QString lot;  // a batch line's lot
  bool batch = false;
};

struct ArticleInfo {
  QString kind;
  bool lot = false;
  bool attributes = false;
  QString por;
};

QVariant cur(Currency v) {
  return QVariant::fromValue(v);
}

void toEuro(OutLine& l, double rate) {
  auto price2 = [rate](Currency v) { return r2(v.toDouble() / rate); };
  l.nc = Currency::fromDouble(Round(l.nc.toDouble() / rate, 4));
  l.cbp = price2(l.cbp);
  l.cpn = price2(l.cpn);
  l.csp = price2(l.csp);
  l.nv = price2(l.nv);
  l.vbp = price2(l.vbp);
  l.vpn = price2(l.vpn);
  l.vsp = price2(l.vsp);
}

}  // namespace

ClosingSettings ClosingSettings::FromSession() {
  const auto& s = app().session.settings;
  ClosingSettings c;
  c.lots = s.TRGLOT == 1;
  c.commissions = s.DCFG_TRG_KOMISIJA == 1;
  c.attributes = s.DCFG_TRG_ATRIB == 1;
  c.profile = s.DCFG_KOR;
  c.user = tradedb::user();
  if (app().company) c.periodEnd = QDate::fromString(app().company->CompanyRDo, "dd.MM.yyyy");
  return c;
}

int OpeningDocuments(DbConnection& c, int year, const QString& unit, const QString& kind) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ZDOK_JED = ? AND ZDOK_ISP = ?")
                   .arg(YearTable("ZDOK", year + 1)),
               {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3)}, r) ||
      r.rows.isEmpty())
    return 0;
  return tradedb::whole(r.rows[0][0]);
}

QDate CostCalculatedTo(DbConnection& c, const QString& unit) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT PJED_ONV FROM PJED WHERE PJED_SIF = ?"),
               {sy_util::FixLen(unit, 4)}, r) ||
      r.rows.isEmpty())
    return {};
  const QDate d = tradedb::date(r.rows[0][0]);
  return IsEmptyDate(d) ? QDate() : d;
}

QString ClosingText(const QString& unit, const QString& kind, qint32 number, const QDate& date) {
  return QStringLiteral(
             "Zaključivanje i formiranje početnih stanja uspješno završeno!\r\n"
             "Formirana je isprava početnog stanja ") +
         unit.trimmed() + QLatin1Char('/') + kind.trimmed() + QLatin1Char('/') +
         QString::number(number) + QStringLiteral(" s datumom ") +
         date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('.');
}

YearClosing::YearClosing(DbConnection& c, int year, RunView& view)
    : log_(c, view, QStringLiteral("rk_z_god")), year_(year) {}

ClosingRefusal YearClosing::PocetnoStanje_Formiraj(const ClosingCriteria& k,
                                                   const ClosingSettings& s, ClosingResult& res) {
  res = {};
  if (k.euroPeriod && k.rate == 0) return ClosingRefusal::ZeroRate;
  DbConnection& c = log_.conn;
  log_.running = true;
  log_.failed = false;
  struct Stop {
    RunLog& l;
    ~Stop() { l.running = false; }
  } stop{log_};
  auto failed = [&](const QString& why = QString()) {
    log_.Fail(QLatin1String(kProc), why);
    return ClosingRefusal::Failed;
  };
  const QString pdok = YearTable("PDOK", year_);
  const QString zdokNext = YearTable("ZDOK", year_ + 1), pdokNext = YearTable("PDOK", year_ + 1);
  if (pdok.isEmpty()) return failed(QStringLiteral("Poslovna godina nije zadana."));
  const QDate day(year_ + 1, 1, 1);
  const QVariant dayValue = QDateTime(day, QTime(0, 0));
  const QString unit = k.unit.trimmed(), kind = k.kind.trimmed();

  DbResult kindsRs, articlesRs, taxRs;
  if (!log_.Query(QStringLiteral("SELECT RISP_SIF, RISP_NOKUR FROM RISP ORDER BY RISP_SIF"), {},
                  kindsRs, kProc) ||
      !log_.Query(QStringLiteral("SELECT DART_SIF, DART_TIP, DART_LOT, DART_VAPI, DART_POR FROM "
                                 "DART"),
                  {}, articlesRs, kProc) ||
      !log_.Query(QStringLiteral("SELECT DPOR_SIF, DPOR_SP1, DPOR_SP2 FROM DPOR"), {}, taxRs,
                  kProc))
    return ClosingRefusal::Failed;
  QHash<QString, int> nokur;
  for (const auto& r : kindsRs.rows) nokur.insert(Key(r[0]), tradedb::whole(r[1]));
  QHash<QString, ArticleInfo> articles;
  for (const auto& r : articlesRs.rows)
    articles.insert(Key(r[0]), {tradedb::text(r[1]).trimmed().toUpper(), tradedb::whole(r[2]) == 1,
                                tradedb::whole(r[3]) == 1, tradedb::text(r[4])});
  QHash<QString, float> taxRate;
  for (const auto& r : taxRs.rows)
    taxRate.insert(Key(r[0]),
                   sy_util::PorezStopaUkupno(float(tradedb::num(r[1])), float(tradedb::num(r[2]))));

  QStringList sizeCols;
  for (int i = 1; i <= 10; ++i)
    sizeCols << QStringLiteral("PDOK_V%1").arg(i, 2, 10, QLatin1Char('0'));
  Rows ledger;
  if (!log_.Load(
          QStringLiteral("SELECT PDOK_ART, PDOK_ISP, PDOK_XX, PDOK_VP, PDOK_POR, PDOK_STP, "
                         "PDOK_KOL, PDOK_NC, PDOK_CBP, PDOK_CPN, PDOK_CSP, PDOK_NV, "
                         "PDOK_VBP, PDOK_MPVBP, PDOK_VPN, PDOK_VSP, PDOK_MPVSP, PDOK_KIK, ") +
              sizeCols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + pdok +
              QStringLiteral(" WHERE PDOK_JED = ? ORDER BY PDOK_JED, PDOK_ART, PDOK_DAT, "
                             "PDOK_XX, AUTOID"),
          {sy_util::FixLen(unit, 4)}, ledger, kProc))
    return ClosingRefusal::Failed;
  const int cArt = ledger.col("PDOK_ART"), cIsp = ledger.col("PDOK_ISP"),
            cXx = ledger.col("PDOK_XX"), cVp = ledger.col("PDOK_VP"), cPor = ledger.col("PDOK_POR"),
            cStp = ledger.col("PDOK_STP"), cKol = ledger.col("PDOK_KOL"),
            cNc = ledger.col("PDOK_NC"), cCbp = ledger.col("PDOK_CBP"),
            cCpn = ledger.col("PDOK_CPN"), cCsp = ledger.col("PDOK_CSP"),
            cNv = ledger.col("PDOK_NV"), cVbp = ledger.col("PDOK_VBP"),
            cMpvbp = ledger.col("PDOK_MPVBP"), cVpn = ledger.col("PDOK_VPN"),
            cVsp = ledger.col("PDOK_VSP"), cMpvsp = ledger.col("PDOK_MPVSP"),
            cKik = ledger.col("PDOK_KIK"), cV01 = ledger.col("PDOK_V01");

  DbTransaction tx(c);
  if (!tx.ok()) return failed();
  const DocSeries series{zdokNext, QStringLiteral("ZDOK_"), unit, kind};
  QString why;
  if (!docnumbers::Lock(c, series, &why)) return failed(why);
  if (OpeningDocuments(c, year_, unit, kind) > 0) {
    if (!k.replace) return ClosingRefusal::Exists;
    const QVariantList key{sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3)};
    if (!log_.Exec(
            QStringLiteral("DELETE FROM %1 WHERE PDOK_JED = ? AND PDOK_ISP = ?").arg(pdokNext), key,
            kProc) ||
        !log_.Exec(
            QStringLiteral("DELETE FROM %1 WHERE ZDOK_JED = ? AND ZDOK_ISP = ?").arg(zdokNext), key,
            kProc))
      return ClosingRefusal::Failed;
  }
  tradedb::RowInserter header(c, zdokNext), lineIns(c, pdokNext);
  if (docnumbers::Take(
          c, series, 1,
          [&](qint32 n) {
            return header.insert({{QStringLiteral("ZDOK_JED"), unit},
                                  {QStringLiteral("ZDOK_ISP"), kind},
                                  {QStringLiteral("ZDOK_RBR"), n},
                                  {QStringLiteral("ZDOK_DAT"), dayValue},
                                  {QStringLiteral("ZDOK_TIME"), QStringLiteral("00:00:00")},
                                  {QStringLiteral("ZDOK_STA"), 0},
                                  {QStringLiteral("ZDOK_USR"), s.user}})
                       ? docnumbers::Insert::Done
                       : docnumbers::Insert::Failed;
          },
          &res.number, &why) != docnumbers::Taken::Ok)
    return failed(why.isEmpty() ? header.lastError() : why);
  res.date = day;

  int position = 0;
  auto write = [&](OutLine l) {
    if (k.euroPeriod) toEuro(l, k.rate);
    ++position;
    QVector<QPair<QString, QVariant>> v{{QStringLiteral("PDOK_JED"), unit},
                                        {QStringLiteral("PDOK_ISP"), kind},
                                        {QStringLiteral("PDOK_RBR"), res.number},
                                        {QStringLiteral("PDOK_DAT"), dayValue},
                                        {QStringLiteral("PDOK_TIME"), QStringLiteral("00:00:00")},
                                        {QStringLiteral("PDOK_XX"), 1},
                                        {QStringLiteral("PDOK_POZ"), position},
                                        {QStringLiteral("PDOK_VP"), l.vp},
                                        {QStringLiteral("PDOK_ART"), l.art},
                                        {QStringLiteral("PDOK_POR"), l.por},
                                        {QStringLiteral("PDOK_STP"), Round(l.stp, 2)},
                                        {QStringLiteral("PDOK_KOL"), Round(l.qty, 3)},
                                        {QStringLiteral("PDOK_NC"), cur(l.nc.roundTo(4))},
                                        {QStringLiteral("PDOK_CBP"), cur(r2(l.cbp))},
                                        {QStringLiteral("PDOK_CPN"), cur(r2(l.cpn))},
                                        {QStringLiteral("PDOK_CSP"), cur(r2(l.csp))},
                                        {QStringLiteral("PDOK_NV"), cur(r2(l.nv))},
                                        {QStringLiteral("PDOK_VBP"), cur(r2(l.vbp))},
                                        {QStringLiteral("PDOK_VPN"), cur(r2(l.vpn))},
                                        {QStringLiteral("PDOK_VSP"), cur(r2(l.vsp))},
                                        {QStringLiteral("PDOK_USR"), s.user}};
    for (int i = 0; i < 5; ++i)
      if (!l.attr[i].isEmpty())
        v.append({QStringLiteral("PDOK_A%1").arg(i + 1, 2, 10, QLatin1Char('0')), l.attr[i]});
    for (int i = 0; i < 10; ++i)
      if (l.sizes[i] != 0) v.append({sizeCols[i], l.sizes[i]});
    if (!l.kik.isEmpty()) v.append({QStringLiteral("PDOK_KIK"), l.kik});
    if (l.batch) {
      v.append({QStringLiteral("PDOK_TRID"), unit + QLatin1Char('/') + kind + QLatin1Char('/') +
                                                 QString::number(res.number) + QLatin1Char('/') +
                                                 day.toString(QStringLiteral("yyyyMMdd")) +
                                                 QLatin1Char('/') + QString::number(position)});
      v.append({QStringLiteral("PDOK_JOB"), l.lot});
      v.append({QStringLiteral("PDOK_A01"),
                sy_util::FixLen(l.lot, 20) +
                    QString::number(qint64(std::floor(1000.0 * Round(l.qty, 3) + 1e-6)))});
    }
    if (!lineIns.insert(v)) return false;
    ++res.lines;
    res.nv = r2(res.nv + r2(l.nv));
    res.vbp = r2(res.vbp + r2(l.vbp));
    res.vpn = r2(res.vpn + r2(l.vpn));
    res.vsp = r2(res.vsp + r2(l.vsp));
    return true;
  };

  log_.StartProgress(ledger.size());
  int i = 0;
  while (i < ledger.size()) {
    const QString art = tradedb::text(ledger.at(i, cArt));
    const QString artKey = Key(art);
    int end = i;
    while (end < ledger.size() && Key(ledger.at(end, cArt)) == artKey) ++end;
    log_.view.AddLine(QStringLiteral("Artikl: ") + art.trimmed());

    const ArticleInfo info = articles.value(artKey);
    Accumulator a;
    a.por = info.por;
    a.stp = taxRate.value(Key(info.por), 0.0f);
    for (int j = i; j < end; ++j) {
      log_.Step();
      if (nokur.value(Key(ledger.at(j, cIsp))) == 2) continue;
      const int xx = tradedb::whole(ledger.at(j, cXx));
      int sign = 0;
      if (xx == 1) {
        a.vp = tradedb::text(ledger.at(j, cVp)).trimmed();
        if (a.vp.isEmpty()) a.vp = QStringLiteral("R");
        a.por = tradedb::text(ledger.at(j, cPor));
        a.stp = tradedb::num(ledger.at(j, cStp));
        a.nc = CurrencyOf(ledger.at(j, cNc));
        a.cbp = CurrencyOf(ledger.at(j, cCbp));
        a.cpn = CurrencyOf(ledger.at(j, cCpn));
        a.csp = CurrencyOf(ledger.at(j, cCsp));
        sign = 1;
      } else if (xx == 4) {
        sign = 1;
      } else if (xx == 2 || xx == 3) {
        sign = -1;
      }
      if (sign == 0) continue;
      a.qty = float(Round(double(a.qty) + sign * tradedb::num(ledger.at(j, cKol)), 3));
      a.nv = r2(a.nv + CurrencyOf(ledger.at(j, cNv)) * sign);
      a.vbp =
          r2(a.vbp + (CurrencyOf(ledger.at(j, cVbp)) + CurrencyOf(ledger.at(j, cMpvbp))) * sign);
      a.vpn = r2(a.vpn + CurrencyOf(ledger.at(j, cVpn)) * sign);
      a.vsp =
          r2(a.vsp + (CurrencyOf(ledger.at(j, cVsp)) + CurrencyOf(ledger.at(j, cMpvsp))) * sign);
      for (int z = 0; z < 10; ++z) a.sizes[z] += sign * tradedb::num(ledger.at(j, cV01 + z));
    }
    if (a.qty != 0) a.nc = Currency::fromDouble(Round(a.nv.toDouble() / double(a.qty), 4));
    if (a.vp.isEmpty()) a.vp = QStringLiteral("R");

    const bool skip = info.kind == QLatin1String("S") || info.kind == QLatin1String("N") ||
                      (a.qty == 0 && a.nv == Currency() && a.vbp == Currency() &&
                       a.vpn == Currency() && a.vsp == Currency());
    if (!skip) {
      enum { Whole, Batch, Commission, Attribute } mode = Whole;
      if (s.lots && k.lots && info.lot) mode = Batch;
      if (s.commissions && k.commissions) mode = Commission;
      if (s.attributes && k.attributes && info.attributes) mode = Attribute;
      OutLine base;
      base.vp = a.vp;
      base.art = art;
      base.por = a.por;
      base.stp = a.stp;
      base.nc = a.nc;
      base.cbp = a.cbp;
      base.cpn = a.cpn;
      base.csp = a.csp;
      bool ok = true;
      if (mode == Batch) {
        std::unique_ptr<Recordset> lots = sy_tmprs::TmpRsLOST();
        if (!lots || !lots->Open()) return failed(QStringLiteral("Skup zapisa nije otvoren."));
        if (s.profile == 1)
          sy_utrg::OtvoreneStavkePlot(*lots, unit, art, s.periodEnd, 1, QString(), QString(), 0,
                                      nullptr);
        else
          sy_utrg::OtvoreneStavkePlotOdPocetnog(*lots, unit, art, s.periodEnd, 1, QString(),
                                                QString(), 0, nullptr);
        QVector<OutLine> out;
        double lotQty = 0;
        Currency nv, vbp, vpn, vsp;
        if (lots->RecordCount() > 0) {
          for (lots->MoveFirst(); !lots->Eof(); lots->MoveNext()) {
            const double q = tradedb::num(lots->Fields(QStringLiteral("LOST_SKOL")).Value());
            OutLine l = base;
            l.batch = true;
            l.lot = tradedb::text(lots->Fields(QStringLiteral("LOST_LOT")).Value()).trimmed();
            l.qty = Round(q, 3);
            l.nv = r2(a.nc * q);
            l.vbp = r2(a.cbp * q);
            l.vpn = r2(a.cpn * q);
            l.vsp = r2(a.csp * q);
            lotQty = Round(lotQty + l.qty, 3);
            nv += l.nv;
            vbp += l.vbp;
            vpn += l.vpn;
            vsp += l.vsp;
            out.push_back(l);
          }
        }
        // The opening must hold what the ledger closes with: a quantity the lots do not
        // account for goes on a line without a lot; a difference of cents only, from pricing
        // each lot, onto the last lot.
        const double diff = Round(double(a.qty) - lotQty, 3);
        if (diff != 0) {
          OutLine l = base;
          l.qty = diff;
          l.nv = a.nv - nv;
          l.vbp = a.vbp - vbp;
          l.vpn = a.vpn - vpn;
          l.vsp = a.vsp - vsp;
          out.push_back(l);
          res.balanced << art.trimmed();
        } else if (!out.isEmpty()) {
          OutLine& l = out.last();
          l.nv += a.nv - nv;
          l.vbp += a.vbp - vbp;
          l.vpn += a.vpn - vpn;
          l.vsp += a.vsp - vsp;
        }
        for (const OutLine& l : out) ok = ok && write(l);
      } else if (mode == Commission) {
        QVector<int> rows;
        for (int j = i; j < end; ++j) rows << j;
        std::stable_sort(rows.begin(), rows.end(), [&](int x, int y) {
          return Key(ledger.at(x, cKik)) < Key(ledger.at(y, cKik));
        });
        int r = 0;
        while (r < rows.size() && ok) {
          const QString kik = tradedb::text(ledger.at(rows[r], cKik));
          const QString kikKey = Key(kik);
          double q = 0;
          Currency v;
          for (; r < rows.size() && Key(ledger.at(rows[r], cKik)) == kikKey; ++r) {
            const int xx = tradedb::whole(ledger.at(rows[r], cXx));
            const int sign = (xx == 1 || xx == 4 || xx == 0) ? 1 : (xx == 2 || xx == 3) ? -1 : 0;
            q = Round(q + sign * tradedb::num(ledger.at(rows[r], cKol)), 3);
            v = r2(v + CurrencyOf(ledger.at(rows[r], cNv)) * sign);
          }
          OutLine l = base;
          l.kik = kik;
          l.qty = q;
          l.nv = v;
          l.vbp = r2(a.cbp * q);
          l.vpn = r2(a.cpn * q);
          l.vsp = r2(a.csp * q);
          ok = write(l);
        }
      } else {
        OutLine l = base;
        l.qty = a.qty;
        l.nv = a.nv;
        l.vbp = a.vbp;
        l.vpn = a.vpn;
        l.vsp = a.vsp;
        std::copy(std::begin(a.sizes), std::end(a.sizes), std::begin(l.sizes));
        if (mode == Attribute) {
          std::unique_ptr<Recordset> values = sy_tmprs::TmpRsROAT();
          if (!values || !values->Open())
            return failed(QStringLiteral("Skup zapisa nije otvoren."));
          sy_utrg::sy_rk_atrib(*values, unit, art, s.periodEnd, 1, QString(), QString(), 0);
          if (values->RecordCount() > 0)
            for (values->MoveFirst(); !values->Eof(); values->MoveNext()) {
              if (tradedb::text(values->Fields(QStringLiteral("ROAT_A01")).Value()).isEmpty() ||
                  tradedb::num(values->Fields(QStringLiteral("ROAT_ULAZ")).Value()) <= 0)
                continue;
              for (int z = 0; z < 5; ++z)
                l.attr[z] = tradedb::text(
                    values->Fields(QStringLiteral("ROAT_A%1").arg(z + 1, 2, 10, QLatin1Char('0')))
                        .Value());
            }
        }
        ok = write(l);
      }
      if (!ok) return failed(lineIns.lastError());
    }
    log_.view.ReplaceLastLine(QStringLiteral("Artikl: ") + art.trimmed() +
                              QStringLiteral(" ... zaključen."));
    i = end;
  }

  if (!log_.Exec(
          QStringLiteral("UPDATE %1 SET ZDOK_NV = ?, ZDOK_VBP = ?, ZDOK_VPN = ?, ZDOK_VSP = "
                         "?, ZDOK_STA = 1 WHERE ZDOK_JED = ? AND ZDOK_ISP = ? AND ZDOK_RBR = ?")
              .arg(zdokNext),
          {cur(res.nv), cur(res.vbp), cur(res.vpn), cur(res.vsp), sy_util::FixLen(unit, 4),
           sy_util::FixLen(kind, 3), res.number},
          kProc))
    return ClosingRefusal::Failed;
  if (k.euroPeriod && k.convertPriceList &&
      !KonverzijaCijenaEur(c, year_, unit, k.rate, k.conversionDate, s.user, log_, &why))
    return failed(why);
  if (!tx.commit()) return failed();
  log_.view.Progress(100);
  return ClosingRefusal::None;
}

}  // namespace stock::yearend
