#pragma once
// Form1Window: the program's one window in Win32, rendered from the description in window_layout.h. The panel
// Label1 over the buttons Command1..Command4 at fixed places, converted from twips at the window's
// density; tooltips; the keyboard order (Tab, Space, Enter) of a dialog; the welcome text at start; the about
// message on a double click of the bare surface. Maximizing is refused in every form; resizing moves nothing.

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "form1_model.h"
#include "tool_tips.h"
#include "window_failure.h"

namespace kravi::win32 {

class Form1Window {
public:
    // Creates the window, runs Load, and shows it at normal size (neither minimized nor maximized, whatever the
    // start asked for), Command1 focused. Throws WindowFailure when the window system cannot make the window or
    // one of its controls.
    explicit Form1Window(HINSTANCE instance, Form1Model::Fill fill = Form1Model::DefaultFill);
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;
    // Destroys the window where it is still open, without the quit message its closing posts.
    ~Form1Window();

    // The window for IsDialogMessage, which gives it the keyboard order; null once it is destroyed.
    [[nodiscard]] HWND hwnd() const noexcept { return hwnd_; }

private:
    // Registers the classes and makes the bare window; from then on a failure destroys it with the object.
    struct BareWindow {};
    Form1Window(BareWindow bare, HINSTANCE instance, Form1Model::Fill fill);

    struct FontDeleter {
        void operator()(HFONT font) const noexcept { DeleteObject(font); }
    };
    using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;
    struct IconDeleter {
        void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
    };
    using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    // Sizes and places the window, its controls and fonts at dpi: the window to the suggested rectangle, or
    // its client area to its stored place and size.
    void ApplyDensity(UINT dpi, std::optional<RECT> suggested);
    // The buttons' font: the system's message font at the window's density.
    void ApplyButtonFont();
    void RemoveMaximizeFromSystemMenu() const;
    void OnCommand(int id, int code);
    void OnDoubleClick(int x, int y);
    [[nodiscard]] std::optional<std::size_t> ButtonIndex(HWND control) const;

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    HWND label1_ = nullptr;
    std::array<HWND, layout::Buttons.size()> commands_{};
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;  // the density the window is laid out at
    HWND lastFocus_ = nullptr;  // restored when the window is activated again
    std::optional<ToolTips> toolTips_;
    std::wstring panelFamily_;  // the first of the panel's families that is installed
    Font panelFont_;
    Font buttonFont_;
    Icon bigIcon_;    // the title bar's and the task bar's, drawn for the window's density
    Icon smallIcon_;
    Form1Model model_;
};

}  // namespace kravi::win32
