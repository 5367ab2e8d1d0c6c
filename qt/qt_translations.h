#pragma once
// Qt's own translations for the system's language (Debian ships them in qt6-translations-l10n), so that the
// dialogs' standard buttons speak the desktop's language beside the program's Russian texts.

class QCoreApplication;

namespace kravi {

// Installs Qt's translation for the system locale where one is installed; otherwise Qt's English stays.
void InstallQtTranslations(QCoreApplication& application);

}  // namespace kravi
