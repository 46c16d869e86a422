#pragma once
#include <QApplication>
#include <QString>
#include <functional>

class SyLibClsDataBase;

// How the weighbridge lists open (their Form_Init).
namespace list_open {

// A list of that module already open and modeless is switched between maximised and normal
// (false: nothing more to do); otherwise the read right and the tables, false when either
// fails. modal: the workstation shows its forms modally (show style 1).
bool Ready(const QString& module, const char* right,
           const std::function<bool(SyLibClsDataBase&)>& tables, bool* modal);

// Ready, then the list made, prepared by start and shown, modally or as a window of its own
// that deletes itself when closed.
template <class List>
void Open(const QString& module, const char* right,
          const std::function<bool(SyLibClsDataBase&)>& tables,
          const std::function<void(List*)>& start) {
  bool modal = false;
  if (!Ready(module, right, tables, &modal)) return;
  if (modal) {
    List form(QApplication::activeWindow());
    start(&form);
    form.exec();
    return;
  }
  auto* form = new List(QApplication::activeWindow());
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowModality(Qt::NonModal);
  start(form);
  form->show();
}

}  // namespace list_open
