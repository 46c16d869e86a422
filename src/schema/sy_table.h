#pragma once
#include <QDate>
#include <QString>

#include "company/sylibclsdatabase.h"
#include "schema/sy_tabledef.h"

// The table-definition procedures: each makes sure that its table exists in the given
// database (creating a missing one from its definition, comparing an existing one when
// CheckTableStructure is on) and answers whether the table can be used.
namespace sy_table {

// Runs the definition procedure of that number. force stands for the force flag of the
// procedures that take one; the others ignore it. An unknown number runs nothing: True.
bool TableByNumber(SyLibClsDataBase& db, int number, const QString& name, bool force = false);

// Runs the procedure of a catalogue code ("TABLE001" ... , "Table953" ... "Table956")
// with the catalogue's table name; any other code runs nothing and answers True.
bool TableByCode(SyLibClsDataBase& db, const QString& code, const QString& name);

// The structure tool's repair of a table's indexes: makes the indexes of the code's
// definition that the existing table lacks or has otherwise (Database::RepairIndexes).
// False, logged and shown, when that fails; any other code answers True.
bool RepairIndexes(SyLibClsDataBase& db, const QString& code, const QString& name);

// The definition of a catalogue code under a table name, as the structure tool compares
// and rebuilds tables: the name the definition procedure would use and its two lists.
// False for a code without a definition and for a name that cannot be built; the
// point-of-sale day tables ("TABLE245") take their day's name.
bool DefinitionByCode(const SyLibClsDataBase& db, const QString& code, const QString& name,
                      QString& table, DbTableStruct& fields, DbIndexStruct& indexes);

// The table name a procedure works on for that name argument (empty: the default),
// or an empty text when it cannot be built (no valid business year, a name that is
// not a plain identifier).
QString TableName(const TableDef& def, const QString& name);

// The point-of-sale day table of a date: "T" and the date as yymmdd; empty for no date.
QString DayTableName(const QDate& date);

// The two definition lists of a table under that name, as the database object takes them.
DbTableStruct FieldList(const TableDef& def, const SyLibClsDataBase& db);
DbIndexStruct IndexList(const TableDef& def, const QString& tableName);

inline bool Table001(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 1, name);
}
inline bool Table002(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 2, name);
}
inline bool Table003(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 3, name);
}
inline bool Table004(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 4, name);
}
inline bool Table005(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 5, name);
}
inline bool Table006(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 6, name);
}
inline bool Table007(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 7, name);
}
inline bool Table008(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 8, name);
}
inline bool Table009(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 9, name);
}
inline bool Table010(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 10, name);
}
inline bool Table011(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 11, name);
}
inline bool Table012(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 12, name);
}
inline bool Table013(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 13, name);
}
inline bool Table014(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 14, name);
}
inline bool Table015(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 15, name);
}
inline bool Table016(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 16, name);
}
inline bool Table017(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 17, name);
}
inline bool Table101(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 101, name);
}
inline bool Table102(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 102, name);
}
inline bool Table103(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 103, name);
}
inline bool Table104(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 104, name);
}
inline bool Table105(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 105, name);
}
inline bool Table106(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 106, name);
}
inline bool Table107(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 107, name);
}
inline bool Table108(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 108, name);
}
inline bool Table109(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 109, name);
}
inline bool Table110(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 110, name);
}
inline bool Table113(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 113, name);
}
inline bool Table114(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 114, name);
}
inline bool Table115(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 115, name);
}
inline bool Table116(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 116, name);
}
inline bool Table117(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 117, name);
}
inline bool Table118(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 118, name);
}
inline bool Table119(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 119, name);
}
inline bool Table120(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 120, name);
}
inline bool Table121(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 121, name);
}
inline bool Table122(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 122, name);
}
inline bool Table123(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 123, name);
}
inline bool Table124(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 124, name);
}
inline bool Table125(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 125, name);
}
inline bool Table126(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 126, name);
}
inline bool Table127(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 127, name);
}
inline bool Table128(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 128, name);
}
inline bool Table129(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 129, name);
}
inline bool Table130(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 130, name);
}
inline bool Table131(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 131, name);
}
inline bool Table132(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 132, name);
}
inline bool Table133(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 133, name);
}
inline bool Table134(SyLibClsDataBase& db, bool force) {
  return TableByNumber(db, 134, QString(), force);
}
inline bool Table135(SyLibClsDataBase& db, bool force) {
  return TableByNumber(db, 135, QString(), force);
}
inline bool Table136(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 136, name);
}
inline bool Table137(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 137, name);
}
inline bool Table138(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 138, name);
}
inline bool Table139(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 139, name);
}
inline bool Table140(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 140, name);
}
inline bool Table141(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 141, name);
}
inline bool Table142(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 142, name);
}
inline bool Table143(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 143, name);
}
inline bool Table144(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 144, name);
}
inline bool Table145(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 145, name);
}
inline bool Table146(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 146, name);
}
inline bool Table147(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 147, name);
}
inline bool Table148(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 148, name);
}
inline bool Table149(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 149, name);
}
inline bool Table150(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 150, name);
}
inline bool Table151(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 151, name);
}
inline bool Table152(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 152, name);
}
inline bool Table153(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 153, name);
}
inline bool Table154(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 154, name);
}
inline bool Table155(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 155, name);
}
inline bool Table156(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 156, name);
}
inline bool Table157(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 157, name);
}
inline bool Table158(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 158, name);
}
inline bool Table159(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 159, name);
}
inline bool Table160(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 160, name);
}
inline bool Table161(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 161, name);
}
inline bool Table162(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 162, name);
}
inline bool Table163(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 163, name);
}
inline bool Table164(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 164, name);
}
inline bool Table165(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 165, name);
}
inline bool Table166(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 166, name);
}
inline bool Table167(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 167, name);
}
inline bool Table168(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 168, name);
}
inline bool Table169(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 169, name);
}
inline bool Table170(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 170, name);
}
inline bool Table171(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 171, name);
}
inline bool Table172(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 172, name);
}
inline bool Table173(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 173, name);
}
inline bool Table174(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 174, name);
}
inline bool Table175(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 175, name);
}
inline bool Table176(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 176, name);
}
inline bool Table177(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 177, name);
}
inline bool Table178(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 178, name);
}
inline bool Table179(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 179, name);
}
inline bool Table180(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 180, name);
}
inline bool Table181(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 181, name);
}
inline bool Table182(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 182, name);
}
inline bool Table183(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 183, name);
}
inline bool Table184(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 184, name);
}
inline bool Table185(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 185, name);
}
inline bool Table186(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 186, name);
}
inline bool Table187(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 187, name);
}
inline bool Table188(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 188, name);
}
inline bool Table189(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 189, name);
}
inline bool Table190(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 190, name);
}
inline bool Table191(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 191, name);
}
inline bool Table201(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 201, name);
}
inline bool Table202(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 202, name);
}
inline bool Table203(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 203, name);
}
inline bool Table204(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 204, name);
}
inline bool Table205(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 205, name);
}
inline bool Table207(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 207, name);
}
inline bool Table208(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 208, name);
}
inline bool Table209(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 209, name);
}
inline bool Table210(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 210, name);
}
inline bool Table211(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 211, name);
}
inline bool Table214(SyLibClsDataBase& db, const QString& name, bool force) {
  return TableByNumber(db, 214, name, force);
}
inline bool Table215(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 215, name);
}
inline bool Table218(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 218, name);
}
inline bool Table219(SyLibClsDataBase& db, const QString& name, bool force) {
  return TableByNumber(db, 219, name, force);
}
inline bool Table221(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 221, name);
}
inline bool Table222(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 222, name);
}
inline bool Table225(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 225, name);
}
inline bool Table226(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 226, name);
}
inline bool Table231(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 231, name);
}
inline bool Table232(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 232, name);
}
inline bool Table233(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 233, name);
}
inline bool Table234(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 234, name);
}
inline bool Table235(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 235, name);
}
inline bool Table236(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 236, name);
}
inline bool Table237(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 237, name);
}
inline bool Table238(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 238, name);
}
inline bool Table239(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 239, name);
}
inline bool Table240(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 240, name);
}
inline bool Table241(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 241, name);
}
inline bool Table242(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 242, name);
}
inline bool Table243(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 243, name);
}
inline bool Table244(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 244, name);
}
// The day table of that date, made whatever CheckTableExist says; an invalid date is an error.
bool Table245(SyLibClsDataBase& db, const QDate& date);
inline bool Table246(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 246, name);
}
inline bool Table247(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 247, name);
}
inline bool Table248(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 248, name);
}
inline bool Table249(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 249, name);
}
inline bool Table250(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 250, name);
}
inline bool Table251(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 251, name);
}
inline bool Table252(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 252, name);
}
inline bool Table253(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 253, name);
}
inline bool Table254(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 254, name);
}
inline bool Table255(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 255, name);
}
inline bool Table256(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 256, name);
}
inline bool Table258(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 258, name);
}
inline bool Table259(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 259, name);
}
inline bool Table260(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 260, name);
}
inline bool Table261(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 261, name);
}
inline bool Table262(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 262, name);
}
inline bool Table263(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 263, name);
}
inline bool Table264(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 264, name);
}
inline bool Table271(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 271, name);
}
inline bool Table275(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 275, name);
}
inline bool Table282(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 282, name);
}
inline bool Table286(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 286, name);
}
inline bool Table291(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 291, name);
}
inline bool Table292(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 292, name);
}
inline bool Table293(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 293, name);
}
inline bool Table294(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 294, name);
}
inline bool Table295(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 295, name);
}
inline bool Table296(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 296, name);
}
inline bool Table511(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 511, name);
}
inline bool Table512(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 512, name);
}
inline bool Table743(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 743, name);
}
inline bool Table750(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 750, name);
}
inline bool Table751(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 751, name);
}
inline bool Table761(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 761, name);
}
inline bool Table762(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 762, name);
}
inline bool Table768(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 768, name);
}
inline bool Table771(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 771, name);
}
inline bool Table791(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 791, name);
}
inline bool Table792(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 792, name);
}
inline bool Table801(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 801, name);
}
inline bool Table813(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 813, name);
}
inline bool Table814(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 814, name);
}
inline bool Table831(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 831, name);
}
inline bool Table832(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 832, name);
}
inline bool Table833(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 833, name);
}
inline bool Table834(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 834, name);
}
inline bool Table835(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 835, name);
}
inline bool Table836(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 836, name);
}
inline bool Table837(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 837, name);
}
inline bool Table838(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 838, name);
}
inline bool Table839(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 839, name);
}
inline bool Table951(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 951, name);
}
inline bool Table952(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 952, name);
}
inline bool Table953(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 953, name);
}
inline bool Table954(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 954, name);
}
inline bool Table955(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 955, name);
}
inline bool Table956(SyLibClsDataBase& db, const QString& name = QString()) {
  return TableByNumber(db, 956, name);
}

}  // namespace sy_table
