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
#include "app/main_window.h"
#include "app/modules/project_landing/controllers/project_landing_controller.h"
#include "app/modules/project_landing/views/project_dashboard.h"
#include "app/modules/project_landing/views/project_landing_view.h"
#include "app/modules/project_landing/views/project_more_view.h"
#include "app/modules/project_landing/widgets/pie_chart_project.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/modules/projects_view/views/projects_view_view.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/settings_button.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;
using e2e::visibleIn;

} // namespace

class TestE2eProjects : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theMenuOpensTheDashboard();
    void theListSortsFiltersAndDeletes();
    void moreAndEscBack();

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

    QString m_location;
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

ORVANE_TEST_MAIN(TestE2eProjects)
#include "tst_e2e_projects.moc"
