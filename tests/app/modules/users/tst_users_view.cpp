// The users screen of "/users" as its user sees it: the grid and the cards, the search, who may
// open it, and the user dialog docked to the right with its photo box.
#include "app/core/container.h"
#include "app/modules/user_roles/controllers/user_roles_controller.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/modules/users/users_screens.h"
#include "app/modules/users/views/user_photo_box.h"
#include "app/modules/users/views/users_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/title_strip.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ravi's record has neither a mail id nor the login flag.
const QByteArray threeUsers = R"({"success":true,"data":[
 {"_id":"u1","name":"Asha Rao","phone":9876500001,"mailId":"asha@shop.in","isLoginAllowed":true,
  "isBlocked":false,"role":{"_id":"r1","name":"Cashier"}},
 {"_id":"u2","name":"Ravi","phone":9876500002,"isBlocked":false},
 {"_id":"u3","name":"Meena","phone":9876500003,"mailId":"meena@shop.in","isLoginAllowed":false,
  "admin":true}]})";

const QByteArray twoUserRoles = R"({"success":true,"data":[{"_id":"r1","name":"Cashier"},)"
                                R"({"_id":"r2","name":"Technician"}]})";

QStringList gridColumn(const DataGrid *grid, const QString &field)
{
    QStringList texts;
    const int at = grid->model()->columnOf(field);
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->index(row, at).data().toString());
    return texts;
}

} // namespace

class TstUsersView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    UsersController *c() const { return Container::find<UsersController>(); }
    template<typename V>
    V *open(QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(routes::users);
        V *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_navigator->findChild<V *>();
            return view && c() && c()->usersList.hasLoaded();
        });
        return view;
    }
    DialogFrame *dialogFrame() const
    {
        CustomDialogue *top = CustomDialogue::topmost();
        return top ? qobject_cast<DialogFrame *>(top->view()) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerUsersScreens();
        PermissionCheckerView::setDefaultChecker(
            [](const QStringList &permissions) { return SessionState::granted(permissions); });
    }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        m_session->server().onJson(u"GET"_s, u"user"_s, 200, threeUsers);
        m_session->server().onJson(u"GET"_s, u"user-role/all"_s, 200, twoUserRoles);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        // A load still on its way when the server goes would never end.
        if (c())
            QTRY_VERIFY(!c()->usersList.isLoading());
        if (auto *roles = Container::find<UserRolesController>())
            QTRY_VERIFY(!roles->rolesList.isLoading());
        m_navigator.reset();
        m_session.reset();
    }

    // Every user in a row of its own; a missing mail id is an empty cell, a missing login flag
    // "Not Allowed"; the search keeps the users whose name or phone holds the text.
    void gridAndSearch()
    {
        auto *view = open<UsersLargeScreenView>();
        QVERIFY(view);
        DataGrid *grid = view->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(gridColumn(grid, u"sn"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(gridColumn(grid, u"mailId"_s),
                 (QStringList{u"asha@shop.in"_s, QString(), u"meena@shop.in"_s}));
        QCOMPARE(gridColumn(grid, u"isLoginAllowed"_s),
                 (QStringList{u"Allowed"_s, u"Not Allowed"_s, u"Not Allowed"_s}));
        QCOMPARE(gridColumn(grid, u"phone"_s).at(0), u"9876500001"_s);
        auto *search = qobject_cast<QLineEdit *>(view->searchBox()->firstInput());
        QVERIFY(search);
        QCOMPARE(search->placeholderText(), u"Search (name or phonenumber)"_s);
        QTest::keyClicks(search, u"rav"_s);
        QTRY_COMPARE(gridColumn(grid, u"name"_s), QStringList{u"Ravi"_s});
        search->clear();
        QTest::keyClicks(search, u"500003"_s);
        QTRY_COMPARE(gridColumn(grid, u"name"_s), QStringList{u"Meena"_s});
        search->clear();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
    }

    // The right "Manage All Users" opens the screen; without it a user who is no administrator
    // sees the access-denied page.
    void whoMayOpenIt_data()
    {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        QTest::newRow("with the right") << QStringList{u"Manage All Users"_s} << true;
        QTest::newRow("without it") << QStringList{u"Modify Settings"_s} << false;
    }
    void whoMayOpenIt()
    {
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        m_session->signInAs(permissions);
        m_navigator->resize(1366, 768);
        PageStack::push(routes::users);
        PermissionCheckerView *gate = nullptr;
        QTRY_VERIFY((gate = m_navigator->findChild<PermissionCheckerView *>()));
        QCOMPARE(gate->isGranted(), granted);
        if (granted)
            QTRY_VERIFY(m_navigator->findChild<UsersLargeScreenView *>());
        else
            QVERIFY(!m_navigator->findChild<UsersLargeScreenView *>());
    }

    // New User docks the dialog at the right; Save without a phone says so and keeps it open,
    // with a phone it adds the user, closes and loads the list once more.
    void addingAUser()
    {
        auto *view = open<UsersLargeScreenView>();
        QVERIFY(view);
        const qsizetype loads = m_session->requestsTo(u"GET"_s, u"user"_s).size();
        users::addUserDialog(c(), view);
        DialogFrame *frame = dialogFrame();
        QVERIFY(frame);
        QCOMPARE(CustomDialogue::topmost()->placement(), CustomDialogue::Placement::rightEdge);
        QCOMPARE(frame->titleStrip()->label()->text(), u"Add User"_s);
        auto *form = frame->findChild<FormView *>(u"userForm"_s);
        QVERIFY(form);
        QTRY_COMPARE(QApplication::focusWidget(), form->inputOf(&c()->nameController));
        auto *password = qobject_cast<QLineEdit *>(form->inputOf(&c()->passwordController));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::keyClicks(form->inputOf(&c()->nameController), u"Kavya"_s);

        frame->saveButton()->click();
        QTRY_COMPARE(m_session->toasts().texts(), QStringList{u"Phone is required"_s});
        QVERIFY(dialogFrame());
        QVERIFY(m_session->requestsTo(u"POST"_s, u"user"_s).isEmpty());

        m_session->server().onJson(u"POST"_s, u"user"_s, 200, R"({"success":true})");
        QTest::keyClicks(form->inputOf(&c()->phoneController), u"98x76"_s);
        QCOMPARE(c()->phoneController(), u"9876"_s);
        frame->saveButton()->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_session->toasts().texts().last(), u"User Added succesfully"_s);
        QTRY_COMPARE(m_session->requestsTo(u"GET"_s, u"user"_s).size(), loads + 1);
        QVERIFY(c()->nameController().isEmpty());
    }

    // Enter on a row presses its edit button: "Edit User" with the record's values and its
    // role chosen among the roles; Cancel empties the form, so New User then adds.
    void editingAndCancelling()
    {
        auto *view = open<UsersLargeScreenView>();
        QVERIFY(view);
        GridTableView *table = view->grid()->view();
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 1));
        QTest::keyClick(table, Qt::Key_Return);
        DialogFrame *frame = nullptr;
        QTRY_VERIFY((frame = dialogFrame()));
        QCOMPARE(frame->titleStrip()->label()->text(), u"Edit User"_s);
        QCOMPARE(c()->nameController(), u"Asha Rao"_s);
        QCOMPARE(c()->selectedRoleId(), u"r1"_s);
        QTRY_COMPARE(c()->selectedRoleId.choices().size(), 2);
        frame->cancelButton()->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(c()->nameController().isEmpty());
        QVERIFY(!c()->isEditMode());
        users::addUserDialog(c(), view);
        QTRY_VERIFY((frame = dialogFrame()));
        QCOMPARE(frame->titleStrip()->label()->text(), u"Add User"_s);
    }

    // The photo box follows the form: a placeholder, a picked file to upload, the stored photo
    // to clear, which leaves the placeholder again.
    void photoBoxStates()
    {
        QVERIFY(open<UsersLargeScreenView>());
        UserPhotoBox box(c());
        QCOMPARE(box.shown(), u"none"_s);
        QCOMPARE(box.button()->options().title, u"Select a file to upload"_s);
        c()->pickedImagePath = u"/tmp/missing.png"_s;
        QCOMPARE(box.shown(), u"picked"_s);
        QCOMPARE(box.button()->options().title, u"Upload"_s);
        MediaModel stored;
        stored.path = u"https://cdn/asha.png"_s;
        c()->uploadedImage = stored;
        QCOMPARE(box.shown(), u"stored"_s);
        QCOMPARE(box.button()->options().title, u"Clear"_s);
        box.button()->click();
        QCOMPARE(box.shown(), u"none"_s);
        QCOMPARE(box.button()->options().title, u"Select a file to upload"_s);
        QVERIFY(c()->pickedImagePath().isEmpty());
    }

    // The small window: a card per user with the login label, the search in a sheet whose
    // Reset empties it and loads again.
    void cards()
    {
        auto *view = open<UsersMobileView>(QSize(700, 900));
        QVERIFY(view);
        QTRY_COMPARE(view->cards()->count(), 3);
        QTRY_VERIFY(view->cards()->tileAt(1));
        const QString missing =
            look_test::missingFrom(view->cards()->tileAt(1),
                                   {u"Name: "_s, u"Ravi"_s, u"Mail Id: "_s, u"Not Allowed"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        c()->searchController = u"asha"_s;
        QTRY_COMPARE(view->cards()->count(), 1);
        const qsizetype loads = m_session->requestsTo(u"GET"_s, u"user"_s).size();
        QWidget *sheet = view->openSearchSheet();
        QVERIFY(sheet);
        QAbstractButton *reset = nullptr;
        QTRY_VERIFY((reset = dialog_test::button(sheet, u"Reset"_s)));
        reset->click();
        QTRY_COMPARE(view->cards()->count(), 3);
        QVERIFY(c()->searchController().isEmpty());
        QTRY_COMPARE(m_session->requestsTo(u"GET"_s, u"user"_s).size(), loads + 1);
    }

    // Empty and failed lists show their states.
    void emptyAndError_data()
    {
        QTest::addColumn<bool>("small");
        QTest::newRow("large") << false;
        QTest::newRow("small") << true;
    }
    void emptyAndError()
    {
        QFETCH(bool, small);
        m_session->server().onJson(u"GET"_s, u"user"_s, 200, R"({"success":true,"data":[]})");
        ScreenBase *view = small ? static_cast<ScreenBase *>(open<UsersMobileView>({700, 900}))
                                 : open<UsersLargeScreenView>();
        QVERIFY(view);
        if (small)
            QTRY_COMPARE(view->state(), ScreenBase::State::empty);
        m_session->server().onJson(u"GET"_s, u"user"_s, 500, R"({"response":"Server down"})");
        c()->getUsers();
        QTRY_VERIFY(!c()->usersList.isLoading());
        if (small)
            QTRY_COMPARE(view->state(), ScreenBase::State::error);
        QVERIFY(m_session->toasts().texts().contains(u"Server down"_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const bool small = size.width() < 768;
        ScreenBase *view = small ? static_cast<ScreenBase *>(open<UsersMobileView>(size))
                                 : open<UsersLargeScreenView>(size);
        QVERIFY(view);
        QTest::qWait(50);
        const QString missing = look_test::missingFrom(
            m_navigator.get(), {u"Users"_s, u"Asha Rao"_s, u"Not Allowed"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString mode = dark ? u"dark"_s : u"light"_s;
        const QString shape = u"%1x%2"_s.arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), u"users-list-%1-%2"_s.arg(mode, shape));
        c()->editModeEnableHandller(c()->usersList.at(0));
        CustomDialogue *dialog = users::addUserDialog(c(), view);
        QTest::qWait(50);
        const QString inDialog = look_test::missingFrom(
            dialog,
            {u"Edit User"_s, u"Supported files: PNG, JPEG"_s, u"Allow Login:"_s,
             u"Service Staff:"_s, u"Service Advisor:"_s, u"Locations"_s},
            {u"userPhotoBox"_s});
        QVERIFY2(inDialog.isEmpty(), qPrintable(inDialog));
        dialog_test::picture(dialog, u"users-dialog"_s, dark);
    }
};

ORVANE_TEST_MAIN(TstUsersView)
#include "tst_users_view.moc"
