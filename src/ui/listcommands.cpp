#include "ui/listcommands.h"

#include <QKeyEvent>

#include "ui/sy_keys.h"

namespace listcommands {

namespace {

bool run(const std::function<void()>& command) {
  if (!command) return false;
  command();
  return true;
}

}  // namespace

bool RunKey(const QKeyEvent* e, const Commands& c) {
  if (sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier) != 0) return false;
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier)) return run(c.add);
  switch (sy_keys::KeyCode(e->key())) {
    case sy_keys::F9:
      return run(c.add);
    case sy_keys::F4:
      return run(c.edit);
    case sy_keys::F8:
      return run(c.del);
    default:
      return false;
  }
}

bool RunItem(const QString& item, const Commands& c) {
  if (item == QLatin1String("add")) return run(c.add);
  if (item == QLatin1String("edit")) return run(c.edit);
  if (item == QLatin1String("view")) return run(c.view);
  if (item == QLatin1String("del")) return run(c.del);
  return false;
}

}  // namespace listcommands
