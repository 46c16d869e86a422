#pragma once
#include <QString>

class QWidget;

namespace sy_shf {
// The folder chooser: the chosen folder's full path, or an empty text when the
// user cancels.
QString BrowseForPath(const QString& DialogCaption, QWidget* parent = nullptr);
}  // namespace sy_shf
