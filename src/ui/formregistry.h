#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class Recordset;

// The forms the program has: each registered name opens its form with the arguments of
// the menu entry (for most forms their Form_Init). The menus show an entry whose form is
// not registered disabled, so nothing offers a function the program does not have.
//
// A list's edit dialog registers here too, under its entry method's name
// ("mp_e_jmj1.Stavka_BrSif_Add"); the lookup browser's list data name the dialog each
// command of a list opens. The registry of the running program lives in the context
// (Current()); each business folder fills it through one registration call of its own.
class FormRegistry {
 public:
  using Opener = std::function<QVariant(const QVariantList& args)>;
  // Shown modally on the browser's list; kind is the kind of a generic code list (for an
  // article card the business unit), else empty.
  using ListDialog = std::function<void(Recordset& list, const QString& kind)>;

  void Add(const QString& name, Opener opener);
  bool Has(const QString& name) const;
  // The opener's result; an invalid value when the name is not registered.
  QVariant Run(const QString& name, const QVariantList& args = {}) const;
  QStringList Names() const;

  void AddListDialog(const QString& name, ListDialog dialog);
  // An add entry that works on a recordset of its own (Stavka_BrSif_Add): no list passed.
  void AddListDialog(const QString& name, void (*addOnOwnList)());
  // nullptr when no dialog of that name is registered.
  const ListDialog* ListDialogOf(const QString& name) const;
  QStringList ListDialogNames() const;

  // The registry of the running program.
  static FormRegistry& Current();

 private:
  QHash<QString, Opener> openers_;
  QHash<QString, ListDialog> listDialogs_;
};
