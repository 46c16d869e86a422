#pragma once
#include <QDate>
#include <QList>
#include <QString>

class DbConnection;

// The bank statements that journal entries were made from (the year's FIZV): a statement is
// known by its account and key (camt.053 Stmt/Id, the national statement's number, the
// SHA-256 of a HUB3 statement's records) and may stand in one entry only. The unique index on
// account and key holds that across workstations.
namespace ledger {

struct UcitaniIzvod {
  QString racun;
  QString kljuc;
  QDate datum;
};

// The table of the business year, made when missing.
bool IzvodiTablica(DbConnection& c, QString* why);
// The entry ("TEM/5") that holds the statement; empty when none does.
bool IzvodUcitan(DbConnection& c, const UcitaniIzvod& izvod, QString* isprava, QString* why);
// Inside the entry's unit of work: the statements written as the entry's. A statement that
// another entry took meanwhile refuses: *zauzet then names it and that entry.
bool IzvodiZapisi(DbConnection& c, const QList<UcitaniIzvod>& izvodi, const QString& isp,
                  qint32 rbr, QString* zauzet, QString* why);
// Inside the delete of an entry: its statements are free again.
bool IzvodiOslobodi(DbConnection& c, const QString& isp, qint32 rbr, QString* why);
// The message for a statement already taken into an entry.
QString IzvodZauzetPoruka(const UcitaniIzvod& izvod, const QString& isprava);

}  // namespace ledger
