// form1-probe.exe: reads the running program's window the way Windows' own tools read windows, for the
// end-to-end test. A console program in the same wine prefix; one command a line on standard input, fields
// split by tabs, one JSON line in answer on standard output:
//   snapshot TITLE              the top-level window titled TITLE with its controls, the process's open
//                               dialogs and visible tooltips, and the new names that controls announced
//                               to assistive technology (EVENT_OBJECT_NAMECHANGE) since the last snapshot,
//                               each as WM_GETTEXT gives it ("announcedNames") and as the accessible object
//                               of the event names it, or else the window's client object
//                               ("accessibleAnnouncements", with its "source"); each control with its
//                               MSAA client object's name, role and description ("accessible")
//   maximize TITLE              asks that window to maximize in two ways, through the system menu's command
//                               and through ShowWindow
//   set-string KEY NAME VALUE   writes a REG_SZ value under HKEY_CURRENT_USER\KEY
//   set-dword KEY NAME VALUE    writes a REG_DWORD value under HKEY_CURRENT_USER\KEY
//   tooltip-text TITLE INDEX    the tip of that window's INDEXth control as TTM_GETTEXT reads it
//   message-font TITLE HEIGHT   sets the system's message font to HEIGHT (a LOGFONT height) from inside that
//                               window's process, which sends every window WM_SETTINGCHANGE; answers the
//                               height the probe started with
//   scroll-bar-colour TITLE R G B  sets the system's scroll-bar colour the same way: WM_SYSCOLORCHANGE
//   dpi-changed TITLE DPI L T R B  sends that window WM_DPICHANGED for DPI with the suggested rectangle
//   quit

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings_hook.h"
#include "wide_json.h"

namespace {

using kravi::probe::Json;
using nlohmann::json;

constexpr UINT LineMessage = WM_APP;  // a line read from standard input; lParam owns it, null at its end

std::vector<std::wstring> announcedNames;
std::vector<HHOOK> hooks;  // in the program's threads, removed at the end
std::vector<json> accessibleAnnouncements;

std::wstring Take(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

// What a screen reader reads of an accessible object's child: its name, role and description.
json Accessible(IAccessible* accessible, const VARIANT& child) {
    json read = {{"name", nullptr}, {"role", nullptr}, {"description", nullptr}};
    BSTR text = nullptr;
    if (accessible->get_accName(child, &text) == S_OK) read["name"] = Json(Take(text));
    text = nullptr;
    if (accessible->get_accDescription(child, &text) == S_OK) read["description"] = Json(Take(text));
    VARIANT role{};
    if (accessible->get_accRole(child, &role) == S_OK && role.vt == VT_I4) read["role"] = role.lVal;
    VariantClear(&role);
    return read;
}

json AccessibleClient(HWND control) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        return nullptr;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    json read = Accessible(accessible, self);
    accessible->Release();
    return read;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return {name, static_cast<std::size_t>(length)};
}

// WM_GETTEXT, which reaches into other processes' controls as GetWindowText does not.
std::wstring Text(HWND window) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 2000,
                        &copied);
    text.resize(copied);
    return text;
}

long long Style(HWND window, int which) { return static_cast<long long>(static_cast<DWORD>(GetWindowLongPtrW(window, which))); }

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Each child in z-order (the dialog manager's tab order): its class, text, rectangle in its parent's client
// area, styles, focus and tab stop.
json Controls(HWND parent) {
    const HWND focus = FocusOf(parent);
    json controls = json::array();
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        const long long style = Style(child, GWL_STYLE);
        const std::wstring className = ClassName(child);
        json control = {{"className", Json(className)},
                        {"text", Json(Text(child))},
                        {"id", GetDlgCtrlID(child)},
                        {"rect", Json(rect)},
                        {"style", style},
                        {"exStyle", Style(child, GWL_EXSTYLE)},
                        {"visible", (style & WS_VISIBLE) != 0},
                        {"tabStop", (style & WS_TABSTOP) != 0},
                        {"focused", child == focus},
                        {"accessible", AccessibleClient(child)}};
        if (_wcsicmp(className.c_str(), L"Edit") == 0) {
            DWORD_PTR selection = 0;
            SendMessageTimeoutW(child, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selection);
            control["selection"] = {LOWORD(selection), HIWORD(selection)};
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

// Whether the title bar has room for the whole title in the caption font: the window's width less its
// frame, the small icon's place and the close button. This is the test's own measure, the oracle of the
// program's widening (layout::DialogWidthForTitle): it must not call that function, or a fault there would
// pass unseen.
void AddTitleRoom(json& answer, HWND window, const std::wstring& title) {
    const UINT dpi = GetDpiForWindow(window);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    RECT rect{};
    GetWindowRect(window, &rect);
    const int frame = GetSystemMetricsForDpi(SM_CXFIXEDFRAME, dpi) + GetSystemMetricsForDpi(SM_CXPADDEDBORDER, dpi);
    const int room = rect.right - rect.left - 2 * frame - GetSystemMetricsForDpi(SM_CXSMICON, dpi) - metrics.iCaptionWidth;
    answer["titleWidth"] = extent.cx;
    answer["titleRoom"] = room;
}

struct ProcessWindows {
    DWORD process;
    std::vector<HWND> windows;
};

std::vector<HWND> TopLevelWindowsOf(DWORD process) {
    ProcessWindows found{process, {}};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<ProcessWindows*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.process && IsWindowVisible(window)) search.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

json Snapshot(const std::wstring& title) {
    const HWND form = FindWindowW(nullptr, title.c_str());
    json answer = {{"announcedNames", json::array()}};
    for (const std::wstring& name : announcedNames) answer["announcedNames"].push_back(Json(name));
    announcedNames.clear();
    answer["accessibleAnnouncements"] = accessibleAnnouncements;
    accessibleAnnouncements.clear();
    if (form == nullptr) {
        answer["form"] = nullptr;
        return answer;
    }
    RECT window{};
    GetWindowRect(form, &window);
    RECT client{};
    GetClientRect(form, &client);
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    answer["form"] = {{"title", Json(Text(form))},
                      {"className", Json(ClassName(form))},
                      {"classStyle", static_cast<long long>(GetClassLongPtrW(form, GCL_STYLE))},
                      {"style", Style(form, GWL_STYLE)},
                      {"exStyle", Style(form, GWL_EXSTYLE)},
                      {"window", Json(window)},
                      {"client", Json(client)},
                      {"zoomed", IsZoomed(form) != FALSE},
                      {"iconic", IsIconic(form) != FALSE},
                      {"active", GetForegroundWindow() == form},
                      {"controls", Controls(form)}};

    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    const std::vector<HWND> windows = TopLevelWindowsOf(process);
    answer["dialogs"] = json::array();
    for (HWND dialog : windows) {
        if (ClassName(dialog) != L"#32770") continue;
        const std::wstring dialogTitle = Text(dialog);
        RECT rect{};
        GetWindowRect(dialog, &rect);
        json box = {{"title", Json(dialogTitle)},
                    {"owned", GetWindow(dialog, GW_OWNER) == form},
                    {"rect", Json(rect)},
                    {"controls", Controls(dialog)}};
        AddTitleRoom(box, dialog, dialogTitle);
        answer["dialogs"].push_back(std::move(box));
    }
    answer["tooltips"] = json::array();
    for (HWND tip : windows) {
        if (_wcsicmp(ClassName(tip).c_str(), L"tooltips_class32") != 0) continue;
        RECT rect{};
        GetWindowRect(tip, &rect);
        answer["tooltips"].push_back({{"text", Json(Text(tip))}, {"rect", Json(rect)}});
    }
    return answer;
}

json Maximize(const std::wstring& title) {
    const HWND form = FindWindowW(nullptr, title.c_str());
    if (form != nullptr) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(form, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, 2000, &result);
        ShowWindowAsync(form, SW_MAXIMIZE);
    }
    return {{"found", form != nullptr}};
}

// A block of memory in another process at the same address as a copy in ours, so that a message whose lParam
// points into it means the same on both sides, whether the system copies what it points to or passes the
// pointer on. Freed with the object.
class SharedBlock {
public:
    SharedBlock(HWND window, std::size_t size) : size_(size) {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
        local_ = VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (process_ != nullptr && local_ != nullptr) {
            remote_ = VirtualAllocEx(process_, local_, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        }
    }
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    ~SharedBlock() {
        if (remote_ != nullptr) VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
        if (local_ != nullptr) VirtualFree(local_, 0, MEM_RELEASE);
        if (process_ != nullptr) CloseHandle(process_);
    }

    [[nodiscard]] bool ok() const { return remote_ != nullptr && remote_ == local_; }
    [[nodiscard]] void* address() const { return local_; }
    // Our copy to the other process, and back.
    bool Send() { return WriteProcessMemory(process_, remote_, local_, size_, nullptr) != FALSE; }
    bool Receive() { return ReadProcessMemory(process_, remote_, local_, size_, nullptr) != FALSE; }

private:
    std::size_t size_;
    HANDLE process_ = nullptr;
    void* local_ = nullptr;
    void* remote_ = nullptr;
};

HWND ChildAt(HWND parent, std::size_t index) {
    HWND child = GetWindow(parent, GW_CHILD);
    for (std::size_t i = 0; i < index && child != nullptr; ++i) child = GetWindow(child, GW_HWNDNEXT);
    return child;
}

// The tooltip control that window owns, shown or not.
HWND ToolTipsOf(HWND window) {
    for (HWND tip = FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr); tip != nullptr;
         tip = FindWindowExW(nullptr, tip, L"tooltips_class32", nullptr)) {
        if (GetWindow(tip, GW_OWNER) == window) return tip;
    }
    return nullptr;
}

json ToolTipText(const std::wstring& title, std::size_t index) {
    const HWND form = FindWindowW(nullptr, title.c_str());
    const HWND control = form != nullptr ? ChildAt(form, index) : nullptr;
    const HWND tips = form != nullptr ? ToolTipsOf(form) : nullptr;
    if (control == nullptr || tips == nullptr) return {{"text", nullptr}};
    constexpr std::size_t Room = 1024;
    struct Request {
        TTTOOLINFOW tool;
        wchar_t text[Room];
    };
    SharedBlock block(form, sizeof(Request));
    if (!block.ok()) return {{"text", nullptr}};
    auto& request = *static_cast<Request*>(block.address());
    request.tool.cbSize = sizeof request.tool;
    request.tool.hwnd = form;
    request.tool.uId = reinterpret_cast<UINT_PTR>(control);
    request.tool.lpszText = request.text;
    request.text[0] = L'\0';
    DWORD_PTR result = 0;
    if (!block.Send() ||
        SendMessageTimeoutW(tips, TTM_GETTEXTW, Room, reinterpret_cast<LPARAM>(&request.tool), SMTO_ABORTIFHUNG, 2000,
                            &result) == 0 ||
        !block.Receive()) {
        return {{"text", nullptr}};
    }
    request.text[Room - 1] = L'\0';
    return {{"text", Json(std::wstring(request.text))}};
}

// Changes a system setting inside the process of the window titled title, through our hook DLL there.
json ChangeSetting(const std::wstring& title, WPARAM setting, LPARAM value) {
    const HWND form = FindWindowW(nullptr, title.c_str());
    static const HMODULE hookModule = LoadLibraryW(L"form1-settings-hook.dll");
    if (form == nullptr || hookModule == nullptr) return {{"ok", false}};
    const auto procedure = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(hookModule, kravi::probe::SettingsHookProcedure)));
    const DWORD thread = GetWindowThreadProcessId(form, nullptr);
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, procedure, hookModule, thread);
    if (hook == nullptr) return {{"ok", false}};
    hooks.push_back(hook);
    return {{"ok", PostMessageW(form, RegisterWindowMessageW(kravi::probe::SettingsHookMessage), setting, value) != FALSE}};
}

json ChangeMessageFont(const std::vector<std::wstring>& fields) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    json answer = ChangeSetting(fields[1], kravi::probe::MessageFontHeight, std::wcstol(fields[2].c_str(), nullptr, 10));
    answer["previous"] = metrics.lfMessageFont.lfHeight;
    return answer;
}

json ChangeScrollBarColour(const std::vector<std::wstring>& fields) {
    auto channel = [&fields](std::size_t i) { return static_cast<BYTE>(std::wcstoul(fields[i].c_str(), nullptr, 10)); };
    return ChangeSetting(fields[1], kravi::probe::ScrollBarColour, static_cast<LPARAM>(RGB(channel(2), channel(3), channel(4))));
}

json SendDpiChanged(const std::vector<std::wstring>& fields) {
    const HWND form = FindWindowW(nullptr, fields[1].c_str());
    if (form == nullptr) return {{"ok", false}};
    SharedBlock block(form, sizeof(RECT));
    if (!block.ok()) return {{"ok", false}};
    auto number = [&fields](std::size_t i) { return static_cast<LONG>(std::wcstol(fields[i].c_str(), nullptr, 10)); };
    auto& suggested = *static_cast<RECT*>(block.address());
    suggested = {number(3), number(4), number(5), number(6)};
    const auto dpi = static_cast<WORD>(number(2));
    DWORD_PTR result = 0;
    const bool ok = block.Send() && SendMessageTimeoutW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                                        reinterpret_cast<LPARAM>(&suggested), SMTO_ABORTIFHUNG, 5000,
                                                        &result) != 0;
    return {{"ok", ok}};
}

json SetValue(const std::vector<std::wstring>& fields, bool dword) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, fields[1].c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        if (dword) {
            const DWORD value = std::wcstoul(fields[3].c_str(), nullptr, 10);
            status = RegSetValueExW(key, fields[2].c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        } else {
            status = RegSetValueExW(key, fields[2].c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(fields[3].c_str()),
                                    static_cast<DWORD>((fields[3].size() + 1) * sizeof(wchar_t)));
        }
        RegCloseKey(key);
    }
    return {{"ok", status == ERROR_SUCCESS}};
}

// What a screen reader hears: a control's new name, read when it is announced.
void CALLBACK OnNameChange(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object, LONG child,
                           DWORD /*thread*/, DWORD /*time*/) {
    if (window == nullptr || object != OBJID_WINDOW || child != CHILDID_SELF) return;
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) return;
    announcedNames.push_back(Text(window));
    IAccessible* accessible = nullptr;
    VARIANT source{};
    json read = nullptr;
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                            &source))) {
        read = Accessible(accessible, source);
        read["source"] = "event";
        accessible->Release();
        VariantClear(&source);
    }
    // Where the event's object has no name to give (wine's window object), the window's client object.
    if (read.is_null() || read["name"].is_null()) {
        read = AccessibleClient(window);
        if (!read.is_null()) read["source"] = "client";
    }
    accessibleAnnouncements.push_back(read);
}

bool ReadLine(HANDLE input, std::string& line) {
    line.clear();
    char c = 0;
    DWORD read = 0;
    while (ReadFile(input, &c, 1, &read, nullptr) != FALSE && read == 1) {
        if (c == '\n') return true;
        if (c != '\r') line += c;
    }
    return !line.empty();
}

std::vector<std::wstring> Fields(const std::string& line) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), wide.data(), size);
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = wide.find(L'\t', start);
        fields.push_back(wide.substr(start, tab - start));
        if (tab == std::wstring::npos) return fields;
        start = tab + 1;
    }
}

// Standard input is read on a thread of its own, so that the main thread keeps taking the announcements.
DWORD WINAPI ReadInput(void* mainThread) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const auto thread = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(mainThread));
    std::string line;
    while (ReadLine(input, line)) PostThreadMessageW(thread, LineMessage, 0, reinterpret_cast<LPARAM>(new std::string(line)));
    PostThreadMessageW(thread, LineMessage, 0, 0);
    return 0;
}

}  // namespace

int wmain() {
    // Rectangles in the real pixels of the windows, whatever density they are drawn at.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the accessible objects are COM objects
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    MSG message{};
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, before the reader posts to it
    SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnNameChange, 0, 0,
                    WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    CloseHandle(CreateThread(nullptr, 0, ReadInput,
                             reinterpret_cast<void*>(static_cast<UINT_PTR>(GetCurrentThreadId())), 0, nullptr));
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd != nullptr || message.message != LineMessage) {
            DispatchMessageW(&message);
            continue;
        }
        const std::unique_ptr<std::string> line(reinterpret_cast<std::string*>(message.lParam));
        if (!line) break;
        const std::vector<std::wstring> fields = Fields(*line);
        const std::wstring& command = fields[0];
        if (command == L"quit") break;
        json reply;
        if (command == L"snapshot" && fields.size() == 2) {
            reply = Snapshot(fields[1]);
        } else if (command == L"maximize" && fields.size() == 2) {
            reply = Maximize(fields[1]);
        } else if ((command == L"set-string" || command == L"set-dword") && fields.size() == 4) {
            reply = SetValue(fields, command == L"set-dword");
        } else if (command == L"tooltip-text" && fields.size() == 3) {
            reply = ToolTipText(fields[1], std::wcstoul(fields[2].c_str(), nullptr, 10));
        } else if (command == L"message-font" && fields.size() == 3) {
            reply = ChangeMessageFont(fields);
        } else if (command == L"scroll-bar-colour" && fields.size() == 5) {
            reply = ChangeScrollBarColour(fields);
        } else if (command == L"dpi-changed" && fields.size() == 7) {
            reply = SendDpiChanged(fields);
        } else {
            reply = {{"error", "unknown command"}};
        }
        // Another program's text may hold what is not UTF-8 after all; it is replaced rather than thrown on.
        std::string answer = reply.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
        DWORD written = 0;
        WriteFile(output, answer.data(), static_cast<DWORD>(answer.size()), &written, nullptr);
    }
    for (HHOOK hook : hooks) UnhookWindowsHookEx(hook);
    return 0;
}
