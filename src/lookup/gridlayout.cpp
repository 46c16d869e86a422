#include "lookup/gridlayout.h"

#include "company/recordset.h"
#include "core/format.h"
#include "lookup/gridlayoutdata.h"
#include "lookup/layoutsettings.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace gridlayout_data;

namespace {

constexpr qint64 SystemWindowColour = 0x80000005;

QString text(const char* s) {
  return s ? QString::fromUtf8(s) : QString();
}

// A colour setting: 0 and the system window colour stand for no colour of their own.
qint64 colourSetting(const LayoutSettings& s, const char* name) {
  const qint64 c = s.Number(text(name));
  return c == 0 || c == SystemWindowColour ? -1 : c;
}

bool holds(const char* condition, const LayoutSettings& s) {
  return !condition || s.Holds(text(condition));
}

QVector<GridValueItem> readItems(DbConnection* db, const QString& source) {
  QVector<GridValueItem> items;
  // Kinds of analytics: every kind, inactive ones too; a list that cannot be read is left out.
  if (source != QLatin1String("FANA") || !db) return items;
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT FANA_SIF,FANA_NAZ FROM FANA ORDER BY FANA_SIF"), *db, {},
               RsLock::ReadOnly))
    return items;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
    items.append({rs.Fields(QStringLiteral("FANA_SIF")).Value().toString(),
                  rs.Fields(QStringLiteral("FANA_NAZ")).Value().toString()});
  return items;
}

QVector<GridValueItem> valueItems(const char* pairs, DbConnection* db) {
  QVector<GridValueItem> items;
  if (!pairs) return items;
  for (const QString& pair : text(pairs).split(QLatin1Char('|'))) {
    if (pair.startsWith(QLatin1Char('@'))) {
      items += readItems(db, pair.mid(1));
      continue;
    }
    const qsizetype eq = pair.indexOf(QLatin1Char('='));
    items.append({pair.left(eq), pair.mid(eq + 1)});
  }
  return items;
}

GridColumn column(const ColumnDef& d, const LayoutSettings& s, DbConnection* db) {
  GridColumn c;
  c.caption = text(d.caption);
  static const QRegularExpression setting(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
  for (QRegularExpressionMatch m = setting.match(c.caption); m.hasMatch();
       m = setting.match(c.caption))
    c.caption.replace(m.captured(0), s.Text(m.captured(1)).trimmed());
  c.field = text(d.field);
  c.width = d.width;
  c.align = d.align;
  c.headerAlign = d.headerAlign;
  c.format = text(d.format);
  c.values = valueItems(d.values, db);
  if (d.backColor) c.backColor = colourSetting(s, d.backColor);
  c.visible = !(d.flags & Hidden);
  c.defaultDivider = d.flags & DefaultDivider;
  c.checkBox = d.flags & CheckBox;
  c.redNegatives = d.flags & RedNegatives;
  c.colorCell = d.flags & ColorCell;
  return c;
}

const LayoutDef* layoutDef(const QString& name) {
  for (const LayoutDef& l : Layouts())
    if (name == QLatin1String(l.name)) return &l;
  return nullptr;
}

// The rules of one phase; a rule whose column the grid lacks changes nothing.
void applyRules(GridLayout& g, const LayoutSettings& s, bool afterSaved) {
  for (const RuleDef& r : Rules()) {
    if (r.afterSaved != afterSaved || g.name != QLatin1String(r.layout)) continue;
    const bool condition = holds(r.when, s);
    if (r.prop == Prop::CellTips) {
      if (condition) g.cellTips = true;
      continue;
    }
    const int i = r.byCaption ? g.ColumnOfCaption(text(r.target)) : g.ColumnOfField(text(r.target));
    if (i < 0) continue;
    GridColumn& c = g.columns[i];
    if (r.prop == Prop::ShowIf) {
      c.visible = condition;
      continue;
    }
    if (r.prop == Prop::ShowIfText) {
      c.visible = condition && !s.Text(text(r.value)).trimmed().isEmpty();
      continue;
    }
    if (!condition) continue;
    switch (r.prop) {
      case Prop::Caption:
        c.caption = text(r.value);
        break;
      case Prop::Width:
        c.width = text(r.value).toInt();
        break;
      case Prop::Format:
        c.format = text(r.value);
        break;
      case Prop::Hide:
        c.visible = false;
        break;
      case Prop::Wrap:
        c.wrap = true;
        break;
      case Prop::MoveAfter:
        c.showAfter = text(r.value);
        break;
      case Prop::BackColor:
        c.backColor = colourSetting(s, r.value);
        break;
      case Prop::Field:
        c.field = text(r.value);
        break;
      default:
        break;
    }
  }
}

bool isNumberText(const QString& t, double* out) {
  bool ok = false;
  *out = t.toDouble(&ok);
  return ok;
}

// The stored value as a value item names it.
QString itemKey(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
      return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
      break;
  }
  if (v.metaType() == QMetaType::fromType<Currency>())
    return QString::number(v.value<Currency>().toDouble());
  return v.toString();
}

// A value in the plain form of its type, as a grid shows a field without a format.
QString plainText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QString();
  switch (v.typeId()) {
    case QMetaType::QString:
      return v.toString();
    case QMetaType::QDate:
      return sy_format::Format(v.toDate(), QStringLiteral("dd.mm.yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      return dt.time() == QTime(0, 0)
                 ? sy_format::Format(dt.date(), QStringLiteral("dd.mm.yyyy"))
                 : sy_format::Format(dt, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    }
    case QMetaType::QByteArray:
      return QString();
    default:
      break;
  }
  return sy_format::Format(v, QString());
}

}  // namespace

bool GridColumn::FormatEvent() const {
  return format == QLatin1String(GridLayout::FormatEventText);
}

QString GridColumn::Text(const QVariant& value) const {
  const bool null = !value.isValid() || value.isNull();
  if (!values.isEmpty() && !null) {
    const QString key = itemKey(value);
    double n = 0, m = 0;
    const bool numeric = isNumberText(key, &n);
    for (const GridValueItem& item : values)
      if (item.value == key || (numeric && isNumberText(item.value, &m) && n == m))
        return item.text;
  }
  if (null) return QString();
  if (!format.isEmpty() && !FormatEvent()) return sy_format::Format(value, format);
  return plainText(value);
}

QString GridLayout::LayoutName(const QString& id) {
  QString name = id;
  for (const AliasDef& a : Aliases())
    if (id == QLatin1String(a.id)) name = QString::fromUtf8(a.layout);
  return layoutDef(name) ? name : QString();
}

GridLayout GridLayout::Build(const QString& id, const LayoutSettings& settings, DbConnection* db) {
  GridLayout g;
  g.id = id;
  g.name = LayoutName(id);
  const LayoutDef* def = layoutDef(g.name);
  if (!def) {
    // The grid's own two columns, bound to nothing.
    g.columns.resize(2);
    return g;
  }
  for (const ColumnDef& d : Columns())
    if (g.name == QLatin1String(d.layout) && holds(d.when, settings))
      g.columns.append(column(d, settings, db));
  applyRules(g, settings, false);
  const int counted =
      def->widthColumns > 0 ? std::min<int>(def->widthColumns, g.columns.size()) : g.columns.size();
  for (int i = 0; i < counted; ++i) g.width += g.columns[i].width;
  g.width += def->margin;
  g.rows = def->rows;
  g.rowHeight = def->rowHeight;
  g.rowStyle = def->flags & RowStyle;
  g.editable = def->flags & Editable;
  g.filterBeginsWith = def->flags & FilterBeginsWith;
  g.lastRow = def->flags & LastRow;
  g.caption = text(def->caption);
  g.captionColor = def->captionColor;
  g.formCaption = text(def->formCaption);
  for (const AliasDef& a : Aliases())
    if (id == QLatin1String(a.id) && a.formCaption) g.formCaption = text(a.formCaption);
  return g;
}

void GridLayout::Adjust(const LayoutSettings& settings) {
  applyRules(*this, settings, true);
}

QVector<int> GridLayout::DisplayOrder() const {
  QVector<int> order;
  for (int i = 0; i < columns.size(); ++i) order.append(i);
  for (int i = 0; i < columns.size(); ++i) {
    if (columns[i].showAfter.isEmpty()) continue;
    const int anchor = ColumnOfField(columns[i].showAfter);
    if (anchor < 0 || anchor == i) continue;
    order.removeOne(i);
    order.insert(order.indexOf(anchor) + 1, i);
  }
  return order;
}

int GridLayout::ColumnOfField(const QString& field) const {
  if (field.isEmpty()) return -1;
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int GridLayout::ColumnOfCaption(const QString& caption) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].caption == caption) return i;
  return -1;
}
