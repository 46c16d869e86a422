#pragma once

class QCoreApplication;
class QTranslator;

namespace qt_translation {

// Installs the toolkit's own Croatian texts (file dialogs, standard buttons, context menus
// of text boxes) from the system's Qt translations (package qt6-translations-l10n). The
// translator belongs to app; nullptr, with a line in the log, when the translations are not
// there: the toolkit then speaks English.
QTranslator* Install(QCoreApplication& app);

}  // namespace qt_translation
