#include "partners/reports/mp_i_part913.h"

#include <QAction>
#include <QEventLoop>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "partners/reports/printparts.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "schema/sy_table.h"

namespace {

const char* const kQuantity = "###,###,##0.000;;#;#";
const char* const kAmount = "###,###,##0.00;;#;#";

QString columnLayout(PartnerLinesPrint::Kind kind) {
  return kind == PartnerLinesPrint::Procurement
             ? QStringLiteral("<10%|<26%|<8%|<8%|>8%|>8%|>8%|>8%|>8%|>8%")
             : QStringLiteral("<10%|<27%|<9%|<9%|>9%|>9%|>9%|>9%|>9%");
}

QString title(PartnerLinesPrint::Kind kind) {
  return kind == PartnerLinesPrint::Procurement ? QStringLiteral("NABAVA ARTIKALA ZA PARTNERA")
                                                : QStringLiteral("PRODAJA ARTIKALA ZA PARTNERA");
}

QString text(Recordset& rs, const QString& field) {
  const int i = rs.FieldIndex(field);
  return i >= 0 ? rs.Fields(i).Value().toString().trimmed() : QString();
}

}  // namespace

PartnerLinesPrint::Partner PartnerLinesPrint::Partner::Of(Recordset& rs) {
  if (rs.RecordCount() == 0 || rs.Eof() || rs.Bof()) return {};
  return {text(rs, QStringLiteral("PART_SIF")), text(rs, QStringLiteral("PART_NAZ")),
          text(rs, QStringLiteral("PART_ULI")), text(rs, QStringLiteral("PART_PTT")),
          text(rs, QStringLiteral("PART_MJE")), text(rs, QStringLiteral("PART_TEL"))};
}

PartnerLinesPrint::PartnerLinesPrint(Kind kind, const ListPrintSettings& settings,
                                     const Partner& partner, Recordset& lines, QWidget* parent)
    : ListPrintWindow(settings, parent), kind_(kind), partner_(partner), lines_(lines) {
  setObjectName(kind == Procurement ? QStringLiteral("mp_i_part913")
                                    : QStringLiteral("mp_i_part914"));
  setWindowTitle(kind == Procurement ? QStringLiteral("Nabava - ispis")
                                     : QStringLiteral("Prodaja - ispis"));
  // Nothing to choose before these prints; the PDF goes under this print's own report code.
  button(QStringLiteral("tboptions"))->setEnabled(false);
  disconnect(this, &ReportWindow::toolbarClicked, this, nullptr);
  connect(this, &ReportWindow::toolbarClicked, this, [this](const QString& key) {
    if (key == QLatin1String("tbpdf"))
      exportPdf(this->settings.exportPdf, QStringLiteral("IZV200161"));
    if (key == QLatin1String("tbxls")) exportXls(xlsName());
  });
  doc.pageSetup.landscape = kind == Procurement;
}

PartnerLinesPrint::~PartnerLinesPrint() {
  // The status view's grid stands on the first line again.
  if (lines_.RecordCount() > 0) lines_.MoveFirst();
}

void PartnerLinesPrint::show(Kind kind, Recordset& prsPART, Recordset& lines) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table121(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  PartnerLinesPrint w(kind, ListPrintSettings::FromApp(), Partner::Of(prsPART), lines);
  w.ShowModal();
}

QStringList PartnerLinesPrint::Columns(Kind kind) {
  if (kind == Procurement)
    return {QStringLiteral("Šifra"),         QStringLiteral("Naziv artikla"),
            QStringLiteral("Isprava"),       QStringLiteral("Datum"),
            QStringLiteral("Količina"),      QStringLiteral("Bruto cijena"),
            QStringLiteral("Rabat(%)"),      QStringLiteral("Neto cijena"),
            QStringLiteral("Zav.trošak(%)"), QStringLiteral("Nab.cijena")};
  return {
      QStringLiteral("Šifra"),    QStringLiteral("Naziv artikla"), QStringLiteral("Isprava"),
      QStringLiteral("Datum"),    QStringLiteral("Količina"),      QStringLiteral("Prod.cijena"),
      QStringLiteral("Rabat(%)"), QStringLiteral("CBP"),           QStringLiteral("CSP")};
}

void PartnerLinesPrint::setPageTexts() {
  doc.setHeaderText(
      sy_util::ReportHeaderText(settings.company, settings.country, settings.datumListe));
  doc.setFooterText(sy_util::ReportFooterText(QStringLiteral("IZV200161"), settings.copyright));
  InstallPageTop(doc, kind_, partner_, app().options.Ispis_BorderHeader);
}

QString PartnerLinesPrint::xlsName() const {
  return kind_ == Procurement ? QStringLiteral("PartnerNabava") : QStringLiteral("PartnerProdaja");
}

void PartnerLinesPrint::buildList(ReportSheet* side) {
  PrintRows(doc, kind_, lines_, app().options.Ispis_BorderDetails, side);
}

void PartnerLinesPrint::InstallPageTop(ReportDocument& doc, Kind kind, const Partner& partner,
                                       int borderHeader) {
  const QString format = columnLayout(kind);
  const QStringList headings = Columns(kind);
  doc.onPageStart = [=](ReportDocument& d) {
    ReportTable head = partner_print::Sized(QStringLiteral("^100%"), TableBorder::None, 12);
    head.addRow({title(kind)});
    d.addTable(head);
    d.paragraph(QString());
    ReportTable who = partner_print::Sized(QStringLiteral("<10%|<90%"), TableBorder::None, 10);
    who.addRow({QStringLiteral("Partner:"), partner.sif});
    who.addRow({QString(), partner.naz});
    who.addRow({QString(), partner.uli});
    who.addRow({QString(), partner.ptt + QLatin1Char(' ') + partner.mje});
    who.addRow({QString(), partner.tel});
    d.addTable(who);
    d.paragraph(QString());
    ReportTable cols = partner_print::Sized(format, TableBorderFromCode(borderHeader), 8.25);
    cols.addRow(headings);
    d.addTable(cols);
  };
}

void PartnerLinesPrint::PrintRows(ReportDocument& doc, Kind kind, Recordset& lines,
                                  int borderDetails, ReportSheet* side) {
  const QString format = columnLayout(kind);
  const QString p = kind == Procurement ? QStringLiteral("T903_") : QStringLiteral("T904_");
  // The rows as the panel shows them: its filter and order.
  auto at = [&lines, &p](int row, const char* field) {
    return lines.ValueAt(row, lines.FieldIndex(p + QLatin1String(field)));
  };
  auto number = [&](int row, const char* field, const char* fmt) {
    const QVariant v = at(row, field);
    return v.isValid() ? sy_format::Format(v, QLatin1String(fmt)) : QString();
  };
  const QList<const char*> amounts = kind == Procurement
                                         ? QList<const char*>{"BFC", "SR", "NFC", "SZT", "NC"}
                                         : QList<const char*>{"PCBP", "SR", "CBP", "CSP"};
  for (int r = 0; r < lines.VisibleRowCount(); ++r) {
    const QDate date = at(r, "DAT").toDate();
    QStringList cells = {at(r, "ART").toString().trimmed(), at(r, "NART").toString().trimmed(),
                         at(r, "ISP").toString().trimmed(),
                         date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                         number(r, "KOL", kQuantity)};
    for (const char* a : amounts) cells << number(r, a, kAmount);
    ReportTable row = partner_print::Sized(format, TableBorderFromCode(borderDetails), 8.25);
    row.addRow(cells);
    doc.addTable(row);
    if (side) side->addRow(QVariantList(cells.cbegin(), cells.cend()));
    if (!doc.keepGoing()) break;
  }
}
