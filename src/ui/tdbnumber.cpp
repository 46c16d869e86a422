#include "ui/tdbnumber.h"
#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <cmath>
#include "core/appcontext.h"
#include "core/format.h"

TdbNumber::TdbNumber(QWidget* parent) : TdbInputBox(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

int TdbNumber::DecimalsOfFormat(const QString& fmt) {
  const QString first = fmt.section(QLatin1Char(';'), 0, 0);
  const int dot = first.indexOf(QLatin1Char('.'));
  if (dot < 0) return 0;
  int n = 0;
  for (int i = dot + 1; i < first.size(); ++i) {
    const QChar c = first.at(i);
    if (c == QLatin1Char('0') || c == QLatin1Char('#'))
      ++n;
    else
      break;
  }
  return n;
}

void TdbNumber::formatChanged() {
  decimals_ = DecimalsOfFormat(displayFormat());
  const QString re = decimals_ == 0 ? QStringLiteral("-?[0-9.]*") : QStringLiteral("-?[0-9.,]*");
  setValidator(new QRegularExpressionValidator(QRegularExpression(re), this));
}

Currency TdbNumber::toCurrency() const {
  return Currency::fromDouble(toDouble());
}

void TdbNumber::setRange(double min, double max) {
  ranged_ = true;
  min_ = min;
  max_ = max;
}

QString TdbNumber::rangeMessage() const {
  const QString fmt = decimals_ == 0 ? QStringLiteral("###,###,###,###,##0")
                                     : QStringLiteral("###,###,###,###,##0.") +
                                           QString(decimals_, QLatin1Char('0'));
  return QStringLiteral("Upisani broj je izvan dopuštenog raspona: polje prima brojeve od ") +
         sy_format::Format(min_, fmt) + QStringLiteral(" do ") + sy_format::Format(max_, fmt) +
         QLatin1Char('.');
}

bool TdbNumber::outOfRange(const QString& text) const {
  double d = 0;
  return ranged_ && sy_format::ParseNumber(text.trimmed(), d) && (d < min_ || d > max_);
}

void TdbNumber::focusOutEvent(QFocusEvent* e) {
  const bool away =
      e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
  const bool refused = !away && !isReadOnly() && outOfRange(text());
  TdbInputBox::focusOutEvent(e);
  if (!refused) return;
  // After the focus change is done: the message, then back into the box.
  QPointer<TdbNumber> self(this);
  QTimer::singleShot(0, this, [self] {
    if (!self) return;
    app().msg.MsgBox(self->rangeMessage(), SyLibClsMsg::Exclamation, app().appTitle);
    if (self && self->isVisible() && self->isEnabled()) {
      self->setFocus();
      self->selectAll();
    }
  });
}

bool TdbNumber::parse(const QString& text, QVariant& out) const {
  double d = 0;
  if (!sy_format::ParseNumber(text, d)) return false;
  if (ranged_ && (d < min_ || d > max_)) return false;
  if (decimals_ == 0) {
    if (d != std::floor(d) || std::fabs(d) > 9.0e15) return false;
    out = QVariant(qlonglong(d));
  } else {
    out = QVariant(d);
  }
  return true;
}

QVariant TdbNumber::normalized(const QVariant& v) const {
  if (v.isNull() || !v.isValid()) return QVariant();
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) return QVariant();
  return decimals_ == 0 ? QVariant(qlonglong(Round(d))) : QVariant(d);
}

QString TdbNumber::displayText(const QVariant& v) const {
  if (v.isNull()) return QString();
  return sy_format::Format(v.toDouble(), displayFormat());
}

QString TdbNumber::editText(const QVariant& v) const {
  if (v.isNull()) return QString();
  if (decimals_ == 0) return QString::number(v.toLongLong());
  return sy_format::Format(v.toDouble(),
                           QStringLiteral("0.") + QString(decimals_, QLatin1Char('0')));
}
