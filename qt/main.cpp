// kraviology: makes the application, opens the one window Form1, and runs until it is closed.

#include <QApplication>

#include "bundled_fonts.h"
#include "desktop_session.h"
#include "form1.h"
#include "qt_text.h"
#include "qt_translations.h"
#include "startup_economies.h"

int main() {
    if (!kravi::PrepareDesktopSession()) return 1;
    // The program takes no command line: Qt gets the program's name alone, so none of Qt's own options
    // (-stylesheet, -qwindowgeometry, -qwindowtitle...) apply. Qt still picks its platform from QT_QPA_PLATFORM.
    char name[] = "kraviology";
    char* arguments[] = {name, nullptr};
    int count = 1;
    QApplication application(count, arguments);
    QApplication::setApplicationName(QStringLiteral("kraviology"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(kravi::ToQString(u"КРАВИЯ"));
    QApplication::setDesktopFileName(QStringLiteral("org.kraviology.Kraviology"));
    kravi::LoadBundledFonts();  // before the window, so that the panel finds its face
    kravi::InstallQtTranslations(application);

    kravi::Form1 form;
    kravi::ApplyStartupEconomies(form);
    form.show();
    return QApplication::exec();
}
