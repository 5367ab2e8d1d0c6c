/*
 * Loads Qt's catalogue for the system locale, such as qtbase_de, and keeps it only on success.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kravi {

void InstallQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // installTranslator takes no ownership; the application, as parent, deletes the
        // translator.
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace kravi
