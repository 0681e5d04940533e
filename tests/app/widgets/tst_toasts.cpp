#include "app/widgets/app_assets.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/toast_overlay.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A top-level window with a page below the overlay, as the application has.
struct ToastWindow
{
    explicit ToastWindow(int width, int height = 800)
    {
        page = new QWidget(&widget);
        page->setGeometry(0, 0, width, height);
        overlay = new ToastOverlay(&widget);
        widget.resize(width, height);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
    ToastCard *last() const
    {
        return overlay->cards().isEmpty() ? nullptr : overlay->cards().last();
    }

    QWidget widget;
    QWidget *page = nullptr;
    ToastOverlay *overlay = nullptr;
};

// Where a card lies in the application window; the overlay holding it spans only the cards.
QRect placeInWindow(const ToastWindow &window, const QWidget *card)
{
    return {card->mapToGlobal(QPoint(0, 0)) - window.widget.mapToGlobal(QPoint(0, 0)),
            card->size()};
}

void flushToastDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestToasts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }

    void kinds_data();
    void kinds();
    void shorthand_data();
    void shorthand();
    void positions_data();
    void positions();
    void onlyCardsTakeThePointer();
    void overEveryDialog_data();
    void overEveryDialog();
    void stacking_data();
    void stacking();
    void closeOnlyThatCard();
    void timerClosesCard();
    void followsWindowWidth();
    void messageLines_data();
    void messageLines();
    void sound_data();
    void sound();
    void themeColours();
};

void TestToasts::kinds_data()
{
    QTest::addColumn<AlertType>("kind");
    QTest::addColumn<int>("requested");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("avatar");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("seconds");

    const QColor none;
    QTest::newRow("success") << AlertType::success << 3 << u"AlertType.success"_s << u"Success"_s
                             << QColor(0x3B, 0xCF, 0x88) << 3 << 3;
    QTest::newRow("error") << AlertType::error << 3 << u"AlertType.error"_s << u"Oops!"_s
                           << QColor(0xEB, 0x63, 0x63) << 3 << 3;
    QTest::newRow("warning stays 60 s") << AlertType::warning << 60 << u"AlertType.warning"_s
                                        << u"Warning"_s << QColor(0xF6, 0x76, 0x1A) << 3 << 60;
    QTest::newRow("info in the primary colour") << AlertType::info << 5 << u"AlertType.info"_s
                                                << u"Info"_s << ToastColors().primary << 3 << 5;
    QTest::newRow("loading ignores the duration")
        << AlertType::loading << 60 << u"AlertType.loading"_s << u"LOADING"_s << none << 5 << 30;
}

void TestToasts::kinds()
{
    QFETCH(AlertType, kind);
    QFETCH(int, requested);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QColor, avatar);
    QFETCH(int, lines);
    QFETCH(int, seconds);

    ToastWindow window(1400);
    QSignalSpy requests(ToastCenter::instance(), &ToastCenter::toastRequested);
    snackbarV2(kind, u"Please wait"_s, requested);

    QCOMPARE(alertTypeName(kind), name);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<AlertType>(), kind);
    QCOMPARE(requests.at(0).at(1).toString(), u"Please wait"_s);
    QCOMPARE(requests.at(0).at(2).toInt(), seconds);
    QCOMPARE(requests.at(0).at(3).toBool(), false);

    QCOMPARE(window.overlay->cards().size(), 1);
    ToastCard *card = window.last();
    QVERIFY(card->isVisible());
    QCOMPARE(card->title(), title);
    QCOMPARE(card->message(), u"Please wait"_s);
    QCOMPARE(card->avatarColor(), avatar);
    QCOMPARE(card->maxMessageLines(), lines);
    QCOMPARE(card->autoCloseSeconds(), seconds);
    QVERIFY(card->isCountingDown());
    QCOMPARE(card->shownMessageLines(), QStringList{u"Please wait"_s});
    if (avatar.isValid())
        QVERIFY2(countPixels(card->grab().toImage(), avatar.rgb()) > 300,
                 "the avatar disc is drawn in the kind's colour");
}

void TestToasts::shorthand_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<AlertType>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("true") << true << AlertType::success << u"Success"_s;
    QTest::newRow("false") << false << AlertType::error << u"Oops!"_s;
}

void TestToasts::shorthand()
{
    QFETCH(bool, ok);
    QFETCH(AlertType, kind);
    QFETCH(QString, title);

    ToastWindow window(1400);
    QSignalSpy requests(ToastCenter::instance(), &ToastCenter::toastRequested);
    QSignalSpy sounds(ToastCenter::instance(), &ToastCenter::soundRequested);
    snackbar(ok, u"Order Updated"_s);

    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<AlertType>(), kind);
    QCOMPARE(requests.at(0).at(2).toInt(), 3);
    QCOMPARE(sounds.size(), 0);
    QCOMPARE(window.last()->title(), title);
    QCOMPARE(window.last()->message(), u"Order Updated"_s);
    QCOMPARE(window.last()->autoCloseSeconds(), 3);
}

void TestToasts::positions_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<AlertType>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");

    // Small windows: full width within the side margins. Wide windows: a 400-wide card centred
    // in the room left by the right margin; loading at the top right.
    QTest::newRow("700 success") << 700 << AlertType::success << 10 << 0 << 680;
    QTest::newRow("700 loading") << 700 << AlertType::loading << 20 << 30 << 660;
    QTest::newRow("767 is still small") << 767 << AlertType::error << 10 << 0 << 747;
    QTest::newRow("768 is wide") << 768 << AlertType::error << 179 << 10 << 400;
    QTest::newRow("1400 success") << 1400 << AlertType::success << 495 << 10 << 400;
    QTest::newRow("1400 loading") << 1400 << AlertType::loading << 990 << 30 << 400;
}

void TestToasts::positions()
{
    QFETCH(int, windowWidth);
    QFETCH(AlertType, kind);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);

    ToastWindow window(windowWidth);
    snackbarV2(kind, u"Saved"_s);
    ToastCard *card = window.last();
    // The overlay spans the one card and no more of the window.
    QCOMPARE(window.overlay->geometry(),
             QRect(window.widget.mapToGlobal(QPoint(x, y)), card->size()));
    QCOMPARE(card->pos(), QPoint(0, 0));
    QCOMPARE(card->width(), width);
    QVERIFY(card->height() >= card->minimumCardHeight());
    // The whole card, title and avatar included, fits its height.
    QVERIFY(card->height() >= 35);
}

// The screen below keeps the pointer everywhere except on a card: the overlay's shape is the
// cards and nothing else, even where its box spans the gap between two of them. A child made
// after the overlay does not hide the next toast.
void TestToasts::onlyCardsTakeThePointer()
{
    ToastWindow window(1400);
    snackbarV2(AlertType::info, u"First"_s);
    ToastCard *card = window.last();
    QCOMPARE(window.widget.childAt(700, 600), window.page);
    QVERIFY(!window.overlay->mask().contains(QPoint(700, 600)));
    QVERIFY(window.overlay->mask().contains(card->geometry().center()));
    QWidget *hit = window.overlay->childAt(card->geometry().center());
    QVERIFY(hit == card || card->isAncestorOf(hit));

    auto *later = new QWidget(&window.widget);
    later->setGeometry(window.widget.rect());
    later->show();
    snackbarV2(AlertType::info, u"Second"_s);
    QRegion cards;
    for (ToastCard *shown : window.overlay->cards()) {
        hit = window.overlay->childAt(shown->geometry().center());
        QVERIFY(hit == shown || shown->isAncestorOf(hit));
        cards += shown->geometry();
    }
    QCOMPARE(window.overlay->mask(), cards);
    // The gap between the two cards is inside the overlay's box, not its shape.
    const QRect first = window.overlay->cards().first()->geometry();
    const QPoint gap(first.center().x(), first.bottom() + 4);
    QVERIFY(window.overlay->rect().contains(gap));
    QVERIFY(!window.overlay->mask().contains(gap));
    QCOMPARE(window.widget.childAt(700, 600), later);
}

// Whatever the application has opened over its window, a toast comes up above it and the
// dialog keeps the keyboard: "Incorrect MPIN" under the MPIN prompt, a failed request under a
// switch dialog or the loading screen must be seen.
void TestToasts::overEveryDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("windowSize");
    const QList<QPair<const char *, QString>> kinds{
        {"centred modal dialog", u"modal"_s},   // MPIN prompt, switch dialogs, rename
        {"full-window sheet", u"sheet"_s},      // bottom sheets and side sheets
        {"loading screen", u"loading"_s},       // the blocking loading dialog
        {"application-modal dialog", u"app"_s}, // key-combination dialogs over everything
        {"modeless dialog", u"modeless"_s},
    };
    const QList<QSize> sizes{{700, 800}, {1366, 768}, {1920, 1080}};
    for (const auto &[name, kind] : kinds) {
        for (const QSize &size : sizes)
            QTest::addRow("%s %dx%d", name, size.width(), size.height()) << kind << size;
    }
}

void TestToasts::overEveryDialog()
{
    QFETCH(QString, kind);
    QFETCH(QSize, windowSize);

    ToastWindow window(windowSize.width(), windowSize.height());
    QDialog dialog(&window.widget);
    auto *field = new QLineEdit(&dialog);
    if (kind == u"modal"_s) {
        dialog.resize(450, 675);
        dialog.setWindowModality(Qt::WindowModal);
    } else if (kind == u"sheet"_s) {
        dialog.setWindowFlag(Qt::FramelessWindowHint);
        dialog.setGeometry(QRect(window.widget.mapToGlobal(QPoint(0, 0)), window.widget.size()));
        dialog.setWindowModality(Qt::WindowModal);
    } else if (kind == u"loading"_s) {
        dialog.setWindowFlag(Qt::FramelessWindowHint);
        dialog.setAttribute(Qt::WA_TranslucentBackground);
        dialog.setGeometry(QRect(window.widget.mapToGlobal(QPoint(0, 0)), window.widget.size()));
        dialog.setWindowModality(Qt::ApplicationModal);
    } else if (kind == u"app"_s) {
        dialog.resize(600, 400);
        dialog.setWindowModality(Qt::ApplicationModal);
    } else {
        dialog.resize(500, 300);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    snackbarV2(AlertType::error, u"Incorrect MPIN"_s);
    ToastCard *card = window.last();
    QVERIFY(card);
    QVERIFY(card->isVisible());
    // The card lives in a window of its own, above every ordinary window, not in the dialog
    // and not in the application window that the dialog covers.
    QWidget *host = card->window();
    QCOMPARE(host, window.overlay);
    QVERIFY(host != &window.widget && host != &dialog);
    QCOMPARE(host->windowType(), Qt::ToolTip);
    QVERIFY(host->isVisible());
    QVERIFY(!host->isAncestorOf(&dialog) && !dialog.isAncestorOf(host));
    // It lies over the application window, at its top.
    const QRect windowArea(window.widget.mapToGlobal(QPoint(0, 0)), window.widget.size());
    const QRect cardArea(card->mapToGlobal(QPoint(0, 0)), card->size());
    QVERIFY(windowArea.contains(cardArea));
    QVERIFY(cardArea.top() - windowArea.top() <= 30);
    // The toast did not take the keyboard from the dialog.
    QCOMPARE(QApplication::activeWindow(), &dialog);
    QCOMPARE(QApplication::focusWidget(), field);

    // A window opened while the toast shows does not bury it.
    QDialog later(&window.widget);
    later.resize(300, 200);
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QVERIFY(card->isVisible());
    QTRY_VERIFY(host->isVisible());
    later.close();
    dialog.close();
}

void TestToasts::stacking_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("small") << 700;
    QTest::newRow("narrowest wide") << 768;
    QTest::newRow("wide") << 1400;
}

// Cards of one alignment form a column in arrival order, each in its own margins, and no two
// cards ever overlap; the loading toast of a wide window has its own column at the right.
void TestToasts::stacking()
{
    QFETCH(int, windowWidth);
    ToastWindow window(windowWidth);
    snackbarV2(AlertType::success, u"One"_s);
    snackbarV2(AlertType::loading, u"Working"_s);
    snackbarV2(AlertType::warning, u"Two"_s);
    snackbarV2(AlertType::error, u"Three"_s);

    const QList<ToastCard *> cards = window.overlay->cards();
    QCOMPARE(cards.size(), 4);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        for (qsizetype j = i + 1; j < cards.size(); ++j)
            QVERIFY2(!cards.at(i)->geometry().intersects(cards.at(j)->geometry()),
                     qPrintable(u"cards %1 and %2 overlap"_s.arg(i).arg(j)));
    }
    const QList<ToastCard *> centre{cards.at(0), cards.at(2), cards.at(3)};
    for (qsizetype i = 1; i < centre.size(); ++i) {
        const QRect above = placeInWindow(window, centre.at(i - 1));
        const QRect below = placeInWindow(window, centre.at(i));
        QCOMPARE(below.x(), above.x());
        QVERIFY(below.top() > above.bottom());
    }
    // Two cards next to each other in a column are as far apart as their margins say.
    QCOMPARE(placeInWindow(window, cards.at(3)).top(),
             placeInWindow(window, cards.at(2)).bottom() + 1 + 10);

    const QRect loading = placeInWindow(window, cards.at(1));
    if (windowWidth >= 1366) {
        QCOMPARE(loading.top(), 30);
        QCOMPARE(loading.right(), windowWidth - 10 - 1);
        QCOMPARE(placeInWindow(window, cards.at(2)).top(),
                 placeInWindow(window, cards.at(0)).bottom() + 1 + 10);
    } else if (windowWidth < ToastOverlay::smallScreenWidth) {
        QCOMPARE(loading.top(), placeInWindow(window, cards.at(0)).bottom() + 1 + 10 + 30);
        QVERIFY(placeInWindow(window, cards.at(2)).top() > loading.bottom());
    }
}

void TestToasts::closeOnlyThatCard()
{
    ToastWindow window(1400);
    snackbarV2(AlertType::success, u"One"_s, 5);
    snackbarV2(AlertType::warning, u"Two"_s, 10);
    snackbarV2(AlertType::info, u"Three"_s, 20);
    const QList<ToastCard *> cards = window.overlay->cards();
    const QRect secondPlace = cards.at(1)->geometry();
    QPointer<ToastCard> closed = cards.at(1);

    QTest::mouseClick(cards.at(1)->closeButton(), Qt::LeftButton);
    flushToastDeletes();

    QVERIFY(closed.isNull());
    QCOMPARE(window.overlay->cards(), (QList<ToastCard *>{cards.at(0), cards.at(2)}));
    QCOMPARE(cards.at(0)->autoCloseSeconds(), 5);
    QCOMPARE(cards.at(2)->autoCloseSeconds(), 20);
    QVERIFY(cards.at(0)->isCountingDown());
    QVERIFY(cards.at(2)->isCountingDown());
    QCOMPARE(cards.at(2)->geometry().top(), secondPlace.top());
    // The overlay no longer takes the pointer where the closed card was once nothing is there.
    QTest::mouseClick(cards.at(0)->closeButton(), Qt::LeftButton);
    QTest::mouseClick(cards.at(2)->closeButton(), Qt::LeftButton);
    flushToastDeletes();
    QVERIFY(window.overlay->cards().isEmpty());
    QVERIFY(!window.overlay->isVisible());
    QCOMPARE(window.widget.childAt(secondPlace.center()), window.page);
}

void TestToasts::timerClosesCard()
{
    ToastWindow window(1400);
    snackbarV2(AlertType::info, u"Gone at once"_s, 0);
    snackbarV2(AlertType::info, u"Stays"_s, 60);
    QTRY_COMPARE(window.overlay->cards().size(), 1);
    QCOMPARE(window.last()->message(), u"Stays"_s);
}

// The screen class is taken when the toast is asked for; the width follows the window.
void TestToasts::followsWindowWidth()
{
    ToastWindow window(700);
    snackbarV2(AlertType::success, u"Saved"_s);
    ToastCard *card = window.last();
    window.widget.resize(600, 800);
    QCOMPARE(window.overlay->geometry(),
             QRect(window.widget.mapToGlobal(QPoint(10, 0)), QSize(580, card->height())));
    QCOMPARE(card->pos(), QPoint(0, 0));
    window.widget.resize(1400, 800);
    QVERIFY(card->isSmallScreen());
    QCOMPARE(card->width(), 1380);
}

void TestToasts::messageLines_data()
{
    QTest::addColumn<AlertType>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cut");

    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << u"Line %1"_s.arg(i);
    const QString paragraph =
        u"The stock of this product went below its reorder level "_s.repeated(8);
    QTest::newRow("ten lines in a card") << AlertType::error << ten.join(u'\n') << 3 << true;
    QTest::newRow("ten lines while loading") << AlertType::loading << ten.join(u'\n') << 5 << true;
    QTest::newRow("long paragraph wraps") << AlertType::warning << paragraph << 3 << true;
    QTest::newRow("three lines fit") << AlertType::info << ten.mid(0, 3).join(u'\n') << 3 << false;
    QTest::newRow("short") << AlertType::success << u"Saved"_s << 1 << false;
    QTest::newRow("empty") << AlertType::success << QString() << 0 << false;
}

void TestToasts::messageLines()
{
    QFETCH(AlertType, kind);
    QFETCH(QString, message);
    QFETCH(int, lines);
    QFETCH(bool, cut);

    ToastWindow window(1400);
    snackbarV2(kind, message);
    ToastCard *card = window.last();
    const QStringList shown = card->shownMessageLines();
    QCOMPARE(shown.size(), lines);
    if (lines > 0)
        QCOMPARE(shown.last().endsWith(QChar(0x2026)), cut);
    if (message.contains(u'\n'))
        QCOMPARE(shown.first(), u"Line 1"_s);
    // Title and avatar are there whatever the message.
    QCOMPARE(card->title().isEmpty(), false);
    QVERIFY(card->height() >= 35);
    const int lineHeight = QFontMetrics([] {
                               QFont font = QApplication::font();
                               font.setPixelSize(12);
                               return font;
                           }())
                               .height();
    QVERIFY2(card->height() >= lines * lineHeight, "the card is tall enough for its lines");
}

void TestToasts::sound_data()
{
    QTest::addColumn<AlertType>("kind");
    QTest::addColumn<bool>("playSound");
    QTest::newRow("success with sound") << AlertType::success << true;
    QTest::newRow("error with sound") << AlertType::error << true;
    QTest::newRow("warning with sound") << AlertType::warning << true;
    QTest::newRow("info with sound") << AlertType::info << true;
    QTest::newRow("loading with sound") << AlertType::loading << true;
    QTest::newRow("success quiet") << AlertType::success << false;
    QTest::newRow("loading quiet") << AlertType::loading << false;
}

// Asking for the sound never fails, also on a machine without an audio output.
void TestToasts::sound()
{
    QFETCH(AlertType, kind);
    QFETCH(bool, playSound);

    ToastWindow window(1400);
    QSignalSpy requests(ToastCenter::instance(), &ToastCenter::toastRequested);
    QSignalSpy sounds(ToastCenter::instance(), &ToastCenter::soundRequested);
    snackbarV2(kind, u"New order"_s, 3, playSound);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(3).toBool(), playSound);
    QCOMPARE(sounds.size(), playSound ? 1 : 0);
    QCOMPARE(window.overlay->cards().size(), 1);
}

void TestToasts::themeColours()
{
    ToastWindow window(1400);
    snackbarV2(AlertType::info, u"Theme"_s);
    ToastCard *card = window.last();
    const ToastColors colours;
    const QPoint inside(card->width() - 60, 3);
    QCOMPARE(card->grab().toImage().pixelColor(inside), colours.lightBackground);

    window.overlay->setDark(true);
    QCOMPARE(card->grab().toImage().pixelColor(inside), colours.darkBackground);
    snackbarV2(AlertType::success, u"Later cards follow"_s);
    QCOMPARE(window.last()->grab().toImage().pixelColor(inside), colours.darkBackground);

    const QColor primary(0x12, 0x80, 0x40);
    window.overlay->setPrimaryColor(primary);
    QCOMPARE(card->avatarColor(), primary);
    QVERIFY(countPixels(card->grab().toImage(), primary.rgb()) > 300);
}

ORVANE_TEST_MAIN(TestToasts)
#include "tst_toasts.moc"
