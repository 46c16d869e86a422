#include "support/widgettestmain.h"

int main(int argc, char** argv) {
  return widgettest::Main(argc, argv, QSize(2400, 1400));
}
