#include "procurement/reports/purchaseblock.h"

#include <QDateTime>

#include "company/dbconnection.h"
#include "company/sylibclscompany.h"
#include "core/currency.h"
#include "core/format.h"
#include "procurement/documents/procdocument.h"
#include "report/reportdocument.h"
#include "report/reportoutput.h"
#include "report/reporttable.h"
#include "trade/tradedb.h"

namespace purchaseblock {

namespace {

using tradedb::key;
using tradedb::text;

const QColor kGrey(215, 215, 215);
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");

ReportFont sized(double size) {
  ReportFont f;
  f.name = QStringLiteral("Arial");
  f.size = size;
  return f;
}

void page(ReportDocument& doc, DbConnection& c, const SyLibClsCompany& company,
          const QVector<QVariant>& h) {
  const QString jed = text(h[0]).trimmed(), isp = text(h[1]).trimmed();
  const qint32 rbr = tradedb::whole(h[2]);
  const QDate dat = tradedb::date(h[3]);
  ReportTable title(QStringLiteral("^100%"), TableBorder::Box);
  title.setFont(sized(10));
  ReportRow& t = title.addRow({QStringLiteral("OTKUPNI BLOK")});
  t.font.size = 12;
  t.font.bold = 1;
  title.addRow({QStringLiteral("za otkup poljoprivrednih proizvoda")});
  doc.addTable(title);

  QVector<QVariant> row;
  QString place;
  if (tradedb::firstRow(c, QStringLiteral("PJED_MJE"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_SIF = ?"), {key(jed, 4)}, &row) == tradedb::Found::Row)
    place = text(row[0]).trimmed();
  if (place.isEmpty()) place = company.CompanyMje;
  doc.paragraph(QString());
  ReportTable data(QStringLiteral("<50%|<20%|<30%"));
  data.setFont(sized(10));
  data.addRow({QString(), QStringLiteral("Broj otkupa:"),
               QString::number(rbr) + QLatin1Char('/') + QString::number(dat.year())});
  data.addRow(
      {QString(), QStringLiteral("Datum otkupa:"), dat.toString(QStringLiteral("dd.MM.yyyy"))});
  data.addRow({QString(), QStringLiteral("Mjesto otkupa:"), place});
  doc.addTable(data);

  doc.paragraph(QString());
  ReportTable heads(QStringLiteral("^50%|^50%"));
  heads.setFont(sized(10));
  ReportRow& bold = heads.addRow({QStringLiteral("Kupac"), QStringLiteral("Prodavatelj")});
  bold.font.bold = 1;
  heads.addRow({QString(), QStringLiteral("(ime i prezime nositelja OPG-a, adresa i MIBPG)")});
  doc.addTable(heads);
  QStringList seller(4);
  if (tradedb::firstRow(
          c, QStringLiteral("PART_NAZ, PART_ULI, PART_PTT, PART_MJE, PART_OIB, PART_MBR"),
          QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"), {key(text(h[4]).trimmed(), 10)},
          &row) == tradedb::Found::Row)
    seller = {text(row[0]), text(row[1]), text(row[2]) + QLatin1Char(' ') + text(row[3]),
              QStringLiteral("MIBPG: ") + text(row[5]) + QStringLiteral("   OIB:") + text(row[4])};
  ReportTable parties(QStringLiteral("<50%|<50%"));
  parties.setFont(sized(10));
  parties.addRow({company.CompanyNaz, seller[0]});
  parties.addRow({company.CompanyUli, seller[1]});
  parties.addRow({company.CompanyPtt + QLatin1Char(' ') + company.CompanyMje, seller[2]});
  parties.addRow({QStringLiteral("OIB: ") + company.CompanyOib, seller[3]});
  doc.addTable(parties);

  doc.paragraph(QString());
  const QString lineFormat = QStringLiteral("^8%|<32%|^8%|>12%|>12%|>14%|>14%");
  ReportTable cols(QStringLiteral("^8%|^32%|^8%|^12%|^12%|^14%|^14%"), TableBorder::All);
  cols.setFont(sized(8));
  cols.addRow({QStringLiteral("Red."), QStringLiteral("Vrsta poljoprivrednog"), QString(),
               QString(), QString(), QStringLiteral("Jedinična"), QString()})
      .fill = kGrey;
  cols.addRow(
          {QStringLiteral("br."), QStringLiteral("proizvoda"), QStringLiteral("JM"),
           QStringLiteral("Količina"), QStringLiteral("Kvaliteta"), QStringLiteral("cijena"),
           procdoc::Year() < 2023 ? QStringLiteral("Svota u kn") : QStringLiteral("Svota u EUR")})
      .fill = kGrey;
  doc.addTable(cols);
  DbResult lines;
  c.query(QStringLiteral("SELECT PNAB_NART, PNAB_JART, PNAB_KOL, PNAB_NC, PNAB_NV FROM %1 WHERE "
                         "PNAB_JED = ? AND PNAB_ISP = ? AND PNAB_RBR = ? ORDER BY PNAB_JED, "
                         "PNAB_ISP, PNAB_RBR, PNAB_POZ")
              .arg(procdoc::PnabTable()),
          {key(jed, 4), key(isp, 3), rbr}, lines);
  Currency total;
  int n = 0;
  for (const auto& l : lines.rows) {
    const Currency nv = Currency::fromDouble(tradedb::num(l[4]));
    total += nv;
    ReportTable t(lineFormat, TableBorder::All);
    t.setFont(sized(8));
    t.addRow({sy_format::Format(double(++n), QStringLiteral("####")) + QLatin1Char('.'), text(l[0]),
              text(l[1]), sy_format::Format(tradedb::num(l[2]), kAmount), QString(),
              sy_format::Format(tradedb::num(l[3]), QStringLiteral("###,###,##0.00##;;#;#")),
              sy_format::Format(nv.toDouble(), kAmount)});
    doc.addTable(t);
  }
  ReportTable sum(QStringLiteral(">86%|>14%"), TableBorder::All);
  sum.setFont(sized(8));
  sum.addRow({QString(), QString()}).cells[0].fill = kGrey;
  sum.addRow({QStringLiteral("UKUPNO:"), sy_format::Format(total.toDouble(), kAmount)})
      .cells[0]
      .fill = kGrey;
  doc.addTable(sum);

  doc.paragraph(QString());
  ReportTable statement(QStringLiteral("<100%"));
  statement.setFont(sized(10));
  statement.addRow({QStringLiteral(
      "IZJAVA PRODAVATELJA: Izjavljujem da nisam porezni obveznik po čl. 18. st. 3. Zakona o "
      "porezu na dohodak i da sam upisan u Upisnik poljoprivrednih gospodarstava.")});
  doc.addTable(statement);
  ReportTable signatures(QStringLiteral("<50%|<50%"));
  signatures.setFont(sized(10));
  ReportRow& s =
      signatures.addRow({QStringLiteral("Kupac (potpis i pečat)"), QStringLiteral("Prodavatelj")});
  s.font.bold = 1;
  signatures.addRow({QString(), QString()});
  signatures.addRow({QString(), QString()});
  doc.addTable(signatures);
}

}  // namespace

bool Build(ReportDocument& doc, DbConnection& c, const SyLibClsCompany& company, const QString& jed,
           const QString& isp, qint32 from, qint32 to, bool printDate, int* documents) {
  if (documents) *documents = 0;
  DbResult headers;
  if (procdoc::ZnabTable().isEmpty() ||
      !c.query(
          QStringLiteral("SELECT ZNAB_JED, ZNAB_ISP, ZNAB_RBR, ZNAB_DAT, ZNAB_PAR FROM %1 WHERE "
                         "ZNAB_JED = ? AND ZNAB_ISP = ? AND ZNAB_RBR >= ? AND ZNAB_RBR <= ? "
                         "ORDER BY ZNAB_JED, ZNAB_ISP, ZNAB_RBR")
              .arg(procdoc::ZnabTable()),
          {key(jed.trimmed(), 4), key(isp.trimmed(), 3), from, to}, headers))
    return false;
  doc.clear();
  doc.pageSetup.landscape = false;
  doc.font = sized(10);
  doc.setHeaderText(QString());
  const QString printed =
      printDate ? QStringLiteral("Štampano: ") +
                      QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                : QString();
  // Each document is a block of its own: every page counts as page 1.
  doc.onPageStart = [printed](ReportDocument& d) {
    d.setFooterText(QLatin1Char('|') + printed + QStringLiteral("|str. 1"));
  };
  doc.startDoc();
  for (qsizetype i = 0; i < headers.rows.size(); ++i) {
    if (i > 0) doc.newPage();
    page(doc, c, company, headers.rows[i]);
    if (documents) ++*documents;
  }
  doc.endDoc();
  return true;
}

}  // namespace purchaseblock
