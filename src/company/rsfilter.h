#pragma once
#include <memory>
#include <vector>
#include "company/recordstore.h"

// A recordset filter or find criterion, parsed once and evaluated in memory over the
// stored rows; it never becomes SQL.
//
//   criteria   := and-group { OR and-group }
//   and-group  := factor { AND factor }
//   factor     := "(" criteria ")" | field operator value
//   field      := NAME | "[" name "]"                       (letter case ignored)
//   operator   := = | <> | < | > | <= | >= | LIKE
//   value      := 'text' ('' inside stands for ')  | number (decimal point or comma)
//               | #date# (dd.mm.yyyy, yyyy-mm-dd or mm/dd/yyyy, optionally hh:mm:ss) | NULL
//
// Texts compare without regard to letter case and trailing blanks, in Croatian order;
// in LIKE patterns "*" and "%" stand for any run of characters. A Null field matches
// only "= NULL" and "<>" (any value). A text that does not parse, a field the
// recordset lacks or a value that does not fit the field's type is an error.
class RsFilter {
 public:
  struct Node;

  // nullptr with an error text when the criteria do not parse.
  static std::unique_ptr<RsFilter> parse(const QString& text, const RecordStore& store,
                                         QString& error);
  ~RsFilter();

  bool matches(const RecordStore& store, uint32_t row) const;
  // Every row of the store at once, in the order the rows were added, which reads the
  // columns front to back: 1 where a row matches, 0 where not or deleted.
  std::vector<char> matchAll(const RecordStore& store) const;

 private:
  explicit RsFilter(std::unique_ptr<Node> root);
  std::unique_ptr<Node> root_;
};
