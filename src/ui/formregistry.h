#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

// The forms the program has: each registered name opens its form with the arguments of
// the menu entry (for most forms their Form_Init). The menus show an entry whose form is
// not registered disabled, so nothing offers a function that is not built yet.
class FormRegistry {
 public:
  using Opener = std::function<QVariant(const QVariantList& args)>;

  void Add(const QString& name, Opener opener);
  bool Has(const QString& name) const;
  // The opener's result; an invalid value when the name is not registered.
  QVariant Run(const QString& name, const QVariantList& args = {}) const;
  QStringList Names() const;

 private:
  QHash<QString, Opener> openers_;
};
