#include "qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include "qt_text.h"
#include "whole_title.h"

namespace kravi {

Dialogs MakeQtDialogs(QWidget* parent) {
    const QPointer<QWidget> owner = parent;
    Dialogs dialogs;
    dialogs.ShowMessage = [owner](std::u16string_view text, std::u16string_view title) {
        WholeTitle<QMessageBox> box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok, owner);
        box.setObjectName(QStringLiteral("MessageBox"));
        box.setTextFormat(Qt::PlainText);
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
