#pragma once
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QString>
#include "masterdata/company/certblock.h"

// A PKCS#12 file made with the openssl program, as a certification authority hands it out: a
// self-signed certificate of the subject with its private key, under the password. The
// certificate's PEM file beside it is no PKCS#12 file. exportArgs go to the export (such as
// "-legacy" for the ciphers of older tools).
inline QString MakeCertificate(const QString& dir, const QString& name, const QString& subject,
                               const QString& password, const QStringList& exportArgs = {}) {
  const QString key = QDir(dir).filePath(name + QStringLiteral(".key"));
  const QString pem = QDir(dir).filePath(name + QStringLiteral(".pem"));
  const QString p12 = QDir(dir).filePath(name + QStringLiteral(".p12"));
  const auto run = [](const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    const bool ok = p.waitForFinished(30000) && p.exitCode() == 0;
    EXPECT_TRUE(ok) << p.readAllStandardError().toStdString();
    return ok;
  };
  if (!run({"req", "-x509", "-utf8", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-keyout", key, "-out", pem, "-days", "400", "-subj", subject}))
    return QString();
  if (!run(QStringList{"pkcs12", "-export", "-in", pem, "-inkey", key, "-out", p12, "-passout",
                       QStringLiteral("pass:") + password} +
           exportArgs))
    return QString();
  return p12;
}

// The certificate password of a CERT block as the services read it, or "<nečitljivo: reason>".
inline QString fileKey(DbConnection& conn, const QString& prefix) {
  QString password, why;
  return cert_block::FileKey(conn, prefix, &password, &why)
             ? password
             : QStringLiteral("<nečitljivo: %1>").arg(why);
}
