#pragma once
// The two modal dialogs in Qt: a plain message box with one OK button and no icon, and a one-line text prompt;
// each wide enough for its whole title, with no icons on its buttons; the message box keeps no room for an
// icon.

#include "dialogs.h"

class QWidget;

namespace kravi {

// Dialogs owned by parent's window, modal to it.
[[nodiscard]] Dialogs MakeQtDialogs(QWidget* parent);

}  // namespace kravi
