#pragma once
// The two modal dialogs in Win32, each drawn from its template in kraviology.rc: a message box with its text,
// its title and one OK button, no icon; and a one-line prompt holding its default text, selected, with OK and
// Cancel. Both widen to show their whole title, up to the work area's width, and label their buttons in the
// user's language. A box the system cannot make ends the program (EndOnWindowFailure).

#include <windows.h>

#include "dialogs.h"

namespace kravi::win32 {

// Dialogs owned by *owner's window, modal to it; *owner is read when a box opens.
[[nodiscard]] Dialogs MakeWin32Dialogs(HINSTANCE instance, const HWND* owner);

}  // namespace kravi::win32
