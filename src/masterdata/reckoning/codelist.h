#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class DbConnection;
class Recordset;

// What the code lists of master data share: a row as its dialog holds it, what the user is
// told when a save is refused, and the unit of work that writes one row of a list.
namespace codelist {

// A row as a dialog holds it: fields by name.
using Record = QHash<QString, QVariant>;

// The right of the code lists and their dialogs (read, write, delete).
inline constexpr const char* Right = "200100";

// What the user is told when a save is refused, and the field that gets the focus.
struct Refusal {
  QString text;
  int style = 0;  // message-box style
  QString field;  // empty for none
  bool clearField = false;
};

// How a save of a dialog ended: saved, refused with what to tell the user, or failed with why.
struct Result {
  enum Status { Saved, Refused, Failed };
  // A refusal without text was told to the user by the check that refused.
  Status status = Saved;
  Refusal refusal;
  QString error;

  static Result Refuse(Refusal r) { return {Refused, std::move(r), {}}; }
  static Result Fail(QString why) { return {Failed, {}, std::move(why)}; }
};

bool Blank(const QVariant& v);

// A refusal told in the exclamation style, with the focus on the field.
Refusal Exclaim(const QString& text, const QString& field);

// The first field of the list left blank: its text as a refusal (exclamation style).
std::optional<Refusal> Required(const Record& row,
                                std::initializer_list<std::pair<const char*, const char*>> fields);
// "Šifra mora biti popunjena!" and "Naziv mora biti popunjen!", then TooLong.
std::optional<Refusal> CodeAndName(const QString& table, const Record& row);

// The first text field of the row longer than its column in the table's definition: its
// refusal (the code field says so as a code), none when every text fits.
std::optional<Refusal> TooLong(const QString& table, const Record& row, const QString& codeField);

// A number typed as text (Croatian or plain decimal separator); false when it is no number.
bool ReadNumber(const QVariant& typed, double* value);

// The table of a list and the fields of its key (the code; a kind and the code for DSIF).
struct Table {
  QString name;
  QStringList key;
};

enum class Written { Saved, Duplicate, Failed };

// The result of a write for a dialog: a Duplicate refused on the code field, which is
// emptied ("Šifra postoji u evidenciji!").
Result ResultOf(Written written, const QString& codeField, const QString& error);

// The save of a dialog, one unit of work: in one transaction the key is looked up once more
// (adding: a key the table has already is a Duplicate), the row is added with every field at
// its type's default or the current row of the list changed, the fields of the record are
// written with the key trimmed, the row is stamped with the user (and the time where the
// table keeps it), and also runs last. Either all of it is stored or nothing; on Failed,
// error says why.
Written Write(Recordset& list, const Table& table, Record row, bool adding, QString* error,
              const std::function<bool(DbConnection&)>& also = {});

}  // namespace codelist
