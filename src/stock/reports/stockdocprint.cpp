#include "stock/reports/stockdocprint.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include "company/dbconnection.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "report/reportdocument.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "stock/documents/lotslots.h"
#include "stock/documents/stockdocument.h"
#include "stock/generators/newdocument.h"
#include "trade/articletexts.h"
#include "trade/taxsummary.h"
#include "trade/tradedb.h"

namespace stockprint {

namespace {

using tradedb::key;
using tradedb::num;
using tradedb::text;

const QColor kShade(221, 221, 221);
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kPrice = QStringLiteral("###,###,##0.00##;;#;#");
const QString kTotal = QStringLiteral("###,###,##0.00");
// The kind number of the shrinkage document, whose lines carry the period and the base.
constexpr int kShrinkageKind = 133;

QString fmt(Currency v, const QString& f) {
  return sy_format::Format(v, f);
}
QString fmt(double v, const QString& f) {
  return sy_format::Format(v, f);
}
// General number format, empty for 0.
QString general(double v) {
  return v == 0 ? QString() : sy_format::Format(v, QStringLiteral("General Number"));
}

ReportFont sized(double size, const QString& name = QStringLiteral("Arial")) {
  ReportFont f;
  f.name = name;
  f.size = size;
  return f;
}

struct Document {
  QString jed, isp, naziv, par, npar, bpi, txt, nar, rnl;
  qint32 rbr = 0;
  QDate dat;
  int vrs = 0;
  int pages = 0;
  double pak = 0, kol = 0;
  Currency nv, marza, vbp, porez, vpn, vsp;
  sy_utrg::PorezRekap rekap;
};

struct Line {
  int poz = 0;
  QString vp, art, por;
  double pak = 0, kol = 0, stp = 0;
  Currency nc, nv, cbp, vbp, cpn, vpn, csp, vsp;
  QString a[8];
  std::array<double, 10> v{};
  double v01 = 0, v02 = 0;
  QString attributes;
  std::array<QString, 2> sizes;
  QString naz, jm, kat, lok;
};

Currency cur(const QVariant& v) {
  return stockgen::AsCurrency(v);
}

class Printer {
 public:
  Printer(ReportDocument& doc, DbConnection& c, const SyLibClsCompany& company, const Options& o,
          ReportSheet* side)
      : doc_(doc), c_(c), company_(company), o_(o), side_(side) {}

  int tip = 0;  // PJED_TIP of the unit

  void load(const QVector<QVariant>& h) {
    loaded_ = true;
    d_ = Document{};
    d_.jed = text(h[0]).trimmed();
    d_.isp = text(h[1]).trimmed();
    d_.rbr = tradedb::whole(h[2]);
    const QDate dat = tradedb::date(h[3]);
    d_.dat = IsEmptyDate(dat) ? QDate() : dat;
    d_.par = text(h[4]).trimmed();
    d_.bpi = text(h[5]).trimmed();
    d_.txt = text(h[6]).trimmed();
    d_.nar = text(h[7]).trimmed();
    d_.rnl = text(h[8]).trimmed();
    QVector<QVariant> row;
    if (tradedb::firstRow(c_, QStringLiteral("RISP_NAZ, RISP_VRS"), QStringLiteral("RISP"),
                          QStringLiteral("RISP_SIF = ?"), {key(d_.isp, 3)},
                          &row) == tradedb::Found::Row) {
      d_.naziv = text(row[0]).trimmed();
      d_.vrs = tradedb::whole(row[1]);
    }
    if (!d_.par.isEmpty() &&
        tradedb::firstRow(c_, QStringLiteral("PART_NAZ"), QStringLiteral("PART"),
                          QStringLiteral("PART_SIF = ?"), {key(d_.par, 10)},
                          &row) == tradedb::Found::Row)
      d_.npar = text(row[0]).trimmed();
  }

  void pageStart() {
    if (!loaded_) return;
    ++d_.pages;
    QString unitName;
    QVector<QVariant> row;
    if (tradedb::firstRow(c_, QStringLiteral("PJED_NAZ"), QStringLiteral("PJED"),
                          QStringLiteral("PJED_SIF = ?"), {key(d_.jed, 4)},
                          &row) == tradedb::Found::Row)
      unitName = text(row[0]).trimmed();
    doc_.setHeaderText(sy_util::ReportHeaderText(company_, 2, o_.datumListe)
                           .replace(QStringLiteral("%d"), QString::number(d_.pages)));
    const ReportFont saved = doc_.font;
    doc_.font = sized(10);
    ReportTable title(QStringLiteral("^+100%"));
    title.setFont(sized(12));
    title.addRow({d_.naziv + QStringLiteral(": ") + number()});
    doc_.addTable(title);
    doc_.paragraph(QString());
    ReportTable bar(QStringLiteral("<+100%"), TableBorder::Box);
    bar.setFont(sized(9));
    bar.addRow({QString()}).fill = kShade;
    doc_.addTable(bar);
    ReportTable data(QStringLiteral("<+12%|<+38%|<+12%|<+38%"), TableBorder::All);
    data.setFont(sized(9));
    data.addRow({QStringLiteral("Posl.jed:"), d_.jed + QStringLiteral(" - ") + unitName,
                 QStringLiteral("Partner:"),
                 d_.par.isEmpty() ? QString() : d_.par + QStringLiteral(" - ") + d_.npar});
    data.addRow({QStringLiteral("Isprava:"), number(), QStringLiteral("Opis:"), d_.txt});
    data.addRow({QStringLiteral("Datum:"),
                 d_.dat.isValid() ? d_.dat.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                 QStringLiteral("Radni nalog:"), d_.rnl});
    data.addRow({QStringLiteral("Veza:"), d_.bpi, QStringLiteral("Narudžba:"), d_.nar});
    doc_.addTable(data);
    doc_.paragraph(QString());
    columnHeader();
    doc_.font = saved;
  }

  void lines() {
    const QString pdok = stockdoc::PdokTable();
    DbResult r;
    if (!c_.query(QStringLiteral(
                      "SELECT PDOK_POZ, PDOK_VP, PDOK_ART, PDOK_POR, PDOK_STP, "
                      "PDOK_PAK, PDOK_KOL, PDOK_NC, PDOK_NV, PDOK_CBP, PDOK_VBP, "
                      "PDOK_CPN, PDOK_VPN, PDOK_CSP, PDOK_VSP, PDOK_A01, PDOK_A02, "
                      "PDOK_A03, PDOK_A04, PDOK_A05, PDOK_A06, PDOK_A07, PDOK_A08, "
                      "PDOK_V01, PDOK_V02, PDOK_V03, PDOK_V04, PDOK_V05, PDOK_V06, PDOK_V07, "
                      "PDOK_V08, PDOK_V09, PDOK_V10 FROM %1 WHERE PDOK_JED = ? AND PDOK_ISP = ? "
                      "AND PDOK_RBR = ? ORDER BY PDOK_POZ, AUTOID")
                      .arg(pdok),
                  {key(d_.jed, 4), key(d_.isp, 3), d_.rbr}, r))
      return;
    const bool recap = (tip == 5 || tip == 6) && o_.level == 3;
    for (const auto& row : r.rows) {
      if (!doc_.keepGoing()) return;
      Line l;
      l.poz = tradedb::whole(row[0]);
      l.vp = text(row[1]).trimmed();
      l.art = text(row[2]).trimmed();
      l.por = text(row[3]).trimmed();
      l.stp = num(row[4]);
      l.pak = num(row[5]);
      l.kol = num(row[6]);
      l.nc = cur(row[7]);
      l.nv = cur(row[8]);
      l.cbp = cur(row[9]);
      l.vbp = cur(row[10]);
      l.cpn = cur(row[11]);
      l.vpn = cur(row[12]);
      l.csp = cur(row[13]);
      l.vsp = cur(row[14]);
      for (int i = 0; i < 8; ++i) l.a[i] = text(row[15 + i]);
      for (int i = 0; i < 10; ++i) l.v[size_t(i)] = num(row[23 + i]);
      l.v01 = l.v[0];
      l.v02 = l.v[1];
      if (o_.sizes) l.sizes = sy_utrg::ArtiklVelicine_Tekst(l.art, l.v);
      if (o_.attributes)
        l.attributes = sy_utrg::AtributiTekst(
            l.art, {l.a[0], l.a[1], l.a[2], l.a[3], l.a[4], l.a[5], l.a[6], l.a[7], {}, {}});
      const Currency tax = l.vsp - l.vpn - l.vbp;
      if (recap) sy_utrg::PorezRekap_Dodaj(d_.rekap, l.por, float(l.stp), l.vbp, tax);
      d_.pak = Round(d_.pak + l.pak, 3);
      d_.kol = Round(d_.kol + l.kol, 3);
      d_.nv += l.nv;
      d_.marza += l.vbp - l.nv;
      d_.vbp += l.vbp;
      d_.porez += tax;
      d_.vpn += l.vpn;
      d_.vsp += l.vsp;
      QVector<QVariant> art;
      if (tradedb::firstRow(c_, QStringLiteral("DART_NAZ, DART_JM, DART_KAT, DART_LOK"),
                            QStringLiteral("DART"), QStringLiteral("DART_SIF = ?"),
                            {key(l.art, 25)}, &art) == tradedb::Found::Row) {
        l.naz = text(art[0]).trimmed();
        l.jm = text(art[1]).trimmed();
        l.kat = text(art[2]).trimmed();
        l.lok = text(art[3]).trimmed();
      }
      if (o_.skipZero && l.kol == 0) continue;
      if (o_.layout == 0)
        external(l);
      else
        internal(l);
      if (side_)
        side_->addRow({d_.jed, d_.isp, d_.rbr, l.poz, l.art, l.naz, l.jm, l.vp, l.kol,
                       price(l).toDouble(), value(l).toDouble()});
    }
  }

  void end() {
    totals();
    if ((tip == 5 || tip == 6) && o_.level == 3 && !d_.rekap.empty()) recapitulation();
    signatures();
  }

 private:
  QString number() const {
    return d_.jed + QLatin1Char('/') + d_.isp + QLatin1Char('/') +
           sy_format::Format(double(d_.rbr), QStringLiteral("######")).trimmed();
  }
  bool from(int level) const { return o_.level >= level; }
  bool attributeRow(const Line& l) const {
    return o_.attributes && !o_.noAttributeRow && !l.attributes.isEmpty();
  }
  bool sizeRows(const Line& l) const { return o_.sizes && !l.sizes[0].isEmpty(); }
  QString position(const Line& l) const {
    return l.vp.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0
               ? QString()
               : sy_format::Format(double(l.poz), QStringLiteral("####")).trimmed() +
                     QLatin1Char('.');
  }
  QString name(const Line& l) const {
    if (o_.location && !l.lok.isEmpty())
      return l.naz + QStringLiteral(" /L=") + l.lok + QLatin1Char('/');
    return l.naz;
  }
  Currency price(const Line& l) const {
    return o_.level == 1 ? l.nc : o_.level == 2 ? l.cbp : o_.level == 3 ? l.csp : Currency();
  }
  Currency value(const Line& l) const {
    return o_.level == 1 ? l.nv : o_.level == 2 ? l.vbp : o_.level == 3 ? l.vsp : Currency();
  }
  Currency levelTotal() const { return o_.level == 1 ? d_.nv : o_.level == 2 ? d_.vbp : d_.vsp; }
  QString shrinkage(const Line& l) const {
    return QStringLiteral("Razdoblje:") + l.a[0].trimmed() + QLatin1Char('-') + l.a[1].trimmed() +
           QStringLiteral(";Promet:") + l.a[2].trimmed() + QStringLiteral(";Kalo:") +
           fmt(l.v01, kTotal) + QStringLiteral("%;Količina:") + fmt(l.v02, kTotal) +
           QLatin1Char(';');
  }
  QString externalFormat() const {
    return o_.komadi ? QStringLiteral("<+5%|<+15%|<+34%|<+5%|^+3%|>+9%|>+9%|>+9%|>+11%")
                     : QStringLiteral("<+5%|<+15%|<+34%|<+5%|^+3%|>+0%|>+12%|>+12%|>+14%");
  }
  static constexpr const char* kInternal =
      "<+5%|<+12%|^+4%|<+5%|>+10%|>+10%|>+10%|>+10%|<+5%|>+9%|>+10%|>+10%";
  static constexpr const char* kLotFormat =
      "<+5%|<+26%|<+5%|>+10%|>+10%|>+10%|>+10%|<+5%|>+9%|>+10%";

  void columnHeader() {
    if (o_.layout == 0) {
      ReportTable t(externalFormat(), TableBorder::All);
      t.setFont(sized(9));
      const QString levelTitle[] = {QString(), QStringLiteral("Nabavna cijena"),
                                    QStringLiteral("Cijena bez poreza"),
                                    QStringLiteral("Cijena s porezom")};
      ReportRow& r = t.addRow({QStringLiteral("Poz"), QStringLiteral("Šifra artikla"),
                               o_.addKat ? QStringLiteral("Naziv artikla/kataloški broj")
                                         : QStringLiteral("Naziv artikla"),
                               QStringLiteral("JM"), QStringLiteral("V"), QStringLiteral("Komada"),
                               QStringLiteral("Količina"), levelTitle[std::clamp(o_.level, 0, 3)],
                               o_.level == 0 ? QString() : QStringLiteral("Iznos")});
      r.fill = kShade;
      doc_.addTable(t);
      return;
    }
    ReportTable t(QLatin1String(kInternal), TableBorder::All);
    t.setFont(sized(6));
    const QString none;
    const QStringList r1 = {none,
                            o_.addKat ? QStringLiteral("Šifra artikla") : none,
                            none,
                            none,
                            none,
                            QStringLiteral("NABAVA"),
                            QStringLiteral("MARŽA"),
                            QStringLiteral("BEZ POREZA"),
                            QStringLiteral("POREZ"),
                            none,
                            QStringLiteral("POV.NAKNADA"),
                            QStringLiteral("S POREZOM")};
    const QStringList r2 = {
        QStringLiteral("Poz."),
        o_.addKat ? QStringLiteral("Naziv artikla") : QStringLiteral("Šifra artikla"),
        QStringLiteral("V"),
        QStringLiteral("JM"),
        QStringLiteral("Količina"),
        QStringLiteral("Cijena"),
        QStringLiteral("Stopa"),
        QStringLiteral("Cijena"),
        QStringLiteral("Šifra"),
        QStringLiteral("Stopa"),
        QStringLiteral("Cijena"),
        QStringLiteral("Cijena")};
    const QStringList r3 = {
        none,
        o_.addKat ? QStringLiteral("Kataloški broj") : QStringLiteral("Naziv artikla"),
        none,
        none,
        none,
        QStringLiteral("Iznos"),
        QStringLiteral("Iznos"),
        QStringLiteral("Iznos"),
        none,
        QStringLiteral("Iznos"),
        QStringLiteral("Iznos"),
        QStringLiteral("Iznos")};
    for (const QStringList* cells : {&r1, &r2, &r3}) t.addRow(*cells).fill = kShade;
    t.cell(0, 8).span = 2;
    t.cell(0, 8).align = Qt::AlignHCenter;
    doc_.addTable(t);
  }

  // A row of the line table with its text from column 3 (external) spanning the rest.
  void spanRow(ReportTable& t, const QString& format, int column, int span, const QString& text,
               const ReportFont& f) {
    ReportRow& r = t.addRow(format, {});
    r.cells[size_t(column)].text = text;
    r.cells[size_t(column)].span = span;
    r.font.name = f.name;
    r.font.size = f.size;
  }

  void external(const Line& l) {
    ReportTable t(externalFormat(), TableBorder::All);
    t.setFont(sized(9));
    ReportRow& r =
        t.addRow({position(l), l.art, name(l), l.jm, l.vp, general(l.pak), general(l.kol),
                  o_.level == 0 ? QString() : fmt(price(l), o_.level == 3 ? kAmount : kPrice),
                  o_.level == 0 ? QString() : fmt(value(l), kAmount)});
    r.cells[3].font.size = 8;
    if (o_.addKat && !l.kat.isEmpty()) spanRow(t, externalFormat(), 2, 7, l.kat, sized(9));
    const ReportFont courier9 = sized(9, QStringLiteral("Courier New"));
    if (attributeRow(l)) spanRow(t, externalFormat(), 2, 7, l.attributes, courier9);
    if (sizeRows(l))
      for (const QString& s : l.sizes) spanRow(t, externalFormat(), 2, 7, s, courier9);
    if (d_.vrs == kShrinkageKind)
      spanRow(t, externalFormat(), 2, 7, shrinkage(l), sized(7, QStringLiteral("Courier New")));
    doc_.addTable(t);
  }

  void internal(const Line& l) {
    ReportTable t(QLatin1String(kInternal), TableBorder::All);
    t.setFont(sized(7));
    const Currency tax = l.vsp - l.vpn - l.vbp;
    ReportRow& r1 = t.addRow(
        {position(l), l.art, l.vp, l.jm, general(l.kol), from(1) ? fmt(l.nc, kPrice) : QString(),
         QString(), from(2) ? fmt(l.cbp, kAmount) : QString(), from(3) ? l.por : QString(),
         from(3) ? fmt(l.stp, QStringLiteral("##0.00")) : QString(),
         from(3) ? fmt(l.cpn, kAmount) : QString(), from(3) ? fmt(l.csp, kAmount) : QString()});
    r1.cells[0].font.size = 6;
    ReportRow& r2 = t.addRow(
        {QString(), name(l), QString(), QString(), QString(),
         from(1) ? fmt(l.nv, kAmount) : QString(), from(2) ? fmt(l.vbp - l.nv, kAmount) : QString(),
         from(2) ? fmt(l.vbp, kAmount) : QString(), QString(),
         from(3) ? fmt(tax, kAmount) : QString(), from(3) ? fmt(l.vpn, kAmount) : QString(),
         from(3) ? fmt(l.vsp, kAmount) : QString()});
    r2.cells[1].span = 3;
    if (o_.addKat && !l.kat.isEmpty()) spanRow(t, QLatin1String(kInternal), 1, 3, l.kat, sized(7));
    if (o_.lots)
      for (const QString& slot : l.a) {
        if (slot.trimmed().isEmpty()) continue;
        const lotslots::Lot lot = lotslots::Read(slot);
        spanRow(t, QLatin1String(kLotFormat), 1, 9,
                QStringLiteral("Serija(Lot):") + lot.code + QStringLiteral(" Kol:") +
                    fmt(lot.kol, QStringLiteral("###,###,##0.000")),
                sized(8, QStringLiteral("Courier New")));
      }
    const ReportFont courier7 = sized(7, QStringLiteral("Courier New"));
    if (attributeRow(l)) spanRow(t, QLatin1String(kLotFormat), 1, 9, l.attributes, courier7);
    if (sizeRows(l))
      for (const QString& s : l.sizes) spanRow(t, QLatin1String(kLotFormat), 1, 9, s, courier7);
    if (d_.vrs == kShrinkageKind)
      spanRow(t, QLatin1String(kLotFormat), 1, 9, shrinkage(l),
              sized(7, QStringLiteral("Courier New")));
    doc_.addTable(t);
  }

  void totals() {
    if (o_.layout == 0) {
      ReportTable t(o_.komadi ? QStringLiteral("<+62%|>+9%|>+9%|>+9%|>+11%")
                              : QStringLiteral("<+62%|>+0%|>+12%|>+12%|>+14%"),
                    TableBorder::All);
      t.setFont(sized(9));
      t.addRow({QStringLiteral("UKUPNO"), o_.uppg ? fmt(d_.pak, kTotal) : QString(),
                o_.uppg ? fmt(d_.kol, kTotal) : QString(), QString(),
                o_.level == 0 ? QString() : fmt(levelTotal(), kTotal)});
      doc_.addTable(t);
      return;
    }
    ReportTable t(QStringLiteral("<+26%|>+10%|>+10%|>+10%|>+10%|<+5%|>+9%|>+10%|>+10%"),
                  TableBorder::All);
    t.setFont(sized(7));
    t.addRow({QStringLiteral("UKUPNO"), o_.uppg ? fmt(d_.kol, kTotal) : QString(),
              from(1) ? fmt(d_.nv, kTotal) : QString(), from(2) ? fmt(d_.marza, kTotal) : QString(),
              from(2) ? fmt(d_.vbp, kTotal) : QString(), QString(),
              from(3) ? fmt(d_.porez, kTotal) : QString(),
              from(3) ? fmt(d_.vpn, kTotal) : QString(),
              from(3) ? fmt(d_.vsp, kTotal) : QString()});
    doc_.addTable(t);
  }

  void recapitulation() {
    sy_utrg::PorezRekap rows = d_.rekap;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.por < b.por; });
    doc_.paragraph(QString());
    const int cols = o_.pnp ? 6 : 5;
    QStringList format;
    for (int i = 0; i < cols; ++i) format << QStringLiteral("^+10%");
    ReportTable title(format.join(QLatin1Char('|')), TableBorder::All);
    title.setFont(sized(6));
    title.addRow({QStringLiteral("Rekapitulacija poreza")}).cells[0].span = 5;
    title.row(0).cells[0].align = Qt::AlignHCenter;
    ReportRow& names =
        o_.pnp ? title.addRow({QStringLiteral("Šifra"), QStringLiteral("Stopa"),
                               QStringLiteral("Osnovica poreza"), QStringLiteral("Iznos PDV"),
                               QStringLiteral("Iznos PP"), QStringLiteral("Ukupno")})
               : title.addRow({QStringLiteral("Šifra"), QStringLiteral("Stopa"),
                               QStringLiteral("Osnovica poreza"), QStringLiteral("Iznos poreza"),
                               QStringLiteral("Ukupno")});
    for (size_t i = 2; i < names.cells.size(); ++i) names.cells[i].align = Qt::AlignRight;
    doc_.addTable(title);
    ReportTable t(o_.pnp ? QStringLiteral("^+10%|^+10%|>+10%|>+10%|>+10%|>+10%")
                         : QStringLiteral("^+10%|^+10%|>+10%|>+10%|>+10%"),
                  TableBorder::All);
    t.setFont(sized(7));
    Currency base, tax, part1, part2;
    for (const auto& r : rows) {
      base += r.osnovica;
      tax += r.porez;
      if (o_.pnp) {
        const sy_utrg::PorezRaspodjela p = sy_utrg::Porez_Raspodjela(r.por, r.porez);
        part1 += p.dio1;
        part2 += p.dio2;
        t.addRow({r.por,
                  fmt(double(p.sp1), QStringLiteral("##0.00")) + QLatin1Char('+') +
                      fmt(double(p.sp2), QStringLiteral("##0.00")),
                  fmt(r.osnovica, kTotal), fmt(p.dio1, kTotal), fmt(p.dio2, kAmount),
                  fmt(r.osnovica + r.porez, kTotal)});
      } else {
        t.addRow({r.por, fmt(double(r.stp), QStringLiteral("##0.00")), fmt(r.osnovica, kTotal),
                  fmt(r.porez, kTotal), fmt(r.osnovica + r.porez, kTotal)});
      }
    }
    doc_.addTable(t);
    ReportTable sum(o_.pnp ? QStringLiteral("<+20%|>+10%|>+10%|>+10%|>+10%")
                           : QStringLiteral("<+20%|>+10%|>+10%|>+10%"),
                    TableBorder::All);
    sum.setFont(sized(7));
    if (o_.pnp)
      sum.addRow({QStringLiteral("UKUPNO"), fmt(base, kTotal), fmt(part1, kTotal),
                  fmt(part2, kAmount), fmt(base + tax, kTotal)});
    else
      sum.addRow(
          {QStringLiteral("UKUPNO"), fmt(base, kTotal), fmt(tax, kTotal), fmt(base + tax, kTotal)});
    doc_.addTable(sum);
  }

  void signatures() {
    for (int i = 0; i < 3; ++i) doc_.paragraph(QString());
    const double left = doc_.pageSetup.marginLeft, w = doc_.bodyWidth();
    double y = doc_.currentY();
    if (y + 750 > doc_.bodyBottom()) {
      doc_.newPage();
      y = doc_.currentY();
    }
    const ReportFont saved = doc_.font;
    doc_.font = sized(8);
    const std::pair<double, const char*> boxes[] = {
        {left, "primio"}, {left + 3 * w / 8, "izdao"}, {left + 3 * w / 4, "odobrio"}};
    for (const auto& [x, caption] : boxes) {
      doc_.rectangle(QRectF(x, y, w / 4, 750));
      doc_.rectangle(QRectF(x, y, w / 4, 250));
      doc_.textBox(QLatin1String(caption), QRectF(x, y, w / 4, 250), Qt::AlignCenter, false);
    }
    doc_.font = saved;
    doc_.setCurrentY(y + 750);
  }

  ReportDocument& doc_;
  DbConnection& c_;
  const SyLibClsCompany& company_;
  const Options& o_;
  ReportSheet* side_;
  Document d_;
  bool loaded_ = false;
};

}  // namespace

Options FromSession(int layout, int level) {
  Options o;
  o.layout = layout;
  o.level = level;
  const AppContext& a = app();
  o.datumListe = a.options.Ispis_DatumListe;
  o.location = a.session.settings.TRGLOKONDOC == 1;
  o.komadi = a.session.settings.DCFG_TRG_KOMADI == 1;
  o.uppg = a.session.settings.DCFG_TRG_UPPG == 1;
  o.addKat = a.session.settings.DCFG_TRG_ADDKAT == 1;
  o.lots = a.session.settings.TRGLOT == 1;
  o.pnp = a.session.settings.DCFG_TRG_PNP == 1;
  o.attributes = a.session.settings.DCFG_TRG_ATRIB == 1;
  o.noAttributeRow = a.session.settings.DCFG_TRG_APRINT == 1;
  o.sizes = a.session.settings.DCFG_TRG_SIZE == 1;
  return o;
}

bool Jedinica(DbConnection& c, const QString& jed, int* tip, int* idc) {
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("PJED_TIP, PJED_IDC"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_SIF = ?"), {key(jed.trimmed(), 4)},
                        &row) != tradedb::Found::Row)
    return false;
  *tip = tradedb::whole(row[0]);
  *idc = tradedb::whole(row[1]);
  return true;
}

QStringList SideColumns() {
  return {QStringLiteral("Jedinica"),
          QStringLiteral("Isprava"),
          QStringLiteral("Broj"),
          QStringLiteral("Poz"),
          QStringLiteral("Šifra artikla"),
          QStringLiteral("Naziv artikla"),
          QStringLiteral("JM"),
          QStringLiteral("V"),
          QStringLiteral("Količina"),
          QStringLiteral("Cijena"),
          QStringLiteral("Iznos")};
}

bool Build(ReportDocument& doc, DbConnection& c, const SyLibClsCompany& company, const QString& jed,
           const QString& isp, qint32 from, qint32 to, const Options& o, ReportSheet* side,
           int* documents) {
  if (documents) *documents = 0;
  const QString zdok = stockdoc::ZdokTable();
  if (zdok.isEmpty()) return false;
  DbResult headers;
  if (!c.query(QStringLiteral("SELECT ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, ZDOK_PAR, ZDOK_BPI, "
                              "ZDOK_TXT, ZDOK_NAR, ZDOK_RNL FROM %1 WHERE ZDOK_JED = ? AND "
                              "ZDOK_ISP = ? AND ZDOK_RBR >= ? AND ZDOK_RBR <= ? ORDER BY "
                              "ZDOK_JED, ZDOK_ISP, ZDOK_RBR, AUTOID")
                   .arg(zdok),
               {key(jed.trimmed(), 4), key(isp.trimmed(), 3), from, to}, headers))
    return false;
  doc.clear();
  doc.pageSetup.landscape = false;
  doc.font = sized(10);
  doc.headerFont = sized(8);
  doc.footerFont = sized(8);
  doc.setHeaderText(QString());
  doc.setFooterText(sy_util::ReportFooterText(QString()));
  Printer p(doc, c, company, o, side);
  int idc = 0;
  Jedinica(c, jed, &p.tip, &idc);
  // The first document is loaded before the document starts: its first page needs it.
  if (!headers.rows.isEmpty()) p.load(headers.rows[0]);
  doc.onPageStart = [&p](ReportDocument&) { p.pageStart(); };
  doc.startDoc();
  for (qsizetype i = 0; i < headers.rows.size(); ++i) {
    if (doc.aborted()) break;
    if (i > 0) {
      p.load(headers.rows[i]);
      doc.newPage();
    }
    p.lines();
    p.end();
    if (documents) ++*documents;
  }
  doc.endDoc();
  doc.onPageStart = nullptr;
  return true;
}

}  // namespace stockprint
