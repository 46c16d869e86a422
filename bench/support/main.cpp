#include "benchsupport.h"

int main(int argc, char** argv) {
  return benchsupport::Main(argc, argv);
}
