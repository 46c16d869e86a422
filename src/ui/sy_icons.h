#pragma once
#include <QIcon>
#include <QStyle>
#include <cstdint>
#include <span>

namespace sy_icons {

// The style's standard icon, made when it is first drawn: the style reads every size of
// the picture from its files when the icon is made, and a window sets up many icons that
// are never shown (menus, lists of pictures). Drawn at the small icon size it takes only
// the style's small pixmap. Copies share the pictures once read.
// The pictures the program draws at start are built into it (built::Pictures()) and serve
// the normal mode at their sizes without reading anything while the application runs the
// style they were drawn with.
QIcon Standard(QStyle::StandardPixmap pixmap);

// The same icon always taken from the style, never from the built-in pictures: what those
// are drawn from at build time, and checked against.
QIcon FromStyle(QStyle::StandardPixmap pixmap);

namespace built {

// A picture as Standard(pixmap).pixmap(size, size, QIcon::Normal, state) gives it from the
// style: width x height premultiplied ARGB32 pixels, at most size x size. It is also what
// painting the icon in a size x size place shows when paints is set: at the small icon size
// the style paints its small pixmap, which for a few pictures is another one.
struct Picture {
  QStyle::StandardPixmap pixmap;
  int size;
  QIcon::State state;
  bool paints;
  int width;
  int height;
  const std::uint32_t* argb;
};

// The built-in pictures (a source generated at build time by iconbake).
std::span<const Picture> Pictures();
// The style and icon theme they were drawn with, as Look() names them.
const char* DrawnWith();

// The running application's style and icon theme: "fusion", or "fusion/Adwaita" when an
// icon theme gives the style's pictures.
QString Look();

}  // namespace built

}  // namespace sy_icons
