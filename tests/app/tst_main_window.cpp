#include "app/core/container.h"
#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/session/session_ui_host.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/toast_overlay.h"
#include "support/screenshot_file.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool isInside(QWidget *hit, QWidget *card)
{
    return hit && (hit == card || card->isAncestorOf(hit));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void toastsOverPages_data();
    void toastsOverPages();
    void closing_data();
    void closing();
    void opensWithinTheScreen_data();
    void opensWithinTheScreen();

private:
    QString m_output;
};

void TestMainWindow::initTestCase()
{
    QFont font = QApplication::font();
    font.setFamily(loadAppFonts());
    QApplication::setFont(font);
    m_output = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (!m_output.isEmpty())
        QVERIFY(QDir().mkpath(m_output));
}

void TestMainWindow::toastsOverPages_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    QTest::newRow("1366x768") << QSize(1366, 768) << false;
    QTest::newRow("700x900") << QSize(700, 900) << false;
    QTest::newRow("1366x768 dark") << QSize(1366, 768) << true;
}

// One toast of each kind over the start page; they stay above a page opened later. The
// pictures land in the test output for a person to look at.
void TestMainWindow::toastsOverPages()
{
    QFETCH(QSize, size);
    QFETCH(bool, dark);

    MainWindow window;
    window.toastOverlay()->setDark(dark);
    window.navigator()->push(u"/auth"_s);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    snackbarV2(AlertType::success, u"Order Updated"_s);
    snackbarV2(AlertType::error,
               u"Could not reach the server. Check the connection and try again."_s);
    snackbarV2(AlertType::warning,
               u"Stock of \"Basmati Rice 5 kg\" is below the reorder level at the Main Store. "
               u"Raise a purchase order before the weekend so the counter does not run out, "
               u"and check the other locations for spare stock. The last three purchase orders for "
               u"this item took four days to arrive, so order enough for the coming fortnight."_s,
               60);
    snackbarV2(AlertType::info, u"New order #1042 from table 7"_s);
    snackbarV2(AlertType::loading, u"Please wait"_s, 60);

    const QList<ToastCard *> cards = window.toastOverlay()->cards();
    QCOMPARE(cards.size(), 5);
    // The overlay is a window of its own laid over the application window, as large as the
    // cards it holds.
    const QRect windowArea(window.mapToGlobal(QPoint(0, 0)), window.size());
    QVERIFY(windowArea.contains(window.toastOverlay()->geometry()));
    for (ToastCard *card : cards) {
        QVERIFY(windowArea.contains(QRect(card->mapToGlobal(QPoint(0, 0)), card->size())));
        QVERIFY(isInside(window.toastOverlay()->childAt(card->geometry().center()), card));
    }
    QCOMPARE(cards.at(2)->shownMessageLines().size(), 3);

    if (!m_output.isEmpty()) {
        const QString name = u"main_window_%1x%2%3.png"_s.arg(size.width())
                                 .arg(size.height())
                                 .arg(dark ? u"_dark"_s : QString());
        // The toasts are a window of their own: drawn onto the window's picture where they lie.
        QPixmap picture = window.grab();
        QPainter painter(&picture);
        window.toastOverlay()->render(
            &painter, window.toastOverlay()->mapToGlobal(QPoint(0, 0)) - windowArea.topLeft(),
            window.toastOverlay()->mask());
        painter.end();
        QVERIFY(screenshot_file::savePng(picture, m_output + u'/' + name));
    }

    window.navigator()->push(u"/layout"_s);
    for (ToastCard *card : cards)
        QVERIFY(isInside(window.toastOverlay()->childAt(card->geometry().center()), card));
    QVERIFY(!window.toastOverlay()->mask().contains(window.toastOverlay()->mapFromGlobal(
        window.mapToGlobal(QPoint(window.width() / 2, window.height() - 20)))));
    QCOMPARE(window.childAt(window.width() / 2, window.height() - 20)->window(), &window);
    QVERIFY(
        !isInside(window.childAt(window.width() / 2, window.height() - 20), window.toastOverlay()));
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<bool>("withSession");
    QTest::newRow("no session controller") << false;
    QTest::newRow("session controller") << true;
}

// With a session the window closes only through the leave question; a window made without one
// (a tool, a test) closes at once.
void TestMainWindow::closing()
{
    QFETCH(bool, withSession);
    std::optional<SessionFixture> session;
    if (withSession) {
        session.emplace();
        QVERIFY(session->start());
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.sessionUi() != nullptr, withSession);
    QCOMPARE(window.close(), !withSession);
    QCOMPARE(window.isVisible(), withSession);
    if (withSession) {
        QTRY_VERIFY(window.sessionUi()->leaveDialog() &&
                    window.sessionUi()->leaveDialog()->isVisible());
        QTest::mouseClick(window.sessionUi()->leaveDialog()->yesButton(), Qt::LeftButton);
        QTRY_VERIFY(!window.isVisible());
    }
    Container::reset();
}

// The window opens inside the screen's free area, at the place it was last left when that is
// still on the screen.
void TestMainWindow::opensWithinTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<std::optional<QRect>>("remembered");
    QTest::addColumn<QRect>("expected");
    const QRect full(0, 0, 1920, 1040);
    QTest::newRow("first start, large screen")
        << full << std::optional<QRect>() << QRect(277, 136, 1366, 768);
    QTest::newRow("first start, 700 x 900 screen")
        << QRect(0, 0, 700, 900) << std::optional<QRect>() << QRect(0, 66, 700, 768);
    QTest::newRow("remembered place")
        << full << std::optional(QRect(100, 50, 1200, 700)) << QRect(100, 50, 1200, 700);
    QTest::newRow("remembered on a larger screen")
        << QRect(0, 0, 700, 900) << std::optional(QRect(500, 300, 1600, 1000))
        << QRect(0, 0, 700, 900);
    QTest::newRow("remembered partly off the screen")
        << full << std::optional(QRect(1800, 900, 800, 600)) << QRect(1120, 440, 800, 600);
    QTest::newRow("remembered on a screen that is gone")
        << full << std::optional(QRect(3000, 100, 800, 600)) << QRect(277, 136, 1366, 768);
}

void TestMainWindow::opensWithinTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(std::optional<QRect>, remembered);
    QFETCH(QRect, expected);
    QCOMPARE(MainWindow::initialGeometry(available, remembered), expected);
}

ORVANE_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
