#include "form1_window.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "accessibility.h"
#include "caption_button.h"
#include "caption_panel.h"
#include "resource_ids.h"
#include "win32_colours.h"
#include "win32_dialogs.h"
#include "win32_text.h"
#include "window_failure.h"
#include "window_layout.h"

namespace kravi::win32 {
namespace {

constexpr const wchar_t* Form1Class = L"KraviologyForm1";
constexpr DWORD Form1Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD Form1ExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
constexpr int PanelId = 100;
constexpr int FirstButtonId = 101;  // Command1; the others follow in the order of layout::Buttons
constexpr UINT RestoreMessage = WM_APP;  // undoes a maximize that reached the window by other means

void RegisterForm1Class(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW form1Class{};
    form1Class.cbSize = sizeof form1Class;
    form1Class.style = CS_DBLCLKS;  // the about message comes from a double click
    form1Class.lpfnWndProc = procedure;
    form1Class.hInstance = instance;
    form1Class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_KRAVIOLOGY));
    form1Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour's brush follows the colour when the user changes it.
    form1Class.hbrBackground = reinterpret_cast<HBRUSH>(
        static_cast<INT_PTR>(SystemIndex(std::get<layout::SystemColour>(layout::WindowBackground)) + 1));
    form1Class.lpszClassName = Form1Class;
    // A later window of the process finds the class made.
    if (RegisterClassExW(&form1Class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw WindowFailure(L"the window class of Form1", GetLastError());
    }
}

int CALLBACK StopAtFirstFace(const LOGFONTW* /*face*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/, LPARAM /*context*/) {
    return 0;
}

// The panel's family as GDI has it installed (layout::ChoosePanelFamily).
std::wstring InstalledPanelFamily() {
    HDC screen = GetDC(nullptr);
    const std::u16string_view family = layout::ChoosePanelFamily([screen](std::u16string_view candidate) {
        LOGFONTW wanted{};
        wanted.lfCharSet = DEFAULT_CHARSET;
        std::ranges::copy(candidate.substr(0, LF_FACESIZE - 1), std::begin(wanted.lfFaceName));
        // The callback's last answer, 0 once it has seen a face of the family.
        return EnumFontFamiliesExW(screen, &wanted, StopAtFirstFace, 0, 0) == 0;
    });
    ReleaseDC(nullptr, screen);
    return ToWide(family);
}

// The icon at the size the system wants at dpi, made from the group's best image for it (the group holds
// 16 and 32 pixels). Not shared: a shared icon keeps the size it was first loaded at; the caller owns it.
HICON LoadIconAt(HINSTANCE instance, int metricX, int metricY, UINT dpi) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KRAVIOLOGY), IMAGE_ICON,
                                         GetSystemMetricsForDpi(metricX, dpi), GetSystemMetricsForDpi(metricY, dpi),
                                         LR_DEFAULTCOLOR));
}

}  // namespace

Form1Window::Form1Window(BareWindow /*bare*/, HINSTANCE instance, Form1Model::Fill fill)
    : instance_(instance), panelFamily_(InstalledPanelFamily()),
      model_([this](std::u16string_view text) { SetWindowTextW(label1_, ToWide(text).c_str()); },
             MakeWin32Dialogs(instance, &hwnd_), std::move(fill)) {
    RegisterForm1Class(instance, WindowProc);
    RegisterCaptionPanelClass(instance);
    // Until the window exists its monitor is unknown: it opens at the system's density and follows its own.
    const UINT systemDpi = GetDpiForSystem();
    const auto client = layout::ToPixels(layout::ClientArea, static_cast<int>(systemDpi));
    const std::wstring title = ToWide(layout::WindowTitle);
    MadeOrThrow(CreateWindowExW(Form1ExStyle, Form1Class, title.c_str(), Form1Style, client.left, client.top,
                                client.width, client.height, nullptr, nullptr, instance, this),
                L"the window Form1");
}

// Delegating: once the bare window's constructor has returned, the object is whole, so a failure below runs
// the destructor, which destroys the window.
Form1Window::Form1Window(HINSTANCE instance, Form1Model::Fill fill)
    : Form1Window(BareWindow{}, instance, std::move(fill)) {
    CreateControls();
    ApplyDensity(GetDpiForWindow(hwnd_), std::nullopt);
    RemoveMaximizeFromSystemMenu();

    model_.Load();

    // It opens at normal size, whatever its start asked for ("Run: Minimized", "Maximized"). The system may
    // give the first showing the start's own command in place of this one, so a window that is not normal
    // after it is restored.
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    if (IsIconic(hwnd_) != FALSE || IsZoomed(hwnd_) != FALSE) ShowWindow(hwnd_, SW_RESTORE);
    SetFocus(commands_.front());
    UpdateWindow(hwnd_);
}

Form1Window::~Form1Window() {
    if (hwnd_ == nullptr) return;  // closed, and destroyed then
    // Its messages go past this object from here on, so destroying it posts no quit message.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void Form1Window::CreateControls() {
    auto create = [this](const wchar_t* windowClass, DWORD style, int id, std::u16string_view text,
                         std::string_view name) {
        const std::wstring control(name.begin(), name.end());  // the names are ASCII
        return MadeOrThrow(CreateWindowExW(0, windowClass, ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                                           0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_,
                                           nullptr),
                           control.c_str());
    };
    toolTips_.emplace(hwnd_);
    // Created in tab order, which is the order of the dialog manager's Tab key; the panel is no tab stop.
    for (std::size_t i = 0; i < layout::Buttons.size(); ++i) {
        const auto& described = layout::Buttons[i];
        if (label1_ == nullptr && described.tabIndex > layout::PanelTabIndex) {
            label1_ = create(CaptionPanelClass, 0, PanelId, u"", "Label1");
            toolTips_->Add(label1_, layout::PanelToolTip);
        }
        commands_[i] = create(L"BUTTON", CaptionButtonStyle | (described.tabStop ? WS_TABSTOP : 0U),
                              FirstButtonId + static_cast<int>(i), described.caption, described.name);
        toolTips_->Add(commands_[i], described.toolTip);
        Describe(commands_[i], ToWide(described.toolTip));
    }
}

void Form1Window::ApplyDensity(UINT dpi, std::optional<RECT> suggested) {
    dpi_ = dpi;
    const int density = static_cast<int>(dpi);
    const auto client = layout::ToPixels(layout::ClientArea, density);
    RECT outer{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectExForDpi(&outer, Form1Style, FALSE, Form1ExStyle, dpi);
    if (suggested) outer = *suggested;
    SetWindowPos(hwnd_, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    auto place = [density](HWND control, const layout::TwipRect& rect) {
        const auto pixels = layout::ToPixels(rect, density);
        SetWindowPos(control, nullptr, pixels.left, pixels.top, pixels.width, pixels.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(label1_, layout::PanelRect);
    for (std::size_t i = 0; i < commands_.size(); ++i) place(commands_[i], layout::Buttons[i].rect);

    // The controls are given their new fonts before the old ones are deleted, as the icons below.
    Font panelFont(CreateFontW(-MulDiv(layout::PanelFace.points, density, 72), 0, 0, 0, layout::PanelFace.weight, FALSE,
                               FALSE, FALSE, static_cast<DWORD>(layout::PanelFace.charset), OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, panelFamily_.c_str()));
    SendMessageW(label1_, WM_SETFONT, reinterpret_cast<WPARAM>(panelFont.get()), TRUE);
    panelFont_ = std::move(panelFont);
    ApplyButtonFont();

    toolTips_->SetDensity(dpi);
    // The window keeps the icons it is given until new ones replace them.
    Icon big(LoadIconAt(instance_, SM_CXICON, SM_CYICON, dpi));
    Icon small(LoadIconAt(instance_, SM_CXSMICON, SM_CYSMICON, dpi));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    bigIcon_ = std::move(big);
    smallIcon_ = std::move(small);
}

void Form1Window::ApplyButtonFont() {
    // The system's message font, as the user has set it, at the window's density.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_);
    Font buttonFont(CreateFontIndirectW(&metrics.lfMessageFont));
    for (HWND command : commands_) SendMessageW(command, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont.get()), TRUE);
    buttonFont_ = std::move(buttonFont);
}

void Form1Window::RemoveMaximizeFromSystemMenu() const {
    HMENU menu = GetSystemMenu(hwnd_, FALSE);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
}

std::optional<std::size_t> Form1Window::ButtonIndex(HWND control) const {
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i] == control) return i;
    }
    return std::nullopt;
}

void Form1Window::OnCommand(int id, int code) {
    const int index = id - FirstButtonId;
    if (index < 0 || index >= static_cast<int>(layout::Buttons.size())) return;
    if (code == BN_CLICKED) model_.Click(layout::Buttons[static_cast<std::size_t>(index)].command);
}

void Form1Window::OnDoubleClick(int x, int y) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (layout::IsBarePixel(x, y, client.right, client.bottom, static_cast<int>(GetDpiForWindow(hwnd_)))) {
        model_.DblClick();
    }
}

LRESULT CALLBACK Form1Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Form1Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY && self != nullptr) {
        // The window's last message: neither it nor the object refers to the other any more.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        self = nullptr;
    }
    if (self == nullptr || self->label1_ == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT Form1Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        const auto index = ButtonIndex(header.hwndFrom);
        if (header.code != NM_CUSTOMDRAW || !index) break;
        return OnCaptionButtonDraw(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam), layout::Buttons[*index].face);
    }
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case DM_GETDEFID:
        // Enter presses the focused button, as in a dialog whose default button follows the focus.
        if (ButtonIndex(GetFocus())) return MAKELRESULT(GetDlgCtrlID(GetFocus()), DC_HASDEFID);
        return 0;
    case WM_LBUTTONDBLCLK: OnDoubleClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (ButtonIndex(GetFocus())) lastFocus_ = GetFocus();
        } else if (HIWORD(wParam) == 0) {  // not minimized
            SetFocus(lastFocus_ != nullptr ? lastFocus_ : commands_.front());
        }
        return 0;
    case WM_SETFOCUS: SetFocus(lastFocus_ != nullptr ? lastFocus_ : commands_.front()); return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0U) == SC_MAXIMIZE) return 0;
        break;
    case WM_SIZE:
        if (wParam == SIZE_MAXIMIZED) PostMessageW(hwnd_, RestoreMessage, 0, 0);
        return 0;
    case RestoreMessage: ShowWindow(hwnd_, SW_RESTORE); return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETNONCLIENTMETRICS) ApplyButtonFont();
        return 0;
    case WM_SYSCOLORCHANGE:
        SendMessageW(toolTips_->hwnd(), WM_SYSCOLORCHANGE, wParam, lParam);
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    case WM_DPICHANGED: ApplyDensity(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace kravi::win32
