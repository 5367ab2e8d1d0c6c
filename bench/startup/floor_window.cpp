// The floor of the start-up benchmark: what the toolkit alone costs to show Form1's controls. A bare Qt
// window at Form1's place and size with its title, a label with the welcome text and four buttons with their
// captions at their places, all in the toolkit's own look: default fonts, no icon, no painting of our own.
// Command4 changes the label's text, so that a click repaints it as in the program.

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "qt_geometry.h"
#include "qt_text.h"
#include "window_layout.h"

int main(int argc, char* argv[]) {
    namespace layout = kravi::layout;
    using kravi::ToQRect;
    using kravi::ToQString;
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(ToQString(layout::WindowTitle));
    auto* label = new QLabel(ToQString(layout::WelcomeText), &window);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    label->setGeometry(ToQRect(layout::PanelRect));
    for (const auto& described : layout::Buttons) {
        auto* button = new QPushButton(ToQString(described.caption), &window);
        button->setObjectName(QLatin1String(described.name.data(), static_cast<qsizetype>(described.name.size())));
        button->setGeometry(ToQRect(described.rect));
        if (described.command == layout::Command::StepForward) {
            QObject::connect(button, &QPushButton::clicked, label, [label] {
                const bool welcome = label->text() == ToQString(layout::WelcomeText);
                label->setText(ToQString(welcome ? layout::AboutText : layout::WelcomeText));
            });
        }
    }
    window.setGeometry(ToQRect(layout::ClientArea));
    window.show();
    return QApplication::exec();
}
