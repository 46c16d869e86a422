#include "lookup/sy_brsif_logic.h"

#include "company/recordset.h"
#include "company/rsfilter.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "core/sy_util_val.h"
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "schema/sy_util_settings.h"

#include <QDate>
#include <QRegularExpression>

namespace sy_brsif_logic {

namespace {

constexpr const char* AmountFormat = "###,###,##0.00;;#;#";

bool isMarkField(const Recordset& rs) {
  return rs.FieldIndex(QStringLiteral("SLOG_SEL")) >= 0;
}

const QRegularExpression& starQuery() {
  static const QRegularExpression re(
      QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_]*)(?=\\s|$)"),
      QRegularExpression::CaseInsensitiveOption);
  return re;
}

}  // namespace

QString StarQueryTable(const QString& sql) {
  const QRegularExpressionMatch m = starQuery().match(sql);
  return m.hasMatch() ? m.captured(1) : QString();
}

QString ShownColumnsSql(const QString& sql, const QStringList& wanted,
                        const QVector<DbColumn>& tableColumns) {
  const QRegularExpressionMatch m = starQuery().match(sql);
  if (!m.hasMatch()) return sql;
  // Names come from the table's catalogue only, never from the caller's text.
  QStringList columns;
  bool any = false;
  for (const DbColumn& c : tableColumns) {
    const bool id = c.name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0;
    if (!id && !wanted.contains(c.name, Qt::CaseInsensitive)) continue;
    columns << c.name;
    any = any || !id;
  }
  if (!any) return sql;
  return QStringLiteral("SELECT ") + columns.join(u',') + QStringLiteral(" FROM ") + m.captured(1) +
         sql.mid(m.capturedEnd(1));
}

QString FindCriteria(const QString& field, int adoType, const QString& op, const QString& text) {
  const QString around = QLatin1Char('%') + text + QLatin1Char('%');
  switch (adoType) {
    case AdoType::VarWChar:
      if (op.compare(QLatin1String("LIKE"), Qt::CaseInsensitive) == 0)
        return field + QLatin1String(" LIKE ") + RsFilter::Literal(around, adoType);
      return field + QLatin1Char(' ') + op + QLatin1Char(' ') + RsFilter::Literal(text, adoType);
    case AdoType::LongVarWChar:
      return field + QLatin1Char(' ') + op + QLatin1Char(' ') + RsFilter::Literal(around, adoType);
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return field + QLatin1Char(' ') + op + QLatin1Char(' ') + RsFilter::Literal(text, adoType);
    default:
      return field + op + RsFilter::Literal(sy_util::Val(text), adoType);
  }
}

bool FindRow(Recordset& rs, const QString& criteria, int direction) {
  if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
  const RsBookmark before = rs.Bookmark();
  bool moved = false;
  switch (direction) {
    case FindNext:
      moved = rs.MoveNext() && !rs.Eof();
      break;
    case FindPrevious:
      moved = rs.MovePrevious() && !rs.Bof();
      break;
    case FindLast:
      moved = rs.MoveLast();
      break;
    default:
      moved = rs.MoveFirst();
      break;
  }
  const auto way = direction == FindPrevious || direction == FindLast ? Recordset::SearchBackward
                                                                      : Recordset::SearchForward;
  if (moved && rs.Find(criteria, 0, way)) return true;
  if (before) rs.SetBookmark(before);
  return false;
}

bool SortByField(Recordset& rs, const QString& field) {
  if (field.isEmpty()) return false;
  const bool descending = rs.Sort() == field + QLatin1String(" ASC");
  rs.SetSort(field + (descending ? QLatin1String(" DESC") : QLatin1String(" ASC")));
  return descending;
}

bool QuickSearch(Recordset& rs, const QString& field, const QString& typed) {
  if (!rs.IsOpen() || rs.RecordCount() == 0 || typed.isEmpty()) return false;
  const RsBookmark before = rs.Bookmark();
  const QString current = rs.Fields(field).Value().toString();
  const bool fromNext = !current.isEmpty() && !rs.Eof() && !rs.Bof() &&
                        typed.contains(current.front(), Qt::CaseInsensitive);
  bool moved = fromNext ? rs.MoveNext() && !rs.Eof() : rs.MoveFirst();
  if (moved && rs.Find(field + QLatin1String(" LIKE ") +
                       RsFilter::Literal(typed + QLatin1Char('*'), AdoType::VarWChar)))
    return true;
  if (before) rs.SetBookmark(before);
  return false;
}

void GoToValue(Recordset& rs, const QString& field, const QString& value) {
  if (!rs.IsOpen() || rs.RecordCount() == 0) return;
  rs.MoveFirst();
  if (!rs.Find(field + QLatin1String(" >= ") + RsFilter::Literal(value, AdoType::VarWChar)))
    rs.MoveLast();
}

bool Mark(Recordset& rs, bool marked) {
  return StoreTick(rs, marked ? 1 : 0);
}

bool StoreTick(Recordset& rs, const QVariant& value) {
  if (!rs.IsOpen() || rs.RecordCount() == 0 || rs.Eof() || rs.Bof() || !isMarkField(rs))
    return false;
  const QVariant stored = value.isValid() && value.toInt() == -1 ? QVariant(1) : value;
  if (!rs.Fields(QStringLiteral("SLOG_SEL")).SetValue(stored)) {
    rs.CancelUpdate();
    return false;
  }
  return rs.Update();
}

bool MarkAll(Recordset& rs, bool marked) {
  if (!rs.IsOpen() || rs.RecordCount() == 0 || !isMarkField(rs)) return false;
  const RsBookmark current = rs.Bookmark();
  bool all = true;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) all = Mark(rs, marked) && all;
  if (current) rs.SetBookmark(current);
  return all;
}

bool Refresh(Recordset& rs, const QString& keyField) {
  if (!rs.IsOpen()) return false;
  const QString key =
      rs.FieldIndex(QStringLiteral("AUTOID")) >= 0 ? QStringLiteral("AUTOID") : keyField;
  QVariant value;
  if (!key.isEmpty() && rs.RecordCount() > 0 && !rs.Eof() && !rs.Bof())
    value = rs.Fields(key).Value();
  if (!rs.Requery()) return false;
  if (!value.isValid() || rs.RecordCount() == 0) return true;
  const int type = rs.Fields(key).Type();
  const QString criteria =
      key + QLatin1String(" = ") +
      RsFilter::Literal(type == AdoType::VarWChar || type == AdoType::LongVarWChar
                            ? QVariant(value.toString())
                            : QVariant(value.toDouble()),
                        type);
  if (!rs.Find(criteria)) rs.MoveFirst();
  return true;
}

qint64 StoredColour(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return -1;
  bool ok = false;
  const double d = value.toDouble(&ok);
  if (!ok) return -1;
  const qint64 c = qint64(d);
  return c == 0 || c == 0x80000005 ? -1 : c;
}

QString DartDcijCellText(const GridColumn& column, const QVariant& value,
                         const std::function<QVariant(const QString& field)>& rowValue,
                         const LayoutSettings& settings) {
  const QString f = column.field.toUpper();
  const bool quantity =
      f == QLatin1String("DCIJ_ZAL") ||
      (f == QLatin1String("DCIJ_REZ") && settings.Number(QStringLiteral("TRGVREZCIJ")) == 1) ||
      (f == QLatin1String("DCIJ_NAR") && settings.Number(QStringLiteral("TRGVNARCIJ")) == 1);
  if (quantity) {
    if (value.isValid() && !value.isNull() && value.toDouble() == 0) return QString();
    return column.Text(value);
  }
  if (column.caption == QStringLiteral("Marža")) {
    const double nc = rowValue(QStringLiteral("DCIJ_NC")).toDouble();
    if (nc == 0) return QString();
    const double cbp = rowValue(QStringLiteral("DCIJ_CBP")).toDouble();
    return sy_format::Format(Round((cbp - nc) * 100 / nc, 2), QString::fromLatin1(AmountFormat));
  }
  if (column.caption == QLatin1String("MPC-5%")) {
    const double csp = rowValue(QStringLiteral("DCIJ_CSP")).toDouble();
    return sy_format::Format(Round(csp * 0.95, 2), QString::fromLatin1(AmountFormat));
  }
  return column.Text(value);
}

bool DvalCaption(Recordset& rs, QString* caption) {
  if (!rs.IsOpen() || rs.RecordCount() == 0 || rs.Eof() || rs.Bof()) return false;
  const RsField f = rs.Fields(QStringLiteral("DVAL_DAT"));
  if (!f.Exists()) return false;
  const QString dat = f.Value().toString().trimmed();
  if (dat.isEmpty()) {
    *caption = QStringLiteral("#");
    return true;
  }
  const QDate d(dat.left(4).toInt(), dat.mid(4, 2).toInt(), dat.mid(6, 2).toInt());
  if (!d.isValid()) return false;
  *caption = QStringLiteral("TEČAJNA LISTA HNB - PRIMJENJUJE SE OD: ") +
             sy_format::Format(d, QStringLiteral("dd.mm.yyyy"));
  return true;
}

Geometry WindowGeometry(const Geometry& natural, int screenWidth, int screenHeight,
                        int viewOption) {
  Geometry g = natural;
  if (g.left + g.width > screenWidth) g.left = screenWidth - g.width;
  if (g.top + g.height > screenHeight) {
    g.top = 0;
    g.height = screenHeight - 800;
  }
  if (g.left + g.width < screenWidth) g.width = screenWidth - g.left;
  if (g.top + g.height < screenHeight) g.height = screenHeight - g.top - 480;
  if (viewOption == 2 || viewOption == 3) {
    g.width = int(screenWidth * (viewOption == 2 ? 0.95 : 0.60));
    g.height = screenHeight - 480;
    g.top = 0;
    g.left = screenWidth - g.width;
  }
  return g;
}

std::unique_ptr<Recordset> FkonBalances(DbConnection& conn, const QString& year, QString* error) {
  const QString chart = QStringLiteral("FKON") + sy_util::FkonSufiks(year);
  const bool validYear = year.size() == 4 && year.toInt() > 1900;
  auto fail = [&](const QString& e) {
    if (error) *error = e;
    return nullptr;
  };
  if (!validYear) return fail(QStringLiteral("Poslovna godina nije ispravna."));
  if (!conn.exec(QStringLiteral("UPDATE ") + chart +
                 QStringLiteral(" SET FKON_DUG = 0, FKON_POT = 0, FKON_SAL = 0, FKON_DDUG = 0, "
                                "FKON_DPOT = 0, FKON_DSAL = 0")))
    return fail(conn.lastError());
  auto rs = std::make_unique<Recordset>();
  if (!rs->Open(QStringLiteral("SELECT * FROM ") + chart + QStringLiteral(" ORDER BY FKON_SIF"),
                conn))
    return fail(rs->LastError());
  Recordset totals;
  if (!totals.Open(
          QStringLiteral("SELECT FPGP_KON, SUM(FPGP_DUG) AS DUG, SUM(FPGP_POT) AS POT FROM FPGP") +
              year + QStringLiteral(" GROUP BY FPGP_KON"),
          conn, {}, RsLock::ReadOnly))
    return fail(totals.LastError());
  for (totals.MoveFirst(); !totals.Eof(); totals.MoveNext()) {
    const QString account =
        sy_util::FixLen(totals.Fields(QStringLiteral("FPGP_KON")).Value().toString(), 8);
    rs->MoveFirst();
    if (!rs->Find(QStringLiteral("FKON_SIF = ") + RsFilter::Literal(account, AdoType::VarWChar)))
      continue;
    const Currency dug =
        Currency::fromDouble(totals.Fields(QStringLiteral("DUG")).Value().toDouble());
    const Currency pot =
        Currency::fromDouble(totals.Fields(QStringLiteral("POT")).Value().toDouble());
    auto add = [&](const char* field, Currency v) {
      RsField f = rs->Fields(QString::fromLatin1(field));
      return f.SetValue(QVariant::fromValue(Currency::fromDouble(f.Value().toDouble()) + v));
    };
    if (!add("FKON_DUG", dug) || !add("FKON_POT", pot) || !add("FKON_SAL", dug - pot) ||
        !rs->Update()) {
      const QString e = rs->LastError();
      rs->CancelUpdate();
      return fail(e);
    }
  }
  if (rs->RecordCount() > 0) rs->MoveFirst();
  return rs;
}

bool DatabaseCondition(const QVector<QPair<QString, QString>>& typed,
                       const std::function<int(const QString&)>& fieldType, int textMode,
                       QString* condition, QVariantList* values) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  QStringList parts;
  values->clear();
  for (const auto& [field, text] : typed) {
    if (text.trimmed().isEmpty()) continue;
    const int type = fieldType(field);
    if (!plain.match(field).hasMatch() ||
        (type != AdoType::VarWChar && type != AdoType::LongVarWChar))
      return false;
    // "!" escapes the database's own wildcard "_" and itself; "*" is the list's "%".
    QString pattern;
    for (const QChar c : text) {
      if (c == u'*' || c == u'%')
        pattern += u'%';
      else if (c == u'_' || c == u'!')
        pattern += QLatin1Char('!') + c;
      else
        pattern += c;
    }
    const bool begins = textMode == 1 && type == AdoType::VarWChar;
    parts << field + QStringLiteral(" LIKE ? ESCAPE '!'");
    *values << (begins ? pattern + u'%' : u'%' + pattern + u'%');
  }
  *condition = parts.join(QStringLiteral(" AND "));
  return true;
}

}  // namespace sy_brsif_logic
