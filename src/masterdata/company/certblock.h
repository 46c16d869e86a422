#pragma once
#include <QString>
#include <optional>

#include "masterdata/company/settingsrow.h"
#include "masterdata/reckoning/codelist.h"

class DbConnection;

// One certificate of the CERT row: a block of columns named by its prefix ("CERT_FPC_",
// "CERT_FPC20_", "CERT_FINA_"). A certificate comes from its PKCS#12 file; the file's
// password is kept protected with the company key, and the identifying data are copied
// from the certificate when it is chosen, for the forms to show and the services to check.
namespace cert_block {

using Values = settings_row::Values;

// What the user chose for a block: the file, and the password when one was typed (an
// untouched password box keeps the stored one).
struct Choice {
  QString file;
  std::optional<QString> password;
};

// The store mode of a block: 0 a certificate of the user's store, 1 a file.
inline constexpr int kStore = 0;
inline constexpr int kFile = 1;

// The columns of the block to write for the choice, against the row as stored: the file
// and its protected password, and the certificate's data read from the file with the
// password. A file given again with no new password is not read again; a plain password of
// an older row is written protected. With no file, a block of a file certificate is
// emptied and one of the store is kept as it is. fixedStore: the store mode the block
// always has (the e-invoice certificate 0), else the file mode when a file is chosen.
// The refusal when the file is not a PKCS#12 file (on the file's field) or the password does
// not open it (on the password's).
std::optional<codelist::Refusal> Columns(DbConnection& conn, const Values& stored,
                                         const QString& prefix, const Choice& choice,
                                         Values* columns,
                                         std::optional<int> fixedStore = std::nullopt);

// The plain password of a block's certificate file, as the services read it: the protected
// form opened with the company key, a plain value of an older row as it is. False with a
// reason when the row cannot be read or this workstation cannot open the password (the
// service then stops; an empty password is never tried).
bool FileKey(DbConnection& conn, const QString& prefix, QString* password, QString* why);

}  // namespace cert_block
