#pragma once
#include <QCollator>
#include <QStringView>

// How a recordset compares texts in memory, the way the old engines did: letter case and
// trailing blanks do not count; order is Croatian (C, Č, Ć, D, Dž, Đ ...).
namespace rs_compare {

QStringView rtrimmed(QStringView s);
// Case-insensitive equality, trailing blanks ignored.
bool textEqual(QStringView a, QStringView b);
// Croatian collation, case-insensitive, trailing blanks ignored.
int textOrder(QStringView a, QStringView b);
// The collator behind textOrder(), for sort keys; one per thread.
const QCollator& collator();

}  // namespace rs_compare
