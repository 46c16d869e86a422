#include "ui/formregistry.h"
#include <algorithm>

void FormRegistry::Add(const QString& name, Opener opener) {
  openers_.insert(name, std::move(opener));
}

bool FormRegistry::Has(const QString& name) const {
  return !name.isEmpty() && openers_.contains(name);
}

QVariant FormRegistry::Run(const QString& name, const QVariantList& args) const {
  const auto it = openers_.constFind(name);
  if (it == openers_.constEnd() || !*it) return {};
  return (*it)(args);
}

QStringList FormRegistry::Names() const {
  QStringList names = openers_.keys();
  std::sort(names.begin(), names.end());
  return names;
}
