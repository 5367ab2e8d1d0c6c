// kraviology: makes the application, opens the one window Form1, and runs until it is closed.

#include <QApplication>

#include "bundled_fonts.h"
#include "form1.h"
#include "qt_text.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kraviology"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(kravi::ToQString(u"КРАВИЯ"));
    QApplication::setDesktopFileName(QStringLiteral("org.kraviology.Kraviology"));
    kravi::LoadBundledFonts();  // before the window, so that the panel finds its face

    kravi::Form1 form;
    form.show();
    return QApplication::exec();
}
