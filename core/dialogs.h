#pragma once
// Dialogs: the two modal dialogs through which the program speaks to the user, as plain functions. The window
// supplies them; the navigation commands take them without knowing of any toolkit, so tests can script them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kravi {

struct Dialogs {
    // A modal box: text as its body, title in its title bar, one OK button; returns when it is closed.
    std::function<void(std::u16string_view text, std::u16string_view title)> ShowMessage;

    // A modal one-line prompt holding defaultText. The entered text on confirm (possibly empty);
    // std::nullopt when the user cancels.
    std::function<std::optional<std::u16string>(std::u16string_view prompt, std::u16string_view title,
                                                std::u16string_view defaultText)>
        AskText;
};

}  // namespace kravi
