/*
 * Turns a failed window creation into either an exception that carries the window's name and error
 * code, or a message box followed by a posted quit.
 */
#include "window_failure.h"

#include <string_view>

namespace kravi::win32 {
namespace {

// The system's own words for error, in the user's language; empty where it has none.
std::wstring Reason(DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its pointer through the
    // argument, hence the cast of &text; IGNORE_INSERTS leaves placeholders such as %1 alone, as
    // no arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason(text != nullptr ? std::wstring_view(text, length) : std::wstring_view());
    // reason holds its own copy by now, so the system's buffer can go.
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' ')) reason.pop_back();
    return reason;
}

}  // namespace

WindowFailure::WindowFailure(std::wstring window, DWORD error)
    : std::runtime_error("a window could not be made"), window_(std::move(window)), error_(error) {}

HWND MadeOrThrow(HWND made, const wchar_t* window) {
    if (made == nullptr) throw WindowFailure(window, GetLastError());
    return made;
}

void ShowWindowFailure(HWND owner, const std::wstring& window, DWORD error) {
    std::wstring text = L"Kraviology cannot go on: the window system could not make " + window + L" (error " +
                        std::to_wstring(error) + L").";
    const std::wstring reason = Reason(error);
    if (!reason.empty()) text += L"\n\n" + reason;
    // An invalid owner would make this box fail too, and RunDialog can pass one.
    MessageBoxW(IsWindow(owner) != FALSE ? owner : nullptr, text.c_str(), L"kraviology", MB_OK | MB_ICONERROR);
}

void EndOnWindowFailure(HWND owner, const std::wstring& window, DWORD error) {
    ShowWindowFailure(owner, window, error);  // first: a pending quit would close the box at once
    // Only posts the quit and returns, so the caller still runs on: after a failed prompt, AskText
    // returns nullopt.
    PostQuitMessage(WindowFailureExitCode);
}

}  // namespace kravi::win32
