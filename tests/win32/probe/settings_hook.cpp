// form1-settings-hook.dll: the probe hooks the program's thread with it (WH_GETMESSAGE), so that a system setting
// changes from inside the program's own process. Wine keeps each process's copy of the system's settings, so a
// change made by the probe would never reach the program; made here, the system sends every window its message
// (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE) as Windows does on a change by the user.
// The probe posts SettingsHookMessage to a window of the thread: wParam says which setting, lParam its value.

#include <windows.h>

#include "settings_hook.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeGetMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message.message == RegisterWindowMessageW(kravi::probe::SettingsHookMessage)) {
        if (message.wParam == kravi::probe::MessageFontHeight) {
            NONCLIENTMETRICSW metrics{};
            metrics.cbSize = sizeof metrics;
            SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
            metrics.lfMessageFont.lfHeight = static_cast<LONG>(message.lParam);
            SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        } else if (message.wParam == kravi::probe::ScrollBarColour) {
            const int element = COLOR_SCROLLBAR;
            const auto colour = static_cast<COLORREF>(message.lParam);
            SetSysColors(1, &element, &colour);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
