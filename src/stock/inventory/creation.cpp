#include "stock/inventory/creation.h"

#include <QDateTime>
#include <vector>

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/docnumbers.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "stock/inventory/bookstock.h"
#include "stock/inventory/inventory.h"
#include "trade/tradedb.h"

namespace inventura {

namespace {

using tradedb::key;

QVariant day(const QDate& d) {
  return QDateTime(d.isValid() ? d : QDate(1899, 12, 30), QTime(0, 0));
}

QVariant cur(Currency v) {
  return QVariant::fromValue(v);
}

Rezultat failed(Rezultat r, const QString& why) {
  r.ishod = Rezultat::Greska;
  r.greska = why;
  return r;
}

// Every article of the query, read before anything is written: the server's row-by-row
// read holds the connection until its last row.
bool readAll(DbConnection& c, const Upit& u, std::vector<StanjeArtikla>* out, QString* error) {
  return KnjiznaStanja(
      c, u,
      [&](const StanjeArtikla& s) {
        out->push_back(s);
        return true;
      },
      error);
}

void book(Vrijednosti& v, const char* prefix, const Iznosi& a) {
  const QString p = QLatin1String(prefix);
  v << qMakePair(p + QStringLiteral("KOL"), QVariant(a.kol))
    << qMakePair(p + QStringLiteral("NV"), cur(a.nv))
    << qMakePair(p + QStringLiteral("VBP"), cur(a.vbp))
    << qMakePair(p + QStringLiteral("VPN"), cur(a.vpn))
    << qMakePair(p + QStringLiteral("VSP"), cur(a.vsp));
}

// The columns of the book side and the prices, for a new line and for a refreshed one.
void bookSide(Vrijednosti& v, const StanjeArtikla& s, const Cijene& p, bool breakdown = true) {
  v << qMakePair(QStringLiteral("PINV_VP"), QVariant(s.tip))
    << qMakePair(QStringLiteral("PINV_NART"), QVariant(s.naz))
    << qMakePair(QStringLiteral("PINV_KART"), QVariant(s.kat))
    << qMakePair(QStringLiteral("PINV_JART"), QVariant(s.jm))
    << qMakePair(QStringLiteral("PINV_GRU"), QVariant(s.gru))
    << qMakePair(QStringLiteral("PINV_LOK"), QVariant(s.lok))
    << qMakePair(QStringLiteral("PINV_KALO"), QVariant(double(s.kalo)))
    << qMakePair(QStringLiteral("PINV_POR"), QVariant(p.por))
    << qMakePair(QStringLiteral("PINV_STP"), QVariant(::Round(double(p.stp), 2)))
    << qMakePair(QStringLiteral("PINV_NC"), cur(p.nc.roundTo(4)))
    << qMakePair(QStringLiteral("PINV_CBP"), cur(Vri(p.cbp)))
    << qMakePair(QStringLiteral("PINV_CPN"), cur(Vri(p.cpn)))
    << qMakePair(QStringLiteral("PINV_CSP"), cur(Vri(p.csp)));
  book(v, "PINV_K_", s.k);
  if (!breakdown) return;
  const Iznosi& o = s.p;
  v << qMakePair(QStringLiteral("PINV_K_PKOL"), QVariant(o.kol))
    << qMakePair(QStringLiteral("PINV_K_PNV"), cur(o.nv))
    << qMakePair(QStringLiteral("PINV_K_PVBP"), cur(o.vbp))
    << qMakePair(QStringLiteral("PINV_K_PVPN"), cur(o.vpn))
    << qMakePair(QStringLiteral("PINV_K_PVSP"), cur(o.vsp));
  for (const auto& [part, a] : {std::pair{"U", &s.u}, {"I", &s.i}}) {
    const QString q = QStringLiteral("PINV_K_") + QLatin1String(part);
    v << qMakePair(q + QStringLiteral("KOL"), QVariant(a->kol))
      << qMakePair(q + QStringLiteral("NV"), cur(a->nv))
      << qMakePair(q + QStringLiteral("VBP"), cur(a->vbp))
      << qMakePair(q + QStringLiteral("VPN"), cur(a->vpn))
      << qMakePair(q + QStringLiteral("VSP"), cur(a->vsp));
  }
}

Currency priceOfDifference(const Cijene& p, int nacinPoziva) {
  return Vri(nacinPoziva == 5 ? p.csp : p.nc);
}

bool leftOut(const Kriteriji& k, const StanjeArtikla& s) {
  if (k.grupe == 2) return true;
  if (k.grupe == 1) {
    if (k.jednostavno) {
      if (s.gru != k.gruOd) return true;
    } else if (QString::compare(s.gru, k.gruOd, Qt::CaseSensitive) < 0 ||
               QString::compare(s.gru, k.gruDo, Qt::CaseSensitive) > 0) {
      return true;
    }
  }
  if (k.jednostavno) return false;
  if (k.lokacija == 1 && s.lok != k.lok) return true;
  if (k.preskociNule && s.k.kol == 0 && s.k.nv == Currency() && s.k.vbp == Currency() &&
      s.k.vsp == Currency())
    return true;
  const QString tip = s.tip.trimmed().toUpper();
  return tip == QLatin1String("S") || tip == QLatin1String("N");
}

Vrijednosti newLine(const Kriteriji& k, qint32 rbr, qint32 poz, const StanjeArtikla& s,
                    const Cijene& p) {
  Vrijednosti v{{QStringLiteral("PINV_JED"), k.jed},      {QStringLiteral("PINV_RBR"), rbr},
                {QStringLiteral("PINV_DAT"), day(k.dat)}, {QStringLiteral("PINV_TIME"), k.time},
                {QStringLiteral("PINV_POZ"), poz},        {QStringLiteral("PINV_ART"), s.art}};
  bookSide(v, s, p, !k.jednostavno);
  if (!k.jednostavno) book(v, "PINV_P_", s.i);
  // The counted side: the book quantity (never below 0 in the full creation) at the line's
  // prices, or nothing.
  const double skol = k.krsta != 0 ? 0.0 : (k.jednostavno ? s.k.kol : std::max(0.0, s.k.kol));
  const auto at = [&](Currency price) {
    return k.krsta == 0 ? Vrijednost(price, skol) : Currency();
  };
  v << qMakePair(QStringLiteral("PINV_S_KOL"), QVariant(skol))
    << qMakePair(QStringLiteral("PINV_S_NV"), cur(at(p.nc.roundTo(4))))
    << qMakePair(QStringLiteral("PINV_S_VBP"), cur(at(Vri(p.cbp))))
    << qMakePair(QStringLiteral("PINV_S_VPN"), cur(at(Vri(p.cpn))))
    << qMakePair(QStringLiteral("PINV_S_VSP"), cur(at(Vri(p.csp))))
    << qMakePair(QStringLiteral("PINV_X_KOL"), QVariant(Kol(skol - s.k.kol)))
    << qMakePair(QStringLiteral("PINV_X_CIJ"), cur(priceOfDifference(p, k.nacinPoziva)))
    << qMakePair(QStringLiteral("PINV_USR"), tradedb::user());
  return v;
}

bool insertHeader(DbConnection& c, const Kriteriji& k, qint32* used, QString* error) {
  DbTransaction tx(c);
  tradedb::RowInserter header(c, ZinvTable());
  if (!tx.ok() || !header.ok()) {
    *error = c.lastError();
    return false;
  }
  const DocSeries series{ZinvTable(), QStringLiteral("ZINV_"),
                         k.jed,       QString(),
                         999999,      {{QStringLiteral("ZINV_JED"), key(k.jed, 4)}}};
  const auto insert = [&](qint32 n) {
    Vrijednosti v{{QStringLiteral("ZINV_JED"), k.jed},
                  {QStringLiteral("ZINV_RBR"), n},
                  {QStringLiteral("ZINV_DAT"), day(k.dat)},
                  {QStringLiteral("ZINV_TXT"), k.txt},
                  {QStringLiteral("ZINV_VIS"), QStringLiteral("IV")},
                  {QStringLiteral("ZINV_MAN"), QStringLiteral("IM")},
                  {QStringLiteral("ZINV_USK"), QStringLiteral("IU")},
                  {QStringLiteral("ZINV_STA"), 0},
                  {QStringLiteral("ZINV_USR"), tradedb::user()}};
    if (k.jednostavno) {
      v << qMakePair(QStringLiteral("ZINV_KRPROOD"), day(k.dat))
        << qMakePair(QStringLiteral("ZINV_KRPRODO"), day(k.dat));
    } else {
      v << qMakePair(QStringLiteral("ZINV_TIME"), QVariant(k.time))
        << qMakePair(QStringLiteral("ZINV_KRL"), QVariant(QStringLiteral("IK")))
        << qMakePair(QStringLiteral("ZINV_KRPROOD"), day(k.proOd))
        << qMakePair(QStringLiteral("ZINV_KRPRODO"), day(k.proDo))
        << qMakePair(QStringLiteral("ZINV_KRGRUOD"), QVariant(k.grupe == 1 ? k.gruOd : QString()))
        << qMakePair(QStringLiteral("ZINV_KRGRUDO"), QVariant(k.grupe == 1 ? k.gruDo : QString()))
        << qMakePair(QStringLiteral("ZINV_KRLOK"), QVariant(k.lokacija == 1 ? k.lok : QString()))
        << qMakePair(QStringLiteral("ZINV_KRCIJ"), QVariant(k.krcij))
        << qMakePair(QStringLiteral("ZINV_KRSTA"), QVariant(k.krsta));
    }
    bool inserted = false;
    if (!header.insert(v, true, &inserted)) {
      *error = header.lastError();
      return docnumbers::Insert::Failed;
    }
    return inserted ? docnumbers::Insert::Done : docnumbers::Insert::Taken;
  };
  if (docnumbers::Take(c, series, k.rbr, insert, used, error) != docnumbers::Taken::Ok)
    return false;
  if (!tx.commit()) {
    *error = c.lastError();
    return false;
  }
  return true;
}

}  // namespace

Rezultat Kreiraj(DbConnection& c, const Kriteriji& k, const Tijek& t) {
  Rezultat r;
  if (ZinvTable().isEmpty()) return failed(r, QStringLiteral("Poslovna godina nije otvorena."));
  QString why;
  if (!insertHeader(c, k, &r.rbr, &why)) return failed(r, why);

  const DbFirstRow any =
      QueryFirstRow(c,
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PDOK_JED = ? AND PDOK_DAT < ?")
                        .arg(tradedb::yearTable("PDOK")),
                    {key(k.jed, 4), day(k.dat.addDays(1))});
  if (!any.ok()) return failed(r, c.lastError());
  if (tradedb::whole(any.value(0)) == 0) {
    r.ishod = Rezultat::NemaSlogova;
    return r;
  }
  r.ishod = Rezultat::Gotovo;
  if (k.grupe == 2 && !k.jednostavno) return r;

  std::vector<StanjeArtikla> articles;
  Upit u;
  u.jed = k.jed;
  u.dat = k.dat;
  u.godina = k.dat.year();
  DbTransaction tx(c);
  if (!tx.ok()) return failed(r, c.lastError());
  if (!k.jednostavno && !DatumCjenika(c, k.jed, &why)) return failed(r, why);
  if (!readAll(c, u, &articles, &why)) return failed(r, why);
  tradedb::RowInserter lines(c, PinvTable(), true);
  if (!lines.ok()) return failed(r, c.lastError());
  qint32 poz = 0;
  const int total = int(articles.size());
  for (int n = 0; n < total; ++n) {
    if (t.napredak && !t.napredak(int(qint64(n) * 100 / std::max(total, 1)))) {
      r.ishod = Rezultat::Prekinuto;
      break;
    }
    const StanjeArtikla& s = articles[n];
    const bool out = leftOut(k, s);
    if (k.jednostavno) ++poz;  // every article takes a position there
    if (out) continue;
    if (!k.jednostavno) ++poz;
    Cijene p;
    if (k.jednostavno) {
      // Tax group and rate of the price list; the prices of the last input, else of the
      // price list.
      p.por = s.por;
      if (s.imaCjenik) p = s.cjenik;
      if (s.imaUlaz) {
        p.nc = s.ulaz.nc;
        p.cbp = s.ulaz.cbp;
        p.cpn = s.ulaz.cpn;
        p.csp = s.ulaz.csp;
      }
    } else {
      p = CijeneStavke(s, k.krcij, true, u.godina);
    }
    if (!lines.insert(newLine(k, r.rbr, poz, s, p))) return failed(r, lines.lastError());
    ++r.stavke;
    if (t.red)
      t.red(QString::number(poz) + QStringLiteral(". \t") + sy_util::FixLen(s.art, 25) +
            QStringLiteral(" \t") + s.naz);
  }
  if (!tx.commit()) {
    r.stavke = 0;
    return failed(r, c.lastError());
  }
  if (t.napredak && r.ishod == Rezultat::Gotovo) t.napredak(100);
  return r;
}

Rezultat Obnovi(DbConnection& c, const Obnova& o, const Tijek& t) {
  Rezultat r;
  r.rbr = o.rbr;
  DbTransaction tx(c);
  if (!tx.ok()) return failed(r, c.lastError());
  Zaglavlje z;
  QString why;
  if (!Zaglavlje_Zakljucaj(c, o.jed, o.rbr, &z, &why)) return failed(r, why);
  if (!c.exec(QStringLiteral("UPDATE %1 SET ZINV_STA = 0, ZINV_USR = ? WHERE ZINV_JED = ? AND "
                             "ZINV_RBR = ?")
                  .arg(ZinvTable()),
              {tradedb::user(), key(o.jed, 4), o.rbr}))
    return failed(r, c.lastError());
  if (!DatumCjenika(c, o.jed, &why)) return failed(r, why);

  Upit u;
  u.jed = o.jed;
  u.dat = o.dat;
  u.godina = o.dat.year();
  u.bezVlastitih = true;
  u.rbr = o.rbr;
  u.vrste = QStringList{z.vis, z.man, z.usk, z.krl};
  u.izvor = QStringLiteral(
                "SELECT PINV_ART AS ART, AUTOID AS PID, PINV_POZ AS POZ, PINV_S_KOL AS SKOL "
                "FROM %1 WHERE PINV_JED = ? AND PINV_RBR = ?")
                .arg(PinvTable());
  u.izvorParams = {key(o.jed, 4), o.rbr};
  u.redoslijed = QStringLiteral("POZ,PID");
  std::vector<StanjeArtikla> lines;
  if (!readAll(c, u, &lines, &why)) return failed(r, why);

  const QString update = [] {
    Vrijednosti names;
    bookSide(names, StanjeArtikla{}, Cijene{});
    QStringList sets;
    for (const auto& [column, value] : names) sets << column + QStringLiteral(" = ?");
    sets << QStringLiteral("PINV_X_KOL = ?") << QStringLiteral("PINV_X_CIJ = ?")
         << QStringLiteral("PINV_USR = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?")
        .arg(PinvTable(), sets.join(QStringLiteral(", ")));
  }();
  r.ishod = Rezultat::Gotovo;
  const int total = int(lines.size());
  for (int n = 0; n < total; ++n) {
    if (t.napredak && !t.napredak(int(qint64(n) * 100 / std::max(total, 1)))) {
      r.ishod = Rezultat::Prekinuto;
      break;
    }
    const StanjeArtikla& s = lines[n];
    const Cijene p = CijeneStavke(s, z.krcij, false, u.godina);
    Vrijednosti v;
    bookSide(v, s, p);
    QVariantList params;
    for (const auto& [column, value] : v) params << value;
    const double skol = tradedb::num(s.izvor.value(2));
    params << Kol(skol - s.k.kol) << cur(priceOfDifference(p, o.nacinPoziva)) << tradedb::user()
           << s.izvor.value(0);
    if (!c.exec(update, params)) return failed(r, c.lastError());
    ++r.stavke;
    if (t.red)
      t.red(QString::number(n + 1) + QStringLiteral(". \t") + sy_util::FixLen(s.art, 25) +
            QStringLiteral("\t ") + s.naz);
  }
  if (!tx.commit()) {
    r.stavke = 0;
    return failed(r, c.lastError());
  }
  return r;
}

}  // namespace inventura
