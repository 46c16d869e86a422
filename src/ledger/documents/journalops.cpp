#include "ledger/documents/journalops.h"

#include <QDateTime>

#include "codes/sy_util_syslog.h"
#include "company/docnumbers.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "docfamily/documents/docsave.h"
#include "ledger/documents/izvodiregistar.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/positionrows.h"
#include "ledger/documents/postingservice.h"
#include "ledger/documents/sy_ufin.h"
#include "trade/tradedb.h"

namespace journalops {

namespace {

const QString kModule = QStringLiteral("gk_e_is0");
const QString kLocked = QStringLiteral("Operacija nije dozvoljena! Slog je zaključan.");

QString year() {
  return app().company ? app().company->CompanyGod : QString();
}

// Fire and forget, as every audit record (sy_util::SysLogWrite).
void audit(const char* command, const QString& id, const char* note) {
  if (app().session.settings.SYSLOG != 1) return;
  sy_util::SysLogWrite(QStringLiteral("FZGP"), app().session.user.SUSR_LOG,
                       app().session.user.SUSR_NAZ, QString(), QLatin1String(command),
                       QStringLiteral("FZGP:") + id, QLatin1String(note), QString());
}

// The entry's state and posting link as stored now; a vanished entry fails (final).
bool stored(DbConnection& c, const QString& isp, qint32 rbr, int* sta, QString* kanal,
            unitofwork::Failure& f) {
  QVector<QVariant> row;
  switch (tradedb::firstRow(c, QStringLiteral("FZGP_STA, FZGP_KANAL"), ledger::Tablica("FZGP"),
                            QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?"),
                            {tradedb::key(isp, 3), rbr}, &row)) {
    case tradedb::Found::Failed:
      f.description = c.lastError();
      return false;
    case tradedb::Found::NoRow:
      f.description =
          QStringLiteral("Isprava %1 više ne postoji.").arg(ledger::IdIsprave(isp, rbr));
      f.final = true;
      return false;
    case tradedb::Found::Row:
      break;
  }
  *sta = tradedb::whole(row[0]);
  if (kanal) *kanal = tradedb::text(row[1]).trimmed();
  return true;
}

// The mark of the document a posting link names ("ZNAB:01/KAL/7"): its table, key and mark
// column, only for the families that post.
struct Oznaka {
  QString table, prefix, jed, isp;
  qint32 rbr = 0;
};
bool oznaka(const QString& kanal, Oznaka* o) {
  const qsizetype colon = kanal.indexOf(QLatin1Char(':'));
  if (colon < 0) return false;
  const QString code = kanal.left(colon).trimmed().toUpper();
  if (!QStringList{"ZNAB", "ZPRO", "ZPRE"}.contains(code)) return false;
  const QStringList parts = kanal.mid(colon + 1).split(QLatin1Char('/'));
  if (parts.size() != 3) return false;
  bool number = false;
  o->rbr = parts[2].trimmed().toInt(&number);
  if (!number) return false;
  o->table = tradedb::yearTable(code.toLatin1().constData());
  o->prefix = code + QLatin1Char('_');
  o->jed = parts[0].trimmed();
  o->isp = parts[1].trimmed();
  return !o->table.isEmpty();
}

// The posting document's mark that names the entry, set to novi (empty: cleared).
bool oznakaDokumenta(DbConnection& c, const QString& kanal, const QString& staro,
                     const QString& novo, QString* why) {
  Oznaka o;
  if (!oznaka(kanal, &o) || !tradedb::tableExists(c, o.table)) return true;
  return c.exec(QStringLiteral("UPDATE %1 SET %2FIN = ? WHERE %2JED = ? AND %2ISP = ? AND "
                               "%2RBR = ? AND TRIM(COALESCE(%2FIN, '')) = ?")
                    .arg(o.table, o.prefix),
                {novo, tradedb::key(o.jed, 4), tradedb::key(o.isp, 3), o.rbr, staro}) ||
         ledger::Odbij(why, c.lastError());
}

QVariant valueOf(const DbResult& r, int row, const QString& name) {
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return r.rows[row][i];
  return {};
}

// Every column of a read row but AUTOID, by name, then the overrides.
docsave::Values copied(const DbResult& r, int row, const docsave::Values& overrides) {
  docsave::Values v;
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) != 0)
      v << qMakePair(r.columns[i].name, r.rows[row][i]);
  return v + overrides;
}

// Rows of a table rewritten one by one: each row read (AUTOID first) gets the values the
// function gives (none: left alone).
using Rewrite = std::function<docsave::Values(const QVector<QVariant>& row)>;
bool rewrite(DbConnection& c, const QString& table, const QString& columns, const QString& where,
             const QVariantList& params, const Rewrite& fn, QString* why) {
  if (!tradedb::tableExists(c, table)) return true;
  DbResult r;
  if (!c.query(QStringLiteral("SELECT AUTOID, %1 FROM %2 WHERE %3").arg(columns, table, where),
               params, r))
    return ledger::Odbij(why, c.lastError());
  for (const auto& row : r.rows) {
    const docsave::Values v = fn(row);
    if (v.isEmpty()) continue;
    QStringList sets;
    QVariantList values;
    for (const auto& [name, value] : v) {
      sets << name + QStringLiteral(" = ?");
      values << value;
    }
    values << row[0];
    qint64 changed = 0;
    if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?")
                    .arg(table, sets.join(QLatin1Char(','))),
                values, &changed))
      return ledger::Odbij(why, c.lastError());
  }
  return true;
}

// A link text that begins with the entry's old prefix, carried to the new one.
QString carried(const QString& link, const QString& from, const QString& to) {
  const QString t = link.trimmed();
  return t.startsWith(from, Qt::CaseInsensitive) ? to + t.mid(from.size()) : QString();
}

Ishod finish(bool committed, const QString& lastFailure) {
  Ishod r;
  r.ok = committed;
  if (!committed) r.greska = lastFailure;
  return r;
}

}  // namespace

Ishod Obrisi(DbConnection& c, const QString& isp, qint32 rbr) {
  const QString id = ledger::IdIsprave(isp, rbr);
  QString lastFailure;
  const bool committed =
      unitofwork::Run(c, kModule, QStringLiteral("Obrisi"),
                      [&](unitofwork::Failure& f) {
                        const auto failed = [&](const QString& why, bool final = false) {
                          f.description = lastFailure = why;
                          f.final = final;
                          return false;
                        };
                        int sta = 0;
                        QString kanal, why;
                        if (!stored(c, isp, rbr, &sta, &kanal, f))
                          return failed(f.description, f.final);
                        if (sta == 1) return failed(kLocked, true);
                        if (!postingservice::ObrisiRetke(c, isp, rbr, &why) ||
                            !ledger::IzvodiOslobodi(c, isp, rbr, &why) ||
                            !oznakaDokumenta(c, kanal, id, QString(), &why))
                          return failed(why);
                        audit("DEL", id, "brisano");
                        return true;
                      },
                      {});
  Ishod r = finish(committed, lastFailure);
  r.rbr = rbr;
  if (committed && app().session.settings.KVDATDREG == 1) {
    // The registry database is another database: its rows follow the committed delete.
    QString why;
    SyLibClsDataBase* db = dreg::RegistryDatabase();
    if (!db || !dreg::DeleteDocument(*db, year(), QStringLiteral("FZGP"), id, &why)) {
      r.napomena =
          QStringLiteral("Temeljnica %1 je obrisana, ali njeni prilozi nisu:\r\n%2").arg(id, why);
      app().err.Log(-1, r.napomena, kModule, QStringLiteral("Obrisi"), kModule, true);
    }
  }
  return r;
}

QDate DatumKlona(const QDate& danas, int godina) {
  const QDate first(godina, danas.month(), 1);
  return first.addDays(danas.day() - 1);
}

Ishod Prepisi(DbConnection& c, const Prijepis& p) {
  const QString fzgp = ledger::Tablica("FZGP"), fpgp = ledger::Tablica("FPGP"),
                pdvk = ledger::Tablica("PDVK");
  const QString toFzgp = tradedb::yearTable("FZGP", p.pomak),
                toFpgp = tradedb::yearTable("FPGP", p.pomak),
                toPdvk = tradedb::yearTable("PDVK", p.pomak);
  const bool withPdvk = app().session.settings.DCFG_FIN_APDVK == 1;
  const QString isp = p.noviIsp.trimmed();
  const QVariantList source = {tradedb::key(p.isp, 3), p.rbr};
  const QVariant dat = docsave::Dan(p.datum);
  QString lastFailure;
  qint32 used = 0;
  const bool committed = unitofwork::Run(
      c, kModule, p.svjezZig ? QStringLiteral("Isprava_Clone") : QStringLiteral("Isprava_Copy"),
      [&](unitofwork::Failure& f) {
        const auto failed = [&](const QString& why, bool final = false) {
          f.description = lastFailure = why;
          f.final = final;
          return false;
        };
        DbResult header, lines, books;
        if (!c.query(
                QStringLiteral("SELECT * FROM %1 WHERE FZGP_ISP = ? AND FZGP_RBR = ?").arg(fzgp),
                source, header))
          return failed(c.lastError());
        if (header.rows.isEmpty())
          return failed(QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"), true);
        if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE FPGP_ISP = ? AND FPGP_RBR = ? "
                                    "ORDER BY FPGP_POZ, AUTOID")
                         .arg(fpgp),
                     source, lines) ||
            (withPdvk &&
             !c.query(QStringLiteral("SELECT * FROM %1 WHERE PDVK_TISP = ? AND PDVK_TRBR = ? AND "
                                     "COALESCE(PDVK_FIN, '') <> '' ORDER BY PDVK_TPOZ, AUTOID")
                          .arg(pdvk),
                      source, books)))
          return failed(c.lastError());
        const QString user = tradedb::user();
        tradedb::RowInserter in(c, toFzgp);
        if (!in.ok()) return failed(QStringLiteral("Tablica %1 ne postoji.").arg(toFzgp), true);
        docsave::Values own = {{QStringLiteral("FZGP_ISP"), isp},
                               {QStringLiteral("FZGP_DAT"), dat},
                               {QStringLiteral("FZGP_KANAL"), QString()},
                               {QStringLiteral("FZGP_STA"), 0},
                               {QStringLiteral("FZGP_USR"), user}};
        if (p.svjezZig)
          own << qMakePair(QStringLiteral("FZGP_TIMESTAMP"), QVariant(tradedb::stamp()));
        const docsave::Values values = copied(header, 0, own);
        QString why;
        const auto taken = docnumbers::Take(
            c, DocSeries::KindOnly(toFzgp, QStringLiteral("FZGP_"), isp), qMax(1, p.noviRbr),
            [&](qint32 n) {
              docsave::Values v = values;
              v << qMakePair(QStringLiteral("FZGP_RBR"), QVariant(n));
              bool inserted = false;
              if (!in.insert(v, true, &inserted)) {
                why = in.lastError();
                return docnumbers::Insert::Failed;
              }
              return inserted ? docnumbers::Insert::Done : docnumbers::Insert::Taken;
            },
            &used, &why);
        if (taken != docnumbers::Taken::Ok)
          return failed(why, taken == docnumbers::Taken::NoneFree);
        tradedb::RowInserter lineIn(c, toFpgp);
        for (int i = 0; i < lines.rows.size(); ++i)
          if (!lineIn.insert(copied(lines, i,
                                    {{QStringLiteral("FPGP_ISP"), isp},
                                     {QStringLiteral("FPGP_RBR"), used},
                                     {QStringLiteral("FPGP_DAT"), dat},
                                     {QStringLiteral("FPGP_USR"), user}})))
            return failed(lineIn.lastError());
        if (!books.rows.isEmpty()) {
          tradedb::RowInserter bookIn(c, toPdvk);
          for (int i = 0; i < books.rows.size(); ++i) {
            const qint32 poz = tradedb::whole(valueOf(books, i, QStringLiteral("PDVK_TPOZ")));
            if (!bookIn.insert(
                    copied(books, i,
                           {{QStringLiteral("PDVK_TISP"), isp},
                            {QStringLiteral("PDVK_TRBR"), used},
                            {QStringLiteral("PDVK_DAT"), dat},
                            {QStringLiteral("PDVK_FIN"), ledger::VezaStavke(isp, used, poz)},
                            {QStringLiteral("PDVK_USR"), user}})))
              return failed(bookIn.lastError());
          }
        }
        if (p.audit) audit("CLONE", ledger::IdIsprave(p.isp, p.rbr), "klonirano");
        return true;
      },
      {});
  Ishod r = finish(committed, lastFailure);
  if (committed) r.rbr = used;
  return r;
}

Ishod Kloniraj(DbConnection& c, const QString& isp, qint32 rbr, int pomak) {
  Ishod r;
  const int target = year().toInt() + pomak;
  QStringList needed = {QStringLiteral("FZGP"), QStringLiteral("FPGP")};
  if (app().session.settings.DCFG_FIN_APDVK == 1) needed << QStringLiteral("PDVK");
  for (const QString& code : needed) {
    const QString table = tradedb::yearTable(code.toLatin1().constData(), pomak);
    if (table.isEmpty() || !tradedb::tableExists(c, table)) {
      r.greska = QStringLiteral(
                     "Kloniranje u %1. godinu nije moguće: tablica %2 ne postoji "
                     "(poslovna godina nije otvorena).")
                     .arg(target)
                     .arg(table.isEmpty() ? code : table);
      app().msg.MsgBox(r.greska, SyLibClsMsg::Exclamation, app().appTitle);
      return r;
    }
  }
  // The next number of the kind in the target year; Take passes any taken meanwhile.
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("MAX(FZGP_RBR)"), tradedb::yearTable("FZGP", pomak),
                        QStringLiteral("FZGP_ISP = ?"), {tradedb::key(isp, 3)},
                        &row) == tradedb::Found::Failed) {
    r.greska = c.lastError();
    app().err.Log(c.lastErrorNumber(), r.greska, kModule, QStringLiteral("Isprava_Clone"), kModule,
                  true);
    return r;
  }
  Prijepis p;
  p.isp = p.noviIsp = isp;
  p.rbr = rbr;
  p.noviRbr = tradedb::whole(row.value(0)) + 1;
  p.datum = DatumKlona(QDate::currentDate(), target);
  p.pomak = pomak;
  p.svjezZig = p.audit = true;
  return Prepisi(c, p);
}

Ishod PromijeniBroj(DbConnection& c, const QString& isp, qint32 staro, qint32 novo) {
  const QString oldId = ledger::IdIsprave(isp, staro), newId = ledger::IdIsprave(isp, novo);
  const QString from = oldId + QLatin1Char('/'), to = newId + QLatin1Char('/');
  const QString fzgp = ledger::Tablica("FZGP");
  const QVariantList key = {tradedb::key(isp, 3), staro};
  const int L = int(from.size());
  QString lastFailure;
  const bool committed = unitofwork::Run(
      c, QStringLiteral("gk_e_is93"), QStringLiteral("cmdb_uredu_Click"),
      [&](unitofwork::Failure& f) {
        const auto failed = [&](const QString& why, bool final = false) {
          f.description = lastFailure = why;
          f.final = final;
          return false;
        };
        QString why;
        if (novo <= 0)
          return failed(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."), true);
        if (!docnumbers::Lock(c, DocSeries::KindOnly(fzgp, QStringLiteral("FZGP_"), isp), &why))
          return failed(why);
        switch (tradedb::firstRow(c, QStringLiteral("FZGP_RBR"), fzgp,
                                  QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?"),
                                  {tradedb::key(isp, 3), novo}, nullptr)) {
          case tradedb::Found::Failed:
            return failed(c.lastError());
          case tradedb::Found::Row:
            return failed(QStringLiteral("Isti redni broj isprave postoji!"), true);
          case tradedb::Found::NoRow:
            break;
        }
        int sta = 0;
        QString kanal;
        if (!stored(c, isp, staro, &sta, &kanal, f)) return failed(f.description, f.final);
        if (sta == 1) return failed(kLocked, true);
        const auto link = [&](const QVariant& poz) {
          return ledger::VezaStavke(isp, novo, tradedb::whole(poz));
        };
        // KPI rows of the lines (KPII_FIN) and of the VAT-book payments (KPII_PDVK).
        for (const char* book : {"KPII", "KPID"})
          if (!rewrite(
                  c, ledger::Tablica(book), QStringLiteral("KPII_POZ, KPII_FIN, KPII_PDVK"),
                  QStringLiteral("KPII_ISP = ? AND KPII_RBR = ? AND (COALESCE(KPII_FIN, '') "
                                 "<> '' OR COALESCE(KPII_PDVK, '') <> '')"),
                  key,
                  [&](const QVector<QVariant>& r) {
                    docsave::Values v = {{QStringLiteral("KPII_RBR"), novo}};
                    if (!tradedb::text(r[2]).trimmed().isEmpty())
                      v << qMakePair(QStringLiteral("KPII_FIN"), QVariant(link(r[1])));
                    if (!tradedb::text(r[3]).trimmed().isEmpty())
                      v << qMakePair(QStringLiteral("KPII_PDVK"), QVariant(link(r[1])));
                    return v;
                  },
                  &why))
            return failed(why);
        // The VAT-book rows the lines wrote.
        const QString pdvk = ledger::Tablica("PDVK");
        if (!rewrite(
                c, pdvk, QStringLiteral("PDVK_TPOZ, PDVK_KPII"),
                QStringLiteral("PDVK_TISP = ? AND PDVK_TRBR = ? AND COALESCE(PDVK_FIN, '') "
                               "<> ''"),
                key,
                [&](const QVector<QVariant>& r) {
                  docsave::Values v = {{QStringLiteral("PDVK_TRBR"), novo},
                                       {QStringLiteral("PDVK_FIN"), link(r[1])}};
                  if (!tradedb::text(r[2]).trimmed().isEmpty())
                    v << qMakePair(QStringLiteral("PDVK_KPII"), QVariant(link(r[1]).left(20)));
                  return v;
                },
                &why))
          return failed(why);
        // The payment slots of any record that point to a line of the entry.
        QStringList slotColumns, slotWhere;
        QVariantList slotParams;
        for (int n = 901; n <= 913; ++n) {
          slotColumns << QStringLiteral("PDVK_%1V").arg(n);
          slotWhere << QStringLiteral("SUBSTR(PDVK_%1V, 1, %2) = ?").arg(n).arg(L);
          slotParams << from;
        }
        QList<qint64> paid;
        if (!rewrite(
                c, pdvk, slotColumns.join(QLatin1Char(',')), slotWhere.join(QStringLiteral(" OR ")),
                slotParams,
                [&](const QVector<QVariant>& r) {
                  docsave::Values v;
                  for (int i = 0; i < 13; ++i) {
                    const QString moved = carried(tradedb::text(r[1 + i]), from, to);
                    if (!moved.isEmpty()) v << qMakePair(slotColumns[i], QVariant(moved));
                  }
                  if (!v.isEmpty()) paid << r[0].toLongLong();
                  return v;
                },
                &why))
          return failed(why);
        // The KPI and turnover rows of those invoices name their payments' links.
        for (qint64 id : paid)
          if (!sy_ufin::KnjigeIzPdvk(c, id, &why)) return failed(why);
        // Turnover rows, payment orders (kind kept as stored, 3 characters) and attachments.
        const QString orderFrom =
            tradedb::key(isp, 3) + QLatin1Char('/') + QString::number(staro) + QLatin1Char('/');
        const QString orderTo =
            tradedb::key(isp, 3) + QLatin1Char('/') + QString::number(novo) + QLatin1Char('/');
        const struct {
          QString table, column, from, to;
        } texts[] = {{ledger::Tablica("KPRO"), QStringLiteral("KPRO_TEM"), from, to},
                     {QStringLiteral("PNZP"), QStringLiteral("PNZP_SIF"), orderFrom, orderTo}};
        for (const auto& t : texts)
          if (!rewrite(
                  c, t.table, t.column,
                  QStringLiteral("SUBSTR(%1, 1, %2) = ?").arg(t.column).arg(t.from.size()),
                  {t.from},
                  [&](const QVector<QVariant>& r) {
                    return docsave::Values{{t.column, carried(tradedb::text(r[1]), t.from, t.to)}};
                  },
                  &why))
            return failed(why);
        const QString dreg = ledger::Tablica("DREG");
        if (app().session.settings.KVDATDREG != 1 && tradedb::tableExists(c, dreg) &&
            !c.exec(QStringLiteral("UPDATE %1 SET DREG_ID = ? WHERE DREG_TIP = ? AND DREG_ID = ?")
                        .arg(dreg),
                    {newId, QStringLiteral("FZGP"), oldId}))
          return failed(c.lastError());
        if (!oznakaDokumenta(c, kanal, oldId, newId, &why)) return failed(why);
        for (const char* table : {"FPGP", "FZGP", "FIZV"})
          if (tradedb::tableExists(c, ledger::Tablica(table)) &&
              !c.exec(QStringLiteral("UPDATE %1 SET %2_RBR = ? WHERE %2_ISP = ? AND %2_RBR = ?")
                          .arg(ledger::Tablica(table), QLatin1String(table)),
                      {novo, key[0], staro}))
            return failed(c.lastError());
        return true;
      },
      {});
  Ishod r = finish(committed, lastFailure);
  if (committed) r.rbr = novo;
  if (committed && app().session.settings.KVDATDREG == 1) {
    SyLibClsDataBase* db = dreg::RegistryDatabase();
    const QString table = dreg::RegistryTable(year());
    if (!db || (db->Connection().tables().contains(table, Qt::CaseInsensitive) &&
                !db->Connection().exec(
                    QStringLiteral("UPDATE %1 SET DREG_ID = ? WHERE DREG_TIP = ? AND DREG_ID = ?")
                        .arg(table),
                    {newId, QStringLiteral("FZGP"), oldId}))) {
      r.napomena = QStringLiteral("Isprava %1 je prenumerirana u %2, ali njeni prilozi nisu:\r\n%3")
                       .arg(oldId, newId, db ? db->Connection().lastError() : QString());
      app().err.Log(-1, r.napomena, QStringLiteral("gk_e_is93"), QStringLiteral("cmdb_uredu_Click"),
                    QStringLiteral("gk_e_is93"), true);
    }
  }
  return r;
}

QStringList Stanje(DbConnection& c, const QList<QPair<QString, qint32>>& kljucevi, int stanje) {
  QStringList refused;
  for (const auto& [isp, rbr] : kljucevi) {
    qint64 changed = 0;
    if (!c.exec(QStringLiteral("UPDATE %1 SET FZGP_STA = ? WHERE FZGP_ISP = ? AND FZGP_RBR = ?")
                    .arg(ledger::Tablica("FZGP")),
                {stanje, tradedb::key(isp, 3), rbr}, &changed))
      refused << ledger::IdIsprave(isp, rbr) + QStringLiteral(": ") + c.lastError();
    else if (changed != 1)
      refused << ledger::IdIsprave(isp, rbr) + QStringLiteral(": isprava više ne postoji.");
  }
  return refused;
}

qint32 StavkaUlaznogRacuna(DbConnection& c, const QString& isp, qint32 rbr) {
  QVector<QVariant> row;
  return tradedb::firstRow(c, QStringLiteral("MIN(FPGP_POZ)"), ledger::Tablica("FPGP"),
                           QStringLiteral("FPGP_ISP = ? AND FPGP_RBR = ? AND FPGP_VPR = 1"),
                           {tradedb::key(isp, 3), rbr}, &row) == tradedb::Found::Row
             ? tradedb::whole(row.value(0))
             : 0;
}

}  // namespace journalops
