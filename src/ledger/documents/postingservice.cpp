#include "ledger/documents/postingservice.h"

#include "company/docnumbers.h"
#include "core/appcontext.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journalpasses.h"
#include "ledger/documents/positionrows.h"
#include "ledger/documents/sy_ufin.h"
#include "trade/tradedb.h"

namespace postingservice {

namespace {

QVariant valueOf(const docsave::Values& values, const char* name) {
  for (const auto& [n, v] : values)
    if (n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return v;
  return {};
}

}  // namespace

QString Kanal(const QString& table, const QString& jed, const QString& isp, qint32 rbr) {
  const QString k = table.trimmed() + QLatin1Char(':') + jed.trimmed() + QLatin1Char('/') +
                    isp.trimmed() + QLatin1Char('/') + QString::number(rbr);
  return k.size() <= 20 ? k : QString();
}

bool Zapisi(DbConnection& c, const Temeljnica& t, Zapisano* out, unitofwork::Failure& failure) {
  const auto failed = [&](const QString& why, bool final = false) {
    failure.description = why;
    failure.final = final;
    return false;
  };
  const QString fzgp = ledger::Tablica("FZGP"), fpgp = ledger::Tablica("FPGP");
  const QString isp = t.isp.trimmed();
  Zapisano z;
  for (const auto& line : t.stavke) {
    z.dug += ledger::Iznos(valueOf(line, "FPGP_DUG"));
    z.pot += ledger::Iznos(valueOf(line, "FPGP_POT"));
    z.ddug += ledger::Iznos(valueOf(line, "FPGP_DDUG"));
    z.dpot += ledger::Iznos(valueOf(line, "FPGP_DPOT"));
  }
  z.razlika = z.dug - z.pot;
  tradedb::RowInserter header(c, fzgp);
  if (!header.ok()) return failed(QStringLiteral("Tablica %1 ne postoji.").arg(fzgp), true);
  const QString user = tradedb::user();
  const docsave::Values values = {{QStringLiteral("FZGP_ISP"), isp},
                                  {QStringLiteral("FZGP_DAT"), docsave::Dan(t.dat)},
                                  {QStringLiteral("FZGP_TXT"), t.txt.left(40)},
                                  {QStringLiteral("FZGP_DUG"), docsave::Iznos(z.dug)},
                                  {QStringLiteral("FZGP_POT"), docsave::Iznos(z.pot)},
                                  {QStringLiteral("FZGP_SAL"), docsave::Iznos(z.razlika)},
                                  {QStringLiteral("FZGP_DDUG"), docsave::Iznos(z.ddug)},
                                  {QStringLiteral("FZGP_DPOT"), docsave::Iznos(z.dpot)},
                                  {QStringLiteral("FZGP_DSAL"), docsave::Iznos(z.ddug - z.dpot)},
                                  {QStringLiteral("FZGP_KANAL"), t.kanal.left(20)},
                                  {QStringLiteral("FZGP_STA"), 0},
                                  {QStringLiteral("FZGP_USR"), user},
                                  {QStringLiteral("FZGP_TIMESTAMP"), tradedb::stamp()}};
  QString why;
  const auto taken = docnumbers::Take(
      c, DocSeries::KindOnly(fzgp, QStringLiteral("FZGP_"), isp), t.rbr,
      [&](qint32 n) {
        docsave::Values v = values;
        v << qMakePair(QStringLiteral("FZGP_RBR"), QVariant(n));
        bool inserted = false;
        if (!header.insert(v, true, &inserted)) {
          why = header.lastError();
          return docnumbers::Insert::Failed;
        }
        return inserted ? docnumbers::Insert::Done : docnumbers::Insert::Taken;
      },
      &z.rbr, &why);
  if (taken != docnumbers::Taken::Ok) return failed(why, taken == docnumbers::Taken::NoneFree);
  if (!t.pdvk.isEmpty()) {
    bool typed = false;
    if (!ledger::PdvkUpisanaRucno(c, isp, z.rbr, &typed, &why)) return failed(why);
    if (typed) return failed(ledger::PdvkOdbijanje(isp, z.rbr), true);
  }
  tradedb::RowInserter lines(c, fpgp);
  for (const auto& line : t.stavke) {
    docsave::Values v = {{QStringLiteral("FPGP_ISP"), isp},
                         {QStringLiteral("FPGP_RBR"), z.rbr},
                         {QStringLiteral("FPGP_USR"), user}};
    v += line;
    if (!lines.insert(v)) return failed(lines.lastError());
  }
  if (!t.pdvk.isEmpty()) {
    tradedb::RowInserter pdvk(c, ledger::Tablica("PDVK"));
    for (const auto& row : t.pdvk) {
      const qint32 poz = tradedb::whole(valueOf(row, "PDVK_TPOZ"));
      docsave::Values v = {{QStringLiteral("PDVK_TISP"), isp},
                           {QStringLiteral("PDVK_TRBR"), z.rbr},
                           {QStringLiteral("PDVK_USR"), user},
                           {QStringLiteral("PDVK_FIN"), ledger::VezaStavke(isp, z.rbr, poz)}};
      for (const auto& [n, value] : row)
        if (n.compare(QLatin1String("PDVK_FIN"), Qt::CaseInsensitive) != 0 ||
            !tradedb::text(value).trimmed().isEmpty())
          v << qMakePair(n, value);
      if (!pdvk.insert(v)) return failed(pdvk.lastError());
    }
  }
  if (out) *out = z;
  return true;
}

Stanje Provjeri(DbConnection& c, const QString& isp, qint32 rbr, const QString& kanal,
                QString* kanalZapisan) {
  QVector<QVariant> row;
  switch (tradedb::firstRow(c, QStringLiteral("FZGP_KANAL"), ledger::Tablica("FZGP"),
                            QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?"),
                            {tradedb::key(isp, 3), rbr}, &row)) {
    case tradedb::Found::Failed:
      return Stanje::Greska;
    case tradedb::Found::NoRow:
      return Stanje::Nema;
    case tradedb::Found::Row:
      break;
  }
  const QString stored = tradedb::text(row[0]).trimmed();
  if (kanalZapisan) *kanalZapisan = stored;
  if (stored.isEmpty()) return Stanje::Nepovezana;
  return !kanal.trimmed().isEmpty() && stored.compare(kanal.trimmed(), Qt::CaseInsensitive) == 0
             ? Stanje::Vlastita
             : Stanje::Tuda;
}

QString Odbijanje(Stanje s, const QString& isp, qint32 rbr, const QString& kanalZapisan) {
  const QString id = ledger::IdIsprave(isp, rbr);
  switch (s) {
    case Stanje::Nepovezana:
      return QStringLiteral(
                 "Temeljnica %1 nije knjižena iz ove isprave (upisana je ručno ili "
                 "bez veze na ispravu) i ne briše se.")
          .arg(id);
    case Stanje::Tuda:
      return QStringLiteral("Temeljnica %1 pripada drugoj ispravi (%2) i ne briše se.")
          .arg(id, kanalZapisan);
    case Stanje::Greska:
      return QStringLiteral("Temeljnicu %1 nije moguće pročitati.").arg(id);
    default:
      return {};
  }
}

bool ObrisiRetke(DbConnection& c, const QString& isp, qint32 rbr, QString* why) {
  const QVariantList key = {tradedb::key(isp, 3), rbr};
  const LedgerSettings& s = app().session.settings;
  const QString pdvk = ledger::Tablica("PDVK");
  // The VAT-book rows the entry wrote (when the company keeps the VAT books from the ledger),
  // with the KPI and turnover rows built from them.
  bool exists = false;
  if (!ledger::Postoji(c, pdvk, &exists, why)) return false;
  if (exists && s.DCFG_FIN_APDVK == 1) {
    DbResult rows;
    if (!c.query(QStringLiteral("SELECT AUTOID FROM %1 WHERE PDVK_TISP = ? AND PDVK_TRBR = ? AND "
                                "COALESCE(PDVK_FIN, '') <> ''")
                     .arg(pdvk),
                 key, rows))
      return ledger::Odbij(why, c.lastError());
    for (const auto& r : rows.rows) {
      const qint64 id = r[0].toLongLong();
      if (!sy_ufin::KpiStavkeBrisi(c, id, why) ||
          (s.FINIRAFINKPR == 1 && !sy_ufin::KproStavkeBrisi(c, id, why)))
        return false;
    }
    if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE PDVK_TISP = ? AND PDVK_TRBR = ? AND "
                               "COALESCE(PDVK_FIN, '') <> ''")
                    .arg(pdvk),
                key))
      return ledger::Odbij(why, c.lastError());
  }
  // The payments the entry recorded in the VAT books, in the records of the invoices its
  // lines named.
  if (exists && s.DCFG_PDV_APRAC == 1) {
    QList<qint64> cleared;
    QList<sy_ufin::Racun> racuni;
    if (!sy_ufin::RacuniTemeljnice(c, isp, rbr, &racuni, why) ||
        !sy_ufin::PdvkNaplateBrisiTemeljnicu(c, isp, rbr, why, &cleared, &racuni))
      return false;
    for (qint64 id : cleared)
      if (!sy_ufin::KnjigeIzPdvk(c, id, why)) return false;
  }
  for (const char* book : {"KPII", "KPID"}) {
    if (s.FINAKPII != 1) break;
    const QString table = ledger::Tablica(book);
    if (!ledger::Postoji(c, table, &exists, why)) return false;
    if (exists && !c.exec(QStringLiteral("DELETE FROM %1 WHERE KPII_ISP = ? AND KPII_RBR = ? AND "
                                         "COALESCE(KPII_FIN, '') <> ''")
                              .arg(table),
                          key))
      return ledger::Odbij(why, c.lastError());
  }
  const QString dreg = ledger::Tablica("DREG");
  if (!ledger::Postoji(c, dreg, &exists, why)) return false;
  if (app().session.settings.KVDATDREG != 1 && exists &&
      !c.exec(QStringLiteral("DELETE FROM %1 WHERE DREG_TIP = ? AND DREG_ID = ?").arg(dreg),
              {QStringLiteral("FZGP"), ledger::IdIsprave(isp, rbr)}))
    return ledger::Odbij(why, c.lastError());
  for (const char* table : {"FPGP", "FZGP"}) {
    const QString prefix = QLatin1String(table) + QLatin1Char('_');
    if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE %2ISP = ? AND %2RBR = ?")
                    .arg(ledger::Tablica(table), prefix),
                key))
      return ledger::Odbij(why, c.lastError());
  }
  return true;
}

bool Obrisi(DbConnection& c, const QString& isp, qint32 rbr, const QString& kanal, bool nepovezanu,
            unitofwork::Failure& failure) {
  QString stored;
  const Stanje s = Provjeri(c, isp, rbr, kanal, &stored);
  switch (s) {
    case Stanje::Nema:
      return true;
    case Stanje::Vlastita:
      break;
    case Stanje::Nepovezana:
      if (nepovezanu) break;
      [[fallthrough]];
    case Stanje::Tuda:
      failure.description = Odbijanje(s, isp, rbr, stored);
      failure.final = true;
      return false;
    case Stanje::Greska:
      failure.description = c.lastError();
      return false;
  }
  QString why;
  if (ObrisiRetke(c, isp, rbr, &why)) return true;
  failure.description = why;
  return false;
}

}  // namespace postingservice
