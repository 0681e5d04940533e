// The users, their roles and the custom fields in the whole program against the demo server,
// driven as a user does: "Users" from the side menu lists the demo's users; "New User" docks the
// dialog, where a name and a phone typed with leading zeros are saved with every key in the
// server's order and show at the next list; "Roles" lists the roles, whose editor searches the
// permissions and saves a new role; the custom fields of the job sheets open by their route and
// take a new field; Esc leads back each time; screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/custom_field_settings/controllers/create_custom_field_controller.h"
#include "app/modules/custom_field_settings/views/custom_field_views.h"
#include "app/modules/user_roles/controllers/add_new_role_controller.h"
#include "app/modules/user_roles/controllers/user_roles_controller.h"
#include "app/modules/user_roles/views/user_roles_view.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/modules/users/views/users_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QLineEdit>
#include <QTest>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_e2e_users {

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

QStringList names(const DataGrid *grid)
{
    QStringList texts;
    const int at = grid->model()->columnOf(u"name"_s);
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->index(row, at).data().toString());
    return texts;
}

DialogFrame *dialogOnTop()
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top ? qobject_cast<DialogFrame *>(top->view()) : nullptr;
}

// Clicks into the form's editor of `field` and types, as a user does.
void typeInto(FormView *form, const FieldBase *field, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field));
    QVERIFY(edit);
    e2e::typeOverField(edit, text);
}

} // namespace

class TestE2eUsers : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void usersFromTheSideMenu();
    void addingAUserByTyping();
    void rolesFromTheUsersScreen();
    void customFieldsOfTheJobSheets();
    void screenshotsAtBothSizes();

private:
    UsersController *users() const { return Container::find<UsersController>(); }
    UsersLargeScreenView *usersPage() const
    {
        return visibleIn<UsersLargeScreenView>(m_window.get());
    }
};

// The side menu's "Users" shows every user the demo keeps, the blocked one too.
void TestE2eUsers::usersFromTheSideMenu()
{
    QVERIFY(e2e::clickMenu(m_window.get(), u"Users"_s));
    UsersLargeScreenView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, usersPage()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(names(page->grid()).contains(u"Manoj Varghese"_s), stepWaitMs);
    QVERIFY(names(page->grid()).contains(u"Suresh Pillai"_s));
}

// "New User" docks the dialog; the name and phone typed in it are saved as the server's user
// record, the phone as the number, and the new user shows in the grid.
void TestE2eUsers::addingAUserByTyping()
{
    UsersLargeScreenView *page = usersPage();
    QVERIFY(page);
    QVERIFY(e2e::clickAction(page, u"New User"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, dialogOnTop()), stepWaitMs);
    QCOMPARE(CustomDialogue::topmost()->placement(), CustomDialogue::Placement::rightEdge);
    auto *form = frame->findChild<FormView *>(u"userForm"_s);
    QVERIFY(form);
    typeInto(form, &users()->nameController, u"Kavya Menon"_s);
    typeInto(form, &users()->phoneController, u"0098"_s);
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"User Added succesfully"_s), stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"({"balance":null,"password":null,"_id":"","isProfileCompleted":null,)"
                          R"("userName":null,"userHashKey":"","locations":[],"level":null,)"
                          R"("admin":null,"name":"Kavya Menon","role":{"_id":"")"),
             log.constData());
    QVERIFY(log.contains(R"("phone":98,"mailId":"")"));
    QTRY_VERIFY_WITH_TIMEOUT(names(page->grid()).contains(u"Kavya Menon"_s), stepWaitMs);
}

// "Roles" lists the roles; the editor's search narrows the permissions as typed, and a new role
// is saved and listed; Esc goes back to the users.
void TestE2eUsers::rolesFromTheUsersScreen()
{
    UsersLargeScreenView *page = usersPage();
    QVERIFY(page);
    QVERIFY(e2e::clickAction(page, u"Roles"_s));
    UserRolesView *roles = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(roles, visibleIn<UserRolesView>(m_window.get())), stepWaitMs);
    auto *list = Container::find<UserRolesController>();
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(list->rolesList.hasLoaded() && !list->rolesList.isLoading(),
                             stepWaitMs);
    const qsizetype before = roles->tiles()->count();
    QVERIFY(before >= 3);
    QVERIFY(e2e::clickAction(roles, u"New Role"_s));
    AddNewRoleView *editor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(editor, visibleIn<AddNewRoleView>(m_window.get())), stepWaitMs);
    auto *c = Container::find<AddNewRoleController>();
    QVERIFY(c);
    auto *fields = editor->findChild<FormView *>(u"roleFields"_s);
    typeInto(fields, &c->nameController, u"Storekeeper"_s);
    auto *search = editor->findChild<FormView *>(u"permissionSearch"_s);
    typeInto(search, &c->searchQuery, u"StOcK"_s);
    QVERIFY(!editor->shownGroups().contains(u"DASHBOARD"_s));
    QVERIFY(editor->shownGroups().contains(u"STOCK TRANSFER"_s));
    c->handleOnTap(u"Add Stock Transfer"_s);
    m_server.clearRequests();
    heldClick(editor->findChild<QWidget *>(u"roleSave"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"User Role Has Been Added"_s), stepWaitMs);
    QVERIFY(m_server.requestLog().contains(
        R"({"_id":null,"description":"","name":"Storekeeper","permissions":["Add Stock Transfer"],)"
        R"("inventoryAccessLocations":[],"voucherSeries":[]})"));
    QTRY_COMPARE_WITH_TIMEOUT(roles->tiles()->count(), before + 1, stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(usersPage(), stepWaitMs);
}

// The job sheets' fields open by the route with their reference; a new "text" field is created
// and listed.
void TestE2eUsers::customFieldsOfTheJobSheets()
{
    PageStack::push(routes::customFieldSettings, {.ref = u"jobSheet"_s});
    CustomFieldSettingsLargeView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<CustomFieldSettingsLargeView>(m_window.get())),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->grid()->model()->rowCount() == 6, stepWaitMs);
    QVERIFY(e2e::clickAction(page, u"Create Custom Field"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, dialogOnTop()), stepWaitMs);
    auto *c = Container::find<CreateCustomFieldController>();
    QVERIFY(c);
    typeInto(frame->findChild<FormView *>(u"fieldForm"_s), &c->fieldLabel, u"IMEI"_s);
    c->fieldType = u"text"_s;
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Custom Field Adding Success"_s),
                             stepWaitMs);
    QVERIFY(m_server.requestLog().contains(
        R"({"_id":null,"title":"IMEI","sortIndex":null,"type":"text","ref":"jobSheet",)"));
    QTRY_VERIFY_WITH_TIMEOUT(page->grid()->model()->rowCount() == 7, stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(usersPage(), stepWaitMs);
}

void TestE2eUsers::screenshotsAtBothSizes()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            QTest::qWait(500);
            screenshot(u"e2e_users_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
}

} // namespace tst_e2e_users

using tst_e2e_users::TestE2eUsers;

ORVANE_TEST_CUSTOM_MAIN(TestE2eUsers, e2e::runInOwnProfile<TestE2eUsers>)

#include "tst_e2e_users.moc"
