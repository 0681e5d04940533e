#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/svg_picture.h"
#include "dialog_test_support.h"
#include "support/test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTest>

#include <QCoroTimer>

using namespace Qt::StringLiterals;
using namespace dialog_test;

namespace {

// A save that answers once `answered` is set, as a reply from the server would.
QCoro::Task<bool> saveWhenAnswered(std::shared_ptr<bool> answered)
{
    while (!*answered)
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    co_return true;
}

} // namespace

// The questions (alertBox, confirmationPopup) and the frames that show any view modally.
class TestCustomDialogue : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_host;

    void host(QSize size)
    {
        m_host = std::make_unique<WindowFixture>(size);
        QVERIFY(m_host->exposed());
    }

private Q_SLOTS:
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_host.reset();
        Container::reset();
    }

    void alertBoxAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << u"Yes"_s << true;
        QTest::newRow("no") << u"No"_s << false;
        QTest::newRow("press outside") << u"outside"_s << false;
        QTest::newRow("escape") << u"escape"_s << false;
    }
    void alertBoxAnswers()
    {
        QFETCH(QString, action);
        QFETCH(bool, expected);
        host({1366, 768});
        Answer<bool> answer;
        QCoro::Task<void> waiting = answer.run(alertBox(u"Do you really want to delete?"_s));
        CustomDialogue *box = surface(u"alertBoxDialogue"_s);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->box().width(), 400);
        // No type: the general illustration.
        auto *picture = box->findChild<SvgPicture *>(u"illustration"_s);
        QCOMPARE(picture->property("asset").toString(), u"assets/svg/leave_illu.svg"_s);
        QVERIFY(picture->isValid());
        if (action == u"outside"_s)
            pressOutside(box);
        else if (action == u"escape"_s)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            button(box, action)->click();
        QTRY_VERIFY(answer.done);
        QCOMPARE(answer.value, std::optional<bool>(expected));
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    void alertBoxIllustrations_data()
    {
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("text");
        QTest::newRow("success") << int(ConfirmType::success) << u"assets/svg/success.svg"_s
                                 << u"ConfirmType.success"_s;
        QTest::newRow("error") << int(ConfirmType::error) << u"assets/svg/error_confirm.svg"_s
                               << u"ConfirmType.error"_s;
        QTest::newRow("addCustomer")
            << int(ConfirmType::addCustomer) << u"assets/svg/addCustomer.svg"_s
            << u"ConfirmType.addCustomer"_s;
        QTest::newRow("lock") << int(ConfirmType::lock) << u"assets/svg/lock_otp.svg"_s
                              << u"ConfirmType.lock"_s;
        QTest::newRow("general") << int(ConfirmType::general) << u"assets/svg/leave_illu.svg"_s
                                 << u"ConfirmType.general"_s;
    }
    void alertBoxIllustrations()
    {
        QFETCH(int, typeIndex);
        const auto type = ConfirmType(typeIndex);
        QFETCH(QString, asset);
        QFETCH(QString, text);
        QCOMPARE(confirmTypeText(type), text);
        host({1366, 768});
        Answer<bool> answer;
        QCoro::Task<void> waiting = answer.run(alertBox(u"Add this customer?"_s, type));
        auto *picture = surface(u"alertBoxDialogue"_s)->findChild<SvgPicture *>(u"illustration"_s);
        QCOMPARE(picture->property("asset").toString(), asset);
        QVERIFY2(picture->isValid(), qPrintable(asset));
        button(CustomDialogue::topmost(), u"No"_s)->click();
        QTRY_VERIFY(answer.done);
    }

    // Three lines of message show as two, the second cut with an ellipsis, in both questions.
    void longMessagesShowTwoLines_data()
    {
        QTest::addColumn<bool>("popup");
        QTest::newRow("alertBox") << false;
        QTest::newRow("confirmationPopup") << true;
    }
    void longMessagesShowTwoLines()
    {
        QFETCH(bool, popup);
        host({1366, 768});
        const QString message = u"The first line of the question\nThe second line of it\n"
                                u"The third line, which does not fit"_s;
        Answer<bool> alert;
        Answer<std::optional<bool>> confirm;
        QCoro::Task<void> waiting =
            popup ? confirm.run(ConfirmationHelper::confirmationPopup(message, {}, {}))
                  : alert.run(alertBox(message));
        auto *text = CustomDialogue::topmost()->findChild<CustomText *>(u"message"_s);
        const QStringList lines = text->shownLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        pressOutside(CustomDialogue::topmost());
        QTRY_VERIFY(popup ? confirm.done : alert.done);
    }

    // The buttons only run the callbacks; the popup stays until a callback or a press beside it
    // closes it, and completes with the answer it was closed with, or none.
    void confirmationPopupClosesOnlyThroughItsCallbacks()
    {
        host({1366, 768});
        int yes = 0;
        int no = 0;
        Answer<std::optional<bool>> answer;
        QCoro::Task<void> waiting = answer.run(ConfirmationHelper::confirmationPopup(
            u"Delete the task?"_s, [&] { ++yes; }, [&] { ++no; }));
        CustomDialogue *popup = surface(u"confirmationPopupDialogue"_s);
        QVERIFY(popup);
        QVERIFY(CustomDialogue::topmost()->findChild<QWidget *>(u"confirmationPopup"_s));
        button(popup, u"Yes"_s)->click();
        button(popup, u"No"_s)->click();
        QCOMPARE(yes, 1);
        QCOMPARE(no, 1);
        QTest::qWait(0);
        QVERIFY(popup->isVisible());
        pressOutside(popup);
        QTRY_VERIFY(answer.done);
        QVERIFY(answer.value.has_value());
        QCOMPARE(*answer.value, std::optional<bool>());
    }

    void confirmationPopupAnswers_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << u"Yes"_s << true;
        QTest::newRow("no") << u"No"_s << false;
    }
    void confirmationPopupAnswers()
    {
        QFETCH(QString, press);
        QFETCH(bool, expected);
        host({1366, 768});
        int after = 0;
        Answer<std::optional<bool>> answer;
        QCoro::Task<void> waiting = answer.run(ConfirmationHelper::confirmationPopup(
            u"Unblock Device"_s, ConfirmationHelper::yesThen([&] { ++after; }),
            ConfirmationHelper::closeWithNo()));
        button(CustomDialogue::topmost(), press)->click();
        QTRY_VERIFY(answer.done);
        QCOMPARE(answer.value.value(), std::optional<bool>(expected));
        QCOMPARE(after, expected ? 1 : 0);
    }

    // A value the shown view closes with reaches the callback once the dialog is gone; a
    // dialog closed without one (a press outside) calls nothing.
    void showDialogueHandsOverTheCloseValue_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("press outside") << u"outside"_s << QVariant();
        QTest::newRow("closed with false") << u"false"_s << QVariant(false);
        QTest::newRow("closed with a record") << u"record"_s << QVariant(u"c1"_s);
        QTest::newRow("back without a value") << u"back"_s << QVariant();
    }
    void showDialogueHandsOverTheCloseValue()
    {
        QFETCH(QString, close);
        QFETCH(QVariant, expected);
        host({1366, 768});
        auto *view = new QLabel(u"Customer search"_s);
        QList<QVariant> received;
        bool goneFirst = false;
        QPointer<CustomDialogue> dialogue = CustomDialogue::showDialogue(
            m_host->window(), view,
            [&](const QVariant &value) {
                goneFirst = CustomDialogue::topmost() == nullptr;
                received.append(value);
            },
            500, 400);
        QCOMPARE(dialogue->box().size(), QSize(500, 400));
        if (close == u"outside"_s)
            pressOutside(dialogue);
        else if (close == u"back"_s)
            navigateBack(view);
        else
            QVERIFY(CustomDialogue::closeWith(view, close == u"false"_s ? QVariant(false)
                                                                        : QVariant(u"c1"_s)));
        QTRY_VERIFY(dialogue.isNull());
        QTest::qWait(0);
        if (expected.isValid()) {
            QTRY_COMPARE(received, QList<QVariant>{expected});
            QVERIFY(goneFirst);
        } else {
            QVERIFY(received.isEmpty());
        }
    }

    // Not dismissible: neither a press outside nor Esc closes it; the view's own Back does.
    void notDismissibleClosesOnlyFromInside()
    {
        host({1366, 768});
        auto *view = new QLabel(u"MPIN"_s);
        QPointer<CustomDialogue> dialogue =
            CustomDialogue::showDialogue(m_host->window(), view, {}, 300, 300, false);
        pressOutside(dialogue);
        QTest::keyClick(dialogue, Qt::Key_Escape);
        QTest::qWait(0);
        QVERIFY(dialogue && dialogue->isVisible());
        navigateBack(view);
        QTRY_VERIFY(dialogue.isNull());
    }

    // Width and height hold from 768 up; below, a sheet as large as the window.
    void showAdaptiveDialogueFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("box");
        QTest::newRow("1000 wide")
            << QSize(1000, 800) << u"customDialogue"_s << QRect(275, 62, 450, 675);
        QTest::newRow("700 wide") << QSize(700, 900) << u"customBottomSheet"_s
                                  << QRect(0, 0, 700, 900);
        QTest::newRow("768 wide") << QSize(768, 900) << u"customDialogue"_s
                                  << QRect(159, 112, 450, 675);
    }
    void showAdaptiveDialogueFollowsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(QString, kind);
        QFETCH(QRect, box);
        host(window);
        CustomDialogue *dialogue = CustomDialogue::showAdaptiveDialogue(
            m_host->window(), new QLabel(u"Payment"_s), {}, 450, 675);
        QCOMPARE(dialogue->objectName(), kind);
        QCOMPARE(dialogue->size(), window);
        QCOMPARE(dialogue->box(), box);
    }

    // A view with its own title and buttons, presented: the box its surface asks for, within the
    // window, or the window's sheet where it asks for one (on a small window, or at every width).
    void presentedViewFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("form"); // 0: a share, 1: fixed, 2: the view's own size
        // 0: never a sheet, 1: a sheet on a small window, 2: a sheet at every width.
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("box");
        QTest::newRow("share") << QSize(1000, 800) << 0 << 1 << u"customDialogue"_s
                               << QSize(750, 400);
        QTest::newRow("share, small window, sheet")
            << QSize(700, 900) << 0 << 1 << u"customBottomSheet"_s << QSize(700, 900);
        QTest::newRow("share, small window, box")
            << QSize(700, 900) << 0 << 0 << u"customDialogue"_s << QSize(525, 450);
        QTest::newRow("share, large window, sheet at every width")
            << QSize(1000, 800) << 0 << 2 << u"customBottomSheet"_s << QSize(1000, 800);
        QTest::newRow("fixed, larger than the window")
            << QSize(1000, 500) << 1 << 0 << u"customDialogue"_s << QSize(900, 500);
        // An empty size: the label's own.
        QTest::newRow("the view's own size")
            << QSize(1000, 800) << 2 << 0 << u"customDialogue"_s << QSize();
    }
    void presentedViewFollowsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(int, form);
        QFETCH(int, sheet);
        QFETCH(QString, kind);
        QFETCH(QSize, box);
        host(window);
        auto *view = new QLabel(u"Orders"_s);
        DialogSurface surface{.sheetWhenSmall = sheet == 1, .sheetAtEveryWidth = sheet == 2};
        if (form == 0)
            surface.box = DialogFrame::share(0.75, 0.5);
        else if (form == 1)
            surface.box = DialogFrame::fixed({900, 600});
        CustomDialogue *dialogue = DialogFrame::present(view, surface, m_host->window());
        QCOMPARE(dialogue->objectName(), kind);
        QCOMPARE(dialogue->box().size(), box.isEmpty() ? view->sizeHint() : box);
    }

    // A dialog docked to the right edge stands the window's height, a third of its width, or
    // all of it on a small window, and keeps so when the window is resized.
    void dockedDialogStandsAtTheRightEdge_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("presented");
        QTest::addColumn<QRect>("box");
        for (const bool presented : {false, true}) {
            const char *how = presented ? "a view of its own" : "a frame";
            QTest::addRow("%s, large", how)
                << QSize(1366, 768) << presented << QRect(911, 0, 455, 768);
            QTest::addRow("%s, small", how)
                << QSize(700, 900) << presented << QRect(0, 0, 700, 900);
        }
    }
    void dockedDialogStandsAtTheRightEdge()
    {
        QFETCH(QSize, window);
        QFETCH(bool, presented);
        QFETCH(QRect, box);
        host(window);
        CustomDialogue *dialogue =
            presented ? DialogFrame::present(new QLabel(u"list"_s), {.dockedRight = true},
                                             m_host->window())
                      : DialogFrame::show(u"Add User"_s, new QLabel(u"form"_s),
                                          DialogFrame::atOnce([] { return true; }),
                                          {.dockedRight = true}, m_host->window());
        QCOMPARE(dialogue->placement(), CustomDialogue::Placement::rightEdge);
        QTRY_COMPARE(dialogue->box(), box);
        m_host->window()->resize(window.width() + 300, window.height());
        QTRY_COMPARE(dialogue->box().height(), window.height());
        QCOMPARE(dialogue->box().right(), window.width() + 300 - 1);
    }

    // A dialog frame's Esc is its Cancel, dismissible or not, docked or centred: it closes and
    // runs nothing. While its save waits for the server Esc leaves it, and the save's answer
    // closes it as ever.
    void frameEscapeIsCancel_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("docked");
        QTest::newRow("not dismissible, docked") << false << true;
        QTest::newRow("not dismissible, centred") << false << false;
        QTest::newRow("dismissible, docked") << true << true;
        QTest::newRow("dismissible, centred") << true << false;
    }
    void frameEscapeIsCancel()
    {
        QFETCH(bool, dismissible);
        QFETCH(bool, docked);
        host({1366, 768});
        int thens = 0;
        auto answered = std::make_shared<bool>(false);
        const auto open = [&](QLineEdit *field) {
            return QPointer<CustomDialogue>(DialogFrame::show(
                u"Add Note"_s, field, [answered] { return saveWhenAnswered(answered); },
                {.dismissible = dismissible, .then = [&thens] { ++thens; }, .dockedRight = docked},
                m_host->window()));
        };
        auto *field = new QLineEdit;
        QPointer<CustomDialogue> dialogue = open(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!dialogue);
        QTest::qWait(0);
        QCOMPARE(thens, 0);

        field = new QLineEdit;
        dialogue = open(field);
        auto *frame = qobject_cast<DialogFrame *>(dialogue->view());
        QVERIFY(frame);
        frame->saveButton()->click();
        QTRY_VERIFY(frame->saveAction()->isRunning());
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::qWait(20);
        QVERIFY(dialogue && dialogue->isVisible());
        *answered = true;
        QTRY_VERIFY(!dialogue);
        QTRY_COMPARE(thens, 1);
    }

    // The sheet keeps to the window as it is resized.
    // A surface opened without a context goes over the window, never over a toast or an open
    // list that happens to be the active window or the first one shown (an X server without a
    // window manager leaves no window active once a dialog has closed).
    void noSurfaceOverAToast_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("toast") << int(Qt::ToolTip);
        QTest::newRow("pop-up list") << int(Qt::Popup);
    }
    void noSurfaceOverAToast()
    {
        QFETCH(int, type);
        QWidget tip(nullptr, Qt::WindowType(type) | Qt::FramelessWindowHint);
        tip.resize(300, 40);
        tip.show();
        host({1366, 768});
        QApplication::setActiveWindow(&tip);
        QCOMPARE(CustomDialogue::hostWindow(nullptr), m_host->window());
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(CustomDialogue::hostWindow(nullptr), m_host->window());
        auto *view = new QLabel(u"Panel"_s);
        CustomDialogue *surface = CustomDialogue::showDialogue(nullptr, view, {}, 400, 300);
        QCOMPARE(surface->parentWidget(), m_host->window());
    }

    void sheetFollowsAResizedWindow()
    {
        host({700, 900});
        CustomDialogue *sheet =
            CustomDialogue::showBottomSheet(m_host->window(), new QLabel(u"Spares"_s), {}, true);
        m_host->window()->resize(600, 800);
        QTRY_COMPARE(sheet->box(), QRect(0, 0, 600, 800));
        // The whole window is sheet: Esc is the user's way out.
        QTest::keyClick(sheet, Qt::Key_Escape);
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // A surface is drawn by its window, not as a see-through window of its own (which turns
    // the page black where no compositor runs): a child covering the window and following its
    // size, the page showing dimmed around its box in the window's own picture. While it is
    // open the keys stay inside it (Tab goes round its controls, the window's shortcuts wait),
    // and once it has gone the focus is back where it was.
    void aSurfaceIsALayerOfItsWindow()
    {
        host({1000, 700});
        QWidget *window = m_host->window();
        auto *page = new QWidget;
        page->setAutoFillBackground(true);
        QPalette white = page->palette();
        white.setColor(QPalette::Window, Qt::white);
        page->setPalette(white);
        auto *pageField = new QLineEdit(page);
        m_host->window()->setCentralWidget(page);
        int shortcutHits = 0;
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F2), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [&shortcutHits] { ++shortcutHits; });
        // A central widget set on a shown window is shown a turn later; the focus is only
        // given back to a field that can be seen.
        QTRY_VERIFY(pageField->isVisible());
        pageField->setFocus();
        QTRY_VERIFY(pageField->hasFocus());

        auto *view = new QWidget;
        auto *first = new QLineEdit(view);
        auto *second = new QLineEdit(view);
        second->move(0, 40);
        view->setObjectName(u"twoFields"_s);
        CustomDialogue *surface = CustomDialogue::showDialogue(window, view, {}, 300, 200);
        QVERIFY(!surface->isWindow());
        QCOMPARE(surface->parentWidget(), window);
        QCOMPARE(surface->geometry(), QRect(QPoint(), window->size()));
        QCOMPARE(QApplication::topLevelWidgets().count(surface), 0);
        window->resize(900, 640);
        QTRY_COMPARE(surface->geometry(), QRect(0, 0, 900, 640));

        // Beside the box the page shows through, dimmed: neither white nor black.
        const QImage shot = window->grab().toImage();
        const QColor corner = shot.pixelColor(5, 5);
        QVERIFY2(corner.lightness() < 250 && corner.lightness() > 60, qPrintable(corner.name()));

        QTRY_VERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        const auto inSurface = [surface] {
            QWidget *now = QApplication::focusWidget();
            return now && (now == surface || surface->isAncestorOf(now));
        };
        for (int tab = 0; tab < 3; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(inSurface(), "Tab left the surface");
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(shortcutHits, 0);
        // A page underneath that takes the focus meanwhile (a list loaded late) gives it back.
        pageField->setFocus();
        QVERIFY(inSurface());

        QPointer<CustomDialogue> gone = surface;
        surface->close();
        QTRY_VERIFY(!gone);
        QTRY_VERIFY(pageField->hasFocus());
        QTest::keyClick(pageField, Qt::Key_F2);
        QCOMPARE(shortcutHits, 1);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("window");
        for (bool dark : {false, true}) {
            for (const QSize &size : screenshotSizes) {
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
            }
        }
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, window);
        look_test::useTheme(0, dark);
        host(window);
        {
            Answer<bool> answer;
            QCoro::Task<void> waiting =
                answer.run(alertBox(u"Do you really want to delete?"_s, ConfirmType::general));
            picture(CustomDialogue::topmost(), u"alert-box"_s, dark);
            button(CustomDialogue::topmost(), u"No"_s)->click();
            QTRY_VERIFY(answer.done);
        }
        {
            Answer<std::optional<bool>> answer;
            QCoro::Task<void> waiting = answer.run(ConfirmationHelper::confirmationPopup(
                u"Unblock Device"_s, {}, ConfirmationHelper::closeWithNo()));
            picture(CustomDialogue::topmost(), u"confirmation-popup"_s, dark);
            button(CustomDialogue::topmost(), u"No"_s)->click();
            QTRY_VERIFY(answer.done);
        }
        auto *view = new QLabel(u"A screen shown modally"_s);
        view->setAlignment(Qt::AlignCenter);
        CustomDialogue *adaptive =
            CustomDialogue::showAdaptiveDialogue(m_host->window(), view, {}, 450, 675);
        picture(adaptive, u"adaptive-dialogue"_s, dark);
    }
};

ORVANE_TEST_MAIN(TestCustomDialogue)
#include "tst_custom_dialogue.moc"
