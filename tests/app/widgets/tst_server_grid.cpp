// A grid following a server's pages through its controller's list: what each sort, column
// filter, page and page size asks of the server under the document lists' rule (the page kept
// on a sort, back to the first page on new filters, nothing for what changes nothing), one
// request per change and one for a burst within the list's pause, late replies dropped, a grid
// made anew starting without the sort of the one before, keys the screen writes its own way;
// and a report loaded whole and paged here, whose new query shows its first page.
#include "app/core/app_config.h"
#include "app/data/api/list_filter.h"
#include "app/data/models/day_register_model.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/server_paging.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

using Register = DayRegisterModel;

RecordColumns<Register> columns()
{
    RecordColumns<Register> c;
    c.id(0).serial(5);
    c.add(u"Opening"_s, u"open"_s, 20, &Register::openingBalance);
    c.add(u"Closing"_s, u"close"_s, 20, &Register::closingBalance);
    return c;
}

// Page `pageNo` (from 0) of 25 registers out of `total`, their openings 1, 2, ...
QByteArray pageJson(int pageNo, int total = 100, int limit = 25)
{
    QByteArrayList docs;
    const int count = std::max(0, std::min(limit, total - pageNo * limit));
    for (int i = 1; i <= count; ++i)
        docs.append("{\"_id\":\"p" + QByteArray::number(pageNo + 1) + '-' + QByteArray::number(i) +
                    "\",\"openingBalance\":" + QByteArray::number(i) + '}');
    const int from = count > 0 ? pageNo * limit + 1 : 0;
    return "{\"data\":{\"docs\":[" + docs.join(',') +
           "],\"totalDocs\":" + QByteArray::number(total) +
           ",\"totalPages\":" + QByteArray::number((total + limit - 1) / limit) +
           ",\"pageNo\":" + QByteArray::number(pageNo) + ",\"limit\":" + QByteArray::number(limit) +
           ",\"from\":" + QByteArray::number(from) +
           ",\"to\":" + QByteArray::number(count > 0 ? from + count - 1 : 0) + "}}";
}

// A shown window with a grid over a list of the server's pages.
struct Screen
{
    QWidget window;
    RecordGrid<Register> *grid = new RecordGrid<Register>(columns(), &window);

    explicit Screen(api::PagedList<Register> &list, ServerPaging paging)
    {
        (new QVBoxLayout(&window))->addWidget(grid);
        grid->follow(&list, std::move(paging));
        window.resize(900, 600);
        window.show();
    }
    void sortBy(const QString &field) const
    {
        Q_EMIT grid->view()->filterHeader()->sectionClicked(grid->model()->columnOf(field));
    }
    void choosePageSize(const QString &choice) const
    {
        QComboBox *sizes = grid->pager()->perPage();
        sizes->setCurrentIndex(sizes->findText(choice));
        Q_EMIT sizes->activated(sizes->currentIndex());
    }
};

using Step = std::function<void(Screen &)>;

} // namespace

Q_DECLARE_METATYPE(Step)

class TstServerGrid : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;

    QStringList queries(const QString &path = u"demo/paged"_s) const
    {
        QStringList sent;
        for (const FakeServer::Request &r : m_server->requests())
            if (r.path == u"/api/v1/"_s + path)
                sent.append(r.rawQuery);
        return sent;
    }
    // The queries `step` sends, once its loads have had their time.
    QStringList sentBy(const api::ListBase &list, const std::function<void()> &step)
    {
        const qsizetype before = queries().size();
        step();
        QTest::qWait(150);
        (void)QTest::qWaitFor([&list] { return !list.isLoading(); });
        return queries().mid(before);
    }

private Q_SLOTS:
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"test-key"_s;
        AppConfig::setCurrent(config);
        m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(2));
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    // From the third page, sorted by opening and filtered on the closing: what each step asks.
    void theDocumentListsRule_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("sent");
        const QString sorted = u"&sort=open%3Aascending"_s;
        const QString filtered = u"&filter=close%3AContains%3A5"_s;
        const QList<GridFilterRow> five{{u"close"_s, u"Contains"_s, u"5"_s}};
        QTest::newRow("a new sort keeps the page")
            << Step([](Screen &s) { s.sortBy(u"close"_s); })
            << QStringList{u"pageNo=2&limit=25&sort=close%3Aascending"_s + filtered};
        QTest::newRow("the sort taken away keeps the page")
            << Step([](Screen &s) { s.grid->setSort(std::nullopt); })
            << QStringList{u"pageNo=2&limit=25"_s + filtered};
        QTest::newRow("new filters go back to the first page") << Step([](Screen &s) {
            s.grid->setFilterRows({{u"close"_s, u"Contains"_s, u"6"_s}});
        }) << QStringList{u"pageNo=0&limit=25"_s + sorted + u"&filter=close%3AContains%3A6"_s};
        QTest::newRow("the same filters again ask nothing")
            << Step([five](Screen &s) { s.grid->setFilterRows(five); }) << QStringList{};
        QTest::newRow("the last filter taken away keeps the page")
            << Step([](Screen &s) { s.grid->setFilterRows({}); })
            << QStringList{u"pageNo=2&limit=25"_s + sorted};
        QTest::newRow("a page move") << Step([](Screen &s) { s.grid->pager()->nextPage(); })
                                     << QStringList{u"pageNo=3&limit=25"_s + sorted + filtered};
        QTest::newRow("the page on screen asks nothing")
            << Step([](Screen &s) { s.grid->requestPage(3); }) << QStringList{};
        QTest::newRow("a page size starts at the first page")
            << Step([](Screen &s) { s.choosePageSize(u"50"_s); })
            << QStringList{u"pageNo=0&limit=50"_s + sorted + filtered};
        QTest::newRow("all: as many as the server counted")
            << Step([](Screen &s) { s.choosePageSize(u"All"_s); })
            << QStringList{u"pageNo=0&limit=100"_s + sorted + filtered};
    }
    void theDocumentListsRule()
    {
        QFETCH(Step, step);
        QFETCH(QStringList, sent);
        api::PagedList<Register> list(u"demo/paged"_s);
        Screen screen(list, {.keepsPage = true});
        list.goTo(2, 25);
        QTRY_COMPARE(screen.grid->state().page(), 3);
        screen.sortBy(u"open"_s);
        screen.grid->setFilterRows({{u"close"_s, u"Contains"_s, u"5"_s}});
        // The first page, the third, the sort, the filter.
        QTRY_COMPARE(queries().size(), 4);
        QCOMPARE(queries().last(), u"pageNo=0&limit=25&sort=open%3Aascending"
                                   u"&filter=close%3AContains%3A5"_s);
        list.goTo(2, 25);
        QTRY_VERIFY(!list.isLoading() && screen.grid->state().page() == 3);
        QCOMPARE(sentBy(list, [&] { step(screen); }), sent);
    }
    // One request a change: a sort is one load, a filter typed key by key one load once the
    // typing pauses; a list that waits for its changes to pause sends one for a burst of them,
    // with the query as it stood at the last.
    void oneRequestAChange()
    {
        api::PagedList<Register> list(u"demo/paged"_s);
        Screen screen(list, {.keepsPage = true});
        QTRY_COMPARE(queries().size(), 1);
        QCOMPARE(sentBy(list, [&] { screen.sortBy(u"open"_s); }),
                 QStringList{u"pageNo=0&limit=25&sort=open%3Aascending"_s});
        GridFilterField *field =
            screen.grid->view()->filterHeader()->field(screen.grid->model()->columnOf(u"close"_s));
        QVERIFY(field);
        const qsizetype before = queries().size();
        QTest::keyClicks(field->lineEdit(), u"125"_s);
        QTRY_COMPARE(queries().size(), before + 1);
        QTest::qWait(DataGrid::filterDelayMs + 100);
        QCOMPARE(queries().size(), before + 1);
        QCOMPARE(queries().last(), u"pageNo=0&limit=25&sort=open%3Aascending"
                                   u"&filter=close%3AContains%3A125"_s);

        api::PagedList<Register> waiting(u"demo/paged"_s, {.delayMs = 200});
        Screen paused(waiting, {.keepsPage = true});
        QTRY_VERIFY(queries().size() == before + 2 && !waiting.isLoading());
        paused.grid->pager()->nextPage();
        paused.sortBy(u"open"_s);
        paused.grid->setFilterRows({{u"close"_s, u"Contains"_s, u"7"_s}});
        QVERIFY(!waiting.isLoading());
        QTRY_COMPARE(queries().size(), before + 3);
        QTest::qWait(300);
        QCOMPARE(queries().size(), before + 3);
        QCOMPARE(queries().last(), u"pageNo=0&limit=25&sort=open%3Aascending"
                                   u"&filter=close%3AContains%3A7"_s);
    }

    // Within the page: the sort and the filter row order and narrow the page on screen and ask
    // nothing; a page move asks for the page alone, and it is shown ordered and narrowed alike.
    void withinPageAsksOnlyForPages()
    {
        m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(0));
        api::PagedList<Register> list(u"demo/paged"_s);
        Screen screen(list, {.keepsPage = true, .withinPage = true});
        screen.grid->setFilterRowVisible(true);
        QTRY_COMPARE(screen.grid->model()->rowCount(), 25);
        const auto shown = [&screen] {
            QStringList out;
            RecordTableModel *model = screen.grid->model();
            for (int row = 0; row < model->rowCount(); ++row)
                out.append(model->text(row, model->columnOf(u"open"_s)));
            return out;
        };
        QCOMPARE(sentBy(list,
                        [&] {
                            screen.sortBy(u"open"_s);
                            screen.sortBy(u"open"_s);
                        }),
                 QStringList());
        QCOMPARE(shown().first(), u"25"_s);
        GridFilterField *field =
            screen.grid->view()->filterHeader()->field(screen.grid->model()->columnOf(u"open"_s));
        QVERIFY(field);
        QCOMPARE(sentBy(list,
                        [&] {
                            QTest::keyClicks(field->lineEdit(), u"2"_s);
                            QTest::qWait(DataGrid::filterDelayMs + 100);
                        }),
                 QStringList());
        const QStringList narrowed{u"25"_s, u"24"_s, u"23"_s, u"22"_s,
                                   u"21"_s, u"20"_s, u"12"_s, u"2"_s};
        QCOMPARE(shown(), narrowed);
        // The exports read the page as it is shown.
        QCOMPARE(screen.grid->state().rows().size(), narrowed.size());
        QCOMPARE(screen.grid->state().totalRows(), 100);

        m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(1));
        QCOMPARE(sentBy(list, [&] { screen.grid->pager()->nextPage(); }),
                 QStringList{u"pageNo=1&limit=25"_s});
        QTRY_COMPARE(screen.grid->state().page(), 2);
        QCOMPARE(shown(), narrowed);
        QCOMPARE(screen.grid->recordAt(0)->id.value_or(QString()), u"p2-25"_s);

        // The filter taken away shows the whole page again, still without a request.
        QCOMPARE(sentBy(list,
                        [&] {
                            field->lineEdit()->clear();
                            QTest::qWait(DataGrid::filterDelayMs + 100);
                        }),
                 QStringList());
        QCOMPARE(shown().size(), 25);
    }

    // A slow reply to an earlier sort never replaces the page of the later one, nor ends its
    // loading.
    void aLateReplyIsDropped()
    {
        api::PagedList<Register> list(u"demo/paged"_s);
        Screen screen(list, {.keepsPage = true});
        QTRY_COMPARE(screen.grid->loadState(), DataGrid::LoadState::content);
        m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(0, 3), 600);
        screen.sortBy(u"open"_s);
        QTRY_COMPARE(queries().size(), 2);
        m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(0, 7));
        screen.sortBy(u"open"_s);
        QTRY_COMPARE(screen.grid->state().totalRows(), 7);
        QTest::qWait(800);
        QCOMPARE(queries().size(), 3);
        QCOMPARE(screen.grid->state().totalRows(), 7);
        QCOMPARE(list.totalDocs(), 7);
    }

    // A grid made anew (the window narrowed and widened again) shows no sort or filter, and the
    // list's next load asks for none; the new grid's own sort is then the one sent.
    void aNewGridStartsWithoutTheOldSort()
    {
        api::PagedList<Register> list(u"demo/paged"_s, {.ownKeysFirst = true});
        auto first = std::make_unique<Screen>(list, ServerPaging{.keepsPage = true});
        QTRY_COMPARE(queries().size(), 1);
        first->sortBy(u"close"_s);
        first->grid->setFilterRows({{u"close"_s, u"Contains"_s, u"5"_s}});
        QTRY_COMPARE(queries().size(), 3);
        first.reset();
        Screen second(list, {.keepsPage = true});
        QCOMPARE(sentBy(list,
                        [&] {
                            list.setParams({{u"location"_s, u"L1"_s}}, true);
                        }),
                 QStringList{u"pageNo=0&limit=25&location=L1"_s});
        QCOMPARE(sentBy(list, [&] { second.sortBy(u"open"_s); }),
                 QStringList{u"pageNo=0&limit=25&location=L1&sort=open%3Aascending"_s});
    }

    // A server that reads its sort in words of its own, and the filters' values as written.
    void keysTheScreenWrites()
    {
        api::PagedList<Register> list(u"demo/paged"_s, {.page = u"page"_s, .first = 1});
        Screen screen(list, {.keepsPage = true, .writes = [](const GridPageRequest &request) {
                                 api::Query query;
                                 if (request.sort)
                                     query.append({u"orderBy"_s, request.sort->field});
                                 for (const GridFilterRow &row : request.filters)
                                     query.append({row.field, row.value});
                                 return query;
                             }});
        QTRY_COMPARE(queries(), QStringList{u"page=1&limit=25"_s});
        QCOMPARE(sentBy(list,
                        [&] {
                            screen.sortBy(u"open"_s);
                            screen.grid->setFilterRows({{u"close"_s, u"Contains"_s, u"a b"_s}});
                        }),
                 (QStringList{u"page=1&limit=25&orderBy=open"_s,
                              u"page=1&limit=25&orderBy=open&close=a%20b"_s}));
    }

    // A report loaded whole: the panel's keys go to the server, the grid sorts, filters and pages
    // what came without asking again; a new query shows its first page, the same one again (a
    // refresh) the page the user is on.
    void aReportPagedHere()
    {
        QByteArrayList docs;
        for (int i = 1; i <= 60; ++i)
            docs.append("{\"_id\":\"r" + QByteArray::number(i) +
                        "\",\"openingBalance\":" + QByteArray::number(i) + '}');
        m_server->onJson(u"GET"_s, u"demo/report"_s, 200, "{\"data\":[" + docs.join(',') + "]}");
        api::RecordList<Register> report(u"demo/report"_s, {{u"kind"_s, u"day"_s}});
        TextField from{u"From"_s};
        api::ListFilter filter{report, {{from, u"from"_s}}};
        QWidget window;
        auto *grid = new RecordGrid<Register>(columns(), &window);
        (new QVBoxLayout(&window))->addWidget(grid);
        grid->follow(&report);
        window.show();
        QTRY_COMPARE(grid->state().totalRows(), 60);
        QCOMPARE(queries(u"demo/report"_s), QStringList{u"kind=day"_s});
        grid->requestPage(3);
        grid->setSort(GridSort{u"open"_s, SortOrder::descending});
        grid->requestPage(2);
        QCOMPARE(grid->state().page(), 2);
        QCOMPARE(grid->model()->text(0, grid->model()->columnOf(u"open"_s)), u"35"_s);
        QCOMPARE(queries(u"demo/report"_s).size(), 1);

        report.reload();
        QTRY_COMPARE(queries(u"demo/report"_s).size(), 2);
        QTRY_VERIFY(!report.isLoading());
        QCOMPARE(grid->state().page(), 2);
        from.setValue(u"01-06-2024"_s);
        filter.apply();
        QTRY_COMPARE(queries(u"demo/report"_s).size(), 3);
        QCOMPARE(queries(u"demo/report"_s).last(), u"kind=day&from=01-06-2024"_s);
        QTRY_COMPARE(grid->state().page(), 1);
        QCOMPARE(grid->model()->text(0, grid->model()->columnOf(u"open"_s)), u"60"_s);
    }
};

ORVANE_TEST_MAIN(TstServerGrid)
#include "tst_server_grid.moc"
