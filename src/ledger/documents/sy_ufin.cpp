#include "ledger/documents/sy_ufin.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/positionrows.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

namespace sy_ufin {

namespace {

Currency round2(double v) {
  return Currency::fromDouble(Round(v, 2));
}

QString slot(int n, char what) {
  return QStringLiteral("PDVK_%1%2").arg(900 + n).arg(QLatin1Char(what));
}

QString uno(int n) {
  return QStringLiteral("PDVK_UNO%1").arg(n, 2, 10, QLatin1Char('0'));
}

QVariant emptyDay() {
  return QDateTime(EmptyDate(), QTime(0, 0));
}

// The year's table, made when missing (the books the journal feeds).
bool ensure(DbConnection& c, const char* code, int number, QString* table, QString* why) {
  *table = ledger::Tablica(code);
  if (table->isEmpty()) return ledger::Odbij(why, QStringLiteral("Poslovna godina nije zadana."));
  bool exists = false;
  if (!ledger::Postoji(c, *table, &exists, why)) return false;
  if (exists) return true;
  SyLibClsDataBase* db = app().dbCompany;
  if (db && &db->Connection() == &c && sy_table::TableByNumber(*db, number, QString())) return true;
  return ledger::Odbij(why, QStringLiteral("Tablica %1 ne postoji.").arg(*table));
}

// The record by AUTOID, columns by upper-case name.
bool record(DbConnection& c, qint64 id, QVariantMap* row, QString* why) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE AUTOID = ?").arg(ledger::Tablica("PDVK")),
               {id}, r))
    return ledger::Odbij(why, c.lastError());
  if (r.rows.isEmpty())
    return ledger::Odbij(why, QStringLiteral("Zapis knjige URA/IRA ne postoji."));
  row->clear();
  for (int i = 0; i < r.columns.size(); ++i) row->insert(r.columns[i].name.toUpper(), r.rows[0][i]);
  return true;
}

QVariantList kpiKey(const QVariantMap& p) {
  return {tradedb::key(tradedb::text(p.value(QStringLiteral("PDVK_TISP"))), 3),
          tradedb::whole(p.value(QStringLiteral("PDVK_TRBR"))),
          tradedb::whole(p.value(QStringLiteral("PDVK_TPOZ")))};
}

QString recordLink(const QVariantMap& p) {
  return Veza(tradedb::text(p.value(QStringLiteral("PDVK_TISP"))),
              tradedb::whole(p.value(QStringLiteral("PDVK_TRBR"))),
              tradedb::whole(p.value(QStringLiteral("PDVK_TPOZ"))));
}

// Journal rows of a key (KPII_FIN set) are the journal's; the rows of a record are the others.
const QString kRecordRows = QStringLiteral(
    "KPII_ISP = ? AND KPII_RBR = ? AND KPII_POZ = ? AND COALESCE(KPII_FIN, '') = ''");

}  // namespace

QString Veza(const QString& isp, qint32 rbr, qint32 poz) {
  return ledger::VezaStavke(isp, rbr, poz);
}

KpiIznosi KpiIzSlota(const QVariantMap& p, int n) {
  KpiIznosi k;
  const auto m = [&](const QString& name) { return ledger::Iznos(p.value(name)); };
  const auto sum = [&](const char* pattern) {
    Currency s;
    for (const char* rate : {"05", "10", "13", "22", "23", "25"})
      s += m(QString::fromLatin1(pattern).arg(QLatin1String(rate)));
    return s;
  };
  const Currency P = m(slot(n, 'I'));
  const int N = tradedb::whole(p.value(slot(n, 'N')));
  const int U = tradedb::whole(p.value(uno(n)));
  const int X = tradedb::whole(p.value(QStringLiteral("PDVK_X")));
  Currency R, V, W;
  if (X == 1) {
    R = m(QStringLiteral("PDVK_1RACUK"));
    V = sum("PDVK_1P%1MO");
    W = sum("PDVK_1P%1NO");
    const int obr = tradedb::whole(p.value(QStringLiteral("PDVK_1PDVOBR")));
    if (obr == 2 || obr == 3 || obr == 4 || obr == 5 || obr == 8) V = W = Currency();
  } else {
    R = m(QStringLiteral("PDVK_2RACUK"));
    V = sum("PDVK_2POR%1");
  }
  Currency VS = V, WS = W;
  if (R.raw() != 0 && std::llabs(P.raw()) <= std::llabs(R.raw())) {
    VS = round2(P.toDouble() * V.toDouble() / R.toDouble());
    WS = round2(P.toDouble() * W.toDouble() / R.toDouble());
  }
  const float q = R.raw() == 0 ? 1.0f : float(P.toDouble() / R.toDouble());
  Currency C;
  switch (U) {
    case 1:
      C = round2((P - VS).toDouble() * 0.3);
      break;
    case 2:
      C = round2((P - VS).toDouble() * 0.7);
      break;
    case 3:
    case 5:
      C = P - VS;
      break;
    case 4:
      C = round2(P.toDouble() * 0.5);
      break;
    default:
      C = WS;
  }
  if (X == 1) {
    k.i_g = N == 1 ? P : Currency();
    k.i_z = N == 0 || N == 2 ? P : Currency();
    k.i_n = N == 3 ? P : Currency();
    k.i_p = VS;
    k.i_c = C;
    k.i_u = P - VS - C;
  } else if (X == 2) {
    k.p_g = N == 1 ? P : Currency();
    k.p_z = N == 0 || N == 2 ? P : Currency();
    k.p_n = N == 3 ? P : Currency();
    k.p_p = VS;
    k.p_u = P - VS;
  }
  for (int i = 0; i < 10; ++i) {
    const QString base = QStringLiteral("PDVK_%1").arg(801 + i);
    k.pri[i] = round2(double(q) * m(base + QStringLiteral("PRI")).toDouble());
    k.izd[i] = round2(double(q) * m(base + QStringLiteral("IZD")).toDouble());
  }
  k.ukPri = round2(double(q) * m(QStringLiteral("PDVK_8UKPRI")).toDouble());
  k.ukIzd = round2(double(q) * m(QStringLiteral("PDVK_8UKIZD")).toDouble());
  return k;
}

bool KpiStavkeIzPdvk(DbConnection& c, qint64 pdvkId, QString* why) {
  QString kpii;
  QVariantMap p;
  if (!ensure(c, "KPII", 208, &kpii, why) || !record(c, pdvkId, &p, why)) return false;
  const int X = tradedb::whole(p.value(QStringLiteral("PDVK_X")));
  const QString link = recordLink(p);
  ledger::PoPoziciji w;
  w.table = kpii;
  w.where = kRecordRows;
  w.whereParams = kpiKey(p);
  w.order = QStringLiteral("KPII_ISP, KPII_RBR, KPII_POZ, AUTOID");
  w.columns = QStringList{
      QStringLiteral("KPII_ISP"), QStringLiteral("KPII_RBR"), QStringLiteral("KPII_POZ"),
      QStringLiteral("KPII_PLA"), QStringLiteral("KPII_DAT"), QStringLiteral("KPII_VPR"),
      QStringLiteral("KPII_KON"), QStringLiteral("KPII_ANS"), QStringLiteral("KPII_RAC"),
      QStringLiteral("KPII_DVO"), QStringLiteral("KPII_VAL"), QStringLiteral("KPII_TXT")};
  if (X == 1)
    w.columns << QStringLiteral("KPII_I_G") << QStringLiteral("KPII_I_Z")
              << QStringLiteral("KPII_I_N") << QStringLiteral("KPII_I_P")
              << QStringLiteral("KPII_I_C") << QStringLiteral("KPII_I_U");
  else if (X == 2)
    w.columns << QStringLiteral("KPII_P_G") << QStringLiteral("KPII_P_Z")
              << QStringLiteral("KPII_P_N") << QStringLiteral("KPII_P_P")
              << QStringLiteral("KPII_P_U");
  for (int i = 801; i <= 810; ++i)
    for (const char* part : {"KON", "ANS", "TXT", "PRI", "IZD"})
      w.columns << QStringLiteral("KPII_%1%2").arg(i).arg(QLatin1String(part));
  w.columns << QStringLiteral("KPII_8UKPRI") << QStringLiteral("KPII_8UKIZD")
            << QStringLiteral("KPII_PDVK") << QStringLiteral("KPII_STA")
            << QStringLiteral("KPII_USR");
  const QString user = tradedb::user();
  const auto iznos = [](Currency v) { return QVariant::fromValue(v); };
  for (int n = 1; n <= 13; ++n) {
    if (ledger::Iznos(p.value(slot(n, 'I'))).raw() == 0) continue;
    const KpiIznosi k = KpiIzSlota(p, n);
    QVector<QVariant> row = w.whereParams.toVector();
    row << n << QDateTime(tradedb::date(p.value(slot(n, 'D'))), QTime(0, 0)) << 0 << QString()
        << QString() << tradedb::text(p.value(QStringLiteral("PDVK_RAC")))
        << QDateTime(tradedb::date(p.value(QStringLiteral("PDVK_DRAC"))), QTime(0, 0))
        << QDateTime(tradedb::date(p.value(QStringLiteral("PDVK_VRAC"))), QTime(0, 0))
        << tradedb::text(p.value(QStringLiteral("PDVK_NPAR"))).left(40);
    if (X == 1)
      row << iznos(k.i_g) << iznos(k.i_z) << iznos(k.i_n) << iznos(k.i_p) << iznos(k.i_c)
          << iznos(k.i_u);
    else if (X == 2)
      row << iznos(k.p_g) << iznos(k.p_z) << iznos(k.p_n) << iznos(k.p_p) << iznos(k.p_u);
    for (int i = 0; i < 10; ++i) {
      const QString base = QStringLiteral("PDVK_%1").arg(801 + i);
      row << tradedb::text(p.value(base + QStringLiteral("KON")))
          << tradedb::text(p.value(base + QStringLiteral("ANS")))
          << tradedb::text(p.value(base + QStringLiteral("TXT"))) << iznos(k.pri[i])
          << iznos(k.izd[i]);
    }
    row << iznos(k.ukPri) << iznos(k.ukIzd) << link << 1 << user;
    w.rows << row;
  }
  if (!ledger::Uskladi(c, w, nullptr, why)) return false;
  return c.exec(QStringLiteral("UPDATE %1 SET PDVK_KPII = ? WHERE AUTOID = ?")
                    .arg(ledger::Tablica("PDVK")),
                {w.rows.isEmpty() ? QString() : link.left(20), pdvkId}) ||
         ledger::Odbij(why, c.lastError());
}

bool KproStavkeIzPdvk(DbConnection& c, qint64 pdvkId, QString* why) {
  QVariantMap p;
  if (!record(c, pdvkId, &p, why)) return false;
  if (tradedb::whole(p.value(QStringLiteral("PDVK_X"))) == 1) return true;
  QString kpro;
  if (!ensure(c, "KPRO", 207, &kpro, why)) return false;
  const QString key = recordLink(p);
  ledger::PoPoziciji w;
  w.table = kpro;
  w.where = QStringLiteral("KPRO_TEM = ?");
  w.whereParams = {key};
  w.order = QStringLiteral("KPRO_TEM, KPRO_DAT, AUTOID");
  w.columns = QStringList{QStringLiteral("KPRO_DAT"), QStringLiteral("KPRO_TEM"),
                          QStringLiteral("KPRO_TXT"), QStringLiteral("KPRO_GOT"),
                          QStringLiteral("KPRO_OST"), QStringLiteral("KPRO_SUK")};
  const QString partner = tradedb::text(p.value(QStringLiteral("PDVK_NPAR")));
  for (int n = 1; n <= 13; ++n) {
    const Currency P = ledger::Iznos(p.value(slot(n, 'I')));
    if (P.raw() == 0) continue;
    const QString veza = tradedb::text(p.value(slot(n, 'V'))).trimmed();
    const bool cash = tradedb::whole(p.value(slot(n, 'N'))) == 1;
    const Currency got = cash ? P : Currency(), ost = cash ? Currency() : P;
    w.rows << QVector<QVariant>{
        QDateTime(tradedb::date(p.value(slot(n, 'D'))), QTime(0, 0)),
        key,
        (veza.isEmpty() ? partner : veza + QStringLiteral(" - ") + partner).left(120),
        QVariant::fromValue(got),
        QVariant::fromValue(ost),
        QVariant::fromValue(got + ost)};
  }
  return ledger::Uskladi(c, w, nullptr, why);
}

bool KpiStavkeBrisi(DbConnection& c, qint64 pdvkId, QString* why) {
  QString kpii;
  QVariantMap p;
  if (!ensure(c, "KPII", 208, &kpii, why) || !record(c, pdvkId, &p, why)) return false;
  return c.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(kpii, kRecordRows), kpiKey(p)) ||
         ledger::Odbij(why, c.lastError());
}

bool KproStavkeBrisi(DbConnection& c, qint64 pdvkId, QString* why) {
  QVariantMap p;
  if (!record(c, pdvkId, &p, why)) return false;
  const QString kpro = ledger::Tablica("KPRO");
  bool exists = false;
  if (tradedb::whole(p.value(QStringLiteral("PDVK_X"))) == 1) return true;
  if (!ledger::Postoji(c, kpro, &exists, why)) return false;
  if (!exists) return true;
  return c.exec(QStringLiteral("DELETE FROM %1 WHERE KPRO_TEM = ?").arg(kpro), {recordLink(p)}) ||
         ledger::Odbij(why, c.lastError());
}

bool KpiStavkeFinBrisi(DbConnection& c, const QString& isp, qint32 rbr, qint32 poz,
                       const QString& kpi, QString* why) {
  const QString table = ledger::Tablica(kpi.trimmed() == QLatin1String("D") ? "KPID" : "KPII");
  bool exists = false;
  if (!ledger::Postoji(c, table, &exists, why)) return false;
  if (!exists) return true;
  return c.exec(
             QStringLiteral("DELETE FROM %1 WHERE KPII_ISP = ? AND KPII_RBR = ? AND KPII_POZ = ? "
                            "AND COALESCE(KPII_FIN, '') <> ''")
                 .arg(table),
             {tradedb::key(isp, 3), rbr, poz}) ||
         ledger::Odbij(why, c.lastError());
}

bool PdvkNaplateBrisiTemeljnicu(DbConnection& c, const QString& isp, qint32 rbr, QString* why,
                                QList<qint64>* ids, const QList<Racun>* racuni) {
  const QString pdvk = ledger::Tablica("PDVK");
  bool exists = false;
  if (!ledger::Postoji(c, pdvk, &exists, why)) return false;
  if (!exists || (racuni && racuni->isEmpty())) return true;
  const QString prefix = ledger::IdIsprave(isp, rbr) + QLatin1Char('/');
  const int L = int(prefix.size());
  QStringList columns = {QStringLiteral("AUTOID"), QStringLiteral("PDVK_9UKI")};
  for (int n = 1; n <= 13; ++n) columns << slot(n, 'I') << slot(n, 'V');
  columns << QStringLiteral("PDVK_RAC") << QStringLiteral("PDVK_PAR");
  const auto points = [&](const QVector<QVariant>& row) {
    for (int n = 1; n <= 12; ++n)
      if (tradedb::text(row[1 + 2 * n]).left(L).compare(prefix, Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
  DbResult r;
  if (racuni) {
    // Only the records of the invoices the entry's payment lines named: a slot is filled
    // from a line of the same partner and invoice. Read by the invoice number's index.
    QSet<QString> wanted, numbers;
    for (const Racun& x : *racuni) {
      wanted.insert(x.rac.trimmed().toUpper() + QLatin1Char('\x1f') + x.ans.trimmed().toUpper());
      numbers.insert(x.rac.trimmed());
    }
    const QStringList list(numbers.begin(), numbers.end());
    for (qsizetype from = 0; from < list.size(); from += 500) {
      const QStringList part = list.mid(from, 500);
      QVariantList params(part.begin(), part.end());
      DbResult some;
      if (!c.query(QStringLiteral("SELECT %1 FROM %2 WHERE PDVK_RAC IN (%3)")
                       .arg(columns.join(QLatin1Char(',')), pdvk,
                            QStringList(part.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                   params, some))
        return ledger::Odbij(why, c.lastError());
      r.columns = some.columns;
      for (const auto& row : some.rows) {
        const QString key = tradedb::text(row[28]).trimmed().toUpper() + QLatin1Char('\x1f') +
                            tradedb::text(row[29]).trimmed().toUpper();
        if (wanted.contains(key) && points(row)) r.rows << row;
      }
    }
    std::sort(r.rows.begin(), r.rows.end(),
              [](const auto& a, const auto& b) { return a[0].toLongLong() < b[0].toLongLong(); });
  } else {
    QStringList any;
    QVariantList params;
    for (int n = 1; n <= 12; ++n) {
      any << c.dialect().left(QStringLiteral("COALESCE(%1, '')").arg(slot(n, 'V')), L) +
                 QStringLiteral(" = ?");
      params << prefix;
    }
    if (!c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY AUTOID")
                     .arg(columns.join(QLatin1Char(',')), pdvk, any.join(QStringLiteral(" OR "))),
                 params, r))
      return ledger::Odbij(why, c.lastError());
  }
  for (const auto& row : r.rows) {
    QStringList sets;
    QVariantList values;
    Currency total;
    for (int n = 1; n <= 13; ++n) {
      const QString link = tradedb::text(row[1 + 2 * n]);
      if (n <= 12 && link.left(L).compare(prefix, Qt::CaseInsensitive) == 0) {
        sets << slot(n, 'D') + QStringLiteral(" = ?") << slot(n, 'I') + QStringLiteral(" = ?")
             << slot(n, 'N') + QStringLiteral(" = ?") << slot(n, 'V') + QStringLiteral(" = ?");
        values << emptyDay() << QVariant::fromValue(Currency()) << -1 << QString();
      } else {
        total += ledger::Iznos(row[2 * n]);
      }
    }
    total = Round(total, 2);
    if (total != ledger::Iznos(row[1])) {
      sets << QStringLiteral("PDVK_9UKI = ?");
      values << QVariant::fromValue(total);
    }
    values << row[0];
    if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?")
                    .arg(pdvk, sets.join(QLatin1Char(','))),
                values))
      return ledger::Odbij(why, c.lastError());
    if (ids) *ids << row[0].toLongLong();
  }
  return true;
}

bool RacuniTemeljnice(DbConnection& c, const QString& isp, qint32 rbr, QList<Racun>* racuni,
                      QString* why) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT DISTINCT FPGP_ANS, FPGP_RAC FROM %1 WHERE FPGP_ISP = ? AND "
                              "FPGP_RBR = ? AND FPGP_VPR BETWEEN 1 AND 4")
                   .arg(ledger::Tablica("FPGP")),
               {tradedb::key(isp, 3), rbr}, r))
    return ledger::Odbij(why, c.lastError());
  for (const auto& row : r.rows) *racuni << Racun{tradedb::text(row[0]), tradedb::text(row[1])};
  return true;
}

bool PdvkNaplateIzFin(DbConnection& c, const QString& ans, const QString& rac, int vpr,
                      QString* why, qint64* id, QString* preko) {
  QList<Ishod> out;
  if (!PdvkNaplateIzFinSvi(c, {Naplata{ans, rac, vpr}}, &out, why)) return false;
  if (id) *id = out.isEmpty() ? 0 : out.front().id;
  if (preko) *preko = out.isEmpty() ? QString() : out.front().preko;
  return true;
}

bool PdvkNaplateIzFinSvi(DbConnection& c, const QList<Naplata>& racuni, QList<Ishod>* out,
                         QString* why) {
  const QString pdvk = ledger::Tablica("PDVK");
  bool exists = false;
  if (!ledger::Postoji(c, pdvk, &exists, why)) return false;
  if (!exists || racuni.isEmpty()) return true;
  // Invoices compare as the database compares their codes: cut to the column, trimmed, in
  // any letter case.
  const auto key = [](int x, const QVariant& rac, const QVariant& ans) {
    return QString::number(x) + QLatin1Char('\x1f') +
           tradedb::text(rac).left(20).trimmed().toUpper() + QLatin1Char('\x1f') +
           tradedb::text(ans).left(10).trimmed().toUpper();
  };
  QStringList order;  // the invoices in the order asked, each once
  QSet<QString> numbers;
  for (const Naplata& n : racuni) {
    const QString k = key(n.vpr == 1 || n.vpr == 3 ? 1 : 2, n.rac, n.ans);
    if (!order.contains(k)) order << k;
    numbers.insert(n.rac.left(20).trimmed());
  }
  const QStringList list(numbers.begin(), numbers.end());
  // The records of those invoice numbers, and the journal's payment lines of them, each read
  // at once by the invoice number's index.
  QStringList columns = {QStringLiteral("AUTOID"), QStringLiteral("PDVK_PAR"),
                         QStringLiteral("PDVK_RAC"), slot(13, 'I')};
  for (int n = 1; n <= 12; ++n) columns << uno(n);
  columns << QStringLiteral("PDVK_X");
  QHash<QString, QVector<QVariant>> record;  // the first record by AUTOID
  QHash<QString, QVector<QVector<QVariant>>> payments;
  for (qsizetype from = 0; from < list.size(); from += 500) {
    const QStringList part = list.mid(from, 500);
    const QVariantList params(part.begin(), part.end());
    const QString marks = QStringList(part.size(), QStringLiteral("?")).join(QLatin1Char(','));
    DbResult found, lines;
    if (!c.query(QStringLiteral("SELECT %1 FROM %2 WHERE PDVK_RAC IN (%3)")
                     .arg(columns.join(QLatin1Char(',')), pdvk, marks),
                 params, found) ||
        !c.query(QStringLiteral("SELECT FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, FPGP_DUG, "
                                "FPGP_POT, FPGP_VPL, FPGP_RAC, FPGP_ANS, FPGP_VPR, AUTOID FROM %1 "
                                "WHERE FPGP_RAC IN (%2) AND FPGP_VPR IN (3, 4)")
                     .arg(ledger::Tablica("FPGP"), marks),
                 params, lines))
      return ledger::Odbij(why, c.lastError());
    for (const auto& r : found.rows) {
      const QString k = key(tradedb::whole(r[16]), r[2], r[1]);
      auto it = record.find(k);
      if (it == record.end() || r[0].toLongLong() < (*it)[0].toLongLong()) record.insert(k, r);
    }
    for (const auto& l : lines.rows)
      payments[key(tradedb::whole(l[9]) == 3 ? 1 : 2, l[7], l[8])] << l;
  }
  for (const QString& k : order) {
    const auto it = record.constFind(k);
    if (it == record.constEnd()) continue;
    const QVector<QVariant>& r = *it;
    const int X = tradedb::whole(r[16]);
    QVector<QVector<QVariant>> lines = payments.value(k);
    // By posting date, lines of one date in the order they were stored.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
      const QDate da = tradedb::date(a[3]), db = tradedb::date(b[3]);
      return da != db ? da < db : a[10].toLongLong() < b[10].toLongLong();
    });
    const qint64 autoId = r[0].toLongLong();
    Ishod ishod{autoId, QString()};
    QStringList sets;
    QVariantList values;
    Currency total = ledger::Iznos(r[3]);
    int used = 0;
    for (const auto& l : lines) {
      const Currency amount = ledger::Iznos(X == 1 ? l[4] : l[5]);
      if (amount.raw() == 0) continue;
      const QString link = Veza(tradedb::text(l[0]), tradedb::whole(l[1]), tradedb::whole(l[2]));
      if (used == 12) {
        if (ishod.preko.isEmpty()) ishod.preko = link;
        continue;
      }
      ++used;
      int kind = tradedb::whole(l[6]);
      if (kind >= 4 || kind <= 0) kind = 2;
      sets << slot(used, 'D') + QStringLiteral(" = ?") << slot(used, 'I') + QStringLiteral(" = ?")
           << slot(used, 'N') + QStringLiteral(" = ?") << slot(used, 'V') + QStringLiteral(" = ?");
      values << QDateTime(tradedb::date(l[3]), QTime(0, 0)) << QVariant::fromValue(amount) << kind
             << link.left(20);
      total += amount;
      if (tradedb::whole(r[3 + used]) < 0) {
        sets << uno(used) + QStringLiteral(" = ?");
        values << 0;
      }
    }
    for (int n = used + 1; n <= 12; ++n) {
      sets << slot(n, 'D') + QStringLiteral(" = ?") << slot(n, 'I') + QStringLiteral(" = ?")
           << slot(n, 'N') + QStringLiteral(" = ?") << slot(n, 'V') + QStringLiteral(" = ?");
      values << emptyDay() << QVariant::fromValue(Currency()) << -1 << QString();
    }
    sets << QStringLiteral("PDVK_9UKI = ?");
    values << QVariant::fromValue(total) << autoId;
    if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?")
                    .arg(pdvk, sets.join(QLatin1Char(','))),
                values) ||
        !KnjigeIzPdvk(c, autoId, why))
      return why && why->isEmpty() ? ledger::Odbij(why, c.lastError()) : false;
    if (out) *out << ishod;
  }
  return true;
}

bool KnjigeIzPdvk(DbConnection& c, qint64 pdvkId, QString* why) {
  const LedgerSettings& s = app().session.settings;
  return (s.DCFG_PDV_AKPII != 1 || KpiStavkeIzPdvk(c, pdvkId, why)) &&
         (s.FINIRAFINKPR != 1 || KproStavkeIzPdvk(c, pdvkId, why));
}

}  // namespace sy_ufin
