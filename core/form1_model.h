#pragma once
// Form1Model: what the window Form1 is apart from its widgets. It owns the table, the generator and the
// navigation commands with their reading state, runs the start-up steps and the about message, and routes
// each button's click to its command. The widgets only display and forward events. The panel is handed a
// caption only when it differs from the one shown, so that each hand-over is a change that a front end may
// announce to assistive technology (a limit message that keeps the entry announces nothing again).

#include <functional>
#include <string>

#include "aphorism_table.h"
#include "clock_random.h"
#include "dialogs.h"
#include "navigation.h"
#include "window_layout.h"

namespace kravi {

class Form1Model {
public:
    using Fill = std::function<void(AphorismTable&)>;

    // setCaption shows a new text in the panel; fill is what Load fills the table with.
    Form1Model(Navigation::SetCaption setCaption, Dialogs dialogs, Fill fill = DefaultFill);

    Form1Model(const Form1Model&) = delete;
    Form1Model& operator=(const Form1Model&) = delete;

    // Start-up, before the window is first shown: the welcome text into the panel, then the fill.
    void Load();

    // A double click on the window's bare surface.
    void DblClick() const;

    void Click(layout::Command command);

    [[nodiscard]] const ReadingState& state() const noexcept { return navigation_.state(); }

    // The built-in texts.
    static void DefaultFill(AphorismTable& table) { FillAphorismTable(table); }

private:
    void ShowCaption(std::u16string_view text);

    Navigation::SetCaption setCaption_;
    std::u16string shown_;  // the panel's caption, empty until Load
    Dialogs dialogs_;
    Fill fill_;
    AphorismTable table_;
    ClockRandom random_;
    Navigation navigation_;
};

}  // namespace kravi
