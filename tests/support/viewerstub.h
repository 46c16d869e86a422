#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

// A viewer program that writes the arguments it was started with, one a line.
inline QString writeViewerStub(const QString& dir) {
  const QString path = dir + QStringLiteral("/viewer.sh");
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(
      "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
      "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// The arguments the stub received, waiting up to five seconds for it to run.
inline QStringList viewerArgs(const QString& dir) {
  QElapsedTimer t;
  t.start();
  QFile f(dir + QStringLiteral("/args.txt"));
  while (!f.exists() && t.elapsed() < 5000) QThread::msleep(20);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList args = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  if (!args.isEmpty() && args.last().isEmpty()) args.removeLast();
  return args;
}
