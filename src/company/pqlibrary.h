#pragma once
#include <QString>

namespace pq_library {

// Loads the PostgreSQL client library, which is opened only when a server company is; false
// when it cannot be, with the reason in *error.
bool Load(QString* error);

}  // namespace pq_library
