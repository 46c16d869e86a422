#pragma once
#include <QString>

namespace standin {
class Server;
}

// Keys and certificates the fiscal tests make for themselves with OpenSSL: an RSA key, a
// certificate valid from `fromDays` to `toDays` days around now, written as PEM files
// (<dir>/<name>.key.pem, <dir>/<name>.cert.pem) and as a PKCS#12 file with the password
// (<dir>/<name>.p12; without the key when withKey is false).
struct Identity {
  QString key, cert, p12;
};

Identity MakeIdentity(const QString& dir, const QString& name, const QString& commonName,
                      int fromDays, int toDays, const QString& password, bool withKey = true);

// The stand-in of the tax authority's service (fiscalstandin.py), checking the client's
// signatures and signing its answers with the service's pair; the silent service keeps quiet
// for three seconds. The caller owns it.
standin::Server* NewFiscalStandin(const QString& dir, const Identity& client,
                                  const Identity& service);
