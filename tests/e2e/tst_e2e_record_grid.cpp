// A server-paged record grid against the demo server's long paged list: the pages, sort and
// column filters it asks for are the ones the server pages, sorts and filters by.
#include "app/core/app_config.h"
#include "app/data/api/base_api.h"
#include "app/data/models/day_register_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/pagination_widget_v2.h"
#include "e2e/demo_server_process.h"
#include "support/test_main.h"

#include <QTest>
#include <QVBoxLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

using Register = DayRegisterModel;

QString textAt(const boost::json::object &object, std::string_view key)
{
    const boost::json::value *value = object.if_contains(key);
    if (!value || !value->is_string())
        return {};
    const boost::json::string &text = value->get_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The demo's administrator, signed in as the client does: code, verification, sign-in check.
QString signIn()
{
    const std::optional<DemoServerProcess::Login> login = DemoServerProcess::otpLogin();
    if (!login)
        return {};
    ApiReq::setSessionAccessors([token = login->token] { return token; }, [] { return true; });
    const auto checked = QCoro::waitFor(api::send(
        u"POST"_s, u"app/verifyLogin?businessId="_s + login->businessId + u"&financialYear=null"_s,
        R"({"platform":"linux","info":"e2e-record-grid","os_version":"N/A",)"
        R"("device_model":"N/A","otherInfo":{},"app_version":"2.4.1","app_build_number":1000})"));
    return checked ? textAt(*checked, "token") : QString();
}

RecordColumns<Register> columns()
{
    RecordColumns<Register> c;
    c.add({.title = u"S/n"_s, .field = u"sn"_s, .type = ColumnType::number, .frozen = true})
        .add({.title = u"Opening"_s, .field = u"openingBalance"_s, .type = ColumnType::number},
             &Register::openingBalance)
        .add({.title = u"Added By"_s, .field = u"addedBy"_s}, [](const Register &r) {
            return GridValue(r.addedBy ? r.addedBy->name.value_or(QString()) : QString());
        });
    return c;
}

} // namespace

class TestE2eRecordGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DEMO_SERVER_START_OR_END(m_server);
        AppConfig config;
        config.baseUrl = m_server.baseUrl();
        config.apiKey = m_server.apiKey();
        AppConfig::setCurrent(config);
        QString token = signIn();
        QVERIFY2(!token.isEmpty(), qPrintable(m_server.console()));
        ApiReq::setSessionAccessors([token = std::move(token)] { return token; },
                                    [] { return true; });
    }
    void cleanupTestCase() { m_server.stop(); }

    void pagesSortAndFiltersComeFromTheServer()
    {
        QWidget window;
        // The controller's list, as a screen holds it.
        api::PagedList<Register> registers(u"demo/paged"_s);
        auto *grid = new RecordGrid<Register>(columns(), &window);
        grid->follow(&registers);
        grid->setMode(RecordTableModel::Mode::select);
        QStringList opened;
        grid->onRecordActivated(&window, [&opened](const Register &r) { opened.append(*r.id); });
        (new QVBoxLayout(&window))->addWidget(grid);
        window.resize(1000, 700);
        window.show();
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::content);
        QCOMPARE(grid->model()->rowCount(), 25);
        QCOMPARE(grid->state().pageCount(), 40);
        QCOMPARE(grid->pager()->detailsText(), u"Showing 1 to 25 of 1000 results"_s);

        grid->requestPage(3);
        QTRY_COMPARE(grid->state().page(), 3);
        QCOMPARE(grid->model()->text(0, 0), u"51"_s);
        const QString third = *grid->recordAt(0)->id;

        // A column filter goes back to page 1 of what the server kept.
        grid->setFilterRows({{u"addedBy"_s, u"Contains"_s, u"divya"_s}});
        QTRY_COMPARE(grid->state().totalRows(), 500);
        QCOMPARE(grid->state().page(), 1);
        QCOMPARE(grid->model()->text(0, 2), u"Divya Menon"_s);

        grid->setSort(GridSort{u"openingBalance"_s, SortOrder::descending});
        QTRY_COMPARE(grid->state().sort()->order, SortOrder::descending);
        QTRY_VERIFY(grid->recordAt(0) && grid->recordAt(1) &&
                    *grid->recordAt(0)->openingBalance >= *grid->recordAt(1)->openingBalance);
        for (const Register &r : grid->records())
            QCOMPARE(r.addedBy->name, u"Divya Menon"_s);

        // The tap opens the record on screen, not the one that was there before.
        const QString first = *grid->recordAt(0)->id;
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                          grid->view()->visualRect(grid->model()->index(0, 1)).center());
        QCOMPARE(opened, QStringList{first});
        QVERIFY(first != third);
    }

private:
    DemoServerProcess m_server;
};

ORVANE_TEST_MAIN(TestE2eRecordGrid)

#include "tst_e2e_record_grid.moc"
