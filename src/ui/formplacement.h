#pragma once
#include <QPointF>
#include <QSizeF>

class QWidget;

// Where a form goes on the screen. The arithmetic works in twips on plain
// sizes; the routines of sy_util apply it to a window.
namespace sy_placement {

QPointF LeftTop(QSizeF screen, QSizeF form);
QPointF LeftBottom(QSizeF screen, QSizeF form);
QPointF CenterTop(QSizeF screen, QSizeF form);
QPointF TopRight(QSizeF screen, QSizeF form);      // 240 twips free at the right
QPointF CenterBottom(QSizeF screen, QSizeF form);  // 400 twips free below
QPointF Center(QSizeF screen, QSizeF form);

}  // namespace sy_placement

namespace sy_util {

// The screen and a window's outer size, in twips.
QSizeF ScreenSizeTw(const QWidget* form);
QSizeF FormSizeTw(QWidget* form);

void FormLeftTop(QWidget* form);
void FormLeftBottom(QWidget* form);
void FormCenterTop(QWidget* form);
void FormTopRight(QWidget* form);
void FormCenterBottom(QWidget* form);
void FormCenter(QWidget* form);
// A form no larger than the free part of the screen (without panels and task bar), title
// bar included, so its buttons stay on the screen; its layout's minimum still holds. The
// placements below do it first; a dialog does it again when it is first shown.
void FitToScreen(QWidget* form);
// A form whose controls need more room than the free part of the screen gets its body in a
// scroll area, while the row or column of buttons that ends its layout stays in view, so
// its OK and Cancel are always reachable. Call it once the form is laid out, before it is
// first shown; a form that fits is left as it is. True when the body was put in a scroll area.
bool ScrollOverTallBody(QWidget* form);
// Width and height in twips; fixed not 0 sets the size. With 0 the form only
// grows, and leaves the maximised state only when it grows.
void FormSize(QWidget* form, int width, int height, int fixed);
// Sets a window's outer width or height in twips.
void SetFormWidthTw(QWidget* form, double width);
void SetFormHeightTw(QWidget* form, double height);
void MoveFormTw(QWidget* form, double left, double top);

}  // namespace sy_util
