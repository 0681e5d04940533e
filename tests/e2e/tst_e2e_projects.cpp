// The projects in the whole program against the demo server, driven as a clerk does: "Projects"
// in the side menu opens the dashboard with one request for the location; the side menu's
// "Projects" lists the location's projects; a click on a title sorts, a typed column filter
// goes back to the first page once the typing pauses, the filter panel's search narrows the
// list, a row's delete asks first and removes the project; "More" shows the masters' tiles, and
// Esc leaves the page.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/main_window.h"
#include "app/modules/add_project/controllers/add_project_controller.h"
#include "app/modules/add_project/views/add_project_view.h"
#include "app/modules/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/add_project_stage_group/controllers/add_task_line_controller.h"
#include "app/modules/add_project_stage_group/views/add_project_stage_group_view.h"
#include "app/modules/add_project_stage_group/widgets/add_task_line_view.h"
#include "app/modules/project_detail/controllers/project_detail_controller.h"
#include "app/modules/project_detail/views/project_detail_view.h"
#include "app/modules/project_landing/controllers/project_landing_controller.h"
#include "app/modules/project_landing/views/project_dashboard.h"
#include "app/modules/project_landing/views/project_landing_view.h"
#include "app/modules/project_landing/views/project_more_view.h"
#include "app/modules/project_landing/widgets/pie_chart_project.h"
#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/modules/project_stage_groups/views/project_stage_groups_view.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/modules/projects_view/views/projects_view_view.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/project_stage_group_dropdown_search.h"
#include "app/widgets/settings_button.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

using e2e::chooseIn;
using e2e::heldClick;
using e2e::pickByClick;
using e2e::pickerOf;
using e2e::stepWaitMs;
using e2e::typeOverField;
using e2e::visibleIn;

// What an entry table's cell shows.
QString entry_shown(EntryTableBase *table, qsizetype line, int column)
{
    QWidget *cell = table->cellInput(line, column);
    if (auto *edit = qobject_cast<QLineEdit *>(cell))
        return edit->text();
    if (auto *text = qobject_cast<CustomText *>(cell))
        return text->text();
    if (auto *value = cell ? cell->findChild<CustomText *>(u"shownValue"_s) : nullptr)
        return value->text();
    return {};
}

} // namespace

class TestE2eProjects : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theMenuOpensTheDashboard();
    void theListSortsFiltersAndDeletes();
    void aStageGroupWithTasks();
    void aProjectFromTheStageGroup();
    void moreAndEscBack();
    void theDetailFromTheList();

private:
    void started() override
    {
        m_location = SessionState::instance()->selectedLocation().id.value_or(QString());
        QVERIFY(!m_location.isEmpty());
        e2e::activate(m_window.get());
    }
    QStringList queries(const QString &path)
    {
        QStringList out;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.method == u"GET" && r.path == path)
                out.append(QUrl::fromPercentEncoding(r.query.toUtf8()));
        return out;
    }
    ProjectsViewController *list() const { return Container::find<ProjectsViewController>(); }
    ProjectViewLargeScreenView *listView() const
    {
        return visibleIn<ProjectViewLargeScreenView>(m_window.get());
    }
    // Waits for the list to have asked `query` last and shown its answer.
    bool asked(const std::function<bool(const QString &)> &query)
    {
        return QTest::qWaitFor(
            [&] {
                const QStringList sent = queries(u"project"_s);
                return !sent.isEmpty() && query(sent.last()) && list() &&
                       !list()->projects.isLoading();
            },
            stepWaitMs);
    }
    int column(const QString &field) const
    {
        const QList<grid::GridColumn> columns = listView()->table()->state().columns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].field == field)
                return i;
        return -1;
    }
    void tapSide(const QString &entry)
    {
        auto *item = visibleIn<CustomSideMenuItem>(m_window.get(), u"sideMenu:"_s + entry);
        QVERIFY2(item, qPrintable(trail()));
        heldClick(item);
    }

    // The input of `field` in the forms under `root`.
    static QWidget *inputOf(QWidget *root, const FieldBase *field)
    {
        for (FormView *form : root->findChildren<FormView *>()) {
            if (QWidget *input = form->inputOf(field))
                return input;
        }
        return nullptr;
    }
    static QLineEdit *lineOf(QWidget *root, const FieldBase *field)
    {
        return qobject_cast<QLineEdit *>(inputOf(root, field));
    }
    static QComboBox *choiceOf(QWidget *root, const FieldBase *field)
    {
        for (FormView *form : root->findChildren<FormView *>()) {
            if (auto *list = qobject_cast<CustomDropDownList *>(form->editorOf(field)))
                return list->comboBox();
        }
        return nullptr;
    }
    // Clicks into the field and types, as a clerk does.
    static void typeInto(QLineEdit *field, const QString &text)
    {
        QVERIFY(field);
        heldClick(field);
        e2e::typeOverField(field, text);
    }
    const DemoServerProcess::Request *lastTo(const QString &method, const QString &path)
    {
        const QList<DemoServerProcess::Request> sent =
            e2e::requestsTo(m_server.requests(), method, path);
        static DemoServerProcess::Request last;
        if (sent.isEmpty())
            return nullptr;
        last = sent.last();
        return &last;
    }

    QString m_location;
    QString m_stageGroup = u"Kiosk \"A\" build"_s;
};

void TestE2eProjects::theMenuOpensTheDashboard()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(currentPage(), u"Projects"_s), qPrintable(trail()));
    ProjectDashbaord *dashboard = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(dashboard, visibleIn<ProjectDashbaord>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *landing = Container::find<ProjectLandingController>();
    QVERIFY(landing);
    QTRY_VERIFY_WITH_TIMEOUT(landing->dashboard.hasLoaded(), stepWaitMs);
    QCOMPARE(queries(u"project/app/dashboard/report"_s), QStringList{u"location="_s + m_location});
    const qint64 total = landing->dashboard().totalProjects.value_or(-1);
    QVERIFY(total > 0);
    QCOMPARE(dashboard->cards().first()->value(), QString::number(total));
    QVERIFY(!dashboard->chart()->sliceLabels().isEmpty());
    screenshot(u"e2e_project_dashboard_1366x768"_s);
}

void TestE2eProjects::theListSortsFiltersAndDeletes()
{
    const QString base = u"location="_s + m_location + u"&limit=25&pageNo=0"_s;
    tapSide(u"Projects"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(listView() != nullptr, qPrintable(trail()), stepWaitMs);
    QVERIFY2(asked([&](const QString &q) { return q == base; }),
             qPrintable(queries(u"project"_s).join(u" | "_s)));
    ProjectsViewController *c = list();
    const qint64 total = c->projects.totalDocs();
    QVERIFY(total >= 5);
    QTRY_COMPARE_WITH_TIMEOUT(listView()->table()->state().rows().size(), int(total), stepWaitMs);

    // "Project Name" from its title: ascending.
    QHeaderView *header = listView()->table()->view()->horizontalHeader();
    const int name = column(u"name"_s);
    heldClick(header->viewport(),
              QPoint(header->sectionViewportPosition(name) + header->sectionSize(name) / 2,
                     header->height() / 4));
    QVERIFY2(asked([&](const QString &q) { return q == base + u"&sort=name:ascending"_s; }),
             qPrintable(queries(u"project"_s).join(u" | "_s)));
    QStringList names;
    for (const ProjectModel &p : c->projects())
        names.append(p.name.value_or(QString()).toLower());
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);

    // A name typed into the column filter: once, when the typing pauses.
    const qsizetype before = queries(u"project"_s).size();
    GridFilterField *field = listView()->table()->view()->filterHeader()->field(name);
    QVERIFY(field);
    typeOverField(field->lineEdit(), u"stall #2"_s);
    QVERIFY2(asked([](const QString &q) { return q.contains(u"&filter=name:Search:stall"_s); }),
             qPrintable(queries(u"project"_s).join(u" | "_s)));
    QTest::qWait(ProjectsViewController::reloadPause + 300);
    QCOMPARE(queries(u"project"_s).size(), before + 1);
    QTRY_COMPARE_WITH_TIMEOUT(c->projects.size(), 1, stepWaitMs);
    QCOMPARE(c->projects.at(0).name, std::optional<QString>(u"Festival stall #2"_s));
    typeOverField(field->lineEdit(), QString());
    QVERIFY2(asked([](const QString &q) { return !q.contains(u"filter="_s); }),
             qPrintable(queries(u"project"_s).join(u" | "_s)));

    // The panel's search.
    QVERIFY(e2e::clickAction(m_window.get(), u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *search = visibleIn<QLineEdit>(panel);
    QVERIFY(search);
    heldClick(search);
    QTest::keyClicks(search, u"uniforms"_s);
    heldClick(dialog_test::button(panel, u"Filter"_s));
    QVERIFY2(asked([&](const QString &q) {
                 return q == base + u"&search=uniforms&sort=name:ascending"_s;
             }),
             qPrintable(queries(u"project"_s).join(u" | "_s)));
    QTRY_COMPARE_WITH_TIMEOUT(c->projects.size(), 1, stepWaitMs);
    const ProjectModel doomed = c->projects.at(0);
    screenshot(u"e2e_projects_1366x768"_s);

    // The row's delete, after its question.
    GridTableView *table = listView()->table()->view();
    const QModelIndex action = table->model()->index(0, column(u"action"_s));
    auto *buttons =
        qobject_cast<GridActionDelegate *>(table->itemDelegateForColumn(action.column()));
    QVERIFY(buttons);
    heldClick(table->viewport(), buttons->buttonRect(table->visualRect(action), 2).center());
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)),
                             stepWaitMs);
    heldClick(dialog_test::button(question, u"Yes"_s));
    const QString removed = u"project/delete/"_s + doomed.id.value_or(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::requestsTo(m_server.requests(), u"DELETE"_s, removed).isEmpty(),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Project Deleted Successfully"_s),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(c->projects.isEmpty() && !c->projects.isLoading(), stepWaitMs);
}

// "More" → "Stage Groups" → "New": a name typed, a stage picked by typing, a percentage of 150
// kept as 100, the tick opening the task-lines page, a task with a checklist and a sub-task
// typed into the dialog, the page saved, the group saved and listed.
void TestE2eProjects::aStageGroupWithTasks()
{
    tapSide(u"More"_s);
    ProjectMoreView *more = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(more, visibleIn<ProjectMoreView>(m_window.get())), stepWaitMs);
    heldClick(more->tiles().at(2));
    ProjectStageGroupsView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, visibleIn<ProjectStageGroupsView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *groups = Container::find<ProjectStageGroupsController>();
    QTRY_VERIFY_WITH_TIMEOUT(groups && groups->groups.size() >= 3, stepWaitMs);
    const qsizetype before = groups->groups.size();
    QVERIFY(e2e::clickAction(list, u"New"_s));
    AddProjectStageGroupView *form = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(form, visibleIn<AddProjectStageGroupView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddProjectStageGroupController>();
    QVERIFY(c);
    typeInto(lineOf(form, &c->name), m_stageGroup);

    EntryTableBase *lines = form->lines();
    QVERIFY2(pickByClick(pickerOf(lines->cellInput(EntryTableBase::footLine, 1)), u"Desi"_s,
                         u"Design"_s),
             qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(c->entry().stage.name, std::optional(u"Design"_s), stepWaitMs);
    auto *percentage = qobject_cast<QLineEdit *>(lines->cellInput(EntryTableBase::footLine, 2));
    QVERIFY(percentage);
    heldClick(percentage);
    QTest::keyClicks(percentage, u"150"_s);
    QCOMPARE(percentage->text(), u"100"_s);
    e2e::typeOverField(percentage, u"40"_s);
    QTest::keyClick(percentage, Qt::Key_Return);

    AddTaskLineView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, visibleIn<AddTaskLineView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    AddProjectTaskLineController *tasks = page->controller();
    const auto typeTask = [&](const QString &title, const QString &done, const QString &priority,
                              const QString &check) {
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
        typeInto(lineOf(dialog, &tasks->title), title);
        typeInto(lineOf(dialog, &tasks->completion), done);
        if (!check.isEmpty()) {
            heldClick(dialog->findChild<QAbstractButton *>(u"checkListToggle"_s));
            typeInto(lineOf(dialog, &tasks->checkListEntry), check);
            heldClick(dialog->findChild<QAbstractButton *>(u"addCheckList"_s));
            QTRY_COMPARE_WITH_TIMEOUT(tasks->checkLists().size(), 1, stepWaitMs);
        }
        QVERIFY(chooseIn(choiceOf(dialog, &tasks->priority), priority));
        heldClick(dialog_test::button(dialog, u"Save"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    };
    QVERIFY(e2e::clickAction(page, u"Add Task"_s));
    typeTask(u"Measure site"_s, u"10"_s, u"High"_s, u"Tape"_s);
    QTRY_COMPARE_WITH_TIMEOUT(tasks->taskLines.size(), 1, stepWaitMs);
    QAbstractButton *sub = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(sub, visibleIn<QAbstractButton>(page, u"addSubTask"_s)),
                             stepWaitMs);
    heldClick(sub);
    typeTask(u"Corner posts"_s, u"5"_s, u"Low"_s, QString());
    QTRY_COMPARE_WITH_TIMEOUT(tasks->taskLines.at(0).childTasks.size(), 1, stepWaitMs);
    // The cards are made anew on each change: laid out before the picture.
    QTest::qWait(200);
    screenshot(u"e2e_project_task_lines_1366x768"_s);
    heldClick(visibleIn<QAbstractButton>(page, u"taskLinesSave"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->stageLines.size(), 1, stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(entry_shown(lines, 0, 2), u"40.0"_s, stepWaitMs);
    screenshot(u"e2e_project_stage_group_form_1366x768"_s);

    m_server.clearRequests();
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(lastTo(u"POST"_s, u"project/stage-group/create"_s), stepWaitMs);
    const QJsonObject body = lastTo(u"POST"_s, u"project/stage-group/create"_s)->body.toObject();
    QCOMPARE(body.value(u"name"_s).toString(), m_stageGroup);
    QVERIFY(body.value(u"_id"_s).isNull());
    QCOMPARE(body.value(u"isPrivate"_s).toBool(), true);
    const QJsonObject line = body.value(u"stageLines"_s).toArray().at(0).toObject();
    QCOMPARE(line.value(u"percentage"_s).toDouble(), 40.0);
    const QJsonObject task = line.value(u"tasks"_s).toArray().at(0).toObject();
    QCOMPARE(task.value(u"checkLists"_s).toArray().at(0).toObject().value(u"title"_s).toString(),
             u"Tape"_s);
    QCOMPARE(task.value(u"childTasks"_s).toArray().at(0).toObject().value(u"title"_s).toString(),
             u"Corner posts"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Project Stage Group Added Successfully"_s), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(groups->groups.size(), before + 1, stepWaitMs);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(PageStack::current(), u"/project-landing"_s, stepWaitMs);
}

// The top bar's "Add New": the fields typed and chosen, the new stage group taken over, a day
// that is no day refused under its field, then the project saved, listed and edited.
void TestE2eProjects::aProjectFromTheStageGroup()
{
    m_server.clearRequests();
    QVERIFY(e2e::clickAction(currentPage(), u"Add New"_s));
    AddProjectView *form = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(form, visibleIn<AddProjectView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddProjectController>();
    QVERIFY(c);
    typeInto(lineOf(form, &c->name), u"Kiosk for Fathima"_s);
    QVERIFY2(pickByClick(pickerOf(inputOf(form, &c->customer)), u"Fath"_s, u"Fathima Traders"_s),
             qPrintable(trail()));
    QVERIFY(chooseIn(choiceOf(form, &c->group), u"Interiors"_s));
    QWidget *description = inputOf(form, &c->description);
    QVERIFY(description);
    heldClick(description);
    QTest::keyClicks(description, u"Counter \"B\""_s);
    QTRY_COMPARE_WITH_TIMEOUT(c->description(), u"Counter \"B\""_s, stepWaitMs);
    QVERIFY(chooseIn(choiceOf(form, &c->status), u"Pending"_s));
    QVERIFY(chooseIn(choiceOf(form, &c->priority), u"High"_s));
    typeInto(lineOf(form, &c->agreedFee), u"5000"_s);
    typeInto(lineOf(form, &c->startDate), u"01052024"_s);
    typeInto(lineOf(form, &c->endDate), u"31022024"_s);
    QVERIFY2(pickByClick(form->stageGroupPicker(), u"Kiosk"_s, m_stageGroup), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(c->stages.size(), 1, stepWaitMs);

    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Please fill all the required fields"_s),
                             stepWaitMs);
    QVERIFY(!c->endDate.error().isEmpty());
    QVERIFY(!lastTo(u"POST"_s, u"project"_s));
    typeInto(lineOf(form, &c->endDate), u"20052024"_s);
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(lastTo(u"POST"_s, u"project"_s), stepWaitMs);
    const QJsonObject body = lastTo(u"POST"_s, u"project"_s)->body.toObject();
    QCOMPARE(body.value(u"agreedFee"_s).toDouble(), 5000.0);
    QCOMPARE(body.value(u"startDate"_s).toString(), u"2024-05-01T00:00:00.000"_s);
    QCOMPARE(body.value(u"location"_s).toString(), m_location);
    QCOMPARE(body.value(u"customer"_s).toObject().value(u"name"_s).toString(),
             u"Fathima Traders"_s);
    QCOMPARE(body.value(u"stages"_s).toArray().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Project Created successfully"_s),
                             stepWaitMs);

    // The list still holds the search of the step before: the panel's Reset lets it go.
    tapSide(u"Projects"_s);
    ProjectsViewController *projects = list();
    QVERIFY(projects);
    projects->resetFilterHandler();
    QVERIFY2(asked([](const QString &q) { return !q.contains(u"search="_s); }),
             qPrintable(queries(u"project"_s).join(u" | "_s)));
    std::optional<ProjectModel> made;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const ProjectModel &p : projects->projects())
                if (p.name == u"Kiosk for Fathima"_s)
                    made = p;
            return made.has_value();
        }(),
        stepWaitMs);
    projects->openEdit(*made);
    QTRY_VERIFY2_WITH_TIMEOUT(found(form, visibleIn<AddProjectView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    c = Container::find<AddProjectController>();
    QCOMPARE(lineOf(form, &c->agreedFee)->text(), u"5000.0"_s);
    typeInto(lineOf(form, &c->name), u"Kiosk for Fathima 2"_s);
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(lastTo(u"PATCH"_s, u"project"_s), stepWaitMs);
    QCOMPARE(lastTo(u"PATCH"_s, u"project"_s)->body.toObject().value(u"_id"_s).toString(),
             made->id.value_or(QString()));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Project Updated successfully"_s),
                             stepWaitMs);
}

void TestE2eProjects::moreAndEscBack()
{
    tapSide(u"More"_s);
    ProjectMoreView *more = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(more, visibleIn<ProjectMoreView>(m_window.get())), stepWaitMs);
    QCOMPARE(more->tiles().size(), 3);
    heldClick(more->tiles().at(1));
    QTRY_COMPARE_WITH_TIMEOUT(PageStack::current(), u"/project-stages"_s, stepWaitMs);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(PageStack::current(), u"/project-landing"_s, stepWaitMs);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() != u"/project-landing"_s, qPrintable(trail()),
                              stepWaitMs);
}

// A project opened from the list: its report's entries in the Transaction tab, one of them
// opening its sale, Esc back to the project; its report printed into the preview, Esc back to
// the project and to the list.
void TestE2eProjects::theDetailFromTheList()
{
    QVERIFY2(e2e::clickMenu(currentPage(), u"Projects"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(visibleIn<ProjectDashbaord>(m_window.get()), qPrintable(trail()),
                              stepWaitMs);
    tapSide(u"Projects"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(listView() != nullptr, qPrintable(trail()), stepWaitMs);
    ProjectsViewController *c = list();
    QTRY_VERIFY_WITH_TIMEOUT(!c->projects.isEmpty(), stepWaitMs);
    std::optional<ProjectModel> wedding;
    for (const ProjectModel &p : c->projects())
        if (p.id == u"6650a1000000000000001801"_s)
            wedding = p;
    QVERIFY(wedding);
    c->openDetail(*wedding);
    ProjectDetailView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<ProjectDetailView>(m_window.get())), stepWaitMs);
    auto *detail = Container::find<ProjectDetailController>();
    QVERIFY(detail);
    QTRY_VERIFY_WITH_TIMEOUT(detail->detail.hasLoaded() && !detail->isLoading(), stepWaitMs);
    QCOMPARE(detail->reportItems().size(), 60);
    QCOMPARE(page->title(), wedding->name.value_or(QString()));

    auto *transactions = page->findChild<QAbstractButton *>(u"projectDetailTab1"_s);
    QVERIFY(transactions);
    heldClick(transactions);
    QTRY_COMPARE_WITH_TIMEOUT(page->tab(), 1, stepWaitMs);
    LinkText *sale = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (LinkText *link : page->findChildren<LinkText *>())
                if (link->isVisibleTo(page) && link->text().startsWith(u"SALE (SALES #"_s))
                    return bool(sale = link);
            return false;
        }(),
        stepWaitMs);
    // The entry is clicked where the user sees it: the page scrolled to it first.
    for (QWidget *w = sale->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(sale);
            break;
        }
    QTest::qWait(50);
    heldClick(sale);
    QTRY_COMPARE_WITH_TIMEOUT(PageStack::current(), u"/sale-detail"_s, stepWaitMs);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(PageStack::current(), u"/project-detail"_s, stepWaitMs);

    // Print: the report of the sixty entries in the preview titled by the project's number.
    AppBarButton *print = nullptr;
    for (AppBarButton *b : page->findChildren<AppBarButton *>())
        if (b->isVisibleTo(page) && b->text() == u"Print"_s)
            print = b;
    QVERIFY2(print, qPrintable(trail()));
    heldClick(print);
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, visibleIn<PdfPreviewCommon>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(preview->barTitle(), u"#"_s + detail->project().projectId.value_or(QString()));
    QVERIFY(detail->project().projectId);
    QTRY_VERIFY_WITH_TIMEOUT(preview->loaded(), stepWaitMs);
    QVERIFY(preview->pageCount() >= 2);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(PageStack::current(), u"/project-detail"_s, stepWaitMs);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() != u"/project-detail"_s, qPrintable(trail()),
                              stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eProjects)
#include "tst_e2e_projects.moc"
