#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "app/helpcommands.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "core/sy_util_programs.h"
#include "support/qtprint.h"
#include "support/testcontext.h"
#include "ui/sytextviewdialog.h"

namespace {

using help_commands::Support;

class HelpCommands : public ::testing::Test {
 protected:
  // A program that writes its arguments into a file of the test's folder.
  QString fakeProgram(const char* name) {
    const QString path = t.path(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho \"$@\" > \"$0.ran\"\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
  }
  // What the program was started with, once it ran.
  QString ran(const QString& program) {
    QFile f(program + QStringLiteral(".ran"));
    const QDeadlineTimer deadline(5000);
    while (!f.exists() && !deadline.hasExpired()) QThread::msleep(20);
    QThread::msleep(20);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed()
                                       : QStringLiteral("<not started>");
  }
  TestContext t;
};

TEST_F(HelpCommands, ProgramsAreFoundBySetting) {
  const QString fake = fakeProgram("anydesk");
  EXPECT_EQ(sy_util::FindProgram(QStringLiteral("anydesk")), fake);  // in the data folder
  EXPECT_EQ(sy_util::FindProgram(fake), fake);
  EXPECT_TRUE(sy_util::FindProgram(QStringLiteral("sh")).endsWith(QStringLiteral("/sh")));
  EXPECT_EQ(sy_util::FindProgram(QStringLiteral("no-such-program-here")), QString());
  EXPECT_EQ(sy_util::FindProgram(QStringLiteral("../anydesk")), QString());
  EXPECT_EQ(sy_util::FindProgram(QString()), QString());
  QFile::setPermissions(fake, QFileDevice::ReadOwner);
  EXPECT_EQ(sy_util::FindProgram(fake), QString());
}

TEST_F(HelpCommands, RemoteSupportStartsTheProgramOfTheSetting) {
  // Not installed under its default name, and no setting: the command says so.
  EXPECT_FALSE(help_commands::StartSupport(Support::TeamViewer));
  ASSERT_EQ(t.prompts().size(), 1u);
  EXPECT_EQ(t.prompts()[0],
            "Program za udaljenu podršku \"teamviewer\" nije pronađen.\n\nPutanju programa "
            "upišite u datoteku Options.dat, odjeljak [OPTIONS], ključ Support_TeamViewer.");

  const QString fake = fakeProgram("qs.sh");
  ASSERT_TRUE(sy_util::WriteIni(QStringLiteral("OPTIONS"), QStringLiteral("Support_TeamViewer"),
                                fake, sy_util::OptionsFile()));
  EXPECT_TRUE(help_commands::StartSupport(Support::TeamViewer));
  EXPECT_EQ(ran(fake), QString());
  EXPECT_EQ(t.prompts().size(), 1u);
}

TEST_F(HelpCommands, VersionHistoryInTheTextViewer) {
  const QString viewer = fakeProgram("viewer.sh");
  qputenv("KORVENA_TEXT_VIEWER", viewer.toLocal8Bit());
  t.ctx.systemDir = t.path(QStringLiteral("system"));
  EXPECT_FALSE(help_commands::ShowHistory());
  EXPECT_TRUE(t.prompts().value(0).endsWith(QStringLiteral("KVSulva.TXT\" ne postoji.")));
  QDir().mkpath(t.ctx.systemDir);
  QFile f(help_commands::HistoryFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(help_commands::ShowHistory());
  EXPECT_EQ(ran(viewer), help_commands::HistoryFile());
  qunsetenv("KORVENA_TEXT_VIEWER");
}

// Without a viewer the history opens, read-only, in the program's own window.
TEST_F(HelpCommands, VersionHistoryWithoutAViewer) {
  qputenv("KORVENA_TEXT_VIEWER", t.path(QStringLiteral("nema-preglednika")).toLocal8Bit());
  t.ctx.systemDir = t.path(QStringLiteral("system"));
  QDir().mkpath(t.ctx.systemDir);
  QFile f(help_commands::HistoryFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Korvena - povijest verzija\n1.0.0\n- Prva verzija: vaga, obračuni.\n");
  f.close();
  EXPECT_TRUE(help_commands::ShowHistory());
  qunsetenv("KORVENA_TEXT_VIEWER");
  EXPECT_TRUE(t.prompts().isEmpty()) << t.prompts().join('|').toStdString();
  SyTextViewDialog* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<SyTextViewDialog*>(w); d && d->isVisible()) shown = d;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("Povijest verzija programa"));
  EXPECT_TRUE(shown->txt_view->isReadOnly());
  EXPECT_TRUE(
      shown->txt_view->toPlainText().contains(QStringLiteral("Prva verzija: vaga, obračuni.")));
  shown->cmdb_zatvori->click();
  EXPECT_TRUE(QTest::qWaitFor([] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<SyTextViewDialog*>(w)) return false;
    return true;
  }));
}

}  // namespace
