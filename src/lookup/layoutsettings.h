#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

// The settings that the lookup layouts and the lookup browser read, by name: company
// settings (DCFG_ fields, SCFG keys), the logged-in user's flags and type (SUSR_ fields) and
// VALUTA, the domestic currency label of the price captions. A name never set reads as 0 or empty.
class LayoutSettings {
 public:
  // The settings of the open company and the logged-in user (app().session).
  static LayoutSettings FromSession();

  void Set(const QString& name, const QVariant& value) { values_.insert(name, value); }
  qint64 Number(const QString& name) const;
  QString Text(const QString& name) const;

  // Whether a condition holds: terms "NAME op NUMBER" (op one of = <> < > <= >=) joined
  // by "&", alternatives joined by "|". A condition that does not parse holds nowhere and
  // clears ok.
  bool Holds(const QString& condition, bool* ok = nullptr) const;

 private:
  QHash<QString, QVariant> values_;
};
