#include "ui/formregistry.h"
#include <algorithm>
#include "core/appcontext.h"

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

void FormRegistry::AddListDialog(const QString& name, ListDialog dialog) {
  listDialogs_.insert(name, std::move(dialog));
}

void FormRegistry::AddListDialog(const QString& name, void (*addOnOwnList)()) {
  AddListDialog(name, [addOnOwnList](Recordset&, const QString&) { addOnOwnList(); });
}

const FormRegistry::ListDialog* FormRegistry::ListDialogOf(const QString& name) const {
  const auto it = listDialogs_.constFind(name);
  return it == listDialogs_.constEnd() || !*it ? nullptr : &*it;
}

QStringList FormRegistry::ListDialogNames() const {
  QStringList names = listDialogs_.keys();
  std::sort(names.begin(), names.end());
  return names;
}

FormRegistry& FormRegistry::Current() {
  return app().Get<FormRegistry>();
}
