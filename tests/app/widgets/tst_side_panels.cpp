#include "app/widgets/action_buttons_small_screen.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/mobile_bottom_sheet_option_tile.h"
#include "dialog_test_support.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace dialog_test;

namespace {

// A small form: two fields, the first of them focused.
QWidget *form()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    auto *name = new QLineEdit(form);
    name->setObjectName(u"name"_s);
    name->setPlaceholderText(u"Group Name"_s);
    column->addWidget(name);
    auto *code = new QLineEdit(form);
    code->setObjectName(u"code"_s);
    code->setPlaceholderText(u"Code"_s);
    column->addWidget(code);
    column->addStretch();
    return form;
}

} // namespace

// Side panels: where they open in each window class, and the form frame they hold.
class TestSidePanels : public QObject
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

    // From 768 up: the right edge, a third of the window wide; below: a sheet 85 % high that
    // only the panel's own controls close, whatever `isDismissable` says.
    void openFilterSideDialoguePlacesThePanel_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("isDismissable");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("pressOutsideCloses");
        QTest::newRow("1200x800") << QSize(1200, 800) << true << u"sidePanel"_s
                                  << QRect(800, 0, 400, 800) << true;
        QTest::newRow("1200x800 not dismissable")
            << QSize(1200, 800) << false << u"sidePanel"_s << QRect(800, 0, 400, 800) << false;
        QTest::newRow("700x1000") << QSize(700, 1000) << true << u"sideSheet"_s
                                  << QRect(0, 150, 700, 850) << false;
        QTest::newRow("700x1000 not dismissable")
            << QSize(700, 1000) << false << u"sideSheet"_s << QRect(0, 150, 700, 850) << false;
    }
    void openFilterSideDialoguePlacesThePanel()
    {
        QFETCH(QSize, window);
        QFETCH(bool, isDismissable);
        QFETCH(QString, kind);
        QFETCH(QRect, box);
        QFETCH(bool, pressOutsideCloses);
        host(window);
        QCOMPARE(isMobileScreen(m_host->window()), window.width() < 768);
        QPointer<CustomDialogue> panel =
            openFilterSideDialogue(form(), isDismissable, m_host->window());
        QCOMPARE(panel->objectName(), kind);
        QCOMPARE(panel->box(), box);
        pressOutside(panel);
        QTest::keyClick(panel, Qt::Key_Escape);
        if (pressOutsideCloses) {
            QTRY_VERIFY(panel.isNull());
        } else {
            QTest::qWait(0);
            QVERIFY(panel && panel->isVisible());
        }
    }

    void saveTitleDefaultsToSave_data()
    {
        QTest::addColumn<QString>("saveTitle"); // null: none given
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QString() << u"Save"_s;
        QTest::newRow("given") << u"Update"_s << u"Update"_s;
    }
    void saveTitleDefaultsToSave()
    {
        QFETCH(QString, saveTitle);
        QFETCH(QString, shown);
        SideDialogueWrapper::Options options;
        options.title = u"Add Task Group"_s;
        if (!saveTitle.isNull())
            options.saveTitle = saveTitle;
        SideDialogueWrapper wrapper(options, form());
        QCOMPARE(wrapper.saveButton()->text(), shown);
        QCOMPARE(wrapper.cancelButton()->text(), u"Cancel"_s);
        QCOMPARE(wrapper.header()->text(), u"Add Task Group"_s);
    }

    // With `hideActions` only the form and the gap under it remain; with `isScrollable` the
    // form sits in a scroll view.
    void hideActionsAndScrolling()
    {
        SideDialogueWrapper::Options options;
        options.title = u"Stage"_s;
        options.hideActions = true;
        options.isScrollable = true;
        SideDialogueWrapper wrapper(options, form());
        QVERIFY(!wrapper.saveButton());
        QVERIFY(!wrapper.cancelButton());
        QVERIFY(wrapper.findChildren<QAbstractButton *>().isEmpty());
        auto *scroll = wrapper.findChild<QScrollArea *>(u"formScroll"_s);
        QVERIFY(scroll);
        QCOMPARE(scroll->widget(), wrapper.child());
        QCOMPARE(wrapper.layout()->contentsMargins().bottom(), 10);
    }

    // Cancel without `onCancel` closes the panel it is in; with one, it only runs the callback.
    void cancelClosesThePanelUnlessGivenACallback_data()
    {
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<QSize>("window");
        QTest::newRow("panel, no callback") << false << QSize(1200, 800);
        QTest::newRow("sheet, no callback") << false << QSize(700, 1000);
        QTest::newRow("panel, callback") << true << QSize(1200, 800);
    }
    void cancelClosesThePanelUnlessGivenACallback()
    {
        QFETCH(bool, withCallback);
        QFETCH(QSize, window);
        host(window);
        int cancels = 0;
        int saves = 0;
        SideDialogueWrapper::Options options;
        options.title = u"Add Call Log"_s;
        options.onSave = [&] { ++saves; };
        if (withCallback)
            options.onCancel = [&] { ++cancels; };
        auto *wrapper = new SideDialogueWrapper(options, form());
        QPointer<CustomDialogue> panel = openFilterSideDialogue(wrapper, true, m_host->window());
        wrapper->saveButton()->click();
        QCOMPARE(saves, 1);
        QVERIFY(panel);
        wrapper->cancelButton()->click();
        if (withCallback) {
            QCOMPARE(cancels, 1);
            QTest::qWait(0);
            QVERIFY(panel && panel->isVisible());
        } else {
            QTRY_VERIFY(panel.isNull());
        }
    }

    // While loading the Save button is busy and nothing under the layer takes a press or a key;
    // once loading ends the form answers again.
    void loadingBlocksInput()
    {
        host({1200, 800});
        int saves = 0;
        SideDialogueWrapper::Options options;
        options.title = u"Add Task Group"_s;
        options.onSave = [&] { ++saves; };
        options.isLoading = true;
        auto *wrapper = new SideDialogueWrapper(options, form());
        QPointer<CustomDialogue> panel = openFilterSideDialogue(wrapper, true, m_host->window());
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        panel->activateWindow();
        SaveButton *save = wrapper->saveButton();
        auto *name = wrapper->findChild<QLineEdit *>(u"name"_s);
        QVERIFY(save->isLoading());
        QVERIFY(save->findChild<CircularProgress *>());
        QVERIFY(wrapper->overlay()->isVisible());
        QCOMPARE(wrapper->overlay()->geometry(), wrapper->rect());

        // Presses go through the window, as a user's would, so that they meet the layer.
        const auto press = [&](QWidget *target) {
            QWidget *window = panel->window();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              target->mapTo(window, target->rect().center()));
        };
        press(save);
        press(name);
        QTest::keyClicks(QApplication::focusWidget(), u"abc"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), u"abc"_s);
        // A click that does not come through the layer (the keyboard's, or a program's) is
        // refused by the busy button itself.
        save->click();
        QCOMPARE(saves, 0);
        QVERIFY(name->text().isEmpty());
        QVERIFY(wrapper->findChild<QLineEdit *>(u"code"_s)->text().isEmpty());
        // Esc does not get past the layer either.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::qWait(0);
        QVERIFY(panel);

        wrapper->setLoading(false);
        QTRY_VERIFY(!wrapper->overlay()->isVisible());
        QVERIFY(!save->isLoading());
        QVERIFY(!save->findChild<CircularProgress *>());
        QCOMPARE(save->text(), u"Save"_s);
        press(save);
        QCOMPARE(saves, 1);
        press(name);
        QTest::keyClicks(QApplication::focusWidget(), u"Kitchen"_s);
        QCOMPARE(name->text(), u"Kitchen"_s);
    }

    // The header follows the window class; its close control closes the panel, while Reset and
    // Filter only run their callbacks.
    void filterFrame_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("close");
        QTest::newRow("large") << QSize(1366, 768) << false << u"back"_s;
        QTest::newRow("small") << QSize(700, 900) << true << u"close"_s;
    }
    void filterFrame()
    {
        QFETCH(QSize, window);
        QFETCH(bool, compact);
        QFETCH(QString, close);
        host(window);
        int filters = 0;
        int resets = 0;
        auto *frame = new FilterSideDialogueWrapper(
            form(), [&] { ++filters; }, [&] { ++resets; }, m_host->window());
        QCOMPARE(frame->isCompact(), compact);
        QCOMPARE(frame->closeControl()->objectName(), close);
        QCOMPARE(frame->filterButton()->text(), u"Filter"_s);
        QCOMPARE(frame->resetButton()->text(), u"Reset"_s);
        QPointer<CustomDialogue> panel = openFilterSideDialogue(frame, true, m_host->window());
        frame->resetButton()->click();
        frame->filterButton()->click();
        QCOMPARE(filters, 1);
        QCOMPARE(resets, 1);
        QTest::qWait(0);
        QVERIFY(panel && panel->isVisible());
        frame->closeControl()->click();
        QTRY_VERIFY(panel.isNull());
    }

    void smallScreenActionsCancel_data()
    {
        QTest::addColumn<bool>("withCallback");
        QTest::newRow("no callback: back") << false;
        QTest::newRow("callback") << true;
    }
    void smallScreenActionsCancel()
    {
        QFETCH(bool, withCallback);
        host({700, 900});
        int cancels = 0;
        int saves = 0;
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        auto *bar = new ActionButtonsSmallScreen(
            withCallback ? std::function<void()>([&] { ++cancels; }) : std::function<void()>(),
            [&] { ++saves; });
        column->addWidget(bar);
        QPointer<CustomDialogue> sheet =
            CustomDialogue::showBottomSheet(m_host->window(), page, {}, true);
        QCOMPARE(bar->saveButton()->height(), 56);
        bar->saveButton()->click();
        QCOMPARE(saves, 1);
        bar->cancelButton()->click();
        if (withCallback) {
            QCOMPARE(cancels, 1);
            QTest::qWait(0);
            QVERIFY(sheet);
        } else {
            QTRY_VERIFY(sheet.isNull());
        }
    }

    // The row runs its action; the icon is a button of its own that does nothing.
    void optionTileTaps()
    {
        int taps = 0;
        MobileBottomSheetOptionTile tile([&] { ++taps; }, u":/assets/icons/users.svg"_s,
                                         u"Edit Customer"_s);
        tile.resize(360, 56);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QTest::mouseClick(tile.windowHandle(), Qt::LeftButton, {}, QPoint(200, 28));
        QCOMPARE(taps, 1);
        QWidget *icon = tile.findChild<QWidget *>(u"icon"_s);
        QTest::mouseClick(tile.windowHandle(), Qt::LeftButton, {},
                          icon->mapTo(&tile, icon->rect().center()));
        QCOMPARE(taps, 1);
        QCOMPARE(tile.titleText()->text(), u"Edit Customer"_s);
    }

    // The option sheet leaves `topSpace` (40 unless given) between its handle and the first row.
    void optionSheetSpacing_data()
    {
        QTest::addColumn<int>("topSpace"); // -1: not given
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << -1 << 40;
        QTest::newRow("given") << 12 << 12;
    }
    void optionSheetSpacing()
    {
        QFETCH(int, topSpace);
        QFETCH(int, expected);
        host({700, 900});
        auto *first =
            new MobileBottomSheetOptionTile({}, u":/assets/icons/users.svg"_s, u"Edit Customer"_s);
        auto *second = new MobileBottomSheetOptionTile({}, u":/assets/icons/logout.svg"_s,
                                                       u"Delete Customer"_s);
        QPointer<BottomSheetMobile> sheet =
            topSpace < 0
                ? BottomSheetMobile::customBottomSheetMobile(m_host->window(), {first, second})
                : BottomSheetMobile::customBottomSheetMobile(m_host->window(), {first, second},
                                                             true, topSpace);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *handle = sheet->sheet()->findChild<QWidget *>(u"dragHandle"_s);
        QTRY_COMPARE(first->mapTo(sheet->sheet(), QPoint(0, 0)).y() - handle->geometry().bottom() -
                         1,
                     expected);
        picture(sheet, u"option-sheet"_s, false);
        pressOutside(sheet);
        QTRY_VERIFY(sheet.isNull());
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
        SideDialogueWrapper::Options options;
        options.title = u"Add Task Group"_s;
        auto *wrapper = new SideDialogueWrapper(options, form());
        CustomDialogue *panel = openFilterSideDialogue(wrapper, true, m_host->window());
        picture(panel, u"side-panel"_s, dark);
        wrapper->setLoading(true);
        QTRY_VERIFY(wrapper->overlay()->isVisible());
        QTRY_COMPARE(wrapper->overlay()->opacity(), 1.0);
        picture(panel, u"side-panel-loading"_s, dark);
        delete panel;
        CustomDialogue *filter =
            openFilterSideDialogue(new FilterSideDialogueWrapper(form(), {}, {}, m_host->window()),
                                   true, m_host->window());
        picture(filter, u"filter-panel"_s, dark);
    }
};

ORVANE_TEST_MAIN(TestSidePanels)
#include "tst_side_panels.moc"
