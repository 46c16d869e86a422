#include "partners/reports/consentform.h"

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "partners/reports/printparts.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"

namespace partner_consent {

namespace {

void text(ReportDocument& doc, const QString& s) {
  ReportTable t = partner_print::Sized(QStringLiteral("<100%"), TableBorder::None, 10);
  t.addRow({s});
  doc.addTable(t);
  doc.paragraph(QString());
}

}  // namespace

Controller LoadController(DbConnection& conn, const SyLibClsCompany& company) {
  if (SyLibClsDataBase::DatabaseTable_Exist2(conn, QStringLiteral("GDPRVOP"))) {
    const DbFirstRow r = QueryFirstRow(
        conn, QStringLiteral("SELECT GDPRVOP_NAZ, GDPRVOP_ULI, GDPRVOP_PTT, GDPRVOP_MJE, "
                             "GDPRVOP_OIB, GDPRVOP_TEL, GDPRVOP_EMA FROM GDPRVOP"));
    if (r.found()) {
      auto v = [&r](int i) { return r.value(i).toString().trimmed(); };
      return {v(0), v(1), v(2), v(3), v(4), v(5), v(6)};
    }
  }
  return {company.CompanyNaz.trimmed(), company.CompanyUli.trimmed(), company.CompanyPtt.trimmed(),
          company.CompanyMje.trimmed(), company.CompanyOib.trimmed(), company.CompanyTel.trimmed(),
          company.CompanyMail.trimmed()};
}

QStringList DataKinds() {
  return {QStringLiteral("1. Ime i prezime"),
          QStringLiteral("2. Adresa"),
          QStringLiteral("3. OIB"),
          QStringLiteral("4. Kontakt telefon"),
          QStringLiteral("5. Kontakt e-mail adresa"),
          QStringLiteral("6. IBAN")};
}

QStringList DataList(const QVector<bool>& ticked) {
  QStringList slots;
  const QStringList kinds = DataKinds();
  for (int i = 0; i < kinds.size() && i < ticked.size(); ++i)
    if (ticked[i]) slots << QStringLiteral("%1. %2").arg(slots.size() + 1).arg(kinds[i].mid(3));
  while (slots.size() < 10) slots << QString();
  return slots;
}

void PrintConsent(ReportDocument& doc, const Controller& c, const QString& purpose,
                  const QVector<bool>& ticked) {
  ReportTable title = partner_print::Sized(QStringLiteral("^100%"), TableBorder::None, 14, true);
  title.addRow({QStringLiteral("PRIVOLA")});
  title.addRow({QStringLiteral("za korištenje osobnih podataka")});
  title.row(1).cells[0].font.size = 12;
  doc.addTable(title);
  doc.paragraph(QString());
  text(doc, QStringLiteral("Potpisom ove izjave dajem privolu voditelju osobnih podataka:"));
  ReportTable who = partner_print::Sized(QStringLiteral("<100%"), TableBorder::None, 10, true);
  for (const QString& line :
       {c.naz, c.uli, c.ptt + QLatin1Char(' ') + c.mje, QStringLiteral("OIB:") + c.oib,
        QStringLiteral("Telefon:") + c.tel, QStringLiteral("E-mail:") + c.ema})
    who.addRow({line});
  doc.addTable(who);
  doc.paragraph(QString());
  text(doc, QStringLiteral("da prikuplja i obrađuje moje osobne podatke i to:"));
  ReportTable data = partner_print::Sized(QStringLiteral("<50%|<50%"), TableBorder::BoxColumns, 10);
  for (const QString& slot : DataList(ticked)) data.addRow({slot, QString()});
  data.addRow({QStringLiteral(" "), QString()});
  doc.addTable(data);
  doc.paragraph(QString());
  text(doc, QStringLiteral("u svrhu:"));
  ReportTable why = partner_print::Sized(QStringLiteral("<100%"), TableBorder::Box, 10);
  why.addRow({purpose});
  why.addRow({QStringLiteral(" ")});
  doc.addTable(why);
  doc.paragraph(QString());
  text(doc, QStringLiteral(
                "Navedeni osobni podaci mogu se koristiti isključivo samo u navedenu svrhu."));
  text(doc, QStringLiteral(
                "Voditelj obrade osobnih podataka poduzima sve tehničke i organizacijske mjere za "
                "zaštitu osobnih podataka. Osobne podatke čuva dok postoji pravni temelj za "
                "obradu (ova privola), a pristup im imaju samo ovlaštene osobe, isključivo u "
                "navedenu svrhu."));
  text(doc, QStringLiteral(
                "Svojim potpisom ove privole potvrđujem kako sam prije potpisivanje ove "
                "suglasnosti bio upoznat, u skladu s Općom uredbom o zaštiti podataka, s pravom "
                "na potvrdu o obradi, uvid u podatke, njihov ispravak i dopunu, prigovor na "
                "daljnju ili prekomjernu obradu, blokiranje nezakonite obrade, brisanje podataka "
                "te na primitak kopije podataka radi prijenosa drugom voditelju obrade."));
  text(doc, QStringLiteral(
                "Potvrđujem da sam od strane voditelja osobnih podataka upoznat da sve ostale "
                "informacije o obradi mogu dobiti upitom na kontakt telefon ili e-mail adresu "
                "voditelja."));
  doc.paragraph(QString());
  doc.paragraph(QString());
  ReportTable sign = partner_print::Sized(QStringLiteral("<100%"), TableBorder::None, 10);
  sign.addRow({QStringLiteral("Mjesto i datum:___________________________")});
  sign.addRow({QString()});
  sign.addRow({QStringLiteral("Ime i prezime ispitanika:____________________")});
  sign.addRow({QString()});
  sign.addRow({QStringLiteral("Potpis ispitanika:__________________________")});
  doc.addTable(sign);
  doc.paragraph(QString());
}

}  // namespace partner_consent
