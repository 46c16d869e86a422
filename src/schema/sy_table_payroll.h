#pragma once
#include "schema/sy_table.h"

// The definition procedures of the payroll, JOPPD and statistical-form tables under their
// own names. The fixed tables ignore the name; the others take it as the table name.
namespace sy_table {
inline bool Table300(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 300, name);
}
inline bool Table301(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 301, name);
}
inline bool Table302(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 302, name);
}
inline bool Table303(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 303, name);
}
inline bool Table304(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 304, name);
}
inline bool Table305(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 305, name);
}
inline bool Table306(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 306, name);
}
inline bool Table307(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 307, name);
}
inline bool Table309(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 309, name);
}
inline bool Table310(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 310, name);
}
inline bool Table311(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 311, name);
}
inline bool Table312(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 312, name);
}
inline bool Table313(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 313, name);
}
inline bool Table314(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 314, name);
}
inline bool Table315(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 315, name);
}
inline bool Table321(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 321, name);
}
inline bool Table322(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 322, name);
}
inline bool Table323(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 323, name);
}
inline bool Table324(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 324, name);
}
inline bool Table327(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 327, name);
}
inline bool Table328(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 328, name);
}
inline bool Table329(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 329, name);
}
inline bool Table330(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 330, name);
}
inline bool Table331(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 331, name);
}
inline bool Table332(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 332, name);
}
inline bool Table333(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 333, name);
}
inline bool Table336(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 336, name);
}
inline bool Table337(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 337, name);
}
inline bool Table338(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 338, name);
}
inline bool Table339(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 339, name);
}
inline bool Table340(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 340, name);
}
inline bool Table341(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 341, name);
}
inline bool Table347(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 347, name);
}
inline bool Table349(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 349, name);
}
inline bool Table351(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 351, name);
}
inline bool Table352(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 352, name);
}
inline bool Table353(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 353, name);
}
inline bool Table354(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 354, name);
}
inline bool Table361(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 361, name);
}
inline bool Table362(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 362, name);
}
inline bool Table363(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 363, name);
}
inline bool Table364(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 364, name);
}
inline bool Table366(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 366, name);
}
inline bool Table367(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 367, name);
}
inline bool Table368(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 368, name);
}
inline bool Table369(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 369, name);
}
inline bool Table371(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 371, name);
}
inline bool Table373(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 373, name);
}
inline bool Table377(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 377, name);
}
inline bool Table379(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 379, name);
}
inline bool Table381(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 381, name);
}
inline bool Table383(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 383, name);
}
inline bool Table387(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 387, name);
}
inline bool Table389(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 389, name);
}
inline bool Table391(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 391, name);
}
inline bool Table392(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 392, name);
}
inline bool Table395(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 395, name);
}
inline bool Table396(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 396, name);
}
inline bool Table397(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 397, name);
}
inline bool Table398(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 398, name);
}
inline bool Table399(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 399, name);
}
inline bool Table851(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 851, name);
}
inline bool Table852(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 852, name);
}
inline bool Table853(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 853, name);
}
inline bool Table854(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 854, name);
}
inline bool Table855(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 855, name);
}
inline bool Table857(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 857, name);
}
inline bool Table858(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 858, name);
}
inline bool Table921(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 921, name);
}
inline bool Table931(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 931, name);
}
inline bool Table932(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 932, name);
}
inline bool Table933(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 933, name);
}
inline bool Table934(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 934, name);
}
}  // namespace sy_table
