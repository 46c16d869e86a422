#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include "services/net/netclient.h"

// The update check and download of the program file from the maker's update server.
namespace update {

struct Version {
  qint64 major = 0;
  qint64 minor = 0;
  qint64 revision = 0;
  // "major.minor.revision" in plain decimals.
  QString text() const;
};
// Compared part by part as numbers, so 1.10.0 is newer than 1.9.99.
bool IsNewer(const Version& server, const Version& running);

// The version file's text: blanks around it and double quotes around a part are removed;
// with fewer than three parts the version is 0.0.0. Nothing (no value) when one of the
// first three parts is not a whole number of at most nine digits.
std::optional<Version> ParseVersionText(const QString& text);
// The version of the running program ("1.2.3" of the build).
Version RunningVersion();

// The file version written into a program file: the marker FileVersionMarker followed by
// four numbers "a.b.c.d"; the version is a.b.d. Nothing when the file carries none.
inline constexpr const char* FileVersionMarker = "KORVENA-FILE-VERSION:";
std::optional<Version> FileVersion(const QByteArray& program);

// Whether signature (64 bytes, or their Base64) is the detached Ed25519 signature of data by
// the key publicKey (Base64 of 32 bytes). error says why not.
bool VerifySignature(const QByteArray& data, const QByteArray& signature, const QString& publicKey,
                     QString* error);

// Writes data under a temporary name in target's folder and renames it over target only
// when complete, with target's permissions (read and execute for its owner at least).
bool ReplaceFile(const QString& target, const QByteArray& data, QString* error);

struct Settings {
  net::Endpoint server;
  QString folder = QStringLiteral("/nostrel/ftp/update/");
  QString publicKey;
  QString programFile;  // the program file the download replaces
  // Why the stored password cannot be read here; the client then connects to nothing.
  QString unreadable;
};
// The update endpoint of section UPDATE of "Options.dat" (server, account, password kept
// protected, public key) and the CA file of the workstation; programFile is the running
// program's.
Settings ReadSettings();

// The check and the download, reporting every step as a text for the window's label.
class UpdateClient {
 public:
  using Status = std::function<void(const QString&)>;
  // log takes what the network library said of a failure, for the error log; the label
  // gets the Croatian text only.
  using Log = std::function<void(const QString&)>;
  UpdateClient(Settings settings, Status status, Log log = {});

  // The version check; true when the server holds a newer version than running.
  bool Check(const Version& running);
  // Downloads the program file, checks its signature and puts it in place of the old one;
  // true when the program file was replaced.
  bool Download();

  // The program file's name on the server: its name without extension and ".EXE".
  QString RemoteName() const;
  // The version the last check found on the server.
  const std::optional<Version>& ServerVersion() const { return serverVersion_; }
  // Whether the last check got through to the server (a failed connection changes nothing).
  bool Connected() const { return connected_; }

 private:
  bool open();
  void show(const QString& text) { status_(text); }
  // The failure's text for the label; the library's own words go to the log.
  QString failure(const net::Result& r);

  Settings s_;
  Status status_;
  Log log_;
  std::optional<Version> serverVersion_;
  bool connected_ = false;
};

}  // namespace update
