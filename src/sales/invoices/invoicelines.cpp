#include "sales/invoices/invoicelines.h"

#include <QHash>
#include <cmath>

#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/currency.h"
#include "core/format.h"
#include "trade/linechecks.h"
#include "trade/tradedb.h"

namespace salesinv {

namespace {

using tradedb::key;
using tradedb::num;
using tradedb::text;

// The columns a stored line brings into the working set, beside the position and the margin.
const char* const kTexts[] = {"PPRO_VP",   "PPRO_ART", "PPRO_NART", "PPRO_KART", "PPRO_KPDART",
                              "PPRO_JART", "PPRO_POR", "PPRO_ADD",  "PPRO_A01",  "PPRO_A02",
                              "PPRO_A03",  "PPRO_A04", "PPRO_A05",  "PPRO_A06",  "PPRO_A07",
                              "PPRO_A08",  "PPRO_TRID"};
const char* const kNumbers[] = {
    "PPRO_PART",  "PPRO_STP",   "PPRO_PAK",  "PPRO_KOL",   "PPRO_NC",  "PPRO_NV",  "PPRO_PCBPV",
    "PPRO_PVBPV", "PPRO_PCBP",  "PPRO_PVBP", "PPRO_SR",    "PPRO_IR",  "PPRO_SSR", "PPRO_ISR",
    "PPRO_CBP",   "PPRO_VBP",   "PPRO_IP",   "PPRO_CPN",   "PPRO_VPN", "PPRO_CSP", "PPRO_VSP",
    "PPRO_MSR",   "PPRO_MPVSP", "PPRO_MPIP", "PPRO_MPVBP", "PPRO_V01", "PPRO_V02", "PPRO_V03",
    "PPRO_V04",   "PPRO_V05",   "PPRO_V06",  "PPRO_V07",   "PPRO_V08", "PPRO_V09", "PPRO_V10"};
const char* const kComponentValues[] = {
    "SRNL_I_VP",  "SRNL_I_ART", "SRNL_I_POR", "SRNL_I_STP", "SRNL_I_KOL", "SRNL_I_NC", "SRNL_I_NV",
    "SRNL_I_CBP", "SRNL_I_VBP", "SRNL_I_CPN", "SRNL_I_VPN", "SRNL_I_CSP", "SRNL_I_VSP"};

int column(const DbResult& r, const char* name) {
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant at(Recordset& rs, const char* field) {
  return rs.Fields(QLatin1String(field)).Value();
}

// A value of the set's current row as the totals read it: an empty one counts as 0.
double value(Recordset& rs, const char* field) {
  return num(at(rs, field));
}

float margin(double nc, double cbp) {
  try {
    return sy_utrg::PostotakRazlike(Currency::fromDouble(nc), Currency::fromDouble(cbp));
  } catch (const std::exception&) {
    return 0;
  }
}

bool usedTrid(Recordset& rs, const char* field, const QString& trid) {
  const int f = rs.FieldIndex(QLatin1String(field));
  for (int i = 0; f >= 0 && i < rs.VisibleRowCount(); ++i)
    if (text(rs.ValueAt(i, f)).trimmed() == trid) return true;
  return false;
}

double r3(double v) {
  return Round(v, 3);
}

}  // namespace

salesline::Totals StavkeUcitaj(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                               Recordset& components, bool contracts) {
  salesline::Totals totals;
  DbConnection* c = tradedb::connection();
  const QString ppro = tradedb::yearTable("PPRO"), srnl = tradedb::yearTable("SRNL");
  if (!c || ppro.isEmpty()) return totals;
  const QVariantList keys{key(jed, 4), key(isp, 3), rbr};
  DbResult l;
  if (!c->query(QStringLiteral("SELECT * FROM ") + ppro +
                    QStringLiteral(" WHERE PPRO_JED = ? AND PPRO_ISP = ? AND PPRO_RBR = ? "
                                   "ORDER BY PPRO_JED, PPRO_ISP, PPRO_RBR, PPRO_POZ, AUTOID"),
                keys, l))
    return totals;
  // The components of the invoice in one read, by line id; a failed read brings none.
  QHash<QString, QVector<int>> byTrid;
  DbResult s;
  if (!srnl.isEmpty() && tradedb::tableExists(*c, srnl) &&
      c->query(QStringLiteral("SELECT * FROM ") + srnl +
                   QStringLiteral(" WHERE SRNL_JED = ? AND SRNL_ISP = ? AND SRNL_RBR = ? "
                                  "ORDER BY SRNL_JED, SRNL_ISP, SRNL_RBR, SRNL_TRID, SRNL_POZ, "
                                  "AUTOID"),
               keys, s)) {
    const int t = column(s, "SRNL_TRID");
    for (int i = 0; t >= 0 && i < s.rows.size(); ++i) byTrid[text(s.rows[i][t]).trimmed()] << i;
  }

  int textCol[std::size(kTexts)], numCol[std::size(kNumbers)], compCol[std::size(kComponentValues)];
  int textField[std::size(kTexts)], numField[std::size(kNumbers)],
      compField[std::size(kComponentValues)];
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    textCol[i] = column(l, kTexts[i]);
    textField[i] = lines.FieldIndex(QLatin1String(kTexts[i]));
  }
  for (size_t i = 0; i < std::size(kNumbers); ++i) {
    numCol[i] = column(l, kNumbers[i]);
    numField[i] = lines.FieldIndex(QLatin1String(kNumbers[i]));
  }
  for (size_t i = 0; i < std::size(kComponentValues); ++i) {
    compCol[i] = column(s, kComponentValues[i]);
    compField[i] = components.FieldIndex(QLatin1String(kComponentValues[i]));
  }
  const int poz = column(l, "PPRO_POZ"), vp = column(l, "PPRO_VP"), trid = column(l, "PPRO_TRID"),
            job = column(l, "PPRO_JOB"), nc = column(l, "PPRO_NC"), cbp = column(l, "PPRO_CBP");
  const int fPoz = lines.FieldIndex(QStringLiteral("PPRO_POZ")),
            fJob = lines.FieldIndex(QStringLiteral("PPRO_JOB")),
            fRuc = lines.FieldIndex(QStringLiteral("PPRO_RUC"));
  const int cTrid = components.FieldIndex(QStringLiteral("SRNL_TRID")),
            cPoz = components.FieldIndex(QStringLiteral("SRNL_POZ"));
  const auto cell = [](const QVector<QVariant>& row, int i) { return i < 0 ? QVariant() : row[i]; };

  for (const QVector<QVariant>& row : l.rows) {
    const QString id = text(cell(row, trid)).trimmed();
    if (text(cell(row, vp)).trimmed() == QLatin1String("S") && !id.isEmpty()) {
      int n = 0;
      for (int si : byTrid.value(id)) {
        if (!components.AddNew()) break;
        sy_util::RsSetDefaults(components);
        components.Fields(cTrid).SetValue(text(s.rows[si][column(s, "SRNL_TRID")]));
        components.Fields(cPoz).SetValue(++n);
        for (size_t i = 0; i < std::size(kComponentValues); ++i)
          if (compCol[i] >= 0 && compField[i] >= 0 && !s.rows[si][compCol[i]].isNull())
            components.Fields(compField[i]).SetValue(s.rows[si][compCol[i]]);
        components.Update();
      }
    }
    if (!lines.AddNew()) continue;
    sy_util::RsSetDefaults(lines);
    lines.Fields(fPoz).SetValue(tradedb::whole(cell(row, poz)));
    for (size_t i = 0; i < std::size(kTexts); ++i)
      if (textField[i] >= 0) lines.Fields(textField[i]).SetValue(text(cell(row, textCol[i])));
    for (size_t i = 0; i < std::size(kNumbers); ++i)
      if (numField[i] >= 0 && numCol[i] >= 0 && !row[numCol[i]].isNull())
        lines.Fields(numField[i]).SetValue(row[numCol[i]]);
    if (contracts && fJob >= 0) lines.Fields(fJob).SetValue(text(cell(row, job)));
    lines.Fields(fRuc).SetValue(margin(num(cell(row, nc)), num(cell(row, cbp))));
    lines.Update();
    // A total whose column is empty on this line keeps its value.
    const auto v = [&](const char* name) { return cell(row, column(l, name)); };
    const QVariant vsp = v("PPRO_VSP"), mpvsp = v("PPRO_MPVSP");
    const QVariant parts[9] = {
        mpvsp.isNull() || vsp.isNull() ? QVariant() : QVariant(num(vsp) + num(mpvsp)),
        mpvsp,
        v("PPRO_PVBP"),
        v("PPRO_IR"),
        v("PPRO_ISR"),
        v("PPRO_VBP"),
        v("PPRO_IP"),
        v("PPRO_VPN"),
        vsp};
    salesline::Totals one;
    for (int i = 0; i < 9; ++i) one.v[i] = parts[i].isNull() ? 0 : num(parts[i]);
    totals += one;
  }
  lines.MoveFirst();
  components.MoveFirst();
  return totals;
}

salesline::Totals UdjelStavke(Recordset& lines) {
  return salesline::Udjel(value(lines, "PPRO_VSP"), value(lines, "PPRO_MPVSP"),
                          value(lines, "PPRO_PVBP"), value(lines, "PPRO_IR"),
                          value(lines, "PPRO_ISR"), value(lines, "PPRO_VBP"),
                          value(lines, "PPRO_IP"), value(lines, "PPRO_VPN"));
}

salesline::Totals ZbrojStavki(Recordset& lines) {
  salesline::Totals t;
  const char* const names[] = {"PPRO_VSP", "PPRO_MPVSP", "PPRO_PVBP", "PPRO_IR",
                               "PPRO_ISR", "PPRO_VBP",   "PPRO_IP",   "PPRO_VPN"};
  int f[8];
  for (int i = 0; i < 8; ++i) f[i] = lines.FieldIndex(QLatin1String(names[i]));
  for (int row = 0; row < lines.VisibleRowCount(); ++row) {
    double v[8];
    for (int i = 0; i < 8; ++i) v[i] = f[i] < 0 ? 0 : num(lines.ValueAt(row, f[i]));
    t += salesline::Udjel(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
  }
  return t;
}

void ObrisiSastavnice(Recordset& components, const QString& trid) {
  const QString id = trid.trimmed();
  components.SetFilter(QString());
  const int f = components.FieldIndex(QStringLiteral("SRNL_TRID"));
  for (int row = components.VisibleRowCount() - 1; row >= 0; --row)
    if (text(components.ValueAt(row, f)).trimmed() == id) {
      components.SetAbsolutePosition(row + 1);
      components.Delete();
    }
}

bool PomakniStavku(Recordset& lines, int by) {
  if (lines.RecordCount() == 0 || lines.Eof() || lines.Bof()) return false;
  const int at = lines.AbsolutePosition(), to = at + by;
  if (to < 1 || to > lines.RecordCount()) return false;
  const int poz = lines.FieldIndex(QStringLiteral("PPRO_POZ"));
  QVector<QVariant> mine, other;
  for (int f = 0; f < lines.FieldCount(); ++f) {
    mine << lines.ValueAt(at - 1, f);
    other << lines.ValueAt(to - 1, f);
  }
  const auto write = [&](const QVector<QVariant>& values) {
    for (int f = 0; f < lines.FieldCount(); ++f)
      if (f != poz) lines.Fields(f).SetValue(values[f]);
    return lines.Update();
  };
  if (!write(other)) return false;
  lines.SetAbsolutePosition(to);
  return write(mine);
}

qint32 SljedecaPozicija(Recordset& lines) {
  const int n = lines.VisibleRowCount();
  if (n == 0) return 1;
  return tradedb::whole(lines.ValueAt(n - 1, lines.FieldIndex(QStringLiteral("PPRO_POZ")))) + 1;
}

QString NoviTrid(const QString& jed, const QString& isp, qint32 rbr, const QDate& dat,
                 const QDateTime& now, Recordset& lines, Recordset& components) {
  const QString base = jed.trimmed() + QLatin1Char('/') + isp.trimmed() + QLatin1Char('/') +
                       QString::number(rbr) + QLatin1Char('/') +
                       dat.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('/') +
                       now.toString(QStringLiteral("HHmmss"));
  const auto taken = [&](const QString& id) {
    return usedTrid(lines, "PPRO_TRID", id) || usedTrid(components, "SRNL_TRID", id);
  };
  QString id = base.left(40);
  for (int n = 2; taken(id); ++n) {
    const QString suffix = QLatin1Char('/') + QString::number(n);
    id = base.left(40 - suffix.size()) + suffix;
  }
  return id;
}

QVector<Potreba> PotrebeZaZalihu(const QString& tip, const QString& art, double kol,
                                 Recordset& lines, std::optional<double> storedKol) {
  const QString t = tip.trimmed();
  double others = 0;
  const int fArt = lines.FieldIndex(QStringLiteral("PPRO_ART")),
            fKol = lines.FieldIndex(QStringLiteral("PPRO_KOL"));
  for (int row = 0; row < lines.VisibleRowCount(); ++row)
    if (tradedb::sameCode(text(lines.ValueAt(row, fArt)), art))
      others += num(lines.ValueAt(row, fKol));
  if (t == QLatin1String("R") || t == QLatin1String("M") || t == QLatin1String("G") ||
      t == QLatin1String("A"))
    return {{art, r3(kol + others - storedKol.value_or(0))}};
  if (t != QLatin1String("S")) return {};
  QVector<Potreba> out;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(QStringLiteral("SELECT DNOR.DNOR_ART, DNOR.DNOR_KOL, DART.DART_KNORM FROM "
                                     "DNOR LEFT JOIN DART ON DNOR.DNOR_ART = DART.DART_SIF WHERE "
                                     "DNOR.DNOR_SIF = ? ORDER BY DNOR.DNOR_SIF, DNOR.DNOR_POZ"),
                      {key(art, 25)}, r))
    return out;
  for (const auto& row : r.rows) {
    const double knorm = num(row[2]) == 0 ? 1 : num(row[2]);
    const double f = num(row[1]) / knorm;
    double q = r3(f * others) + r3(f * kol);
    if (storedKol) q -= r3(f * *storedKol);
    out.push_back({text(row[0]).trimmed(), r3(q)});
  }
  return out;
}

bool DodajSastavnice(Recordset& components, const QString& trid, const QString& art,
                     const QString& jed) {
  DbConnection* c = tradedb::connection();
  DbResult n;
  if (!c || !c->query(QStringLiteral("SELECT DNOR_POZ, DNOR_ART, DNOR_KOL FROM DNOR WHERE "
                                     "DNOR_SIF = ? ORDER BY DNOR_SIF, DNOR_POZ, AUTOID"),
                      {key(art, 25)}, n))
    return false;
  for (const auto& row : n.rows) {
    const QString part = text(row[1]);
    QVector<QVariant> dart, dcij;
    QString vp = QStringLiteral("R"), por;
    if (tradedb::firstRow(*c, QStringLiteral("DART_TIP, DART_POR"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {key(part, 25)},
                          &dart) == tradedb::Found::Row) {
      vp = text(dart[0]);
      por = text(dart[1]);
    }
    double stp = 0, nc = 0, cbp = 0, cpn = 0, csp = 0;
    if (tradedb::firstRow(*c,
                          QStringLiteral("DCIJ_POR, DCIJ_STP, DCIJ_NC, DCIJ_CBP, DCIJ_CPN, "
                                         "DCIJ_CSP"),
                          QStringLiteral("DCIJ"), QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
                          {key(jed, 4), key(part, 25)}, &dcij) == tradedb::Found::Row) {
      if (!text(dcij[0]).trimmed().isEmpty()) por = text(dcij[0]);
      stp = num(dcij[1]);
      nc = num(dcij[2]);
      cbp = num(dcij[3]);
      cpn = num(dcij[4]);
      csp = num(dcij[5]);
    }
    if (!components.AddNew()) return false;
    sy_util::RsSetDefaults(components);
    const std::pair<const char*, QVariant> values[] = {
        {"SRNL_TRID", trid},
        {"SRNL_POZ", tradedb::whole(row[0])},
        {"SRNL_I_VP", vp},
        {"SRNL_I_ART", part},
        {"SRNL_I_POR", por},
        {"SRNL_I_STP", float(stp)},
        {"SRNL_I_KOL", float(num(row[2]))},
        {"SRNL_I_NC", QVariant::fromValue(Currency::fromDouble(nc))},
        {"SRNL_I_CBP", QVariant::fromValue(Currency::fromDouble(cbp))},
        {"SRNL_I_CPN", QVariant::fromValue(Currency::fromDouble(cpn))},
        {"SRNL_I_CSP", QVariant::fromValue(Currency::fromDouble(csp))}};
    for (const auto& [field, value] : values)
      components.Fields(QLatin1String(field)).SetValue(value);
    if (!components.Update()) return false;
  }
  return true;
}

QString NazivMobilneListe(const QString& jed, const QString& isp, qint32 rbr, const QDate& dat) {
  return QStringLiteral("Lista #") + jed + QLatin1Char('/') + isp + QLatin1Char('/') +
         QString::number(rbr) + QLatin1Char('/') + dat.toString(QStringLiteral("yyyy"));
}

}  // namespace salesinv
