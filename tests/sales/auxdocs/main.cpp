#include "saveworker.h"
#include "support/widgettestmain.h"

int main(int argc, char** argv) {
  // The same program is the second workstation of the concurrency test.
  const int worker = auxsaveworker::Run(argc, argv);
  if (worker >= 0) return worker;
  return widgettest::Main(argc, argv);
}
