#include "app/data/api/failure_toast.h"
#include "app/data/api/services/category_services.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/product_services.h"
#include "inventry_test_support.h"
#include "support/test_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The writes of the catalogue, by name, as a caller makes them; the result is the call's value,
// or none when it failed.
std::optional<bool> runWrite(const QString &call, const QString &csv)
{
    const auto value = [](api::Result<bool> result) {
        return result ? std::optional<bool>(*result) : std::nullopt;
    };
    if (call == u"importCategory")
        return value(QCoro::waitFor(CategoryServices::importCategory(csv)));
    if (call == u"deleteProduct")
        return value(QCoro::waitFor(ProductServices::deleteProduct(u"p1"_s)));
    if (call == u"deleteCategory")
        return value(QCoro::waitFor(CategoryServices::deleteCategory(R"({"_id":"c1"})")));
    if (call == u"postVariation")
        return value(QCoro::waitFor(ProductServices::postVariation(R"({"name":"Size"})")));
    if (call == u"bulkUpdateProducts")
        return value(QCoro::waitFor(InventoryServices::bulkUpdateProducts(R"({"ids":["p1"]})")));
    if (call == u"deletePriceGroup")
        return value(QCoro::waitFor(InventoryServices::deletePriceGroup(u"g1"_s)));
    if (call == u"deleteStockJournalVoucher")
        return value(QCoro::waitFor(InventoryServices::deleteStockJournalVoucher(u"v1"_s)));
    return std::nullopt;
}

} // namespace

class TstCatalogueServices : public QObject
{
    Q_OBJECT

    inventry_test::InventorySession m_session;

private Q_SLOTS:
    void init() { QVERIFY(m_session.start()); }
    void cleanup() { m_session.stop(); }

    // The search text is trimmed; a code and a category go only when given; the location of
    // the session goes last; a text with the query's own characters stays one value.
    void searchSendsItsKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("query");
        QTest::newRow("text") << u"  tea "_s << QString() << QString()
                              << u"search=tea&location=L1"_s;
        QTest::newRow("code") << QString() << u"A2001"_s << QString()
                              << u"search=&sku=A2001&location=L1"_s;
        QTest::newRow("category") << u"rice"_s << QString() << u"c1"_s
                                  << u"search=rice&category=c1&location=L1"_s;
        QTest::newRow("query characters") << u"a&b=c #%?"_s << QString() << QString()
                                          << u"search=a%26b%3Dc%20%23%25%3F&location=L1"_s;
    }
    void searchSendsItsKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, sku);
        QFETCH(QString, category);
        QFETCH(QString, query);
        m_session.server().onJson(u"GET"_s, u"product/search"_s, 200, R"({"data":[]})");
        const auto found = QCoro::waitFor(ProductServices::searchProducts(text, sku, category));
        QVERIFY(found);
        QVERIFY(found->isEmpty());
        const QList<FakeServer::Request> sent = m_session.requestsTo(u"GET"_s, u"product/search"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().rawQuery, query);
        QCOMPARE(sent.first().query.queryItemValue(u"search"_s, QUrl::FullyDecoded),
                 text.trimmed());
    }

    // What each write answers: "success": false is an answer where the call reads none, a
    // refusal where it reads one (a product's delete). None of them tells anything: their
    // screens do.
    void writesAnswerAndTell_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<std::optional<bool>>("result");
        QTest::addColumn<QStringList>("toasts");
        const QByteArray down = R"({"response":"Server down"})";
        const QByteArray refused = R"({"success":false})";
        const QByteArray granted = R"({"success":true})";
        const auto row = [&](const char *name, const QString &call, const QString &method,
                             const QString &path, int status, const QByteArray &reply,
                             std::optional<bool> result, const QStringList &toasts) {
            QTest::newRow(name) << call << method << path << status << reply << result << toasts;
        };
        row("import without success", u"importCategory"_s, u"POST"_s, u"category/import"_s, 200,
            R"({"data":null})", true, {});
        row("import refused", u"importCategory"_s, u"POST"_s, u"category/import"_s, 200, refused,
            false, {});
        row("import unanswered", u"importCategory"_s, u"POST"_s, u"category/import"_s, 500, down,
            std::nullopt, {});
        row("delete product refused", u"deleteProduct"_s, u"DELETE"_s, u"product/p1"_s, 200,
            refused, std::nullopt, {});
        row("delete product", u"deleteProduct"_s, u"DELETE"_s, u"product/p1"_s, 200, granted, true,
            {});
        row("delete product without success", u"deleteProduct"_s, u"DELETE"_s, u"product/p1"_s, 200,
            R"({})", std::nullopt, {});
        row("delete product unanswered", u"deleteProduct"_s, u"DELETE"_s, u"product/p1"_s, 500,
            down, std::nullopt, {});
        row("delete category", u"deleteCategory"_s, u"DELETE"_s, u"category"_s, 200, refused, true,
            {});
        row("delete category unanswered", u"deleteCategory"_s, u"DELETE"_s, u"category"_s, 404,
            down, std::nullopt, {});
        row("variation refused", u"postVariation"_s, u"POST"_s, u"variation"_s, 200, refused, false,
            {});
        row("variation unanswered", u"postVariation"_s, u"POST"_s, u"variation"_s, 500, down,
            std::nullopt, {});
        row("batch update", u"bulkUpdateProducts"_s, u"PATCH"_s,
            u"inventory/products/batch-update"_s, 200, refused, true, {});
        row("batch update unanswered", u"bulkUpdateProducts"_s, u"PATCH"_s,
            u"inventory/products/batch-update"_s, 500, down, std::nullopt, {});
        row("price group unanswered", u"deletePriceGroup"_s, u"DELETE"_s,
            u"inventory/price-groups/delete/g1"_s, 500, down, std::nullopt, {});
        row("voucher deleted", u"deleteStockJournalVoucher"_s, u"DELETE"_s,
            u"inventory/stock-journal/delete/v1"_s, 200, granted, true, {});
    }
    void writesAnswerAndTell()
    {
        QFETCH(QString, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(std::optional<bool>, result);
        QFETCH(QStringList, toasts);
        QTemporaryDir folder;
        QFile csv(folder.filePath(u"cats.csv"_s));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Name\nSnacks\n");
        csv.close();
        m_session.server().onJson(method, path, status, reply);
        QCOMPARE(runWrite(call, csv.fileName()), result);
        QCOMPARE(m_session.requestsTo(method, path).size(), 1);
        QCOMPARE(m_session.toasts().texts(), toasts);
    }

    // The product's id is its own path segment, and the body names it.
    void deleteSendsTheId()
    {
        m_session.server().onJson(u"DELETE"_s, u"product/*"_s, 200, R"({"success":true})");
        QVERIFY(*QCoro::waitFor(ProductServices::deleteProduct(u"a/b?c"_s)));
        const FakeServer::Request &sent = m_session.server().requests().last();
        QCOMPARE(sent.rawPath, u"/api/v1/product/a%2Fb%3Fc"_s);
        QCOMPARE(sent.body, QByteArray(R"({"id":"a/b?c"})"));
    }

    // The file goes as it is under "theCsv" with an empty "data"; any other kind of file is
    // refused before anything is sent.
    void importSendsOnlySpreadsheets()
    {
        QTemporaryDir folder;
        const QString csv = folder.filePath(u"cats.CSV"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name\nSnacks\n");
        file.close();
        m_session.server().onJson(u"POST"_s, u"category/import"_s, 200, R"({"success":true})");
        QVERIFY(*QCoro::waitFor(CategoryServices::importCategory(csv)));
        const QByteArray body = m_session.server().requests().last().body;
        QVERIFY(body.contains(R"(name="theCsv"; filename="cats.CSV")"));
        QVERIFY(body.contains("Name\nSnacks\n"));
        QVERIFY(body.contains("name=\"data\"\r\n\r\n\r\n"));

        m_session.server().clearRequests();
        const QString text = folder.filePath(u"cats.txt"_s);
        QFile other(text);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("Name\nSnacks\n");
        other.close();
        const auto refused = QCoro::waitFor(CategoryServices::importCategory(text));
        QVERIFY(refused && !*refused);
        QVERIFY(m_session.server().requests().isEmpty());
        QVERIFY(m_session.toasts().texts().isEmpty());
    }

    // "data" of another shape than the call reads fails it, untold; null is no record where the
    // call says so; bare ids among the lines are left out.
    void replyShapes()
    {
        m_session.server().onJson(u"GET"_s, u"product/search"_s, 200, R"({"data":{"_id":"p"}})");
        const auto unreadable = QCoro::waitFor(ProductServices::searchProducts(u"tea"_s));
        QVERIFY(!unreadable);
        QCOMPARE(unreadable.kind(), api::ErrorKind::unreadable);

        m_session.server().onJson(u"GET"_s, u"product/info/p1"_s, 200, R"({"data":null})");
        const auto none = QCoro::waitFor(ProductServices::getProductData(u"p1"_s, {}));
        QVERIFY(none && !none->has_value());

        m_session.server().onJson(u"GET"_s, u"product/sku"_s, 200, R"({"data":"7"})");
        QVERIFY(!QCoro::waitFor(ProductServices::getSku(u"L1"_s)));
        m_session.server().onJson(u"GET"_s, u"product/sku"_s, 200, R"({"data":1042})");
        QCOMPARE(*QCoro::waitFor(ProductServices::getSku(u"L1"_s)), 1042);

        m_session.server().onJson(u"GET"_s, u"product/variation/search"_s, 200,
                                  R"({"data":["v0",{"_id":"v1","subSku":"A1-S"}]})");
        const auto lines = QCoro::waitFor(ProductServices::searchProductVariations(u"p1"_s));
        QVERIFY(lines);
        QCOMPARE(lines->size(), 1);
        QCOMPARE(lines->first().subSku, std::optional(u"A1-S"_s));
        QCOMPARE(m_session.server().requests().last().rawQuery,
                 u"search=&availablity=inStock&location=L1&productId=p1"_s);
        QVERIFY(m_session.toasts().isEmpty());
    }

    // A stored picture without "success": the product's upload takes it, the category's does not.
    void uploadsReadSuccessTheirOwnWay()
    {
        m_session.server().onJson(u"POST"_s, u"files"_s, 200, R"({"data":{"path":"/f/p.png"}})");
        const auto product =
            QCoro::waitFor(ProductServices::productImageUpload(u"{}"_s, QString()));
        QVERIFY(product && product->has_value());
        QCOMPARE((*product)->path, std::optional(u"/f/p.png"_s));
        QVERIFY(m_session.toasts().isEmpty());
        const auto category =
            QCoro::waitFor(CategoryServices::categoryImageUpload(u"{}"_s, QString()));
        QVERIFY(!category);
        QVERIFY(api::isAnsweredRefusal(category.error()));
        QVERIFY(m_session.toasts().isEmpty());

        // "success": false refuses the product's picture too, untold.
        m_session.server().onJson(u"POST"_s, u"files"_s, 200, R"({"success":false})");
        const auto refused =
            QCoro::waitFor(ProductServices::productImageUpload(u"{}"_s, QString()));
        QVERIFY(!refused);
        QVERIFY(api::isAnsweredRefusal(refused.error()));
        QVERIFY(m_session.toasts().isEmpty());
    }

    void batchUpdateBody_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("both") << QStringList{u"a"_s, u"b"_s} << u"c"_s << u"d"_s
                              << QByteArray(R"({"ids":["a","b"],"category":"c","brand":"d"})");
        QTest::newRow("ids only") << QStringList{u"a"_s} << QString() << QString()
                                  << QByteArray(R"({"ids":["a"]})");
        QTest::newRow("brand only") << QStringList{u"a"_s} << QString() << u"d"_s
                                    << QByteArray(R"({"ids":["a"],"brand":"d"})");
    }
    void batchUpdateBody()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, category);
        QFETCH(QString, brand);
        QFETCH(QByteArray, body);
        QCOMPARE(InventoryServices::bulkUpdateBody(ids, category, brand), body);
    }
};

ORVANE_TEST_MAIN(TstCatalogueServices)
#include "tst_catalogue_services.moc"
