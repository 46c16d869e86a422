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
// Parentheses nest at most MaxDepth deep.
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
  // Whether every row this filter takes is also one older takes, as when a text typed into a
  // filter bar grows ("*gru*" after "*gr*", "Hor*" after "Ho*"): the rows older left are
  // then enough to filter. False where that cannot be told from the criteria alone.
  bool narrows(const RsFilter& older) const;

  // The deepest nesting of parentheses the parser takes (as the JSON reader).
  static constexpr int MaxDepth = 512;

  // A value as a literal of the criteria, for criteria built from what a user typed or a
  // stored value: the only way a value goes into a filter. Null is NULL; for a date field
  // (ADO 7, 135) a date, or a text that reads as one, is #dd.mm.yyyy# (with the time when
  // it has one); for a number field a number, or a text written as one number, stays a
  // number; everything else is quoted text with each quote doubled, which a number or date
  // field then refuses. A value never adds operators, parentheses or fields.
  static QString Literal(const QVariant& value, int adoType);

 private:
  explicit RsFilter(std::unique_ptr<Node> root);
  std::unique_ptr<Node> root_;
};
