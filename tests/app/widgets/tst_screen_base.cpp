#include "app/core/container.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/mobile_bottom_sheet_option_tile.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/screen_base.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QCoroSignal>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Stands for the server: a save waits until the test answers.
class SaveReply : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void answered();
};

SaveReply &saveReply()
{
    static SaveReply reply;
    return reply;
}

class RegisterController : public QObject
{
    Q_OBJECT
public:
    QCoro::Task<> saveHandler()
    {
        const QPointer<RegisterController> self(this);
        ++saves;
        co_await qCoro(&saveReply(), &SaveReply::answered);
        if (!self)
            co_return;
        ++saved;
    }
    QCoro::Task<> exportHandler()
    {
        ++exports;
        co_return;
    }

    Rx<bool> isLoading;
    TextField name{u"Name"_s};
    AmountField amount{u"Opening Balance"_s};
    FormGroup group{name, amount};
    int saves = 0;
    int saved = 0;
    int exports = 0;
};

class UnregisteredController : public QObject
{
    Q_OBJECT
public:
};

// Counts the steps back the shared widgets take outside a dialog.
int backSteps = 0;

QList<MobileBottomSheetOptionTile *> sheetTiles(BottomSheetMobile *sheet)
{
    return sheet->findChildren<MobileBottomSheetOptionTile *>();
}

void tapTile(MobileBottomSheetOptionTile *tile)
{
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
}

} // namespace

class TestScreenBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        backSteps = 0;
        setTopLevelBackHandler([] { ++backSteps; });
    }
    void cleanup()
    {
        setTopLevelBackHandler({});
        ScreenBase::setMissingControllerHandler({});
        Container::reset();
    }

    void states_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("panelKind");
        QTest::newRow("loading") << int(ScreenBase::State::loading)
                                 << int(GridStatePanel::Kind::loading);
        QTest::newRow("empty") << int(ScreenBase::State::empty) << int(GridStatePanel::Kind::empty);
        QTest::newRow("error") << int(ScreenBase::State::error) << int(GridStatePanel::Kind::error);
    }
    void states()
    {
        QFETCH(int, state);
        QFETCH(int, panelKind);
        ScreenBase screen(u"Day Registers"_s);
        auto *body = new QWidget;
        screen.setBody(body);
        auto *filters = new QLineEdit;
        screen.setHeader(filters);
        screen.resize(800, 600);
        screen.show();
        QVERIFY(body->isVisible());
        switch (ScreenBase::State(state)) {
        case ScreenBase::State::loading: screen.showLoading(); break;
        case ScreenBase::State::empty: screen.showEmpty(); break;
        default: screen.showError(u"something went rong with registers"_s); break;
        }
        QVERIFY(!body->isVisible());
        QVERIFY(screen.statePanel()->isVisible());
        QCOMPARE(int(screen.statePanel()->kind()), panelKind);
        // The title bar and the filters stay whatever the state, so the user can always go back
        // or change what is asked for.
        QVERIFY(screen.titleBar()->isVisible());
        QVERIFY(filters->isVisible());
        QVERIFY(filters->geometry().bottom() < screen.statePanel()->mapTo(&screen, QPoint()).y());
        screen.showContent();
        QVERIFY(body->isVisible());
        QVERIFY(!screen.statePanel()->isVisible());
    }

    // Set before the page is placed or once it is shown, in the content state or behind the
    // state panel: the body shows where and when the state says, the one it replaces goes, and
    // a body set off screen is styled only when the page shows (each styling of a tree that is
    // then placed is done all over again).
    void bodyShowsWhereverItIsSet_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::addColumn<bool>("loading");
        QTest::newRow("off screen") << false << false;
        QTest::newRow("off screen, loading") << false << true;
        QTest::newRow("shown") << true << false;
        QTest::newRow("shown, loading") << true << true;
    }
    void bodyShowsWhereverItIsSet()
    {
        QFETCH(bool, shownFirst);
        QFETCH(bool, loading);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        window.resize(800, 600);
        auto *screen = new ScreenBase(u"Day Registers"_s);
        if (shownFirst) {
            column->addWidget(screen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        if (loading)
            screen->showLoading();
        const QPointer<QWidget> old = screen->body();
        auto *body = new QWidget;
        auto *field = new QLineEdit(body);
        screen->setBody(body);
        QCOMPARE(screen->body(), body);
        if (!shownFirst) {
            QVERIFY(!body->testAttribute(Qt::WA_WState_Polished));
            QVERIFY(!field->testAttribute(Qt::WA_WState_Polished));
            column->addWidget(screen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QCOMPARE(body->isVisible(), !loading);
        QCOMPARE(screen->statePanel()->isVisible(), loading);
        QVERIFY(!old || !old->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        screen->showContent();
        QTRY_VERIFY(body->isVisible());
        QVERIFY(!screen->statePanel()->isVisible());
        QVERIFY(field->isVisible());
        // The body fills the page under the title bar.
        QTRY_COMPARE(body->width(), screen->width());
        QCOMPARE(body->y(), screen->titleBar()->geometry().bottom() + 1);
        QCOMPARE(body->y() + body->height(), screen->height());

        // The same body set again stays.
        screen->setBody(body);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(screen->body(), body);
        QVERIFY(body->isVisible());
    }

    void retryCallsRefresh()
    {
        ScreenBase screen;
        QSignalSpy refreshes(&screen, &ScreenBase::refreshRequested);
        screen.resize(800, 600);
        screen.show();
        screen.showError(u"something went rong with registers"_s);
        QCOMPARE(screen.statePanel()->errorText(), u"something went rong with registers"_s);
        QTest::mouseClick(screen.statePanel()->retryButton(), Qt::LeftButton);
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(screen.state(), ScreenBase::State::content);
    }

    void busyOverlayFollowsTheFlag()
    {
        RegisterController controller;
        controller.isLoading = true;
        ScreenBase screen;
        screen.resize(800, 600);
        screen.bindBusy(controller.isLoading);
        screen.show();
        QVERIFY(screen.busyOverlay()->isBusy());
        QVERIFY(screen.busyOverlay()->isVisible());
        QCOMPARE(screen.busyOverlay()->geometry(), screen.rect());
        controller.isLoading = false;
        QVERIFY(!screen.busyOverlay()->isBusy());
        QTRY_VERIFY(!screen.busyOverlay()->isVisible());
        controller.isLoading = true;
        QVERIFY(screen.busyOverlay()->isVisible());
    }

    void backArrowAndEscape_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("inDialog");
        QTest::newRow("arrow on the page stack") << false << false;
        QTest::newRow("Esc on the page stack") << true << false;
        QTest::newRow("arrow in a dialog") << false << true;
        QTest::newRow("Esc in a dialog") << true << true;
    }
    void backArrowAndEscape()
    {
        QFETCH(bool, escape);
        QFETCH(bool, inDialog);
        QDialog dialog;
        QWidget window;
        QWidget *host = inDialog ? static_cast<QWidget *>(&dialog) : &window;
        auto *screen = new ScreenBase(u"Edit Day Register"_s, host);
        auto *field = new QLineEdit;
        screen->setBody(field);
        screen->setDefaultFocus(field);
        (new QVBoxLayout(host))->addWidget(screen);
        host->resize(900, 600);
        host->show();
        QVERIFY(QTest::qWaitForWindowActive(host));
        QTRY_VERIFY(field->hasFocus());
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        if (escape)
            QTest::keyClick(field, Qt::Key_Escape);
        else
            QTest::mouseClick(screen->backButton(), Qt::LeftButton);
        QCOMPARE(backSteps, inDialog ? 0 : 1);
        QCOMPARE(rejected.size(), inDialog ? 1 : 0);
    }

    void ownBackStepAndHiddenArrow()
    {
        ScreenBase screen;
        int own = 0;
        screen.setBackHandler([&own] { ++own; });
        screen.resize(800, 600);
        screen.show();
        QTest::mouseClick(screen.backButton(), Qt::LeftButton);
        QCOMPARE(own, 1);
        QCOMPARE(backSteps, 0);
        // A page without a back arrow (a root page) leaves Esc to whoever else wants it.
        screen.setBackVisible(false);
        QTest::keyClick(&screen, Qt::Key_Escape);
        QCOMPARE(own, 1);
    }

    // A page that draws a back control of its own in place of the title bar takes Esc as its
    // back step while that control is shown, also in a sheet that Esc alone does not close.
    void ownBackControlTakesEscape_data()
    {
        QTest::addColumn<bool>("inSheet");
        QTest::addColumn<bool>("controlShown");
        QTest::newRow("in a sheet") << true << true;
        QTest::newRow("on the page stack") << false << true;
        QTest::newRow("in a sheet, control hidden") << true << false;
    }
    void ownBackControlTakesEscape()
    {
        QFETCH(bool, inSheet);
        QFETCH(bool, controlShown);
        QWidget window;
        window.resize(700, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *screen = new ScreenBase(u"Select a batch item"_s);
        screen->setTitleBarVisible(false);
        auto *back = new QPushButton(u"Back"_s);
        connect(back, &QPushButton::clicked, screen, &ScreenBase::goBack);
        auto *field = new QLineEdit;
        screen->setBody(ui::widget(ui::column({back, field})));
        screen->setBackControl(back);
        back->setVisible(controlShown);
        screen->setDefaultFocus(field);
        QPointer<CustomDialogue> sheet;
        if (inSheet) {
            sheet = CustomDialogue::showBottomSheet(&window, screen, {}, false);
            QVERIFY(QTest::qWaitForWindowActive(sheet));
        } else {
            (new QVBoxLayout(&window))->addWidget(screen);
            screen->show();
        }
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Escape);
        if (!inSheet) {
            QCOMPARE(backSteps, 1);
        } else if (controlShown) {
            QTRY_VERIFY(!sheet || !sheet->isVisible());
        } else {
            QCoreApplication::processEvents();
            QVERIFY(sheet && sheet->isVisible());
            sheet->reject();
        }
    }

    void actionsFoldIntoTheSheetOnSmallWindows()
    {
        RegisterController controller;
        int filters = 0;
        ScreenBase screen(u"Day Registers"_s);
        screen.addAction(u"Filter"_s, u"filter"_s, [&filters] { ++filters; });
        screen.addAction(u"PDF"_s, u"pdf"_s, &controller, &RegisterController::exportHandler);
        screen.resize(1366, 768);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QList<AppBarButton *> buttons = screen.findChildren<AppBarButton *>();
        QCOMPARE(buttons.size(), 2);
        for (AppBarButton *button : buttons)
            QVERIFY(button->isVisible());
        QVERIFY(!screen.actionMenuButton() || !screen.actionMenuButton()->isVisible());
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QCOMPARE(controller.exports, 1);

        screen.resize(700, 900);
        QVERIFY(screen.isSmall());
        for (AppBarButton *button : buttons)
            QVERIFY(!button->isVisible());
        QVERIFY(screen.actionMenuButton()->isVisible());

        QTest::mouseClick(screen.actionMenuButton(), Qt::LeftButton);
        const QList<BottomSheetMobile *> sheets =
            screen.window()->findChildren<BottomSheetMobile *>();
        QCOMPARE(sheets.size(), 1);
        QPointer<BottomSheetMobile> sheet = sheets.first();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QList<MobileBottomSheetOptionTile *> tiles = sheetTiles(sheet);
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles.at(0)->titleText()->text(), u"Filter"_s);
        QCOMPARE(tiles.at(1)->titleText()->text(), u"PDF"_s);
        tapTile(tiles.at(1));
        QCOMPARE(controller.exports, 2);
        QTRY_VERIFY(!sheet);

        sheet = screen.openActionSheet();
        tapTile(sheetTiles(sheet).at(0));
        QCOMPARE(filters, 1);
        QTRY_VERIFY(!sheet);

        // Back on a large window the actions stand on their own again.
        screen.resize(1366, 768);
        QVERIFY(buttons.at(0)->isVisible());
        QVERIFY(!screen.actionMenuButton()->isVisible());
    }

    // Actions of one fold share a button whose sheet names them by their sheet titles; the
    // others keep a button each, in the order of the actions.
    void foldedActionsShareOneButton()
    {
        RegisterController controller;
        int filters = 0;
        ScreenBase screen(u"Day Registers"_s);
        screen.addAction(u"Filter"_s, u"filter"_s, [&filters] { ++filters; });
        screen.addAction(u"PDF"_s, u"pdf"_s, &controller, &RegisterController::exportHandler,
                         {.fold = u"more"_s, .sheetTitle = u"Export to PDF"_s});
        screen.addAction(u"Excel"_s, u"excel"_s, [] {},
                         {.fold = u"more"_s, .sheetTitle = u"Export to Excel"_s});
        screen.resize(700, 900);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QWidget *filter = screen.smallActionButton(u"Filter"_s);
        QWidget *exports = screen.smallActionButton(u"more"_s);
        QVERIFY(filter && exports && filter->x() < exports->x());
        QVERIFY(!screen.smallActionButton(u"PDF"_s) && !screen.smallActionButton(u"Excel"_s));
        QVERIFY(!screen.actionMenuButton() || !screen.actionMenuButton()->isVisible());

        QTest::mouseClick(filter, Qt::LeftButton);
        QCOMPARE(filters, 1);
        QTest::mouseClick(exports, Qt::LeftButton);
        QPointer<BottomSheetMobile> sheet =
            screen.window()->findChildren<BottomSheetMobile *>().value(0);
        QVERIFY(sheet);
        const QList<MobileBottomSheetOptionTile *> tiles = sheetTiles(sheet);
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles.at(0)->titleText()->text(), u"Export to PDF"_s);
        QCOMPARE(tiles.at(1)->titleText()->text(), u"Export to Excel"_s);
        tapTile(tiles.at(0));
        QCOMPARE(controller.exports, 1);
        QTRY_VERIFY(!sheet);

        screen.resize(1366, 768);
        QVERIFY(!screen.smallActionButton(u"Filter"_s) && !screen.smallActionButton(u"more"_s));
        QCOMPARE(screen.actionTitles(), (QStringList{u"Filter"_s, u"PDF"_s, u"Excel"_s}));
    }

    void defaultFocusAndController()
    {
        Container::lazyPut<RegisterController>([] { return new RegisterController; });
        ScreenBase screen;
        auto *body = new QWidget;
        auto *search = new QLineEdit(body);
        new QLineEdit(body);
        screen.setBody(body);
        screen.setDefaultFocus(search);
        QCOMPARE(screen.controller<RegisterController>(), Container::find<RegisterController>());
        QVERIFY(screen.controller<RegisterController>());
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QTRY_VERIFY(search->hasFocus());
    }

    void unregisteredControllerFailsLoudly()
    {
        QStringList messages;
        ScreenBase::setMissingControllerHandler(
            [&messages](const QString &message) { messages.append(message); });
        ScreenBase screen;
        QVERIFY(!screen.controller<UnregisteredController>());
        QCOMPARE(
            messages,
            QStringList{u"controller (anonymous namespace)::UnregisteredController not registered "
                        "by this route"_s});
        // A tag is part of what the route registers.
        Container::put(new UnregisteredController, {.tag = u"sales"_s});
        QVERIFY(screen.controller<UnregisteredController>(u"sales"_s));
        QVERIFY(!screen.controller<UnregisteredController>());
        QCOMPARE(messages.size(), 2);
    }

    void formSaveRunsOnceAndCancelSendsNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void formSaveRunsOnceAndCancelSendsNothing()
    {
        QFETCH(QSize, size);
        RegisterController controller;
        FormScreen screen(u"Edit Day Register"_s);
        screen.setForm(new FormView(controller.group));
        screen.onSave(&controller, &RegisterController::saveHandler);
        screen.resize(size);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(screen.isSmall(), size.width() < 768);
        SaveButton *save = screen.saveButton();
        QVERIFY(save->isVisible());
        QVERIFY(screen.cancelButton()->isVisible());
        if (screen.isSmall())
            QCOMPARE(save->height(), 56);

        QTest::mouseDClick(save, Qt::LeftButton);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(controller.saves, 1);
        QVERIFY(screen.saveAction()->isRunning());
        Q_EMIT saveReply().answered();
        QTRY_COMPARE(controller.saved, 1);
        QTRY_VERIFY(!screen.saveAction()->isRunning());
        QVERIFY(save->isEnabled());

        QTest::mouseClick(screen.cancelButton(), Qt::LeftButton);
        QCOMPARE(backSteps, 1);
        QCOMPARE(controller.saves, 1);
    }

    // The controller goes with its route while a save is waiting: the bar must not crash.
    void controllerGoneWhileSaving()
    {
        auto *controller = new RegisterController;
        FormScreen screen;
        screen.onSave(controller, &RegisterController::saveHandler);
        screen.resize(1366, 768);
        screen.show();
        QTest::mouseClick(screen.saveButton(), Qt::LeftButton);
        QCOMPARE(controller->saves, 1);
        delete controller;
        Q_EMIT saveReply().answered();
        QTRY_VERIFY(!screen.saveAction()->isRunning());
        // Nothing is left to call: a tap starts nothing.
        QTest::mouseClick(screen.saveButton(), Qt::LeftButton);
        QVERIFY(!screen.saveAction()->isRunning());
    }

    void look_data() { look_test::addLookRows(); }
    void look()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(0, dark);
        RegisterController controller;

        ScreenBase list(u"Day Registers"_s);
        list.addAction(u"Filter"_s, u"filter"_s, [] {});
        list.addAction(u"PDF"_s, u"pdf"_s, [] {});
        list.addAction(u"Excel"_s, u"excel"_s, [] {});
        list.showError(u"something went rong with registers"_s);
        list.resize(size);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        look_test::saveScreenshot(
            &list, u"screen_base_%1_%2"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()));
        if (list.isSmall()) {
            QPointer<BottomSheetMobile> sheet = list.openActionSheet();
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QCOMPARE(sheetTiles(sheet).size(), 3);
            look_test::saveScreenshot(sheet,
                                      u"screen_actions_%1"_s.arg(dark ? u"dark"_s : u"light"_s));
            sheet->close();
        }

        FormScreen form(u"Edit Day Register"_s);
        auto *note = new CustomInputFormField;
        form.setForm(ui::widget(ui::column(
            {new FormView(controller.group), ui::formRow(u"Note"_s, note)}, ui::space::large)));
        form.resize(size);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        look_test::saveScreenshot(
            &form, u"form_screen_%1_%2"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()));
        QCOMPARE(form.saveButton()->isVisible(), true);
        QVERIFY(form.saveButton()->height() >= 45);
    }
};

ORVANE_TEST_MAIN(TestScreenBase)

#include "tst_screen_base.moc"
