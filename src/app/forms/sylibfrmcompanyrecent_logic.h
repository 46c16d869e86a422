#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class Recordset;
class SyLibClsCompany;

// The known-company list as the company chooser and the connection entry dialog work on
// it: a recordset of text fields, one per key of an entry (TMP_RECENT_NAZ ...
// TMP_RECENT_DEF), read from and written back to "Recents.dat" through a company object.
namespace company_recent {

// The fields in the order of sy_util::RecentKey.
const QStringList& Fields();

// An empty list recordset; nullptr (after logging) when it cannot be built.
std::unique_ptr<Recordset> crTMPRECENT();

// The list of the folder's "Recents.dat" as a recordset, each value cut to its field,
// positioned on its first row.
std::unique_ptr<Recordset> ReadList(SyLibClsCompany& company, const QString& folder);

// Every row of the recordset (whatever its filter), in its sort order, into the company
// object's list and written to the folder's "Recents.dat"; false, with the reason in
// error, when the file was not written.
bool SaveList(Recordset& rs, SyLibClsCompany& company, const QString& folder,
              QString* error = nullptr);

// The filter of a tab (0 production, 1 archive) and, unless letter is "Sve", of the
// names that begin with that letter.
QString TabFilter(int tab);
QString LetterFilter(int tab, const QString& letter);

// The quick search of a typed character: from the first row when it differs from the
// last one typed, else from the row after the current one; once more from the first row
// when nothing is found. The current row stays when nothing matches at all.
void QuickSearch(Recordset& rs, const QString& typed, const QString& lastTyped);

// The providers as the user sees them, and the stored codes behind them.
enum ProviderIndex { FileDatabase = 0, ServerDatabase = 1 };
QStringList ProviderCaptions();
QString ProviderCaption(const QString& provider);
int ProviderIndexOf(const QString& provider);
// The stored provider and driver of a list index; a server entry keeps its known driver.
void ProviderOf(int index, const QString& oldDriver, QString* provider, QString* driver);

// The connection text of an entry, one part per line, the password never shown.
QString ConnectionText(int providerIndex, const QString& folder, const QString& dataSource,
                       const QString& catalog, const QString& user);

// The TLS modes of a server connection (libpq's sslmode) as the lists offer them, the
// default "prefer" first; the stored value of the default is the empty text.
QStringList SslModes();
int SslModeIndexOf(const QString& mode);
QString SslModeOf(int index);

// The refusal of an entry's values, or an empty text: no value may hold a line break or
// another control character (the list file would read them as further keys).
QString CheckEntry(const QStringList& values);

// The name of the database file in a company folder.
QString DatabaseFileName();

}  // namespace company_recent
