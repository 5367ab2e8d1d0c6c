#include "tool_tips.h"

#include <commctrl.h>

#include <string>

#include "win32_text.h"
#include "window_failure.h"

namespace kravi::win32 {
namespace {

// Longer tips wrap at this width, in pixels at 96 dpi.
constexpr int WrapWidthAt96Dpi = 360;

}  // namespace

ToolTips::ToolTips(HWND owner)
    : owner_(owner),
      tips_(MadeOrThrow(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)), nullptr),
                        L"the tooltips")) {}

void ToolTips::Add(HWND control, std::u16string_view text) {
    // Windows writes a line break as the text stores it (\r\n): the tip is the text, exactly.
    std::wstring tip = ToWide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip.data();
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTips::SetDensity(UINT dpi) {
    // A width makes the control break long tips into lines and honour the tips' own line breaks.
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, MulDiv(WrapWidthAt96Dpi, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI));
}

}  // namespace kravi::win32
