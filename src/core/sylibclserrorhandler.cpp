#include "core/sylibclserrorhandler.h"
#include <QDateTime>
#include <QFile>
#include "core/appcontext.h"
#include "core/sy_util_programs.h"

namespace {
const char* const kCrLf = "\r\n";

void fillUnknown(QString& s, const char* unknown) {
  if (s.isEmpty()) s = QString::fromLatin1(unknown);
}

// Failures of the database engines a user can act on, known by the texts SQLite and
// PostgreSQL give them (fixed in both), with what to tell the user instead.
struct KnownFailure {
  const char* const* phrases;
  const char* text;
};
const char* const kBusy[] = {"database is locked",
                             "database table is locked",
                             "database schema is locked",
                             "could not obtain lock",
                             "lock timeout",
                             "deadlock detected",
                             nullptr};
const char* const kDamaged[] = {"database disk image is malformed", "file is not a database",
                                "invalid page in block", nullptr};
const char* const kFull[] = {"database or disk is full", "No space left on device",
                             "could not extend file", nullptr};
const char* const kReadOnly[] = {"attempt to write a readonly database", nullptr};
const char* const kDiskError[] = {"disk I/O error", "unable to open database file", nullptr};
const KnownFailure kKnown[] = {
    {kBusy,
     "Baza podataka je zauzeta: druga radna stanica upravo sprema podatke.\n"
     "Podaci nisu spremljeni. Pričekajte trenutak i pokušajte ponovo."},
    {kDamaged,
     "Baza podataka je oštećena i ne može se pročitati.\n"
     "Ne radite dalje u ovoj firmi: vratite bazu iz sigurnosne kopije ili se obratite "
     "podršci."},
    {kFull,
     "Na disku nema mjesta: podaci nisu spremljeni.\n"
     "Oslobodite mjesto na disku i pokušajte ponovo."},
    {kReadOnly,
     "Baza podataka se može samo čitati: podaci nisu spremljeni.\n"
     "Provjerite prava pristupa datoteci baze podataka i njezinom folderu."},
    {kDiskError,
     "Datoteka baze podataka se ne može čitati ni pisati.\n"
     "Provjerite je li disk dostupan i imate li pravo pristupa datoteci."},
};
}  // namespace

QString SyLibClsErrorHandler::UserText(const QString& description) {
  for (const KnownFailure& k : kKnown)
    for (const char* const* p = k.phrases; *p; ++p)
      if (description.contains(QLatin1String(*p), Qt::CaseInsensitive))
        return QString::fromUtf8(k.text) +
               QStringLiteral("\n\nOpis greške zapisan je u dnevnik grešaka (ERRORLOG.TXT).");
  return {};
}

void SyLibClsErrorHandler::Create(const QString& vNewLogFile) {
  if (!vNewLogFile.isEmpty()) LogFile = vNewLogFile;
  if (LogFile.isEmpty()) LogFile = app().dataDir + QStringLiteral("/ERRORLOG.TXT");
  QFile f(LogFile);
  if (f.open(QIODevice::Append)) f.close();
}

bool SyLibClsErrorHandler::Log(int plngErr, QString& pstrDesc, QString& pstrApp,
                               QString& pstrSource, QString& pstrProc, QString& pstrMod,
                               bool pShowUser) {
  fillUnknown(pstrApp, "App Unknown");
  fillUnknown(pstrSource, "Source Unknown");
  fillUnknown(pstrProc, "Procedure Unknown");
  fillUnknown(pstrMod, "Module Unknown");
  const QString nl = QString::fromLatin1(kCrLf);
  const QString report = QStringLiteral("An unexpected error occured.") + nl +
                         QStringLiteral("Calling application: ") + pstrApp + QStringLiteral(".") +
                         nl + QStringLiteral("The call tree was as follows: ") + pstrSource +
                         QStringLiteral(".") + nl + QStringLiteral("The executing procedure was ") +
                         pstrProc + QStringLiteral(" in ") + pstrMod + QStringLiteral(".") + nl +
                         QStringLiteral("The Reported Error Code was '") +
                         QString::number(plngErr) + QStringLiteral("'") +
                         QStringLiteral("; defined as '") + pstrDesc + QStringLiteral("'");
  WriteLogLine(report);
  if (!pShowUser) return true;
  // What the user can act on is said in Croatian; the engine's own text stays in the log.
  const QString known = UserText(pstrDesc);
  app().msg.MsgBox(known.isEmpty() ? report : known, SyLibClsMsg::Exclamation, pstrApp);
  return true;
}

bool SyLibClsErrorHandler::Log(int err, const QString& desc, const QString& source,
                               const QString& proc, const QString& mod, bool showUser) {
  QString d = desc, a = app().appTitle, s = source, p = proc, m = mod;
  return Log(err, d, a, s, p, m, showUser);
}

void SyLibClsErrorHandler::WriteLogLine(const QString& text) {
  if (LogFile.isEmpty()) LogFile = app().dataDir + QStringLiteral("/ERRORLOG.TXT");
  QFile f(LogFile);
  if (!f.open(QIODevice::Append)) return;
  const QString line =
      QDateTime::currentDateTime().toString(QStringLiteral("dd MM yyyy HH:mm:ss")) +
      QLatin1Char('\t') + text + QString::fromLatin1(kCrLf);
  f.write(line.toLocal8Bit());
  f.close();
}

void SyLibClsErrorHandler::DisplayInNotepad() {
  if (!sy_util::StartTextViewer(LogFile))
    app().msg.MsgBox(QStringLiteral("Ne mogu pokrenuti Notepad with ") + LogFile,
                     SyLibClsMsg::Exclamation, QStringLiteral("DisplayLog"));
}
