#include "app/core/app_config.h"
#include "app/data/models/day_register_model.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/screen_base.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

// Answers handled by the page source so far, stale ones included.
int fetchesDone = 0;

RecordColumns<DayRegisterModel> registerColumns()
{
    using namespace grid::look;
    RecordColumns<DayRegisterModel> c;
    c.add(u"Register"_s, &DayRegisterModel::id, 30, frozen);
    c.add(u"Opening"_s, &DayRegisterModel::openingBalance, 20, money | total);
    return c;
}

// The server's page: {"data": {"docs": [...], "totalPages": n, "totalDocs": n}}.
QByteArray pageJson(int page, int rows, int totalPages)
{
    QByteArray docs;
    for (int i = 1; i <= rows; ++i) {
        if (!docs.isEmpty())
            docs += ',';
        docs += "{\"_id\":\"P" + QByteArray::number(page) + "-" + QByteArray::number(i) +
                "\",\"openingBalance\":" + QByteArray::number(i * 100) + "}";
    }
    return "{\"data\":{\"docs\":[" + docs + "],\"totalPages\":" + QByteArray::number(totalPages) +
           ",\"totalDocs\":" + QByteArray::number(totalPages * rows) + "}}";
}

// The list's source: one GET per page, the page number (from 1) in the path.
QCoro::Task<api::Result<api::Page<DayRegisterModel>>> fetchSales(api::Query query)
{
    const QString path = u"sales/"_s + QString::number(query.value(0).second.toInt() + 1);
    api::Result<api::Page<DayRegisterModel>> page =
        co_await api::page<DayRegisterModel>(path, std::move(query));
    ++fetchesDone;
    co_return page;
}

// A list screen whose refresh is counted.
class CountingScreen : public ScreenBase
{
public:
    using ScreenBase::ScreenBase;
    void refresh() override
    {
        ++refreshes;
        ScreenBase::refresh();
    }
    int refreshes = 0;
};

} // namespace

class TestGridScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"test-key"_s;
        AppConfig::setCurrent(config);
        fetchesDone = 0;
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
        Container::reset();
    }

    void serverPagedGridShowsTheServersPages()
    {
        m_server->onJson(u"GET"_s, u"sales/1"_s, 200, pageJson(1, 25, 3));
        m_server->onJson(u"GET"_s, u"sales/2"_s, 200, pageJson(2, 25, 3));
        api::PagedList<DayRegisterModel> sales(&fetchSales, {});
        QWidget window;
        auto *grid = new RecordGrid<DayRegisterModel>(registerColumns(), &window);
        grid->follow(&sales);
        (new QVBoxLayout(&window))->addWidget(grid);
        window.resize(1000, 700);
        window.show();
        QCOMPARE(grid->loadState(), DataGrid::LoadState::loading);
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::content);
        QCOMPARE(grid->model()->rowCount(), 25);
        QCOMPARE(grid->state().pageCount(), 3);
        QCOMPARE(grid->pager()->detailsText(), u"Showing 1 to 25 of 75 results"_s);
        QCOMPARE(grid->footerText(1), u"32500.00"_s);
        grid->pager()->nextPage();
        QTRY_COMPARE(grid->state().page(), 2);
        QCOMPARE(grid->model()->text(0, 0), u"P2-1"_s);
    }

    void failedPageShowsTheErrorAndARetry()
    {
        m_server->onJson(u"GET"_s, u"sales/1"_s, 500,
                         R"({"response":"Report service unavailable"})");
        api::PagedList<DayRegisterModel> sales(&fetchSales, {});
        CountingScreen screen;
        auto *grid = new RecordGrid<DayRegisterModel>(registerColumns());
        grid->follow(&sales);
        screen.setBody(grid);
        screen.setGrid(grid);
        screen.resize(1000, 700);
        screen.show();
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::error);
        QCOMPARE(grid->errorText(), u"Report service unavailable"_s);
        QVERIFY(grid->statePanel()->isVisible());
        QVERIFY(grid->statePanel()->retryButton()->isVisible());

        // The server recovers; Retry asks again for the same page.
        m_server->onJson(u"GET"_s, u"sales/1"_s, 200, pageJson(1, 10, 1));
        QTest::mouseClick(grid->statePanel()->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::content);
        QCOMPARE(grid->model()->rowCount(), 10);
        QVERIFY(!grid->statePanel()->isVisible());
        QCOMPARE(m_server->requests().size(), 2);

        // The screen's own retry reaches the grid as well.
        screen.showError(u"Failed, Please try again"_s);
        QCOMPARE(screen.statePanel()->errorText(), u"Failed, Please try again"_s);
        QTest::mouseClick(screen.statePanel()->retryButton(), Qt::LeftButton);
        QCOMPARE(screen.refreshes, 1);
        QCOMPARE(screen.state(), ScreenBase::State::content);
        QTRY_COMPARE(m_server->requests().size(), 3);
    }

    void staleReplyIsDropped()
    {
        m_server->onJson(u"GET"_s, u"sales/1"_s, 200, pageJson(1, 25, 3));
        // Page 2 answers late, after the user has moved on to page 3.
        m_server->onJson(u"GET"_s, u"sales/2"_s, 200, pageJson(2, 25, 3), 400);
        m_server->onJson(u"GET"_s, u"sales/3"_s, 200, pageJson(3, 25, 3));
        api::PagedList<DayRegisterModel> sales(&fetchSales, {});
        QWidget window;
        auto *grid = new RecordGrid<DayRegisterModel>(registerColumns(), &window);
        grid->follow(&sales);
        (new QVBoxLayout(&window))->addWidget(grid);
        window.show();
        QTRY_COMPARE(grid->state().page(), 1);
        grid->requestPage(2);
        QTRY_COMPARE(m_server->requests().size(), 2);
        grid->requestPage(3);
        QTRY_COMPARE(grid->state().page(), 3);
        // Wait until the late answer has come back too.
        QTRY_COMPARE(fetchesDone, 3);
        QCOMPARE(grid->state().page(), 3);
        QCOMPARE(grid->model()->text(0, 0), u"P3-1"_s);
        QCOMPARE(grid->loadState(), DataGrid::LoadState::content);
    }

    void gridClosedWhileAPageLoads()
    {
        m_server->onJson(u"GET"_s, u"sales/1"_s, 200, pageJson(1, 25, 3), 200);
        api::PagedList<DayRegisterModel> sales(&fetchSales, {});
        auto *grid = new RecordGrid<DayRegisterModel>(registerColumns());
        grid->follow(&sales);
        grid->show();
        QTRY_COMPARE(m_server->requests().size(), 1);
        delete grid;
        QTRY_COMPARE(fetchesDone, 1);
    }

private:
    FakeServer *m_server = nullptr;
};

ORVANE_TEST_MAIN(TestGridScreen)

#include "tst_grid_screen.moc"
