// kraviology.exe: opens the one window Form1 and runs until it is closed; the exit code is then 0, and
// WindowFailureExitCode when the window system could not make one of its windows.

#include <windows.h>

#include <commctrl.h>

#include "form1_window.h"
#include "window_failure.h"

// The start's show command is not taken: the window opens at normal size.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*showCommand*/) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    try {
        const kravi::win32::Form1Window form(instance);
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // The dialog manager gives the window its keyboard order: Tab between the tab stops, Enter.
            if (form.hwnd() != nullptr && IsDialogMessageW(form.hwnd(), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return static_cast<int>(message.wParam);
    } catch (const kravi::win32::WindowFailure& failure) {
        kravi::win32::ShowWindowFailure(nullptr, failure.window(), failure.error());
        return kravi::win32::WindowFailureExitCode;
    }
}
