// The roles of "/user-roles" and the role editor of "/add-new-role": who may open them, the
// bodies the editor sends, the permission search and deletion after the question.
#include "app/core/container.h"
#include "app/modules/user_roles/controllers/add_new_role_controller.h"
#include "app/modules/user_roles/controllers/user_roles_controller.h"
#include "app/modules/user_roles/user_roles_screens.h"
#include "app/modules/user_roles/views/user_roles_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The cashier's role holds two permissions, a location and a voucher series; the other role
// has no description.
const QByteArray twoRoles = R"({"success":true,"data":[
 {"_id":"r1","name":"Cashier","description":"Counter staff",
  "permissions":["View Dashboard","View My Business"],"inventoryAccessLocations":["L1"],
  "voucherSeries":["V1"]},
 {"_id":"r2","name":"Technician"}]})";

} // namespace

class TstUserRoles : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    UserRolesController *roles() const { return Container::find<UserRolesController>(); }
    AddNewRoleController *editor() const { return Container::find<AddNewRoleController>(); }
    UserRolesView *openList(QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(routes::userRoles);
        UserRolesView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_navigator->findChild<UserRolesView *>();
            return view && roles() && roles()->rolesList.hasLoaded();
        });
        return view;
    }
    // The editor as the list opens it: a new role, or the role at `position`.
    AddNewRoleView *openEditor(std::optional<qsizetype> position, QSize size = QSize(1366, 768))
    {
        if (!openList(size))
            return nullptr;
        const QPointer<UserRolesController> list(roles());
        route_args::AddNewRole arguments{.callBack = [list] {
            if (list)
                list->getData();
        }};
        if (position) {
            arguments.isEditMode = true;
            arguments.role = roles()->rolesList.at(*position);
        }
        PageStack::push(routes::addNewRole, arguments);
        AddNewRoleView *view = nullptr;
        (void)QTest::qWaitFor([&] { return (view = m_navigator->findChild<AddNewRoleView *>()); });
        return view;
    }
    QByteArray sentBody(const QString &method, const QString &path) const
    {
        return m_session->requestsTo(method, path).value(0).body;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerUserRolesScreens();
        PermissionCheckerView::setDefaultChecker(
            [](const QStringList &permissions) { return SessionState::granted(permissions); });
    }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        m_session->server().onJson(u"GET"_s, u"user-role/all"_s, 200, twoRoles);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        // A load still on its way when the server goes would never end.
        if (roles())
            QTRY_VERIFY(!roles()->rolesList.isLoading());
        m_navigator.reset();
        m_session.reset();
    }

    // Both pages are for administrators: a user holding every permission is still refused,
    // with the back arrow.
    void administratorsOnly_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("roles") << routes::userRoles.toString();
        QTest::newRow("editor") << routes::addNewRole.toString();
    }
    void administratorsOnly()
    {
        QFETCH(QString, route);
        QStringList every;
        for (const UserRoleItemModel &item : permissionsList())
            every.append(item.name);
        m_session->signInAs(every);
        PageStack::push(route);
        PermissionCheckerView *gate = nullptr;
        QTRY_VERIFY((gate = m_navigator->findChild<PermissionCheckerView *>()));
        QVERIFY(!gate->isGranted());
        QVERIFY(gate->deniedPage());
        QVERIFY(look_test::missingFrom(gate, {u"Access Denied"_s}, {}).isEmpty());
    }

    // A tile per role; a role without a description says "N/A".
    void listedRoles()
    {
        UserRolesView *view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), u"User Roles"_s);
        QTRY_COMPARE(view->tiles()->count(), 2);
        QTRY_VERIFY(view->tiles()->tileAt(1));
        QVERIFY(look_test::missingFrom(view->tiles()->tileAt(1), {u"Technician"_s, u"N/A"_s}, {})
                    .isEmpty());
    }

    // A new role: no name is refused before anything is sent; then it is created with a null
    // id and empty lists, the editor closes and the list loads again.
    void newRole()
    {
        AddNewRoleView *view = openEditor(std::nullopt);
        QVERIFY(view);
        QCOMPARE(view->title(), u"Add New Role"_s);
        QVERIFY(!QCoro::waitFor(editor()->saveHandler()));
        QCOMPARE(m_session->toasts().texts(), QStringList{u"Please add a Name first"_s});
        QVERIFY(m_session->requestsTo(u"POST"_s, u"user-role/create"_s).isEmpty());

        m_session->server().onJson(u"POST"_s, u"user-role/create"_s, 200, R"({"success":true})");
        const qsizetype loads = m_session->requestsTo(u"GET"_s, u"user-role/all"_s).size();
        editor()->nameController = u"Manager"_s;
        editor()->descriptionController = u"Runs the shop"_s;
        TooggleSwichCardV2 *card = view->cardOf(u"View Dashboard"_s);
        QTRY_VERIFY(card->tile());
        QTest::mouseClick(card->tile()->switchButton()->switchFace(), Qt::LeftButton);
        QVERIFY(card->value());
        QVERIFY(QCoro::waitFor(editor()->saveHandler()));
        QCOMPARE(sentBody(u"POST"_s, u"user-role/create"_s),
                 QByteArray(R"({"_id":null,"description":"Runs the shop","name":"Manager",)"
                            R"("permissions":["View Dashboard"],"inventoryAccessLocations":[],)"
                            R"("voucherSeries":[]})"));
        QCOMPARE(m_session->toasts().texts().last(), u"User Role Has Been Added"_s);
        QTRY_VERIFY(!m_navigator->findChild<AddNewRoleView *>());
        QTRY_COMPARE(m_session->requestsTo(u"GET"_s, u"user-role/all"_s).size(), loads + 1);
    }

    // An edit works on a copy: a permission switched off and on again goes to the end, the
    // locations unticked are sent as none, and a refusal keeps the editor and the listed role.
    void editingARole_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("saved");
        QTest::newRow("granted") << QByteArray(R"({"success":true})") << true;
        QTest::newRow("refused") << QByteArray(R"({"success":false})") << false;
    }
    void editingARole()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, saved);
        AddNewRoleView *view = openEditor(0);
        QVERIFY(view);
        QCOMPARE(view->title(), u"Edit New Role"_s);
        QCOMPARE(editor()->nameController(), u"Cashier"_s);
        QCOMPARE(editor()->selectedLocations.size(), 1);
        QVERIFY(view->cardOf(u"View Dashboard"_s)->value());
        editor()->handleOnTap(u"View Dashboard"_s);
        QVERIFY(!view->cardOf(u"View Dashboard"_s)->value());
        editor()->handleOnTap(u"View Dashboard"_s);
        editor()->selectedLocations.assign({});
        QCOMPARE(roles()->rolesList.at(0).permissions,
                 (QList<QString>{u"View Dashboard"_s, u"View My Business"_s}));
        m_session->server().onJson(u"PATCH"_s, u"user-role/update"_s, 200, reply);
        QCOMPARE(QCoro::waitFor(editor()->saveHandler()), saved);
        QCOMPARE(sentBody(u"PATCH"_s, u"user-role/update"_s),
                 QByteArray(R"({"_id":"r1","description":"Counter staff","name":"Cashier",)"
                            R"("permissions":["View My Business","View Dashboard"],)"
                            R"("inventoryAccessLocations":[],"voucherSeries":["V1"]})"));
        if (saved) {
            QCOMPARE(m_session->toasts().texts().last(), u"User Role Has Been Updated"_s);
            QTRY_VERIFY(!m_navigator->findChild<AddNewRoleView *>());
        } else {
            QVERIFY(m_navigator->findChild<AddNewRoleView *>());
            QCOMPARE(editor()->nameController(), u"Cashier"_s);
            QCOMPARE(roles()->rolesList.at(0).inventoryAccessLocations, QList<QString>{u"L1"_s});
        }
    }

    // The search keeps the entries whose name or description holds the text in any letter
    // case, in their groups; a group without one goes; an empty search shows all 22 again.
    // The page each stroke paints is laid out: the cards shown stand inside their group's panel
    // without covering one another, the panels one below the other, and the whole catalogue
    // back stands where it first stood, in two columns or in one.
    void permissionSearch_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("two columns") << QSize(1366, 768);
        QTest::newRow("one column") << QSize(700, 900);
    }
    void permissionSearch()
    {
        QFETCH(QSize, size);
        AddNewRoleView *view = openEditor(std::nullopt, size);
        QVERIFY(view);
        QCOMPARE(view->shownGroups().size(), 22);
        QCOMPARE(view->shownPermissions().size(), 122);
        const auto placed = [view](QWidget *widget) {
            return QRect(widget->mapTo(view, QPoint()), widget->size());
        };
        // The page as first laid out.
        QTRY_VERIFY(!view->cardOf(permissionsList().constFirst().name)->size().isEmpty());
        QCoreApplication::processEvents();
        QHash<QString, QRect> first;
        for (const UserRoleItemModel &item : permissionsList())
            first.insert(item.name, placed(view->cardOf(item.name)));
        // The first card that left its place, with where it stood and where it stands.
        const auto moved = [&] {
            for (const UserRoleItemModel &item : permissionsList()) {
                const QRect now = placed(view->cardOf(item.name));
                if (now != first.value(item.name))
                    return u"%1 from %2,%3 %4x%5 to %6,%7 %8x%9"_s.arg(item.name)
                        .arg(first.value(item.name).x())
                        .arg(first.value(item.name).y())
                        .arg(first.value(item.name).width())
                        .arg(first.value(item.name).height())
                        .arg(now.x())
                        .arg(now.y())
                        .arg(now.width())
                        .arg(now.height());
            }
            return QString();
        };
        auto *search = qobject_cast<QLineEdit *>(
            view->findChild<FormView *>(u"permissionSearch"_s)->firstInput());
        QCOMPARE(search->placeholderText(), u"Search Permission..."_s);
        QTest::keyClicks(search, u"StOcK"_s);
        // What the stroke left for the next frame (the scrolled page takes its new height then).
        QCoreApplication::processEvents();
        const QStringList shown = view->shownPermissions();
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.size() < 122);
        for (const UserRoleItemModel &item : permissionsList()) {
            const bool matches = item.name.contains(u"stock"_s, Qt::CaseInsensitive) ||
                                 item.description.contains(u"stock"_s, Qt::CaseInsensitive);
            QCOMPARE(shown.contains(item.name), matches);
        }
        QVERIFY(view->shownGroups().contains(u"STOCK TRANSFER"_s));
        QVERIFY(!view->shownGroups().contains(u"DASHBOARD"_s));

        // A card's parent holds its group's grid, whose parent is the titled panel.
        QRect previousPanel;
        QList<QRect> cards;
        for (const QString &name : shown) {
            QWidget *card = view->cardOf(name);
            const QRect panel = placed(card->parentWidget()->parentWidget());
            const QRect at = placed(card);
            QVERIFY2(panel.contains(at), qPrintable(name));
            for (const QRect &other : std::as_const(cards))
                QVERIFY2(!other.intersects(at), qPrintable(name));
            cards.append(at);
            if (panel != previousPanel) {
                QVERIFY2(previousPanel.isNull() || panel.top() > previousPanel.bottom(),
                         qPrintable(name));
                previousPanel = panel;
            }
        }

        // Back letter by letter: the strokes that bring most of the catalogue back.
        for (int stroke = 0; stroke < 5; ++stroke)
            QTest::keyClick(search, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QCOMPARE(view->shownGroups().size(), 22);
        QCOMPARE(view->shownPermissions().size(), 122);
        QCOMPARE(moved(), QString());
        QTest::keyClicks(search, u"st"_s);
        search->clear();
        QCoreApplication::processEvents();
        QCOMPARE(view->shownPermissions().size(), 122);
        QCOMPARE(moved(), QString());
    }

    // Each failure is told once, by the screen: the list's load in the standard text; a save or
    // a delete that did not reach a granted reply in the standard text, a save then naming what
    // failed; a refusal ("success": false) keeps the editor without a word. The editor stays.
    void failuresAreToldOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        const QByteArray down = R"({"response":"Server down"})";
        const QByteArray refused = R"({"success":false,"response":"Role in use"})";
        QTest::newRow("list") << u"list"_s << 500 << down << QStringList{u"Server down"_s};
        QTest::newRow("create failed")
            << u"create"_s << 500 << down
            << QStringList{u"Server down"_s, u"User Role Creation Failed"_s};
        QTest::newRow("update failed")
            << u"update"_s << 500 << down
            << QStringList{u"Server down"_s, u"User Role Update Failed"_s};
        QTest::newRow("update refused") << u"update"_s << 200 << refused << QStringList();
        QTest::newRow("delete failed")
            << u"delete"_s << 500 << down << QStringList{u"Server down"_s};
        QTest::newRow("delete refused") << u"delete"_s << 200 << refused << QStringList();
    }
    void failuresAreToldOnce()
    {
        QFETCH(QString, what);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        if (what == u"list"_s) {
            m_session->server().onJson(u"GET"_s, u"user-role/all"_s, status, reply);
            QVERIFY(openList());
            QTRY_VERIFY(roles()->rolesList.error().has_value());
            QCoreApplication::processEvents();
            QCOMPARE(m_session->toasts().texts(), toasts);
            return;
        }
        AddNewRoleView *view = openEditor(what == u"create"_s ? std::nullopt : std::optional(1));
        QVERIFY(view);
        m_session->toasts().clear();
        if (what == u"delete"_s) {
            m_session->server().onJson(u"DELETE"_s, u"user-role/delete/r2"_s, status, reply);
            QCoro::Task<bool> removing = editor()->deleteHandler();
            CustomDialogue *question = nullptr;
            QTRY_VERIFY((question = dialog_test::surface(u"confirmationPopupDialogue"_s)));
            dialog_test::button(question, u"Yes"_s)->click();
            // The question stays open after a failure: it is closed by hand.
            QTRY_COMPARE(m_session->requestsTo(u"DELETE"_s, u"user-role/delete/r2"_s).size(), 1);
            QTRY_COMPARE(m_session->toasts().texts(), toasts);
            // "No" is held while the call runs, and a refusal tells nothing to wait for: the
            // answer is in once the buttons are given back.
            if (CustomDialogue *open = dialog_test::surface(u"confirmationPopupDialogue"_s)) {
                QTRY_VERIFY(dialog_test::button(open, u"No"_s)->isEnabled());
                dialog_test::button(open, u"No"_s)->click();
            }
            QVERIFY(!QCoro::waitFor(std::move(removing)));
        } else {
            const QString path =
                what == u"create"_s ? u"user-role/create"_s : u"user-role/update"_s;
            m_session->server().onJson(what == u"create"_s ? u"POST"_s : u"PATCH"_s, path, status,
                                       reply);
            editor()->nameController = u"Manager"_s;
            QVERIFY(!QCoro::waitFor(editor()->saveHandler()));
            QCOMPARE(m_session->toasts().texts(), toasts);
        }
        QCoreApplication::processEvents();
        QCOMPARE(m_session->toasts().texts(), toasts);
        QVERIFY(m_navigator->findChild<AddNewRoleView *>());
    }

    // "No" keeps the role; "Yes" deletes it and closes the editor. The small arrangement
    // offers no Delete.
    void deletingARole()
    {
        AddNewRoleView *view = openEditor(1);
        QVERIFY(view);
        QVERIFY(view->findChild<QWidget *>(u"roleDelete"_s));
        m_session->server().onJson(u"DELETE"_s, u"user-role/delete/r2"_s, 200,
                                   R"({"success":true})");
        for (const QString &answer : {u"No"_s, u"Yes"_s}) {
            QCoro::Task<bool> removing = editor()->deleteHandler();
            CustomDialogue *question = nullptr;
            QTRY_VERIFY((question = dialog_test::surface(u"confirmationPopupDialogue"_s)));
            QVERIFY(look_test::missingFrom(question, {u"Are you sure?"_s}, {}).isEmpty());
            dialog_test::button(question, answer)->click();
            QCOMPARE(QCoro::waitFor(std::move(removing)), answer == u"Yes"_s);
        }
        QCOMPARE(m_session->requestsTo(u"DELETE"_s, u"user-role/delete/r2"_s).size(), 1);
        QCOMPARE(m_session->toasts().texts().last(), u"User Role Has Been Deleted"_s);
        QTRY_VERIFY(!m_navigator->findChild<AddNewRoleView *>());

        AddNewRoleView *small = openEditor(1, QSize(700, 900));
        QVERIFY(small);
        QVERIFY(!small->findChild<QWidget *>(u"roleDelete"_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString name =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        QVERIFY(openList(size));
        QTest::qWait(50);
        QVERIFY(look_test::missingFrom(m_navigator.get(), {u"User Roles"_s, u"Cashier"_s}, {})
                    .isEmpty());
        look_test::saveScreenshot(m_navigator.get(), u"user-roles-" + name);
        QVERIFY(openEditor(0, size));
        QTest::qWait(50);
        QVERIFY(look_test::missingFrom(
                    m_navigator.get(),
                    {u"Edit New Role"_s, u"DASHBOARD"_s, u"View Dashboard"_s, u"Voucher Series"_s},
                    {})
                    .isEmpty());
        look_test::saveScreenshot(m_navigator.get(), u"role-editor-" + name);
    }
};

ORVANE_TEST_MAIN(TstUserRoles)
#include "tst_user_roles.moc"
