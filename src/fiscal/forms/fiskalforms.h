#pragma once
#include <QString>

class QTreeWidget;
class QWidget;
class SyLibFiskalizacija;

// What the receipt dialog and the premises form share: the progress list of a send and the
// test that the company's application certificate is there.
namespace fiskal_forms {

// The list "lvw_proc" with the columns "Status", "Vrijeme" and "Opis", hidden.
QTreeWidget* ProgressList(QWidget* parent);
// A line of the list: the status (1 ok, 2 not ok, also the item's data of column 0), the
// time "[hh:mm:ss:zzz]" and the text.
void AddLine(QTreeWidget* list, bool ok, const QString& text);
// The lines of a request the service did not accept: a refusal gives its error code and message
// after "Greška: ", any other failure the text `failed` and the reason.
void AddFailure(QTreeWidget* list, const SyLibFiskalizacija& client, const QString& failed);
// The texts of the list's lines, for the log and the tests.
QString Lines(const QTreeWidget* list);

// The certificate's subject, its loaded certificate and its OIB are all there; otherwise
// the message is shown and false returned.
bool CertifikatPostoji(const SyLibFiskalizacija& client);

extern const char* const kCertifikatNijePronaden;

}  // namespace fiskal_forms
