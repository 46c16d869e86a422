#include "listdata.h"

#include <QDateTime>
#include <QFile>
#include <map>
#include <memory>

namespace listdata {

QString FromSeries(const TestDatabase& d, int n, const QString& select) {
  if (d.isServer())
    return QStringLiteral("SELECT ") + select +
           QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(n - 1);
  return QStringLiteral(
             "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
             "i < %1) SELECT ")
             .arg(n - 1) +
         select + QStringLiteral(" FROM n");
}

QString Padded(const TestDatabase& d, const QString& expr, int width) {
  return d.isServer() ? QStringLiteral("lpad((%1)::text, %2, '0')").arg(expr).arg(width)
                      : QStringLiteral("printf('%0") + QString::number(width) +
                            QStringLiteral("d', ") + expr + u')';
}

namespace {

// CASE <expr> WHEN 0 THEN 'a' WHEN 1 THEN 'b' ... END
QString pick(const QString& expr, const QStringList& words) {
  QString s = QStringLiteral("CASE ") + expr;
  for (int k = 0; k < words.size(); ++k)
    s += QStringLiteral(" WHEN %1 THEN '%2'").arg(k).arg(words[k]);
  return s + QStringLiteral(" END");
}

QString text(const TestDatabase& d, const QString& expr) {
  return d.isServer() ? QStringLiteral("(%1)::text").arg(expr)
                      : QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
}

}  // namespace

namespace {
const QStringList& firstWords() {
  static const QStringList w = {QStringLiteral("Agro"),      QStringLiteral("Zrno"),
                                QStringLiteral("Mlin"),      QStringLiteral("Žito"),
                                QStringLiteral("Polje"),     QStringLiteral("Silos"),
                                QStringLiteral("Klas"),      QStringLiteral("Sjeme"),
                                QStringLiteral("Đakovačka"), QStringLiteral("Čvor")};
  return w;
}
const QStringList& secondWords() {
  static const QStringList w = {QStringLiteral("trgovina"), QStringLiteral("zadruga"),
                                QStringLiteral("commerce"), QStringLiteral("obrt"),
                                QStringLiteral("farma"),    QStringLiteral("promet"),
                                QStringLiteral("servis"),   QStringLiteral("grupa")};
  return w;
}
}  // namespace

QString PartnerName(int i) {
  return firstWords()[i % 10] + u' ' + secondWords()[(i / 10) % 8] + u' ' + QString::number(i) +
         QStringLiteral(" d.o.o.");
}

QString PartnerCode(int i) {
  return QString::number(100000 + i);
}

bool FillPartners(TestDatabase& d, int n) {
  const QStringList& first = firstWords();
  const QStringList& second = secondWords();
  const QStringList places = {QStringLiteral("Osijek"),   QStringLiteral("Vukovar"),
                              QStringLiteral("Vinkovci"), QStringLiteral("Đakovo"),
                              QStringLiteral("Našice"),   QStringLiteral("Slavonski Brod"),
                              QStringLiteral("Zagreb")};
  const QString select = text(d, QStringLiteral("100000 + i")) + QStringLiteral(", ") +
                         pick(QStringLiteral("i % 10"), first) + QStringLiteral(" || ' ' || ") +
                         pick(QStringLiteral("(i / 10) % 8"), second) +
                         QStringLiteral(" || ' ' || ") + text(d, QStringLiteral("i")) +
                         QStringLiteral(" || ' d.o.o.', ") + pick(QStringLiteral("i % 7"), places) +
                         QStringLiteral(", 'Ulica ' || ") + text(d, QStringLiteral("i % 300")) +
                         QStringLiteral(", ") +
                         text(d, QStringLiteral("10000000000 + CAST(i AS BIGINT) * 7919")) +
                         QStringLiteral(", 0, 'HR', 1, 1");
  return d.exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_ULI, "
                               "PART_OIB, PART_AKT, PART_DRZ, PART_VRS, PART_VRN) ") +
                FromSeries(d, n, select));
}

namespace {
QString recurring(const TestDatabase& d, const char* prefix) {
  return QStringLiteral("'%1 ' || ").arg(QLatin1String(prefix)) +
         text(d, QStringLiteral("i % 5000"));
}
}  // namespace

bool FillNotes(TestDatabase& d, int n) {
  const QDateTime day(QDate(2024, 7, 3), QTime(0, 0));
  const QDateTime first(QDate(1899, 12, 30), QTime(7, 15, 0));
  const QDateTime second(QDate(1899, 12, 30), QTime(7, 42, 30));
  const QString select =
      QStringLiteral(
          "'01', '1', i + 1, ?, ?, '1', 'Kukuruz vlažni', '2024', '100', %1, '100', "
          "'OPG Horvat', '200', 'Žitopromet d.o.o.', '100', 'OPG Horvat', 'OS-123-AB', "
          "'OS-456-CD', 'Ivan Horvat', 2, ?, ?, 24560, ?, ?, 10120, 14440, 'SIL1', 14.5, 2.1, "
          "72.4, '01/1/7', CASE WHEN i %% 800 = 0 THEN 0 ELSE 1 END, 'admin', "
          "'20240703T074230'")
          .arg(recurring(d, "OPG Horvat"));
  return d.exec(
      QStringLiteral("INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, "
                     "VAGADODV_DAT, VAGADODV_VRI, VAGADODV_ART, VAGADODV_NART, VAGADODV_ROD, "
                     "VAGADODV_PARVLA, VAGADODV_PARNVLA, VAGADODV_PARISP, VAGADODV_PARNISP, "
                     "VAGADODV_PARPRI, VAGADODV_PARNPRI, VAGADODV_PARTRA, VAGADODV_PARNTRA, "
                     "VAGADODV_REG1TRA, VAGADODV_REG2TRA, VAGADODV_VOZTRA, VAGADODV_ODVSTA, "
                     "VAGADODV_ODV1DAT, VAGADODV_ODV1VRI, VAGADODV_ODV1IZN, VAGADODV_ODV2DAT, "
                     "VAGADODV_ODV2VRI, VAGADODV_ODV2IZN, VAGADODV_ODVNETO, VAGADODV_MJEIST, "
                     "VAGADODV_ANAVLA, VAGADODV_ANAPRI, VAGADODV_ANAHEK, VAGADODV_OBRACUN, "
                     "VAGADODV_STA, VAGADODV_USR, VAGADODV_TIMESTAMP) ") +
          FromSeries(d, n, select).replace(QStringLiteral("%%"), QStringLiteral("%")),
      {day, first, day, first, day, second});
}

bool FillSettlements(TestDatabase& d, int n) {
  const QDateTime day(QDate(2024, 7, 10), QTime(0, 0));
  return d.exec(
      QStringLiteral("INSERT INTO VAGAZOBR2024 (VAGAZOBR_JED, VAGAZOBR_ISP, VAGAZOBR_RBR, "
                     "VAGAZOBR_DAT, VAGAZOBR_ART, VAGAZOBR_NART, VAGAZOBR_ROD, VAGAZOBR_PARVLA, "
                     "VAGAZOBR_PARNVLA, VAGAZOBR_PARPRI, VAGAZOBR_PARNPRI) ") +
          FromSeries(d, n,
                     QStringLiteral("'01', '1', i + 1, ?, '1', 'Kukuruz vlažni', '2024', '100', ") +
                         recurring(d, "OPG Horvat") +
                         QStringLiteral(", '200', 'Žitopromet d.o.o.'")),
      {day});
}

bool FillStockDocuments(TestDatabase& d, int n) {
  const QDateTime day(QDate(2024, 3, 1), QTime(0, 0));
  return d.exec(QStringLiteral("INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, "
                               "ZDOK_TXT, ZDOK_STA, ZDOK_NV) ") +
                    FromSeries(d, n,
                               QStringLiteral("'01', 'ULZ', i + 1, ?, ") +
                                   recurring(d, "Primka robe") + QStringLiteral(", 0, 1234.5")),
                {day});
}

bool FillProcurementDocuments(TestDatabase& d, int n) {
  const QDateTime day(QDate(2024, 3, 1), QTime(0, 0));
  return d.exec(
      QStringLiteral("INSERT INTO ZNAB2024 (ZNAB_JED, ZNAB_ISP, ZNAB_RBR, ZNAB_DAT, "
                     "ZNAB_PAR, ZNAB_NPAR) ") +
          FromSeries(d, n,
                     QStringLiteral("'01', 'PRI', i + 1, ?, '100', ") + recurring(d, "OPG Horvat")),
      {day});
}

bool FillArticles(TestDatabase& d, int n) {
  const QStringList words = {QStringLiteral("Kukuruz"),   QStringLiteral("Pšenica"),
                             QStringLiteral("Ječam"),     QStringLiteral("Soja"),
                             QStringLiteral("Suncokret"), QStringLiteral("Uljana repica"),
                             QStringLiteral("Zob"),       QStringLiteral("Gnojivo KAN")};
  const QString select = QStringLiteral("'A' || ") + Padded(d, QStringLiteral("i"), 7) +
                         QStringLiteral(", ") + pick(QStringLiteral("i % 8"), words) +
                         QStringLiteral(" || ' ' || ") + text(d, QStringLiteral("i")) +
                         QStringLiteral(", 'R', 1, 'kg', 0");
  return d.exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_POR, DART_JM, "
                               "DART_AKT) ") +
                FromSeries(d, n, select));
}

TestCompanyDb* Company(const std::string& provider, int rows,
                       const std::function<bool(TestCompanyDb&, int)>& setUp,
                       const std::string& name) {
  // The last one made only: a million rows of each list on each engine would fill the disk.
  static std::string madeKey;
  static std::unique_ptr<TestCompanyDb> d;
  const std::string key = name + "/" + provider + "/" + std::to_string(rows);
  if (key == madeKey) return d.get();
  d.reset();
  madeKey = key;
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  d = std::make_unique<TestCompanyDb>(provider);
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  d->t.ctx.CheckTableExist = 1;
  d->t.ctx.session.user.SUSR_LOG = QStringLiteral("pero");
  if (!d->open() || !setUp(*d, rows)) d.reset();
  return d.get();
}

double PeakMb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

}  // namespace listdata
