#include "ledger/documents/journalentry.h"
#include "ledger/documents/positionrows.h"

#include <QDateTime>
#include <vector>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/settings/ledgersettings.h"
#include "dbtools/attachments/dregattachments.h"
#include "docfamily/documents/workingset.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace ledger {

namespace {

using workingset::Polje;

const Polje kLine[] = {
    {"FPGP_POZ", AdoType::Integer, 0},        {"FPGP_DAT", AdoType::Date, 0},
    {"FPGP_VPR", AdoType::SmallInt, 0},       {"FPGP_KON", AdoType::VarWChar, 8},
    {"FPGP_ANS", AdoType::VarWChar, 10},      {"FPGP_RTV", AdoType::VarWChar, 20},
    {"FPGP_RAC", AdoType::VarWChar, 20},      {"FPGP_DVO", AdoType::Date, 0},
    {"FPGP_VAL", AdoType::Date, 0},           {"FPGP_VPL", AdoType::Integer, 0},
    {"FPGP_KOM", AdoType::VarWChar, 4},       {"FPGP_MJT", AdoType::VarWChar, 10},
    {"FPGP_TRG", AdoType::VarWChar, 20},      {"FPGP_TXT", AdoType::VarWChar, 40},
    {"FPGP_DUG", AdoType::Currency, 0},       {"FPGP_POT", AdoType::Currency, 0},
    {"FPGP_DVAL", AdoType::VarWChar, 3},      {"FPGP_DTEC", AdoType::Single, 0},
    {"FPGP_DDUG", AdoType::Currency, 0},      {"FPGP_DPOT", AdoType::Currency, 0},
    {"FPGP_PDV", AdoType::VarWChar, 1},       {"FPGP_KPI", AdoType::VarWChar, 1},
    {"FPGP_ERPROFIL", AdoType::VarWChar, 40}, {"FPGP_ERID", AdoType::VarWChar, 40},
    {"FPGP_FANS_NAZ", AdoType::VarWChar, 80}};

const Polje kKpi[] = {
    {"KPII_ISP", AdoType::VarWChar, 3},     {"KPII_RBR", AdoType::Integer, 0},
    {"KPII_POZ", AdoType::Integer, 0},      {"KPII_PLA", AdoType::Integer, 0},
    {"KPII_DAT", AdoType::Date, 0},         {"KPII_VPR", AdoType::SmallInt, 0},
    {"KPII_KON", AdoType::VarWChar, 8},     {"KPII_ANS", AdoType::VarWChar, 10},
    {"KPII_RAC", AdoType::VarWChar, 20},    {"KPII_DVO", AdoType::Date, 0},
    {"KPII_VAL", AdoType::Date, 0},         {"KPII_TXT", AdoType::VarWChar, 40},
    {"KPII_P_G", AdoType::Currency, 0},     {"KPII_P_Z", AdoType::Currency, 0},
    {"KPII_P_N", AdoType::Currency, 0},     {"KPII_P_P", AdoType::Currency, 0},
    {"KPII_P_U", AdoType::Currency, 0},     {"KPII_I_G", AdoType::Currency, 0},
    {"KPII_I_Z", AdoType::Currency, 0},     {"KPII_I_N", AdoType::Currency, 0},
    {"KPII_I_P", AdoType::Currency, 0},     {"KPII_I_C", AdoType::Currency, 0},
    {"KPII_I_U", AdoType::Currency, 0},     {"KPII_FIN", AdoType::VarWChar, 40},
    {"KPII_801KON", AdoType::VarWChar, 8},  {"KPII_801ANS", AdoType::VarWChar, 10},
    {"KPII_801TXT", AdoType::VarWChar, 40}, {"KPII_801PRI", AdoType::Currency, 0},
    {"KPII_801IZD", AdoType::Currency, 0}};

// The VAT-book group, in the working set's order. Names are built once per call; the
// fields keep their own copies.
struct Stupac {
  QString name;
  int type;
  int size;
};

std::vector<Stupac> pdvkStupci() {
  std::vector<Stupac> s;
  const auto add = [&](const QString& n, int t, int size = 0) { s.push_back({n, t, size}); };
  const auto money = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) add(QLatin1String(n), AdoType::Currency);
  };
  add("PDVK_X", AdoType::SmallInt);
  add("PDVK_TISP", AdoType::VarWChar, 3);
  add("PDVK_TRBR", AdoType::Integer);
  add("PDVK_TPOZ", AdoType::Integer);
  add("PDVK_Y", AdoType::SmallInt);
  add("PDVK_DAT", AdoType::Date);
  add("PDVK_PAR", AdoType::VarWChar, 10);
  add("PDVK_NPAR", AdoType::VarWChar, 80);
  add("PDVK_BPAR", AdoType::VarWChar, 20);
  add("PDVK_ORAC", AdoType::SmallInt);
  add("PDVK_RAC", AdoType::VarWChar, 20);
  add("PDVK_DRAC", AdoType::Date);
  add("PDVK_VRAC", AdoType::Date);
  money({"PDVK_IRAC", "PDVK_IOSN", "PDVK_IPDV"});
  add("PDVK_OPDV", AdoType::SmallInt);
  add("PDVK_Z", AdoType::SmallInt);
  money({"PDVK_1RACUK", "PDVK_1OSNPS", "PDVK_1OSNNO", "PDVK_1OSN00",     "PDVK_1OSN05",
         "PDVK_1OSN10", "PDVK_1OSN13", "PDVK_1OSN22", "PDVK_1OSN23",     "PDVK_1OSN25",
         "PDVK_1PORUK", "PDVK_1P05MO", "PDVK_1P05NO", "PDVK_1P10MO",     "PDVK_1P10NO",
         "PDVK_1P13MO", "PDVK_1P13NO", "PDVK_1P22MO", "PDVK_1P22NO",     "PDVK_1P23MO",
         "PDVK_1P23NO", "PDVK_1P25MO", "PDVK_1P25NO", "PDVK_1PDVADDOSN1"});
  add("PDVK_1PDVOBR", AdoType::SmallInt);
  add("PDVK_1PDVADD", AdoType::SmallInt);
  money({"PDVK_2RACUK", "PDVK_2OSNNPO"});
  for (int i = 1; i <= 10; ++i)
    add(QStringLiteral("PDVK_2OSNNPO%1").arg(i, 2, 10, QLatin1Char('0')), AdoType::Currency);
  money({"PDVK_2OSNIZV", "PDVK_2OSNMPR", "PDVK_2OSNTUZ", "PDVK_2OSNOST", "PDVK_2OSNNST",
         "PDVK_2OSN00", "PDVK_2OSN05", "PDVK_2POR05", "PDVK_2OSN10", "PDVK_2POR10", "PDVK_2OSN13",
         "PDVK_2POR13", "PDVK_2OSN22", "PDVK_2POR22", "PDVK_2OSN23", "PDVK_2POR23", "PDVK_2OSN25",
         "PDVK_2POR25"});
  add("PDVK_2PDVOBR", AdoType::SmallInt);
  for (int n = 901; n <= 913; ++n) {
    const QString p = QStringLiteral("PDVK_%1").arg(n);
    add(p + QLatin1Char('D'), AdoType::Date);
    add(p + QLatin1Char('I'), AdoType::Currency);
    add(p + QLatin1Char('N'), AdoType::SmallInt);
    add(p + QLatin1Char('V'), AdoType::VarWChar, 20);
  }
  add("PDVK_9UKI", AdoType::Currency);
  add("PDVK_UNO", AdoType::SmallInt);
  for (int i = 1; i <= 13; ++i)
    add(QStringLiteral("PDVK_UNO%1").arg(i, 2, 10, QLatin1Char('0')), AdoType::SmallInt);
  for (int n = 801; n <= 810; ++n) {
    const QString p = QStringLiteral("PDVK_%1").arg(n);
    add(p + QStringLiteral("KON"), AdoType::VarWChar, 8);
    add(p + QStringLiteral("ANS"), AdoType::VarWChar, 10);
    add(p + QStringLiteral("TXT"), AdoType::VarWChar, 40);
    add(p + QStringLiteral("PRI"), AdoType::Currency);
    add(p + QStringLiteral("IZD"), AdoType::Currency);
  }
  money({"PDVK_8UKPRI", "PDVK_8UKIZD"});
  add("PDVK_PPOM", AdoType::SmallInt);
  add("PDVK_PPOM_NAZDOB", AdoType::VarWChar, 120);
  money({"PDVK_PPOM_NABCIJ", "PDVK_PPOM_PROCIJ", "PDVK_PPOM_IMSPDV", "PDVK_PPOM_IMBPDV",
         "PDVK_PPOM_IZNPDV"});
  add("PDVK_NAP", AdoType::VarWChar, 25);
  add("PDVK_FIN", AdoType::VarWChar, 25);
  add("PDVK_ERPROFIL", AdoType::VarWChar, 40);
  add("PDVK_ERID", AdoType::VarWChar, 40);
  return s;
}

const QString kModule = QStringLiteral("gk_e_is1");

QVariant zeroOfType(int type) {
  switch (type) {
    case AdoType::VarWChar:
    case AdoType::LongVarWChar:
      return QString();
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return QDateTime(EmptyDate(), QTime(0, 0));
    case AdoType::Currency:
      return QVariant::fromValue(Currency());
    case AdoType::Single:
      return 0.0f;
    case AdoType::Double:
      return 0.0;
    default:
      return 0;
  }
}

// A stored value as the working field of that type takes it: text for text, a date for a
// date (Null: the empty date), the zero of the type for Null.
QVariant asField(Recordset& rs, int field, const QVariant& v) {
  const int type = rs.Fields(field).Type();
  if (type == AdoType::VarWChar) return tradedb::text(v);
  if (!v.isValid() || v.isNull()) return zeroOfType(type);
  if (type == AdoType::Date) return QDateTime(tradedb::date(v), QTime(0, 0));
  if (type == AdoType::Currency) return QVariant::fromValue(Currency::fromDouble(tradedb::num(v)));
  return v;
}

int column(const DbResult& r, const QString& name) {
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Every working field the stored row has, into the current (edited) record.
void copyMatching(Recordset& rs, const DbResult& r, int row, const QString& prefix) {
  for (int f = 0; f < rs.FieldCount(); ++f) {
    const QString name = rs.FieldName(f);
    if (!name.startsWith(prefix)) continue;
    const int col = column(r, name);
    if (col >= 0) rs.Fields(f).SetValue(asField(rs, f, r.rows[row][col]));
  }
}

// The stored rows of a book keyed by kind, number and position: the first row of each
// position (by the query's order).
QHash<qint32, int> firstByPosition(const DbResult& r, const QString& pozColumn) {
  QHash<qint32, int> first;
  const int poz = column(r, pozColumn);
  for (int i = int(r.rows.size()) - 1; i >= 0; --i) first.insert(tradedb::whole(r.rows[i][poz]), i);
  return first;
}

// The name a line shows: of its analytic code by the account's analytic kind (1 partners,
// above 1 FANS of that kind), else of the account; empty when not found. Looked up once per
// account and code.
class Nazivi {
 public:
  explicit Nazivi(DbConnection& c) : c_(c), fkon_(QStringLiteral("FKON") + sy_util::FkonSufiks()) {}

  QString naziv(const QString& kon, const QString& ans) {
    const auto [kind, name] = account(kon);
    if (ans.isEmpty()) return name;
    if (kind < 1) return {};
    const QString key = QString::number(kind) + QLatin1Char('\x1f') + ans.toUpper();
    const auto it = analytic_.constFind(key);
    if (it != analytic_.constEnd()) return *it;
    QVector<QVariant> row;
    const bool found =
        kind == 1
            ? tradedb::firstRow(c_, QStringLiteral("PART_NAZ"), QStringLiteral("PART"),
                                QStringLiteral("PART_SIF = ?"), {ans}, &row) == tradedb::Found::Row
            : tradedb::firstRow(c_, QStringLiteral("FANS_NAZ"), QStringLiteral("FANS"),
                                QStringLiteral("FANS_ANA = ? AND FANS_SIF = ?"), {kind, ans},
                                &row) == tradedb::Found::Row;
    const QString n = found ? tradedb::text(row.value(0)) : QString();
    analytic_.insert(key, n);
    return n;
  }

 private:
  std::pair<int, QString> account(const QString& kon) {
    const QString key = kon.toUpper();
    const auto it = accounts_.constFind(key);
    if (it != accounts_.constEnd()) return *it;
    QVector<QVariant> row;
    std::pair<int, QString> a{0, QString()};
    if (!kon.isEmpty() &&
        tradedb::firstRow(c_, QStringLiteral("FKON_ANA, FKON_NAZ"), fkon_,
                          QStringLiteral("FKON_SIF = ?"), {kon}, &row) == tradedb::Found::Row)
      a = {tradedb::whole(row[0]), tradedb::text(row[1])};
    accounts_.insert(key, a);
    return a;
  }

  DbConnection& c_;
  QString fkon_;
  QHash<QString, std::pair<int, QString>> accounts_;
  QHash<QString, QString> analytic_;
};

}  // namespace

Skup SkupIzPostavki(const LedgerSettings& s) {
  return {s.DCFG_FIN_APDVK == 1, s.FINAKPII == 1, s.FINAKPII == 1 && s.DCFG_KPI_KPID == 1};
}

std::unique_ptr<Recordset> TmpRs991(const Skup& skup) {
  auto rs = std::make_unique<Recordset>();
  for (const Polje& f : kLine) rs->Fields().Append(QLatin1String(f.name), f.type, f.size);
  if (skup.pdvk)
    for (const Stupac& s : pdvkStupci()) rs->Fields().Append(s.name, s.type, s.size);
  if (skup.kpi)
    for (const Polje& f : kKpi) rs->Fields().Append(QLatin1String(f.name), f.type, f.size);
  if (!rs->Open()) {
    app().err.Log(rs->LastErrorNumber(), rs->LastError(), kModule, QStringLiteral("TmpRs991"),
                  kModule);
    return nullptr;
  }
  return rs;
}

std::unique_ptr<Recordset> TmpRs992() {
  return dreg::NewTmpDreg();
}

OpcijeForme OpcijeForme_Ucitaj(DbConnection& c) {
  OpcijeForme o;
  QVector<QVariant> row;
  if (tradedb::firstRow(c,
                        QStringLiteral("DOBR_CHPZU, DOBR_CHKZT, DOBR_CHKIR, DOBR_CHPOA, "
                                       "DOBR_CHANV, DOBR_CHIZT"),
                        QStringLiteral("DOBR"), QStringLiteral("DOBR_SIF LIKE ?"),
                        {QStringLiteral("KVFINISP%")}, &row) != tradedb::Found::Row)
    return o;
  o.chpzu = qint16(tradedb::whole(row[0]));
  o.chkzt = qint16(tradedb::whole(row[1]));
  o.chkir = qint16(tradedb::whole(row[2]));
  o.chpoa = qint16(tradedb::whole(row[3]));
  o.chanv = tradedb::whole(row[4]);
  o.chizt = qint16(tradedb::whole(row[5]));
  return o;
}

bool OpcijeForme_Spremi(DbConnection& c, const QString& field, qint32 value, QString* why) {
  static const char* const fields[] = {"DOBR_CHPZU", "DOBR_CHKZT", "DOBR_CHKIR",
                                       "DOBR_CHPOA", "DOBR_CHANV", "DOBR_CHIZT"};
  QString name;
  for (const char* f : fields)
    if (field.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) name = QLatin1String(f);
  if (name.isEmpty()) return Odbij(why, QStringLiteral("Nepoznata opcija: ") + field);
  QString error;
  const bool ok = tradedb::changeOrInsert(
      c, QStringLiteral("UPDATE DOBR SET %1 = ? WHERE DOBR_SIF LIKE ?").arg(name),
      {value, QStringLiteral("KVFINISP%")}, QStringLiteral("DOBR"),
      QStringLiteral("DOBR_SIF LIKE ?"), {QStringLiteral("KVFINISP%")},
      [&](QVector<QPair<QString, QVariant>>* values, QString*) {
        *values = {{QStringLiteral("DOBR_SIF"), QStringLiteral("KVFINISP")}, {name, value}};
        return true;
      },
      &error);
  return ok || Odbij(why, error);
}

QString Tablica(const char* code) {
  return tradedb::yearTable(code);
}

QString IdIsprave(const QString& isp, qint32 rbr) {
  return isp.trimmed() + QLatin1Char('/') + QString::number(rbr);
}

QString VezaStavke(const QString& isp, qint32 rbr, qint32 poz) {
  return IdIsprave(isp, rbr) + QLatin1Char('/') + QString::number(poz);
}

bool ZaglavljeUcitaj(DbConnection& c, const QString& isp, qint32 rbr, Zaglavlje* z, QString* why) {
  const QString fzgp = Tablica("FZGP");
  if (fzgp.isEmpty()) return Odbij(why, QStringLiteral("Poslovna godina nije zadana."));
  QVector<QVariant> row;
  switch (tradedb::firstRow(c,
                            QStringLiteral("FZGP_ISP, FZGP_RBR, FZGP_DAT, FZGP_TXT, FZGP_DUG, "
                                           "FZGP_POT, FZGP_DDUG, FZGP_DPOT, FZGP_KANAL, "
                                           "FZGP_STA, FZGP_USR, FZGP_TIMESTAMP"),
                            fzgp, QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?"),
                            {tradedb::key(isp, 3), rbr}, &row)) {
    case tradedb::Found::Failed:
      return Odbij(why, c.lastError());
    case tradedb::Found::NoRow:
      return Odbij(why, QStringLiteral("Isprava %1 ne postoji.").arg(IdIsprave(isp, rbr)));
    case tradedb::Found::Row:
      break;
  }
  z->isp = tradedb::text(row[0]).trimmed();
  z->rbr = tradedb::whole(row[1]);
  const QDate d = tradedb::date(row[2]);
  z->dat = IsEmptyDate(d) ? QDate() : d;
  z->txt = tradedb::text(row[3]);
  z->dug = Iznos(row[4]);
  z->pot = Iznos(row[5]);
  z->ddug = Iznos(row[6]);
  z->dpot = Iznos(row[7]);
  z->kanal = tradedb::text(row[8]).trimmed();
  z->sta = qint16(tradedb::whole(row[9]));
  z->usr = tradedb::text(row[10]).trimmed();
  z->timestamp = tradedb::text(row[11]).trimmed();
  return true;
}

bool Ucitaj(DbConnection& c, Zaglavlje* z, Recordset& stavke, Recordset* prilozi, QString* why) {
  const LedgerSettings& settings = app().session.settings;
  const QVariantList key = {tradedb::key(z->isp, 3), z->rbr};
  z->dug = z->pot = z->ddug = z->dpot = Currency();
  DbResult lines;
  if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE FPGP_ISP = ? AND FPGP_RBR = ? ORDER BY "
                              "FPGP_POZ, AUTOID")
                   .arg(Tablica("FPGP")),
               key, lines))
    return Odbij(why, c.lastError());
  static const char* const copied[] = {
      "FPGP_POZ", "FPGP_DAT",  "FPGP_VPR",  "FPGP_DVO",  "FPGP_VAL",  "FPGP_VPL",      "FPGP_DUG",
      "FPGP_POT", "FPGP_DTEC", "FPGP_DDUG", "FPGP_DPOT", "FPGP_KON",  "FPGP_ANS",      "FPGP_RAC",
      "FPGP_KOM", "FPGP_MJT",  "FPGP_TRG",  "FPGP_TXT",  "FPGP_DVAL", "FPGP_ERPROFIL", "FPGP_ERID"};
  std::vector<std::pair<int, int>> pairs;  // working field, stored column
  for (const char* n : copied)
    pairs.emplace_back(stavke.FieldIndex(QLatin1String(n)), column(lines, QLatin1String(n)));
  const int vprCol = column(lines, QStringLiteral("FPGP_VPR"));
  const int pozCol = column(lines, QStringLiteral("FPGP_POZ"));
  const int sums[4] = {
      column(lines, QStringLiteral("FPGP_DUG")), column(lines, QStringLiteral("FPGP_POT")),
      column(lines, QStringLiteral("FPGP_DDUG")), column(lines, QStringLiteral("FPGP_DPOT"))};
  Currency* totals[4] = {&z->dug, &z->pot, &z->ddug, &z->dpot};

  // The book rows, by position: the first row of a position counts.
  const Skup skup = SkupIzPostavki(settings);
  DbResult pdvk, kpii, kpid;
  QHash<qint32, int> pdvkAt, kpiiAt, kpidAt;
  const auto book = [&](const char* code, const char* prefix, DbResult& r, QHash<qint32, int>& at) {
    const QString table = Tablica(code);
    const QString p = QLatin1String(prefix);
    const QString isp = p == QLatin1String("PDVK_") ? QStringLiteral("PDVK_TISP") : p + "ISP";
    const QString rbr = p == QLatin1String("PDVK_") ? QStringLiteral("PDVK_TRBR") : p + "RBR";
    const QString poz = p == QLatin1String("PDVK_") ? QStringLiteral("PDVK_TPOZ") : p + "POZ";
    if (!tradedb::tableExists(c, table) ||
        !c.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY %4, AUTOID")
                     .arg(table, isp, rbr, poz),
                 key, r))
      return;
    at = firstByPosition(r, poz);
  };
  if (skup.pdvk) book("PDVK", "PDVK_", pdvk, pdvkAt);
  if (skup.kpi) book("KPII", "KPII_", kpii, kpiiAt);
  if (skup.kpid) book("KPID", "KPII_", kpid, kpidAt);

  const int pdvMark = stavke.FieldIndex(QStringLiteral("FPGP_PDV"));
  const int kpiMark = stavke.FieldIndex(QStringLiteral("FPGP_KPI"));
  const int nameField = stavke.FieldIndex(QStringLiteral("FPGP_FANS_NAZ"));
  const bool names = lines.rows.size() <= 999;
  Nazivi nazivi(c);
  for (int i = 0; i < lines.rows.size(); ++i) {
    const auto& row = lines.rows[i];
    if (!stavke.AddNew()) return Odbij(why, stavke.LastError());
    for (int f = 0; f < stavke.FieldCount(); ++f)
      stavke.Fields(f).SetValue(zeroOfType(stavke.Fields(f).Type()));
    for (const auto& [f, col] : pairs)
      if (f >= 0 && col >= 0) stavke.Fields(f).SetValue(asField(stavke, f, row[col]));
    for (int t = 0; t < 4; ++t)
      if (sums[t] >= 0) *totals[t] += Iznos(row[sums[t]]);
    const qint32 poz = tradedb::whole(row[pozCol]);
    const int vpr = tradedb::whole(row[vprCol]);
    if ((vpr == 1 || vpr == 2) && pdvkAt.contains(poz)) {
      const int r = pdvkAt.value(poz);
      stavke.Fields(pdvMark).SetValue(vpr == 1 ? QStringLiteral("U") : QStringLiteral("I"));
      copyMatching(stavke, pdvk, r, QStringLiteral("PDVK_"));
      // A slot without an amount shows no cost share.
      for (int n = 1; n <= 13; ++n) {
        const int amount = column(pdvk, QStringLiteral("PDVK_%1I").arg(900 + n));
        if (amount >= 0 && Iznos(pdvk.rows[r][amount]).raw() == 0)
          stavke.Fields(QStringLiteral("PDVK_UNO%1").arg(n, 2, 10, QLatin1Char('0'))).SetValue(-1);
      }
    }
    for (const auto& [mark, rows, at] : {std::tuple{"I", &kpii, &kpiiAt}, {"D", &kpid, &kpidAt}}) {
      if (!at->contains(poz)) continue;
      stavke.Fields(kpiMark).SetValue(QLatin1String(mark));
      copyMatching(stavke, *rows, at->value(poz), QStringLiteral("KPII_"));
      // The book's own account and analytic code are not the line's.
      stavke.Fields(QStringLiteral("KPII_KON")).SetValue(QString());
      stavke.Fields(QStringLiteral("KPII_ANS")).SetValue(QString());
    }
    if (names) {
      const QString kon = tradedb::text(row[column(lines, QStringLiteral("FPGP_KON"))]).trimmed();
      const QString ans = tradedb::text(row[column(lines, QStringLiteral("FPGP_ANS"))]).trimmed();
      stavke.Fields(nameField).SetValue(nazivi.naziv(kon, ans));
    }
    if (!stavke.Update()) return Odbij(why, stavke.LastError());
  }
  stavke.MoveFirst();

  if (prilozi) {
    SyLibClsDataBase* db = dreg::RegistryDatabase();
    QString error;
    const QString year = Tablica("FZGP").mid(4);
    if (db && db->Connection().isOpen())
      dreg::LoadDocument(*db, year, QStringLiteral("FZGP"), IdIsprave(z->isp, z->rbr), *prilozi,
                         &error);
  }
  return true;
}

}  // namespace ledger
