#pragma once

// What the whole-program tests share: the demo's administrator signed in by a login this
// computer saved, the main window at the layout once the first sync is done, and the look-ups
// and records a step needs.

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/select_variation_view.h"
#include "app/helpers/startup_helper.h"
#include "app/helpers/syncing_overlay.h"
#include "app/main_window.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/routes/app_navigator.h"
#include "app/session/print_template_store.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "app/utils/orvane_application.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "platform/memory_secure_store.h"
#include "support/screenshot_file.h"
#include "support/toast_recorder.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QObject>
#include <QPointer>
#include <QScroller>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace e2e {

// Bounds on waiting for the program; they only end a hung run.
inline constexpr int stepWaitMs = 30'000;

// `root` itself or the first visible W under it, of that object name when one is given: a screen
// pushed as a page of its own is the page.
template<typename W>
W *visibleIn(QWidget *root, const QString &name = {})
{
    if (!root)
        return nullptr;
    if (auto *itself = qobject_cast<W *>(root);
        itself && itself->isVisible() && (name.isEmpty() || itself->objectName() == name))
        return itself;
    for (W *widget : root->findChildren<W *>()) {
        if (widget->isVisible() && (name.isEmpty() || widget->objectName() == name))
            return widget;
    }
    return nullptr;
}

// The visible widget of that type and name in any window (a payment panel, a search page or a
// picker's options can open over the main window).
template<typename W>
W *visibleAnywhere(const QString &name = {})
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (W *found = visibleIn<W>(top, name))
            return found;
    }
    return nullptr;
}

// The view of the dialog on top, when it is of kind W.
template<typename W>
W *topView()
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top ? qobject_cast<W *>(top->view()) : nullptr;
}

// The window's drag scrolling takes the presses QTest hands straight to a widget in a scroll
// area for the start of a drag and never passes them on (a real pointer's do reach the widget):
// the scroll areas under `root` go without it, so that clicks land as a user's would.
inline void withoutDragScroll(QWidget *root)
{
    for (QAbstractScrollArea *area : root->findChildren<QAbstractScrollArea *>())
        QScroller::ungrabGesture(area->viewport());
}

// A click that lands as a user's, at the centre unless told where.
inline void heldClick(QWidget *widget, QPoint at = {})
{
    withoutDragScroll(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// Clicks into a field, selects what it holds and types over it, as a user does; nothing to type
// deletes what it held.
inline void typeOverField(QLineEdit *field, const QString &text)
{
    heldClick(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Types over what the focused field holds and, unless told not to, presses Enter, as a user
// moving along a row does.
inline void typeOverFocused(const QString &text, bool enter = true)
{
    QWidget *at = QApplication::focusWidget();
    QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(at, text);
    if (enter)
        QTest::keyClick(at, Qt::Key_Return);
}

// Makes the window the active one, as a user's click on it does: a picker's options show only
// over an active window.
inline void activate(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// The picker a cell or a form's editor is, stands in or holds.
inline SearchPickerBase *pickerOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *picker = qobject_cast<SearchPickerBase *>(up))
            return picker;
    }
    return widget ? widget->findChild<SearchPickerBase *>() : nullptr;
}

// The picker the focused field belongs to, if any.
inline SearchPickerBase *focusedPicker()
{
    SearchPickerBase *picker = nullptr;
    for (QWidget *up = QApplication::focusWidget(); up && !picker; up = up->parentWidget())
        picker = qobject_cast<SearchPickerBase *>(up);
    return picker;
}

// Types into a picker as a user does and waits for the option with that title among the
// picker's shown offers; its index, or -1 (with what was offered told) when it does not come.
// The text is typed again when the options do not show, as a user types again over an empty
// list: an options overlay that closed leaves no window active, and the user's takes it back.
inline int offeredOption(SearchPickerBase *picker, const QString &typed, const QString &title)
{
    if (!picker)
        return -1;
    int option = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        activate(picker->window());
        if (attempt > 0) {
            heldClick(picker->lineEdit());
            QTest::keyClick(picker->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(picker->lineEdit(), Qt::Key_Delete);
            QTest::qWait(SearchPickerBase::searchPause);
        }
        // Over whatever the field holds (a bill starts with its walk-in customer).
        typeOverField(picker->lineEdit(), typed);
        const bool offered = QTest::qWaitFor(
            [&] {
                option = -1;
                for (int i = 0; i < picker->optionCount(); ++i) {
                    if (picker->optionTile(i).title == title)
                        option = i;
                }
                return option >= 0 && !picker->isLoading() && picker->optionsView() &&
                       picker->optionsView()->isVisible();
            },
            stepWaitMs / 3);
        if (offered)
            return option;
    }
    QStringList titles;
    for (int i = 0; i < picker->optionCount(); ++i)
        titles << picker->optionTile(i).title;
    qWarning() << "offered for" << typed << titles << "overlay" << picker->overlayShown() << "focus"
               << QApplication::focusWidget() << "active window" << QApplication::activeWindow()
               << "loading" << picker->isLoading();
    return -1;
}

// Clicks the offered option with that title; true once the options close on the choice. What
// the choice did (a field filled, a cart line, the POS search cleared for the next product) is
// for the caller to check.
inline bool pickByClick(SearchPickerBase *picker, const QString &typed, const QString &title)
{
    const int option = offeredOption(picker, typed, title);
    if (option < 0)
        return false;
    QListView *view = picker->optionsView();
    view->scrollTo(view->model()->index(option, 0));
    // The overlay is a window of its own: the drag-to-scroll gesture is taken off it too, or the
    // press starts a drag instead of a click.
    heldClick(view->viewport(), view->visualRect(view->model()->index(option, 0)).center());
    return QTest::qWaitFor([&] { return !picker->overlayShown(); }, stepWaitMs);
}

// Takes the offered option with that title by the arrow keys and Enter, as a user who keeps the
// hands on the keyboard does; true once the options close on the choice.
inline bool pickByKeys(SearchPickerBase *picker, const QString &typed, const QString &title)
{
    const int option = offeredOption(picker, typed, title);
    if (option < 0)
        return false;
    for (int steps = 0; picker->highlighted() != option && steps <= picker->optionCount(); ++steps)
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    if (picker->highlighted() != option) {
        qWarning("highlight %d, not %d", picker->highlighted(), option);
        return false;
    }
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    return QTest::qWaitFor([&] { return !picker->overlayShown(); }, stepWaitMs);
}

// Picks the entry of a drop-down with that text by its list, as a user does; false when the
// entry is not offered.
inline bool chooseIn(QComboBox *box, const QString &text)
{
    const int entry = box ? box->findText(text) : -1;
    if (entry < 0)
        return false;
    heldClick(box);
    QAbstractItemView *offered = box->view();
    if (!QTest::qWaitFor([&] { return offered->isVisible(); }, stepWaitMs))
        return false;
    // The press that opened the list would make a double click of the choice.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex index = offered->model()->index(entry, 0);
    offered->scrollTo(index);
    // A choice may rebuild the page that holds the box.
    const QPointer<QComboBox> held(box);
    QWidget *window = box->window();
    heldClick(offered->viewport(), offered->visualRect(index).center());
    const bool chosen = QTest::qWaitFor(
        [&] { return !held || (held->currentIndex() == entry && !held->view()->isVisible()); },
        stepWaitMs);
    // The closed list leaves no window active; the user's takes it back.
    QApplication::setActiveWindow(window);
    return chosen;
}

// Clicks the visible title-bar action of that title on the page; false when there is none.
inline bool clickAction(QWidget *page, const QString &title)
{
    for (AppBarButton *button : page->findChildren<AppBarButton *>()) {
        if (button->shownTitle() == title && button->isVisible()) {
            heldClick(button);
            return true;
        }
    }
    return false;
}

// Clicks the visible entry of that title on a module landing's side bar (the CRM's, the
// repairs'); false when there is none.
inline bool clickLandingEntry(QWidget *page, const QString &title)
{
    for (QAbstractButton *entry :
         page->findChildren<QAbstractButton *>(QStringLiteral("sideMenu:") + title)) {
        if (entry->isVisible()) {
            heldClick(entry);
            return true;
        }
    }
    return false;
}

// Opens an entry of the side menu on the page: the item's header alone when `sub` is empty,
// else the item opened (when it is not) and its entry of that title.
inline bool clickMenu(QWidget *page, const QString &title, const QString &sub = {})
{
    SideMenu *menu = visibleIn<SideMenu>(page);
    SideMenuItem *item = menu ? menu->item(title) : nullptr;
    if (!item)
        return false;
    if (sub.isEmpty()) {
        heldClick(item->header());
        return true;
    }
    const auto shown = [&]() -> SideMenuSubItem * {
        for (SideMenuSubItem *entry : item->subItems()) {
            if (entry->entry().title == sub && entry->isVisible())
                return entry;
        }
        return nullptr;
    };
    if (!shown())
        heldClick(item->header());
    SideMenuSubItem *entry = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                entry = shown();
                return entry != nullptr;
            },
            stepWaitMs))
        return false;
    heldClick(entry);
    return true;
}

// A demo product is stocked at both locations, so choosing it asks which line to sell; only this
// location's line is on offer, and the cashier takes it: a page of cards on a small window, a
// dialog's grid otherwise.
inline bool takeOfferedVariation()
{
    SelectVariationView *chooser = nullptr;
    SelectVariationMobileView *page = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                chooser = visibleAnywhere<SelectVariationView>();
                page = visibleAnywhere<SelectVariationMobileView>();
                return (chooser && chooser->table()->model()->rowCount() == 1) ||
                       (page && page->cards()->tileAt(0) && !page->cards()->tileAt(1));
            },
            stepWaitMs))
        return false;
    if (page) {
        heldClick(page->cards()->tileAt(0));
        return QTest::qWaitFor([] { return !visibleAnywhere<SelectVariationMobileView>(); },
                               stepWaitMs);
    }
    QAbstractItemView *rows = chooser->table()->view();
    const int sku = chooser->table()->model()->columnOf(QStringLiteral("sku"));
    heldClick(rows->viewport(), rows->visualRect(rows->model()->index(0, sku)).center());
    return QTest::qWaitFor([] { return !visibleAnywhere<SelectVariationView>(); }, stepWaitMs);
}

// The business's own templates of one type, as the server lists them; none when it did not.
inline std::optional<QList<TemplateModel>> ownTemplatesOfType(const QString &type)
{
    const auto templates = QCoro::waitFor(DesignStudioServices::getOwnTemplate(QString()));
    if (!templates)
        return std::nullopt;
    QList<TemplateModel> ofType;
    for (const TemplateModel &t : *templates) {
        if (t.type == type)
            ofType << t;
    }
    return ofType;
}

// The business's own receipt templates in the print store for as long as it lives, as a device
// that chose one keeps them; `ok` is false when the server listed none.
struct OwnReceiptTemplates
{
    OwnReceiptTemplates()
        : before(PrintTemplateStore::instance()->invoicePOSTemplateList())
    {
        const std::optional<QList<TemplateModel>> receipts =
            ownTemplatesOfType(QStringLiteral("InvoicePos"));
        if (!receipts || receipts->isEmpty())
            return;
        PrintTemplateStore *store = PrintTemplateStore::instance();
        store->invoicePOSTemplateList.assign(*receipts);
        store->getDefaultTemplate();
        ok = true;
    }
    ~OwnReceiptTemplates()
    {
        PrintTemplateStore *store = PrintTemplateStore::instance();
        store->invoicePOSTemplateList.assign(before);
        store->getDefaultTemplate();
    }
    OwnReceiptTemplates(const OwnReceiptTemplates &) = delete;
    OwnReceiptTemplates &operator=(const OwnReceiptTemplates &) = delete;

    QList<TemplateModel> before;
    bool ok = false;
};

// The requests to one path, in the order they came.
inline QList<DemoServerProcess::Request> requestsTo(const QList<DemoServerProcess::Request> &all,
                                                    const QString &method, const QString &path)
{
    QList<DemoServerProcess::Request> out;
    for (const auto &request : all) {
        if (request.method == method && request.path == path)
            out << request;
    }
    return out;
}

// The requests as one line each: method, path, query and the status answered.
inline QString describe(const QList<DemoServerProcess::Request> &requests)
{
    QStringList lines;
    for (const auto &r : requests)
        lines << r.method + u' ' + r.path + (r.query.isEmpty() ? QString() : u'?' + r.query) +
                     QStringLiteral(" -> ") + QString::number(r.status);
    return lines.join(QStringLiteral("; "));
}

// Where the keyboard and the windows stand and what the program said, for a failure's message.
inline QString focusTrail(const ToastRecorder *toasts)
{
    const auto name = [](const QWidget *w) {
        return w ? QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName()
                 : QStringLiteral("none");
    };
    QStringList shown;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            shown << name(top) + (top->isModal() ? QStringLiteral(" (modal)") : QString());
    }
    return QStringLiteral("focus on ") + name(QApplication::focusWidget()) +
           QStringLiteral("; active ") + name(QApplication::activeWindow()) +
           QStringLiteral("; windows: ") + shown.join(QStringLiteral(", ")) +
           QStringLiteral("; messages: ") +
           (toasts ? toasts->texts().join(QStringLiteral("; ")) : QString());
}

// Waits for the program to show that route.
inline bool reachesRoute(const MainWindow *window, const QString &route)
{
    return QTest::qWaitFor([&] { return window && window->navigator()->currentRoute() == route; },
                           stepWaitMs);
}

// Where the program stands and what it said, for a failure's message.
inline QString trail(const MainWindow *window, const ToastRecorder *toasts)
{
    const AppNavigator *navigator = window ? window->navigator() : nullptr;
    return QStringLiteral("at ") +
           (navigator ? navigator->routes().join(QStringLiteral(" > ")) : QString()) +
           QStringLiteral("; messages: ") +
           (toasts ? toasts->texts().join(QStringLiteral(" | ")) : QString());
}

// Starts the program against the running demo with a saved login (the administrator's unless
// told), 1366 × 768, and waits for the layout and the end of the first sync. Null, with
// `failure` said, when it does not get there.
inline std::unique_ptr<MainWindow>
signedInWindow(DemoServerProcess &server, QString &failure,
               const DemoServerProcess::SavedUser &user = DemoServerProcess::administrator())
{
    AppConfig config;
    config.baseUrl = server.baseUrl();
    // The bot's browser page, as the program's start reads it: a test points it at its own page.
    if (const QString page = qEnvironmentVariable("ORVANE_WHATSAPP_WEB_URL"); !page.isEmpty())
        config.whatsAppWebUrl = page;
    config.apiKey = server.apiKey();
    AppConfig::setCurrent(config);
    const QString login = DemoServerProcess::savedLogin(user);
    if (login.isEmpty()) {
        failure = QStringLiteral("no login: ") + server.console();
        return nullptr;
    }
    ApiReq::setSessionAccessors({}, {});
    auto store = std::make_unique<MemorySecureStore>();
    store->setEntry(AuthStorage::authDataKey, login);
    store->setEntry(AuthStorage::isLoginKey, QStringLiteral("true"));
    UserstateController::registerPermanent(std::move(store));
    // The checklist counts its finished steps every 2 s, so the window stays behind "Syncing
    // Data" for most of a round after the first sync has ended, the cover's pulse redrawing the
    // blurred layout all the while. These runners count every 100 ms for as many rounds as give
    // the same time before the checklist gives up; the sign-in run keeps the program's rounds.
    if (constexpr std::chrono::milliseconds round{100}; StartupHelper::roundInterval() > round) {
        StartupHelper::setRounds(
            int(StartupHelper::rounds() * (StartupHelper::roundInterval() / round)));
        StartupHelper::setRoundInterval(round);
    }
    std::unique_ptr<MainWindow> window(QCoro::waitFor(runStartup()));
    if (!window) {
        failure = QStringLiteral("the start-up made no window");
        return nullptr;
    }
    window->resize(1366, 768);
    MainWindow *shown = window.get();
    if (!QTest::qWaitFor(
            [shown] { return shown->navigator()->currentRoute() == QStringLiteral("/layout"); },
            stepWaitMs)) {
        failure = trail(shown, nullptr) + QStringLiteral("; server: ") +
                  QString::fromUtf8(server.requestLog());
        return nullptr;
    }
    auto *overlay = window->findChild<SyncingOverlay *>();
    if (!QTest::qWaitFor([overlay] { return overlay && !overlay->isVisible(); }, 60'000)) {
        failure = QStringLiteral("the first sync did not end");
        return nullptr;
    }
    return window;
}

// Closes the program's window and the session it signed in, and stops the demo.
inline void signOut(std::unique_ptr<MainWindow> &window, DemoServerProcess &server)
{
    window.reset();
    if (auto *session = Container::find<UserstateController>()) {
        session->handleModulesActivation(true);
        session->handleRemoveAllControllers();
    }
    Container::remove<UserstateController>(QString(), true);
    server.stop();
}

// The window as a PNG in ORVANE_TEST_OUTPUT (in `otherwise` when that is not set and a folder is
// given); the file's path, empty when none was written.
inline QString screenshot(QWidget *window, const QString &name, const QString &otherwise = {})
{
    QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = otherwise;
    if (folder.isEmpty() || !window)
        return {};
    QDir().mkpath(folder);
    QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    screenshot_file::savePng(window->grab(), path);
    return path;
}

// The base of a runner that starts signed in: the demo server, the program signed in on it at
// 1366 × 768 once the first sync is done, and what the program said from its start on. Where the
// demo cannot run the runner fails on CI and is skipped elsewhere. What a runner needs around that
// it does in the hooks: before the demo starts (what the server's process inherits), once the
// program is at the layout, and before the program and the demo end.
class SignedIn : public QObject
{
    Q_OBJECT

protected:
    virtual void starting() {}
    // True when `starting` skipped the runner (what it needs is missing): nothing more starts.
    virtual bool skipped() const { return false; }
    virtual void started() {}
    virtual void ending() {}
    // Whose saved login the program starts with.
    virtual DemoServerProcess::SavedUser signedInUser() const
    {
        return DemoServerProcess::administrator();
    }

    AppNavigator *navigator() const { return m_window ? m_window->navigator() : nullptr; }
    QWidget *currentPage() const { return navigator() ? navigator()->currentWidget() : nullptr; }
    QString trail() const { return e2e::trail(m_window.get(), m_toasts.get()); }
    QString screenshot(const QString &name) const { return e2e::screenshot(m_window.get(), name); }

    DemoServerProcess m_server;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ToastRecorder> m_toasts;

private Q_SLOTS:
    void initTestCase()
    {
        starting();
        if (QTest::currentTestFailed() || skipped())
            return;
        DEMO_SERVER_START_OR_END(m_server);
        m_toasts = std::make_unique<ToastRecorder>();
        QString failure;
        m_window = signedInWindow(m_server, failure, signedInUser());
        QVERIFY2(m_window, qPrintable(failure));
        started();
    }
    void cleanupTestCase()
    {
        ending();
        signOut(m_window, m_server);
    }
};

// The runner's own main for a test whose program reads the profile: a profile of its own, with no
// configuration, settings, documents or log of the user's, and the program's application object.
template<typename Test>
int runInOwnProfile(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    for (const char *name : {"ORVANE_CONFIG", "ORVANE_BASE_URL", "ORVANE_API_KEY"})
        qunsetenv(name);
    OrvaneApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace e2e
