#pragma once

class QWidget;

// Form sizes are given in twips: 15 twips to a pixel on a 96-dpi screen, scaled
// with the screen's logical resolution.
namespace sy_twips {

constexpr double TwipsPerPixel = 15.0;

// The scale of the widget's screen (logical dpi / 96), or of the primary
// screen; 1 without one.
double ScreenScale(const QWidget* w = nullptr);
int ToPixels(double twips, double scale = 1.0);
double FromPixels(double px, double scale = 1.0);
int ToPixels(const QWidget* w, double twips);
double FromPixels(const QWidget* w, double px);

}  // namespace sy_twips
