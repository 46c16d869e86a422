#include "weighbridge/reports/settlementreport.h"

#include <QHash>
#include <algorithm>

#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "weighbridge/reckoning/settlementcalc.h"
#include "weighbridge/reckoning/vaga_dcij.h"

namespace vaga_izv {

namespace {

using vaga_standard::kProperties;
enum Quantity { Natural, EntryShrink, Settled, ExitShrink, AtDisposal, kQuantities };

const char* const kQuantityColumns[] = {"VAGAZOBR_UKNAT", "VAGAZOBR_UKKAL", "VAGAZOBR_UKOBK",
                                        "VAGAZOBR_IKUKKOL", "VAGAZOBR_RASUKKOL"};
const QString kPriceFormat = QStringLiteral("###,###,##0.000000");
const QString kAmountFormat = QStringLiteral("###,###,##0.00");
const QColor kGrey(191, 191, 191);

using dbvalue::toCurrency;

class SettlementSink : public DbRowSink {
 public:
  explicit SettlementSink(std::vector<SettlementRow>& out) : out_(out) {}
  void columns(const QVector<DbColumn>& cols) override {
    for (int i = 0; i < cols.size(); ++i) index_.insert(cols[i].name.toUpper(), i);
    head_ = FindHead(index_, QStringLiteral("VAGAZOBR"));
  }
  bool row(const DbCells& c) override {
    const auto v = [&](const QString& n) { return c.value(index_.value(n, -1)); };
    SettlementRow r;
    ReadHead(r, head_, c);
    for (int q = 0; q < kQuantities; ++q)
      r.quantity[size_t(q)] = v(QLatin1String(kQuantityColumns[q])).toDouble();
    r.price = toCurrency(v(QStringLiteral("VAGAZOBR_RASUKCIJ")));
    r.amount = toCurrency(v(QStringLiteral("VAGAZOBR_RASUKIZN")));
    for (int p = 0; p < kProperties; ++p) {
      const int col = index_.value(
          QStringLiteral("VAGAZOBR_UK") + vaga_standard::PropertySuffix(vaga_standard::Property(p)),
          -1);
      if (col >= 0 && !c.isNull(col)) r.quality[size_t(p)] = c.value(col).toFloat();
    }
    out_.push_back(std::move(r));
    return true;
  }

 private:
  std::vector<SettlementRow>& out_;
  QHash<QString, int> index_;
  HeadColumns head_;
};

bool read(DbConnection& conn, const QString& table, QString where, QVariantList params,
          const Criteria& c, std::vector<SettlementRow>& out, QString& error) {
  out.clear();
  error.clear();
  const QString sql = JoinedSelect(table, QStringLiteral("VAGAZOBR")) + where +
                      QStringLiteral(
                          " AND X.VAGAZOBR_DAT >= ? AND X.VAGAZOBR_DAT <= ? ORDER BY "
                          "X.VAGAZOBR_ART, X.VAGAZOBR_DAT");
  params.prepend(sy_util::FixLen(c.unit, 4));
  params << c.from << c.to;
  SettlementSink sink(out);
  if (conn.queryRows(sql, params, sink)) return true;
  error = conn.lastError();
  out.clear();
  return false;
}

void criterion(QString& where, QVariantList& params, const std::optional<QString>& code,
               const char* column, int width) {
  if (!code) return;
  where += QStringLiteral(" AND X.") + QLatin1String(column) + QStringLiteral(" = ?");
  params << sy_util::FixLen(*code, width);
}

QString price(Currency c) {
  return sy_format::Format(c, kPriceFormat);
}
QString amount(Currency c) {
  return sy_format::Format(c, kAmountFormat);
}

QVariantList sheetRow(const SettlementRow& r, bool withPrices) {
  QVariantList v{Date(r.date),    DocumentNumber(r.unit, r.kind, r.number),
                 r.goods,         r.goodsName,
                 r.owner.code,    r.owner.name,
                 r.sender.code,   r.sender.name,
                 r.receiver.code, r.receiver.name};
  for (double q : r.quantity) v << q;
  if (withPrices) v << r.price.toDouble() << r.amount.toDouble();
  for (int p = 0; p < kProperties; ++p)
    v << (r.quality[size_t(p)] ? QVariant(sy_format::DecimalOfSingle(*r.quality[size_t(p)]))
                               : QVariant(QString()));
  return v;
}

// The summary by goods.
const QString kSumLine1 =
    QStringLiteral("<6%|<7%|<9%|<9%|<9%|>7%|>7%|>7%|>7%|>7%|^5%|^5%|^5%|^5%|^5%");
const QString kSumLine2 =
    QStringLiteral("<6%|<7%|<9%|<9%|<9%|<7%|>7%|<7%|>7%|>7%|^5%|^5%|^5%|^5%|^5%");
const QString kSumTotal = QStringLiteral("<40%|>7%|>7%|>7%|>7%|>7%|^5%|^5%|^5%|^5%|^5%");

void summaryHeader(ReportDocument& d) {
  ReportTable t(kSumLine1, TableBorder::BoxColumns);
  t.fill = kGrey;
  for (int c = 5; c < 15; ++c) t.columns()[size_t(c)].align = Qt::AlignHCenter;
  ReportRow& r1 = t.addRow({QString(), QString(), QString(), QString(), QString(),
                            QStringLiteral("KOLIČINA (kg)"), QString(), QString(), QString(),
                            QString(), QStringLiteral("ANALIZA")});
  r1.cells[5].span = 5;
  r1.cells[10].span = 5;
  t.addRow({QStringLiteral("Datum"), QStringLiteral("Broj"), QStringLiteral("Vlasnik"),
            QStringLiteral("Isporučitelj"), QStringLiteral("Primatelj"), QString(),
            QStringLiteral("Ulazni"), QStringLiteral("Obračunska"), QStringLiteral("Izlazni"),
            QStringLiteral("Na"), QStringLiteral("Vlaga(%)"), QStringLiteral("Prim.(%)"),
            QStringLiteral("C.pr.(%)"), QStringLiteral("B.pr.(%)"), QStringLiteral("Def.(%)")});
  t.addRow({QString(), QString(), QString(), QString(), QString(), QStringLiteral("Naturalno"),
            QStringLiteral("kalo"), QStringLiteral("količina"), QStringLiteral("kalo"),
            QStringLiteral("raspolaganju"), QStringLiteral("Lom(%)"), QStringLiteral("Nag.(%)"),
            QStringLiteral("Ulj.(%)"), QStringLiteral("H.masa"), QStringLiteral("Pro.(%)")});
  for (int i = 0; i < t.rowCount(); ++i) t.row(i).font.size = 7;
  d.addTable(t);
}

void summaryRow(ReportDocument& doc, const SettlementRow& r) {
  QStringList one{Date(r.date), DocumentNumber(r.unit, r.kind, r.number), r.owner.name,
                  r.sender.name, r.receiver.name};
  QStringList two{QString(), QString(), r.owner.place, r.sender.place, r.receiver.place,
                  QString(), QString(), QString(),     QString(),      QString()};
  for (double q : r.quantity) one << Number(q);
  RowPair(
      doc, kSumLine1, one, two, [&](int p) { return QualityCell(r.quality, p); }, kSumLine2);
}

void summaryTotal(ReportDocument& doc, const QString& label, const Sums& s) {
  QStringList one{label};
  QStringList two{QString(), QString(), QString(), QString(), QString(), QString()};
  for (double q : s.quantity) one << Number(q);
  RowPair(doc, kSumTotal, one, two, [&](int p) { return AverageCell(s, p); });
}

// The list in and out.
const QString kIoRow =
    QStringLiteral("<6%|<7%|<9%|<9%|<9%|>6%|>6%|>6%|>6%|>6%|>7%|^4.6%|^4.6%|^4.6%|^4.6%|^4.6%");
const QString kIoTotal =
    QStringLiteral("<40%|>6%|>6%|>6%|>6%|>6%|>7%|^4.6%|^4.6%|^4.6%|^4.6%|^4.6%");

void inOutHeader(ReportDocument& d, int year) {
  ReportTable t(kIoRow, TableBorder::BoxColumns);
  t.fill = kGrey;
  for (int c = 5; c < 16; ++c) t.columns()[size_t(c)].align = Qt::AlignHCenter;
  const bool euro = vaga_standard::PriceUnitOfYear(year) == vaga_standard::PriceUnit::EuroPerTonne;
  ReportRow& r1 = t.addRow({QString(), QString(), QString(), QString(), QString(),
                            QStringLiteral("KOLIČINA (kg)"), QString(), QString(), QString(),
                            QString(), QString(), QStringLiteral("ANALIZA")});
  r1.cells[5].span = 5;
  r1.cells[11].span = 5;
  t.addRow({QStringLiteral("Datum"), QStringLiteral("Broj"), QStringLiteral("Vlasnik"),
            QStringLiteral("Isporučitelj"), QStringLiteral("Primatelj"), QString(),
            QStringLiteral("Ulazni"), QStringLiteral("Obračunska"), QStringLiteral("Izlazni"),
            QStringLiteral("Na"),
            euro ? QStringLiteral("Cijena(EUR/t)") : QStringLiteral("Cijena(kn/kg)"),
            QStringLiteral("Vlaga(%)"), QStringLiteral("Prim.(%)"), QStringLiteral("C.pr.(%)"),
            QStringLiteral("B.pr.(%)"), QStringLiteral("Def.(%)")});
  t.addRow({QString(), QString(), QString(), QString(), QString(), QStringLiteral("Naturalno"),
            QStringLiteral("kalo"), QStringLiteral("količina"), QStringLiteral("kalo"),
            QStringLiteral("raspolaganju"),
            euro ? QStringLiteral("Iznos(EUR)") : QStringLiteral("Iznos(kn)"),
            QStringLiteral("Lom(%)"), QStringLiteral("Nag.(%)"), QStringLiteral("Ulj.(%)"),
            QStringLiteral("H.masa"), QStringLiteral("Pro.(%)")});
  for (int i = 0; i < t.rowCount(); ++i) t.row(i).font.size = 6.5;
  d.addTable(t);
}

void inOutRow(ReportDocument& doc, const SettlementRow& r) {
  QStringList one{Date(r.date), DocumentNumber(r.unit, r.kind, r.number), r.owner.name,
                  r.sender.name, r.receiver.name};
  QStringList two{QString(), QString(), r.owner.place, r.sender.place, r.receiver.place,
                  QString(), QString(), QString(),     QString(),      QString()};
  for (double q : r.quantity) one << Number(q);
  one << price(r.price);
  two << amount(r.amount);
  RowPair(doc, kIoRow, one, two, [&](int p) { return QualityCell(r.quality, p); });
}

struct Section {
  Sums sums{kQuantities};
  Currency amount;
};

void inOutTotal(ReportDocument& doc, const QString& label, const Section& s, int year) {
  QStringList one{label};
  QStringList two{QString(), QString(), QString(), QString(), QString(), QString()};
  for (double q : s.sums.quantity) one << Number(q);
  one << price(AveragePrice(s.amount, s.sums.quantity[AtDisposal], year));
  two << amount(s.amount);
  RowPair(doc, kIoTotal, one, two, [&](int p) { return AverageCell(s.sums, p); });
}

// Two rows in the total format: the label, then values in columns 8-12 of each row.
void propertyTable(ReportDocument& doc, const QString& label,
                   const std::array<double, kProperties>& values) {
  QStringList one{label, QString(), QString(), QString(), QString(), QString(), QString()};
  QStringList two{QString(), QString(), QString(), QString(), QString(), QString(), QString()};
  RowPair(doc, kIoTotal, one, two, [&](int p) { return Number(values[size_t(p)]); });
}

}  // namespace

bool ReadSettlements(DbConnection& conn, const QString& table, const Criteria& c,
                     std::vector<SettlementRow>& out, QString& error) {
  QString where;
  QVariantList params;
  if (c.settlementType) {
    where += QStringLiteral(" AND X.VAGAZOBR_TIP = ?");
    params << *c.settlementType;
  }
  criterion(where, params, c.goods, "VAGAZOBR_ART", 25);
  criterion(where, params, c.owner, "VAGAZOBR_PARVLA", 10);
  criterion(where, params, c.sender, "VAGAZOBR_PARISP", 10);
  criterion(where, params, c.receiver, "VAGAZOBR_PARPRI", 10);
  where += QStringLiteral(" AND X.VAGAZOBR_ISP = ?");
  params << (c.out ? QStringLiteral("2") : QStringLiteral("1"));
  return read(conn, table, where, params, c, out, error);
}

bool ReadSettlementsInOut(DbConnection& conn, const QString& table, const Criteria& c,
                          std::vector<SettlementRow>& out, QString& error) {
  QString where;
  QVariantList params;
  criterion(where, params, c.goods, "VAGAZOBR_ART", 25);
  where += QStringLiteral(" AND X.VAGAZOBR_TIP = 1");
  return read(conn, table, where, params, c, out, error);
}

void SortSettlements(std::vector<SettlementRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const SettlementRow& a, const SettlementRow& b) {
    if (const int g = CompareCodes(a.goods, b.goods)) return g < 0;
    return a.date < b.date;
  });
}

QStringList SettlementSheetColumns(bool withPrices) {
  QStringList c{QStringLiteral("Datum"),
                QStringLiteral("Broj"),
                QStringLiteral("RobaSifra"),
                QStringLiteral("RobaNaziv"),
                QStringLiteral("VlasnikSifra"),
                QStringLiteral("VlasnikNaziv"),
                QStringLiteral("IsporuciteljSifra"),
                QStringLiteral("IsporuciteljNaziv"),
                QStringLiteral("PrimateljSifra"),
                QStringLiteral("PrimateljNaziv"),
                QStringLiteral("Naturalno"),
                QStringLiteral("UlazniKalo"),
                QStringLiteral("ObracunskaKolicina"),
                QStringLiteral("IzlazniKalo"),
                QStringLiteral("NaRaspolaganju")};
  if (withPrices) c << QStringLiteral("Cijena") << QStringLiteral("Iznos");
  c << QStringLiteral("Vlaga") << QStringLiteral("Primjesa") << QStringLiteral("CrnaPrimjesa")
    << QStringLiteral("BijelaPrimjesa") << QStringLiteral("Defekt") << QStringLiteral("Lom")
    << QStringLiteral("Nagorjelost") << QStringLiteral("Uljnost")
    << QStringLiteral("HektolitarskaMasa") << QStringLiteral("Proteini");
  return c;
}

Outcome BuildSettlementsByGoods(ReportDocument& doc, const std::vector<SettlementRow>& rows,
                                const QStringList& criteria, ReportSheet* sheet) {
  Outcome o;
  if (rows.empty()) return o;
  SetUpDocument(doc);
  doc.onPageStart = [&criteria](ReportDocument& d) {
    PageTitle(d, QStringLiteral("Lista obračuna otkupa po robama"), criteria);
    summaryHeader(d);
  };
  doc.startDoc();
  Groups<SettlementRow>(
      doc, o, rows, kQuantities, [](const SettlementRow& r) { return r.goods; },
      [&](const SettlementRow& first) {
        Caption(doc, first.goods + QStringLiteral(" - ") + first.goodsName);
      },
      [&](const SettlementRow& r, Sums& group, Sums& grand) {
        group.add(r.quantity, r.quantity[AtDisposal], r.quality);
        grand.add(r.quantity, r.quantity[AtDisposal], r.quality);
        summaryRow(doc, r);
        if (sheet) WriteRow(sheet, sheetRow(r, false), o);
      },
      [&](const QString& label, const Sums& s) { summaryTotal(doc, label, s); });
  return o;
}

Currency AveragePrice(Currency amount, double kilograms, int year) {
  if (kilograms == 0) return Currency();
  const bool perTonne =
      vaga_standard::PriceUnitOfYear(year) == vaga_standard::PriceUnit::EuroPerTonne;
  const double perUnit = amount.toDouble() / (perTonne ? kilograms / 1000 : kilograms);
  return Currency::fromDouble(Round(Round(perUnit, 6), 4));
}

StandardBlock ReduceToStandard(DbConnection& conn, const QString& unit, const QString& goods,
                               int year, double atDisposal, const Sums& balance, Currency amount) {
  StandardBlock b;
  b.quantity = atDisposal;
  vaga_standard::PurchaseStandard s;
  QString error;
  b.found = vaga_dcij::Read(conn, unit, goods, s, &error) == vaga_dcij::Found::Yes;
  if (b.found) {
    // The standard values are singles: printed with the digits they hold.
    for (int p = 0; p < vaga_standard::kFactorProperties; ++p)
      b.standard[size_t(p)] = sy_format::DecimalOfSingle(s.DEF[size_t(p)].value);
    b.standard[vaga_standard::HEK] = sy_format::DecimalOfSingle(s.DEFHEK);
    b.standard[vaga_standard::PRO] = sy_format::DecimalOfSingle(s.DEFPRO);
    // The balance as one settlement row of the calculation, so the corrections follow its
    // factors and its bonus and malus switches; shrinkage, prices and drying stay out.
    vaga_obracun::Input in;
    in.year = year;
    in.standard.DEF = s.DEF;
    // Only the properties the goods have a standard for are reduced.
    for (vaga_standard::PropertyStandard& d : in.standard.DEF)
      if (d.value == 0) d.BONUS = d.MALUS = false;
    vaga_obracun::Row row;
    row.ODVNAT = atDisposal;
    for (int p = 0; p < kProperties; ++p)
      if (const std::optional<double> a = balance.average(p)) row.ODV[size_t(p)] = float(*a);
    in.rows.push_back(row);
    vaga_obracun::Result r;
    if (atDisposal != 0 && vaga_obracun::ObracunIzracun(in, r, error))
      for (int p = 0; p < vaga_standard::kFactorProperties; ++p)
        b.correction[size_t(p)] = r.STD[size_t(p)].KOL;
    b.quantity = atDisposal + b.correction[vaga_standard::VLA];
  }
  b.price = AveragePrice(amount, b.quantity, year);
  return b;
}

Outcome BuildSettlementsInOut(ReportDocument& doc, DbConnection& conn,
                              const std::vector<SettlementRow>& rows, const QString& unit, int year,
                              const QStringList& criteria, ReportSheet* sheet) {
  Outcome o;
  if (rows.empty()) return o;
  SetUpDocument(doc);
  doc.onPageStart = [&](ReportDocument& d) {
    PageTitle(d, QStringLiteral("Lista obračuna ulaza i izlaza po robama"), criteria);
    inOutHeader(d, year);
  };
  doc.startDoc();
  for (size_t i = 0; i < rows.size();) {
    const SettlementRow& head = rows[i];
    size_t end = i;
    while (end < rows.size() && CompareCodes(rows[end].goods, head.goods) == 0) ++end;
    Gap(doc);
    Caption(doc, head.goods + QStringLiteral(" - ") + head.goodsName, true);
    Section in, out;
    for (const auto& [label, kind, section] :
         {std::tuple<const char*, const char*, Section*>{"ULAZ", "1", &in},
          std::tuple<const char*, const char*, Section*>{"IZLAZ", "2", &out}}) {
      Caption(doc, QLatin1String(label));
      for (size_t k = i; k < end; ++k) {
        const SettlementRow& r = rows[k];
        if (r.kind != QLatin1String(kind)) continue;
        section->sums.add(r.quantity, r.quantity[AtDisposal], r.quality);
        section->amount += r.amount;
        inOutRow(doc, r);
        if (sheet) WriteRow(sheet, sheetRow(r, true), o);
      }
      inOutTotal(doc,
                 QLatin1String(kind) == QLatin1String("1") ? QStringLiteral("Ukupno ulaz")
                                                           : QStringLiteral("Ukupno izlaz"),
                 *section, year);
    }
    Section balance = in;
    balance.sums.subtract(out.sums);
    balance.amount -= out.amount;
    Caption(doc, QStringLiteral("SALDO"));
    inOutTotal(doc, QStringLiteral("Ukupno saldo"), balance, year);

    const double q = balance.sums.quantity[AtDisposal];
    const StandardBlock b =
        ReduceToStandard(conn, unit, head.goods, year, q, balance.sums, balance.amount);
    doc.paragraph(QStringLiteral(" "));
    Caption(doc, QStringLiteral("STANDARD"));
    propertyTable(doc, QStringLiteral("Standard"), b.standard);
    propertyTable(doc, QStringLiteral("Količine"), b.correction);
    ReportTable reduced(kIoTotal, TableBorder::BoxColumns);
    reduced
        .addRow({QStringLiteral("Roba svedena na standard"), QString(), QString(), QString(),
                 QString(), Number(b.quantity, false), price(b.price)})
        .font.size = 7;
    reduced
        .addRow({QString(), QString(), QString(), QString(), QString(), QString(),
                 amount(balance.amount)})
        .font.size = 7;
    doc.addTable(reduced);
    i = end;
    if (!GroupDone(doc, o)) break;
  }
  Finish(doc, o, nullptr);
  return o;
}

}  // namespace vaga_izv
