#include "support/widgettestmain.h"

int main(int argc, char** argv) {
  // A small laptop screen: every window of the shell must fit it.
  return widgettest::Main(argc, argv, QSize(1366, 768));
}
