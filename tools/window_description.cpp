/*
 * Turns the constants of the window's layout and the navigation's texts into one JSON object.
 * Small helpers convert a text, a rectangle, a colour or a message, and WindowDescription puts
 * their results together. The nested braces rely on the JSON library's rule that a list of pairs,
 * each beginning with a string, becomes an object and other lists become arrays. The dpi affects
 * the pixel rectangles and the dpi entry, nothing else.
 */
#include "window_description.h"

#include <string_view>
#include <variant>


#include "navigation.h"
#include "text_utf8.h"
#include "window_layout.h"

namespace kravi::tools {
namespace {

namespace layout = kravi::layout;
using nlohmann::json;

json Text(std::u16string_view text) { return ToUtf8(text); }

json Rect(const layout::TwipRect& rect, int dpi) {
    const layout::PixelRect pixels = layout::ToPixels(rect, dpi);
    return {{"twips", {rect.left, rect.top, rect.width, rect.height}},
            {"pixels", {pixels.left, pixels.top, pixels.width, pixels.height}}};
}

json Rgb(const layout::Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

std::string_view RoleName(layout::SystemColour colour) {
    switch (colour) {
    case layout::SystemColour::ScrollBar: return "ScrollBar";
    case layout::SystemColour::InactiveCaptionText: return "InactiveCaptionText";
    }
    // Reached only by a value without a case above; a new system colour needs its own case, or its
    // role comes out empty.
    return "";
}

// A system colour carries its role and the value it has where the system defines none.
json Colour(const layout::Colour& colour) {
    if (const auto* rgb = std::get_if<layout::Rgb>(&colour)) return {{"rgb", Rgb(*rgb)}};
    // With the Rgb alternative ruled out, get throws std::bad_variant_access if the variant holds
    // anything but a system colour.
    const auto role = std::get<layout::SystemColour>(colour);
    return {{"role", RoleName(role)}, {"rgb", Rgb(layout::DefaultValue(role))}};
}

// Both parameters have the same type, so the compiler does not notice a text and a title passed
// the wrong way round.
json Message(std::u16string_view text, std::u16string_view title) { return {{"text", Text(text)}, {"title", Text(title)}}; }

}  // namespace

json WindowDescription(int dpi) {
    namespace texts = navigation_texts;
    // An explicit array, since a default json is null and would stay so if there were no buttons.
    json buttons = json::array();
    for (const layout::ButtonSpec& button : layout::Buttons) {
        // A button without a face colour of its own gets a null face, so the key is present for
        // each button.
        buttons.push_back({{"name", button.name},
                           {"rect", Rect(button.rect, dpi)},
                           {"caption", Text(button.caption)},
                           {"toolTip", Text(button.toolTip)},
                           {"face", button.face ? Colour(*button.face) : json(nullptr)},
                           {"tabIndex", button.tabIndex},
                           {"tabStop", button.tabStop}});
    }
    return {
        {"dpi", dpi},
        {"title", Text(layout::WindowTitle)},
        {"clientArea", Rect(layout::ClientArea, dpi)},
        {"background", Colour(layout::WindowBackground)},
        {"panel",
         {{"name", "Label1"},
          {"rect", Rect(layout::PanelRect, dpi)},
          {"background", Colour(layout::PanelBackground)},
          {"text", Colour(layout::PanelText)},
          {"font",
           {{"family", Text(layout::PanelFace.family)},
            {"points", layout::PanelFace.points},
            {"weight", layout::PanelFace.weight},
            {"charset", layout::PanelFace.charset}}},
          {"toolTip", Text(layout::PanelToolTip)},
          {"tabIndex", layout::PanelTabIndex}}},
        {"buttons", buttons},
        {"welcomeText", Text(layout::WelcomeText)},
        {"about", Message(layout::AboutText, layout::AboutTitle)},
        {"lowerLimit", Message(texts::LowerLimitText, texts::LowerLimitTitle)},
        {"upperLimit", Message(texts::UpperLimitText, texts::UpperLimitTitle)},
        {"goTo",
         {{"prompt", Text(texts::GoToPrompt)}, {"title", Text(texts::GoToTitle)}, {"default", Text(texts::GoToDefault)}}},
    };
}

}  // namespace kravi::tools
