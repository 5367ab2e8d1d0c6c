#pragma once
// The panel Label1 as assistive technology reads it: static text named by its caption and described by its
// tooltip, with a Text interface whose lines are the lines the panel draws, so that a reader moves through a
// long entry by character, word, sentence and line, and finds each character where it is drawn.

class QAccessibleInterface;

namespace kravi {

class CaptionPanel;

[[nodiscard]] QAccessibleInterface* MakeAccessiblePanel(CaptionPanel* panel);

}  // namespace kravi
