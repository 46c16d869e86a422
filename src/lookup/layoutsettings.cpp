#include "lookup/layoutsettings.h"

#include "core/appcontext.h"

#include <QRegularExpression>

LayoutSettings LayoutSettings::FromSession() {
  LayoutSettings s;
  const Session& session = app().session;
  const EuroSession& euro = app().euro;
  for (const auto& k : session_catalogue::ScfgKeys())
    s.Set(QString::fromUtf8(k.name), session_catalogue::Get(session.settings, euro, k.target));
  for (const auto& f : session_catalogue::DcfgFields())
    s.Set(QString::fromUtf8(f.name), session_catalogue::Get(session.settings, euro, f.target));
  s.Set(QStringLiteral("SUSR_NNC"), session.user.SUSR_NNC);
  s.Set(QStringLiteral("SUSR_TYP"), session.user.SUSR_TYP);
  // The domestic currency: the company's own label outside Croatia, else the euro from 2023.
  const int drz = euro.DCFG_DRZ;
  const bool ownLabel = drz == 2 || drz == 4 || drz == 5 || drz == 6;
  s.Set(QStringLiteral("VALUTA"), ownLabel                          ? euro.DCFG_VAL.trimmed()
                                  : euro.CompanyGod.toInt() >= 2023 ? QStringLiteral("EUR")
                                                                    : QStringLiteral("KN"));
  return s;
}

qint64 LayoutSettings::Number(const QString& name) const {
  const QVariant v = values_.value(name);
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toLongLong();
  return v.toLongLong();
}

QString LayoutSettings::Text(const QString& name) const {
  return values_.value(name).toString();
}

bool LayoutSettings::Holds(const QString& condition, bool* ok) const {
  static const QRegularExpression term(
      QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(<>|<=|>=|=|<|>)\\s*(-?\\d+)\\s*$"));
  if (ok) *ok = true;
  bool any = false;
  for (const QString& alternative : condition.split(QLatin1Char('|'))) {
    bool all = true;
    for (const QString& part : alternative.split(QLatin1Char('&'))) {
      const QRegularExpressionMatch m = term.match(part);
      if (!m.hasMatch()) {
        if (ok) *ok = false;
        return false;
      }
      const qint64 v = Number(m.captured(1)), n = m.captured(3).toLongLong();
      const QString op = m.captured(2);
      const bool holds = op == QLatin1String("=")    ? v == n
                         : op == QLatin1String("<>") ? v != n
                         : op == QLatin1String("<")  ? v < n
                         : op == QLatin1String(">")  ? v > n
                         : op == QLatin1String("<=") ? v <= n
                                                     : v >= n;
      all = all && holds;
    }
    any = any || all;
  }
  return any;
}
