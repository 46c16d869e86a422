#include <sodium.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/forms/sy_update.h"
#include "forms_fixture.h"
#include "support/standin.h"

namespace {

using uitest::child;

void write(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window checks on activation and replaces the program file on "&Ažuriraj"; the running
// version is the build's, so the server's 9.0.0 is newer.
TEST(UpdateForm, CheckOnActivationThenUpdate) {
  TestContext t;
  ASSERT_GE(sodium_init(), 0);
  unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(pk, sk);
  const QString folder = t.path(QStringLiteral("srv/nostrel/ftp/update/"));
  const QByteArray fresh = QByteArray("new KORVENA-FILE-VERSION:9.0.0.1\0", 33);
  QByteArray sig(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(fresh.constData()),
                       size_t(fresh.size()), sk);
  write(folder + QStringLiteral("version.txt"), "9.0.0\n");
  write(folder + QStringLiteral("korvena.EXE"), fresh);
  write(folder + QStringLiteral("korvena.EXE.sig"), sig);
  const QString program = t.path(QStringLiteral("prog/korvena"));
  write(program, "old");
  standin::Server web(QStringLiteral("webstandin.py"),
                      QJsonObject{{QStringLiteral("root"), t.path(QStringLiteral("srv"))}},
                      t.dataDir());
  ASSERT_TRUE(web.ok());

  sy_update w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Informacija o novoj verziji programa..."));
  EXPECT_EQ(w.settings.server.username, QStringLiteral("nostrel"));  // the setting's default
  w.settings.server.base = web.Url();
  w.settings.server.caFile = web.CaFile();
  w.settings.publicKey = QString::fromLatin1(
      QByteArray(reinterpret_cast<const char*>(pk), crypto_sign_PUBLICKEYBYTES).toBase64());
  w.settings.programFile = program;
  EXPECT_FALSE(w.cmdb_update->isEnabled());
  EXPECT_EQ(w.cmdb_update->text(), QStringLiteral("&Ažuriraj"));
  w.QDialog::show();
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return w.label_update_msg->text() ==
               QStringLiteral("Nova verzija programa 9.0.0 je dostupna!");
      },
      10000))
      << w.label_update_msg->text();
  EXPECT_TRUE(w.cmdb_update->isEnabled());

  w.cmdb_update->click();
  EXPECT_FALSE(w.cmdb_update->isEnabled());
  EXPECT_TRUE(w.label_update_msg->text().startsWith(
      QStringLiteral("Instalirana je nova verzija programa 9.0.1\n")))
      << w.label_update_msg->text();
  EXPECT_EQ(read(program), fresh);
  EXPECT_TRUE(t.messages.empty());

  // A server that is not there: the reason on the label in Croatian only, the network
  // library's words in the error log, "&Ažuriraj" as it was.
  w.settings.server.base = QStringLiteral("https://127.0.0.1:1");
  w.cmdb_update->setEnabled(true);
  w.Provjera();
  EXPECT_EQ(
      w.label_update_msg->text(),
      QStringLiteral("Greška kod otvaranje konekcije: Veza s poslužiteljem nije uspostavljena."));
  EXPECT_TRUE(t.errorLog().contains(QStringLiteral("Veza s poslužiteljem nije uspostavljena. [")))
      << t.errorLog().toStdString();
  EXPECT_TRUE(w.cmdb_update->isEnabled());
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
