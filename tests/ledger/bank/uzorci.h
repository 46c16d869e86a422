#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Small statement files written for the tests: camt.053 entries, national XML transactions
// and HUB3 records.
namespace uzorci {

struct Camt {
  QString cdi = QStringLiteral("CRDT");
  QString amt = QStringLiteral("100.00");
  QString ccy = QStringLiteral("EUR");
  QString sts = QStringLiteral("BOOK");
  QString valDt = QStringLiteral("2024-03-05");
  QString bookDt;
  QString dbtrNm, dbtrIban, cdtrNm, cdtrIban;
  QString ref, text;
  // The first TxDtls's own amount ("" for none), and further TxDtls of the entry: their
  // amounts and counterparties' IBANs.
  QString txAmt;
  QList<QPair<QString, QString>> more;
};

// One Ntry element; p is the namespace prefix with its colon ("" for none).
inline QString camtNtry(const Camt& e, const QString& p = QString()) {
  const auto el = [&](const QString& name, const QString& body) {
    return QStringLiteral("<%1%2>%3</%1%2>").arg(p, name, body);
  };
  const auto tx = [&](const QString& amt, const QString& iban, bool first) {
    QString parties;
    if (first) {
      if (!e.dbtrNm.isEmpty() || !e.dbtrIban.isEmpty())
        parties +=
            el("Dbtr", el("Nm", e.dbtrNm)) + el("DbtrAcct", el("Id", el("IBAN", e.dbtrIban)));
      if (!e.cdtrNm.isEmpty() || !e.cdtrIban.isEmpty())
        parties += el("Cdtr", el("Pty", el("Nm", e.cdtrNm))) +
                   el("CdtrAcct", el("Id", el("IBAN", e.cdtrIban)));
    } else {
      parties +=
          el(e.cdi == QLatin1String("CRDT") ? "DbtrAcct" : "CdtrAcct", el("Id", el("IBAN", iban)));
    }
    QString body;
    if (!amt.isEmpty())
      body += el("AmtDtls",
                 el("TxAmt", QStringLiteral("<%1Amt Ccy=\"%2\">%3</%1Amt>").arg(p, e.ccy, amt)));
    body += el("RltdPties", parties);
    body +=
        el("RmtInf", el("Strd", el("CdtrRefInf", el("Ref", e.ref)) + el("AddtlRmtInf", e.text)));
    return el("TxDtls", body);
  };
  QString details = tx(e.txAmt, QString(), true);
  for (const auto& [amt, iban] : e.more) details += tx(amt, iban, false);
  QString dates;
  if (!e.bookDt.isEmpty()) dates += el("BookgDt", el("Dt", e.bookDt));
  if (!e.valDt.isEmpty()) dates += el("ValDt", el("Dt", e.valDt));
  return el("Ntry", QStringLiteral("\n") +
                        QStringLiteral("<%1Amt Ccy=\"%2\">%3</%1Amt>").arg(p, e.ccy, e.amt) +
                        el("CdtDbtInd", e.cdi) + el("Sts", e.sts) + dates +
                        el("NtryDtls", details)) +
         QStringLiteral("\n");
}

// One Stmt element with its entries.
inline QString camtStmt(const QString& id, const QString& seq, const QString& created,
                        const QString& iban, const QString& entries, const QString& p = QString()) {
  return QStringLiteral(
             "<%1Stmt>\n<%1Id>%2</%1Id>\n<%1LglSeqNb>%3</%1LglSeqNb>\n<%1CreDtTm>%4</%1CreDtTm>\n"
             "<%1Acct><%1Id><%1IBAN>%5</%1IBAN></%1Id><%1Ccy>EUR</%1Ccy></%1Acct>\n")
             .arg(p, id, seq, created, iban) +
         entries + QStringLiteral("</%1Stmt>\n").arg(p);
}

inline QByteArray camtDocument(const QString& statements, const QString& p = QString()) {
  const QString ns =
      p.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + p.left(p.size() - 1);
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1Document %2=\""
                         "urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n<%1BkToCstmrStmt>\n"
                         "<%1GrpHdr><%1MsgId>M1</%1MsgId></%1GrpHdr>\n")
              .arg(p, ns) +
          statements + QStringLiteral("</%1BkToCstmrStmt>\n</%1Document>\n").arg(p))
      .toUtf8();
}

struct Promet {
  QString oznaka = QStringLiteral("P");
  QString iznos = QStringLiteral("100,00");
  QString datum = QStringLiteral("20240305");
  QString naziv, partija, opis, model, broj;
};

inline QString xmlPromet(const Promet& p) {
  return QStringLiteral(
             "<Promet>\n<DatumKnjizenja>%1</DatumKnjizenja><DatumIzvrsenja>%1</DatumIzvrsenja>"
             "<Naziv>%2</Naziv><PartijaPrometa>%3</PartijaPrometa><OpisPlacanja>%4</OpisPlacanja>"
             "<PNBPrimatelja><Model>%5</Model><Broj>%6</Broj></PNBPrimatelja>"
             "<IznosPrometa><Oznaka>%7</Oznaka><Iznos>%8</Iznos></IznosPrometa>\n</Promet>\n")
      .arg(p.datum, p.naziv, p.partija, p.opis, p.model, p.broj, p.oznaka, p.iznos);
}

inline QString xmlIzvod(const QString& rbr, const QString& datum, const QString& iban,
                        const QString& prometi, const QString& valuta = QStringLiteral("EUR")) {
  return QStringLiteral(
             "<Izvod>\n<Naziv>Tvrtka</Naziv><IBAN>%1</IBAN><RedniBroj>%2</RedniBroj>"
             "<DatumIzvoda>%3</DatumIzvoda>\n<Sekcije><Sekcija><OznakaValute>%4</OznakaValute>"
             "<Prometi>\n")
             .arg(iban, rbr, datum, valuta) +
         prometi + QStringLiteral("</Prometi></Sekcija></Sekcije>\n</Izvod>\n");
}

inline QByteArray xmlDocument(const QString& izvodi, const QString& root = "Izvodi") {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>\n").arg(root) + izvodi +
          QStringLiteral("</%1>\n").arg(root))
      .toUtf8();
}

// A HUB3 record of 1000 characters: the fields at their 1-based positions, the type last.
inline QString hub3(const char* type, const QList<QPair<int, QString>>& fields = {}) {
  QString l(1000, QLatin1Char(' '));
  for (const auto& [pos, text] : fields) l.replace(pos - 1, text.size(), text);
  l.replace(997, 3, QLatin1String(type));
  return l;
}

// A transaction record: direction, counterparty account and name, sign, amount in
// hundredths (15 digits), payee's reference and description.
inline QString hub3Promet(const QString& smjer, const QString& racun, const QString& naziv,
                          const QString& predznak, qint64 stotinke, const QString& poziv,
                          const QString& opis) {
  return hub3("905", {{1, smjer},
                      {3, racun},
                      {37, naziv},
                      {227, predznak},
                      {228, QStringLiteral("%1").arg(stotinke, 15, 10, QLatin1Char('0'))},
                      {269, poziv},
                      {299, opis}});
}

inline QString hub3Izvod(const QString& datum) {
  return hub3("903", {{173, datum}});
}

}  // namespace uzorci
