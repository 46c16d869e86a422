#include "invworker.h"
#include "support/widgettestmain.h"

int main(int argc, char** argv) {
  // The same program is the second workstation of the concurrency tests.
  const int worker = invworker::Run(argc, argv);
  if (worker >= 0) return worker;
  return widgettest::Main(argc, argv);
}
