#include "listdata.h"

#include <QFile>
#include <map>
#include <memory>

namespace listdata {

QString FromSeries(const TestDatabase& d, int n, const QString& select) {
  if (d.isServer())
    return QStringLiteral("SELECT ") + select +
           QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(n - 1);
  return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < %1) SELECT ")
             .arg(n - 1) +
         select + QStringLiteral(" FROM n");
}

QString Padded(const TestDatabase& d, const QString& expr, int width) {
  return d.isServer() ? QStringLiteral("lpad((%1)::text, %2, '0')").arg(expr).arg(width)
                      : QStringLiteral("printf('%0%1d', %2)").arg(width).arg(expr);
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
  static const QStringList w = {QStringLiteral("Agro"),  QStringLiteral("Zrno"),
                             QStringLiteral("Mlin"),  QStringLiteral("Žito"),
                             QStringLiteral("Polje"), QStringLiteral("Silos"),
                             QStringLiteral("Klas"),  QStringLiteral("Sjeme"),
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
  const QStringList places = {QStringLiteral("Osijek"), QStringLiteral("Vukovar"),
                              QStringLiteral("Vinkovci"), QStringLiteral("Đakovo"),
                              QStringLiteral("Našice"), QStringLiteral("Slavonski Brod"),
                              QStringLiteral("Zagreb")};
  const QString select =
      text(d, QStringLiteral("100000 + i")) + QStringLiteral(", ") + pick(QStringLiteral("i % 10"), first) +
      QStringLiteral(" || ' ' || ") + pick(QStringLiteral("(i / 10) % 8"), second) +
      QStringLiteral(" || ' ' || ") + text(d, QStringLiteral("i")) +
      QStringLiteral(" || ' d.o.o.', ") + pick(QStringLiteral("i % 7"), places) +
      QStringLiteral(", 'Ulica ' || ") + text(d, QStringLiteral("i % 300")) + QStringLiteral(", ") +
      text(d, QStringLiteral("10000000000 + CAST(i AS BIGINT) * 7919")) + QStringLiteral(", 0, 'HR', 1, 1");
  return d.exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_ULI, "
                               "PART_OIB, PART_AKT, PART_DRZ, PART_VRS, PART_VRN) ") +
                FromSeries(d, n, select));
}

bool FillArticles(TestDatabase& d, int n) {
  const QStringList words = {QStringLiteral("Kukuruz"), QStringLiteral("Pšenica"),
                             QStringLiteral("Ječam"),   QStringLiteral("Soja"),
                             QStringLiteral("Suncokret"), QStringLiteral("Uljana repica"),
                             QStringLiteral("Zob"),     QStringLiteral("Gnojivo KAN")};
  const QString select = QStringLiteral("'A' || ") + Padded(d, QStringLiteral("i"), 7) +
                         QStringLiteral(", ") + pick(QStringLiteral("i % 8"), words) +
                         QStringLiteral(" || ' ' || ") + text(d, QStringLiteral("i")) +
                         QStringLiteral(", 'R', 1, 'kg', 0");
  return d.exec(
      QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_POR, DART_JM, "
                     "DART_AKT) ") +
      FromSeries(d, n, select));
}

TestCompanyDb* Company(const std::string& provider, int rows,
                       const std::function<bool(TestCompanyDb&, int)>& setUp,
                       const std::string& name) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  const std::string key = name + "/" + provider + "/" + std::to_string(rows);
  auto found = made.find(key);
  if (found != made.end()) return found->second.get();
  std::unique_ptr<TestCompanyDb>& d = made[key];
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
