#pragma once
#include <QIcon>
#include <QStyle>

namespace sy_icons {

// The style's standard icon, made when it is first drawn: the style reads every size of
// the picture from its files when the icon is made, and a window sets up many icons that
// are never shown (menus, lists of pictures). Drawn at the small icon size it takes only
// the style's small pixmap. Copies share the pictures once read.
QIcon Standard(QStyle::StandardPixmap pixmap);

}  // namespace sy_icons
