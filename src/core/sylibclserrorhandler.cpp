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
// A phrase "a|b" needs both parts. The role before the database: both "do not exist".
const char* const kLogin[] = {"password authentication failed", "no password supplied",
                              "role \"|\" does not exist", "authentication failed", nullptr};
const char* const kNoDatabase[] = {"database \"|\" does not exist", nullptr};
const char* const kNoRight[] = {"permission denied for", "permission denied to", nullptr};
const char* const kUnreachable[] = {"Connection refused",
                                    "could not translate host name",
                                    "Name or service not known",
                                    "Temporary failure in name resolution",
                                    "No route to host",
                                    "Network is unreachable",
                                    "timeout expired",
                                    "could not connect to server",
                                    nullptr};
const char* const kTls[] = {"SSL", "certificate", nullptr};
const char* const kSlots[] = {"too many clients", "remaining connection slots", nullptr};
const char* const kLost[] = {"server closed the connection unexpectedly", "terminating connection",
                             "no connection to the server", nullptr};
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
    {kLogin,
     "Poslužitelj baze podataka odbio je prijavu: korisničko ime ili lozinka nisu ispravni.\n"
     "Provjerite ih u podacima za vezu firme i pokušajte ponovo."},
    {kNoDatabase,
     "Baza podataka ne postoji na poslužitelju.\n"
     "Provjerite naziv baze podataka u podacima za vezu firme."},
    {kNoRight,
     "Korisnik nema pravo na ovu radnju u bazi podataka.\n"
     "Neka administrator poslužitelja korisniku dodijeli potrebno pravo."},
    {kUnreachable,
     "Poslužitelj baze podataka nije dostupan.\n"
     "Provjerite adresu i port poslužitelja, mrežnu vezu i radi li poslužitelj."},
    {kTls,
     "Sigurna veza (TLS) s poslužiteljem baze podataka nije uspostavljena.\n"
     "Provjerite način TLS veze i certifikat poslužitelja u podacima za vezu firme."},
    {kSlots,
     "Poslužitelj baze podataka trenutno ne prima nove veze.\n"
     "Pokušajte ponovo za nekoliko minuta ili se obratite administratoru poslužitelja."},
    {kLost,
     "Veza s poslužiteljem baze podataka je prekinuta.\n"
     "Provjerite mrežnu vezu i pokušajte ponovo."},
};

bool matches(const QString& description, const char* phrase) {
  for (const QString& part : QString::fromUtf8(phrase).split(QLatin1Char('|')))
    if (!description.contains(part, Qt::CaseInsensitive)) return false;
  return true;
}
}  // namespace

QString SyLibClsErrorHandler::UserText(const QString& description) {
  for (const KnownFailure& k : kKnown)
    for (const char* const* p = k.phrases; *p; ++p)
      if (matches(description, *p))
        return QString::fromUtf8(k.text) +
               QStringLiteral("\n\nOpis greške zapisan je u dnevnik grešaka (ERRORLOG.TXT).");
  return {};
}

QString SyLibClsErrorHandler::EngineFailure(const QString& what, const QString& engineText,
                                            const QString& source) {
  Log(-1, what + QStringLiteral(": ") + engineText, source, source, source, false);
  const QString known = UserText(engineText);
  return what + QLatin1Char('\n') +
         (known.isEmpty()
              ? QStringLiteral("Opis greške zapisan je u dnevnik grešaka (ERRORLOG.TXT).")
              : known);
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
    app().msg.MsgBox(QStringLiteral("Ne mogu pokrenuti preglednik teksta (postavka "
                                    "KORVENA_TEXT_VIEWER) za datoteku ") +
                         LogFile,
                     SyLibClsMsg::Exclamation, QStringLiteral("DisplayLog"));
}
