#pragma once
// What assistive technology reads of the window: the program's own accessible interfaces for Form1 (a
// window), the panel (static text with a Text interface), the buttons (push buttons named by their caption,
// described by their tooltip) and the announcer (a notification). Each reports its place in the window
// system's pixels: Qt 6.4's bridge hands on the toolkit's scaled-down places unchanged, so at a scale factor
// a magnifier or a point-to-read tool would look in the wrong place.

#include <QRect>

class QWidget;

namespace kravi {

// Installs the interfaces, once for the process.
void InstallAccessibleInterfaces();

// logical, a rectangle on widget's screen in Qt's device-independent pixels, in the window system's pixels.
[[nodiscard]] QRect WindowSystemRect(const QWidget& widget, const QRect& logical);
// The inverse, for a point that assistive technology gives.
[[nodiscard]] QPoint LogicalPoint(const QWidget& widget, const QPoint& windowSystem);

}  // namespace kravi
