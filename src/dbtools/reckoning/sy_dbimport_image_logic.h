#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class DbConnection;

// The reckoning of the picture import: the files of a folder stored as pictures of the
// articles they name, in the picture table DIMG, with the article's DART_PICTURE.
namespace sy_dbimport_image_logic {

// The names of the regular files in the folder, in the order the file system lists them.
QStringList ListFolder(const QString& folder);

struct Target {
  QString code;
  int position = 1;
};
// The article code and picture position a file name gives: the name without its
// extension, position 1; under customer profile 14 the last character of the name is the
// position and the code is the name without its last two characters ("12345_2").
Target TargetOf(const QString& fileName, int customerProfile);

enum class Outcome { Skipped, NoArticle, Replaced, Added };

// Stores one file of the folder. pvar_call 2: the article whose DART_PICTURE is the
// file's full path; any other value: the article whose code the name gives. A file that
// is missing, not a regular file or not inside the folder is skipped. The picture row and
// the article are written together or not at all; false with the reason.
bool ImportFile(DbConnection& company, DbConnection& pictures, const QString& folder,
                const QString& name, int pvar_call, int customerProfile, const QDateTime& now,
                Outcome* outcome, QString* error);

}  // namespace sy_dbimport_image_logic
