#include "ui/twips.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace sy_twips {

double ScreenScale(const QWidget* w) {
  const QScreen* s = w ? w->screen() : nullptr;
  if (!s && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    s = QGuiApplication::primaryScreen();
  if (!s) return 1.0;
  const double dpi = s->logicalDotsPerInch();
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

int ToPixels(double twips, double scale) {
  return int(std::lround(twips / TwipsPerPixel * scale));
}

double FromPixels(double px, double scale) {
  return px * TwipsPerPixel / (scale > 0 ? scale : 1.0);
}

int ToPixels(const QWidget* w, double twips) {
  return ToPixels(twips, ScreenScale(w));
}

double FromPixels(const QWidget* w, double px) {
  return FromPixels(px, ScreenScale(w));
}

}  // namespace sy_twips
