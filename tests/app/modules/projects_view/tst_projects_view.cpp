// The projects list over the fake server: the query in the server's key order with one request
// per burst of changes, the filter panel's "Filter" and "Reset", the grid's sort and column
// filters (a filter's own "," and ":" kept in its value), the rows and the cards as the user sees
// them, the row's view, edit and delete, the gate, and the list in both themes at both sizes.
#include "app/core/container.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/modules/projects_view/projects_view_screens.h"
#include "app/modules/projects_view/views/projects_view_view.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>
#include <QUrlQuery>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QByteArray project(int n)
{
    QByteArray doc = "{\"_id\":\"P" + QByteArray::number(n) + "\",\"name\":\"Project " +
                     QByteArray::number(n) + "\",\"agreedFee\":100,\"status\":\"Pending\"," +
                     "\"priority\":\"High\",\"startDate\":\"2026-12-01T00:00:00.000\"," +
                     "\"endDate\":\"2026-12-20T00:00:00.000\"";
    // The second has no staff, the third no customer.
    if (n != 1)
        doc += ",\"assignedStaff\":{\"_id\":\"U1\",\"name\":\"Anil Kumar\"}";
    if (n != 2)
        doc += ",\"customer\":{\"_id\":\"C1\",\"name\":\"Ravi Nair\"}";
    return doc + "}";
}

QByteArray projectPage(int count, int limit = 25)
{
    return page_reply::of(0, limit, count, &project);
}

// One query value as the server reads it, decoded once.
QString valueOf(const QString &rawQuery, const QString &key)
{
    return QUrlQuery(rawQuery).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

class TstProjectsView : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, const QByteArray &reply = projectPage(3),
              const QList<QString> *permissions = nullptr)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [&](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       if (permissions)
                           fixture.signInAs(*permissions);
                       fixture.server().onJson(u"GET"_s, u"project"_s, 200, reply);
                       return true;
                   },
                   routes::projectsView) &&
               m_visit->resize(size);
    }
    // Open, with the first page the shown page asks for in.
    bool openLoaded(QSize size = {1366, 768}, const QByteArray &reply = projectPage(3))
    {
        return open(size, reply) && QTest::qWaitFor([this] {
                   return !queries().isEmpty() && controller() &&
                          controller()->projects.hasLoaded() && !controller()->projects.isLoading();
               });
    }
    SessionFixture &session() { return *m_visit->session; }
    ProjectsViewController *controller() const { return Container::find<ProjectsViewController>(); }
    QStringList queries() const { return m_visit->queries(u"GET"_s, u"project"_s); }
    // What the next request asks once `change` is made and the pause is over.
    QString after(const std::function<void()> &change)
    {
        const qsizetype before = queries().size();
        change();
        if (!QTest::qWaitFor([&] { return queries().size() > before; }, 3000))
            return u"nothing"_s;
        QTest::qWait(ProjectsViewController::reloadPause + 100);
        return queries().size() == before + 1 ? queries().last() : u"more than one"_s;
    }
    ProjectViewLargeScreenView *large() const
    {
        return m_visit->navigator->findChild<ProjectViewLargeScreenView *>();
    }

private Q_SLOTS:
    void initTestCase() { registerProjectsViewScreens(); }
    void cleanup() { m_visit.reset(); }

    // The page shown asks its first page once, with the three fixed pairs alone, and so does
    // the first load asked for; then the panel's keys, the sort and the column filters in the
    // server's order, a burst of changes once as things stand at the last.
    void theQueryInTheServersOrder()
    {
        QVERIFY(open());
        ProjectViewLargeScreenView *view = nullptr;
        QTRY_VERIFY(found(view, large()));
        QTRY_COMPARE(queries(), QStringList{u"location=L1&limit=25&pageNo=0"_s});
        QTest::qWait(ProjectsViewController::reloadPause + 100);
        QCOMPARE(queries().size(), 1);
        ProjectsViewController *c = controller();
        QTRY_COMPARE(c->projects.size(), 3);
        QCOMPARE(after([c] { c->getData(); }), u"location=L1&limit=25&pageNo=0"_s);

        RecordGrid<ProjectModel> *grid = view->table();
        QCOMPARE(
            after([&] {
                c->search = u"abc"_s;
                c->status = u"Pending"_s;
                grid->setSort(grid::GridSort{u"name"_s, grid::SortOrder::descending});
            }),
            u"location=L1&limit=25&pageNo=0&search=abc&status=Pending&sort=name%3Adescending"_s);
        const QList<grid::GridFilterRow> rows{{u"name"_s, u"Search"_s, u"a"_s},
                                              {u"customer"_s, u"Search"_s, u"c"_s},
                                              {u"name"_s, u"Equals"_s, u"b"_s}};
        const QString filtered = after([&] { grid->setFilterRows(rows); });
        QCOMPARE(valueOf(filtered, u"filter"_s),
                 u"name:Search:a,name:Equals:b,customer:Search:c"_s);
        QVERIFY(filtered.startsWith(u"location=L1&limit=25&pageNo=0&search=abc&status=Pending&"
                                    u"sort=name%3Adescending&filter="_s));
        // The same filters again ask nothing.
        grid->setFilterRows(rows);
        QTest::qWait(ProjectsViewController::reloadPause + 200);
        QCOMPARE(queries().size(), 4);
        QCOMPARE(after([&] {
                     c->getDataByPage(2, 25);
                     c->getDataByPage(0, 50);
                     c->getData();
                 }).section(u"&search"_s, 0, 0),
                 u"location=L1&limit=50&pageNo=0"_s);
    }

    // "Filter" asks the first page of 25 once though it is asked twice; "Reset" empties the panel
    // and keeps the page size chosen; a reply that does not say its size gives 25.
    void filterAndReset()
    {
        QVERIFY(openLoaded({1366, 768}, page_reply::of(0, 100, 3, &project)));
        ProjectsViewController *c = controller();
        QCOMPARE(after([c] { c->getDataByPage(1, 100); }), u"location=L1&limit=100&pageNo=1"_s);
        QTRY_VERIFY(!c->projects.isLoading());
        c->search = u"x"_s;
        c->priority = u"Low"_s;
        AccountModel customer;
        customer.id = u"C 9"_s;
        customer.name = u"Ravi"_s;
        c->customer = customer;
        QCOMPARE(after([c] {
                     c->filterHandler();
                     c->filterHandler();
                 }),
                 u"location=L1&limit=25&pageNo=0&search=x&customer=C%209&priority=Low"_s);
        QTRY_VERIFY(!c->projects.isLoading());
        c->getDataByPage(0, 100);
        QTRY_COMPARE(c->projects.limit(), 100);
        QTRY_VERIFY(!c->projects.isLoading());
        QCOMPARE(after([c] { c->filter.reset(); }), u"location=L1&limit=100&pageNo=0"_s);
        QVERIFY(c->search().isEmpty());
        QVERIFY(!c->customer());
        QVERIFY(c->priority().isEmpty());

        session().server().onJson(u"GET"_s, u"project"_s, 200,
                                  R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
        QTRY_VERIFY(!c->projects.isLoading());
        (void)after([c] { c->getData(); });
        QTRY_VERIFY(!c->projects.isLoading());
        QCOMPARE(c->projects.limit(), 25);
    }

    // Values typed by the user stay one value: "&", "=", "#" and "%" in the search, and a ","
    // or ":" in a column filter, which stays inside its own entry.
    void valuesStayValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("separators") << u"a&b=c#d"_s;
        QTest::newRow("percent") << u"50%"_s;
        QTest::newRow("filter's own") << u"x,name:Equals:y"_s;
    }
    void valuesStayValues()
    {
        QFETCH(QString, typed);
        QVERIFY(openLoaded());
        ProjectViewLargeScreenView *view = nullptr;
        QTRY_VERIFY(found(view, large()));
        ProjectsViewController *c = controller();
        const QString searched = after([&] {
            c->search = typed;
            c->getData();
        });
        QCOMPARE(valueOf(searched, u"search"_s), typed);
        QCOMPARE(QUrlQuery(searched).queryItems().size(), 4);
        const QString filtered = after([&] {
            view->table()->setFilterRows({{u"name"_s, u"Search"_s, typed}});
        });
        const QString filter = valueOf(filtered, u"filter"_s);
        QVERIFY2(!filter.section(u':', 2).contains(u','), qPrintable(filter));
        QCOMPARE(QUrl::fromPercentEncoding(filter.section(u':', 2).toUtf8()), typed);
    }

    // A reply of the wrong shape, or a refusal, keeps the page on screen.
    void aFailedLoadKeepsThePage()
    {
        QVERIFY(openLoaded());
        ProjectsViewController *c = controller();
        (void)after([c] { c->getData(); });
        QTRY_COMPARE(c->projects.size(), 3);
        for (const QByteArray &reply : {QByteArray(R"({"success":true,"data":[1]})"),
                                        QByteArray(R"({"success":false,"data":{"docs":[]}})")}) {
            session().server().onJson(u"GET"_s, u"project"_s, 200, reply);
            (void)after([c] { c->getData(); });
            QTRY_VERIFY(!c->projects.isLoading());
            QVERIFY(c->projects.error());
            QCOMPARE(c->projects.size(), 3);
        }
    }

    // The rows: "N/A" for a team of nobody, an empty client name; the name and view open the
    // project, edit opens its form and reloads the first page of 25 when the form closes.
    void rowsAndTheirButtons()
    {
        QVERIFY(openLoaded());
        ProjectViewLargeScreenView *view = nullptr;
        QTRY_VERIFY(found(view, large()));
        ProjectsViewController *c = controller();
        c->getData();
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->rowCount(), 3);
        QCOMPARE(m->text(0, m->columnOf(u"team"_s)), u"Anil Kumar"_s);
        QCOMPARE(m->text(1, m->columnOf(u"team"_s)), u"N/A"_s);
        QCOMPARE(m->text(2, m->columnOf(u"customer"_s)), QString());
        QCOMPARE(m->text(0, m->columnOf(u"endDate"_s)), u"20-12-2026"_s);
        QVERIFY(view->table()->view()->isColumnHidden(m->columnOf(u"team"_s)));
        QVERIFY(view->table()->view()->isColumnHidden(m->columnOf(u"id"_s)));

        // The name and the view button open the project.
        GridTableView *table = view->table()->view();
        const QRect name = table->visualRect(m->index(1, m->columnOf(u"name"_s)));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          QPoint(name.left() + 12, name.center().y()));
        QTRY_COMPARE(PageStack::current(), routes::projectDetail.toString());
        QCOMPARE(PageStack::arguments(routes::projectDetail)->id, u"P1"_s);
        PageStack::back();
        QTRY_COMPARE(PageStack::current(), routes::projectsView.toString());
        const QModelIndex action = m->index(2, m->columnOf(u"action"_s));
        table->scrollTo(action);
        auto *buttons =
            qobject_cast<GridActionDelegate *>(table->itemDelegateForColumn(action.column()));
        QVERIFY(buttons);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          buttons->buttonRect(table->visualRect(action), 0).center());
        QTRY_COMPARE(PageStack::current(), routes::projectDetail.toString());
        QCOMPARE(PageStack::arguments(routes::projectDetail)->id, u"P2"_s);
        PageStack::back();
        QTRY_COMPARE(PageStack::current(), routes::projectsView.toString());

        c->getDataByPage(0, 50);
        QTRY_VERIFY(!c->projects.isLoading());
        QTRY_COMPARE(c->projects.limit(), 25);
        c->openEdit(c->projects.at(0));
        QTRY_COMPARE(PageStack::current(), routes::addProject.toString());
        const std::optional<route_args::AddProject> edit = PageStack::arguments(routes::addProject);
        QVERIFY(edit && edit->isEdit);
        QCOMPARE(edit->project->id, std::optional<QString>(u"P0"_s));
        QCOMPARE(after([] { PageStack::back(); }), u"location=L1&limit=25&pageNo=0"_s);
    }

    // Delete asks first; Yes removes it and loads the page again; a refusal tells nothing of its
    // own, loads nothing and keeps the row.
    void deleteAfterTheQuestion_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("granted") << QByteArray(R"({"success":true})") << true;
        QTest::newRow("refused") << QByteArray(R"({"success":false})") << false;
    }
    void deleteAfterTheQuestion()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, removed);
        QVERIFY(openLoaded());
        ProjectsViewController *c = controller();
        (void)after([c] { c->getData(); });
        QTRY_COMPARE(c->projects.size(), 3);
        session().server().onJson(u"DELETE"_s, u"project/delete/P1"_s, 200, answer);
        session().toasts().clear();
        const qsizetype asked = queries().size();
        bool done = false;
        QCoro::connect(c->deleteProjectHandler(c->projects.at(1)), this,
                       [&done](bool) { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        QVERIFY(look_test::missingFrom(question, {u"Are you sure you want to remove Project 1"_s})
                    .isEmpty());
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(session().requestsTo(u"DELETE"_s, u"project/delete/P1"_s).size(), 1);
        QTest::qWait(ProjectsViewController::reloadPause + 200);
        if (removed) {
            QTRY_COMPARE(session().toasts().texts(),
                         QStringList{u"Project Deleted Successfully"_s});
            QCOMPARE(queries().size(), asked + 1);
        } else {
            QVERIFY(session().toasts().isEmpty());
            QCOMPARE(queries().size(), asked);
            QCOMPARE(c->projects.size(), 3);
        }
        QVERIFY(!CustomDialogue::topmost());
    }

    // Without "View All Projects" the page says so and asks nothing.
    void theGate()
    {
        const QList<QString> none{u"View Dashboard"_s};
        QVERIFY(open({1366, 768}, projectPage(3), &none));
        QTRY_VERIFY(
            look_test::missingFrom(m_visit->navigator.get(), {u"Access Denied"_s}).isEmpty());
        QVERIFY(!large());
        QTest::qWait(ProjectsViewController::reloadPause + 100);
        QVERIFY(queries().isEmpty());
    }

    // A small window: a card per project with its client, team and deadline lines, the add
    // button over them, whose form reloads nothing; Refresh asks the first page of 25.
    void theCards()
    {
        QVERIFY(openLoaded({700, 900}));
        ProjectsViewMobileView *view = nullptr;
        QTRY_VERIFY(found(view, m_visit->navigator->findChild<ProjectsViewMobileView *>()));
        ProjectsViewController *c = controller();
        QCOMPARE(after([view] { view->refresh(); }), u"location=L1&limit=25&pageNo=0"_s);
        QTRY_COMPARE(page_reply::cards(view).size(), 3);
        const QString missing = look_test::missingFrom(
            view, {u"Project 0"_s, u"Client Name:   Ravi Nair"_s, u"Team:   Anil Kumar"_s,
                   u"Dead-End: 20-12-2026"_s, u"Status:"_s, u"Priority:"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(ProjectCardMobile::teamLine(c->projects.at(1)), u"Team:   "_s);
        QCOMPARE(ProjectCardMobile::clientLine(c->projects.at(2)), u"Client Name:   "_s);
        ProjectModel undated;
        QCOMPARE(ProjectCardMobile::deadlineLine(undated), u"Dead-End: "_s);

        QVERIFY(view->addButton()->isVisible());
        const qsizetype asked = queries().size();
        view->addButton()->click();
        QTRY_COMPARE(PageStack::current(), routes::addProject.toString());
        PageStack::back();
        QTest::qWait(ProjectsViewController::reloadPause + 200);
        QCOMPARE(queries().size(), asked);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(openLoaded(size));
        SessionFixture::useTheme(1, dark);
        ProjectsViewController *c = controller();
        (void)after([c] { c->getData(); });
        QTRY_COMPARE(c->projects.size(), 3);
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(
            m_visit->navigator.get(),
            size.width() < 768 ? QStringList{u"Projects"_s, u"Client Name:   Ravi Nair"_s}
                               : QStringList{u"Projects"_s, u"Filter"_s, u"20-12-2026"_s,
                                             u"Project 2"_s, u"New Project"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"projects_view_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstProjectsView)
#include "tst_projects_view.moc"
