// The projects' masters over the fake server: the groups table and its form with the body it
// sends, the stages and stage groups in their master grids, the stage form, the stage-group form
// with its entry row and the task-lines page it opens, the task dialog and the task cards, and
// the screens in both themes at both sizes.
#include "app/core/container.h"
#include "app/modules/add_new_project_group/add_new_project_group_screens.h"
#include "app/modules/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/modules/add_project_stage/add_project_stage_screens.h"
#include "app/modules/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/modules/add_project_stage_group/add_project_stage_group_screens.h"
#include "app/modules/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/add_project_stage_group/controllers/add_task_line_controller.h"
#include "app/modules/add_project_stage_group/views/add_project_stage_group_view.h"
#include "app/modules/add_project_stage_group/widgets/add_task_line_view.h"
#include "app/modules/add_project_stage_group/widgets/project_task_widget.h"
#include "app/modules/project_groups/controllers/project_groups_controller.h"
#include "app/modules/project_groups/project_groups_screens.h"
#include "app/modules/project_groups/views/project_groups_view.h"
#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/modules/project_stage_groups/project_stage_groups_screens.h"
#include "app/modules/project_stage_groups/views/project_stage_groups_view.h"
#include "app/modules/project_stages/controllers/project_stages_controller.h"
#include "app/modules/project_stages/project_stages_screens.h"
#include "app/modules/project_stages/views/project_stages_view.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace project_masters_test {

using Task = project_stage_group_model::StageGroupTask;

QByteArray listReply(const QByteArrayList &rows)
{
    return R"({"success":true,"data":[)" + rows.join(',') + "]}";
}

QByteArray stage(int n, const QByteArray &name = {})
{
    const QByteArray id = "S" + QByteArray::number(n);
    return R"({"_id":")" + id + R"(","name":")" +
           (name.isEmpty() ? "Stage " + QByteArray::number(n) : name) +
           R"(","addedBy":"U1","description":"About )" + QByteArray::number(n) + R"("})";
}

QByteArray stages(int count)
{
    QByteArrayList rows;
    for (int n = 1; n <= count; ++n)
        rows.append(stage(n, n == 1 ? "Design" : n == 2 ? "Build" : QByteArray()));
    return listReply(rows);
}

const QByteArray stageGroupsReply =
    listReply({R"({"_id":"SG1","business":"b1","name":"Fit-out","isPrivate":true,"stageLines":[)"
               R"({"stage":)" +
                   stage(1, "Design") +
                   R"(,"percentage":40,"tasks":[]},)"
                   R"({"stage":)" +
                   stage(2, "Build") + R"(,"percentage":60,"tasks":[]}]})",
               R"({"_id":"SG2","name":"Empty","isPrivate":true})"});

// The second group was stored before groups had a parent.
const QByteArray groups = listReply(
    {R"({"_id":"G1","name":"Interiors","description":"Fit-outs","isChild":false,"parant":null})",
     R"({"_id":"G2","name":"Maintenance"})"});

QStringList column(RecordGrid<ProjectStageModel> *grid, const QString &field)
{
    QStringList out;
    const int at = grid->model()->columnOf(field);
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        out.append(grid->model()->text(row, at));
    return out;
}

QStringList numbers(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(QString::number(n));
    return out;
}

Task task(const QString &title, QList<Task> children = {})
{
    Task t;
    t.title = title;
    t.priority = u"Low"_s;
    t.childTasks = std::move(children);
    return t;
}

} // namespace project_masters_test

using namespace project_masters_test;

class TstProjectMasters : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, QSize size = {1366, 768})
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       fixture.server().onJson(u"GET"_s, u"project/group"_s, 200, groups);
                       fixture.server().onJson(u"GET"_s, u"project/stage/get/all"_s, 200,
                                               stages(30));
                       fixture.server().onJson(u"GET"_s, u"project/stage-group/get/all"_s, 200,
                                               stageGroupsReply);
                       const QByteArray kept = R"({"success":true,"data":{"_id":"G9","name":"X"}})";
                       fixture.server().onJson(u"POST"_s, u"project/group"_s, 200, kept);
                       fixture.server().onJson(u"PATCH"_s, u"project/group"_s, 200, kept);
                       const QByteArray done = R"({"success":true,"data":null})";
                       fixture.server().onJson(u"POST"_s, u"project/stage/create"_s, 200, done);
                       fixture.server().onJson(u"PATCH"_s, u"project/stage/update/S1"_s, 200, done);
                       fixture.server().onJson(u"POST"_s, u"project/stage-group/create"_s, 200,
                                               done);
                       fixture.server().onJson(u"PATCH"_s, u"project/stage-group/update/SG1"_s, 200,
                                               done);
                       return true;
                   },
                   route) &&
               m_visit->resize(size);
    }
    SessionFixture &session() { return *m_visit->session; }
    QList<FakeServer::Request> sent(const QString &method, const QString &path)
    {
        return session().requestsTo(method, path);
    }
    template<typename V>
    V *shown()
    {
        V *view = nullptr;
        (void)QTest::qWaitFor(
            [&] { return found(view, qobject_cast<V *>(m_visit->navigator->currentWidget())); });
        return view;
    }
    // Waits for the list's load to be over.
    template<typename C>
    bool loaded(C *c, const api::ListBase &list)
    {
        return c && QTest::qWaitFor([&] { return list.hasLoaded() && !list.isLoading(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerProjectGroupsScreens();
        registerProjectStagesScreens();
        registerProjectStageGroupsScreens();
        registerAddNewProjectGroupScreens();
        registerAddProjectStageScreens();
        registerAddProjectStageGroupScreens();
    }
    void cleanup() { m_visit.reset(); }

    // The group form sends its five keys in the server's order, as typed; an edited group that
    // never had a parent goes as a child of none; the list loads again whenever the form goes.
    void groupForm_data()
    {
        QTest::addColumn<int>("edited"); // the row edited; -1 for a new group
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("new, no description")
            << -1 << u"X"_s << u"POST"_s
            << QByteArray(R"({"_id":null,"name":"X","description":"","isChild":true,"parant":""})")
            << u"Project Group Created successfully"_s;
        QTest::newRow("quotes and emoji as typed")
            << -1 << u"Say \"hi\" 🎉"_s << u"POST"_s
            << QByteArray("{\"_id\":null,\"name\":\"Say \\\"hi\\\" 🎉\",\"description\":\"\","
                          "\"isChild\":true,\"parant\":\"\"}")
            << u"Project Group Created successfully"_s;
        QTest::newRow("an edit of a group without a parent")
            << 1 << u"Maintenance"_s << u"PATCH"_s
            << QByteArray(R"({"_id":"G2","name":"Maintenance","description":"","isChild":true,)"
                          R"("parant":""})")
            << u"Project Group Updated successfully"_s;
    }
    void groupForm()
    {
        QFETCH(int, edited);
        QFETCH(QString, name);
        QFETCH(QString, method);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QVERIFY(open(routes::projectGroups));
        auto *list = Container::find<ProjectGroupsController>();
        QVERIFY(loaded(list, list->groups));
        QTRY_COMPARE(list->groups.size(), 2);
        const qsizetype loads = sent(u"GET"_s, u"project/group"_s).size();
        if (edited < 0)
            list->openNew();
        else
            list->openEdit(list->groups.at(edited).id.value_or(QString()));
        auto *form = shown<FormScreen>();
        QVERIFY(form);
        auto *c = Container::find<AddNewProjectGroupController>();
        QVERIFY(c);
        QCOMPARE(form->title(), edited < 0 ? u"Add New Project Group"_s : u"Edit Project Group"_s);
        c->name = name;
        session().toasts().clear();
        form->saveAction()->trigger();
        QTRY_COMPARE(sent(method, u"project/group"_s).size(), 1);
        QCOMPARE(sent(method, u"project/group"_s).first().body, body);
        QTRY_VERIFY(session().toasts().contains(AlertType::success, message));
        QTRY_VERIFY(sent(u"GET"_s, u"project/group"_s).size() > loads);
        QVERIFY(!Container::find<AddNewProjectGroupController>());
    }

    // An empty name is told and sends nothing; Cancel still reloads the list.
    void groupFormRefusesAnEmptyName()
    {
        QVERIFY(open(routes::projectGroups));
        auto *list = Container::find<ProjectGroupsController>();
        QVERIFY(loaded(list, list->groups));
        list->openNew();
        auto *form = shown<FormScreen>();
        QVERIFY(form);
        form->saveAction()->trigger();
        QTRY_VERIFY(session().toasts().contains(AlertType::error, u"Please enter the name"_s));
        QTest::qWait(100);
        QVERIFY(sent(u"POST"_s, u"project/group"_s).isEmpty());
        const qsizetype loads = sent(u"GET"_s, u"project/group"_s).size();
        QVERIFY(PageStack::back());
        QTRY_VERIFY(sent(u"GET"_s, u"project/group"_s).size() > loads);
    }

    // "/project-groups" is closed to a user without "Project Management".
    void groupsGate()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.signInAs({u"View All Projects"_s});
                fixture.server().onJson(u"GET"_s, u"project/group"_s, 200, groups);
                return true;
            },
            routes::projectGroups));
        QTRY_VERIFY(look_test::shownTexts(m_visit->navigator.get()).contains(u"Access Denied"_s));
        QVERIFY(!m_visit->navigator->findChild<ProjectGroupsView *>());
    }

    // Thirty stages at 25 a page are two pages, the second holding 26 to 30; "All" is one page
    // of thirty. A row's delete sends nothing.
    void stagesGrid()
    {
        QVERIFY(open(routes::projectStages));
        auto *view = shown<ProjectStagesView>();
        QVERIFY(view);
        MasterGrid<ProjectStageModel> *grid = view->grid();
        QTRY_COMPARE(grid->state().heldRows().size(), 30);
        QCOMPARE(grid->state().pageCount(), 2);
        grid->requestPage(2);
        QCOMPARE(column(grid, u"sn"_s), numbers(26, 30));
        QComboBox *sizes = grid->sizeList()->comboBox();
        sizes->setCurrentIndex(sizes->findText(u"All"_s));
        Q_EMIT sizes->activated(sizes->currentIndex());
        QCOMPARE(grid->state().pageCount(), 1);
        QCOMPARE(grid->model()->rowCount(), 30);
        QCOMPARE(column(grid, u"name"_s).first(), u"Design"_s);
        QCOMPARE(column(grid, u"description"_s).first(), u"About 1"_s);
        const qsizetype before = session().server().requests().size();
        // The row's first button is the delete, the second the edit.
        GridTableView *table = grid->view();
        const QModelIndex action = grid->model()->index(0, grid->model()->columnOf(u"action"_s));
        table->scrollTo(action);
        auto *buttons =
            qobject_cast<GridActionDelegate *>(table->itemDelegateForColumn(action.column()));
        QVERIFY(buttons);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          buttons->buttonRect(table->visualRect(action), 0).center());
        QTest::qWait(100);
        QCOMPARE(session().server().requests().size(), before);
        QCOMPARE(PageStack::current(), routes::projectStages.toString());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          buttons->buttonRect(table->visualRect(action), 1).center());
        QTRY_COMPARE(PageStack::current(), routes::addProjectStage.toString());
        QCOMPARE(PageStack::arguments(routes::addProjectStage)->stage->id, u"S1"_s);
    }

    // A list that fails is told once: a failed call in the server's words and then what was not
    // read, a refusal by what was not read alone.
    void failedListsAreToldOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        const QByteArray down = R"({"response":"Down"})";
        const QByteArray refused = R"({"success":false})";
        const QString stagesFailed = u"Project Stage Fetching Failed"_s;
        const QString groupsFailed = u"Project Groups Fetching Failed"_s;
        const QString stageGroupsFailed = u"Project Stage Group Fetching Failed"_s;
        QTest::newRow("stages failed")
            << u"project/stage/get/all"_s << 500 << down << QStringList{u"Down"_s, stagesFailed};
        QTest::newRow("stages refused")
            << u"project/stage/get/all"_s << 200 << refused << QStringList{stagesFailed};
        QTest::newRow("groups failed")
            << u"project/group"_s << 500 << down << QStringList{u"Down"_s, groupsFailed};
        QTest::newRow("stage groups refused")
            << u"project/stage-group/get/all"_s << 200 << refused << QStringList{stageGroupsFailed};
    }
    void failedListsAreToldOnce()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        QVERIFY(open(routes::projectStages));
        QVERIFY(shown<ProjectStagesView>());
        session().server().onJson(u"GET"_s, path, status, reply);
        session().toasts().clear();
        const api::ListBase *list = nullptr;
        if (path == u"project/group"_s) {
            ProjectGroupsController::ofSession()->groups.reload();
            list = &ProjectGroupsController::ofSession()->groups;
        } else if (path == u"project/stage-group/get/all"_s) {
            ProjectStageGroupsController::ofSession()->groups.reload();
            list = &ProjectStageGroupsController::ofSession()->groups;
        } else {
            ProjectStagesController::ofSession()->stages.reload();
            list = &ProjectStagesController::ofSession()->stages;
        }
        QTRY_VERIFY(list->error());
        QTRY_COMPARE(session().toasts().texts(), toasts);
    }

    // A stage group's cell names its stages in order; one without lines shows nothing.
    void stageGroupsGrid()
    {
        QVERIFY(open(routes::projectStageGroups));
        auto *view = shown<ProjectStageGroupsView>();
        QVERIFY(view);
        QTRY_COMPARE(view->grid()->state().heldRows().size(), 2);
        const int at = view->grid()->model()->columnOf(u"stageLines"_s);
        QCOMPARE(view->grid()->model()->text(0, at), u"Design, Build"_s);
        QCOMPARE(view->grid()->model()->text(1, at), QString());
    }

    // The stage form: a new stage is posted, an edit patched by its id, each told once the page
    // has gone and followed by a reload; a stage without a name is refused under its field.
    void stageForm_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("new") << false << u"POST"_s << u"project/stage/create"_s
                             << QByteArray(R"({"name":"Design","description":""})")
                             << u"Project Stage Added Successfully"_s;
        QTest::newRow("edit") << true << u"PATCH"_s << u"project/stage/update/S1"_s
                              << QByteArray(R"({"name":"Design","description":"About 1"})")
                              << u"Project Stage Updated Successfully"_s;
    }
    void stageForm()
    {
        QFETCH(bool, edit);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QVERIFY(open(routes::projectStages));
        auto *list = Container::find<ProjectStagesController>();
        QVERIFY(loaded(list, list->stages));
        const qsizetype loads = sent(u"GET"_s, u"project/stage/get/all"_s).size();
        if (edit)
            list->openEdit(u"S1"_s);
        else
            list->openNew();
        auto *form = shown<FormScreen>();
        QVERIFY(form);
        auto *c = Container::find<AddProjectStageController>();
        QVERIFY(c);
        QCOMPARE(form->title(), edit ? u"Edit Project Stage"_s : u"Add New Project Stage"_s);
        if (!edit) {
            form->saveAction()->trigger();
            QTRY_COMPARE(c->name.error(), u"This field can't be empty"_s);
            QVERIFY(sent(method, path).isEmpty());
            c->name = u"Design"_s;
        }
        session().toasts().clear();
        form->saveAction()->trigger();
        // Pressed again while the first runs: still one request.
        form->saveAction()->trigger();
        QTRY_VERIFY(session().toasts().contains(AlertType::success, message));
        QCOMPARE(sent(method, path).size(), 1);
        QCOMPARE(sent(method, path).first().body, body);
        QVERIFY(!qobject_cast<FormScreen *>(m_visit->navigator->currentWidget()));
        QTRY_VERIFY(sent(u"GET"_s, u"project/stage/get/all"_s).size() > loads);
    }

    // The entry row's percentage: above 100 is 100, what is no number yet stays as typed.
    void percentageCap_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("150") << u"150"_s << u"100"_s;
        QTest::newRow("100") << u"100"_s << u"100"_s;
        QTest::newRow("12.5") << u"12.5"_s << u"12.5"_s;
        QTest::newRow("a lone point") << u"."_s << u"."_s;
        QTest::newRow("cleared") << QString() << QString();
    }
    void percentageCap()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AddProjectStageGroupController c(std::nullopt);
        c.typePercentage(typed);
        QCOMPARE(c.entry().typed, kept);
    }

    // The tick checks the entry row before the task-lines page opens; leaving that page without
    // Save adds nothing and keeps the entry row; Save adds the line with its tasks.
    void stageGroupEntryRow()
    {
        QVERIFY(open(routes::projectStageGroups));
        auto *list = Container::find<ProjectStageGroupsController>();
        QVERIFY(loaded(list, list->groups));
        auto *stagesList = ProjectStagesController::ofSession();
        QVERIFY(loaded(stagesList, stagesList->stages));
        list->openNew();
        auto *view = shown<AddProjectStageGroupView>();
        QVERIFY(view);
        auto *c = Container::find<AddProjectStageGroupController>();
        QVERIFY(c);
        QCOMPARE(view->title(), u"Add New Project Stage Group"_s);
        // A small window names a new group with its own title.
        QVERIFY(m_visit->resize({700, 900}));
        QTRY_COMPARE(view->title(), u"Add  Project Stage Group"_s);
        QVERIFY(m_visit->resize({1366, 768}));
        QTRY_COMPARE(view->title(), u"Add New Project Stage Group"_s);

        // Typed into the cell: 150 is put back as 100.
        auto *cell =
            qobject_cast<QLineEdit *>(view->lines()->cellInput(EntryTableBase::footLine, 2));
        QVERIFY(cell);
        cell->setFocus();
        QTest::keyClicks(cell, u"150"_s);
        QCOMPARE(cell->text(), u"100"_s);
        QCOMPARE(c->entry().typed, u"100"_s);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(cell, Qt::Key_Delete);
        QCOMPARE(c->entry().typed, QString());

        c->typePercentage(u"40"_s);
        QVERIFY(!c->entryReady());
        QVERIFY(session().toasts().contains(AlertType::warning, u"Please project select stage"_s));
        c->chooseStage(stagesList->stages.at(0));
        c->typePercentage(QString());
        session().toasts().clear();
        startTask(c->addTaskLineDialog());
        QTRY_VERIFY(session().toasts().contains(AlertType::warning, u"Please enter percentage"_s));
        QVERIFY(!m_visit->navigator->findChild<AddTaskLineView *>());
        c->typePercentage(u"."_s);
        QVERIFY(!c->entryReady());

        c->typePercentage(u"40"_s);
        startTask(c->addTaskLineDialog());
        auto *page = shown<AddTaskLineView>();
        QVERIFY(page);
        QVERIFY(PageStack::back());
        QVERIFY(shown<AddProjectStageGroupView>());
        QTest::qWait(50);
        QVERIFY(c->stageLines.isEmpty());
        QCOMPARE(c->entry().typed, u"40"_s);
        QCOMPARE(c->entry().stage.name, std::optional(u"Design"_s));

        startTask(c->addTaskLineDialog());
        QVERIFY(found(page, shown<AddTaskLineView>()));
        page->controller()->addTask(task(u"Measure"_s, {task(u"Tape"_s)}));
        auto *save = page->findChild<QAbstractButton *>(u"taskLinesSave"_s);
        QVERIFY(save && save->isVisible());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(c->stageLines.size(), 1);
        QCOMPARE(c->stageLines.at(0).tasks.at(0).childTasks.at(0).title, std::optional(u"Tape"_s));
        QCOMPARE(c->entry(), stage_rows::StageRow{});
        QTRY_COMPARE(entry_screen::shownIn(view->lines(), 0, 2), u"40.0"_s);
        QCOMPARE(entry_screen::shownIn(view->lines(), 0, 1), u"Design"_s);

        // The same stage again makes a second line; a removal asks nothing.
        c->chooseStage(stagesList->stages.at(0));
        c->typePercentage(u"12.5"_s);
        c->addLine({});
        QCOMPARE(c->stageLines.size(), 2);
        c->stageRemoveHandler(1);
        QCOMPARE(c->stageLines.size(), 1);

        c->name = u"Fit \"out\" 🎉"_s;
        session().toasts().clear();
        view->saveAction()->trigger();
        QTRY_VERIFY(session().toasts().contains(AlertType::success,
                                                u"Project Stage Group Added Successfully"_s));
        const QByteArray body = sent(u"POST"_s, u"project/stage-group/create"_s).first().body;
        const QByteArray opening = "{\"business\":null,\"_id\":null,\"name\":\"Fit \\\"out\\\" 🎉\","
                                   R"("isPrivate":true,"stageLines":[{"stage":{"_id":"S1",)"
                                   R"("name":"Design","addedBy":"U1","description":"About 1"},)"
                                   R"("percentage":40.0,"tasks":[{"title":"Measure",)";
        const QByteArray nested = R"("childTasks":[{"title":"Tape","isChild":null,)";
        QVERIFY2(body.startsWith(opening), body.constData());
        QVERIFY2(body.contains(nested), body.constData());
    }

    // An edited group keeps its id and business and goes by its id; the list's record is not
    // touched by the form.
    void stageGroupEdit()
    {
        QVERIFY(open(routes::projectStageGroups));
        auto *list = Container::find<ProjectStageGroupsController>();
        QVERIFY(loaded(list, list->groups));
        list->openEdit(u"SG1"_s);
        auto *view = shown<AddProjectStageGroupView>();
        QVERIFY(view);
        auto *c = Container::find<AddProjectStageGroupController>();
        QCOMPARE(view->title(), u"Edit Project Stage Group"_s);
        QCOMPARE(c->stageLines.size(), 2);
        c->stageRemoveHandler(0);
        QCOMPARE(list->groups.at(0).stageLines.size(), 2);
        view->saveAction()->trigger();
        QTRY_COMPARE(sent(u"PATCH"_s, u"project/stage-group/update/SG1"_s).size(), 1);
        const QByteArray opening = R"({"business":"b1","_id":"SG1","name":"Fit-out",)"
                                   R"("isPrivate":true,"stageLines":[{"stage":{"_id":"S2")";
        QVERIFY(
            sent(u"PATCH"_s, u"project/stage-group/update/SG1"_s).first().body.startsWith(opening));
        QTRY_VERIFY(session().toasts().contains(AlertType::success,
                                                u"Project Stage Group Updated Successfully"_s));
    }

    // The task dialog's checks, what Cancel keeps and what Save empties, and the checklist.
    void taskDialog()
    {
        AddProjectTaskLineController c;
        c.title = u"Fit"_s;
        QVERIFY(!c.takeTask());
        QCOMPARE(c.priority.error(), u"field required"_s);
        QCOMPARE(c.completion.error(), u"This field can't be empty"_s);
        c.priority = u"High"_s;
        c.completion = u"abc"_s;
        c.addCheckListHandler();
        QVERIFY(c.checkLists().isEmpty());
        c.checkListEntry = u"Buy"_s;
        c.addCheckListHandler();
        c.checkListEntry = u"Fit"_s;
        c.addCheckListHandler();
        QCOMPARE(c.checkListEntry(), QString());
        QCOMPARE(c.checkLists().at(1).isCompleted, std::optional(false));
        // An open checklist needs its items' titles.
        c.checkListOpen = true;
        c.setCheckListTitle(0, QString());
        QVERIFY(!c.validate());
        c.setCheckListTitle(0, u"Buy"_s);
        // Letters pass; the percentage stays unread.
        std::optional<Task> taken = c.takeTask();
        QVERIFY(taken);
        QCOMPARE(taken->completionPercentage, std::nullopt);
        QCOMPARE(ProjectTaskWidget::checkListText(*taken), u"Buy,Fit"_s);
        QCOMPARE(c.title(), QString());
        QVERIFY(c.checkLists().isEmpty());
        c.completion = u"40"_s;
        c.completion = u"4x"_s;
        QCOMPARE(c.task().completionPercentage, std::optional(40.0));
    }

    // The task-lines page: tasks in the order added, a sub-task nested under its task and
    // returned in its childTasks, Cancel of the dialog keeping what was typed; on a large window
    // Cancel and Save wait for a first task.
    void taskLinesPage()
    {
        QVERIFY(open(routes::projectStages));
        std::optional<std::optional<QList<Task>>> result;
        startTask(AddTaskLineView::open(), m_visit->navigator.get(),
                  [&result](const std::optional<QList<Task>> &tasks) { result = tasks; });
        auto *page = shown<AddTaskLineView>();
        QVERIFY(page);
        QCOMPARE(page->title(), u"Tasks Lines"_s);
        QVERIFY(page->findChild<QWidget *>(u"taskLinesEmpty"_s)->isVisible());
        QVERIFY(!page->findChild<QAbstractButton *>(u"taskLinesSave"_s)->isVisible());

        CustomDialogue *dialog = page->addTaskDialog();
        QVERIFY(dialog);
        AddProjectTaskLineController *c = page->controller();
        c->title = u"Measure"_s;
        QAbstractButton *cancel = dialog_test::button(dialog, u"Cancel"_s);
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(c->taskLines.isEmpty());
        QVERIFY(found(dialog, page->addTaskDialog()));
        QCOMPARE(c->title(), u"Measure"_s);
        c->completion = u"10"_s;
        c->priority = u"High"_s;
        QTest::mouseClick(dialog_test::button(dialog, u"Save"_s), Qt::LeftButton);
        QTRY_COMPARE(c->taskLines.size(), 1);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(!page->findChild<QWidget *>(u"taskLinesEmpty"_s)->isVisible());

        c->addTask(task(u"Paint"_s));
        auto *add = page->findChild<QAbstractButton *>(u"addSubTask"_s);
        QVERIFY(add);
        QCOMPARE(add->text(), u"Add Sub Task"_s);
        QVERIFY(found(dialog, page->addTaskDialog(0)));
        c->title = u"Corners"_s;
        c->completion = u"5"_s;
        c->priority = u"Low"_s;
        QTest::mouseClick(dialog_test::button(dialog, u"Save"_s), Qt::LeftButton);
        QTRY_COMPARE(c->taskLines.at(0).childTasks.size(), 1);
        QTRY_COMPARE(page->findChildren<ProjectTaskWidget *>(u"subTaskCard"_s).size(), 1);
        // A sub-task's card has no add control of its own.
        auto *sub = page->findChild<ProjectTaskWidget *>(u"subTaskCard"_s);
        QVERIFY(!sub->findChild<QAbstractButton *>(u"addSubTask"_s));

        QTest::mouseClick(page->findChild<QAbstractButton *>(u"taskLinesSave"_s), Qt::LeftButton);
        QTRY_VERIFY(result.has_value());
        QVERIFY(result->has_value());
        const QList<Task> &tasks = **result;
        QCOMPARE(tasks.size(), 2);
        QCOMPARE(tasks.at(0).title, std::optional(u"Measure"_s));
        QCOMPARE(tasks.at(0).completionPercentage, std::optional(10.0));
        QCOMPARE(tasks.at(0).childTasks.at(0).title, std::optional(u"Corners"_s));
        QCOMPARE(tasks.at(1).title, std::optional(u"Paint"_s));
    }

    // A card draws sub-tasks of sub-tasks too, each with the sub-task look and no add control;
    // the large look names "Add Sub Task".
    void nestedCards()
    {
        ProjectTaskWidget card(task(u"A"_s, {task(u"B"_s, {task(u"C"_s)})}), false, false);
        QCOMPARE(card.findChildren<ProjectTaskWidget *>().size(), 2);
        QCOMPARE(card.findChildren<QAbstractButton *>(u"addSubTask"_s).size(), 1);
        QCOMPARE(card.findChild<QAbstractButton *>(u"addSubTask"_s)->text(), u"Add Sub Task"_s);
        ProjectTaskWidget small(task(u"A"_s), false, true);
        QCOMPARE(small.findChild<QAbstractButton *>(u"addSubTask"_s)->text(), QString());
        QStringList texts;
        for (const CustomText *text : card.findChildren<CustomText *>())
            texts.append(text->text());
        QVERIFY(texts.contains(u"C"_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const QString name =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        QVERIFY(open(routes::projectStages, size));
        SessionFixture::useTheme(1, dark);
        auto *stagesView = shown<ProjectStagesView>();
        QVERIFY(stagesView);
        QTRY_COMPARE(stagesView->grid()->state().heldRows().size(), 30);
        QTest::qWait(100);
        QString missing = look_test::missingFrom(m_visit->navigator.get(),
                                                 {u"Project Stages"_s, u"Design"_s, u"Show:"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_visit->navigator.get(), u"project_stages_"_s + name);

        PageStack::push(routes::projectGroups);
        QTRY_VERIFY(m_visit->navigator->findChild<ProjectGroupsView *>());
        QTRY_VERIFY(look_test::shownTexts(m_visit->navigator.get()).contains(u"Maintenance"_s));
        look_test::saveScreenshot(m_visit->navigator.get(), u"project_groups_"_s + name);

        auto *stageGroupList = ProjectStageGroupsController::ofSession();
        QVERIFY(loaded(stageGroupList, stageGroupList->groups));
        QTRY_COMPARE(stageGroupList->groups.size(), 2);
        PageStack::push(routes::addProjectStageGroup,
                        {.isEdit = true, .group = stageGroupList->groups.at(0)});
        QVERIFY(shown<AddProjectStageGroupView>());
        QTest::qWait(150);
        missing =
            look_test::missingFrom(m_visit->navigator.get(), {u"Edit Project Stage Group"_s,
                                                              u"Stages"_s, u"Design"_s, u"60.0"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_visit->navigator.get(), u"project_stage_group_form_"_s + name);

        startTask(AddTaskLineView::open());
        auto *page = shown<AddTaskLineView>();
        QVERIFY(page);
        page->controller()->addTask(task(u"Measure the shop"_s, {task(u"Tape"_s)}));
        CustomDialogue *dialog = page->addTaskDialog();
        page->controller()->title = u"Draw"_s;
        QTest::qWait(100);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Add Task"_s));
        dialog_test::picture(dialog, u"project_task_dialog"_s, dark);
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(look_test::shownTexts(page).contains(u"Sub Tasks: "_s));
        look_test::saveScreenshot(m_visit->navigator.get(), u"project_task_lines_"_s + name);
    }
};

ORVANE_TEST_MAIN(TstProjectMasters)
#include "tst_project_masters.moc"
