#pragma once
#include <QDate>
#include <QString>
#include <memory>
#include "company/recordset.h"

class SyLibClsDataBase;

// The weekly diary without its window: settings, table name, the week grid and the writes
// of one event.
namespace sy_rokovnik_logic {

// Colours as the diary stores them: red in the low byte, or a system colour.
inline constexpr qint32 White = 16777215;
inline constexpr qint32 WindowColour = qint32(0x80000005);

// The "SROK" row of the document settings: one diary for all operators, and the grid's row
// height in twips (580 when missing, Null or below 1).
struct Settings {
  bool shared = false;
  int rowHeight = 580;
};
// Makes sure of the document-settings table first; a missing row gives the defaults.
Settings ReadSettings(SyLibClsDataBase& db);

// "SROK" for the shared diary, else the login trimmed and in upper case followed by "SROK".
// A login that does not make a plain table name gives an empty name and the message why.
QString TableName(bool shared, const QString& login, QString* error);

// The settings, the table name and the table made sure of, as the diary opens. False (with
// the message) when the login makes no table name; a table that cannot be made leaves the
// name set (the diary then shows an empty week).
struct Diary {
  Settings settings;
  QString table;
};
bool Open(SyLibClsDataBase& db, const QString& login, Diary* diary, QString* error);

// Weeks start on Monday; week 1 is the week of 1 January.
QDate WeekMonday(const QDate& date);
int WeekNumber(const QDate& date);
// "Pon", a line break and the date "dd.mm.yyyy" of day k (1 Monday ... 7 Sunday); empty for
// any other k.
QString DayHeading(int k, const QDate& monday);
// "Tjedan:12 / 17.03.2025 - 23.03.2025" of the week built from date.
QString WeekLabel(const QDate& date);

// A new, open, empty week grid: TMP_SAT, TMP_DAY1..7 (text 255), TMP_BCK1..7 (integer).
// Nothing after an error, which is logged and shown.
std::unique_ptr<Recordset> crTmpRokovnik();
// The week of monday: 24 rows "00:00" to "23:00" with the events of the table; a later
// event of a slot wins; slots that are not full hours do not show.
std::unique_ptr<Recordset> BuildWeek(SyLibClsDataBase& db, const QString& table,
                                     const QDate& monday);

// The event of a slot written as one unit of work: the slot keeps exactly one row, with the
// text, the colour and the user. False with the database's message; the table is then
// unchanged.
bool SaveEvent(SyLibClsDataBase& db, const QString& table, const QDate& day, const QString& hour,
               const QString& text, qint32 colour, const QString& user, QString* error);
// Removes the event of the slot (every row of it).
bool DeleteEvent(SyLibClsDataBase& db, const QString& table, const QDate& day, const QString& hour,
                 QString* error);

}  // namespace sy_rokovnik_logic
