#pragma once
#include "codes/codechange.h"

// The change of a partner's code in every table that holds partner codes, and the merge of two
// partners when the new code already belongs to one: the shared code change over PART.
namespace partner_codechange {

using code_change::CodeFile;
using code_change::FileRow;
using code_change::Options;
using code_change::Pair;
using code_change::Result;

const code_change::Owner& Owner();

// Why a pair cannot be changed (empty when it can).
QString CheckPair(DbConnection& conn, const Pair& pair);
// Every pair in order in one transaction; a failing statement rolls everything back.
Result Change(DbConnection& conn, const std::vector<Pair>& pairs, const Options& options);
// The pairs of a code file, each checked against the partner table.
CodeFile ReadCodeFile(DbConnection& conn, const QString& path, const QString& sep);

}  // namespace partner_codechange
