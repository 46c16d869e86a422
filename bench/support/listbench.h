#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "listdata.h"

class Recordset;
class QApplication;

// One benchmark per business list: the list opened as its form opens it (the screen it opens on
// read into the list's recordset, the grid bound to it and drawn on the row the list opens on,
// the rest read meanwhile on a second connection), at 100,000 and 1,000,000 rows of one
// business year on SQLite and on PostgreSQL (run under bench/with-pg for the server), and, once
// every row is in, a text typed into the grid's filter bar key by key, each key filtering the
// whole list and drawing the window. Counters: open_ms, every row in (all_ms), the slowest key
// (slowest_key_ms) and the median key (key_ms). Targets: the open at most 1 s at 100,000 rows
// and 1.5 s at 1,000,000, a key at most 50 ms.
namespace listbench {

struct List {
  std::string name;   // the benchmark is BM_<name>
  std::string title;  // in the checks
  // The tables and the rows, made once per engine and size.
  std::function<bool(TestCompanyDb&, int rows)> fill;
  // What the list's form does to read the list: the same routine the form calls.
  std::function<bool(TestCompanyDb&, Recordset&)> open;
  QStringList columns;  // the grid's columns; the first one takes the typed text
  QString typed;
  bool last = false;  // the list opens on its last row
};

// Registers the benchmark of a list and its checks; for a static initialiser.
bool Register(const List& list);

// The program's application, made on first use when its main has none.
QApplication& Application();

}  // namespace listbench
