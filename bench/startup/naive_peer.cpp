// The naive peer of the start-up benchmark: Form1 as a competent developer would write it with plain Qt
// widgets and nothing more. A 520x448 window with its title and icon set, a word-wrapped, centred label in the
// panel's face loaded from its file, and four push buttons with their captions and tooltips; no painting,
// no caches, no economies of our own. Command4 changes the label's text, as the floor's does.
//   KRAVI_PEER_FACE   the panel face's file
//   KRAVI_PEER_ICONS  a freedesktop icon folder: NxN/apps/kraviology.png for each size drawn

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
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

    QIcon icon;
    const QDir icons(QStringLiteral(KRAVI_PEER_ICONS));
    for (const QString& size : icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = icons.filePath(size + QStringLiteral("/apps/kraviology.png"));
        if (QFile::exists(file)) icon.addFile(file);
    }

    QWidget window;
    window.setWindowTitle(ToQString(layout::WindowTitle));
    window.setWindowIcon(icon);

    const int face = QFontDatabase::addApplicationFont(QStringLiteral(KRAVI_PEER_FACE));
    QFont panelFont;
    if (face >= 0) panelFont.setFamily(QFontDatabase::applicationFontFamilies(face).value(0));
    panelFont.setPointSize(layout::PanelFace.points);
    panelFont.setBold(true);

    auto* label = new QLabel(ToQString(layout::WelcomeText), &window);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(panelFont);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setToolTip(ToQString(layout::PanelToolTip));
    label->setGeometry(ToQRect(layout::PanelRect));
    for (const auto& described : layout::Buttons) {
        auto* button = new QPushButton(ToQString(described.caption), &window);
        button->setObjectName(QLatin1String(described.name.data(), static_cast<qsizetype>(described.name.size())));
        button->setToolTip(ToQString(described.toolTip));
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
