#include "support/widgettestmain.h"

int main(int argc, char** argv) {
  return widgettest::Main(argc, argv);
}
