// The window Form1 on Qt's offscreen platform: geometry, colours, fonts, captions and tooltips, caption
// wrapping, the panel's lines for every entry, keyboard order, double-click routing, the start-up order, and
// the dialogs the commands raise.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "caption_button.h"
#include "form1.h"
#include "qt_colours.h"
#include "qt_lines.h"
#include "qt_text.h"
#include "window_layout.h"

using namespace kravi;

namespace {

struct SeenDialog {
    QString kind;  // "message" or "prompt"
    QString title;
    QString text;
    QString defaultText;
    QString selectedText;
    int buttons = 0;
    int buttonIcons = 0;  // buttons that carry an icon
    QRect frame;   // as the window system reports it, title bar included
    QRect client;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
};

// Runs action; each modal dialog it opens is recorded, then answered by respond (OK by default).
std::vector<SeenDialog> WithDialogs(const std::function<void()>& action,
                                    std::function<void(QWidget*)> respond = {}) {
    std::vector<SeenDialog> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        SeenDialog dialog;
        dialog.title = modal->windowTitle();
        dialog.frame = modal->frameGeometry();
        dialog.client = modal->geometry();
        for (const auto* button : modal->findChildren<QAbstractButton*>()) dialog.buttonIcons += button->icon().isNull() ? 0 : 1;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            dialog.kind = QStringLiteral("message");
            dialog.text = box->text();
            dialog.buttons = static_cast<int>(box->buttons().size());
            dialog.icon = box->icon();
            dialog.format = box->textFormat();
        } else if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            dialog.kind = QStringLiteral("prompt");
            dialog.text = prompt->labelText();
            dialog.defaultText = prompt->textValue();
            if (auto* edit = prompt->findChild<QLineEdit*>()) dialog.selectedText = edit->selectedText();
        }
        seen.push_back(dialog);
        if (respond) {
            respond(modal);
        } else if (auto* dialogWidget = qobject_cast<QDialog*>(modal)) {
            dialogWidget->accept();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

QLabel* Panel(Form1& form) { return form.findChild<QLabel*>(QStringLiteral("Label1")); }

CaptionButton* Button(Form1& form, int number) {
    return form.findChild<CaptionButton*>(QStringLiteral("Command%1").arg(number));
}

// Two clicks as the window system delivers them, at first and then at second (window coordinates): Qt makes
// a double click of them when they come close together, and hands it to whatever lies at the second.
void DoubleClick(Form1& form, QPoint first, QPoint second) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, first);
    // QTest spaces its clicks a double-click interval apart; a user's second click comes at once.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, second);
}

// Whether text is all spaces, and not empty.
bool IsRunOfSpaces(std::u16string_view text) {
    return !text.empty() && text.find_first_not_of(u' ') == std::u16string_view::npos;
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    // The program loads the face it carries before it makes the window; so does this test.
    void initTestCase();
    void opensAtItsPlaceWithItsTitle();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void panelColoursFontAndText();
    void buttonsCaptionsToolTipsAndFont_data();
    void buttonsCaptionsToolTipsAndFont();
    void captionsWrapInsideTheirButtons_data();
    void captionsWrapInsideTheirButtons();
    void everyEntryBreaksOnlyAtRunsOfSpaces();
    void paintedFacesAndBackground();
    void focusStartsOnCommand1AndTabSkipsCommand2();
    void enterAndSpacePressTheFocusedButton();
    void doubleClickOpensAboutOnlyOnTheBareSurface_data();
    void doubleClickOpensAboutOnlyOnTheBareSurface();
    void loadShowsWelcomeBeforeTheFill();
    void limitMessagesThroughTheDialogs();
    void dialogsShowTheirWholeTitlesWithoutButtonIcons();
    void goToPromptAndItsOutcomes();
    void maximizeIsRefused();
    void accessibleNamesAndDescriptions();
    void windowIconHasBothSizesOverATransparentGround();
    void panelFaceCoversEveryEntry();
    void noLetterRunsIntoTheNext();
};

void Form1Test::initTestCase() {
    if (QFile::exists(QStringLiteral(KRAVI_PANEL_FACE))) {
        QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(KRAVI_PANEL_FACE)) >= 0);
    }
}

void Form1Test::opensAtItsPlaceWithItsTitle() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Zudedezazovar Кравиологии v1.2.  400"));
    QCOMPARE(form.geometry(), QRect(158, 168, 520, 448));
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(Panel(form)->text(), ToQString(layout::WelcomeText));
}

void Form1Test::controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Label1") << "Label1" << QRect(8, 0, 497, 353);
    QTest::newRow("Command1") << "Command1" << QRect(16, 368, 105, 57);
    QTest::newRow("Command2") << "Command2" << QRect(136, 368, 113, 57);
    QTest::newRow("Command3") << "Command3" << QRect(264, 368, 105, 57);
    QTest::newRow("Command4") << "Command4" << QRect(400, 368, 105, 57);
}

void Form1Test::controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Form1 form;
    form.show();
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), pixels);
    // Nothing moves when the window grows or shrinks.
    form.resize(700, 600);
    QCoreApplication::processEvents();
    QCOMPARE(control->geometry(), pixels);
    form.resize(300, 200);
    QCoreApplication::processEvents();
    QCOMPARE(control->geometry(), pixels);
}

void Form1Test::panelColoursFontAndText() {
    Form1 form;
    auto* panel = Panel(form);
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->frameShape(), QFrame::WinPanel);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    // One of the three faces, asked for alone, and the one the system shows: nothing falls back.
    const QStringList faces{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Relief"), QStringLiteral("DejaVu Sans")};
    QCOMPARE(panel->font().families().size(), 1);
    QVERIFY(faces.contains(panel->font().family()));
    QCOMPARE(QFontInfo(panel->font()).family(), panel->font().family());
    QCOMPARE(panel->font().pointSize(), 18);
    QCOMPARE(panel->font().weight(), QFont::Bold);
    QVERIFY(!panel->font().italic() && !panel->font().underline() && !panel->font().strikeOut());
    // Whatever face the system resolves, it is bold and shows Cyrillic.
    const QFontInfo resolved(panel->font());
    QVERIFY(resolved.bold());
    QVERIFY(QFontMetrics(panel->font()).inFontUcs4(U'Ж'));
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QCOMPARE(panel->toolTip(), ToQString(layout::PanelToolTip));
}

void Form1Test::buttonsCaptionsToolTipsAndFont_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("Command1") << 1 << QString::fromUtf8("Случайно из курса Кравиологии")
                              << QString::fromUtf8("Не доверять позорнее, чем быть обманутым. На этом  все Мы и ловимся! ");
    QTest::newRow("Command2") << 2 << QString::fromUtf8("По курсу Кравиологии -1 ")
                              << QString::fromUtf8("ИСТЕРИКА - безобрАзный и безОбразный ПЛАЧ!");
    QTest::newRow("Command3") << 3 << QString::fromUtf8("Начать с перла №")
                              << QString::fromUtf8("Фенотип поля стоимости - взаимосозидающая война импредикалов.");
    QTest::newRow("Command4") << 4 << QString::fromUtf8("По курсу Кравиологии +1")
                              << QString::fromUtf8("Кравиологию надо изучать, а не читать как \"Унесённые ветром\".\n\n");
}

void Form1Test::buttonsCaptionsToolTipsAndFont() {
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    Form1 form;
    auto* button = Button(form, number);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), toolTip);
    QVERIFY(!Qt::mightBeRichText(button->toolTip()));
    QVERIFY(!button->text().contains(QLatin1Char('&')));  // no access keys
    QCOMPARE(button->font(), QApplication::font());
    QCOMPARE(button->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
}

void Form1Test::captionsWrapInsideTheirButtons_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("Command1") << 1;
    QTest::newRow("Command2") << 2;
    QTest::newRow("Command3") << 3;
    QTest::newRow("Command4") << 4;
}

void Form1Test::captionsWrapInsideTheirButtons() {
    QFETCH(int, number);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* button = Button(form, number);
    button->clearFocus();  // the focus mark is drawn in the ink's colour under some styles
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The lines the caption takes in the button's own width, by the program's line breaker.
    const std::u16string caption = button->text().toStdU16String();
    const ShapedText shaped(caption, button->font(), button);
    const auto lines = BreakLines(caption, contents.width() * SubPixelsPerPixel, shaped.Measure());
    // A caption wider than the button breaks onto further lines.
    const bool tooWide = shaped.Measure()(caption) > contents.width() * SubPixelsPerPixel;
    QCOMPARE(lines.size() > 1, tooWide);
    if (number == 1) QVERIFY(tooWide);

    // The lines as drawn: bands of rows holding ink (rows between lines hold none), each band's ink from its
    // leftmost to its rightmost column.
    const QImage image = button->grab().toImage();
    const QColor ink = button->palette().color(QPalette::ButtonText);
    const auto inked = [&](int x, int y) {
        const QColor pixel(image.pixel(x, y));
        return std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                   std::abs(pixel.blue() - ink.blue()) < 300;
    };
    struct Band {
        int left;
        int right;
    };
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        std::optional<Band> row;
        for (int x = 0; x < image.width(); ++x) {
            if (!inked(x, y)) continue;
            if (!row) row = Band{x, x};
            row->right = x;
        }
        if (row && inBand) {
            bands.back() = {std::min(bands.back().left, row->left), std::max(bands.back().right, row->right)};
        } else if (row) {
            bands.push_back(*row);
        }
        inBand = row.has_value();
    }
    QCOMPARE(bands.size(), lines.size());
    // Each drawn line lies inside the button's contents and is centred in them, to the pixel the line starts on
    // and the side bearings of its first and last letters.
    for (const Band& band : bands) {
        const QString where = QStringLiteral("ink from x=%1 to %2 in %3..%4").arg(band.left).arg(band.right)
                                  .arg(contents.left()).arg(contents.right());
        QVERIFY2(band.left >= contents.left() && band.right <= contents.right(), qPrintable(where));
        QVERIFY2(std::abs((band.left - contents.left()) - (contents.right() - band.right)) <= 3, qPrintable(where));
    }
}

void Form1Test::everyEntryBreaksOnlyAtRunsOfSpaces() {
    // The panel's own face, as it resolves here, and its inner width.
    Form1 form;
    const auto* panel = Panel(form);
    const QFontMetricsF metrics(panel->font());
    const int width = panel->contentsRect().width() * SubPixelsPerPixel;
    for (std::size_t i = 0; i < EntryCount; ++i) {
        const std::u16string_view text = ContentText(i);
        const ShapedText shaped(text, panel->font(), nullptr);
        const MeasureText measure = shaped.Measure();
        const auto lines = BreakLines(text, width, measure);
        std::size_t end = 0;  // where the line before ended in text
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::u16string_view line = lines[k].text;
            const auto begin = static_cast<std::size_t>(line.data() - text.data());
            const std::u16string_view gap = text.substr(end, begin - end);
            const QString where = QStringLiteral("entry %1, line %2: \"%3\"").arg(i).arg(k).arg(ToQString(line));
            // Every character is on a line, in order; lines after the first start with a word.
            QVERIFY2(begin >= end && (k == 0 ? gap.empty() : (gap.empty() || IsRunOfSpaces(gap))), qPrintable(where));
            QVERIFY2(k == 0 || (!line.empty() && line.front() != u' '), qPrintable(where));
            QVERIFY2(metrics.horizontalAdvance(ToQString(line)) <= panel->contentsRect().width(), qPrintable(where));
            // A break inside a word only for a word wider than the whole line.
            if (k > 0 && gap.empty()) {
                const std::u16string_view before = lines[k - 1].text;
                QVERIFY2(before.find(u' ') == std::u16string_view::npos, qPrintable(where));
                QVERIFY2(measure(text.substr(end - before.size(), before.size() + 1)) > width, qPrintable(where));
            }
            end = begin + line.size();
        }
        QVERIFY2(end == text.size() || IsRunOfSpaces(text.substr(end)), qPrintable(QStringLiteral("entry %1").arg(i)));
    }
}

void Form1Test::paintedFacesAndBackground() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A focused painted face keeps its colour inside its focus mark, at each corner.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Button(form, 1)->setFocus();
    const QImage focused = Button(form, 1)->grab().toImage();
    for (const QPoint at : {QPoint(6, 6), QPoint(98, 6), QPoint(6, 50), QPoint(98, 50)}) {
        QCOMPARE(QColor(focused.pixel(at)), ToQColor(layout::SystemColour::ScrollBar));
    }
    // The focus mark tints a standard face under some styles; the faces are sampled with the focus elsewhere.
    Button(form, 3)->setFocus();
    const QImage image = form.grab().toImage();
    const QColor background = ToQColor(layout::SystemColour::InactiveCaptionText);
    const QColor scrollBar = ToQColor(layout::SystemColour::ScrollBar);
    // The bare surface around the controls.
    for (const QPoint at : {QPoint(3, 100), QPoint(512, 100), QPoint(250, 360), QPoint(128, 395), QPoint(250, 440)}) {
        QCOMPARE(QColor(image.pixel(at)), background);
    }
    // The panel: opaque blue, and its green text.
    QCOMPARE(QColor(image.pixel(250, 340)), QColor(0, 0, 255));
    int green = 0;
    for (int y = 0; y < 353; ++y) {
        for (int x = 8; x < 505; ++x) green += QColor(image.pixel(x, y)) == QColor(0, 255, 0) ? 1 : 0;
    }
    QVERIFY(green > 50);
    // Command1 and Command2 have their faces filled with the scroll-bar colour; the others do not.
    for (int number = 1; number <= 4; ++number) {
        const QRect r = Button(form, number)->geometry();
        const QColor face(image.pixel(r.left() + 6, r.bottom() - 6));
        QCOMPARE(face == scrollBar, number <= 2);
    }
}

void Form1Test::focusStartsOnCommand1AndTabSkipsCommand2() {
    Form1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Button(form, 1));
    const std::vector<int> forward = {3, 4, 1, 3};
    for (int expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button(form, expected));
    }
    const std::vector<int> backward = {1, 4, 3, 1};
    for (int expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Button(form, expected));
    }
    QCOMPARE(Button(form, 2)->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(Panel(form)->focusPolicy(), Qt::NoFocus);
    // A click gives Command2 the focus (and steps back, with the lower limit).
    const auto seen = WithDialogs([&] { QTest::mouseClick(Button(form, 2), Qt::LeftButton); });
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(form.focusWidget(), Button(form, 2));
}

void Form1Test::enterAndSpacePressTheFocusedButton() {
    Form1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* forward = Button(form, 4);
    forward->setFocus();
    QTest::keyClick(forward, Qt::Key_Return);
    QCOMPARE(form.model().state().CoursePosition, 1);
    QTest::keyClick(forward, Qt::Key_Enter);
    QCOMPARE(form.model().state().CoursePosition, 2);
    QTest::keyClick(forward, Qt::Key_Space);
    QCOMPARE(form.model().state().CoursePosition, 3);
    QCOMPARE(Panel(form)->text(), ToQString(ContentText(3)));
}

void Form1Test::doubleClickOpensAboutOnlyOnTheBareSurface_data() {
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("about");
    QTest::newRow("left margin") << QPoint(3, 200) << QPoint(3, 200) << 520 << true;
    QTest::newRow("right strip") << QPoint(512, 200) << QPoint(512, 200) << 520 << true;
    QTest::newRow("gap under the panel") << QPoint(250, 360) << QPoint(250, 360) << 520 << true;
    QTest::newRow("between buttons") << QPoint(128, 395) << QPoint(128, 395) << 520 << true;
    QTest::newRow("below the buttons") << QPoint(250, 440) << QPoint(250, 440) << 520 << true;
    QTest::newRow("background of a widened window") << QPoint(650, 200) << QPoint(650, 200) << 700 << true;
    QTest::newRow("on the panel") << QPoint(250, 200) << QPoint(250, 200) << 520 << false;
    QTest::newRow("on the panel's edge") << QPoint(8, 0) << QPoint(8, 0) << 520 << false;
    QTest::newRow("on Command3") << QPoint(300, 395) << QPoint(300, 395) << 520 << false;
    // Close enough for one double click, but only its second click on the surface.
    QTest::newRow("from the panel onto the margin") << QPoint(10, 200) << QPoint(6, 200) << 520 << false;
    QTest::newRow("from Command1 onto the gap between buttons") << QPoint(119, 395) << QPoint(123, 395) << 520 << false;
}

void Form1Test::doubleClickOpensAboutOnlyOnTheBareSurface() {
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(int, windowWidth);
    QFETCH(bool, about);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(windowWidth, form.height());
    QTRY_COMPARE(form.width(), windowWidth);
    const QString before = Panel(form)->text();
    // Command3 opens its prompt on the clicks: cancel it.
    const auto seen = WithDialogs([&] { DoubleClick(form, first, second); }, [](QWidget* modal) {
        if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            prompt->reject();
        } else {
            qobject_cast<QDialog*>(modal)->accept();
        }
    });
    std::vector<SeenDialog> abouts;
    for (const auto& dialog : seen) {
        if (dialog.kind == QStringLiteral("message") && dialog.title == ToQString(layout::AboutTitle)) abouts.push_back(dialog);
    }
    QCOMPARE(abouts.size(), about ? std::size_t{1} : std::size_t{0});
    if (about) {
        QCOMPARE(abouts[0].text, ToQString(layout::AboutText));
        QCOMPARE(abouts[0].buttons, 1);
        QCOMPARE(abouts[0].icon, QMessageBox::NoIcon);
        QCOMPARE(Panel(form)->text(), before);
    }
}

void Form1Test::loadShowsWelcomeBeforeTheFill() {
    QString shownWhenFillStarts;
    int fills = 0;
    bool windowShownDuringFill = false;
    Form1 form([&](AphorismTable& table) {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QStringLiteral("Label1")) shownWhenFillStarts = qobject_cast<QLabel*>(widget)->text();
            if (widget->objectName() == QStringLiteral("Form1")) windowShownDuringFill |= widget->isVisible();
        }
        FillAphorismTable(table);
        ++fills;
    });
    QCOMPARE(shownWhenFillStarts, ToQString(layout::WelcomeText));
    // Once, and all of it before the window is first shown: showing it runs no second start-up.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(fills, 1);
    QVERIFY(!windowShownDuringFill);
    QCOMPARE(Panel(form)->text(), ToQString(layout::WelcomeText));
}

void Form1Test::limitMessagesThroughTheDialogs() {
    Form1 form;
    form.show();
    auto seen = WithDialogs([&] { QTest::mouseClick(Button(form, 2), Qt::LeftButton); });
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].text, QString::fromUtf8("НИЖНИЙ ПРЕДЕЛ."));
    QCOMPARE(seen[0].title, QString::fromUtf8(" Если бы в молодости Мы не ошибались, сейчас Нас было бы намного меньше."));
    QCOMPARE(seen[0].buttons, 1);
    QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(seen[0].format, Qt::PlainText);
    QCOMPARE(Panel(form)->text(), ToQString(layout::WelcomeText));

    QTest::mouseClick(Button(form, 4), Qt::LeftButton);
    QCOMPARE(Panel(form)->text(), ToQString(ContentText(1)));
}

void Form1Test::dialogsShowTheirWholeTitlesWithoutButtonIcons() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The lower limit, the go-to prompt (answered 401), the upper limit, the about message.
    auto seen = WithDialogs([&] { QTest::mouseClick(Button(form, 2), Qt::LeftButton); });
    const auto answer401 = [](QWidget* modal) {
        if (auto* prompt = qobject_cast<QInputDialog*>(modal)) prompt->setTextValue(QStringLiteral("401"));
        qobject_cast<QDialog*>(modal)->accept();
    };
    for (const auto& dialog : WithDialogs([&] { QTest::mouseClick(Button(form, 3), Qt::LeftButton); }, answer401)) {
        seen.push_back(dialog);
    }
    for (const auto& dialog : WithDialogs([&] { DoubleClick(form, QPoint(3, 200), QPoint(3, 200)); })) seen.push_back(dialog);
    QCOMPARE(seen.size(), std::size_t{4});
    // The title bar holds the title in the window manager's face, bold at the desktop's size, beside at
    // least four squares as high as the bar: the window icon, minimize, maximize and close. No wider than
    // the screen.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int screenWidth = form.screen()->availableGeometry().width();
    for (const auto& dialog : seen) {
        int titleBar = dialog.client.top() - dialog.frame.top();
        if (titleBar == 0) titleBar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(dialog.title) + 4 * titleBar;
        QVERIFY2(dialog.frame.width() >= std::min(needed, screenWidth),
                 qPrintable(QStringLiteral("%1: %2 wide, needs %3").arg(dialog.title).arg(dialog.frame.width()).arg(needed)));
        QCOMPARE(dialog.buttonIcons, 0);
    }
}

void Form1Test::goToPromptAndItsOutcomes() {
    Form1 form;
    form.show();
    auto answer = [](const QString& text) {
        return [text](QWidget* modal) {
            if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
                prompt->setTextValue(text);
                prompt->accept();
            } else {
                qobject_cast<QDialog*>(modal)->accept();
            }
        };
    };
    auto seen = WithDialogs([&] { QTest::mouseClick(Button(form, 3), Qt::LeftButton); }, answer(QStringLiteral("401")));
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[0].kind, QStringLiteral("prompt"));
    QCOMPARE(seen[0].text, QString::fromUtf8("Введите число от 0 до 400"));
    QCOMPARE(seen[0].title, QString::fromUtf8("Кравия - движение с наименьшей затратой энергии."));
    QCOMPARE(seen[0].defaultText, QStringLiteral("0"));
    QCOMPARE(seen[0].selectedText, QStringLiteral("0"));
    QCOMPARE(seen[1].text, QString::fromUtf8("ВЕРХНИЙ ПРЕДЕЛ."));
    QCOMPARE(seen[1].title, QString::fromUtf8("Дети - Расплата с Природой за Любовь."));
    QCOMPARE(Panel(form)->text(), ToQString(ContentText(400)));

    // Typed into as it shows up, the prompt holds what was typed alone: the default was selected.
    QString typed;
    seen = WithDialogs([&] { QTest::mouseClick(Button(form, 3), Qt::LeftButton); }, [&](QWidget* modal) {
        if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            QTest::keyClick(prompt->windowHandle(), '1');
            QTest::keyClick(prompt->windowHandle(), '2');
            typed = prompt->textValue();
        }
        qobject_cast<QDialog*>(modal)->accept();
    });
    QCOMPARE(typed, QStringLiteral("12"));
    QCOMPARE(Panel(form)->text(), ToQString(ContentText(12)));

    // Cancel changes nothing.
    seen = WithDialogs([&] { QTest::mouseClick(Button(form, 3), Qt::LeftButton); },
                       [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(form.model().state().CoursePosition, 12);
    QCOMPARE(Panel(form)->text(), ToQString(ContentText(12)));

    // An entry quoting with << and >> is shown as plain text, not read as markup.
    seen = WithDialogs([&] { QTest::mouseClick(Button(form, 3), Qt::LeftButton); }, answer(QStringLiteral("0")));
    QCOMPARE(Panel(form)->text(), ToQString(ContentText(0)));
    QCOMPARE(Panel(form)->textFormat(), Qt::PlainText);
}

void Form1Test::maximizeIsRefused() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(!(form.windowState() & Qt::WindowMaximized));
}

void Form1Test::accessibleNamesAndDescriptions() {
    Form1 form;
    form.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    for (int number = 1; number <= 4; ++number) {
        auto* button = Button(form, number);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), button->text());
        QCOMPARE(accessible->text(QAccessible::Description), button->toolTip());
    }
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Panel(form));
    QCOMPARE(panel->text(QAccessible::Name), ToQString(layout::WelcomeText));
    QCOMPARE(panel->text(QAccessible::Description), ToQString(layout::PanelToolTip));

    QTest::mouseClick(Button(form, 4), Qt::LeftButton);
    QCOMPARE(panel->text(QAccessible::Name), ToQString(ContentText(1)));
}

void Form1Test::windowIconHasBothSizesOverATransparentGround() {
    Form1 form;
    const auto sizes = form.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(16, 16)));

    // The ground is transparent, the sheet is not.
    const QImage image = form.windowIcon().pixmap(QSize(32, 32)).toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(16, 16)), 255);
}

void Form1Test::panelFaceCoversEveryEntry() {
    Form1 form;
    const QFontMetrics metrics(Panel(form)->font());
    for (std::size_t i = 0; i < EntryCount; ++i) {
        for (const char32_t c : ToQString(ContentText(i)).toUcs4()) {
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QStringLiteral("entry %1, U+%2").arg(i).arg(static_cast<uint>(c), 4, 16)));
        }
    }
}

// Each character of the collection ends within its own advance, so the next one, or the space after it, is
// never drawn over it (a face whose «ю» advanced like «о» showed «знакомую яму» as «знакомуюяму»).
void Form1Test::noLetterRunsIntoTheNext() {
    Form1 form;
    const QFontMetricsF metrics(Panel(form)->font());
    const qreal slack = metrics.height() / 10;  // a touch of overhang is how some faces join their letters
    QSet<char32_t> checked;
    for (std::size_t i = 0; i < EntryCount; ++i) {
        for (const char32_t c : ToQString(ContentText(i)).toUcs4()) {
            if (c == U' ' || checked.contains(c)) continue;
            checked.insert(c);
            const QString letter = QString::fromUcs4(&c, 1);
            QVERIFY2(metrics.boundingRect(letter).right() <= metrics.horizontalAdvance(letter) + slack,
                     qPrintable(QStringLiteral("%1 in %2").arg(letter, QFontInfo(Panel(form)->font()).family())));
        }
    }
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
