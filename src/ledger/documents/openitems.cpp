#include "ledger/documents/openitems.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "codes/sy_tmprs.h"
#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace sy_ufin {

namespace {

using dbvalue::toCurrency;

const QString kModule = QStringLiteral("sy_ufin");
constexpr double kEuro = 7.5345;

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

Currency round2(Currency v) {
  return Currency::fromDouble(Round(v.toDouble(), 2));
}

qint64 absCents(Currency v) {
  return std::llabs(round2(v).raw());
}

QDate dateOf(const QVariant& v) {
  const QDate d = tradedb::date(v);
  return d.isValid() ? d : EmptyDate();
}

QVariant stamp(const QDate& d) {
  return QDateTime(d.isValid() ? d : EmptyDate(), QTime(0, 0));
}

struct Item {
  QString isp, kon, ans, rtv, rac, kom, mjt, txt, dval, pdv, usr;
  qint32 rbr = 0, poz = 0;
  int vpr = 0;
  QDate dat, dvo, val, dpla;
  double dtec = 0;
  Currency dug, pot, ddug, dpot, irac, ipla, dirac, dipla;
  int pre = 0;
  bool gone = false;
};

// One journal line as read, stored or the editor's.
struct Line {
  QString isp, kon, ans, rtv, rac, kom, mjt, txt, dval, pdv, usr;
  qint32 rbr = 0, poz = 0;
  int vpr = 0;
  QDate dat, dvo, val;
  double dtec = 0;
  Currency dug, pot, ddug, dpot;
};

const char* const kColumns =
    "FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, FPGP_RTV, FPGP_RAC, "
    "FPGP_DVO, FPGP_VAL, FPGP_KOM, FPGP_MJT, FPGP_TXT, FPGP_DUG, FPGP_POT, FPGP_DDUG, FPGP_DPOT, "
    "FPGP_DVAL, FPGP_DTEC, FPGP_PDV, FPGP_USR";

Line lineOf(const QVector<QVariant>& r) {
  Line l;
  l.isp = tradedb::text(r[0]).trimmed();
  l.rbr = tradedb::whole(r[1]);
  l.poz = tradedb::whole(r[2]);
  l.dat = dateOf(r[3]);
  l.vpr = tradedb::whole(r[4]);
  l.kon = tradedb::text(r[5]).trimmed();
  l.ans = tradedb::text(r[6]).trimmed();
  l.rtv = tradedb::text(r[7]).trimmed();
  l.rac = tradedb::text(r[8]).trimmed();
  l.dvo = dateOf(r[9]);
  l.val = dateOf(r[10]);
  l.kom = tradedb::text(r[11]).trimmed();
  l.mjt = tradedb::text(r[12]).trimmed();
  l.txt = tradedb::text(r[13]);
  l.dug = toCurrency(r[14]);
  l.pot = toCurrency(r[15]);
  l.ddug = toCurrency(r[16]);
  l.dpot = toCurrency(r[17]);
  l.dval = tradedb::text(r[18]).trimmed();
  l.dtec = tradedb::num(r[19]);
  l.pdv = tradedb::text(r[20]);
  l.usr = tradedb::text(r[21]);
  return l;
}

Item itemOf(const Line& l) {
  Item i;
  i.isp = l.isp, i.kon = l.kon, i.ans = l.ans, i.rtv = l.rtv, i.rac = l.rac, i.kom = l.kom;
  i.mjt = l.mjt, i.txt = l.txt, i.dval = l.dval, i.pdv = l.pdv, i.usr = l.usr;
  i.rbr = l.rbr, i.poz = l.poz, i.vpr = l.vpr, i.dat = l.dat, i.dvo = l.dvo, i.val = l.val;
  i.dtec = l.dtec, i.dug = l.dug, i.pot = l.pot, i.ddug = l.ddug, i.dpot = l.dpot;
  i.dpla = EmptyDate();
  return i;
}

bool isPayment(int vpr) {
  return vpr == 3 || vpr == 4;
}

void addAmounts(Item& i, const Line& l) {
  i.dug = i.dug + l.dug;
  i.pot = i.pot + l.pot;
  i.ddug = i.ddug + l.ddug;
  i.dpot = i.dpot + l.dpot;
}

// Debit against credit; the foreign amounts go to the side the home amounts chose. rounded:
// the sides compared to the cent (first netting) or as stored (after grouping).
void net(std::vector<Item>& items, bool rounded, bool foreignAccount) {
  for (Item& i : items) {
    if (i.gone) continue;
    const qint64 d = rounded ? absCents(i.dug) : std::llabs(i.dug.raw());
    const qint64 p = rounded ? absCents(i.pot) : std::llabs(i.pot.raw());
    bool debitSide = d > p;
    if (d == p) {
      const bool same = rounded ? round2(i.dug) == round2(i.pot) : i.dug == i.pot;
      const bool sameForeign = !foreignAccount || round2(i.ddug) == round2(i.dpot);
      if (same && sameForeign) {
        i.gone = true;
        continue;
      }
      debitSide = true;
    }
    if (debitSide) {
      i.dug = i.dug - i.pot, i.pot = Currency();
      i.ddug = i.ddug - i.dpot, i.dpot = Currency();
    } else {
      i.pot = i.pot - i.dug, i.dug = Currency();
      i.dpot = i.dpot - i.ddug, i.ddug = Currency();
    }
  }
}

void dropGone(std::vector<Item>& items) {
  items.erase(std::remove_if(items.begin(), items.end(), [](const Item& i) { return i.gone; }),
              items.end());
}

bool readLines(DbConnection& c, const QString& table, const QString& partner,
               const QString& account, const QDate* toDate, const QString& invoiceFilter,
               const QString& salesmanFilter, std::vector<Line>* out, QString* why) {
  QString where = QStringLiteral("FPGP_KON = ? AND FPGP_ANS = ?");
  QVariantList params{account.trimmed(), partner.trimmed()};
  if (!invoiceFilter.trimmed().isEmpty()) {
    where += QStringLiteral(" AND FPGP_RAC = ?");
    params << invoiceFilter.trimmed();
  }
  if (!salesmanFilter.trimmed().isEmpty()) {
    where += QStringLiteral(" AND FPGP_KOM = ?");
    params << salesmanFilter.trimmed();
  }
  if (toDate) {
    where += QStringLiteral(" AND FPGP_DAT < ?");
    params << QDateTime(toDate->addDays(1), QTime(0, 0));
  }
  DbResult r;
  if (!c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY FPGP_DAT")
                   .arg(QLatin1String(kColumns), table, where),
               params, r))
    return fail(why, c.lastError());
  out->reserve(r.rows.size());
  for (const auto& row : r.rows) out->push_back(lineOf(row));
  return true;
}

// The editor's lines of the partner (the entry's kind and number are the header's, not theirs) on
// the account (and of the invoice when filtered).
bool editorLines(Recordset& rs, const QString& partner, const QString& account,
                 const QString& invoiceFilter, std::vector<Line>* out) {
  std::unique_ptr<Recordset> r = rs.Clone(RsLock::ReadOnly);
  if (!r) return false;
  if (r->RecordCount() == 0) return true;
  auto v = [&](const char* f) { return r->Fields(QString::fromLatin1(f)).Value(); };
  for (r->MoveFirst(); !r->Eof(); r->MoveNext()) {
    if (!tradedb::sameCode(tradedb::text(v("FPGP_KON")), account) ||
        !tradedb::sameCode(tradedb::text(v("FPGP_ANS")), partner))
      continue;
    if (!invoiceFilter.trimmed().isEmpty() &&
        !tradedb::sameCode(tradedb::text(v("FPGP_RAC")), invoiceFilter))
      continue;
    out->push_back(
        lineOf({QVariant(),    QVariant(),     v("FPGP_POZ"),  v("FPGP_DAT"),  v("FPGP_VPR"),
                v("FPGP_KON"), v("FPGP_ANS"),  v("FPGP_RTV"),  v("FPGP_RAC"),  v("FPGP_DVO"),
                v("FPGP_VAL"), v("FPGP_KOM"),  v("FPGP_MJT"),  v("FPGP_TXT"),  v("FPGP_DUG"),
                v("FPGP_POT"), v("FPGP_DDUG"), v("FPGP_DPOT"), v("FPGP_DVAL"), v("FPGP_DTEC"),
                v("FPGP_PDV"), QVariant()}));
  }
  return true;
}

bool foreignCurrencyAccount(DbConnection& c, const QString& account, bool* foreign, QString* why) {
  *foreign = false;
  if (app().session.settings.DCFG_FIN_UDEV != 1) return true;
  const QString fkon = QStringLiteral("FKON") + sy_util::FkonSufiks();
  if (!tradedb::tableExists(c, fkon)) return true;
  DbResult r;
  if (!c.query(QStringLiteral("SELECT FKON_DEV FROM %1 WHERE FKON_SIF = ?").arg(fkon),
               {account.trimmed()}, r))
    return fail(why, c.lastError());
  *foreign = !r.rows.isEmpty() && tradedb::whole(r.rows[0][0]) == 1;
  return true;
}

bool openingBalance(DbConnection& c, const QString& fpgp, bool* found, QString* why) {
  DbResult r;
  // Looked up by the kind's index and stopped at the first line: the year may hold millions.
  if (!c.query(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM %1 WHERE FPGP_ISP IN "
                              "(SELECT FISP_SIF FROM FISP WHERE FISP_TIP = 0)) THEN 1 ELSE 0 END")
                   .arg(fpgp),
               {}, r))
    return fail(why, c.lastError());
  *found = !r.rows.isEmpty() && r.rows[0][0].toLongLong() > 0;
  return true;
}

// Whether the previous year is read for a mode of the callers.
bool readsPreviousYear(DbConnection& c, int mode, bool* previous, QString* why) {
  *previous = mode == 0;
  if (mode != 2) return true;
  bool opening = false;
  if (!openingBalance(c, tradedb::yearTable("FPGP"), &opening, why)) return false;
  *previous = !opening;
  return true;
}

int yyyymmdd(const QDate& d) {
  return d.year() * 10000 + d.month() * 100 + d.day();
}

bool build(DbConnection& c, std::vector<Item>& items, const QString& partner,
           const QString& account, const QDate& toDate, const QString& invoiceFilter,
           const QString& salesmanFilter, int itemsMode, int kindsMode, int previousYearMode,
           const QString& entryKind, double entryNumber, Recordset* rsEntryLines, QString* why) {
  const QString current = tradedb::yearTable("FPGP");
  if (current.isEmpty()) return fail(why, QStringLiteral("Poslovna godina nije zadana."));
  bool previous = false;
  if (!readsPreviousYear(c, previousYearMode, &previous, why)) return false;
  bool foreign = false;
  if (!foreignCurrencyAccount(c, account, &foreign, why)) return false;
  const bool convert = previous && sy_util::IsGodinaUvodjenjaEura();

  std::vector<Line> last, now, editor;
  if (previous && !readLines(c, tradedb::yearTable("FPGP", -1), partner, account, nullptr,
                             invoiceFilter, salesmanFilter, &last, why))
    return false;
  if (!readLines(c, current, partner, account, &toDate, invoiceFilter, salesmanFilter, &now, why))
    return false;
  const bool editing = !entryKind.trimmed().isEmpty();
  if (editing && rsEntryLines &&
      !editorLines(*rsEntryLines, partner, account, invoiceFilter, &editor))
    return fail(why, rsEntryLines->LastError());
  if (convert)
    for (Line& l : last) {
      l.dug = Currency::fromDouble(Round(l.dug.toDouble() / kEuro, 6));
      l.pot = Currency::fromDouble(Round(l.pot.toDouble() / kEuro, 6));
    }

  // Items are found by their invoice number as the database compares it: trailing blanks and
  // letter case aside.
  QHash<QString, int> byRac;
  // At most one item per line: no item is moved while the lines are read in.
  const size_t most = last.size() + now.size() + editor.size();
  items.reserve(items.size() + most);
  byRac.reserve(most);
  auto find = [&](const QString& rac) { return byRac.value(rac.trimmed().toUpper(), -1); };
  auto open = [&](const Line& l) {
    byRac.insert(l.rac.trimmed().toUpper(), int(items.size()));
    items.push_back(itemOf(l));
    return &items.back();
  };
  const qint32 entry = qint32(entryNumber);
  auto ownEntry = [&](const Line& l) {
    return editing && tradedb::sameCode(l.isp, entryKind) && l.rbr == entry;
  };
  auto documents = [&](const std::vector<Line>& lines, bool skipOwn) {
    for (const Line& l : lines) {
      if (isPayment(l.vpr) || (skipOwn && ownEntry(l))) continue;
      const int at = find(l.rac);
      Item* i = at < 0 ? open(l) : &items[at];
      if (at >= 0) {
        addAmounts(*i, l);
        i->dpla = EmptyDate();
        i->pdv = l.pdv, i->usr = l.usr, i->pre = 0;
      }
      i->irac = i->irac + l.dug + l.pot;
      i->dirac = i->dirac + l.ddug + l.dpot;
    }
  };
  auto payments = [&](const std::vector<Line>& lines, bool skipOwn) {
    for (const Line& l : lines) {
      if (!isPayment(l.vpr) || (skipOwn && ownEntry(l))) continue;
      const int at = find(l.rac);
      Item* i = at < 0 ? open(l) : &items[at];
      if (at >= 0) addAmounts(*i, l);
      i->ipla = i->ipla + l.dug + l.pot;
      i->dipla = i->dipla + l.ddug + l.dpot;
      i->dpla = l.dat;
    }
  };
  documents(last, false);
  documents(now, true);
  payments(last, false);
  payments(now, true);
  for (const Line& l : editor) {
    const int at = find(l.rac);
    Item* i = nullptr;
    if (at < 0) {
      i = open(l);
      i->isp = entryKind.trimmed(), i->rbr = entry, i->usr.clear();
    } else {
      i = &items[at];
      if (isPayment(i->vpr) && !isPayment(l.vpr)) {
        const QString usr = i->usr;
        const Currency dug = i->dug, pot = i->pot, ddug = i->ddug, dpot = i->dpot;
        const Currency irac = i->irac, ipla = i->ipla, dirac = i->dirac, dipla = i->dipla;
        const QDate dpla = i->dpla;
        const int pre = i->pre;
        *i = itemOf(l);
        i->isp = entryKind.trimmed(), i->rbr = entry, i->usr = usr;
        i->dug = dug, i->pot = pot, i->ddug = ddug, i->dpot = dpot, i->irac = irac;
        i->ipla = ipla, i->dirac = dirac, i->dipla = dipla, i->dpla = dpla, i->pre = pre;
      }
      addAmounts(*i, l);
    }
    if (at >= 0) {
      i->irac = i->irac + l.dug + l.pot;
      i->dirac = i->dirac + l.ddug + l.dpot;
    } else {
      i->irac = l.dug + l.pot;
      i->dirac = l.ddug + l.dpot;
    }
    i->dpla = EmptyDate();
  }

  if (convert)
    for (Item& i : items) {
      i.dug = round2(i.dug), i.pot = round2(i.pot);
      i.ddug = round2(i.ddug), i.dpot = round2(i.dpot);
    }
  const bool netting = itemsMode != 3;
  if (netting) {
    net(items, true, foreign);
    dropGone(items);
  }

  // Items of one reference are one item: the lowest kind, then the latest posting, carries them.
  const bool grouped =
      std::any_of(items.cbegin(), items.cend(), [](const Item& i) { return !i.rtv.isEmpty(); });
  if (grouped) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.rtv != b.rtv) return a.rtv < b.rtv;
      if (a.vpr != b.vpr) return a.vpr < b.vpr;
      return a.dat > b.dat;
    });
    for (size_t k = 0; k < items.size();) {
      size_t e = k + 1;
      while (!items[k].rtv.isEmpty() && e < items.size() && items[e].rtv == items[k].rtv) {
        Item& head = items[k];
        const Item& o = items[e];
        head.dug = head.dug + o.dug, head.pot = head.pot + o.pot;
        head.irac = head.irac + o.irac, head.ipla = head.ipla + o.ipla;
        head.ddug = head.ddug + o.ddug, head.dpot = head.dpot + o.dpot;
        items[e].gone = true;
        ++e;
      }
      k = e;
    }
    dropGone(items);
    if (netting) {
      net(items, false, foreign);
      dropGone(items);
    }
  }

  // A reference list takes in the items of each reference named, while what it takes in does
  // not exceed its own open amount.
  if (grouped && std::any_of(items.cbegin(), items.cend(),
                             [](const Item& i) { return i.rtv.contains(QLatin1Char(';')); })) {
    const std::vector<Item> before = items;
    for (size_t x = 0; x < items.size(); ++x) {
      if (!before[x].rtv.contains(QLatin1Char(';'))) continue;
      const double limit = std::fabs((before[x].dug - before[x].pot).toDouble());
      const double limitForeign = std::fabs((before[x].ddug - before[x].dpot).toDouble());
      Currency sd, sp, sfd, sfp;
      for (const QString& ref : before[x].rtv.split(QLatin1Char(';'))) {
        for (size_t y = 0; y < items.size(); ++y) {
          if (y == x || items[y].rtv != ref) continue;
          Item& o = items[y];
          if (std::fabs(((sd + o.dug) - (sp + o.pot)).toDouble()) <= limit &&
              std::fabs(((sfd + o.ddug) - (sfp + o.dpot)).toDouble()) <= limitForeign) {
            sd = sd + o.dug, sp = sp + o.pot, sfd = sfd + o.ddug, sfp = sfp + o.dpot;
            o.dug = o.pot = o.ddug = o.dpot = Currency();
          }
        }
      }
      Item& i = items[x];
      i.dug = i.dug + sd, i.pot = i.pot + sp, i.ddug = i.ddug + sfd, i.dpot = i.dpot + sfp;
    }
    if (netting) {
      net(items, false, foreign);
      dropGone(items);
    }
  }

  const int kor = app().session.settings.DCFG_KOR;
  for (Item& i : items) {
    const bool hasDue = !IsEmptyDate(i.val);
    if (itemsMode == 2 && hasDue && yyyymmdd(i.val) > yyyymmdd(toDate)) i.gone = true;
    if (kindsMode == 2 && isPayment(i.vpr)) i.gone = true;
    if ((i.vpr == 1 || i.vpr == 2) && hasDue) {
      i.pre = int(i.val.daysTo(toDate));
      if (kor == 8 && !IsEmptyDate(i.dpla) && i.dug == i.pot) i.pre = int(i.val.daysTo(i.dpla));
    }
  }
  dropGone(items);

  const bool byDue = app().session.settings.DCFG_FIN_FOST_SORT == 2;
  std::stable_sort(items.begin(), items.end(), [byDue](const Item& a, const Item& b) {
    const QDate& da = byDue ? a.val : a.dvo;
    const QDate& db = byDue ? b.val : b.dvo;
    if (da != db) return da < db;
    return a.rac < b.rac;
  });
  return true;
}

bool write(Recordset& rs, const std::vector<Item>& items, QString* why) {
  static const char* const kNames[] = {
      "FOST_ISP",  "FOST_RBR",  "FOST_POZ",   "FOST_DAT",   "FOST_VPR",  "FOST_KON",  "FOST_ANS",
      "FOST_RTV",  "FOST_RAC",  "FOST_DVO",   "FOST_VAL",   "FOST_KOM",  "FOST_MJT",  "FOST_TXT",
      "FOST_DUG",  "FOST_POT",  "FOST_DDUG",  "FOST_DPOT",  "FOST_DVAL", "FOST_DTEC", "FOST_IRAC",
      "FOST_IPLA", "FOST_DPLA", "FOST_DIRAC", "FOST_DIPLA", "FOST_PDV",  "FOST_PRE",  "FOST_USR"};
  constexpr int kCount = int(std::size(kNames));
  // The fields are found once: a partner may have tens of thousands of items.
  int at[kCount];
  for (int n = 0; n < kCount; ++n) {
    at[n] = rs.FieldIndex(QLatin1String(kNames[n]));
    if (at[n] < 0) return fail(why, QStringLiteral("%1: no field").arg(QLatin1String(kNames[n])));
  }
  QVector<QPair<int, QVariant>> others;
  for (int f = 0; f < rs.FieldCount(); ++f)
    if (std::find(std::begin(at), std::end(at), f) == std::end(at) &&
        rs.FieldName(f).compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) != 0)
      others.append({f, sy_util::TypeDefaultValue(rs.Fields(f).Type())});
  for (const Item& i : items) {
    if (!rs.AddNew()) return fail(why, QStringLiteral("AddNew: ") + rs.LastError());
    for (const auto& [f, value] : others) rs.Fields(f).SetValue(value);
    const QVariant values[kCount] = {i.isp,
                                     i.rbr,
                                     i.poz,
                                     stamp(i.dat),
                                     i.vpr,
                                     i.kon,
                                     i.ans,
                                     i.rtv,
                                     i.rac,
                                     stamp(i.dvo),
                                     stamp(i.val),
                                     i.kom,
                                     i.mjt,
                                     i.txt,
                                     QVariant::fromValue(i.dug),
                                     QVariant::fromValue(i.pot),
                                     QVariant::fromValue(i.ddug),
                                     QVariant::fromValue(i.dpot),
                                     i.dval,
                                     i.dtec,
                                     QVariant::fromValue(i.irac),
                                     QVariant::fromValue(i.ipla),
                                     stamp(i.dpla),
                                     QVariant::fromValue(i.dirac),
                                     QVariant::fromValue(i.dipla),
                                     i.pdv,
                                     i.pre,
                                     i.usr};
    for (int n = 0; n < kCount; ++n)
      if (!rs.Fields(at[n]).SetValue(values[n]))
        return fail(why, QStringLiteral("%1: %2").arg(QLatin1String(kNames[n]), rs.LastError()));
    if (!rs.Update()) return fail(why, QStringLiteral("Update: ") + rs.LastError());
  }
  if (rs.RecordCount() > 0) rs.MoveFirst();
  return true;
}

void clear(Recordset& rs) {
  if (rs.RecordCount() == 0) return;
  for (rs.MoveFirst(); !rs.Eof();) {
    rs.Delete();
    rs.MoveNext();
  }
}

void report(const QString& proc, const QString& why) {
  app().err.Log(0, why, kModule, proc, kModule, true);
}

Currency sumItems(Recordset& rs, const QDate* graceTo) {
  Currency s;
  if (rs.RecordCount() == 0) return s;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    if (graceTo && !isPayment(tradedb::whole(rs.Fields(QStringLiteral("FOST_VPR")).Value())) &&
        yyyymmdd(dateOf(rs.Fields(QStringLiteral("FOST_VAL")).Value())) > yyyymmdd(*graceTo))
      continue;
    s = s + toCurrency(rs.Fields(QStringLiteral("FOST_DUG")).Value()) -
        toCurrency(rs.Fields(QStringLiteral("FOST_POT")).Value());
  }
  return s;
}

// The open items of one account added to *sum; false (reported) when the builder failed.
bool openSum(DbConnection& c, const QString& partner, const QString& account, const QDate& toDate,
             int itemsMode, int previousYearMode, const QDate* graceTo, Currency* sum,
             const QString& proc) {
  std::unique_ptr<Recordset> rs = sy_tmprs::TmpRsFOST();
  QString why;
  if (!rs || !rs->Open())
    why = rs ? rs->LastError() : QStringLiteral("The open-items recordset could not be made.");
  else if (OtvoreneStavke1(c, *rs, partner, account, toDate, QString(), QString(), itemsMode, 1,
                           previousYearMode, QString(), 0, nullptr, &why)) {
    *sum = *sum + sumItems(*rs, graceTo);
    return true;
  }
  report(proc, why);
  return false;
}

}  // namespace

bool OtvoreneStavke1(DbConnection& c, Recordset& rsItems, const QString& partner,
                     const QString& account, const QDate& toDate, const QString& invoiceFilter,
                     const QString& salesmanFilter, int itemsMode, int kindsMode,
                     int previousYearMode, const QString& entryKind, double entryNumber,
                     Recordset* rsEntryLines, QString* why) {
  std::vector<Item> items;
  QString error;
  const bool ok =
      build(c, items, partner, account, toDate, invoiceFilter, salesmanFilter, itemsMode, kindsMode,
            previousYearMode, entryKind, entryNumber, rsEntryLines, &error) &&
      write(rsItems, items, &error);
  if (ok) return true;
  clear(rsItems);
  app().err.Log(0, error, kModule, QStringLiteral("OtvoreneStavke1"), kModule, false);
  return fail(why, error);
}

bool PostojiFinKnjigovodstvo(DbConnection& c, int year) {
  const QString fpgp = QStringLiteral("FPGP%1").arg(year);
  if (!tradedb::tableExists(c, fpgp) || !tradedb::tableExists(c, QStringLiteral("FISP")))
    return false;
  bool found = true;
  QString why;
  if (!openingBalance(c, fpgp, &found, &why)) {
    app().err.Log(0, why, kModule, QStringLiteral("PostojiFinKnjigovodstvo"), kModule, false);
    return true;
  }
  return found;
}

bool PostojiFinKnjigovodstvo(DbConnection& c) {
  const QString fpgp = tradedb::yearTable("FPGP");
  return !fpgp.isEmpty() && PostojiFinKnjigovodstvo(c, fpgp.mid(4).toInt());
}

Currency StanjePartnera(DbConnection& c, const QString& partner, const QString& account,
                        int previousYearMode) {
  const QString proc = QStringLiteral("StanjePartnera");
  QString why;
  Currency d, p;
  auto sums = [&](const QString& table, bool convert) {
    QString sql =
        QStringLiteral("SELECT SUM(FPGP_DUG), SUM(FPGP_POT) FROM %1 WHERE FPGP_ANS = ?").arg(table);
    QVariantList params{partner.trimmed()};
    if (!account.trimmed().isEmpty()) {
      sql += QStringLiteral(" AND FPGP_KON = ?");
      params << account.trimmed();
    }
    DbResult r;
    if (!c.query(sql + QStringLiteral(" GROUP BY FPGP_ANS"), params, r))
      return fail(&why, c.lastError());
    for (const auto& row : r.rows) {
      Currency rd = toCurrency(row[0]), rp = toCurrency(row[1]);
      if (convert) {
        rd = Currency::fromDouble(Round(rd.toDouble() / kEuro, 2));
        rp = Currency::fromDouble(Round(rp.toDouble() / kEuro, 2));
      }
      d = d + rd, p = p + rp;
    }
    return true;
  };
  bool previous = false;
  const QString current = tradedb::yearTable("FPGP");
  bool ok = !current.isEmpty() && sums(current, false) &&
            readsPreviousYear(c, previousYearMode, &previous, &why);
  if (current.isEmpty()) why = QStringLiteral("Poslovna godina nije zadana.");
  // Last year's sums stand beside this year's only across the changeover; in any other year
  // the opening balance already carries them.
  if (ok && previous && sy_util::IsGodinaUvodjenjaEura())
    ok = sums(tradedb::yearTable("FPGP", -1), true);
  if (!ok) {
    report(proc, why);
    return Currency();
  }
  return std::llabs(d.raw()) >= std::llabs(p.raw()) ? d - p : p - d;
}

Currency StanjeKupca(DbConnection& c, const QString& partner, const QString& account,
                     const QDate& toDate, int itemsMode, int previousYearMode) {
  const QString proc = QStringLiteral("StanjeKupca");
  Currency sum;
  if (!account.trimmed().isEmpty())
    return openSum(c, partner, account, toDate, itemsMode, previousYearMode, nullptr, &sum, proc)
               ? sum
               : Currency();
  const QString fkon = QStringLiteral("FKON") + sy_util::FkonSufiks();
  DbResult r;
  if (!c.query(
          QStringLiteral("SELECT FKON_SIF FROM %1 WHERE FKON_ANA = 1 ORDER BY FKON_SIF").arg(fkon),
          {}, r)) {
    report(proc, c.lastError());
    return Currency();
  }
  for (const auto& row : r.rows)
    if (!openSum(c, partner, tradedb::text(row[0]).trimmed(), toDate, itemsMode, previousYearMode,
                 nullptr, &sum, proc))
      return Currency();
  return sum;
}

Currency StanjePartneraDospjeloDugovanje(DbConnection& c, const QString& partner,
                                         const QString& unused, int previousYearMode,
                                         const QDate& today) {
  Q_UNUSED(unused);
  const QDate grace = today.addDays(-4);
  const bool profile14 = app().session.settings.DCFG_KOR == 14;
  Currency sum;
  return openSum(c, partner, QStringLiteral("1200"), today, 2, previousYearMode,
                 profile14 ? &grace : nullptr, &sum,
                 QStringLiteral("StanjePartneraDospjeloDugovanje"))
             ? sum
             : Currency();
}

Currency StanjePartneraOtvoreniPredujmovi(DbConnection& c, const QString& partner) {
  const QString current = tradedb::yearTable("PPRO");
  if (current.isEmpty()) return Currency();
  const int year = current.mid(4).toInt();
  double total = 0;
  QString why;
  auto read = [&](int offset) {
    const QString table = tradedb::yearTable("PPRO", offset);
    DbResult r;
    if (!c.query(QStringLiteral("SELECT PPRO_VSP FROM %1 WHERE PPRO_PAR = ? AND PPRO_VP = 'Z' "
                                "ORDER BY PPRO_PAR, PPRO_DAT")
                     .arg(table),
                 {partner.trimmed()}, r))
      return fail(&why, c.lastError());
    const bool kuna = year >= 2023 && year + offset <= 2022;
    for (const auto& row : r.rows)
      total += kuna ? toCurrency(row[0]).toDouble() / kEuro : toCurrency(row[0]).toDouble();
    return true;
  };
  bool ok = true;
  for (int i = 1; ok && i <= 5 && tradedb::tableExists(c, tradedb::yearTable("PPRO", -i)); ++i)
    ok = read(-i);
  ok = ok && read(0);
  if (!ok) {
    report(QStringLiteral("StanjePartneraOtvoreniPredujmovi"), why);
    return Currency();
  }
  return Currency::fromDouble(Round(total, 2));
}

}  // namespace sy_ufin
