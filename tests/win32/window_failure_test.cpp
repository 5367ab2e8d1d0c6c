// Form1 when the window system refuses one of its windows: the failure names the window, nothing of the
// half-made window is left, and no quit message is waiting that would close the program's message box at once.
// A computer-based training hook refuses the creation, as a system short of resources would.

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>

#include "form1_window.h"
#include "window_failure.h"

namespace kravi::win32 {
namespace {

std::wstring refusedClass;  // the class whose next window the hook refuses
int refusedAfter = 0;       // how many windows of it are made first

LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto& create = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        if (!IS_INTRESOURCE(create.lpszClass) && _wcsicmp(create.lpszClass, refusedClass.c_str()) == 0 &&
            refusedAfter-- == 0) {
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct RefusedCase {
    const char* name;
    const wchar_t* windowClass;
    int after;
    const wchar_t* reported;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, NamesTheWindowAndLeavesNone) {
    const RefusedCase& row = GetParam();
    refusedClass = row.windowClass;
    refusedAfter = row.after;
    HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    std::wstring reported;
    try {
        const Form1Window form(GetModuleHandleW(nullptr));
    } catch (const WindowFailure& failure) {
        reported = failure.window();
    }
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(reported == row.reported) << std::string(reported.begin(), reported.end());
    EXPECT_EQ(FindWindowW(L"KraviologyForm1", nullptr), nullptr);
    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Refused,
    ::testing::Values(RefusedCase{"form1", L"KraviologyForm1", 0, L"the window Form1"},
                      RefusedCase{"label1", L"KraviologyCaptionPanel", 0, L"Label1"},
                      RefusedCase{"command2", L"Button", 1, L"Command2"},
                      RefusedCase{"tooltips", L"tooltips_class32", 0, L"the tooltips"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kravi::win32
