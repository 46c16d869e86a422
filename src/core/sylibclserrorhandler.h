#pragma once
#include <QString>

// The error log "ERRORLOG.TXT" in the per-user data folder.
class SyLibClsErrorHandler {
 public:
  QString LogFile;

  void Create(const QString& vNewLogFile);
  // Empty text arguments are replaced, in the caller's variables too, by their "Unknown" texts.
  // The report goes to the log; shown to the user it is, for a failure the user can act on
  // (a busy, damaged, full or read-only database), UserText instead.
  bool Log(int plngErr, QString& pstrDesc, QString& pstrApp, QString& pstrSource, QString& pstrProc,
           QString& pstrMod, bool pShowUser);
  // Convenience for callers that pass literals.
  bool Log(int err, const QString& desc, const QString& source, const QString& proc,
           const QString& mod, bool showUser = true);
  void DisplayInNotepad();

  // What a user is told, in Croatian, of a failure the user can act on: what happened and
  // what to do. Empty for any other failure.
  static QString UserText(const QString& description);
  // What a user is shown of an engine's failure: the Croatian text of what failed, then what
  // to do when it is a failure the user can act on. The engine's own (English) text goes to
  // the log only, so the message stays Croatian and short.
  QString EngineFailure(const QString& what, const QString& engineText, const QString& source);

 private:
  void WriteLogLine(const QString& text);
};
