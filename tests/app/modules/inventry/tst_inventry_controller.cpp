#include "../../widgets/dialog_test_support.h"
#include "app/core/event_hub.h"
#include "app/helpers/startup_helper.h"
#include "app/helpers/stock_events.h"
#include "app/modules/inventry/views/inventry_view.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/custom_text.h"
#include "inventry_test_support.h"
#include "support/test_main.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace inventry_test;
using grid::GridFilterRow;

namespace {

const QString inventoryListPath = u"product/search/v2"_s;

QStringList productRows(int count, int from = 1)
{
    QStringList rows;
    for (int i = from; i < from + count; ++i)
        rows.append(productJson(u"A%1:Item %1:5"_s.arg(i)));
    return rows;
}

GridFilterRow search(const QString &field, const QString &value)
{
    return {field, u"Search"_s, value};
}

} // namespace

class TstInventryController : public QObject
{
    Q_OBJECT

    InventorySession m_session;
    InventryController *m_c = nullptr;
    std::unique_ptr<InventryLargescreenView> m_screen;

    // The grid of the large layout over the controller's list, shown, once the reload that
    // building the screen asks for is in: what the user sorts and filters.
    RecordGrid<ProductModel> *grid()
    {
        if (!m_screen) {
            m_screen = std::make_unique<InventryLargescreenView>();
            m_screen->resize(1366, 768);
            m_screen->show();
            nextReload();
        }
        return m_screen->table();
    }

    QList<FakeServer::Request> listRequests() const
    {
        return m_session.requestsTo(u"GET"_s, inventoryListPath);
    }
    // Waits for the next reload the pause lets through: the list's request and its page.
    FakeServer::Request nextReload()
    {
        const qsizetype before = listRequests().size();
        if (!QTest::qWaitFor([&] { return listRequests().size() > before; }, 3000))
            return {};
        (void)QTest::qWaitFor([this] { return !m_c->products.isLoading(); });
        return listRequests().last();
    }
    CustomDialogue *question() const
    {
        return dialog_test::surface(u"confirmationPopupDialogue"_s);
    }
    void answer(const QString &text)
    {
        QTRY_VERIFY(question());
        dialog_test::button(question(), text)->click();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, inventoryListPath, 200, page(productRows(3)));
        m_c = m_session.controller();
        QVERIFY(m_c);
        m_session.server().clearRequests();
    }
    void cleanup()
    {
        while (CustomDialogue *dialog = CustomDialogue::topmost()) {
            dialog->reject();
            QCoreApplication::processEvents();
        }
        m_screen.reset();
        m_c = nullptr;
        m_session.stop();
    }

    // Changes in a burst send one request, of the state as it stood last; the first load asks
    // only for its page.
    void reloadsWaitForTheChangesToPause()
    {
        m_c->getProducts();
        m_c->getProducts();
        m_c->getProducts();
        const FakeServer::Request sent = nextReload();
        QCOMPARE(sent.rawQuery, u"pageNo=0&limit=25"_s);
        QTest::qWait(InventryController::reloadPause + 200);
        QCOMPARE(listRequests().size(), 1);
        QCOMPARE(m_c->products.size(), 3);

        m_c->getData(1, 25);
        m_c->getData(2, 50);
        QCOMPARE(nextReload().rawQuery, u"pageNo=2&limit=50"_s);
    }

    // Stock moved by another screen (a purchase return saved) reloads the list.
    void reloadsWhenStockMoved()
    {
        EventHub::publish(StockChangedEvent{});
        QCOMPARE(nextReload().method, u"GET"_s);
    }

    // The panel's keys come after the page's and before the grid's; the server reads every
    // value as it was typed, "&" and "=" included.
    void queryCarriesThePanelAndTheGrid()
    {
        m_c->categoryField.setValue(u"c1"_s);
        m_c->searchController.setValue(u"a&b=c"_s);
        m_c->filterHandler();
        grid()->setSort(grid::GridSort{u"name"_s, grid::SortOrder::ascending});
        grid()->setFilterRows(
            {search(u"sku"_s, u"A1"_s), search(u"sku"_s, u"A2"_s), search(u"all"_s, u"tea"_s)});
        const FakeServer::Request sent = nextReload();
        QStringList keys;
        for (const auto &[key, value] : sent.query.queryItems())
            keys.append(key);
        QCOMPARE(keys, (QStringList{u"pageNo"_s, u"limit"_s, u"category"_s, u"search"_s, u"sort"_s,
                                    u"filter"_s}));
        const auto value = [&sent](const QString &key) {
            return sent.query.queryItemValue(key, QUrl::FullyDecoded);
        };
        QCOMPARE(value(u"category"_s), u"c1"_s);
        QCOMPARE(value(u"search"_s), u"a&b=c"_s);
        QCOMPARE(value(u"sort"_s), u"name:ascending"_s);
        QCOMPARE(value(u"filter"_s), u"sku:Search:A1,sku:Search:A2,all:Search:tea"_s);
        // The list keeps what it sent: the next request knows the filters are not new.
        QCOMPARE(m_c->products.sorting(),
                 (api::Query{{u"sort"_s, u"name:ascending"_s},
                             {u"filter"_s, u"sku:Search:A1,sku:Search:A2,all:Search:tea"_s}}));

        // Reset: every category, no search.
        m_c->filter.reset();
        const FakeServer::Request reset = nextReload();
        QVERIFY(!reset.query.hasQueryItem(u"category"_s));
        QVERIFY(!reset.query.hasQueryItem(u"search"_s));
        QCOMPARE(m_c->selectedCategory(), QString());
    }

    // A new or changed column filter starts from the first page; taking the last one away
    // reloads the page shown, without it; the same filter typed again filters again.
    void columnFiltersAndThePage()
    {
        grid();
        m_c->getData(2, 25);
        QCOMPARE(nextReload().query.queryItemValue(u"pageNo"_s), u"2"_s);
        grid()->setFilterRows({search(u"sku"_s, u"A1"_s)});
        FakeServer::Request sent = nextReload();
        QCOMPARE(sent.query.queryItemValue(u"pageNo"_s), u"0"_s);
        QCOMPARE(sent.query.queryItemValue(u"filter"_s, QUrl::FullyDecoded), u"sku:Search:A1"_s);
        QCOMPARE(m_c->products.sorting(), (api::Query{{u"filter"_s, u"sku:Search:A1"_s}}));

        grid()->requestPage(2);
        QCOMPARE(nextReload().query.queryItemValue(u"pageNo"_s), u"1"_s);
        grid()->setFilterRows({});
        sent = nextReload();
        QCOMPARE(sent.query.queryItemValue(u"pageNo"_s), u"1"_s);
        QVERIFY(!sent.query.hasQueryItem(u"filter"_s));
        QVERIFY(m_c->products.sorting().isEmpty());

        grid()->setFilterRows({search(u"sku"_s, u"A1"_s)});
        QCOMPARE(nextReload().query.queryItemValue(u"pageNo"_s), u"0"_s);
    }

    // A sort reloads the page shown with it.
    void sortKeepsThePage()
    {
        grid();
        m_c->getData(3, 25);
        nextReload();
        grid()->setSort(grid::GridSort{u"inStock"_s, grid::SortOrder::descending});
        const FakeServer::Request sent = nextReload();
        QCOMPARE(sent.query.queryItemValue(u"pageNo"_s), u"3"_s);
        QCOMPARE(sent.query.queryItemValue(u"sort"_s, QUrl::FullyDecoded), u"inStock:descending"_s);
        // A refresh asks the same page, sorted as it is.
        m_c->getProducts();
        QCOMPARE(nextReload().rawQuery, u"pageNo=3&limit=25&sort=inStock%3Adescending"_s);
    }

    // A slower reply of an earlier request never replaces the page of a later one.
    void theLatestPageStays()
    {
        m_session.server().onJson(u"GET"_s, inventoryListPath, 200, page(productRows(2, 100)),
                                  1500);
        m_c->getData(0, 25);
        QTRY_COMPARE_WITH_TIMEOUT(listRequests().size(), 1, 3000);
        m_session.server().onJson(u"GET"_s, inventoryListPath, 200, page(productRows(4, 200)));
        m_c->getData(1, 25);
        QTRY_COMPARE_WITH_TIMEOUT(listRequests().size(), 2, 3000);
        QTRY_COMPARE(m_c->products.size(), 4);
        QTest::qWait(1800);
        QCOMPARE(m_c->products.size(), 4);
        QCOMPARE(m_c->products.at(0).sku, std::optional(u"A200"_s));
    }

    // A product box's search waits a pause of its own: it does not drop the list's reload, nor
    // the reload the search.
    void searchAndReloadWaitApart()
    {
        m_session.server().onJson(u"GET"_s, u"product/search"_s, 200,
                                  R"({"data":[)" + productJson(u"T1:Tea:4"_s).toUtf8() + "]}");
        m_c->getProducts();
        QLineEdit box;
        m_c->searchProductHandler(u"te"_s, &box);
        m_c->searchProductHandler(u"tea"_s, &box);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requestsTo(u"GET"_s, u"product/search"_s).size(), 1,
                                  3000);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"product/search"_s)
                     .first()
                     .query.queryItemValue(u"search"_s),
                 u"tea"_s);
        QTRY_COMPARE_WITH_TIMEOUT(listRequests().size(), 1, 3000);
        QTRY_COMPARE(m_c->searchResults.size(), 1);

        // An emptied box empties the results and asks nothing.
        m_session.server().clearRequests();
        m_c->searchProductHandler(QString(), &box);
        QVERIFY(m_c->searchResults.isEmpty());
        QTest::qWait(InventryController::searchPause + 150);
        QVERIFY(m_session.requestsTo(u"GET"_s, u"product/search"_s).isEmpty());
    }

    // Only the text typed last is searched for, and only its reply fills the results.
    void slowSearchReplyIsDropped()
    {
        QLineEdit box;
        m_session.server().onJson(u"GET"_s, u"product/search"_s, 200,
                                  R"({"data":[)" + productJson(u"S1:Slow:1"_s).toUtf8() + "]}",
                                  1200);
        m_c->searchProductHandler(u"slow"_s, &box);
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requestsTo(u"GET"_s, u"product/search"_s).size(), 1,
                                  3000);
        m_session.server().onJson(u"GET"_s, u"product/search"_s, 200,
                                  R"({"data":[)" + productJson(u"F1:Fast:1"_s).toUtf8() + "," +
                                      productJson(u"F2:Faster:1"_s).toUtf8() + "]}");
        m_c->searchProductHandler(u"fast"_s, &box);
        QTRY_COMPARE(m_c->searchResults.size(), 2);
        QTest::qWait(1400);
        QCOMPARE(m_c->searchResults.size(), 2);
        QCOMPARE(m_c->searchResults.at(0).sku, std::optional(u"F1"_s));
    }

    void skuLookup_data()
    {
        QTest::addColumn<QString>("sku");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("found"); // -1: nothing
        QTest::addColumn<int>("requests");
        QTest::newRow("no code") << QString() << 200 << QByteArray(R"({"data":[]})") << -1 << 0;
        QTest::newRow("unknown code") << u"ZZ9"_s << 200 << QByteArray(R"({"data":[]})") << 0 << 1;
        QTest::newRow("one product")
            << u"A2001"_s << 200
            << (R"({"data":[)" + productJson(u"A2001:Rice:3"_s).toUtf8() + "]}") << 1 << 1;
        QTest::newRow("server error")
            << u"A2001"_s << 500 << QByteArray(R"({"response":"down"})") << -1 << 1;
    }
    void skuLookup()
    {
        QFETCH(QString, sku);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, found);
        QFETCH(int, requests);
        m_session.server().onJson(u"GET"_s, u"product/search"_s, status, reply);
        const std::optional<QList<ProductModel>> products =
            QCoro::waitFor(m_c->searchProductWithSkuHandler(sku));
        QCOMPARE(products ? int(products->size()) : -1, found);
        const QList<FakeServer::Request> sent = m_session.requestsTo(u"GET"_s, u"product/search"_s);
        QCOMPARE(sent.size(), requests);
        if (requests)
            QCOMPARE(sent.first().rawQuery, u"search=&sku="_s + sku + u"&location=L1"_s);
    }

    void categoryLookupNeverGivesNothing()
    {
        m_session.server().onJson(u"GET"_s, u"product/search"_s, 500, R"({"response":"down"})");
        QVERIFY(QCoro::waitFor(m_c->searchProductWithCategoryHandler({}, u"c1"_s)).isEmpty());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"down"_s});
        QCOMPARE(m_session.server().requests().last().rawQuery,
                 u"search=&category=c1&location=L1"_s);
    }

    // Nothing chosen: a warning and no panel; chosen products open it and fetch the brands.
    void batchUpdateNeedsProducts()
    {
        QSignalSpy opened(m_c, &InventryController::batchUpdateRequested);
        m_c->showBatchUpdateDialogue();
        QCOMPARE(opened.size(), 0);
        QVERIFY(m_session.toasts().contains(AlertType::warning, u"Please Select Products First"_s));
        m_session.server().onJson(u"GET"_s, u"brand"_s, 200,
                                  R"({"data":[{"_id":"b1","name":"Malabar Tea"}]})");
        m_c->handleSelectItemForBulkUpdate(u"p1"_s);
        m_c->showBatchUpdateDialogue();
        QCOMPARE(opened.size(), 1);
        QTRY_COMPARE(m_c->brandField.choices().size(), 1);
        QCOMPARE(m_c->brandField.choices().first(), (std::pair{u"b1"_s, u"Malabar Tea"_s}));
    }

    void batchUpdateSendsTheChoices_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("brand");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("category and brand")
            << true << true << QByteArray(R"({"ids":["p1","p2"],"category":"c2","brand":"b1"})");
        QTest::newRow("neither") << false << false << QByteArray(R"({"ids":["p1","p2"]})");
        QTest::newRow("brand") << false << true
                               << QByteArray(R"({"ids":["p1","p2"],"brand":"b1"})");
    }
    void batchUpdateSendsTheChoices()
    {
        QFETCH(bool, category);
        QFETCH(bool, brand);
        QFETCH(QByteArray, body);
        m_session.server().onJson(u"PATCH"_s, u"inventory/products/batch-update"_s, 200,
                                  R"({"success":true})");
        m_c->handleSelectItemForBulkUpdate(u"p1"_s);
        m_c->handleSelectItemForBulkUpdate(u"p2"_s);
        if (category)
            m_c->selectedBulkCategory = MultiSelectItem{u"Tea"_s, boost::json::string("c2")};
        if (brand) {
            m_c->brandField.setChoices({{u"b1"_s, u"Malabar Tea"_s}});
            m_c->brandField.setValue(u"b1"_s);
        }
        QCoro::waitFor(m_c->updateButtonHandlerForBulkUpdate());
        const QList<FakeServer::Request> sent =
            m_session.requestsTo(u"PATCH"_s, u"inventory/products/batch-update"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, body);
        QVERIFY(m_session.toasts().contains(AlertType::success, u"Updated Successfully"_s));
        QVERIFY(m_c->ids.isEmpty());
        QVERIFY(!m_c->isLoading());
        nextReload();
        // The choices stay for the next batch until the panel's Cancel.
        QCOMPARE(m_c->selectedBulkCategory().key, category ? u"Tea"_s : QString());
        m_c->cancelBatchUpdate();
        QVERIFY(m_c->selectedBulkCategory().key.isEmpty());
        QVERIFY(m_c->selectedBrand().isEmpty());
    }

    // A refused update keeps what was chosen and reloads nothing.
    void failedBatchUpdateKeepsTheChoice()
    {
        m_session.server().onJson(u"PATCH"_s, u"inventory/products/batch-update"_s, 500,
                                  R"({"response":"Try later"})");
        m_c->handleSelectItemForBulkUpdate(u"p1"_s);
        QCoro::waitFor(m_c->updateButtonHandlerForBulkUpdate());
        QCOMPARE(m_c->ids(), QList<QString>{u"p1"_s});
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Try later"_s});
        QTest::qWait(InventryController::reloadPause + 200);
        QVERIFY(listRequests().isEmpty());
    }

    void bulkSelectAllTogglesThePage()
    {
        m_c->getProducts();
        nextReload();
        m_c->handleSelectItemForBulkUpdate(u"id-A1"_s);
        m_c->handleSelectItemForBulkUpdate(u"id-A2"_s);
        m_c->bulkSelectAll();
        QVERIFY(m_c->ids.isEmpty());
        m_c->bulkSelectAll();
        QCOMPARE(m_c->ids(), (QList<QString>{u"id-A1"_s, u"id-A2"_s, u"id-A3"_s}));
        m_c->handleSelectItemForBulkUpdate(u"id-A2"_s);
        QCOMPARE(m_c->ids(), (QList<QString>{u"id-A1"_s, u"id-A3"_s}));
    }

    // The question, then the DELETE naming the product, the success and a reload; No sends
    // nothing.
    void deleteAsksFirst()
    {
        m_session.server().onJson(u"DELETE"_s, u"product/p1"_s, 200, R"({"success":true})");
        QCoro::Task<> refusing = m_c->deleteHandler(u"p1"_s);
        answer(u"No"_s);
        QTest::qWait(50);
        QVERIFY(m_session.requestsTo(u"DELETE"_s, u"product/p1"_s).isEmpty());

        bool done = false;
        QCoro::connect(m_c->deleteHandler(u"p1"_s), m_c, [&done] { done = true; });
        QTRY_VERIFY(question());
        QCOMPARE(question()->findChild<CustomText *>(u"message"_s)->text(),
                 u"Are you sure want to delete?"_s);
        answer(u"Yes"_s);
        QTRY_VERIFY(done);
        const QList<FakeServer::Request> sent = m_session.requestsTo(u"DELETE"_s, u"product/p1"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray(R"({"id":"p1"})"));
        QCOMPARE(m_session.toasts().texts(),
                 QStringList{u"Product Has Been Deleted Successfully"_s});
        nextReload();
    }

    // The product calls' failures are told once, by this screen: the server's text, then what
    // failed where the call names it; a refused delete ("success" false) by nothing, the list
    // kept as it was.
    void productFailuresAreToldOnce_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("toasts");
        const QStringList down{u"Server down"_s};
        QTest::newRow("page") << u"page"_s << u"GET"_s << inventoryListPath << 500 << down;
        QTest::newRow("brands") << u"brands"_s << u"GET"_s << u"brand"_s << 500 << down;
        QTest::newRow("search") << u"search"_s << u"GET"_s << u"product/search"_s << 500 << down;
        QTest::newRow("code") << u"code"_s << u"GET"_s << u"product/search"_s << 500 << down;
        QTest::newRow("delete") << u"delete"_s << u"DELETE"_s << u"product/p1"_s << 500
                                << QStringList{u"Server down"_s, u"Product Delete Failed"_s};
        QTest::newRow("delete refused")
            << u"delete"_s << u"DELETE"_s << u"product/p1"_s << 200 << QStringList{};
    }
    void productFailuresAreToldOnce()
    {
        QFETCH(QString, step);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QStringList, toasts);
        m_session.server().onJson(method, path, status,
                                  status == 200 ? QByteArray(R"({"success":false})")
                                                : QByteArray(R"({"response":"Server down"})"));
        m_session.toasts().clear();
        if (step == u"page") {
            m_c->getProducts();
            QVERIFY(QTest::qWaitFor([this] { return m_c->products.error().has_value(); }, 3000));
        } else if (step == u"brands") {
            m_c->getBarndsHandler();
            QTRY_VERIFY(m_c->brands.error().has_value());
        } else if (step == u"search") {
            QLineEdit field;
            m_c->searchProductHandler(u"tea"_s, &field);
            QTRY_VERIFY(!m_c->isSearching());
        } else if (step == u"code") {
            QVERIFY(!QCoro::waitFor(m_c->searchProductWithSkuHandler(u"A1"_s)));
        } else {
            bool done = false;
            QCoro::connect(m_c->deleteHandler(u"p1"_s), m_c, [&done] { done = true; });
            answer(u"Yes"_s);
            QTRY_VERIFY(done);
        }
        QCOMPARE(m_session.requestsTo(method, path).size(), 1);
        QCOMPARE(m_session.toasts().texts(), toasts);
    }

    void slicesOfTheSmallWindow_data()
    {
        QTest::addColumn<int>("products");
        QTest::addColumn<int>("lastSlice");
        QTest::addColumn<int>("lastSliceSize");
        QTest::newRow("25") << 25 << 1 << 5;
        QTest::newRow("20") << 20 << 0 << 20;
        QTest::newRow("none") << 0 << 0 << 0;
    }
    void slicesOfTheSmallWindow()
    {
        QFETCH(int, products);
        QFETCH(int, lastSlice);
        QFETCH(int, lastSliceSize);
        m_session.server().onJson(u"GET"_s, inventoryListPath, 200, page(productRows(products)));
        m_c->getProducts();
        nextReload();
        QCOMPARE(m_c->allPages(), lastSlice);
        QCOMPARE(m_c->pagintedList().size(), std::min(products, 20));
        for (int i = 0; i < 3; ++i)
            m_c->nextPageHandler();
        QCOMPARE(m_c->mobilePage(), lastSlice);
        QCOMPARE(m_c->pagintedList().size(), lastSliceSize);
        m_c->prevPageHandler();
        m_c->prevPageHandler();
        QCOMPARE(m_c->mobilePage(), 0);
    }

    // The start-up step: loading, then completed; a load that fails reports an error, and the
    // checklist's rerun completes it.
    void categoriesReportTheirStep()
    {
        auto *session = Container::find<UserstateController>();
        QVERIFY(session);
        StartupHelper::setRoundInterval(std::chrono::hours(1));
        StartupHelper::handleLoading(u"orvane_user"_s);
        const auto status = [session] {
            for (const ItemLine &line : session->startupModel().itemLines) {
                if (line.name == u"Categories")
                    return line.status;
            }
            return QString();
        };
        m_session.server().onJson(u"GET"_s, u"category"_s, 200, categoriesJson({u"c1:Snacks"_s}),
                                  300);
        m_c->getCategorys();
        QCOMPARE(status(), u"loading"_s);
        QTRY_COMPARE(status(), u"completed"_s);
        QCOMPARE(m_c->categories.size(), 1);

        m_session.server().onJson(u"GET"_s, u"category"_s, 500, R"({"response":"down"})");
        QVERIFY(StartupHelper::runLoader(u"Categories"_s));
        QTRY_COMPARE(status(), u"error"_s);
        // A failed load keeps the categories.
        QCOMPARE(m_c->categories.size(), 1);
        m_session.server().onJson(u"GET"_s, u"category"_s, 200,
                                  categoriesJson({u"c1:Snacks"_s, u"c2:Tea"_s}));
        QVERIFY(StartupHelper::runLoader(u"Categories"_s));
        QTRY_COMPARE(status(), u"completed"_s);
        QCOMPARE(m_c->categories.size(), 2);
        QCOMPARE(m_c->categoryField.choices().size(), 3);
        QCOMPARE(m_c->categoryField.choices().first(), (std::pair{u"all"_s, u"All"_s}));
        QCOMPARE(m_c->categoryField.choices().last(), (std::pair{u"c2"_s, u"Tea"_s}));
    }

    // Without "Inventory Management" the user is told so and asked nothing; with it, Yes sends
    // the category's id and the list is loaded again.
    void categoryDelete()
    {
        m_session.server().onJson(u"DELETE"_s, u"category"_s, 200, R"({"success":true})");
        m_session.signInAs({u"View All Products"_s});
        QCoro::waitFor(m_c->deleteCategorys(u"c1"_s));
        QVERIFY(!question());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"You Are Not Authorized For This"_s});
        QVERIFY(m_session.requestsTo(u"DELETE"_s, u"category"_s).isEmpty());

        m_session.toasts().clear();
        m_session.signInAs({u"Inventory Management"_s});
        m_session.server().clearRequests();
        bool done = false;
        QCoro::connect(m_c->deleteCategorys(u"c1"_s), m_c, [&done] { done = true; });
        answer(u"Yes"_s);
        QTRY_VERIFY(done);
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"category"_s).first().body,
                 QByteArray(R"({"_id":"c1"})"));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Deleted Successfully"_s});
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"category"_s).size(), 1);
    }

    // The categories' failures are told once, by this screen: a failed call in the server's
    // words (then what failed, for a delete), a refused import and a file of another kind by
    // their own texts.
    void categoryFailuresAreToldOnce_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        const QByteArray down = R"({"response":"Server down"})";
        QTest::newRow("list") << u"list"_s << 500 << down << QStringList{u"Server down"_s};
        QTest::newRow("delete") << u"delete"_s << 404 << down
                                << QStringList{u"Server down"_s, u"Category Deletef Failed"_s};
        QTest::newRow("import failed")
            << u"import"_s << 500 << down << QStringList{u"Server down"_s};
        QTest::newRow("import refused") << u"import"_s << 200 << QByteArray(R"({"success":false})")
                                        << QStringList{u"Category Import Failed"_s};
        QTest::newRow("import of a text file")
            << u"import text"_s << 200 << QByteArray(R"({"success":true})")
            << QStringList{u"Please choose a csv or xlsx file"_s};
    }
    void categoryFailuresAreToldOnce()
    {
        QFETCH(QString, step);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        m_session.signInAs({u"Inventory Management"_s});
        m_session.toasts().clear();
        if (step == u"list") {
            m_session.server().onJson(u"GET"_s, u"category"_s, status, reply);
            m_c->getCategorys();
            QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"category"_s).size(), 1);
        } else if (step == u"delete") {
            m_session.server().onJson(u"DELETE"_s, u"category"_s, status, reply);
            bool done = false;
            QCoro::connect(m_c->deleteCategorys(u"c1"_s), m_c, [&done] { done = true; });
            answer(u"Yes"_s);
            QTRY_VERIFY(done);
        } else {
            QTemporaryDir folder;
            QFile file(
                folder.filePath(step == u"import"_s ? u"categories.csv"_s : u"categories.txt"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Name\nSnacks\n");
            file.close();
            const QString picked = file.fileName();
            m_c->pickImportFile = [picked]() -> QCoro::Task<std::optional<QString>> {
                co_return std::optional<QString>(picked);
            };
            m_session.server().onJson(u"POST"_s, u"category/import"_s, status, reply);
            bool done = false;
            QCoro::connect(m_c->importCategoriesHandler(), m_c, [&done] { done = true; });
            if (step == u"import"_s)
                answer(u"Yes"_s);
            QTRY_VERIFY(done);
        }
        QTRY_COMPARE(m_session.toasts().texts(), toasts);
    }

    // A cancelled picker asks nothing; No uploads nothing; Yes uploads and reloads.
    void categoryImport()
    {
        std::optional<QString> picked;
        // A copy: GCC 12 moves from a captured reference named in a co_return.
        m_c->pickImportFile = [&picked]() -> QCoro::Task<std::optional<QString>> {
            std::optional<QString> chosen = picked;
            co_return chosen;
        };
        QCoro::waitFor(m_c->importCategoriesHandler());
        QVERIFY(!question());

        QTemporaryDir folder;
        QFile csv(folder.filePath(u"categories.csv"_s));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Name\nSnacks\n");
        csv.close();
        picked = csv.fileName();
        QCoro::Task<> refusing = m_c->importCategoriesHandler();
        answer(u"No"_s);
        QTest::qWait(50);
        QVERIFY(m_session.requestsTo(u"POST"_s, u"category/import"_s).isEmpty());

        m_session.server().onJson(u"POST"_s, u"category/import"_s, 200, R"({"success":true})");
        bool done = false;
        QCoro::connect(m_c->importCategoriesHandler(), m_c, [&done] { done = true; });
        answer(u"Yes"_s);
        QTRY_VERIFY(done);
        QCOMPARE(m_session.requestsTo(u"POST"_s, u"category/import"_s).size(), 1);
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"category"_s).size(), 1);
        QVERIFY(!m_c->isLoading());
    }
};

ORVANE_TEST_MAIN(TstInventryController)
#include "tst_inventry_controller.moc"
