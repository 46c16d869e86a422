#include "weighbridge/reports/purchaseblock.h"

#include <memory>

#include "company/currencyvalue.h"
#include "company/dbfirstrow.h"
#include "company/dbvalue.h"
#include "company/recordset.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "core/sy_util_text.h"
#include "report/paymentbarcode.h"
#include "report/reportbarcode.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "weighbridge/reports/printparts.h"

namespace otkblok {

namespace {

using wb_print::Font;
using wb_print::Gap;

const QColor kGrey(215, 215, 215);
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");

struct Partner {
  QString name, street, country, postCode, place, oib, mbr, iban;
};

Partner partner(DbConnection& conn, const QString& code) {
  const DbFirstRow p = QueryFirstRow(
      conn,
      QStringLiteral("SELECT PART_NAZ, PART_ULI, PART_DRZ, PART_PTT, PART_MJE, PART_OIB, "
                     "PART_MBR, PART_IBAN FROM PART WHERE PART_SIF = ?"),
      {sy_util::FixLen(code, 10)});
  const auto v = [&p](int i) { return p.value(i).toString(); };
  return {v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7)};
}

using dbvalue::toCurrency;

QVariant field(Recordset& s, const char* column) {
  return s.Fields(QStringLiteral("VAGAZOBR_") + QLatin1String(column)).Value();
}

QString sessionCurrency(int year) {
  return year >= 2023 ? QStringLiteral("EUR") : QStringLiteral("KN");
}

void sized(ReportRow& r, double size, bool bold = false) {
  for (ReportCell& c : r.cells) c.font = Font(size, bold);
}

void block(ReportDocument& doc, DbConnection& conn, Recordset& s,
           const std::optional<codelist::Record>& settings, const Options& o) {
  const Partner buyer = partner(conn, field(s, "PARPRI").toString());
  const Partner seller = partner(conn, field(s, "PARVLA").toString());
  const QVariant amount = field(s, "RASUKIZN");
  const QDate date = field(s, "DAT").toDateTime().date();

  ReportTable title(QStringLiteral("^100%"), TableBorder::Box);
  sized(title.addRow({QStringLiteral("OTKUPNI BLOK")}), 12, true);
  sized(title.addRow({QStringLiteral("za otkup poljoprivrednih proizvoda")}), 10);
  doc.addTable(title);
  Gap(doc);

  ReportTable number(QStringLiteral("<50%|<20%|<30%"), TableBorder::All);
  sized(number.addRow({QString(), QStringLiteral("Broj otkupa:"),
                       sy_format::Format(field(s, "RBR"), QStringLiteral("#####0")).trimmed() +
                           QLatin1Char('/') + date.toString(QStringLiteral("yyyy"))}),
        10);
  sized(number.addRow({QString(), QStringLiteral("Datum otkupa:"),
                       sy_format::Format(date, QStringLiteral("dd.mm.yyyy"))}),
        10);
  sized(number.addRow({QString(), QStringLiteral("Mjesto otkupa:"),
                       wb_print::Place(conn, field(s, "JED").toString())}),
        10);
  doc.addTable(number);
  Gap(doc);

  ReportTable captions(QStringLiteral("^50%|^50%"), TableBorder::All);
  sized(captions.addRow({QStringLiteral("Kupac"), QStringLiteral("Prodavatelj")}), 10, true);
  sized(captions.addRow(
            {QString(), QStringLiteral("(ime i prezime nositelja OPG-a, adresa i MIBPG)")}),
        10);
  doc.addTable(captions);
  ReportTable parties(QStringLiteral("<50%|<50%"), TableBorder::All);
  const QStringList left = {buyer.name, buyer.street,
                            buyer.postCode + QLatin1Char(' ') + buyer.place,
                            QStringLiteral("OIB: ") + buyer.oib, QString()};
  const QStringList right = {
      seller.name, seller.street, seller.postCode + QLatin1Char(' ') + seller.place,
      QStringLiteral("MIBPG: ") + seller.mbr + QStringLiteral("   OIB: ") + seller.oib,
      QStringLiteral("IBAN: ") + seller.iban};
  for (int i = 0; i < 5; ++i) sized(parties.addRow({left[i], right[i]}), 10);
  doc.addTable(parties);
  Gap(doc);

  const QString goodsFormat = QStringLiteral("^+8%|<+32%|^+8%|>+12%|>+12%|>+14%|>+14%");
  ReportTable goodsCaptions(goodsFormat, TableBorder::All);
  for (const QStringList& row :
       {QStringList{QStringLiteral("Red."), QStringLiteral("Vrsta poljoprivrednog"), QString(),
                    QString(), QString(), QStringLiteral("Jedinična"), QString()},
        QStringList{QStringLiteral("br."), QStringLiteral("proizvoda"), QStringLiteral("JM"),
                    QStringLiteral("Količina"), QStringLiteral("Kvaliteta"),
                    QStringLiteral("cijena"),
                    QStringLiteral("Svota u ") + sessionCurrency(o.year)}}) {
    ReportRow& r = goodsCaptions.addRow(row);
    sized(r, 8);
    for (ReportCell& c : r.cells) {
      c.fill = kGrey;
      c.align = Qt::AlignHCenter;
    }
  }
  doc.addTable(goodsCaptions);
  ReportTable goods(goodsFormat, TableBorder::All);
  sized(goods.addRow(
            {QStringLiteral("1."), field(s, "NART").toString(), QStringLiteral("kg"),
             sy_format::Format(field(s, "RASUKKOL"), kAmount), QString(),
             sy_format::Format(field(s, "RASUKCIJ"), QStringLiteral("###,###,##0.0000;;#;#")),
             sy_format::Format(amount, kAmount)}),
        8);
  doc.addTable(goods);

  const QString totalFormat = QStringLiteral(">+86%|>+14%");
  ReportTable total(totalFormat, TableBorder::All);
  for (const QStringList& row :
       {QStringList{QString(), QString()},
        QStringList{QStringLiteral("UKUPNO:"), sy_format::Format(amount, kAmount)}}) {
    ReportRow& r = total.addRow(row);
    sized(r, 8);
    r.cells[0].fill = kGrey;
  }
  doc.addTable(total);
  Gap(doc);

  const QString year = QString::number(o.year);
  const QString rate = sy_util::TecajEurTekst(year);
  if (!rate.isEmpty() &&
      (sy_util::IsGodinaPrijeEura(year) || sy_util::IsGodinaUvodjenjaEura(year))) {
    ReportTable conversion(totalFormat, TableBorder::All);
    ReportRow& r = conversion.addRow(
        {rate, sy_format::Format(sy_util::PretvoriEur(toCurrency(amount), year), kAmount) +
                   QLatin1Char(' ') + sy_util::ValutaGodine(year)});
    sized(r, 8);
    r.cells[0].fill = kGrey;
    doc.addTable(conversion);
  }

  Gap(doc);
  const QString statement =
      wb_print::StatementText(conn, settings, "DOBR_DEFTXT1", wb_print::IncomeStatement());
  ReportTable izjava(QStringLiteral("<100%"), TableBorder::All);
  sized(izjava.addRow({QStringLiteral("IZJAVA PRODAVATELJA:")}), 10);
  sized(izjava.addRow({statement}), 10);
  doc.addTable(izjava);

  ReportTable signatures(QStringLiteral("<50%|<50%"), TableBorder::All);
  sized(
      signatures.addRow({QStringLiteral("Kupac (potpis i pečat)"), QStringLiteral("Prodavatelj")}),
      10, true);
  sized(signatures.addRow({QString(), QString()}), 10);
  sized(signatures.addRow({QString(), QString()}), 10);
  doc.addTable(signatures);
  Gap(doc);

  if (!settings || settings->value(QStringLiteral("DOBR_CODZAPLA")).toInt() != 1) return;
  const QByteArray payload = BarcodePayload(conn, s, o.year);
  if (payload.isEmpty()) return;  // nothing payable: no barcode asks the seller to pay
  auto symbol =
      std::make_shared<BarcodeSymbol>(BarcodeSymbol::encode(BarcodeSymbol::Pdf417, payload));
  if (!symbol->ok()) return;
  ReportTable code(QStringLiteral("<100%"));
  ReportRow& r = code.addRow({QString()});
  r.cells[0].barcode = symbol;
  r.cells[0].pictureSize = QSizeF(4384, 1096);
  r.cells[0].valign = Qt::AlignTop;
  r.minHeight = 1096;
  doc.addTable(code);
  ReportTable caption(QStringLiteral("<100%"));
  ReportRow& cr = caption.addRow({QStringLiteral("2D kod za plaćanje")});
  sized(cr, 8);
  cr.cells[0].valign = Qt::AlignTop;
  doc.addTable(caption);
  Gap(doc);
}

}  // namespace

QByteArray BarcodePayload(DbConnection& conn, Recordset& s, int year) {
  const Partner buyer = partner(conn, field(s, "PARPRI").toString());
  const Partner seller = partner(conn, field(s, "PARVLA").toString());
  paymentbarcode::Payment p;
  p.currency = paymentbarcode::CurrencyOfYear(year);
  p.amount = toCurrency(field(s, "RASUKIZN"));
  p.payer = {buyer.name, buyer.street, buyer.postCode, buyer.place, {}};
  p.payee = {seller.name, seller.street, seller.postCode, seller.place, seller.iban};
  const qint32 number = field(s, "RBR").toInt();
  p.reference = QString::number(number);
  p.description =
      paymentbarcode::PurchaseBlockDescription(number, field(s, "DAT").toDateTime().date());
  return paymentbarcode::Payload(p);
}

void Build(ReportDocument& doc, DbConnection& conn, Recordset& settlements,
           const std::optional<codelist::Record>& settings, const Options& options) {
  const QString printed =
      wb_print::SetUp(doc, 720, 520, options.printDate, QStringLiteral("Štampano: "));
  doc.onPageStart = [&](ReportDocument& d) {
    d.setFooterText(QLatin1Char('|') + printed + QStringLiteral("|str. 1"));
  };
  doc.startDoc();
  bool first = true;
  for (settlements.MoveFirst(); !settlements.Eof(); settlements.MoveNext()) {
    if (!first) doc.newPage();
    first = false;
    block(doc, conn, settlements, settings, options);
    if (!doc.keepGoing()) break;
  }
  doc.endDoc();
  doc.onPageStart = nullptr;
}

}  // namespace otkblok
