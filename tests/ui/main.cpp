#include "support/widgettestmain.h"

int main(int argc, char** argv) {
  // A screen wide enough for the main windows the tests pretend (dialogs fit the screen).
  return widgettest::Main(argc, argv, QSize(2400, 1400));
}
