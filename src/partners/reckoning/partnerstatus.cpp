#include "partners/reckoning/partnerstatus.h"

#include <QHash>
#include <cstdlib>

#include "codes/sy_tmprs.h"
#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/dbvalue.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/currency.h"
#include "core/format.h"
#include "ledger/documents/openitems.h"

namespace partner_status {

namespace {

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

using dbvalue::toCurrency;

QVariant cash(Currency c) {
  return QVariant::fromValue(c);
}

constexpr int VarWChar = AdoType::VarWChar, Money = AdoType::Currency, Single = AdoType::Single,
              Date = AdoType::Date;

struct Field {
  const char* name;
  int type;
  int size;
};

std::unique_ptr<Recordset> fabricate(const QString& prefix, std::initializer_list<Field> fields) {
  auto rs = std::make_unique<Recordset>();
  for (const Field& f : fields)
    rs->Fields().Append(prefix + QLatin1Char('_') + QLatin1String(f.name), f.type, f.size);
  rs->Open();
  return rs;
}

// Adds a row with every field at its type's default, then the values given.
bool addRow(Recordset& rs, const QVariantMap& values) {
  if (!rs.AddNew()) return false;
  sy_util::RsSetDefaults(rs);
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (!rs.Fields(it.key()).SetValue(it.value())) return false;
  return rs.Update();
}

bool tableExists(DbConnection& conn, const QString& table) {
  return SyLibClsDataBase::DatabaseTable_Exist2(conn, table);
}

QString document(const QVariant& kind, const QVariant& number) {
  return (kind.toString().trimmed() + QLatin1Char('/') + QString::number(number.toLongLong()))
      .trimmed();
}

QString ddmmyyyy(const QVariant& v) {
  const QDate d = v.toDate();
  return d.isValid() && d > QDate(1899, 12, 30) ? d.toString(QStringLiteral("dd.MM.yyyy"))
                                                : QString();
}

// The lines of one year of a line table, read ordered by article and date, each with the
// article code and name of its group (the name of the group's first line).
bool readLines(DbConnection& conn, const QString& sql, const QVariantList& params,
               const QString& prefix, const QString& out, Recordset& rs,
               const std::function<bool(const QVector<QVariant>&, const DbResult&)>& keep,
               const QStringList& copied, QString* error) {
  DbResult r;
  if (!conn.query(sql, params, r)) return fail(error, conn.lastError());
  QHash<QString, int> at;
  for (int i = 0; i < r.columns.size(); ++i) at.insert(r.columns[i].name.toUpper(), i);
  auto col = [&](const QString& name) { return at.value(prefix + QLatin1Char('_') + name, -1); };
  QString group, groupName;
  for (const auto& row : r.rows) {
    const QString art = row.value(col(QStringLiteral("ART"))).toString().trimmed();
    if (group.isNull() || art.compare(group, Qt::CaseInsensitive) != 0) {
      group = art;
      groupName = row.value(col(QStringLiteral("NART"))).toString().left(80);
    }
    if (keep && !keep(row, r)) continue;
    QVariantMap v{{out + QStringLiteral("_PAR"), row.value(col(QStringLiteral("PAR"))).toString()},
                  {out + QStringLiteral("_ISP"), document(row.value(col(QStringLiteral("ISP"))),
                                                          row.value(col(QStringLiteral("RBR"))))},
                  {out + QStringLiteral("_DAT"), row.value(col(QStringLiteral("DAT")))},
                  {out + QStringLiteral("_ART"), group},
                  {out + QStringLiteral("_ARTKEY"), group},
                  {out + QStringLiteral("_NART"), groupName}};
    for (const QString& c : copied) {
      const QString source = c == QLatin1String("SP") ? QStringLiteral("STP") : c;
      v.insert(out + QLatin1Char('_') + c, row.value(col(source)));
    }
    if (!addRow(rs, v)) return fail(error, rs.LastError());
  }
  return true;
}

QString lineSql(const QString& prefix, const QString& table, const QStringList& columns,
                const QString& extra = QString()) {
  QStringList cols;
  for (const QString& c : columns) cols << prefix + QLatin1Char('_') + c;
  return QStringLiteral("SELECT %1 FROM %2 WHERE %3_PAR = ?%4 ORDER BY %3_PAR, %3_ART, %3_DAT")
      .arg(cols.join(QStringLiteral(", ")), table, prefix, extra);
}

bool finish(Recordset& rs, const QString& out) {
  if (!rs.SetSort(out + QStringLiteral("_ARTKEY, ") + out + QStringLiteral("_DAT"))) return false;
  if (rs.RecordCount() > 0) rs.MoveFirst();
  return true;
}

const QStringList kSaleCopied = {QStringLiteral("KOL"), QStringLiteral("PCBP"),
                                 QStringLiteral("SR"),  QStringLiteral("CBP"),
                                 QStringLiteral("SP"),  QStringLiteral("CSP")};

QStringList saleColumns() {
  return {QStringLiteral("JED"),  QStringLiteral("ISP"), QStringLiteral("RBR"),
          QStringLiteral("DAT"),  QStringLiteral("PAR"), QStringLiteral("ART"),
          QStringLiteral("NART"), QStringLiteral("KOL"), QStringLiteral("PCBP"),
          QStringLiteral("SR"),   QStringLiteral("CBP"), QStringLiteral("STP"),
          QStringLiteral("CSP")};
}

}  // namespace

std::unique_ptr<Recordset> crTMPT901() {
  return fabricate(QStringLiteral("T901"), {{"PAR", VarWChar, 10},
                                            {"KON", VarWChar, 8},
                                            {"NKON", VarWChar, 120},
                                            {"PSDUG", Money, 0},
                                            {"PSPOT", Money, 0},
                                            {"DUG", Money, 0},
                                            {"POT", Money, 0},
                                            {"SDUG", Money, 0},
                                            {"SPOT", Money, 0},
                                            {"PSDDUG", Money, 0},
                                            {"PSDPOT", Money, 0},
                                            {"DDUG", Money, 0},
                                            {"DPOT", Money, 0},
                                            {"SDDUG", Money, 0},
                                            {"SDPOT", Money, 0}});
}

std::unique_ptr<Recordset> crTMPT902() {
  return fabricate(QStringLiteral("T902"), {{"PAR", VarWChar, 10},
                                            {"KON", VarWChar, 8},
                                            {"RAC", VarWChar, 20},
                                            {"DVO", VarWChar, 10},
                                            {"VAL", VarWChar, 10},
                                            {"DUG", Money, 0},
                                            {"POT", Money, 0},
                                            {"SDUG", Money, 0},
                                            {"SPOT", Money, 0},
                                            {"DDUG", Money, 0},
                                            {"DPOT", Money, 0},
                                            {"SDDUG", Money, 0},
                                            {"SDPOT", Money, 0},
                                            {"PRE", Single, 0}});
}

std::unique_ptr<Recordset> crTMPT903() {
  return fabricate(QStringLiteral("T903"), {{"PAR", VarWChar, 10},
                                            {"ISP", VarWChar, 20},
                                            {"DAT", Date, 0},
                                            {"ART", VarWChar, 25},
                                            {"NART", VarWChar, 120},
                                            {"KOL", Single, 0},
                                            {"BFCV", Money, 0},
                                            {"BFC", Money, 0},
                                            {"SR", Single, 0},
                                            {"NFC", Money, 0},
                                            {"SZT", Single, 0},
                                            {"NC", Money, 0},
                                            {"ARTKEY", VarWChar, 25}});
}

std::unique_ptr<Recordset> crTMPT904(const QString& prefix) {
  return fabricate(prefix, {{"PAR", VarWChar, 10},
                            {"ISP", VarWChar, 20},
                            {"DAT", Date, 0},
                            {"ART", VarWChar, 25},
                            {"NART", VarWChar, 120},
                            {"KOL", Single, 0},
                            {"PCBP", Money, 0},
                            {"SR", Single, 0},
                            {"CBP", Money, 0},
                            {"SP", Single, 0},
                            {"CSP", Money, 0},
                            {"ARTKEY", VarWChar, 25}});
}

std::unique_ptr<Recordset> crTMPT907() {
  return crTMPT904(QStringLiteral("T907"));
}

std::unique_ptr<Recordset> crTMPT906() {
  return fabricate(QStringLiteral("T906"), {{"PAR", VarWChar, 10},
                                            {"DAT", Date, 0},
                                            {"ISP", VarWChar, 20},
                                            {"CBP", Money, 0},
                                            {"ZAD", Money, 0},
                                            {"RAZ", Money, 0},
                                            {"SAL", Money, 0},
                                            {"NAP", VarWChar, 255}});
}

bool Balances(DbConnection& conn, const QString& code, int year, const QString& fkonSuffix,
              bool opening, Recordset& t901, QString* error) {
  const QString fkon = QStringLiteral("FKON") + fkonSuffix;
  const bool names = tableExists(conn, fkon);
  struct Sums {
    QString account, name;
    Currency psdug, pspot, dug, pot;
  };
  QVector<Sums> accounts;
  QHash<QString, int> byAccount;
  // Journal kinds and account names are looked up by code, never joined: a code listed
  // twice in its table must not count a line twice.
  QHash<QString, int> kindType;
  if (tableExists(conn, QStringLiteral("FISP"))) {
    DbResult k;
    if (!conn.query(QStringLiteral("SELECT FISP_SIF, FISP_TIP FROM FISP"), {}, k))
      return fail(error, conn.lastError());
    for (const auto& row : k.rows)
      if (row[1].isValid()) kindType.insert(row[0].toString().trimmed().toUpper(), row[1].toInt());
  }
  auto read = [&](int y, bool previous) {
    const QString fpgp = QStringLiteral("FPGP%1").arg(y);
    if (!tableExists(conn, fpgp)) return true;
    DbResult r;
    if (!conn.query(QStringLiteral("SELECT FPGP_KON, FPGP_DUG, FPGP_POT, FPGP_ISP FROM %1 WHERE "
                                   "FPGP_ANS = ? ORDER BY FPGP_ANS, FPGP_KON, FPGP_DAT")
                        .arg(fpgp),
                    {code}, r))
      return fail(error, conn.lastError());
    for (const auto& row : r.rows) {
      const QString account = row[0].toString().trimmed();
      auto it = byAccount.find(account.toUpper());
      if (it == byAccount.end()) {
        it = byAccount.insert(account.toUpper(), int(accounts.size()));
        accounts.push_back({account, QString(), {}, {}, {}, {}});
      }
      Sums& s = accounts[*it];
      const bool toOpening =
          previous || kindType.value(row[3].toString().trimmed().toUpper(), -1) == 0;
      (toOpening ? s.psdug : s.dug) = (toOpening ? s.psdug : s.dug) + toCurrency(row[1]);
      (toOpening ? s.pspot : s.pot) = (toOpening ? s.pspot : s.pot) + toCurrency(row[2]);
    }
    return true;
  };
  if ((!opening && !read(year - 1, true)) || !read(year, false)) return false;
  for (Sums& s : accounts) {
    if (!names) break;
    const DbFirstRow n = QueryFirstRow(
        conn, QStringLiteral("SELECT FKON_NAZ FROM %1 WHERE FKON_SIF = ?").arg(fkon), {s.account});
    if (!n.ok()) return fail(error, conn.lastError());
    s.name = n.value(0).toString().left(120);
  }
  for (const Sums& s : accounts) {
    const Currency debit = s.dug + s.psdug;
    const Currency credit = s.pot + s.pspot;
    const bool creditSide = std::llabs(credit.raw()) > std::llabs(debit.raw());
    if (!addRow(t901, {{"T901_PAR", code},
                       {"T901_KON", s.account},
                       {"T901_NKON", s.name},
                       {"T901_PSDUG", cash(s.psdug)},
                       {"T901_PSPOT", cash(s.pspot)},
                       {"T901_DUG", cash(s.dug)},
                       {"T901_POT", cash(s.pot)},
                       {"T901_SDUG", cash(creditSide ? Currency() : debit - credit)},
                       {"T901_SPOT", cash(creditSide ? credit - debit : Currency())}}))
      return fail(error, t901.LastError());
  }
  if (t901.RecordCount() > 0) t901.MoveFirst();
  return true;
}

bool OpenItems(DbConnection& conn, const QString& code, int year, bool opening, const QDate& cutOff,
               Recordset& t901, Recordset& t902, QString* error) {
  Q_UNUSED(year);
  std::unique_ptr<Recordset> accounts = t901.Clone(RsLock::ReadOnly);
  if (accounts->RecordCount() > 0) accounts->MoveFirst();

  for (; accounts->RecordCount() > 0 && !accounts->Eof(); accounts->MoveNext()) {
    const QString account = accounts->Fields(QStringLiteral("T901_KON")).Value().toString();
    // The one builder of open items: all items, no kinds left out, the previous year only
    // without an opening balance.
    std::unique_ptr<Recordset> items = sy_tmprs::TmpRsFOST();
    if (!items || !items->Open()) return fail(error, items ? items->LastError() : QString());
    QString why;
    if (!sy_ufin::OtvoreneStavke1(conn, *items, code, account, cutOff, QString(), QString(), 1, 1,
                                  opening ? 1 : 0, QString(), 0, nullptr, &why))
      return fail(error, why);
    Currency dug, pot;
    for (int r = 0; r < items->VisibleRowCount(); ++r) {
      const auto f = [&](const char* name) {
        return items->ValueAt(r, items->FieldIndex(QLatin1String(name)));
      };
      const Currency d = toCurrency(f("FOST_DUG")), p = toCurrency(f("FOST_POT"));
      dug = dug + d;
      pot = pot + p;
      if (!addRow(t902, {{"T902_PAR", f("FOST_ANS").toString().trimmed()},
                         {"T902_KON", f("FOST_KON").toString().trimmed()},
                         {"T902_RAC", f("FOST_RAC").toString().trimmed()},
                         {"T902_DVO", ddmmyyyy(f("FOST_DVO"))},
                         {"T902_VAL", ddmmyyyy(f("FOST_VAL"))},
                         {"T902_DUG", cash(d)},
                         {"T902_POT", cash(p)},
                         {"T902_PRE", f("FOST_PRE").toFloat()}}))
        return fail(error, t902.LastError());
    }
    if (items->VisibleRowCount() == 0) continue;
    if (!t902.AddNew()) return fail(error, t902.LastError());
    bool ok = true;
    const QVariantMap total{{"T902_PAR", code},      {"T902_KON", account},
                            {"T902_RAC", "UKUPNO:"}, {"T902_DVO", QString()},
                            {"T902_VAL", QString()}, {"T902_DUG", cash(dug)},
                            {"T902_POT", cash(pot)}, {"T902_PRE", 0.0f}};
    for (auto it = total.cbegin(); it != total.cend(); ++it)
      ok = ok && t902.Fields(it.key()).SetValue(it.value());
    if (!ok || !t902.Update()) return fail(error, t902.LastError());
  }
  if (t902.RecordCount() > 0) t902.MoveFirst();
  return true;
}

bool Procurement(DbConnection& conn, const QString& code, const QVector<int>& years, int dcfgKor,
                 Recordset& t903, QString* error) {
  const QStringList cols = {"JED", "ISP",  "RBR", "DAT", "PAR", "ART", "NART",
                            "KOL", "BFCV", "BFC", "SR",  "NFC", "SZT", "NC"};
  for (int y : years) {
    const QString table = QStringLiteral("PNAB%1").arg(y);
    if (!tableExists(conn, table)) continue;
    QVariantList params{code};
    QString extra;
    if (dcfgKor == 2) {
      extra = QStringLiteral(" AND PNAB_ISP = ?");
      params << QStringLiteral("PR");
    }
    if (!readLines(conn, lineSql(QStringLiteral("PNAB"), table, cols, extra), params,
                   QStringLiteral("PNAB"), QStringLiteral("T903"), t903, {},
                   {"KOL", "BFCV", "BFC", "SR", "NFC", "SZT", "NC"}, error))
      return false;
  }
  return finish(t903, QStringLiteral("T903")) || fail(error, t903.LastError());
}

bool Sales(DbConnection& conn, const QString& code, const QVector<int>& years, Recordset& t904,
           QString* error) {
  for (int y : years) {
    const QString lines = QStringLiteral("POTP%1").arg(y);
    const QString heads = QStringLiteral("ZOTP%1").arg(y);
    if (!tableExists(conn, lines)) continue;
    // Delivery notes already invoiced show through their invoice lines only.
    QSet<QString> invoiced;
    if (tableExists(conn, heads)) {
      DbResult h;
      if (!conn.query(QStringLiteral("SELECT ZOTP_JED, ZOTP_ISP, ZOTP_RBR FROM %1 WHERE "
                                     "ZOTP_RAC IS NOT NULL AND ZOTP_RAC <> ''")
                          .arg(heads),
                      {}, h))
        return fail(error, conn.lastError());
      for (const auto& row : h.rows)
        invoiced.insert(row[0].toString().trimmed().toUpper() + QLatin1Char('|') +
                        row[1].toString().trimmed().toUpper() + QLatin1Char('|') +
                        QString::number(row[2].toLongLong()));
    }
    const auto notInvoiced = [&invoiced](const QVector<QVariant>& row, const DbResult&) {
      return !invoiced.contains(row[0].toString().trimmed().toUpper() + QLatin1Char('|') +
                                row[1].toString().trimmed().toUpper() + QLatin1Char('|') +
                                QString::number(row[2].toLongLong()));
    };
    if (!readLines(conn, lineSql(QStringLiteral("POTP"), lines, saleColumns()), {code},
                   QStringLiteral("POTP"), QStringLiteral("T904"), t904, notInvoiced, kSaleCopied,
                   error))
      return false;
  }
  for (int y : years) {
    const QString lines = QStringLiteral("PPRO%1").arg(y);
    if (!tableExists(conn, lines)) continue;
    if (!readLines(conn, lineSql(QStringLiteral("PPRO"), lines, saleColumns()), {code},
                   QStringLiteral("PPRO"), QStringLiteral("T904"), t904, {}, kSaleCopied, error))
      return false;
  }
  return finish(t904, QStringLiteral("T904")) || fail(error, t904.LastError());
}

bool Auxiliary(DbConnection& conn, const QString& code, const QVector<int>& years, Recordset& t907,
               QString* error) {
  for (int y : years) {
    const QString lines = QStringLiteral("PPIS%1").arg(y);
    if (!tableExists(conn, lines)) continue;
    if (!readLines(conn, lineSql(QStringLiteral("PPIS"), lines, saleColumns()), {code},
                   QStringLiteral("PPIS"), QStringLiteral("T907"), t907, {}, kSaleCopied, error))
      return false;
  }
  return finish(t907, QStringLiteral("T907")) || fail(error, t907.LastError());
}

bool Advances(DbConnection& conn, const QString& code, const QVector<int>& years, Recordset& t906,
              QString* error) {
  Currency balance;
  for (int y : years) {
    const QString lines = QStringLiteral("PPRO%1").arg(y);
    if (!tableExists(conn, lines)) continue;
    DbResult r;
    if (!conn.query(QStringLiteral("SELECT PPRO_ISP, PPRO_RBR, PPRO_DAT, PPRO_PAR, PPRO_VSP, "
                                   "PPRO_MPVSP, PPRO_NART FROM %1 WHERE PPRO_PAR = ? AND "
                                   "PPRO_VP = ? ORDER BY PPRO_PAR, PPRO_DAT")
                        .arg(lines),
                    {code, QStringLiteral("Z")}, r))
      return fail(error, conn.lastError());
    for (const auto& row : r.rows) {
      const Currency a = Round(toCurrency(row[4]) - toCurrency(row[5]), 2);
      const Currency zad = a > Currency() ? a : Currency();
      const Currency raz = a < Currency() ? a : Currency();
      balance = balance + zad + raz;
      if (!addRow(t906, {{"T906_PAR", row[3].toString()},
                         {"T906_DAT", row[2]},
                         {"T906_ISP", document(row[0], row[1])},
                         {"T906_ZAD", cash(zad)},
                         {"T906_RAZ", cash(raz)},
                         {"T906_SAL", cash(balance)},
                         {"T906_NAP", row[6].toString().left(255)}}))
        return fail(error, t906.LastError());
    }
  }
  if (!t906.SetSort(QStringLiteral("T906_DAT"))) return fail(error, t906.LastError());
  if (t906.RecordCount() > 0) t906.MoveFirst();
  return true;
}

}  // namespace partner_status
