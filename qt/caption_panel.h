#pragma once
// CaptionPanel: the text panel Label1. Plain text laid out by the shared line breaker: each line centred,
// from the top inner edge, breaking only at runs of spaces, cut off at the lower edge; never focused. It
// keeps every mouse event to itself, so a click or double click on it never reaches the window beneath.

#include <QLabel>

#include <string_view>

namespace kravi {

class CaptionPanel final : public QLabel {
    Q_OBJECT

public:
    explicit CaptionPanel(QWidget* parent);

    // Shows text whole and unaltered, and tells assistive technology that the panel's name and text changed.
    void SetCaption(std::u16string_view text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace kravi
