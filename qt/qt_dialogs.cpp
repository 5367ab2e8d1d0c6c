#include "qt_dialogs.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "qt_text.h"
#include "whole_title.h"

namespace kravi {
namespace {

// A message box without icon still holds room for one: its layout indents the body by a spacer before it,
// and its hidden, empty icon label stays among its children, where assistive technology lists it. Both go:
// the body gets the layout's own margins on both sides, and the label becomes a window of the box's own
// (never shown), which assistive technology does not count among the box's parts. Qt builds the box's layout
// anew only when an icon, a detail or a check box is set, which these boxes never get.
void WithoutIconRoom(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* body = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
    if (grid != nullptr && body != nullptr) {
        for (int i = grid->count() - 1; i >= 0; --i) {
            if (grid->itemAt(i)->spacerItem() != nullptr) delete grid->takeAt(i);
        }
        // Across the whole width, as the buttons below it, so that a widened box widens it too.
        grid->removeWidget(body);
        grid->addWidget(body, 0, 0, 1, grid->columnCount());
    }
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"), Qt::FindDirectChildrenOnly)) {
        icon->setWindowFlags(Qt::Window);
    }
}

}  // namespace

Dialogs MakeQtDialogs(QWidget* parent) {
    const QPointer<QWidget> owner = parent;
    Dialogs dialogs;
    dialogs.ShowMessage = [owner](std::u16string_view text, std::u16string_view title) {
        WholeTitle<QMessageBox> box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok, owner);
        box.setObjectName(QStringLiteral("MessageBox"));
        box.setTextFormat(Qt::PlainText);
        WithoutIconRoom(box);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    };
    dialogs.AskText = [owner](std::u16string_view prompt, std::u16string_view title,
                              std::u16string_view defaultText) -> std::optional<std::u16string> {
        WholeTitle<QInputDialog> dialog(owner);
        dialog.setObjectName(QStringLiteral("Prompt"));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(ToQString(title));
        dialog.setLabelText(ToQString(prompt));
        dialog.setTextValue(ToQString(defaultText));
        dialog.setWindowModality(Qt::ApplicationModal);
        // Shown, the dialog selects its text itself, so typing replaces the default.
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue().toStdU16String();
    };
    return dialogs;
}

}  // namespace kravi
