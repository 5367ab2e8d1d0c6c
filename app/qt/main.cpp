// kraviology: makes the application, opens the one window Form1, and runs until it is closed.

#include <QApplication>
#include <QThreadPool>

#include "form1.h"
#include "qt_text.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kraviology"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(kravi::ToQString(u"КРАВИЯ"));
    // Qt draws the buttons' bevels in its global thread pool. Its idle threads would expire 30 s later, the
    // only thing the idle window would ever do; kept, they sleep until the next paint needs them.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);

    kravi::Form1 form;
    form.show();
    return QApplication::exec();
}
