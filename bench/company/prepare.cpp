#include "core/appcontext.h"

// The program prepares its process at start-up; the benchmarks measure it the same way.
static const bool prepared = (PrepareProcess(), true);
