/*
 * Joins the panel, the dialogs and the navigation commands: clicks go to navigation_, whose
 * captions come back through ShowCaption.
 */
#include "form1_model.h"

#include <utility>

namespace kravi {

// The lambda captures this, so the model must stay at one address. navigation_ is declared last,
// so the members passed to it are already built.
Form1Model::Form1Model(Navigation::SetCaption setCaption, Dialogs dialogs, Fill fill)
    : setCaption_(std::move(setCaption)),
      dialogs_(std::move(dialogs)),
      fill_(std::move(fill)),
      navigation_(table_, [this](std::u16string_view text) { ShowCaption(text); }, dialogs_, random_) {}

// As shown_ starts empty, an empty text before the first caption is dropped as well.
void Form1Model::ShowCaption(std::u16string_view text) {
    if (text == shown_) return;
    shown_ = text;
    setCaption_(text);
}

void Form1Model::Load() {
    ShowCaption(layout::WelcomeText);
    fill_(table_);
}

void Form1Model::DblClick() const { dialogs_.ShowMessage(layout::AboutText, layout::AboutTitle); }

void Form1Model::Click(layout::Command command) {
    switch (command) {
    case layout::Command::Random: navigation_.ShowRandomEntry(); break;
    case layout::Command::StepBack: navigation_.StepBack(); break;
    case layout::Command::GoToNumber: navigation_.GoToNumber(); break;
    case layout::Command::StepForward: navigation_.StepForward(); break;
    }
}

}  // namespace kravi
