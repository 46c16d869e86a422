#include "weighbridge/reports/notesreport.h"

#include <QHash>
#include <algorithm>

#include "company/dbconnection.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "weighbridge/reckoning/odvaga.h"

namespace vaga_izv {

namespace {

const QString kRowFormat =
    QStringLiteral("<6%|<7%|<9%|<9%|<9%|<7%|>7%|<7%|>7%|>7%|^5%|^5%|^5%|^5%|^5%");
const QString kTotalFormat = QStringLiteral("<40%|<7%|>7%|<7%|>7%|>7%|^5%|^5%|^5%|^5%|^5%");
enum Quantity { First, Second, Net, kQuantities };

// Reads the joined rows, mapping the columns by name once.
class NoteSink : public DbRowSink {
 public:
  NoteSink(std::vector<NoteRow>& out, const std::function<bool()>& keepGoing)
      : out_(out), keepGoing_(keepGoing) {}
  bool stopped = false;

  void columns(const QVector<DbColumn>& cols) override {
    for (int i = 0; i < cols.size(); ++i) index_.insert(cols[i].name.toUpper(), i);
    head_ = FindHead(index_, QStringLiteral("VAGADODV"));
    const char* const fields[] = {"ODV1DAT", "ODV1VRI", "ODV1IZN", "ODV2DAT",
                                  "ODV2VRI", "ODV2IZN", "ODVNETO", "OBRACUN"};
    for (size_t f = 0; f < fields_.size(); ++f)
      fields_[f] = index_.value(QStringLiteral("VAGADODV_") + QLatin1String(fields[f]), -1);
    for (int p = 0; p < vaga_standard::kProperties; ++p)
      analysis_[size_t(p)] = index_.value(vaga_odv::AnalysisColumn(vaga_standard::Property(p)), -1);
  }

  bool row(const DbCells& c) override {
    const auto v = [&](Field f) {
      const int col = fields_[f];
      return col < 0 ? QVariant() : c.value(col);
    };
    NoteRow r;
    ReadHead(r, head_, c);
    if (keepGoing_ && !out_.empty() && CompareCodes(out_.back().goods, r.goods) != 0 &&
        !keepGoing_()) {
      stopped = true;
      return false;
    }
    r.firstDate = v(FirstDate).toDateTime().date();
    r.firstTime = v(FirstTime).toDateTime().time();
    r.first = v(FirstWeight).toDouble();
    r.secondDate = v(SecondDate).toDateTime().date();
    r.secondTime = v(SecondTime).toDateTime().time();
    r.second = v(SecondWeight).toDouble();
    r.net = v(NetWeight).toDouble();
    for (int p = 0; p < vaga_standard::kProperties; ++p) {
      const int col = analysis_[size_t(p)];
      if (col >= 0 && !c.isNull(col)) r.analysis[size_t(p)] = c.value(col).toFloat();
    }
    r.settlement = v(Settlement).toString().trimmed();
    out_.push_back(std::move(r));
    return true;
  }

 private:
  std::vector<NoteRow>& out_;
  const std::function<bool()>& keepGoing_;
  QHash<QString, int> index_;
  HeadColumns head_;
  enum Field {
    FirstDate,
    FirstTime,
    FirstWeight,
    SecondDate,
    SecondTime,
    SecondWeight,
    NetWeight,
    Settlement
  };
  std::array<int, 8> fields_{};
  std::array<int, vaga_standard::kProperties> analysis_{};
};

QString weighingDate(const QDate& d) {
  return Date(d);
}
QString weighingTime(const QDate& d, const QTime& t) {
  return Date(d).isEmpty() || !t.isValid() ? QString() : t.toString(QStringLiteral("HH:mm:ss"));
}

void columnHeader(ReportDocument& doc, const QStringList& row2Partners) {
  ReportTable t(kRowFormat, TableBorder::BoxColumns);
  t.fill = QColor(191, 191, 191);
  ReportRow& r1 =
      t.addRow({QString(), QString(), QString(), QString(), QString(),
                QStringLiteral("PRVO VAGANJE"), QString(), QStringLiteral("DRUGO VAGANJE"),
                QString(), QStringLiteral("NETO"), QStringLiteral("ANALIZA")});
  for (int c : {5, 7}) {
    r1.cells[size_t(c)].span = 2;
    r1.cells[size_t(c)].align = Qt::AlignHCenter;
  }
  r1.cells[10].span = 5;
  t.addRow({QStringLiteral("Datum"), QStringLiteral("Broj odvage"), row2Partners.value(0),
            row2Partners.value(1), row2Partners.value(2), QStringLiteral("Datum i"),
            QStringLiteral("Količina(kg)"), QStringLiteral("Datum i"),
            QStringLiteral("Količina(kg)"), QStringLiteral("Količina(kg)"),
            QStringLiteral("Vlaga(%)"), QStringLiteral("Prim.(%)"), QStringLiteral("C.pr.(%)"),
            QStringLiteral("B.pr.(%)"), QStringLiteral("Def.(%)")});
  t.addRow({QString(), QStringLiteral("Broj obračuna"), QString(), QString(), QString(),
            QStringLiteral("vrijeme"), QString(), QStringLiteral("vrijeme"), QString(), QString(),
            QStringLiteral("Lom(%)"), QStringLiteral("Nag.(%)"), QStringLiteral("Ulj.(%)"),
            QStringLiteral("H.masa"), QStringLiteral("Pro.(%)")});
  for (int i = 0; i < t.rowCount(); ++i) t.row(i).font.size = 7;
  doc.addTable(t);
}

// A note as two rows; columns 2 to 5 of the second row vary with the list.
void noteRows(ReportDocument& doc, const NoteRow& n, const QStringList& row1Cols3to5,
              const QStringList& row2Cols2to5) {
  QStringList one{Date(n.date), DocumentNumber(n.unit, n.kind, n.number)};
  one << row1Cols3to5;
  one << weighingDate(n.firstDate) << Number(n.first) << weighingDate(n.secondDate)
      << Number(n.second) << Number(n.net);
  QStringList two{QString()};
  two << row2Cols2to5;
  two << weighingTime(n.firstDate, n.firstTime) << QString()
      << weighingTime(n.secondDate, n.secondTime) << QString() << QString();
  RowPair(doc, kRowFormat, one, two, [&](int p) { return QualityCell(n.analysis, p); });
}

void total(ReportDocument& doc, const QString& label, const Sums& s) {
  QStringList one{label,
                  QString(),
                  Number(s.quantity[First]),
                  QString(),
                  Number(s.quantity[Second]),
                  Number(s.quantity[Net])};
  QStringList two{QString(), QString(), QString(), QString(), QString(), QString()};
  RowPair(doc, kTotalFormat, one, two, [&](int p) { return AverageCell(s, p); });
}

void add(Sums& group, Sums& grand, const NoteRow& n) {
  const std::vector<double> q{n.first, n.second, n.net};
  group.add(q, n.net, n.analysis);
  grand.add(q, n.net, n.analysis);
}

QVariantList sheetRow(const NoteRow& n) {
  QVariantList v{n.goods,
                 n.goodsName,
                 n.owner.code,
                 n.owner.name,
                 n.sender.code,
                 n.sender.name,
                 n.receiver.code,
                 n.receiver.name,
                 weighingDate(n.firstDate),
                 weighingTime(n.firstDate, n.firstTime),
                 n.first,
                 weighingDate(n.secondDate),
                 weighingTime(n.secondDate, n.secondTime),
                 n.second,
                 n.net,
                 QString()};
  for (int p = 0; p < vaga_standard::kProperties; ++p)
    v << (n.analysis[size_t(p)] ? sy_format::DecimalOfSingle(*n.analysis[size_t(p)]) : 0.0);
  return v;
}

const Party& partyOf(const NoteRow& n, int partner) {
  return partner == 1 ? n.sender : partner == 2 ? n.receiver : n.owner;
}

}  // namespace

bool ReadNotes(DbConnection& conn, const QString& table, const Criteria& c,
               std::vector<NoteRow>& out, QString& error, const std::function<bool()>& keepGoing) {
  out.clear();
  error.clear();
  QString sql = JoinedSelect(table, QStringLiteral("VAGADODV"));
  QVariantList params{sy_util::FixLen(c.unit, 4)};
  const auto criterion = [&](const std::optional<QString>& code, const char* column, int width) {
    if (!code) return;
    sql += QStringLiteral(" AND X.") + QLatin1String(column) + QStringLiteral(" = ?");
    params << sy_util::FixLen(*code, width);
  };
  criterion(c.scale, "VAGADODV_ISP", 3);
  criterion(c.goods, "VAGADODV_ART", 25);
  criterion(c.owner, "VAGADODV_PARVLA", 10);
  criterion(c.sender, "VAGADODV_PARISP", 10);
  criterion(c.receiver, "VAGADODV_PARPRI", 10);
  criterion(c.place, "VAGADODV_MJEIST", 10);
  // Equal weights count as goods in.
  sql += c.out ? QStringLiteral(" AND X.VAGADODV_ODV2IZN > X.VAGADODV_ODV1IZN")
               : QStringLiteral(" AND X.VAGADODV_ODV1IZN >= X.VAGADODV_ODV2IZN");
  sql += QStringLiteral(
      " AND X.VAGADODV_DAT >= ? AND X.VAGADODV_DAT <= ? ORDER BY X.VAGADODV_ART, "
      "X.VAGADODV_DAT");
  params << c.from << c.to;
  NoteSink sink(out, keepGoing);
  if (conn.queryRows(sql, params, sink)) return true;
  if (!sink.stopped) error = conn.lastError();
  out.clear();
  return false;
}

void SortByGoods(std::vector<NoteRow>& rows, int sort) {
  const auto key = [sort](const NoteRow& a, const NoteRow& b) -> int {
    switch (sort) {
      case 1:
        return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
      case 2:
        return CompareCodes(a.settlement, b.settlement);
      case 3:
        return CompareCodes(a.owner.code, b.owner.code);
      case 4:
        return CompareCodes(a.sender.code, b.sender.code);
      case 5:
        return CompareCodes(a.receiver.code, b.receiver.code);
      default:
        return 0;
    }
  };
  // The rows come in date order, which a stable sort keeps as the last key.
  std::stable_sort(rows.begin(), rows.end(), [&](const NoteRow& a, const NoteRow& b) {
    if (const int g = CompareCodes(a.goods, b.goods)) return g < 0;
    return key(a, b) < 0;
  });
}

void SortByPartner(std::vector<NoteRow>& rows, int partner) {
  std::stable_sort(rows.begin(), rows.end(), [&](const NoteRow& a, const NoteRow& b) {
    if (const int p = CompareCodes(partyOf(a, partner).code, partyOf(b, partner).code))
      return p < 0;
    return CompareCodes(a.goods, b.goods) < 0;
  });
}

QStringList NoteSheetColumns() {
  return {QStringLiteral("RobaSifra"),
          QStringLiteral("RobaNaziv"),
          QStringLiteral("VlasnikSifra"),
          QStringLiteral("VlasnikNaziv"),
          QStringLiteral("IsporuciteljSifra"),
          QStringLiteral("IsporuciteljNaziv"),
          QStringLiteral("PrimateljSifra"),
          QStringLiteral("PrimateljNaziv"),
          QStringLiteral("Odvaga1Datum"),
          QStringLiteral("Odvaga1Vrijeme"),
          QStringLiteral("Odvaga1Kolicina"),
          QStringLiteral("Odvaga2Datum"),
          QStringLiteral("Odvaga2Vrijeme"),
          QStringLiteral("Odvaga2Kolicina"),
          QStringLiteral("OdvagaNetoKolicina"),
          QStringLiteral("MjestoIstovara"),
          QStringLiteral("Vlaga"),
          QStringLiteral("Primjesa"),
          QStringLiteral("CrnaPrimjesa"),
          QStringLiteral("BijelaPrimjesa"),
          QStringLiteral("Defekt"),
          QStringLiteral("Lom"),
          QStringLiteral("Nagorjelost"),
          QStringLiteral("Uljnost"),
          QStringLiteral("HektolitarskaMasa"),
          QStringLiteral("Proteini")};
}

Outcome BuildNotesByGoods(ReportDocument& doc, const std::vector<NoteRow>& rows,
                          const QStringList& criteria, ReportSheet* sheet) {
  Outcome o;
  if (rows.empty()) return o;
  SetUpDocument(doc);
  doc.onPageStart = [&criteria](ReportDocument& d) {
    PageTitle(d, QStringLiteral("Lista odvaga po robama"), criteria);
    columnHeader(d, {QStringLiteral("Vlasnik"), QStringLiteral("Isporučitelj"),
                     QStringLiteral("Primatelj")});
  };
  doc.startDoc();
  Groups<NoteRow>(
      doc, o, rows, kQuantities, [](const NoteRow& n) { return n.goods; },
      [&](const NoteRow& first) {
        const QString heading = first.goods + QStringLiteral(" - ") + first.goodsName;
        Caption(doc, heading);
        if (!sheet) return;
        QVariantList h{heading};
        for (int c = 1; c < 26; ++c)
          h << ((c >= 10 && c != 11 && c != 12 && c != 15) ? QVariant(0.0) : QVariant(QString()));
        WriteRow(sheet, h, o);
      },
      [&](const NoteRow& n, Sums& group, Sums& grand) {
        add(group, grand, n);
        noteRows(doc, n, {n.owner.name, n.sender.name, n.receiver.name},
                 {n.settlement, n.owner.place, n.sender.place, n.receiver.place});
        if (sheet) WriteRow(sheet, sheetRow(n), o);
      },
      [&](const QString& label, const Sums& s) {
        // A goods whose notes weigh nothing net has no total of its own.
        if (label == QLatin1String("Ukupno") && s.quantity[Net] == 0) return;
        total(doc, label, s);
      });
  return o;
}

Outcome BuildNotesByPartners(ReportDocument& doc, const std::vector<NoteRow>& rows,
                             const QStringList& criteria, int partner, ReportSheet* sheet) {
  Outcome o;
  if (rows.empty()) return o;
  static const char* const labels[] = {"Vlasnik", "Isporučitelj", "Primatelj"};
  partner = std::clamp(partner, 0, 2);
  // The two other partners of the grouping, in their order.
  std::vector<int> others;
  for (int k = 0; k < 3; ++k)
    if (k != partner) others.push_back(k);
  SetUpDocument(doc);
  doc.onPageStart = [&](ReportDocument& d) {
    PageTitle(d, QStringLiteral("Lista odvaga po partnerima"), criteria);
    columnHeader(d, {QStringLiteral("Roba"), QString::fromUtf8(labels[others[0]]),
                     QString::fromUtf8(labels[others[1]])});
  };
  doc.startDoc();
  Groups<NoteRow>(
      doc, o, rows, kQuantities, [partner](const NoteRow& n) { return partyOf(n, partner).code; },
      [&](const NoteRow& first) {
        const Party& head = partyOf(first, partner);
        Caption(doc, QString::fromUtf8(labels[partner]) + QStringLiteral(": ") + head.code +
                         QStringLiteral(" - ") + head.name + QStringLiteral(" - ") + head.place);
      },
      [&](const NoteRow& n, Sums& group, Sums& grand) {
        add(group, grand, n);
        const Party& a = partyOf(n, others[0]);
        const Party& b = partyOf(n, others[1]);
        noteRows(doc, n, {n.goodsName, a.name, b.name},
                 {partner == 0 ? n.settlement : QString(), n.goods, a.place, b.place});
        if (sheet) WriteRow(sheet, sheetRow(n), o);
      },
      [&](const QString& label, const Sums& s) { total(doc, label, s); });
  return o;
}

}  // namespace vaga_izv
