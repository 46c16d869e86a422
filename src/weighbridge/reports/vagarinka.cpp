#include "weighbridge/reports/vagarinka.h"

#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reports/printparts.h"

namespace vagarinka {

namespace {

const QColor kGrey(225, 225, 225);
const QString kSignature = QString(35, QLatin1Char('_'));

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QStringLiteral("VAGADODV_") + QLatin1String(name)).Value();
}

QString text(Recordset& rs, const char* name) {
  return field(rs, name).toString().trimmed();
}

QString weight(const QVariant& v) {
  return sy_format::Format(v.toDouble(), QStringLiteral("########0")) + QStringLiteral(" kg");
}

QString date(const QVariant& v) {
  return v.isValid() && !IsEmptyDate(v.toDateTime().date())
             ? sy_format::Format(v.toDateTime().date(), QStringLiteral("dd.mm.yyyy"))
             : QString();
}

QString time(const QVariant& v) {
  return v.isValid() ? sy_format::Format(v.toDateTime(), QStringLiteral("hh:mm:ss")) : QString();
}

using wb_print::Font;

ReportFontOverride font(double size, bool bold = false, const char* name = nullptr) {
  return Font(size, bold, name);
}

void gap(ReportDocument& doc) {
  wb_print::Gap(doc);
}

// Label, the text in Courier New and, in the 30 % column, a signature line and its caption.
void labelled(ReportDocument& doc, const QString& label, const QStringList& lines,
              const QString& signature = QString(), bool wide = false) {
  ReportTable t(wide ? QStringLiteral("<15%|<85%") : QStringLiteral("<15%|<55%|^30%"));
  for (int r = 0; r < lines.size(); ++r) {
    ReportRow& row = t.addRow({r == 0 ? label : QString(), lines[r]});
    row.cells[0].font = font(10, true);
    row.cells[1].font = font(10, false, "Courier New");
    if (!wide) {
      row.cells[2].font = font(7);
      if (!signature.isEmpty() && r == 0) row.cells[2].text = kSignature;
      if (!signature.isEmpty() && r == 1) row.cells[2].text = signature;
    }
  }
  doc.addTable(t);
}

void weighings(ReportDocument& doc, Recordset& notes, const QString& plates) {
  const QString format = QStringLiteral("^15%|^15%|^15%|>40%|^15%");
  ReportTable captions(format, TableBorder::All);
  ReportRow& c =
      captions.addRow({QStringLiteral("BROJ ODVAGE"), QStringLiteral("DATUM"),
                       QStringLiteral("VRIJEME"), plates, QStringLiteral("REG. OZNAKA VOZILA")});
  c.minHeight = 560;
  for (int i : {0, 1, 2, 4}) c.cells[size_t(i)].fill = kGrey;
  c.cells[3].align = Qt::AlignHCenter;
  doc.addTable(captions);

  ReportTable values(format, TableBorder::All);
  const auto addRow = [&](const QString& number, const char* d, const char* t, const char* w,
                          const QString& caption) {
    // A weighing not taken has the empty date, and its time of day is no time.
    const QString day = date(field(notes, d));
    ReportRow& r = values.addRow({number, day, day.isEmpty() ? QString() : time(field(notes, t)),
                                  weight(field(notes, w)), caption});
    r.minHeight = 560;
    const double sizes[] = {10, 10, 10, 12, 10};
    for (int i = 0; i < 5; ++i)
      r.cells[size_t(i)].font = font(sizes[i], i == 0, i < 4 ? "Courier New" : nullptr);
    r.cells[4].fill = kGrey;
  };
  addRow(sy_format::Format(field(notes, "RBR").toDouble(), QStringLiteral("000000")), "ODV1DAT",
         "ODV1VRI", "ODV1IZN", QStringLiteral("1. VAGANJE"));
  addRow(QString(), "ODV2DAT", "ODV2VRI", "ODV2IZN", QStringLiteral("2. VAGANJE"));
  ReportRow& net = values.addRow(
      {QString(), QString(), QString(), weight(field(notes, "ODVNETO")), QStringLiteral("NETO")});
  net.minHeight = 560;
  net.cells[0].span = 3;
  net.cells[3].font = font(12, true, "Courier New");
  net.cells[4].fill = kGrey;
  doc.addTable(values);
}

void analysis(ReportDocument& doc, Recordset& notes) {
  gap(doc);
  ReportTable heading(QStringLiteral("<100%"), TableBorder::Box);
  heading.addRow({QStringLiteral("ANALIZA")});
  doc.addTable(heading);
  static const char* const captions[] = {
      "Vlaga", "Primjesa",    "Crna primjesa", "Bijela primjesa",    "Defekt",
      "Lom",   "Nagorjelost", "Uljnost",       "Hektolitarska masa", "Proteini"};
  const QString format = QStringLiteral("^10%|^10%|^10%|^10%|^10%|^10%|^10%|^10%|^10%|^10%");
  ReportTable names(format, TableBorder::All), values(format, TableBorder::All);
  ReportRow& n = names.addRow(QStringList());
  ReportRow& v = values.addRow(QStringList());
  n.minHeight = v.minHeight = 560;
  int cell = 0;
  for (int p = 0; p < vaga_standard::kProperties; ++p) {
    const QVariant value =
        notes.Fields(vaga_odv::AnalysisColumn(vaga_standard::Property(p))).Value();
    // Only what was measured and found.
    if (!value.isValid() || value.toDouble() == 0) continue;
    n.cells[size_t(cell)].text = QString::fromUtf8(captions[p]);
    n.cells[size_t(cell)].fill = kGrey;
    v.cells[size_t(cell)].text =
        sy_format::Format(value.toDouble(), QStringLiteral("##0.00;;#;#")) +
        (p == vaga_standard::HEK ? QStringLiteral("kg/hl") : QStringLiteral("%"));
    ++cell;
  }
  for (ReportRow* r : {&n, &v})
    for (ReportCell& c : r->cells) c.font = font(8);
  doc.addTable(names);
  doc.addTable(values);
}

void note(ReportDocument& doc, DbConnection& conn, Recordset& notes,
          const std::optional<codelist::Record>& settings, const Options& options) {
  wb_print::HeaderBlock(doc, settings);
  const QString unit = field(notes, "JED").toString();
  const QString kind = field(notes, "ISP").toString();
  gap(doc);
  ReportTable title(QStringLiteral("<100%"));
  ReportRow& t = title.addRow(
      {QStringLiteral("VAGARSKI LIST broj: ") + unit + QLatin1Char('/') + kind + QLatin1Char('/') +
       sy_format::Format(field(notes, "RBR").toDouble(), QStringLiteral("#####0")) +
       QLatin1Char('/') +
       sy_format::Format(double(field(notes, "DAT").toDateTime().date().year()),
                         QStringLiteral("###0"))});
  t.cells[0].font = font(14, true);
  doc.addTable(title);

  gap(doc);
  QString plates = text(notes, "REG1TRA");
  if (!text(notes, "REG2TRA").isEmpty()) plates += QStringLiteral(", ") + text(notes, "REG2TRA");
  weighings(doc, notes, plates);
  analysis(doc, notes);

  gap(doc);
  labelled(doc, QStringLiteral("Mjesto:"), {wb_print::Place(conn, unit)});
  const vaga_odv::Goods goods = vaga_odv::GoodsOf(conn, text(notes, "ART"));
  QString goodsText = text(notes, "ART") + QLatin1Char('.') + goods.name.trimmed();
  if (goods.grain && !text(notes, "ROD").isEmpty())
    goodsText += QStringLiteral(", Rod:") + text(notes, "ROD");
  gap(doc);
  labelled(doc, QStringLiteral("Roba:"), {goodsText, QString()}, QStringLiteral("potpis vagara"));
  gap(doc);
  labelled(doc, QStringLiteral("Vlasnik:"), PartyLines(conn, text(notes, "PARVLA")), QString(),
           true);
  gap(doc);
  labelled(doc, QStringLiteral("Primatelj:"), PartyLines(conn, text(notes, "PARPRI")),
           QStringLiteral("potpis primatelja"));
  if (!options.leaveOutSender) {
    gap(doc);
    labelled(doc, QStringLiteral("Isporučitelj:"), PartyLines(conn, text(notes, "PARISP")),
             QString(), true);
  }
  gap(doc);
  labelled(doc, QStringLiteral("Prijevoznik:"), PartyLines(conn, text(notes, "PARTRA")));
  gap(doc);
  labelled(doc, QStringLiteral("Vozač:"), {field(notes, "VOZTRA").toString(), QString()},
           QStringLiteral("potpis vozača"));
  gap(doc);
  ReportTable place(QStringLiteral("<15%|<85%"));
  place.addRow(QStringList());
  ReportRow& p = place.addRow(
      {QStringLiteral("Mjesto istovara:"), vaga_odv::PlaceName(conn, text(notes, "MJEIST"))});
  p.cells[0].font = font(8, true);
  p.cells[1].font = font(10, false, "Courier New");
  doc.addTable(place);
  gap(doc);

  wb_print::BottomBlocks(doc, settings);
}

}  // namespace

bool OpenNotes(Recordset& notes, DbConnection& conn, const QString& unit, const QString& kind,
               int from, int to) {
  return notes.Open(QStringLiteral("SELECT * FROM ") + vaga_odv::Table() +
                        QStringLiteral(" WHERE VAGADODV_JED = ? AND VAGADODV_ISP = ? AND "
                                       "VAGADODV_RBR >= ? AND VAGADODV_RBR <= ? ORDER BY "
                                       "VAGADODV_JED,VAGADODV_ISP,VAGADODV_RBR"),
                    conn, {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), from, to},
                    RsLock::ReadOnly);
}

std::optional<codelist::Record> Settings(DbConnection& conn) {
  return wb_print::Settings(conn, QStringLiteral("VAGAODV"));
}

QStringList PartyLines(DbConnection& conn, const QString& code) {
  const DbFirstRow p = QueryFirstRow(
      conn,
      QStringLiteral("SELECT PART_NAZ, PART_OPI, PART_ULI, PART_DRZ, PART_PTT, PART_MJE, "
                     "PART_OIB, PART_IBAN FROM PART WHERE PART_SIF = ?"),
      {sy_util::FixLen(code, 10)});
  const auto v = [&p](int i) { return p.value(i).toString().trimmed(); };
  QString first = code.trimmed() + QLatin1Char('.') + v(0);
  if (!v(1).isEmpty()) first += QLatin1Char(' ') + v(1);
  QString second = v(2);
  if (!(v(4).isEmpty() && v(5).isEmpty())) second += QStringLiteral(", ");
  second += v(4);
  if (!v(5).isEmpty()) second += QLatin1Char(' ') + v(5);
  if (!v(3).isEmpty()) second += QStringLiteral(", ") + v(3);
  QString third;
  if (!v(6).isEmpty()) third = QStringLiteral("OIB: ") + v(6);
  third += QLatin1Char(' ');
  if (!v(7).isEmpty()) third += QStringLiteral("IBAN: ") + v(7);
  while (third.startsWith(QLatin1Char(' '))) third.remove(0, 1);
  return {first, second, third};
}

void Build(ReportDocument& doc, DbConnection& conn, Recordset& notes,
           const std::optional<codelist::Record>& settings, const Options& options) {
  const QString printed =
      wb_print::SetUp(doc, 1200, 720, options.printDate, QStringLiteral("Tiskano: "));
  int firstPage = 1;
  // Each ticket counts its own pages.
  doc.onPageStart = [&](ReportDocument& d) {
    d.setFooterText(printed + QStringLiteral("||Stranica: ") +
                    QString::number(d.currentPage() - firstPage + 1) + QStringLiteral("/1"));
  };
  doc.startDoc();
  bool first = true;
  for (notes.MoveFirst(); !notes.Eof(); notes.MoveNext()) {
    if (!first) {
      firstPage = doc.currentPage() + 1;
      doc.newPage();
    }
    first = false;
    note(doc, conn, notes, settings, options);
    if (!doc.keepGoing()) break;
  }
  doc.endDoc();
  doc.onPageStart = nullptr;
}

}  // namespace vagarinka
