// Table maintenance as an administrator drives it: the two grids and their shared page size, the
// group dialog, and the table form that "Add Table" and a row's edit button open.
#include "../../widgets/look_test_support.h"
#include "app/core/provided.h"
#include "app/modules/add_table/add_table_screens.h"
#include "app/modules/add_table/controllers/add_table_controller.h"
#include "app/modules/add_table/views/add_table_view.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/table_management/controllers/table_management_controller.h"
#include "app/modules/table_management/table_management_screens.h"
#include "app/modules/table_management/views/table_management_view.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/modules/tables/tables_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "support/found.h"
#include "support/test_main.h"
#include "tables_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tables_test;

namespace {

const QByteArray groupsReply =
    R"({"data":[{"_id":"g1","business":"b1","name":"G1","location":"L1"},)"
    R"({"_id":"g2","business":"b1","name":"G2","location":"L1"}]})";

QStringList gridCells(const DataGrid *grid, const QString &field)
{
    const int column = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, column));
    return texts;
}

void clickGridEdit(DataGrid *grid, int row)
{
    const QModelIndex index = grid->model()->index(row, grid->model()->columnOf(u"action"_s));
    grid->view()->scrollTo(index);
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      grid->view()->visualRect(index).center());
}

void choosePageSize(DataGrid *grid, const QString &choice)
{
    QComboBox *sizes = grid->pager()->perPage();
    const int index = sizes->findText(choice);
    sizes->setCurrentIndex(index);
    Q_EMIT sizes->activated(index);
}

void typeIntoField(QWidget *input, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(input);
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class TstTableManagement : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    TableManagementView *openScreen()
    {
        PageStack::push(routes::tableManagement);
        const QList<PermissionCheckerView *> gates =
            m_navigator->findChildren<PermissionCheckerView *>();
        auto *view = gates.isEmpty() ? nullptr : gates.last()->findChild<TableManagementView *>();
        if (view &&
            !QTest::qWaitFor([view] { return view->state() == ScreenBase::State::content; }))
            return nullptr;
        return view;
    }
    AddTableView *form() const
    {
        const QList<AddTableView *> forms = m_navigator->findChildren<AddTableView *>();
        return forms.isEmpty() ? nullptr : forms.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The orders feature's list, as the stand-ins' module provides it in the program.
        provided::provide<OrderListSource>([]() -> OrderListSource * {
            if (auto *orders = Container::find<OrdersController>())
                return orders;
            return Container::put(new OrdersController(false, nullptr));
        });
        registerTablesScreens();
        registerTableManagementScreens();
        registerAddTableScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"table"_s, 200,
                                  tablesJson({u"T1:g1:4"_s, u"T2:g2:2"_s, u"T3::6"_s}));
        m_session.server().onJson(u"GET"_s, u"table/group"_s, 200, groupsReply);
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, ordersPage({}, 0, 0));
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_navigator.reset();
        Container::reset();
        m_session.stop();
    }

    // Both grids list what the server sent; a table without a group has an empty "Group".
    void gridsListTablesAndGroups()
    {
        TableManagementView *view = openScreen();
        QVERIFY(view);
        QCOMPARE(view->title(), u"Management Options"_s);
        QCOMPARE(view->actionTitles(), (QStringList{u"Refresh"_s, u"Add Group"_s, u"Add Table"_s}));
        QTRY_COMPARE(gridCells(view->tablesGrid(), u"name"_s),
                     (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
        QCOMPARE(gridCells(view->tablesGrid(), u"sn"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(gridCells(view->tablesGrid(), u"group"_s), (QStringList{u"G1"_s, u"G2"_s, {}}));
        QCOMPARE(gridCells(view->tablesGrid(), u"chairs"_s), (QStringList{u"4"_s, u"2"_s, u"6"_s}));
        QCOMPARE(gridCells(view->tablesGrid(), u"shape"_s).first(), u"Rectangle"_s);
        QVERIFY(view->tablesGrid()->view()->isColumnHidden(0));

        SegmentedControlWithActions *tabs = view->tabStrip();
        QCOMPARE(tabs->label(0), u"Tables"_s);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->segmentRect(1).center());
        QTRY_VERIFY(view->shownGrid() == view->groupsGrid());
        QTRY_COMPARE(gridCells(view->groupsGrid(), u"name"_s), (QStringList{u"G1"_s, u"G2"_s}));
    }

    void noTablesIsNoRowsAndNoPages()
    {
        m_session.server().onJson(u"GET"_s, u"table"_s, 200, R"({"data":[]})");
        TableManagementView *view = openScreen();
        QVERIFY(view);
        QCOMPARE(view->tablesGrid()->model()->rowCount(), 0);
        QCOMPARE(view->tablesGrid()->state().pageCount(), 0);
        choosePageSize(view->tablesGrid(), u"All"_s);
        QCOMPARE(view->tablesGrid()->model()->rowCount(), 0);
    }

    // "All" shows every group on one page, and the choice holds on the other tab.
    void pageSizeCarriesOver()
    {
        QStringList many;
        for (int i = 1; i <= 30; ++i)
            many.append(QStringLiteral(R"({"_id":"g%1","name":"Group %1"})").arg(i));
        m_session.server().onJson(u"GET"_s, u"table/group"_s, 200,
                                  (u"{\"data\":["_s + many.join(u',') + u"]}"_s).toUtf8());
        TableManagementView *view = openScreen();
        QVERIFY(view);
        view->controller<TableManagementController>()->selectedTab = 1;
        QTRY_COMPARE(view->groupsGrid()->model()->rowCount(), 25);
        choosePageSize(view->groupsGrid(), u"All"_s);
        QTRY_COMPARE(view->groupsGrid()->model()->rowCount(), 30);
        QCOMPARE(view->groupsGrid()->state().pageCount(), 1);
        choosePageSize(view->groupsGrid(), u"50"_s);
        view->controller<TableManagementController>()->selectedTab = 0;
        QCOMPARE(view->tablesGrid()->pager()->perPage()->currentText(), u"50"_s);
    }

    void nonAdministratorsAreRefused()
    {
        m_session.signInAs({u"View Tables"_s});
        for (QStringView route : {routes::tableManagement.name, routes::addTable.name}) {
            PageStack::push(route);
            QTRY_VERIFY(m_navigator->currentRoute() == route);
            auto *gate = m_navigator->findChildren<PermissionCheckerView *>().last();
            QVERIFY(gate->deniedPage());
        }
        QVERIFY(!m_navigator->findChild<TableManagementView *>());
        QVERIFY(m_session.requestsTo(u"GET"_s, u"table/group"_s).isEmpty());
    }

    // The group dialog sends the group as written, "_id" empty for a new one; the grids keep
    // the old list until refreshed.
    void groupDialogSaves_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("new") << false
                             << QByteArray(R"({"_id":"","business":null,"name":"Garden",)"
                                           R"("location":"L1","createdAt":null,"updatedAt":null})")
                             << u"Successfully added"_s;
        QTest::newRow("rename") << true
                                << QByteArray(R"({"_id":"g2","business":null,"name":"Garden",)"
                                              R"("location":"L1","createdAt":null,)"
                                              R"("updatedAt":null})")
                                << u"Successfully updated"_s;
    }
    void groupDialogSaves()
    {
        QFETCH(bool, edit);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        TableManagementView *view = openScreen();
        QVERIFY(view);
        auto *c = view->controller<TableManagementController>();
        if (edit) {
            c->selectedTab = 1;
            QTRY_COMPARE(view->groupsGrid()->model()->rowCount(), 2);
            clickGridEdit(view->groupsGrid(), 1);
        } else {
            c->addTableGroup();
        }
        QPointer<CustomDialogue> dialog;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QVERIFY(!dialog->isDismissible());
        auto *form = dialog->findChild<FormView *>();
        auto *name = qobject_cast<QLineEdit *>(form->inputOf(&c->groupName));
        QCOMPARE(name->text(), edit ? u"G2"_s : QString());
        QCOMPARE(name->placeholderText(), u"Group Name"_s);
        typeIntoField(name, u"Garden"_s);

        m_session.server().onJson(edit ? u"PATCH"_s : u"POST"_s, u"table/group"_s, 200,
                                  R"({"success":false})");
        QTest::mouseClick(dialog->findChild<SaveButton *>(), Qt::LeftButton);
        QTRY_COMPARE(m_session.requestsTo(edit ? u"PATCH"_s : u"POST"_s, u"table/group"_s).size(),
                     1);
        QTRY_VERIFY(!dialog->findChild<DialogFrame *>()->saveAction()->isRunning());
        QVERIFY(dialog);
        QCOMPARE(name->text(), u"Garden"_s);

        m_session.server().onJson(edit ? u"PATCH"_s : u"POST"_s, u"table/group"_s, 200,
                                  R"({"success":true})");
        QTest::mouseClick(dialog->findChild<SaveButton *>(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        const auto sent = m_session.requestsTo(edit ? u"PATCH"_s : u"POST"_s, u"table/group"_s);
        QCOMPARE(sent.last().body, body);
        QVERIFY(m_session.toasts().texts().contains(toast));
        QCOMPARE(c->tableGroups().size(), 2);
        QCOMPARE(c->tableGroups().last().name, std::optional(u"G2"_s));
    }

    // The chairs take digits only as typed; a count left empty is refused under its field, with
    // no toast, and nothing is sent.
    void formRefusesBadChairs_data()
    {
        QTest::addColumn<QString>("chairs");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << u"x-"_s;
    }
    void formRefusesBadChairs()
    {
        QFETCH(QString, chairs);
        TableManagementView *view = openScreen();
        QVERIFY(view);
        view->controller<TableManagementController>()->openTableForm();
        QTRY_VERIFY(form());
        AddTableView *page = form();
        auto *c = page->controller<AddTableController>();
        QCOMPARE(page->title(), u"Add New Table"_s);
        typeIntoField(page->formView()->inputOf(&c->name), u"T7"_s);
        if (!chairs.isEmpty())
            typeIntoField(page->formView()->inputOf(&c->chairs), chairs);
        QCOMPARE(qobject_cast<QLineEdit *>(page->formView()->inputOf(&c->chairs))->text(),
                 QString());
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        auto *editor = qobject_cast<CustomInputFormField *>(page->formView()->editorOf(&c->chairs));
        QTRY_COMPARE(editor->errorText(), u"No Of Chairs Is Required"_s);
        QVERIFY(m_session.toasts().isEmpty());
        QVERIFY(m_session.requestsTo(u"POST"_s, u"table"_s).isEmpty());
        QCOMPARE(m_navigator->currentRoute(), u"/add-table"_s);
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/table-management"_s);
    }

    // A new table without a group, and an edited one moved to a group: the body the server
    // receives, "Success", the form gone, both grids and the open board reloaded.
    void formSavesTheTable_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("new without group")
            << false
            << QByteArray(R"({"_id":null,"business":null,"location":"L1","name":"T7",)"
                          R"("shape":"Rectangle","chairs":4,"parentGroup":{"_id":"",)"
                          R"("business":null,"name":null,"location":null,"createdAt":null,)"
                          R"("updatedAt":null}})");
        QTest::newRow("edited into a group")
            << true
            << QByteArray(R"({"_id":"T3","business":null,"location":"L1","name":"T7",)"
                          R"("shape":"Rectangle","chairs":4,"parentGroup":{"_id":"g2",)"
                          R"("business":null,"name":null,"location":null,"createdAt":null,)"
                          R"("updatedAt":null}})");
    }
    void formSavesTheTable()
    {
        QFETCH(bool, edit);
        QFETCH(QByteArray, body);
        // The board is open under the maintenance screen.
        PageStack::push(routes::tables);
        QTRY_VERIFY(Container::isPrepared<TablesController>());
        TableManagementView *view = openScreen();
        QVERIFY(view);
        QTRY_COMPARE(view->tablesGrid()->model()->rowCount(), 3);
        if (edit)
            clickGridEdit(view->tablesGrid(), 2);
        else
            view->controller<TableManagementController>()->openTableForm();
        QTRY_VERIFY(form());
        AddTableView *page = form();
        auto *c = page->controller<AddTableController>();
        QCOMPARE(page->title(), edit ? u"Edit Table"_s : u"Add New Table"_s);
        auto *chairs = qobject_cast<QLineEdit *>(page->formView()->inputOf(&c->chairs));
        QCOMPARE(chairs->text(), edit ? u"6"_s : QString());
        QTRY_COMPARE(c->tableGroups().size(), 2);
        typeIntoField(page->formView()->inputOf(&c->name), u"T7"_s);
        // Down moves on from the name, Up comes back.
        QTest::keyClick(page->formView()->inputOf(&c->name), Qt::Key_Down);
        QVERIFY(page->formView()->inputOf(&c->parentGroup)->hasFocus());
        if (edit) {
            auto *group = qobject_cast<QComboBox *>(page->formView()->inputOf(&c->parentGroup));
            QVERIFY(group);
            group->setCurrentIndex(group->findText(u"G2"_s));
            Q_EMIT group->activated(group->currentIndex());
        }
        typeIntoField(chairs, u"4"_s);
        QTest::keyClick(chairs, Qt::Key_Up);
        QVERIFY(page->formView()->inputOf(&c->parentGroup)->hasFocus());

        const qsizetype tableLoads = m_session.requestsTo(u"GET"_s, u"table"_s).size();
        m_session.server().onJson(edit ? u"PATCH"_s : u"POST"_s, u"table"_s, 200,
                                  R"({"success":true})");
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/table-management"_s);
        const auto sent = m_session.requestsTo(edit ? u"PATCH"_s : u"POST"_s, u"table"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, body);
        QVERIFY(m_session.toasts().texts().contains(u"Success"_s));
        // The board's load and the two grids' loads.
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"table"_s).size(), tableLoads + 2);
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"table/group"_s).size(), 3);
    }

    // A failed load is told once, by the screen over it: the server's text, then the name of
    // the list that failed; the other list still shows.
    void failedListsAreToldOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("tables") << u"table"_s << QStringList{u"Down"_s, u"Table Get Failed"_s};
        QTest::newRow("groups") << u"table/group"_s
                                << QStringList{u"Down"_s, u"Table Group Get Failed"_s};
    }
    void failedListsAreToldOnce()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, told);
        m_session.server().onJson(u"GET"_s, path, 500, R"({"response":"Down"})");
        PageStack::push(routes::tableManagement);
        QTRY_VERIFY(m_navigator->findChild<TableManagementView *>());
        auto *c = m_navigator->findChild<TableManagementView *>()
                      ->controller<TableManagementController>();
        QTRY_COMPARE(m_session.toasts().texts(), told);
        QTRY_COMPARE(path == u"table"_s ? c->tableGroups().size() : c->tables().size(),
                     path == u"table"_s ? 2 : 3);
        QTest::qWait(50);
        QCOMPARE(m_session.toasts().texts(), told);
    }

    // A save the server refuses is told once, the server's text then what failed, and the
    // dialog or the form stays with what was typed; a group answered "success": false stays
    // and says nothing.
    void refusedSavesAreToldOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("told");
        const QByteArray taken = R"({"response":"Name taken"})";
        QTest::newRow("new group")
            << u"group"_s << false << 400 << taken
            << QStringList{u"Name taken"_s, u"Table Group Creating Failed"_s};
        QTest::newRow("renamed group")
            << u"group"_s << true << 400 << taken
            << QStringList{u"Name taken"_s, u"Table Group Update Failed"_s};
        QTest::newRow("group not taken")
            << u"group"_s << false << 200 << QByteArray(R"({"success":false})") << QStringList{};
        QTest::newRow("new table") << u"table"_s << false << 400 << taken
                                   << QStringList{u"Name taken"_s, u"Table Creating Failed"_s};
        QTest::newRow("edited table") << u"table"_s << true << 400 << taken
                                      << QStringList{u"Name taken"_s, u"Table Update Failed"_s};
    }
    void refusedSavesAreToldOnce()
    {
        QFETCH(QString, what);
        QFETCH(bool, edit);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, told);
        TableManagementView *view = openScreen();
        QVERIFY(view);
        auto *c = view->controller<TableManagementController>();
        const QString method = edit ? u"PATCH"_s : u"POST"_s;
        if (what == u"group"_s) {
            if (edit) {
                c->selectedTab = 1;
                QTRY_COMPARE(view->groupsGrid()->model()->rowCount(), 2);
                clickGridEdit(view->groupsGrid(), 1);
            } else {
                c->addTableGroup();
            }
            QPointer<CustomDialogue> dialog;
            QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
            auto *name =
                qobject_cast<QLineEdit *>(dialog->findChild<FormView *>()->inputOf(&c->groupName));
            typeIntoField(name, u"Garden"_s);
            m_session.server().onJson(method, u"table/group"_s, status, reply);
            QTest::mouseClick(dialog->findChild<SaveButton *>(), Qt::LeftButton);
            QTRY_COMPARE(m_session.requestsTo(method, u"table/group"_s).size(), 1);
            QTRY_VERIFY(!dialog->findChild<DialogFrame *>()->saveAction()->isRunning());
            QVERIFY(dialog);
            QCOMPARE(name->text(), u"Garden"_s);
        } else {
            QTRY_COMPARE(view->tablesGrid()->model()->rowCount(), 3);
            if (edit)
                clickGridEdit(view->tablesGrid(), 2);
            else
                c->openTableForm();
            QTRY_VERIFY(form());
            AddTableView *page = form();
            auto *table = page->controller<AddTableController>();
            QTRY_COMPARE(table->tableGroups().size(), 2);
            typeIntoField(page->formView()->inputOf(&table->name), u"T7"_s);
            typeIntoField(page->formView()->inputOf(&table->chairs), u"4"_s);
            m_session.server().onJson(method, u"table"_s, status, reply);
            QTest::mouseClick(page->saveButton(), Qt::LeftButton);
            QTRY_COMPARE(m_session.requestsTo(method, u"table"_s).size(), 1);
            QTRY_VERIFY(!table->isLoading());
            QCOMPARE(m_navigator->currentRoute(), u"/add-table"_s);
        }
        QTest::qWait(50);
        QCOMPARE(m_session.toasts().texts(), told);
    }

    // The table form's groups that fail to load are told once, and the form still opens.
    void formsFailedGroupsAreToldOnce()
    {
        TableManagementView *view = openScreen();
        QVERIFY(view);
        auto *c = view->controller<TableManagementController>();
        QTRY_COMPARE(c->tableGroups().size(), 2);
        QVERIFY(m_session.toasts().isEmpty());
        m_session.server().onJson(u"GET"_s, u"table/group"_s, 404, R"({"response":"Gone"})");
        c->openTableForm();
        QTRY_VERIFY(form());
        QTRY_COMPARE(m_session.toasts().texts(),
                     (QStringList{u"Gone"_s, u"Table Group Get Failed"_s}));
        QTest::qWait(50);
        QCOMPARE(m_session.toasts().texts(), (QStringList{u"Gone"_s, u"Table Group Get Failed"_s}));
        QVERIFY(form()->controller<AddTableController>()->tableGroups().isEmpty());
    }

    void screensLook_data() { look_test::addLookRows(); }
    void screensLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_navigator->resize(size);
        TableManagementView *view = openScreen();
        QVERIFY(view);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        QTRY_COMPARE(view->tablesGrid()->model()->rowCount(), 3);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"table_management_"_s + suffix);
        view->controller<TableManagementController>()->addTableGroup(u"g1"_s, u"G1"_s);
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(300);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"table_group_dialog_"_s + suffix);
        CustomDialogue::closeWith(CustomDialogue::topmost()->view(), {});
        clickGridEdit(view->tablesGrid(), 0);
        QTRY_VERIFY(form());
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(), u"table_form_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstTableManagement)
#include "tst_table_management.moc"
