#include "report/paymentbarcode.h"

namespace paymentbarcode {
namespace {

QString cut(const QString& text, int length) {
  return text.left(length).trimmed();
}

QByteArray converted(QString text) {
  text.remove(QLatin1Char('&'));
  return text.toUtf8();
}

QString trimmedEnd(const QString& text) {
  qsizetype n = text.size();
  while (n > 0 && text.at(n - 1).isSpace()) --n;
  return text.left(n);
}

QString trimmedStart(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text.at(n).isSpace()) ++n;
  return text.mid(n);
}

}  // namespace

QString CurrencyOfYear(int year) {
  return year >= 2023 ? QStringLiteral("EUR") : QStringLiteral("HRK");
}

QString PurchaseBlockDescription(qint32 number, const QDate& date) {
  return QStringLiteral("Otkupni blok #") + QString::number(number) + QStringLiteral(" od ") +
         date.toString(QStringLiteral("dd.MM.yyyy"));
}

QByteArray Payload(const Payment& p) {
  const Currency amount = p.amount.roundTo(2);
  if (amount <= Currency()) return {};
  // Cents as 15 digits: the raw value holds ten-thousandths.
  const QByteArray cents =
      QByteArray::number(qlonglong(amount.raw() / 100)).rightJustified(15, '0');
  if (cents.size() > 15) return {};

  QByteArray out;
  const auto add = [&out](const QByteArray& element) {
    out += element;
    out += '\n';
  };
  add(QByteArrayLiteral("HRVHUB30"));
  add(p.currency.toLatin1());
  add(cents);
  add(converted(cut(p.payer.name, 30)));
  add(converted(cut(p.payer.street, 27)));
  add(converted(cut(trimmedStart(p.payer.postCode + QLatin1Char(' ') + p.payer.place), 27)));
  add(converted(cut(trimmedEnd(p.payee.name), 25)));
  add(converted(cut(trimmedEnd(p.payee.street), 25)));
  add(converted(
      cut(trimmedEnd(p.payee.postCode) + QLatin1Char(' ') + trimmedEnd(p.payee.place), 27)));
  add(cut(trimmedEnd(p.payee.iban), 21).toLatin1());
  add(p.model.toLatin1());
  add(cut(p.reference.trimmed(), 22).toUtf8());
  add(p.purpose.toLatin1());
  QByteArray description = converted(cut(p.description, 35));
  description.replace("\r\n", "");
  add(description);
  return out;
}

}  // namespace paymentbarcode
