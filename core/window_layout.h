#pragma once
// The window Form1 as data, free of any toolkit: its geometry in twips (1/1440 inch), texts, colours by value
// or by system role, the panel's font, the keyboard order, and which surface opens the about message.
// A front end renders and wires this description; it writes none of it again.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace kravi::layout {

inline constexpr int TwipsPerInch = 1440;

struct TwipRect {
    int left, top, width, height;
};

inline constexpr int StandardDpi = 96;

// Whole pixels at dpi dots per inch, rounded down. At 96 dpi these are the logical pixels that a toolkit
// scales to the screen's density; a front end that renders in device pixels passes the window's density.
[[nodiscard]] constexpr int ToPixels(int twips, int dpi = StandardDpi) noexcept { return twips * dpi / TwipsPerInch; }

struct PixelRect {
    int left, top, width, height;
    constexpr bool operator==(const PixelRect&) const = default;

    [[nodiscard]] constexpr bool Contains(int x, int y) const noexcept {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

[[nodiscard]] constexpr PixelRect ToPixels(const TwipRect& rect, int dpi = StandardDpi) noexcept {
    return {ToPixels(rect.left, dpi), ToPixels(rect.top, dpi), ToPixels(rect.width, dpi), ToPixels(rect.height, dpi)};
}

struct Rgb {
    std::uint8_t red, green, blue;
    constexpr bool operator==(const Rgb&) const = default;
};

// Colours the window system defines, by their role; each front end asks its own system for them.
enum class SystemColour {
    ScrollBar,
    InactiveCaptionText,
};

using Colour = std::variant<Rgb, SystemColour>;

// Where the window system has no such colours to ask for, the values Windows 10 and 11 ship by default.
[[nodiscard]] constexpr Rgb DefaultValue(SystemColour colour) noexcept {
    switch (colour) {
    case SystemColour::ScrollBar: return {200, 200, 200};
    case SystemColour::InactiveCaptionText: return {0, 0, 0};
    }
    return {0, 0, 0};
}

// A painted face while its button is held: each channel times 100/PressedDarkness, rounded, which is what
// Qt's QColor::darker(PressedDarkness) gives a grey, about as far as a standard face's pressed look goes.
inline constexpr int PressedDarkness = 115;

[[nodiscard]] constexpr Rgb PressedFace(Rgb face) noexcept {
    auto shade = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * 100 + PressedDarkness / 2) / PressedDarkness);
    };
    return {shade(face.red), shade(face.green), shade(face.blue)};
}

// The window.
inline constexpr std::u16string_view WindowTitle = u"Zudedezazovar Кравиологии v1.2.  400";
inline constexpr TwipRect ClientArea{2370, 2520, 7800, 6720};  // relative to the screen
inline constexpr Colour WindowBackground = SystemColour::InactiveCaptionText;

// The panel Label1.
struct PanelFont {
    std::u16string_view family;
    int points;
    int weight;   // 700: bold
    int charset;  // 204: Cyrillic
};

inline constexpr TwipRect PanelRect{120, 0, 7455, 5295};
inline constexpr Rgb PanelBackground{0, 0, 255};
inline constexpr Rgb PanelText{0, 255, 0};
inline constexpr PanelFont PanelFace{u"Comic Sans MS", 18, 700, 204};
// Where the panel's family is not installed, the first of these that is: the comic face with Cyrillic that the
// program carries, then a bold sans with Cyrillic that Debian ships. Each is a whole face, so Latin, digits and
// Cyrillic of one entry match.
inline constexpr std::array<std::u16string_view, 2> PanelFallbackFaces{u"Comic Relief", u"DejaVu Sans"};

// The family the panel asks for: PanelFace's or the first installed fallback, as isInstalled(family) tells;
// the last fallback when none is, left to the window system's own substitute.
template <class IsInstalled>
[[nodiscard]] constexpr std::u16string_view ChoosePanelFamily(IsInstalled isInstalled) {
    if (isInstalled(PanelFace.family)) return PanelFace.family;
    const auto* const found = std::ranges::find_if(PanelFallbackFaces, isInstalled);
    return found != PanelFallbackFaces.end() ? *found : PanelFallbackFaces.back();
}
inline constexpr std::u16string_view PanelToolTip =
    u"ИЗвращение свойства - ПРЕвращение его в свою противоположность (напр., Любовь - в Ненависть). "
    u"ИЗвращение  Обратной эволюции  не имеет (закон Гривло).";

// The buttons, in their tab order; the panel stands between Command1 and Command2 at tab index 1.
enum class Command { Random, StepBack, GoToNumber, StepForward };

struct ButtonSpec {
    std::string_view name;
    Command command;
    TwipRect rect;
    std::u16string_view caption;
    std::u16string_view toolTip;
    std::optional<SystemColour> face;  // painted by the program; standard face when empty
    int tabIndex;
    bool tabStop;
};

inline constexpr std::array<ButtonSpec, 4> Buttons{{
    {"Command1", Command::Random, {240, 5520, 1575, 855}, u"Случайно из курса Кравиологии",
     u"Не доверять позорнее, чем быть обманутым. На этом  все Мы и ловимся! ", SystemColour::ScrollBar, 0, true},
    {"Command2", Command::StepBack, {2040, 5520, 1695, 855}, u"По курсу Кравиологии -1 ",
     u"ИСТЕРИКА - безобрАзный и безОбразный ПЛАЧ!", SystemColour::ScrollBar, 2, false},
    {"Command3", Command::GoToNumber, {3960, 5520, 1575, 855}, u"Начать с перла №",
     u"Фенотип поля стоимости - взаимосозидающая война импредикалов.", std::nullopt, 3, true},
    {"Command4", Command::StepForward, {6000, 5520, 1575, 855}, u"По курсу Кравиологии +1",
     u"Кравиологию надо изучать, а не читать как \"Унесённые ветром\".\r\n\r\n", std::nullopt, 4, true},
}};
inline constexpr int PanelTabIndex = 1;

// The tab indexes 0..4 are the buttons' and the panel's, each once, and the buttons are listed in their order.
[[nodiscard]] constexpr bool TabIndexesAreInOrder() noexcept {
    int expected = 0;
    for (const auto& button : Buttons) {
        if (expected == PanelTabIndex) ++expected;
        if (button.tabIndex != expected++) return false;
    }
    return true;
}
static_assert(TabIndexesAreInOrder());

// The texts of the window's own two handlers.
inline constexpr std::u16string_view WelcomeText =
    u"                                                ДОБРО ПОЖАЛОВАТЬ В ЦАРСТВО КРАВИОЛОГИИ !";
inline constexpr std::u16string_view AboutText =
    u"Меня надо любить или не любить и тогда все проблемы с пониманием или непониманием Меня отлетят.";
inline constexpr std::u16string_view AboutTitle = u"Кравиология о Себе:";

// The window's bare surface: inside the client area as it now is (the user may have widened it) where
// neither the panel nor a button lies. Only a double click there opens the about message.
namespace detail {
// Inside client where neither the panel nor a button lies, each placed by convert.
template <class Rect, class Convert>
[[nodiscard]] constexpr bool IsBare(int x, int y, const Rect& client, Convert convert) noexcept {
    if (!client.Contains(x, y) || convert(PanelRect).Contains(x, y)) return false;
    return std::ranges::none_of(Buttons, [&](const ButtonSpec& button) { return convert(button.rect).Contains(x, y); });
}
}  // namespace detail

// Whether pixel x, y of a client area that is clientWidth by clientHeight pixels at dpi is bare, against the
// controls' pixel rectangles as a front end places them (ToPixels), so that no pixel is lost between them.
[[nodiscard]] constexpr bool IsBarePixel(int x, int y, int clientWidth, int clientHeight, int dpi = StandardDpi) noexcept {
    return detail::IsBare(x, y, PixelRect{0, 0, clientWidth, clientHeight},
                          [dpi](const TwipRect& rect) { return ToPixels(rect, dpi); });
}

static_assert(WelcomeText.substr(0, 48).find_first_not_of(u' ') == std::u16string_view::npos && WelcomeText[48] != u' ');
static_assert(PanelRect.left + PanelRect.width == 7575 && ClientArea.width - 7575 == 225);
static_assert(ToPixels(ClientArea.width) == 520 && ToPixels(ClientArea.height) == 448);

}  // namespace kravi::layout
