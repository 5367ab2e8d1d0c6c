#include "bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QString>

namespace kravi {

void LoadBundledFonts() {
    // KRAVI_DATA_FROM_BINARY is the same relative path in the build tree and in an installed tree.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/" KRAVI_DATA_FROM_BINARY "/fonts"));
    // Chosen by their ending, not by a name filter: a filter would start the regular-expression engine,
    // whose compiled patterns cost half a megabyte of memory for the rest of the run.
    const QStringList files = fonts.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.endsWith(QStringLiteral(".ttf"), Qt::CaseInsensitive)) {
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        }
    }
}

}  // namespace kravi
