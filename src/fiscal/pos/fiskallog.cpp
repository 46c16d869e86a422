#include "fiscal/pos/fiskallog.h"

#include <QRegularExpression>
#include <algorithm>
#include "codes/sy_util_syslog.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "trade/tradedb.h"

namespace fiskal_log {

namespace {

const QString kMoney = QStringLiteral("###,###,##0.00");

bool validYear(const QString& godina) {
  static const QRegularExpression four(QStringLiteral("^\\d{4}$"));
  return four.match(godina).hasMatch();
}

QString ymd(const QDate& d) {
  return d.toString(QStringLiteral("yyyyMMdd"));
}

bool fail(DbConnection& c, QString* why) {
  if (why) *why = c.lastError();
  return false;
}

// The amount of a log row: to the cent, as the dialog showed and sent it.
QVariant amount(Currency v) {
  return v.roundTo(2).toDouble();
}

QString cut(const QString& s, int n) {
  return s.left(n);
}

}  // namespace

const Opis& OpisOf(Dnevnik d) {
  static const Opis racuni{"sy_cispurh_pos_log",
                           "Podaci o računima poslani u CIS porezne uprave",
                           "SFRN",
                           true,
                           "SFRN_PPOS_JED",
                           "SFRN_PPOS_JED,SFRN_PPOS_ISP,SFRN_PPOS_RBR,SFRN_PPOS_BLR",
                           {{"SFRN_PPOS_JED", "Jed.", nullptr},
                            {"SFRN_PPOS_ISP", "Isp.", nullptr},
                            {"SFRN_PPOS_RBR", "Broj", nullptr},
                            {"SFRN_PPOS_BLR", "Br.računa", nullptr},
                            {"SFRN_DATUMSLANJA", "Datum slanja", nullptr},
                            {"SFRN_VRIJEMESLANJA", "Vrijeme slanja", nullptr},
                            {"SFRN_USUSTPDV", "U sustavu PDV", nullptr},
                            {"SFRN_DAT", "Datum računa", nullptr},
                            {"SFRN_VRIJEME", "Vrijeme računa", nullptr},
                            {"SFRN_OZNSLIJED", "Slijednost", nullptr},
                            {"SFRN_BROZNRAC", "Br.oznaka računa", nullptr},
                            {"SFRN_OZNPOSPR", "Ozn.pos.prostora", nullptr},
                            {"SFRN_OZNNAPUR", "Ozn.nap.uređaja", nullptr},
                            {"SFRN_IZNOSUKUPNO", "Iznos računa", "###,###,##0.00"},
                            {"SFRN_NACINPLAC", "Način plaćanja", nullptr},
                            {"SFRN_OIBOPER", "OIB operatera", nullptr},
                            {"SFRN_ZASTKOD", "Zaštitni kod", nullptr},
                            {"SFRN_JIR", "JIR", nullptr}}};
  static const Opis napojnice{"sy_cispurh_napojnica_log",
                              "Podaci o napojnicama poslani u CIS porezne uprave",
                              "SFNP",
                              true,
                              "SFNP_PPOS_JED",
                              "SFNP_PPOS_JED,SFNP_PPOS_ISP,SFNP_PPOS_RBR,SFNP_PPOS_BLR",
                              {{"SFNP_PPOS_JED", "Jed.", nullptr},
                               {"SFNP_PPOS_ISP", "Isp.", nullptr},
                               {"SFNP_PPOS_RBR", "Broj", nullptr},
                               {"SFNP_PPOS_BLR", "Br.računa", nullptr},
                               {"SFNP_DAT", "Datum računa", nullptr},
                               {"SFNP_VRIJEME", "Vrijeme računa", nullptr},
                               {"SFNP_DATUMSLANJA", "Datum slanja", nullptr},
                               {"SFNP_VRIJEMESLANJA", "Vrijeme slanja", nullptr},
                               {"SFNP_IZNOSNAPOJNICE", "Iznos napojnice", "###,###,##0.00"},
                               {"SFNP_NACINPLACANJANAPOJNICE", "Način plaćanja napojnice", nullptr},
                               {"SFNP_OIBOPERATERA", "OIB operatera", nullptr}}};
  static const Opis promjene{"sy_cispurh_prnacplac_log",
                             "Podaci o promjenama načina plaćanja poslani u CIS porezne uprave",
                             "SFPNP",
                             true,
                             "SFPNP_PPOS_JED",
                             "SFPNP_PPOS_JED,SFPNP_PPOS_ISP,SFPNP_PPOS_RBR,SFPNP_PPOS_BLR",
                             {{"SFPNP_PPOS_JED", "Jed.", nullptr},
                              {"SFPNP_PPOS_ISP", "Isp.", nullptr},
                              {"SFPNP_PPOS_RBR", "Broj", nullptr},
                              {"SFPNP_PPOS_BLR", "Br.računa", nullptr},
                              {"SFPNP_DAT", "Datum računa", nullptr},
                              {"SFPNP_VRIJEME", "Vrijeme računa", nullptr},
                              {"SFPNP_DATUMSLANJA", "Datum slanja", nullptr},
                              {"SFPNP_VRIJEMESLANJA", "Vrijeme slanja", nullptr},
                              {"SFPNP_PROMIJENJENINACINPLAC", "Prom. način plaćanja", nullptr},
                              {"SFPNP_OIBOPERATERA", "OIB operatera", nullptr}}};
  static const Opis kopije{"sy_cispurh_sikr_log",
                           "Podaci o ispisanim kopijama računa",
                           "SIKR",
                           true,
                           "SIKR_PPOS_JED",
                           "SIKR_PPOS_JED,SIKR_PPOS_ISP,SIKR_PPOS_RBR,SIKR_PPOS_BLR",
                           {{"SIKR_PPOS_JED", "Jed.", nullptr},
                            {"SIKR_PPOS_ISP", "Isp.", nullptr},
                            {"SIKR_PPOS_RBR", "Broj", nullptr},
                            {"SIKR_PPOS_BLR", "Br.računa", nullptr},
                            {"SIKR_DATUMISPISA", "Datum ispisa", nullptr},
                            {"SIKR_VRIJEMEISPISA", "Vrijeme ispisa", nullptr},
                            {"SIKR_USR", "Korisnik", nullptr}}};
  static const Opis prostori{"sy_cispurh_trg_log",
                             "Poslani podaci o poslovnom prostoru",
                             "SFPP",
                             false,
                             "SFPP_PJED_SIF",
                             "SFPP_PJED_SIF,SFPP_DATUMSLANJA,SFPP_VRIJEMESLANJA",
                             {{"SFPP_PJED_SIF", "PJ", nullptr},
                              {"SFPP_DATUMSLANJA", "Datum slanja", nullptr},
                              {"SFPP_VRIJEMESLANJA", "Vrijeme slanja", nullptr},
                              {"SFPP_OZNAKA", "Oznaka", nullptr},
                              {"SFPP_ULICA", "Ulica", nullptr},
                              {"SFPP_KUCNIBROJ", "Kućni broj", nullptr},
                              {"SFPP_KUCNIBROJDODATAK", "Kućni broj dodatak", nullptr},
                              {"SFPP_BROJPOSTE", "Broj pošte", nullptr},
                              {"SFPP_NASELJE", "Naselje", nullptr},
                              {"SFPP_OPCINA", "Općina", nullptr},
                              {"SFPP_RADNOVRIJEME", "Radno vrijeme", nullptr},
                              {"SFPP_DATUMPOCETKAPRIMJENE", "Datum početka primjene", nullptr},
                              {"SFPP_OZNAKAZATVARANJA", "Oznaka zatvaranja", nullptr},
                              {"SFPP_SPECNAMJ", "Specifična namjena", nullptr}}};
  switch (d) {
    case Dnevnik::Racuni:
      return racuni;
    case Dnevnik::Napojnice:
      return napojnice;
    case Dnevnik::PromjeneNacinaPlacanja:
      return promjene;
    case Dnevnik::Kopije:
      return kopije;
    case Dnevnik::Prostori:
      break;
  }
  return prostori;
}

QString Tablica(Dnevnik d, const QString& godina) {
  const Opis& o = OpisOf(d);
  if (!o.godisnja) return QLatin1String(o.kod);
  return validYear(godina) ? QLatin1String(o.kod) + godina : QString();
}

Upit Otvaranje(Dnevnik d, const QString& godina, const QString& jed, const QString& isp,
               qint64 rbr) {
  const Opis& o = OpisOf(d);
  Upit u;
  u.sql = QStringLiteral("SELECT * FROM ") + Tablica(d, godina) + QStringLiteral(" WHERE ") +
          QLatin1String(o.jedinica) + QStringLiteral(" = ?");
  u.params << tradedb::key(jed, 4);
  if (d == Dnevnik::Racuni && !isp.trimmed().isEmpty()) {
    u.sql += QStringLiteral(" AND SFRN_PPOS_ISP = ?");
    u.params << tradedb::key(isp, 3);
  }
  if (d == Dnevnik::Racuni && rbr != 0) {
    u.sql += QStringLiteral(" AND SFRN_PPOS_RBR = ?");
    u.params << rbr;
  }
  u.sql += QStringLiteral(" ORDER BY ") + QLatin1String(o.redoslijed);

  return u;
}

Kriteriji Zadano(int godina) {
  Kriteriji k;
  k.racunOd = k.slanjeOd = QDate(godina, 1, 1);
  k.racunDo = k.slanjeDo = QDate(godina, 12, 31);
  return k;
}

QPair<QDate, QDate> Mjesec(int godina, int mjesec) {
  const QDate first(godina, mjesec, 1);
  return {first, QDate(godina, mjesec, first.daysInMonth())};
}

Upit Uvjet(const char* prefiks, const Kriteriji& k) {
  const QString p = QLatin1String(prefiks);
  QStringList parts;
  Upit u;
  const auto add = [&](const QString& column, const char* op, const QVariant& v) {
    parts << p + column + QLatin1Char(' ') + QLatin1String(op) + QStringLiteral(" ?");
    u.params << v;
  };
  if (k.poJedinici) add(QStringLiteral("_PPOS_JED"), "=", tradedb::key(k.jed, 4));
  if (k.poIspravi) add(QStringLiteral("_PPOS_ISP"), "=", tradedb::key(k.isp, 3));
  if (k.poRbr) {
    add(QStringLiteral("_PPOS_RBR"), ">=", k.rbrOd);
    add(QStringLiteral("_PPOS_RBR"), "<=", k.rbrDo);
  }
  if (k.poBlr) {
    add(QStringLiteral("_PPOS_BLR"), ">=", k.blrOd);
    add(QStringLiteral("_PPOS_BLR"), "<=", k.blrDo);
  }
  if (k.poOibu) add(QStringLiteral("_OIBOPERATERA"), "=", tradedb::key(k.oib, 11));
  add(QStringLiteral("_DAT"), ">=", ymd(k.racunOd));
  add(QStringLiteral("_DAT"), "<=", ymd(k.racunDo));
  add(QStringLiteral("_DATUMSLANJA"), ">=", ymd(k.slanjeOd));
  add(QStringLiteral("_DATUMSLANJA"), "<=", ymd(k.slanjeDo));
  u.sql = parts.join(QStringLiteral(" AND "));
  return u;
}

bool Racuni(DbConnection& c, const QString& godina, const Kriteriji& k, RacuniUkupno* out,
            QString* why) {
  *out = {};
  const QString t = Tablica(Dnevnik::Racuni, godina);
  if (t.isEmpty()) return false;
  const Upit u = Uvjet("SFRN", k);
  const DbFirstRow row =
      QueryFirstRow(c,
                    QStringLiteral("SELECT SUM(SFRN_IZNOSUKUPNO) AS UKUPANIZNOSRACUNA, COUNT(*) "
                                   "AS UKUPANBROJRACUNA FROM ") +
                        t + QStringLiteral(" WHERE ") + u.sql,
                    u.params);
  if (!row.ok()) return fail(c, why);
  if (row.found()) {
    out->iznos = Currency::fromDouble(tradedb::num(row.value(0))).roundTo(4);
    out->broj = row.value(1).toLongLong();
  }
  return true;
}

bool Duplikati(DbConnection& c, const QString& godina, qint64* out, QString* why) {
  *out = 0;
  const QString t = Tablica(Dnevnik::Racuni, godina);
  if (t.isEmpty()) return false;
  const DbFirstRow row = QueryFirstRow(
      c, QStringLiteral("SELECT COUNT(*) FROM ") + t +
             QStringLiteral(" WHERE SFRN_JIR NOT IN (SELECT MIN(SFRN_JIR) FROM ") + t +
             QStringLiteral(" WHERE SFRN_JIR IS NOT NULL GROUP BY SFRN_PPOS_JED,SFRN_PPOS_ISP,"
                            "SFRN_PPOS_RBR,SFRN_PPOS_BLR)"));
  if (!row.ok()) return fail(c, why);
  if (row.found()) *out = row.value(0).toLongLong();
  return true;
}

bool Napojnice(DbConnection& c, const QString& godina, const Kriteriji& k, NapojniceUkupno* out,
               QString* why) {
  *out = {};
  const QString t = Tablica(Dnevnik::Napojnice, godina);
  if (t.isEmpty()) return false;
  const Upit u = Uvjet("SFNP", k);
  DbResult r;
  if (!c.query(QStringLiteral("SELECT SFNP_IZNOSNAPOJNICE, SFNP_NACINPLACANJANAPOJNICE FROM ") + t +
                   QStringLiteral(" WHERE ") + u.sql,
               u.params, r))
    return fail(c, why);
  for (const auto& row : r.rows) {
    const Currency v = Currency::fromDouble(tradedb::num(row.value(0)));
    const QString nacin = tradedb::text(row.value(1)).trimmed().toUpper();
    Currency* into = nacin == QLatin1String("G")   ? &out->gotovina
                     : nacin == QLatin1String("K") ? &out->kartica
                     : nacin == QLatin1String("C") ? &out->cek
                     : nacin == QLatin1String("T") ? &out->virman
                                                   : &out->ostalo;
    *into += v;
    ++out->broj;
  }
  return true;
}

Oznaka OznaciObrisano(DbConnection& c, Dnevnik d, const QString& godina, Recordset& rs,
                      QString* why) {
  if (d != Dnevnik::Racuni && d != Dnevnik::Napojnice && d != Dnevnik::PromjeneNacinaPlacanja)
    return Oznaka::Nista;
  rs.AllRows();
  if (!rs.IsOpen() || rs.RecordCount() == 0 || rs.Eof() || rs.Bof()) return Oznaka::Nista;
  const Opis& o = OpisOf(d);
  const QString jedCol = QLatin1String(o.jedinica);
  const QString jed = tradedb::text(rs.Fields(jedCol).Value());
  if (jed.startsWith(QLatin1Char('*'))) return Oznaka::Nista;
  const QString t = Tablica(d, godina);
  if (t.isEmpty()) return Oznaka::Greska;
  // The log has no row number: the row is the one holding all of the current row's values.
  const QString marked = QStringLiteral("*") + jed.left(3);
  QStringList where;
  QVariantList params{marked};
  for (const Stupac& s : o.stupci) {
    const QVariant v = rs.Fields(QLatin1String(s.polje)).Value();
    if (v.isNull()) {
      where << QLatin1String(s.polje) + QStringLiteral(" IS NULL");
    } else {
      where << QLatin1String(s.polje) + QStringLiteral(" = ?");
      params << v;
    }
  }
  const int position = rs.AbsolutePosition();
  const QString id =
      QStringList{jed.trimmed(),
                  tradedb::text(rs.Fields(QLatin1String(o.stupci[1].polje)).Value()).trimmed(),
                  tradedb::text(rs.Fields(QLatin1String(o.stupci[2].polje)).Value()),
                  tradedb::text(rs.Fields(QLatin1String(o.stupci[3].polje)).Value())}
          .join(QLatin1Char('/'));
  {
    DbTransaction tx(c);
    qint64 changed = 0;
    if (!tx.ok() || !c.exec(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + jedCol +
                                QStringLiteral(" = ? WHERE ") + where.join(QStringLiteral(" AND ")),
                            params, &changed)) {
      fail(c, why);
      return Oznaka::Greska;
    }
    if (changed == 0) {
      if (why) *why = QStringLiteral("Slog je u međuvremenu promijenjen ili obrisan.");
      return Oznaka::Greska;
    }
    const auto& u = app().session.user;
    sy_util::SysLogWrite(QLatin1String(o.kod), u.SUSR_LOG, u.SUSR_NAZ, QString(),
                         QStringLiteral("OZNAČI"), id, QLatin1String(o.forma),
                         QStringLiteral("Slog fiskalnog loga označen kao obrisan (%1 -> %2)")
                             .arg(jed.trimmed(), marked));
    if (!tx.commit()) {
      fail(c, why);
      return Oznaka::Greska;
    }
  }
  // Read again: the marked row belongs to no unit any more and leaves the unit's list; the
  // list stays at the same place.
  rs.Requery();
  rs.AllRows();
  if (rs.RecordCount() > 0) rs.SetAbsolutePosition(std::min(position, rs.RecordCount()));
  return Oznaka::Oznaceno;
}

bool UpisiRacun(DbConnection& c, const QString& godina, const RacunRed& r, const QDateTime& poslano,
                QString* why) {
  const QString t = Tablica(Dnevnik::Racuni, godina);
  if (t.isEmpty()) {
    if (why) *why = QStringLiteral("Poslovna godina nije ispravna.");
    return false;
  }
  const QVariantList v{r.jed,
                       r.isp,
                       r.rbr,
                       r.blr,
                       poslano.date().toString(QStringLiteral("yyyyMMdd")),
                       poslano.time().toString(QStringLiteral("HHmmss")),
                       cut(r.uSustavuPdv, 5),
                       ymd(r.dat),
                       cut(r.vrijeme, 5),
                       cut(r.oznSlijed, 1),
                       cut(r.brOznRac, 6),
                       cut(r.oznPosPr, 6),
                       cut(r.oznNapUr, 6),
                       amount(r.iznos),
                       cut(r.nacinPlac, 1),
                       cut(r.oibOper, 11),
                       cut(r.zki, 40),
                       cut(r.jir, 40)};
  if (!c.exec(QStringLiteral("INSERT INTO ") + t +
                  QStringLiteral(" (SFRN_PPOS_JED,SFRN_PPOS_ISP,SFRN_PPOS_RBR,SFRN_PPOS_BLR,"
                                 "SFRN_DATUMSLANJA,SFRN_VRIJEMESLANJA,SFRN_USUSTPDV,SFRN_DAT,"
                                 "SFRN_VRIJEME,SFRN_OZNSLIJED,SFRN_BROZNRAC,SFRN_OZNPOSPR,"
                                 "SFRN_OZNNAPUR,SFRN_IZNOSUKUPNO,SFRN_NACINPLAC,SFRN_OIBOPER,"
                                 "SFRN_ZASTKOD,SFRN_JIR) VALUES "
                                 "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
              v))
    return fail(c, why);
  return true;
}

bool UpisiNapojnicu(DbConnection& c, const QString& godina, const NapojnicaRed& r,
                    const QDateTime& poslano, QString* why) {
  const QString t = Tablica(Dnevnik::Napojnice, godina);
  if (t.isEmpty()) return false;
  const QVariantList v{r.jed,
                       r.isp,
                       r.rbr,
                       r.blr,
                       ymd(r.dat),
                       cut(r.vrijeme, 8),
                       poslano.date().toString(QStringLiteral("yyyyMMdd")),
                       poslano.time().toString(QStringLiteral("HHmmss")),
                       amount(r.iznos),
                       cut(r.nacin, 1),
                       cut(r.oibOper, 11)};
  if (!c.exec(QStringLiteral("INSERT INTO ") + t +
                  QStringLiteral(" (SFNP_PPOS_JED,SFNP_PPOS_ISP,SFNP_PPOS_RBR,SFNP_PPOS_BLR,"
                                 "SFNP_DAT,SFNP_VRIJEME,SFNP_DATUMSLANJA,SFNP_VRIJEMESLANJA,"
                                 "SFNP_IZNOSNAPOJNICE,SFNP_NACINPLACANJANAPOJNICE,"
                                 "SFNP_OIBOPERATERA) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
              v))
    return fail(c, why);
  return true;
}

bool UpisiProstor(DbConnection& c, const ProstorRed& r, const QDateTime& poslano, QString* why) {
  const QVariantList v{r.jed,
                       poslano.date().toString(QStringLiteral("yyyyMMdd")),
                       poslano.time().toString(QStringLiteral("HHmmss")),
                       cut(r.oznaka, 6),
                       cut(r.ulica, 100),
                       cut(r.kucniBroj, 4),
                       cut(r.kucniBrojDodatak, 4),
                       cut(r.brojPoste, 5),
                       cut(r.naselje, 35),
                       cut(r.opcina, 35),
                       cut(r.radnoVrijeme, 200),
                       cut(r.datumPocetkaPrimjene, 10),
                       cut(r.oznakaZatvaranja, 1),
                       cut(r.specNamj, 20)};
  if (!c.exec(QStringLiteral(
                  "INSERT INTO SFPP (SFPP_PJED_SIF,SFPP_DATUMSLANJA,SFPP_VRIJEMESLANJA,"
                  "SFPP_OZNAKA,SFPP_ULICA,SFPP_KUCNIBROJ,SFPP_KUCNIBROJDODATAK,SFPP_BROJPOSTE,"
                  "SFPP_NASELJE,SFPP_OPCINA,SFPP_RADNOVRIJEME,SFPP_DATUMPOCETKAPRIMJENE,"
                  "SFPP_OZNAKAZATVARANJA,SFPP_SPECNAMJ) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
              v))
    return fail(c, why);
  return true;
}

}  // namespace fiskal_log
