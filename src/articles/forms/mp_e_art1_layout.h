#pragma once

// The fields of the article form's pages as data: page, kind, name (the design's), caption.
namespace mp_e_art1_layout {

enum class Kind { Text, Number, Check, Lines, Display };

struct Field {
  int page;
  Kind kind;
  const char* name;
  const char* caption;
};

extern const Field kFields[];
extern const int kFieldCount;

}  // namespace mp_e_art1_layout
