#include "partners/cards/openitemsreport.h"

#include <QDateTime>
#include <cmath>

#include "codes/sy_tmprs.h"
#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "core/format.h"
#include "ledger/documents/openitems.h"
#include "partners/cards/cardcommon.h"
#include "partners/cards/partnercard.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace openitemsreport {

namespace {

const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");

enum Layout { A, B, C, D, E };

Layout layoutOf(const Criteria& k) {
  if (k.currency == 2) return A;
  if (k.landscape) return k.currency == 1 ? B : C;
  return k.currency == 1 ? D : E;
}

bool foreignShown(const Criteria& k) {
  return k.currency != 0;
}

const char* itemFormat(Layout l) {
  switch (l) {
    case A:
      return "<+6%|<+7%|<+3%|<+12%|<+6%|<+6%|<+4%|<+16%|>+9%|>+9%|>+9%|>+9%|<+4%";
    case B:
    case C:
      return "<+8%|<+8%|<+3%|<+14%|<+8%|<+8%|<+5%|<+21%|>+10%|>+10%|<+5%";
    default:
      return "<+10%|<+10%|<+4%|<+16%|<+10%|<+10%|<+6%|>+14%|>+14%|<+6%";
  }
}

const char* totalFormat(Layout l) {
  switch (l) {
    case A:
      return "<+16%|<+12%|<+9%|<+9%|>+14%|>+9%|>+9%|>+9%|>+9%|<+4%";
    case B:
    case C:
      return "<+19%|<+14%|<+8%|>+34%|>+10%|>+10%|<+5%";
    default:
      return "<+24%|<+16%|<+10%|>+16%|>+14%|>+14%|<+6%";
  }
}

ReportFont sized(double points, bool bold = false) {
  ReportFont f;
  f.size = points;
  f.bold = bold;
  return f;
}

QDate dateOf(const QVariant& v) {
  if (v.isNull()) return QDate();
  return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

int yyyymmdd(const QDate& d) {
  return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

struct Item {
  QString isp, rac, mjt, txt, dval;
  qint32 rbr = 0;
  int vpr = 0, pre = 0;
  QDate dat, dvo, val;
  Sums s;
};

bool readItems(Recordset& rs, std::vector<Item>* out) {
  const auto at = [&](const char* f) { return rs.FieldIndex(QLatin1String(f)); };
  const int isp = at("FOST_ISP"), rbr = at("FOST_RBR"), dat = at("FOST_DAT"), vpr = at("FOST_VPR");
  const int rac = at("FOST_RAC"), dvo = at("FOST_DVO"), val = at("FOST_VAL"), mjt = at("FOST_MJT");
  const int txt = at("FOST_TXT"), dug = at("FOST_DUG"), pot = at("FOST_POT");
  const int ddug = at("FOST_DDUG"), dpot = at("FOST_DPOT"), dval = at("FOST_DVAL");
  const int pre = at("FOST_PRE");
  for (int r = 0; r < rs.VisibleRowCount(); ++r) {
    Item i;
    i.isp = tradedb::text(rs.ValueAt(r, isp));
    i.rbr = tradedb::whole(rs.ValueAt(r, rbr));
    i.dat = dateOf(rs.ValueAt(r, dat));
    i.vpr = tradedb::whole(rs.ValueAt(r, vpr));
    i.rac = tradedb::text(rs.ValueAt(r, rac));
    i.dvo = dateOf(rs.ValueAt(r, dvo));
    i.val = dateOf(rs.ValueAt(r, val));
    i.mjt = tradedb::text(rs.ValueAt(r, mjt));
    i.txt = tradedb::text(rs.ValueAt(r, txt));
    i.s.dug = dbvalue::toCurrency(rs.ValueAt(r, dug));
    i.s.pot = dbvalue::toCurrency(rs.ValueAt(r, pot));
    i.s.ddug = dbvalue::toCurrency(rs.ValueAt(r, ddug));
    i.s.dpot = dbvalue::toCurrency(rs.ValueAt(r, dpot));
    i.dval = tradedb::text(rs.ValueAt(r, dval)).trimmed();
    i.pre = tradedb::whole(rs.ValueAt(r, pre));
    out->push_back(i);
  }
  return true;
}

bool kept(const Item& i, const Criteria& k) {
  if (k.invoicePeriod) {
    const int d = partnercard::DateText(i.dvo).isEmpty() ? 0 : yyyymmdd(i.dvo);
    if (d < yyyymmdd(k.invoiceFrom) || d > yyyymmdd(k.invoiceTo)) return false;
  }
  if (!k.documentKind.trimmed().isEmpty() && i.isp.trimmed() != k.documentKind.trimmed())
    return false;
  if (k.dueBy.isValid() && i.vpr != 3 && i.vpr != 4 && !partnercard::DateText(i.val).isEmpty() &&
      yyyymmdd(i.val) > yyyymmdd(k.dueBy))
    return false;
  return true;
}

void addLevel(Level& l, const Item& i) {
  l.all.add(i.s);
  (i.pre >= 0 ? l.due : l.notDue).add(i.s);
  ++l.count;
}

QString shortDate(const QDate& d) {
  return partnercard::DateText(d, QStringLiteral("dd.mm.yy"));
}

QString reference(const Item& i) {
  return i.isp.trimmed() + QLatin1Char('/') +
         sy_format::Format(double(i.rbr), QStringLiteral("######")).trimmed();
}

QString withCode(Currency v, const QString& code) {
  const QString s = sy_format::Format(v, kAmount);
  return s.isEmpty() || code.isEmpty() ? s : s + QLatin1Char(' ') + code;
}

void heading(ReportDocument& doc, const QString& text, bool bold) {
  ReportTable t(QStringLiteral("<+100%"), TableBorder::Box);
  t.setFont(sized(10, bold));
  t.addRow({text});
  doc.addTable(t);
}

QString partnerText(const PartnerRow& p) {
  QString s = p.sif.trimmed() + QStringLiteral(" - ") + p.naz.trimmed();
  if (!p.opi.trimmed().isEmpty()) s += QLatin1Char(' ') + p.opi.trimmed();
  if (!p.mje.trimmed().isEmpty()) s += QStringLiteral(" - ") + p.mje.trimmed();
  if (!p.tel.trimmed().isEmpty()) s += QStringLiteral(" - Tel: ") + p.tel.trimmed();
  if (!p.fax.trimmed().isEmpty()) s += QStringLiteral(" - Fax: ") + p.fax.trimmed();
  if (!p.ema.trimmed().isEmpty()) s += QStringLiteral(" - E-mail: ") + p.ema.trimmed();
  if (!p.ista.trimmed().isEmpty()) {
    s += QStringLiteral(" - Status: ") + p.ista.trimmed();
    if (!partnercard::DateText(p.dsta).isEmpty())
      s += QLatin1Char('/') + sy_format::Format(p.dsta, QStringLiteral("dd.mm.yyyy"));
    if (!p.nsta.trimmed().isEmpty()) s += QLatin1Char('/') + p.nsta.trimmed();
  }
  return s;
}

void itemRow(ReportDocument& doc, const Item& i, Layout l) {
  ReportTable t(QLatin1String(itemFormat(l)), TableBorder::BoxColumns);
  t.setFont(sized(8.25));
  QStringList cells{shortDate(i.dat), reference(i), QString::number(i.vpr), i.rac, shortDate(i.dvo),
                    shortDate(i.val), i.mjt};
  if (l == A || l == B || l == C) cells << i.txt;
  const QString dom[] = {sy_format::Format(i.s.dug, kAmount), sy_format::Format(i.s.pot, kAmount)};
  const QString frn[] = {withCode(i.s.ddug, i.dval), withCode(i.s.dpot, i.dval)};
  if (l == A)
    cells << dom[0] << dom[1] << frn[0] << frn[1];
  else if (l == B || l == D)
    cells << frn[0] << frn[1];
  else
    cells << dom[0] << dom[1];
  cells << QString::number(i.pre);
  t.addRow(cells);
  doc.addTable(t);
}

Currency saldo(Currency d, Currency c) {
  return d - c;
}

std::pair<Currency, Currency> balances(Currency d, Currency c) {
  const double ad = std::fabs(d.toDouble()), ac = std::fabs(c.toDouble());
  return {ad >= ac ? d - c : Currency(), ac >= ad ? c - d : Currency()};
}

// The totals of a level: the count, due and not-due saldo, total and balances.
void totals(ReportDocument& doc, const Level& v, Layout l, const QString& row2, bool grand,
            const QString& code) {
  ReportTable t(QLatin1String(totalFormat(l)), TableBorder::BoxColumns);
  t.setFont(sized(8.25));
  const auto fmt = [&](Currency x) {
    return grand ? sy_format::Format(x, kAmount) : withCode(x, code);
  };
  const QString count = QStringLiteral("Broj stavki: ") +
                        sy_format::Format(double(v.count), QStringLiteral("#####0"));
  const QString total = grand ? QStringLiteral("Sveukupno") : QStringLiteral("Ukupno");
  if (l == A) {
    const bool both = v.all.ddug != Currency() && v.all.dpot != Currency();
    const QString saldoLabel = grand || both ? QStringLiteral("Saldo") : QString();
    const auto b = balances(v.all.dug, v.all.pot);
    const auto fb = balances(v.all.ddug, v.all.dpot);
    t.addRow({count, QStringLiteral("Dospjelo"), fmt(saldo(v.due.dug, v.due.pot)),
              fmt(saldo(v.due.ddug, v.due.dpot)), total, fmt(v.all.dug), fmt(v.all.pot),
              fmt(v.all.ddug), fmt(v.all.dpot), QString()});
    t.addRow({row2, QStringLiteral("Nedospjelo"), fmt(saldo(v.notDue.dug, v.notDue.pot)),
              fmt(saldo(v.notDue.ddug, v.notDue.dpot)), saldoLabel, fmt(b.first), fmt(b.second),
              fmt(fb.first), fmt(fb.second), QString()});
    for (int r = 0; r < 2; ++r)
      for (int c = 4; c <= 8; ++c) t.cell(r, c).font.bold = 1;
  } else {
    const bool frn = l == B || l == D;
    const Currency d = frn ? v.all.ddug : v.all.dug, p = frn ? v.all.dpot : v.all.pot;
    const Currency dd = frn ? v.due.ddug : v.due.dug, dp = frn ? v.due.dpot : v.due.pot;
    const Currency nd = frn ? v.notDue.ddug : v.notDue.dug;
    const Currency np = frn ? v.notDue.dpot : v.notDue.pot;
    const bool both = d != Currency() && p != Currency();
    const QString saldoLabel = grand || both ? QStringLiteral("Saldo") : QString();
    const auto b = balances(d, p);
    t.addRow(
        {count, QStringLiteral("Dospjelo"), fmt(saldo(dd, dp)), total, fmt(d), fmt(p), QString()});
    t.addRow({row2, QStringLiteral("Nedospjelo"), fmt(saldo(nd, np)), saldoLabel, fmt(b.first),
              fmt(b.second), QString()});
    for (int r = 0; r < 2; ++r)
      for (int c = 3; c <= 5; ++c) t.cell(r, c).font.bold = 1;
  }
  doc.addTable(t);
}

// Amounts go to the sheet as numbers of two decimals.
QVariant sheetAmount(Currency v) {
  return Round(v, 2).toDouble();
}

QVariantList sheetTotal(const QString& label, const Sums& s, bool balanced, int currency) {
  QVariantList row{QString(), QString(), label,     QString(), QString(), QString(),
                   QString(), QString(), QString(), QString(), QString()};
  const auto b = balances(s.dug, s.pot);
  const auto fb = balances(s.ddug, s.dpot);
  row << sheetAmount(balanced ? b.first : s.dug) << sheetAmount(balanced ? b.second : s.pot);
  if (currency != 0)
    row << sheetAmount(balanced ? fb.first : s.ddug) << sheetAmount(balanced ? fb.second : s.dpot)
        << QString();
  row << QString();
  return row;
}

QString param(const QString& code) {
  return code.trimmed();
}

}  // namespace

void Sums::add(const Sums& o) {
  dug += o.dug;
  pot += o.pot;
  ddug += o.ddug;
  dpot += o.dpot;
}

bool SelectPartners(DbConnection& c, const Selection& s, std::vector<PartnerRow>* out,
                    QString* why) {
  out->clear();
  QStringList where;
  QVariantList params;
  if (!s.allPartners) {
    where << QStringLiteral("PART_SIF >= ? AND PART_SIF <= ?");
    params << param(s.partnerFrom) << param(s.partnerTo);
  }
  if (s.byGroup) {
    where << QStringLiteral("PART_GRU = ?");
    params << param(s.group);
  }
  if (s.byInvoiceKind) {
    where << QStringLiteral("PART_VRN = ?");
    params << s.invoiceKind;
  }
  // The partners with journal lines, chosen here rather than marked in the shared table.
  QStringList years{QStringLiteral("SELECT FPGP_ANS FROM FPGP%1").arg(s.year)};
  const QString last = QStringLiteral("FPGP%1").arg(s.year - 1);
  if (!s.opening && tradedb::tableExists(c, last))
    years << QStringLiteral("SELECT FPGP_ANS FROM %1").arg(last);
  where << QStringLiteral("PART_SIF IN (%1)").arg(years.join(QStringLiteral(" UNION ")));
  const QString sql =
      QStringLiteral(
          "SELECT PART_SIF, PART_NAZ, PART_OPI, PART_MJE, PART_TEL, PART_FAX, PART_EMA, "
          "PART_ISTA, PART_DSTA, PART_NSTA, PART_VAL FROM PART WHERE %1 ORDER BY %2")
          .arg(where.join(QStringLiteral(" AND ")),
               s.byName ? QStringLiteral("PART_NAZ, PART_SIF") : QStringLiteral("PART_SIF"));
  DbResult r;
  if (!c.query(sql, params, r)) {
    if (why) *why = c.lastError();
    return false;
  }
  out->reserve(size_t(r.rows.size()));
  for (const auto& row : r.rows) {
    PartnerRow p;
    QString* texts[] = {&p.sif, &p.naz, &p.opi, &p.mje, &p.tel, &p.fax, &p.ema, &p.ista};
    for (int i = 0; i < 8; ++i) *texts[i] = tradedb::text(row[i]);
    p.dsta = dateOf(row[8]);
    p.nsta = tradedb::text(row[9]);
    p.val = tradedb::text(row[10]).trimmed();
    out->push_back(p);
  }
  return true;
}

bool SelectAccounts(DbConnection& c, const Selection& s, std::vector<AccountRow>* out,
                    QString* why) {
  out->clear();
  QString where = QStringLiteral("FKON_ANA = 1");
  QVariantList params;
  if (!s.allAccounts) {
    where += QStringLiteral(" AND FKON_SIF >= ? AND FKON_SIF <= ?");
    params << param(s.accountFrom) << param(s.accountTo);
  }
  DbResult r;
  if (!c.query(QStringLiteral("SELECT FKON_SIF, FKON_NAZ FROM FKON%1 WHERE %2 ORDER BY FKON_SIF")
                   .arg(sy_util::FkonSufiks(QString::number(s.year)), where),
               params, r)) {
    if (why) *why = c.lastError();
    return false;
  }
  for (const auto& row : r.rows) out->push_back({tradedb::text(row[0]), tradedb::text(row[1])});
  return true;
}

QString Title(bool due, bool invoices, int customerProfile) {
  if (invoices) return due ? QStringLiteral("Dospjeli računi") : QStringLiteral("Otvoreni računi");
  if (due) return QStringLiteral("Dospjele stavke");
  return customerProfile == 23 ? QStringLiteral("Izvod iz poslovnih knjiga")
                               : QStringLiteral("Otvorene stavke");
}

QStringList SheetColumns(int currency) {
  QStringList c{QStringLiteral("SifraPartnera"), QStringLiteral("BrojKonta"),
                QStringLiteral("NazivPartnera"), QStringLiteral("DatumIsprave"),
                QStringLiteral("BrojIsprave"),   QStringLiteral("VrstaPrometa"),
                QStringLiteral("BrojRacuna"),    QStringLiteral("DatumRacuna"),
                QStringLiteral("DatumDospjeca"), QStringLiteral("MjestoTroska"),
                QStringLiteral("OpisKnjizenja"), QStringLiteral("Duguje"),
                QStringLiteral("Potrazuje")};
  if (currency != 0)
    c << QStringLiteral("DugujeDevizno") << QStringLiteral("PotrazujeDevizno")
      << QStringLiteral("Valuta");
  c << QStringLiteral("Dana");
  return c;
}

Result Run(DbConnection& c, ReportDocument& doc, const std::vector<PartnerRow>& partners,
           const std::vector<AccountRow>& accounts, const Criteria& k, ReportSheet* sheet,
           const std::function<bool(int, int)>& progress) {
  Result res;
  if (partners.empty() || accounts.empty()) return res;
  const Layout layout = layoutOf(k);
  const bool frn = foreignShown(k);
  const auto write = [&](const QVariantList& row) {
    if (sheet && !sheet->addRow(row)) ++res.sheetFailures;
  };
  bool firstPartner = true;
  std::vector<Item> items;
  const int total = int(partners.size());
  for (const PartnerRow& p : partners) {
    Level partnerLevel;
    bool headed = false, sheetHeaded = false;
    for (const AccountRow& a : accounts) {
      std::unique_ptr<Recordset> rs = sy_tmprs::TmpRsFOST();
      QString why;
      if (!rs || !rs->Open() ||
          !sy_ufin::OtvoreneStavke1(c, *rs, p.sif, a.sif, k.day, QString(), QString(),
                                    k.due ? 2 : 1, k.invoices ? 2 : 1, k.opening ? 1 : 0, QString(),
                                    0, nullptr, &why)) {
        res.ok = false;
        res.error = why.isEmpty() && rs ? rs->LastError() : why;
        return res;
      }
      items.clear();
      readItems(*rs, &items);
      items.erase(
          std::remove_if(items.begin(), items.end(), [&](const Item& i) { return !kept(i, k); }),
          items.end());
      if (items.empty()) continue;
      if (!headed) {
        if (k.partnerPerPage && !firstPartner) doc.newPage();
        firstPartner = false;
        doc.paragraph(QString());
        heading(doc, partnerText(p), true);
        headed = true;
      }
      if (k.accountHeadings)
        heading(doc, a.sif.trimmed() + QStringLiteral(" - ") + a.naz.trimmed(), false);
      Level accountLevel;
      for (const Item& i : items) {
        addLevel(accountLevel, i);
        addLevel(partnerLevel, i);
        addLevel(res.grand, i);
        ++res.items;
        itemRow(doc, i, layout);
        if (!sheet) continue;
        QVariantList row;
        if (!sheetHeaded)
          row << p.sif.trimmed() << a.sif.trimmed() << p.naz.trimmed();
        else
          row << QString() << QString() << QString();
        sheetHeaded = true;
        row << sy_format::Format(i.dat, QStringLiteral("dd.mm.yyyy")) << reference(i)
            << QString::number(i.vpr) << i.rac << partnercard::DateText(i.dvo)
            << partnercard::DateText(i.val) << i.mjt << i.txt << sheetAmount(i.s.dug)
            << sheetAmount(i.s.pot);
        if (frn) row << sheetAmount(i.s.ddug) << sheetAmount(i.s.dpot) << i.dval;
        row << (i.pre == 0 ? QString() : QString::number(i.pre));
        write(row);
      }
      if (k.accountHeadings)
        totals(doc, accountLevel, layout, QStringLiteral("Konto: ") + a.sif.trimmed(), false,
               frn ? p.val : QString());
    }
    if (headed) {
      totals(doc, partnerLevel, layout, QStringLiteral("Partner: ") + p.sif.trimmed(), false,
             frn ? p.val : QString());
      write(sheetTotal(QStringLiteral("Ukupno partner:"), partnerLevel.all, false, k.currency));
      write(sheetTotal(QStringLiteral("Saldo partner:"), partnerLevel.all, true, k.currency));
    }
    ++res.partnersDone;
    if (progress && !progress(res.partnersDone, total)) {
      res.broken = res.partnersDone < total;
      break;
    }
  }
  doc.paragraph(QString());
  heading(doc, QStringLiteral("SVEUKUPNO"), true);
  totals(doc, res.grand, layout, QString(), true, QString());
  write(sheetTotal(QStringLiteral("Sveukupno:"), res.grand.all, false, k.currency));
  write(sheetTotal(QStringLiteral("Saldo:"), res.grand.all, true, k.currency));
  return res;
}

void PageStart(ReportDocument& doc, const Criteria& k) {
  const Layout l = layoutOf(k);
  if (doc.currentPage() == 1 || k.partnerPerPage) {
    ReportTable title(QStringLiteral("^100%"), TableBorder::None);
    title.addRow({k.title}).font.size = 14;
    if (k.currency == 1) title.addRow({QStringLiteral("(devizni iznosi)")}).font.size = 10;
    if (k.currency == 2)
      title.addRow({QStringLiteral("(domicilni i devizni iznosi)")}).font.size = 10;
    doc.addTable(title);
    doc.paragraph(QString());
    ReportTable crit(QStringLiteral("<20%|<20%|<20%|<20%|<20%"), TableBorder::None);
    crit.setFont(sized(8));
    crit.addRow(
        {QStringLiteral("Partneri:"), QStringLiteral("Konto:"), QStringLiteral("Stanje na dan:"),
         k.invoicePeriodText.isEmpty() ? QString() : QStringLiteral("Samo računi iz razdoblja:"),
         k.documentKindText.isEmpty() ? QString() : QStringLiteral("Samo računi vrste isprave:")});
    crit.addRow({k.partnersText, k.accountsText,
                 sy_format::Format(k.day, QStringLiteral("dd.mm.yyyy")), k.invoicePeriodText,
                 k.documentKindText});
    doc.addTable(crit);
    doc.paragraph(QString());
  }
  const QString home = QStringLiteral("\n") + k.homeCurrency;
  ReportTable t(QLatin1String(itemFormat(l)), TableBorder::BoxColumns);
  t.setFont(sized(8.25));
  QStringList cells{QStringLiteral("Datum"), QStringLiteral("Isprava"), QStringLiteral("VP"),
                    QStringLiteral("Račun"), QStringLiteral("DVO/DP"),  QStringLiteral("Valuta"),
                    QStringLiteral("MT")};
  if (l == A || l == B || l == C) cells << QStringLiteral("Opis knjiženja");
  const bool homeLabel = l == A || l == C || l == E;
  cells << QStringLiteral("Duguje") + (homeLabel ? home : QString())
        << QStringLiteral("Potražuje") + (homeLabel ? home : QString());
  if (l == A) cells << QStringLiteral("Duguje") << QStringLiteral("Potražuje");
  cells << QStringLiteral("Dana");
  if (l == A) {
    ReportRow& top = t.addRow(QStringList(13, QString()));
    top.cells[8].text = QStringLiteral("DOMICILNI IZNOSI");
    top.cells[8].span = 2;
    top.cells[8].align = Qt::AlignHCenter;
    top.cells[10].text = QStringLiteral("DEVIZNI IZNOSI");
    top.cells[10].span = 2;
    top.cells[10].align = Qt::AlignHCenter;
  }
  t.addRow(cells);
  doc.addTable(t);
}

}  // namespace openitemsreport
