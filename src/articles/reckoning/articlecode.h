#pragma once
#include <QString>
#include <optional>

class DbConnection;

// The next free article code (DART_SIF, at most 25 characters) as the edit form proposes it.
// The rules are pure functions over the highest code read, so they are tested without a
// database; NextArticleCode reads that code and applies the rule of the company.
namespace article_code {

inline constexpr int kWidth = 25;

// Codes built from a typed prefix: "AB***" gives the prefix "AB". highest is the highest
// stored code that starts with the prefix (empty for none). Its part after the prefix is
// counted up keeping its width (AB007 -> AB008, AB999 -> AB000); without a number the
// prefix followed by "001".
QString PrefixOf(const QString& typed);
QString NextAfterPrefix(const QString& prefix, const QString& highest);

// Codes counted within the article group: the highest number behind the group, none when
// the group has no numeric code yet. Below 9999 the number keeps four digits.
QString NextInGroup(const QString& group, std::optional<qint64> highest);

// The general rule: the code that follows the highest one (its last run of digits counted
// up); "1" for numeric codes and "0001" for text codes when there is nothing to count.
QString NextGeneral(const QString& highest, bool numeric);

struct Rules {
  int profile = 0;            // DCFG_KOR
  int codeType = 0;           // DCFG_TRG_TIPSIFART: 2 numeric codes
  int codeLength = 0;         // DCFG_TRG_LENSIFART: 0 any
  bool countInGroup = false;  // TRGADDARTGRU = 1
};

// The proposal of the company's rule. typed: the code field's text (prefix rule);
// defaultGroup: the group the form was opened with; currentGroup: the group of the
// caller's current article (group rule). A failed read falls back as the rules say.
QString NextArticleCode(DbConnection& conn, const Rules& rules, const QString& typed,
                        const QString& defaultGroup, const QString& currentGroup);

// The value of a code's leading digits (0 for none), as numeric codes compare.
qint64 LeadingNumber(const QString& code);
// True when the code, trimmed, is nothing but digits.
bool IsNumeric(const QString& code);

}  // namespace article_code
