/*
 * Connects the window's controls to assistive technology in three separate ways: it answers a
 * request for a panel's accessible object, has new text spoken as a notification, and attaches a
 * description to a control. Failures are not reported: a step that cannot be done leaves the
 * window working without it.
 */
#include "accessibility.h"

#include <oleacc.h>
#include <oleauto.h>

#include <string>

namespace kravi::win32 {
namespace {

// UI Automation's entry points, by their documented signatures; the provider is taken as IUnknown.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
constexpr int NotificationKindOther = 4;
constexpr int NotificationProcessingMostRecent = 3;  // a newer entry replaces one not yet spoken

struct UiAutomation {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseNotification = nullptr;
};

// The static is filled on the first call and kept for the process. A pointer stays null where the
// library or the entry point is absent, so callers test both.
const UiAutomation& LoadUiAutomation() {
    static const UiAutomation loaded = [] {
        UiAutomation found;
        // The library is not freed, because the pointers kept from it must stay valid.
        if (HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.hostProvider = reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
            found.raiseNotification = reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
        }
        return found;
    }();
    return loaded;
}

}  // namespace

LRESULT PanelAccessibleObject(HWND panel, WPARAM wParam, LPARAM lParam) {
    // OBJID_CLIENT is -4 as a 32-bit value; cutting lParam to LONG makes it match whether the
    // upper half was sign-extended or zero-filled.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
    IAccessible* accessible = nullptr;
    // The system's own proxy for a static control reads the window text as the name.
    if (FAILED(CreateStdAccessibleProxyW(panel, L"Static", OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&accessible)))) {
        return 0;
    }
    // The result holds its own reference to the object, so the one obtained here is released.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, accessible);
    accessible->Release();
    return result;
}

void Announce(HWND window, std::wstring_view text) {
    const UiAutomation& automation = LoadUiAutomation();
    if (automation.hostProvider == nullptr || automation.raiseNotification == nullptr) return;
    IUnknown* provider = nullptr;
    if (FAILED(automation.hostProvider(window, &provider)) || provider == nullptr) return;
    // A view need not end in a null character, which SysAllocString relies on to find the end.
    const std::wstring copy(text);
    BSTR spoken = SysAllocString(copy.c_str());
    BSTR activity = SysAllocString(L"kraviology.caption");
    automation.raiseNotification(provider, NotificationKindOther, NotificationProcessingMostRecent, spoken, activity);
    // The strings are only lent to the call, so they are freed here.
    SysFreeString(activity);
    SysFreeString(spoken);
    provider->Release();
}

void Describe(HWND control, std::wstring_view text) {
    // Fails if the thread already uses another COM mode; COM is usable then too, so the work goes
    // on.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&services)))) {
        const std::wstring copy(text);
        // The annotation is kept with the window, not with this COM object.
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                 copy.c_str());
        services->Release();
    }
    // Each successful CoInitializeEx, S_FALSE for an already initialised thread included, needs
    // one CoUninitialize; a failed one must have none. It comes after Release, while COM is still
    // up.
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace kravi::win32
