#include "bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QString>

namespace kravi {

void LoadBundledFonts() {
    // KRAVI_DATA_FROM_BINARY is the same relative path in the build tree and in an installed tree.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/" KRAVI_DATA_FROM_BINARY "/fonts"));
    const QStringList faces = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& face : faces) {
        QFontDatabase::addApplicationFont(fonts.filePath(face));
    }
}

}  // namespace kravi
