// The project form over the fake server: its refusals in their order, the body it sends in the
// server's key order, the entry row's checks, the stage group taken over in part, the reset, a
// failure that keeps the form, and the form in both themes at both sizes.
#include "app/core/container.h"
#include "app/modules/add_project/add_project_screens.h"
#include "app/modules/add_project/controllers/add_project_controller.h"
#include "app/modules/add_project/views/add_project_view.h"
#include "app/modules/add_project_stage_group/add_project_stage_group_screens.h"
#include "app/modules/project_groups/controllers/project_groups_controller.h"
#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/modules/project_stages/controllers/project_stages_controller.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QTest>

#include <boost/json/parse.hpp>

using namespace Qt::StringLiterals;

namespace project_form_test {

QByteArray listReply(const QByteArrayList &rows)
{
    return "{\"success\":true,\"data\":[" + rows.join(',') + "]}";
}

QByteArray stage(int n)
{
    const QByteArray names[] = {"", "Design", "Build", "Paint", "Handover"};
    return "{\"_id\":\"S" + QByteArray::number(n) + "\",\"name\":\"" + names[n] +
           "\",\"addedBy\":\"U1\",\"description\":null}";
}

QByteArray line(int n, int percentage, const QByteArray &task)
{
    return "{\"stage\":" + stage(n) + ",\"percentage\":" + QByteArray::number(percentage) +
           ",\"tasks\":[{\"title\":\"" + task + "\",\"priority\":\"Low\"}]}";
}

// Design, Build and Paint: a project that holds Build takes Design and Paint from it.
const QByteArray stageGroupReply = listReply(
    {"{\"_id\":\"SG1\",\"name\":\"Fit-out\",\"isPrivate\":true,\"stageLines\":[" +
     line(1, 20, "Measure") + "," + line(2, 50, "Frame") + "," + line(3, 30, "Coat") + "]}"});

const QByteArray stored = "{\"success\":true,\"data\":{\"_id\":\"P9\",\"name\":\"Shop\","
                          "\"agreedFee\":5000}}";

// The project an edit opens with: Build at 25 with one task, in group G1.
ProjectModel edited()
{
    ProjectModel p;
    p.id = u"P1"_s;
    p.business = u"b1"_s;
    p.name = u"Shop fit-out"_s;
    AccountModel client;
    client.id = u"C1"_s;
    client.name = u"Ravi"_s;
    p.customer = client;
    ProjectGroupModel group;
    group.id = u"G1"_s;
    group.name = u"Interiors"_s;
    p.group = group;
    p.description = u"Counter"_s;
    p.projectId = u"PRJ-1"_s;
    p.status = u"Pending"_s;
    p.priority = u"High"_s;
    p.startDate = DateTimeValue::local(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    p.endDate = DateTimeValue::local(QDateTime(QDate(2024, 5, 20), QTime(0, 0)));
    p.agreedFee = 5000;
    p.isActive = true;
    ProjectStageModel build;
    build.id = u"S2"_s;
    build.name = u"Build"_s;
    project_model::Stage s;
    s.stage = build;
    s.percentage = 25;
    s.isCompleted = false;
    project_stage_group_model::StageGroupTask frame;
    frame.title = u"Frame"_s;
    s.tasks = QList{frame};
    p.stages = {s};
    return p;
}

QStringList keysOf(const QByteArray &body)
{
    QStringList keys;
    const boost::json::value v =
        boost::json::parse(std::string_view(body.constData(), body.size()));
    for (const auto &entry : v.as_object())
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

} // namespace project_form_test

using namespace project_form_test;

class TstAddProject : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;
    // The questions asked, answered with `m_yes`.
    QStringList m_asked;
    bool m_yes = true;

    AddProjectView *open(std::optional<route_args::AddProject> args = std::nullopt,
                         QSize size = {1366, 768}, int status = 200)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        const bool started = m_visit->start(
            [status](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.server().onJson(u"GET"_s, u"project/group"_s, 200,
                                        listReply({"{\"_id\":\"G1\",\"name\":\"Interiors\"}",
                                                   "{\"_id\":\"G2\",\"name\":\"Maintenance\"}"}));
                fixture.server().onJson(u"GET"_s, u"project/stage/get/all"_s, 200,
                                        listReply({stage(1), stage(2), stage(3), stage(4)}));
                fixture.server().onJson(u"GET"_s, u"project/stage-group/get/all"_s, 200,
                                        stageGroupReply);
                fixture.server().onJson(u"POST"_s, u"project"_s, status,
                                        status == 200 ? stored : "{\"success\":false}");
                fixture.server().onJson(u"PATCH"_s, u"project"_s, 200, stored);
                return true;
            },
            routes::projectStages);
        if (!started || !m_visit->resize(size))
            return nullptr;
        // The masters the form's lists offer, loaded as the landing page leaves them.
        auto *stages = ProjectStagesController::ofSession();
        auto *groups = ProjectStageGroupsController::ofSession();
        auto *projectGroups = ProjectGroupsController::ofSession();
        if (!QTest::qWaitFor([&] {
                return stages->stages.size() == 4 && groups->groups.size() == 1 &&
                       projectGroups->groups.size() == 2;
            }))
            return nullptr;
        if (args)
            PageStack::push(routes::addProject, *args);
        else
            PageStack::push(routes::addProject);
        AddProjectView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            return found(view, qobject_cast<AddProjectView *>(m_visit->navigator->currentWidget()));
        });
        if (AddProjectController *c = controller()) {
            c->ask = [this](QString question) -> QCoro::Task<bool> {
                m_asked.append(question);
                co_return m_yes;
            };
        }
        m_visit->session->toasts().clear();
        return view;
    }
    AddProjectController *controller() const { return Container::find<AddProjectController>(); }
    SessionFixture &session() { return *m_visit->session; }
    // A project filled so that the form passes its checks.
    static void fill(AddProjectController *c)
    {
        c->name = u"Shop"_s;
        c->group = u"G2"_s;
        c->description = u"Counter"_s;
        c->status = u"Pending"_s;
        c->priority = u"High"_s;
        c->agreedFee = 5000.0;
        c->startDate = QDate(2024, 5, 1);
        c->endDate = QDate(2024, 5, 20);
        AccountModel client;
        client.id = u"C1"_s;
        client.name = u"Ravi"_s;
        c->customer = client;
    }
    void stageEntry(AddProjectController *c, int stageAt, const QString &percentage)
    {
        c->handleStageSelect(ProjectStagesController::ofSession()->stages.at(stageAt));
        c->typePercentage(percentage);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerAddProjectScreens();
        registerAddProjectStageGroupScreens();
    }
    void init()
    {
        m_asked.clear();
        m_yes = true;
    }
    void cleanup() { m_visit.reset(); }

    // What a save refuses, in its order, sending nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a required field empty")
            << u"name"_s << u"Please fill all the required fields"_s;
        QTest::newRow("no client") << u"client"_s << u"Please select customer"_s;
        QTest::newRow("a date that is no day")
            << u"date"_s << u"Please fill all the required fields"_s;
        QTest::newRow("an amount that is no number")
            << u"amount"_s << u"Please fill all the required fields"_s;
    }
    void refusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, toast);
        AddProjectView *view = open();
        QVERIFY(view);
        AddProjectController *c = controller();
        fill(c);
        if (change == u"name")
            c->name = QString();
        else if (change == u"client")
            c->customer = std::nullopt;
        else if (change == u"date")
            c->startDate.setEntryInvalid(true, u"31-02-2024"_s);
        else
            c->agreedFee.setEntryInvalid(true, u"."_s);
        view->saveAction()->trigger();
        QTRY_VERIFY(session().toasts().contains(AlertType::error, toast));
        QTest::qWait(50);
        QVERIFY(session().requestsTo(u"POST"_s, u"project"_s).isEmpty());
        QVERIFY(!c->isLoading());
        if (change == u"date")
            QVERIFY(!c->startDate.error().isEmpty());
        if (change == u"amount")
            QVERIFY(!c->agreedFee.error().isEmpty());
    }

    // A new project: the keys in the server's order, the fee and dates as the server reads
    // them, the location selected, the group by its id alone, the stages with their tasks.
    void newProjectBody()
    {
        AddProjectView *view = open();
        QVERIFY(view);
        QCOMPARE(view->title(), u"Add Project"_s);
        AddProjectController *c = controller();
        fill(c);
        c->name = u"Shop \"A\" 🎉"_s;
        stageEntry(c, 0, u"25"_s);
        QVERIFY(c->handleStageAdd());
        view->saveAction()->trigger();
        QTRY_VERIFY(
            session().toasts().contains(AlertType::success, u"Project Created successfully"_s));
        const QList<FakeServer::Request> posts = session().requestsTo(u"POST"_s, u"project"_s);
        QCOMPARE(posts.size(), 1);
        const QByteArray body = posts.first().body;
        QCOMPARE(keysOf(body),
                 (QStringList{u"_id"_s, u"business"_s, u"location"_s, u"customer"_s, u"name"_s,
                              u"group"_s, u"description"_s, u"projectId"_s, u"assignedStaff"_s,
                              u"status"_s, u"priority"_s, u"startDate"_s, u"endDate"_s,
                              u"agreedFee"_s, u"isActive"_s, u"stages"_s}));
        const QByteArray start = "{\"_id\":null,\"business\":null,\"location\":\"L1\",";
        QVERIFY2(body.startsWith(start), body.constData());
        for (const QByteArray &part :
             {QByteArray("\"name\":\"Shop \\\"A\\\" 🎉\""),
              QByteArray("\"group\":{\"business\":null,\"name\":null,\"description\":null,"
                         "\"isChild\":null,\"parant\":null,\"_id\":\"G2\",\"createdAt\":null,"
                         "\"updatedAt\":null}"),
              QByteArray("\"projectId\":\"\",\"assignedStaff\":null,"),
              QByteArray("\"startDate\":\"2024-05-01T00:00:00.000\","
                         "\"endDate\":\"2024-05-20T00:00:00.000\","
                         "\"agreedFee\":5000.0,\"isActive\":true,"),
              QByteArray("\"stages\":[{\"stage\":{\"_id\":\"S1\",\"name\":\"Design\","
                         "\"addedBy\":\"U1\",\"description\":null},\"percentage\":25.0,"
                         "\"isCompleted\":false,\"tasks\":[]}]}")})
            QVERIFY2(body.contains(part), part.constData());
        QVERIFY(!qobject_cast<AddProjectView *>(m_visit->navigator->currentWidget()));
    }

    // An edit shows the project as stored ("5000.0" among its fields) and, saved unchanged,
    // sends it back as it came, its group whole; the caller's record is never touched.
    void editSendsItBack()
    {
        const ProjectModel project = edited();
        AddProjectView *view = open(route_args::AddProject{.isEdit = true, .project = project});
        QVERIFY(view);
        QCOMPARE(view->title(), u"Edit Project"_s);
        AddProjectController *c = controller();
        QCOMPARE(c->agreedFee(), std::optional(5000.0));
        QCOMPARE(c->stages.size(), 1);
        QTRY_COMPARE(entry_screen::shownIn(view->lines(), 0, 2), u"25.0"_s);
        QCOMPARE(entry_screen::shownIn(view->lines(), 0, 3), u"Frame"_s);
        view->saveAction()->trigger();
        QTRY_VERIFY(
            session().toasts().contains(AlertType::success, u"Project Updated successfully"_s));
        const QByteArray body = session().requestsTo(u"PATCH"_s, u"project"_s).first().body;
        QVERIFY2(body.startsWith("{\"_id\":\"P1\",\"business\":\"b1\",\"location\":\"L1\","),
                 body.constData());
        QVERIFY2(body.contains("\"name\":\"Interiors\",\"description\":null,\"isChild\":null,"
                               "\"parant\":null,\"_id\":\"G1\""),
                 body.constData());
        QVERIFY(body.contains("\"agreedFee\":5000.0"));
    }

    // A failed save keeps the page as filled and ends the saving state.
    void aFailureKeepsTheForm()
    {
        AddProjectView *view = open(std::nullopt, {1366, 768}, 500);
        QVERIFY(view);
        AddProjectController *c = controller();
        fill(c);
        view->saveAction()->trigger();
        QTRY_COMPARE(session().requestsTo(u"POST"_s, u"project"_s).size(), 1);
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(qobject_cast<AddProjectView *>(m_visit->navigator->currentWidget()), view);
        QCOMPARE(c->name(), u"Shop"_s);
    }

    // The entry row's tick, its checks in their order and the line it adds.
    void entryRow_data()
    {
        QTest::addColumn<int>("stageAt"); // -1: none chosen
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<QString>("toast"); // empty: the line is added
        QTest::newRow("nothing chosen") << -1 << QString() << u"Please Select Stage First"_s;
        QTest::newRow("no percentage") << 0 << QString() << u"Please enter percentage"_s;
        QTest::newRow("a lone point") << 0 << u"."_s << u"Enter a valid number in Percentage"_s;
        QTest::newRow("a stage already there")
            << 1 << u"60"_s << u"Stage Already Exist,Please Remove Existing One Before"_s;
        QTest::newRow("a new stage") << 0 << u"12.5"_s << QString();
    }
    void entryRow()
    {
        QFETCH(int, stageAt);
        QFETCH(QString, percentage);
        QFETCH(QString, toast);
        AddProjectView *view = open(route_args::AddProject{.isEdit = true, .project = edited()});
        QVERIFY(view);
        AddProjectController *c = controller();
        if (stageAt >= 0)
            stageEntry(c, stageAt, percentage);
        else
            c->typePercentage(percentage);
        const bool added = c->handleStageAdd();
        QCOMPARE(added, toast.isEmpty());
        if (!added) {
            QVERIFY(session().toasts().contains(AlertType::error, toast));
            QCOMPARE(c->stages.size(), 1);
            return;
        }
        QCOMPARE(c->stages.size(), 2);
        QCOMPARE(c->stages.at(1).percentage, std::optional(12.5));
        QCOMPARE(c->entry().typed, QString());
        QCOMPARE(c->entry().stage.id, std::nullopt);
        QTRY_COMPARE(entry_screen::shownIn(view->lines(), 1, 1), u"Design"_s);
    }

    // The tasks gathered for the entry row go with the next line, and stay for the one after.
    void entryRowTasks()
    {
        AddProjectView *view = open();
        QVERIFY(view);
        AddProjectController *c = controller();
        std::optional<bool> done;
        startTask(c->handleStaticLineTaskAdd(), c, [&done] { done = true; });
        QTRY_VERIFY(PageStack::current() == u"add-task-line"_s);
        project_stage_group_model::StageGroupTask t;
        t.title = u"Measure"_s;
        PageStack::finish(QList{t});
        QTRY_VERIFY(done);
        stageEntry(c, 0, u"10"_s);
        QVERIFY(c->handleStageAdd());
        stageEntry(c, 1, u"20"_s);
        QVERIFY(c->handleStageAdd());
        QCOMPARE(stage_rows::taskTitles(c->stages.at(0)), u"Measure"_s);
        QCOMPARE(stage_rows::taskTitles(c->stages.at(1)), u"Measure"_s);
    }

    // A stage group partly present adds only what is missing, after the lines, in its order;
    // an edit asks first, and No changes nothing. "Reset" asks and clears every line.
    void stageGroupAndReset_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void stageGroupAndReset()
    {
        QFETCH(bool, yes);
        AddProjectView *view = open(route_args::AddProject{.isEdit = true, .project = edited()});
        QVERIFY(view);
        AddProjectController *c = controller();
        m_yes = yes;
        startTask(
            c->handleStageGroupSelect(ProjectStageGroupsController::ofSession()->groups.at(0)));
        QTRY_COMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first(),
                 u"Changing the stage group will create new tasks for all new stages and old "
                 u"stages will not be updated. Are you sure?"_s);
        QStringList names;
        for (const stage_rows::StageRow &row : c->stages())
            names.append(stage_rows::stageName(row) + u' ' + stage_rows::percentageText(row) +
                         u' ' + stage_rows::taskTitles(row));
        const QStringList expected =
            yes ? QStringList{u"Build 25.0 Frame"_s, u"Design 20.0 Measure"_s, u"Paint 30.0 Coat"_s}
                : QStringList{u"Build 25.0 Frame"_s};
        QCOMPARE(names, expected);

        startTask(c->handleResetStageGroup());
        QTRY_COMPARE(m_asked.size(), 2);
        QCOMPARE(m_asked.last(), u"Are You Sure Want To Clear Stages?"_s);
        QCOMPARE(c->stages.isEmpty(), yes);
    }

    // A new project takes a stage group without asking.
    void newProjectTakesAStageGroupAtOnce()
    {
        AddProjectView *view = open();
        QVERIFY(view);
        AddProjectController *c = controller();
        startTask(
            c->handleStageGroupSelect(ProjectStageGroupsController::ofSession()->groups.at(0)));
        QTRY_COMPARE(c->stages.size(), 3);
        QVERIFY(m_asked.isEmpty());
        startTask(c->handleRemoveStage(0));
        QTRY_COMPARE(m_asked, QStringList{u"Are You Sure Want To Remove Stage?"_s});
        QCOMPARE(c->stages.size(), 2);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        AddProjectView *view =
            open(route_args::AddProject{.isEdit = true, .project = edited()}, size);
        QVERIFY(view);
        SessionFixture::useTheme(1, dark);
        QTest::qWait(150);
        const bool small = size.width() < 768;
        const QString missing =
            look_test::missingFrom(m_visit->navigator.get(),
                                   {u"Edit Project"_s, u"Project Information"_s, u"Shop fit-out"_s,
                                    u"5000.0"_s, u"Stages"_s, u"Build"_s, u"25.0"_s},
                                   {small ? u"stageLinesShown"_s : u"stageLines"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(view->lines()->isVisible(), !small);
        // The group list shows the project's group among the loaded ones.
        auto *groupList =
            qobject_cast<CustomDropDownList *>(view->formView()->editorOf(&controller()->group));
        QVERIFY(groupList);
        QCOMPARE(groupList->comboBox()->currentText(), u"Interiors"_s);
        const QString name =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_visit->navigator.get(), u"project_form_"_s + name);
    }
};

ORVANE_TEST_MAIN(TstAddProject)
#include "tst_add_project.moc"
