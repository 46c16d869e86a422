#include "weighbridge/reports/settlementblock.h"

#include <array>
#include <vector>

#include "codes/codelookup.h"
#include "company/currencyvalue.h"
#include "company/dbfirstrow.h"
#include "company/dbvalue.h"
#include "company/recordset.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "core/sy_util_text.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reckoning/purchasestandard.h"
#include "weighbridge/reports/printparts.h"
#include "weighbridge/reports/vagarinka.h"

namespace obrblok {

namespace {

using wb_print::Font;
using wb_print::Gap;

const QString kWhole = QStringLiteral("###########0;;#;#");
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kRate = QStringLiteral("###,###,##0.000000;;#;#");
const QString kPercent = QStringLiteral("##0.00;;#;#");
const QString kAnalysis = QStringLiteral("#0.00;;#;#");
const QString kFour = QStringLiteral("<+20%|>+12%|>+12%|>+12%");
const QString kRight = QStringLiteral(">+44%|>+12%");
const QString kLeftRight = QStringLiteral("<+44%|>+12%");

const char* const kParameterNames[] = {
    "Vlaga:", "Primjesa:",    "Crna primjesa:", "Bijela primjesa:", "Defekt:",
    "Lom:",   "Nagorjelost:", "Uljnost:",       "Hektol. masa:",    "Proteini:"};
const char* const kReductionNames[] = {"Vlaga",  "Primjesa", "Crna primjesa", "Bijela primjesa",
                                       "Defekt", "Lom",      "Nagorjelost",   "Uljnost"};
const char* const kNoteCaptions[] = {
    "Vlaga (%)", "Primjesa (%)",    "Crna primjesa (%)", "Bijela primjesa (%)", "Defekt (%)",
    "Lom (%)",   "Nagorjelost (%)", "Uljnost (%)",       "Hekt. masa (kg/hl)",  "Proteini (%)"};

const char kIncomeHeading[] =
    "IZJAVA PRODAVATELJA O OBVEZI POREZA NA DOHODAK I UPISU U UPISNIK POLJOPRIVREDNIH "
    "GOSPODARSTAVA";
const char kOriginHeading[] = "KRATKOROČNA IZJAVA DOBAVLJAČA ZA ROBU S PODRIJETLOM";
const char kOriginText[] =
    "Ja dolje potpisani izjavljujem da je roba navedena na računu broj: ____________________ "
    "izdanom dana: ____________________\n"
    "proizvedena u Hrvatskoj te da udovoljava pravilima podrijetla robe koja vrijede u "
    "preferencijalnoj trgovini sa: EU, CEFTA.\n"
    "Obvezujem se, ukoliko se to traži, dati na uvid carinskim vlastima dokaze koji potvrđuju "
    "ovu izjavu.";

QString suffix(int p) {
  return vaga_standard::PropertySuffix(vaga_standard::Property(p));
}

using dbvalue::toCurrency;

QString format(const QVariant& v, const QString& pattern) {
  return sy_format::Format(v, pattern);
}

QString format(Currency c, const QString& pattern) {
  return sy_format::Format(c, pattern);
}

class Block {
 public:
  Block(ReportDocument& doc, DbConnection& conn, Recordset& s,
        const std::optional<codelist::Record>& settings, const Options& o)
      : doc_(doc), conn_(conn), s_(s), settings_(settings), o_(o), euro_(o.year >= 2023) {
    for (int p = 0; p < vaga_standard::kProperties; ++p)
      if (num(QStringLiteral("DEF") + suffix(p)) != 0) present_.push_back(p);
  }

  void draw() {
    wb_print::HeaderBlock(doc_, settings_);
    title();
    parties();
    notes();
    reduction();
    if (num("IKUKKOL") != 0) exitShrinkage();
    available();
    tax();
    conversion();
    costs();
    remark();
    if (num("IZJOPND") == 1) statement(kIncomeHeading, "DOBR_DEFTXT1", wb_print::IncomeStatement());
    if (num("IZJPROB") == 1)
      statement(kOriginHeading, "DOBR_DEFTXT2", QString::fromUtf8(kOriginText));
    wb_print::BottomBlocks(doc_, settings_);
  }

 private:
  QVariant v(const QString& column) const {
    return s_.Fields(QStringLiteral("VAGAZOBR_") + column).Value();
  }
  QVariant v(const char* column) const { return v(QLatin1String(column)); }
  double num(const QString& column) const { return v(column).toDouble(); }
  double num(const char* column) const { return num(QLatin1String(column)); }
  QString text(const char* column) const { return v(column).toString().trimmed(); }
  QString fmt(const char* column, const QString& pattern) const {
    return format(v(column), pattern);
  }
  QString priceUnit() const { return euro_ ? QStringLiteral("EUR/tona") : QStringLiteral("kn/kg"); }
  QString costUnit() const {
    return euro_ ? QStringLiteral("EUR/tona") : QStringLiteral("kn/tona");
  }
  QString priceCaption() const {
    return euro_ ? QStringLiteral("Cijena (EUR/tona)") : QStringLiteral("Cijena (kn/kg)");
  }
  QString amountCaption() const {
    return euro_ ? QStringLiteral("Iznos (EUR)") : QStringLiteral("Iznos (kn)");
  }
  bool tablePrice() const { return num("OTKCIJTABIND") == 1; }
  bool hidePrice() const { return num("PRTSTDCIJ") == 1; }

  static void sized(ReportRow& r, double size, bool bold = false) {
    for (ReportCell& c : r.cells) c.font = Font(size, bold);
  }

  void heading(const QString& caption, const QString& format) {
    ReportTable t(format);
    sized(t.addRow({caption}), 10, true);
    doc_.addTable(t);
  }

  void title() {
    Gap(doc_);
    ReportTable t(QStringLiteral("<65%|<35%"));
    ReportRow& r = t.addRow(
        {QStringLiteral("OBRAČUNSKI BLOK broj: ") + v("JED").toString() + QLatin1Char('/') +
             v("ISP").toString() + QLatin1Char('/') + fmt("RBR", QStringLiteral("#####0")) +
             QLatin1Char('/') +
             sy_format::Format(double(v("DAT").toDateTime().date().year()), QStringLiteral("###0")),
         QStringLiteral("Parametri obračuna:")});
    r.cells[0].font = Font(14, true);
    r.cells[1].font = Font(10, true);
    doc_.addTable(t);
  }

  void parties() {
    Gap(doc_);
    // Rows of four cells; the parameters may run past row 16, which then grows.
    std::vector<std::array<QString, 4>> rows(16);
    const auto put = [&rows](size_t row, size_t col, const QString& value) {
      if (rows.size() < row) rows.resize(row);
      rows[row - 1][col] = value;
    };
    put(1, 0, QStringLiteral("Mjesto:"));
    put(1, 1, wb_print::Place(conn_, v("JED").toString()));
    put(2, 0, QStringLiteral("Datum:"));
    put(2, 1, sy_format::Format(v("DAT").toDateTime().date(), QStringLiteral("dd.mm.yyyy")));
    put(3, 0, QStringLiteral("Tip obračuna:"));
    put(3, 1,
        fmt("TIP", QStringLiteral("#")) +
            (num("TIP") == 1 ? QStringLiteral(".obračun otkupa žitarice") : QString()));
    const vaga_odv::Goods goods = vaga_odv::GoodsOf(conn_, text("ART"));
    QString goodsText = text("ART") + QLatin1Char('.') + goods.name.trimmed();
    if (goods.grain && !text("ROD").isEmpty()) goodsText += QStringLiteral(", Rod:") + text("ROD");
    put(4, 0, QStringLiteral("Roba:"));
    put(4, 1, goodsText);
    const auto party = [&](size_t row, const char* label, const char* column) {
      put(row, 0, QString::fromUtf8(label));
      const QStringList lines = vagarinka::PartyLines(conn_, text(column));
      for (int i = 0; i < lines.size(); ++i) put(row + size_t(i), 1, lines[i]);
    };
    party(6, "Vlasnik:", "PARVLA");
    if (!o_.leaveOutDeliverer) party(10, "Isporučitelj:", "PARISP");
    party(14, "Primatelj:", "PARPRI");

    size_t r = 0;
    const auto param = [&](const QString& label, const QString& value) {
      put(r, 2, label);
      put(r, 3, value);
    };
    if (num("ULKALO") != 0) {
      ++r;
      param(QStringLiteral("Ulazni kalo:"), fmt("ULKALO", kPercent) + QLatin1Char('%'));
    }
    if (num("IZKALO") != 0) {
      ++r;
      param(QStringLiteral("Izlazni kalo:"), fmt("IZKALO", kPercent) + QLatin1Char('%'));
    }
    ++r;
    for (int p : present_) {
      ++r;
      param(QString::fromUtf8(kParameterNames[p]),
            format(v(QStringLiteral("DEF") + suffix(p)), kPercent) +
                (p == vaga_standard::HEK ? QStringLiteral("kg/hl") : QStringLiteral("%")));
    }
    r += 2;
    const QString priceFormat = QStringLiteral("###,###,##0.000;;#;#");
    if (num("OTKCIJ") != 0)
      param(QStringLiteral("Otkupna cijena:"),
            fmt("OTKCIJ", priceFormat) + QLatin1Char(' ') + priceUnit());
    if (hidePrice())
      param(QStringLiteral("Otkupna cijena:"),
            fmt("RASUKCIJ", priceFormat) +
                (num("OTKCIJ") != 0 ? QLatin1Char(' ') + priceUnit() : QString()));
    if (num("TROOTK") != 0) {
      r += r > 14 ? 1 : 2;
      param(QStringLiteral("Trošak ulaza:"),
            fmt("TROOTK", kAmount) + QLatin1Char(' ') + costUnit());
    }
    // Every cost is printed, even when the rows run out.
    if (num("TROIZL") != 0) {
      ++r;
      param(QStringLiteral("Trošak izlaza:"),
            fmt("TROIZL", kAmount) + QLatin1Char(' ') + costUnit());
    }

    ReportTable t(QStringLiteral("<15%|<50%|>15%|<20%"));
    for (const auto& cells : rows) {
      ReportRow& row = t.addRow({cells[0], cells[1], cells[2], cells[3]});
      row.cells[0].font = Font(10, true);
      row.cells[1].font = Font(10, false, "Courier New");
      row.cells[2].font = Font(8, true);
      row.cells[3].font = Font(8, false, "Courier New");
    }
    doc_.addTable(t);
  }

  // Price and amount columns of the notes: only with a table price and few analyses.
  bool rowPrices() const { return tablePrice() && present_.size() <= 6; }

  void notes() {
    Gap(doc_);
    heading(QStringLiteral("Odvage"), QStringLiteral("<100%"));
    const QString rowFormat = QStringLiteral(
        "<+3%|<+9%|<+7%|>+10%|>+7%|>+10%|>+5.4%|>+5.4%|>+5.4%|>+5.4%|>+5.4%|>+5.4%|>+5.4%|>+5.4%|"
        ">+5.4%|>+5.4%");
    ReportTable captions(rowFormat, TableBorder::All);
    QStringList c = {QStringLiteral("Rb"),
                     QStringLiteral("Datum"),
                     QStringLiteral("Broj odvage"),
                     QStringLiteral("Naturalno (kg)"),
                     QStringLiteral("Ulazni kalo (kg)"),
                     QStringLiteral("Količina za obračun (kg)")};
    for (int p : present_) c << QString::fromUtf8(kNoteCaptions[p]);
    const int priceColumn = int(c.size());
    if (rowPrices())
      c << QStringLiteral("Otkupna cijena")
        << (euro_ ? QStringLiteral("Otkupni iznos (EUR)") : QStringLiteral("Otkupni iznos (kn)"));
    while (c.size() < 16) c << QString();
    ReportRow& cr = captions.addRow(c);
    sized(cr, 7);
    if (rowPrices()) cr.cells[size_t(priceColumn) + 1].span = 2;
    doc_.addTable(captions);

    Recordset rows;
    rows.Open(QStringLiteral("SELECT * FROM ") + RowTable() +
                  QStringLiteral(" WHERE VAGAPOBR_JED = ? AND VAGAPOBR_ISP = ? AND "
                                 "VAGAPOBR_RBR = ? ORDER BY VAGAPOBR_JED, VAGAPOBR_ISP, "
                                 "VAGAPOBR_RBR, VAGAPOBR_POZ, AUTOID"),
              conn_, {v("JED"), v("ISP"), v("RBR")}, RsLock::ReadOnly);
    Currency sum;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
      const auto f = [&rows](const QString& column) {
        return rows.Fields(QStringLiteral("VAGAPOBR_") + column).Value();
      };
      QStringList cells = {
          format(f(QStringLiteral("POZ")), QStringLiteral("#####0")) + QLatin1Char('.'),
          sy_format::Format(f(QStringLiteral("ODVDAT")).toDateTime().date(),
                            QStringLiteral("dd.mm.yyyy")),
          format(f(QStringLiteral("ODVRBR")), QStringLiteral("000000")),
          format(f(QStringLiteral("ODVNAT")), QStringLiteral("###########0")),
          format(f(QStringLiteral("ODVKAL")), QStringLiteral("###########0")),
          format(f(QStringLiteral("ODVOBK")), QStringLiteral("###########0"))};
      for (int p : present_) cells << format(f(QStringLiteral("ODV") + suffix(p)), kAnalysis);
      // The row's amount: per tonne from 2023, per kilogram before.
      const Currency price = toCurrency(f(QStringLiteral("OTKCIJ")));
      const double quantity = f(QStringLiteral("ODVOBK")).toDouble();
      const Currency amount = Currency::fromDouble(euro_ ? quantity / 1000.0 * price.toDouble()
                                                         : quantity * price.toDouble())
                                  .roundTo(2);
      sum += amount;
      if (rowPrices()) cells << format(price, kAmount) << format(amount, kAmount);
      while (cells.size() < 16) cells << QString();
      ReportTable t(rowFormat, TableBorder::All);
      ReportRow& r = t.addRow(cells);
      sized(r, 8);
      if (rowPrices()) r.cells[size_t(priceColumn) + 1].span = 2;
      doc_.addTable(t);
      if (!doc_.keepGoing()) return;
    }

    ReportTable total(QStringLiteral("<+19%|>+10%|>+7%|>+10%|>+5.4%|>+5.4%|>+5.4%|>+5.4%|>+5.4%|"
                                     ">+5.4%|>+5.4%|>+5.4%|>+5.4%|>+5.4%"),
                      TableBorder::All);
    QStringList cells = {QStringLiteral("Ukupno"), fmt("UKNAT", QStringLiteral("###########0")),
                         fmt("UKKAL", QStringLiteral("###########0")),
                         fmt("UKOBK", QStringLiteral("###########0"))};
    for (int p : present_) cells << format(v(QStringLiteral("UK") + suffix(p)), kAnalysis);
    const int sumColumn = int(cells.size()) + 1;
    const bool totalPrices = tablePrice() && present_.size() <= 8;
    if (totalPrices) cells << QString() << format(sum, kAmount);
    while (cells.size() < 14) cells << QString();
    ReportRow& tr = total.addRow(cells);
    sized(tr, 8);
    if (totalPrices) tr.cells[size_t(sumColumn)].span = 2;
    doc_.addTable(total);
  }

  void reduction() {
    Gap(doc_);
    heading(QStringLiteral("Svođenje na standard"), QStringLiteral("<56%"));
    ReportTable captions(kFour, TableBorder::All);
    sized(captions.addRow({QStringLiteral("Analiza"), QStringLiteral("Količina (kg)"),
                           priceCaption(), QString()}),
          8);
    doc_.addTable(captions);
    ReportTable t(kFour, TableBorder::All);
    const auto line = [&](const QString& name, const QString& quantity, const QString& price) {
      sized(t.addRow({name, quantity, hidePrice() ? QString() : price, QString()}), 8);
    };
    for (int p : present_) {
      if (p >= vaga_standard::kFactorProperties) continue;
      line(QString::fromUtf8(kReductionNames[p]),
           format(v(QStringLiteral("STD") + suffix(p) + QStringLiteral("KOL")), kWhole),
           format(v(QStringLiteral("STD") + suffix(p) + QStringLiteral("CIJ")), kRate));
    }
    if (num("STDTROSUS") != 0)
      line(QStringLiteral("Trošak sušenja"), QString(), fmt("STDTROSUS", kRate));
    if (num("STDBONCIJ") != 0)
      line(QStringLiteral("Bonus cijena"), QString(), fmt("STDBONCIJ", kRate));
    if (t.rowCount() > 0) doc_.addTable(t);
    ReportTable total(kFour, TableBorder::All);
    sized(total.addRow({QStringLiteral("Ukupno"), fmt("STDUKKOL", kWhole),
                        hidePrice() ? QString() : fmt("STDUKCIJ", kRate), QString()}),
          8);
    doc_.addTable(total);
  }

  void exitShrinkage() {
    Gap(doc_);
    ReportTable t(kFour, TableBorder::All);
    sized(t.addRow({QStringLiteral("Izlazni kalo"), fmt("IKUKKOL", kWhole), QString(), QString()}),
          8);
    doc_.addTable(t);
  }

  void available() {
    Gap(doc_);
    ReportTable t(kFour, TableBorder::All);
    sized(t.addRow({QStringLiteral("Na raspolaganju"), QStringLiteral("Količina (kg)"),
                    priceCaption(), amountCaption()}),
          8);
    sized(t.addRow({QStringLiteral("Ukupno"), fmt("RASUKKOL", kWhole),
                    fmt("RASUKCIJ", QStringLiteral("###,###,##0.0000;;#;#")),
                    fmt("RASUKIZN", kAmount)}),
          8);
    doc_.addTable(t);
  }

  void tax() {
    if (num("TIP") != 3 && !text("RASPDVSIF").isEmpty()) {
      ReportTable t(kRight, TableBorder::Box);
      sized(t.addRow({QStringLiteral("Ukupno:"), fmt("RASUKIZN", kAmount)}), 8);
      sized(t.addRow({QStringLiteral("PDV ") + fmt("RASPDVSTO", QStringLiteral("##0.00")) +
                          QStringLiteral("%:"),
                      fmt("RASPDVIZN", kAmount)}),
            8);
      sized(t.addRow({QStringLiteral("Sveukupno:"), fmt("RASSVEIZN", kAmount)}), 8);
      doc_.addTable(t);
    }
    Gap(doc_);
  }

  void conversion() {
    const QString year = QString::number(o_.year);
    const QString rate = sy_util::TecajEurTekst(year);
    if (rate.isEmpty() ||
        !(sy_util::IsGodinaPrijeEura(year) || sy_util::IsGodinaUvodjenjaEura(year)))
      return;
    Gap(doc_);
    ReportTable t(kLeftRight, TableBorder::All);
    sized(t.addRow({rate, format(sy_util::PretvoriEur(toCurrency(v("RASSVEIZN")), year), kAmount) +
                              QLatin1Char(' ') + sy_util::ValutaGodine(year)}),
          8);
    doc_.addTable(t);
  }

  void costs() {
    if (num("OOTPRICIJ") == 0 && num("OOTIZLCIJ") == 0 && num("OOTSUSIZN") == 0) return;
    Gap(doc_);
    heading(QStringLiteral("Obračun troškova"), QStringLiteral("<100%"));
    ReportTable captions(kFour, TableBorder::All);
    // Amounts are amounts in the year's currency, not per tonne.
    sized(captions.addRow(
              {QStringLiteral("Naziv troška"), QStringLiteral("Količina (kg)"),
               euro_ ? QStringLiteral("Cijena (EUR/tona)") : QStringLiteral("Cijena (kn/tona)"),
               amountCaption()}),
          8);
    doc_.addTable(captions);
    const auto line = [&](const QString& name, const QString& quantity, const char* price,
                          const char* amount) {
      ReportTable t(kFour, TableBorder::All);
      sized(t.addRow({name, quantity, fmt(price, kAmount), fmt(amount, kAmount)}), 8);
      doc_.addTable(t);
    };
    line(QStringLiteral("Trošak ulaza"), fmt("OOTPRIKOL", kWhole), "OOTPRICIJ", "OOTPRIIZN");
    line(QStringLiteral("Trošak izlaza"), fmt("OOTIZLKOL", kWhole), "OOTIZLCIJ", "OOTIZLIZN");
    if (num("OOTSUSIZN") != 0)
      line(QStringLiteral("Trošak sušenja"), QString(), "OOTSUSCIJ", "OOTSUSIZN");
    ReportTable t(kRight, TableBorder::Box);
    const Currency sum =
        (toCurrency(v("OOTPRIIZN")) + toCurrency(v("OOTIZLIZN")) + toCurrency(v("OOTSUSIZN")))
            .roundTo(2);
    sized(t.addRow({QStringLiteral("Ukupno:"), format(sum, kAmount)}), 8);
    sized(t.addRow({QStringLiteral("PDV ") + fmt("OOTPDVSTO", QStringLiteral("##0.00")) +
                        QStringLiteral("%:"),
                    fmt("OOTPDVIZN", kAmount)}),
          8);
    sized(t.addRow({QStringLiteral("Sveukupno:"), fmt("OOTSVEIZN", kAmount)}), 8);
    doc_.addTable(t);
    Gap(doc_);
  }

  void remark() {
    const QString m = v("MTXT").toString();
    if (m.trimmed().isEmpty()) return;
    ReportTable t(QStringLiteral("<+100%"));
    sized(t.addRow({m}), 8);
    doc_.addTable(t);
    Gap(doc_);
  }

  void statement(const char* headingText, const char* textColumn, const QString& builtIn) {
    const QString body = wb_print::StatementText(conn_, settings_, textColumn, builtIn);
    ReportTable t(QStringLiteral("<+100%"));
    sized(t.addRow({QString::fromUtf8(headingText)}), 8, true);
    sized(t.addRow({body}), 7);
    doc_.addTable(t);
    Gap(doc_);
    ReportTable sign(QStringLiteral("<+100%"));
    sized(sign.addRow({QString(40, QLatin1Char('_'))}), 7);
    sized(sign.addRow({QString(20, QLatin1Char(' ')) + QStringLiteral("potpis")}), 7);
    doc_.addTable(sign);
    Gap(doc_);
  }

  ReportDocument& doc_;
  DbConnection& conn_;
  Recordset& s_;
  const std::optional<codelist::Record>& settings_;
  const Options& o_;
  const bool euro_;
  std::vector<int> present_;
};

}  // namespace

QString HeaderTable() {
  const QString year = codelookup::businessYear();
  return year.isEmpty() ? QString() : QStringLiteral("VAGAZOBR") + year;
}

QString RowTable() {
  const QString year = codelookup::businessYear();
  return year.isEmpty() ? QString() : QStringLiteral("VAGAPOBR") + year;
}

bool OpenSettlements(Recordset& settlements, DbConnection& conn, const QString& unit,
                     const QString& kind, int from, int to) {
  return settlements.Open(
      QStringLiteral("SELECT * FROM ") + HeaderTable() +
          QStringLiteral(" WHERE VAGAZOBR_JED = ? AND VAGAZOBR_ISP = ? AND VAGAZOBR_RBR >= ? AND "
                         "VAGAZOBR_RBR <= ? ORDER BY VAGAZOBR_JED, VAGAZOBR_ISP, VAGAZOBR_RBR"),
      conn, {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), from, to}, RsLock::ReadOnly);
}

void Build(ReportDocument& doc, DbConnection& conn, Recordset& settlements,
           const std::optional<codelist::Record>& settings, const Options& options) {
  const QString printed =
      wb_print::SetUp(doc, 720, 360, options.printDate, QStringLiteral("Tiskano: "));
  const bool single = settlements.RecordCount() == 1;
  int firstPage = 1;
  // A range counts the pages of each settlement; one settlement gets "i/n" at the end.
  doc.onPageStart = [&](ReportDocument& d) {
    d.setFooterText(single ? printed
                           : printed + QStringLiteral("||Stranica: ") +
                                 QString::number(d.currentPage() - firstPage + 1));
  };
  doc.startDoc();
  bool first = true;
  for (settlements.MoveFirst(); !settlements.Eof(); settlements.MoveNext()) {
    if (!first) {
      firstPage = doc.currentPage() + 1;
      doc.newPage();
    }
    first = false;
    Block(doc, conn, settlements, settings, options).draw();
    if (!doc.keepGoing()) break;
  }
  doc.endDoc();
  doc.onPageStart = nullptr;
  if (single && !doc.aborted()) {
    const int n = doc.pageCount();
    const ReportFont body = doc.font;
    doc.font.size = 8;
    for (int i = 0; i < n; ++i) {
      doc.beginOverlay(i);
      const double y = doc.pageHeight() - doc.pageSetup.marginBottom + 120;
      doc.textBox(QStringLiteral("Stranica: ") + QString::number(i + 1) + QLatin1Char('/') +
                      QString::number(n),
                  QRectF(doc.pageSetup.marginLeft, y, doc.bodyWidth(), 300));
      doc.endOverlay();
    }
    doc.font = body;
  }
}

}  // namespace obrblok
