#include "app/qttranslation.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>

namespace qt_translation {

QTranslator* Install(QCoreApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::Croatian, QLocale::Croatia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), folder)) {
    qWarning() << "Qt's Croatian translation (qtbase_hr) not found in" << folder;
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace qt_translation
