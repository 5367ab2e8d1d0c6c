#pragma once
// What the program does when the window system refuses to make one of its windows (a class, Form1, a control,
// a dialog): it says which window and the system's reason in a plain message box and ends with
// WindowFailureExitCode, so that it never runs on without a window.

#include <windows.h>

#include <stdexcept>
#include <string>

namespace kravi::win32 {

inline constexpr int WindowFailureExitCode = 1;

// Thrown while Form1 is being made, before its message loop runs; main reports it.
class WindowFailure : public std::runtime_error {
public:
    // window names what could not be made; error is the system's code for why (GetLastError).
    WindowFailure(std::wstring window, DWORD error);

    [[nodiscard]] const std::wstring& window() const noexcept { return window_; }
    [[nodiscard]] DWORD error() const noexcept { return error_; }

private:
    std::wstring window_;
    DWORD error_;
};

// made, or WindowFailure for window with the thread's last error when it is null.
HWND MadeOrThrow(HWND made, const wchar_t* window);

// The message box, over owner while it is a window, else on its own.
void ShowWindowFailure(HWND owner, const std::wstring& window, DWORD error);

// From inside the message loop, where nothing may be thrown: the message box, then the loop ends with
// WindowFailureExitCode.
void EndOnWindowFailure(HWND owner, const std::wstring& window, DWORD error);

}  // namespace kravi::win32
