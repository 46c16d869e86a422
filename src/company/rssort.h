#pragma once
#include <vector>
#include "company/recordstore.h"

// The Sort of a recordset: "F1 ASC, F2 DESC" (ASC is the default), applied in memory.
// Null sorts before every value; rows that compare equal keep the order they were read in.
namespace RsSort {

struct Key {
  int field;
  bool descending;
};

// Empty text gives no keys. False with an error text for an unknown field or a bad word.
bool parse(const QString& text, const RecordStore& store, std::vector<Key>& keys, QString& error);
void apply(const RecordStore& store, const std::vector<Key>& keys, std::vector<uint32_t>& rows);

}  // namespace RsSort
