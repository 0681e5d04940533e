// "/search" and "/search-result": what the server is sent for what the user chose and typed,
// what the one entry found shows and opens, what an empty answer says, and the way back.
#include "app/core/container.h"
#include "app/modules/dashboard/dashboard_test_support.h"
#include "app/modules/search/controllers/search_app_controller.h"
#include "app/modules/search/search_screens.h"
#include "app/modules/search/views/search_view.h"
#include "app/modules/search_result/search_result_screens.h"
#include "app/modules/search_result/views/search_result_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/tap_area.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray purchaseFound = R"({"success":true,"data":{"_id":"p7","type":"purchase",
  "refType":"purchase","voucherNo":"INV-7","date":"2025-03-05T10:00:00.000",
  "to":{"_id":"a1","name":"Malabar Traders"},
  "itemLines":[{"sku":"T1","name":"Tea","quantity":2,"price":120,"tax":5}],"amount":240}})";

const QByteArray voucherFound = R"({"success":true,"data":{"_id":"v3","type":"transaction",
  "refType":"receipt","voucherNo":"RV-3","date":"2025-03-05T10:00:00.000","balance":50,
  "description":"Advance","from":{"name":"Rahul Nair"},"to":{"name":"Cash"},"amount":500}})";

} // namespace

class TstSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    SearchView *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::search);
        SearchView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_navigator->findChild<SearchView *>();
            return view && view->searchField();
        });
        return view;
    }
    // Types and presses Enter; the body the server received.
    QByteArray search(SearchView *view, const QString &text)
    {
        const qsizetype before = m_fixture->requestsTo(u"POST"_s, u"search"_s).size();
        QLineEdit *field = view->searchField();
        field->setFocus();
        // One key event carrying the whole text, as an input method hands it over: the typing
        // of letters no key sends (an emoji) included.
        if (!text.isEmpty())
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
        QTest::keyClick(field, Qt::Key_Return);
        if (!QTest::qWaitFor([&] {
                return m_fixture->requestsTo(u"POST"_s, u"search"_s).size() > before &&
                       !Container::find<SearchAppController>()->isLoading();
            }))
            return "<no request>";
        return m_fixture->requestsTo(u"POST"_s, u"search"_s).last().body;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerSearchScreens();
        registerSearchResultScreens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->server().onJson(u"POST"_s, u"search"_s, 200, R"({"success":true,"data":null})");
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        m_navigator.reset();
        m_fixture.reset();
    }

    // The body holds the category as chosen and the text without its blanks, texts a JSON
    // writer must escape going as typed.
    void bodyIsWhatWasChosen_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("untouched")
            << QString() << QString() << QByteArray(R"({"type":"","query":""})");
        QTest::newRow("purchase") << u"Purchase"_s << u"  INV-7 "_s
                                  << QByteArray(R"({"type":"Purchase","query":"INV-7"})");
        QTest::newRow("blanks only")
            << u"Sales"_s << u"   "_s << QByteArray(R"({"type":"Sales","query":""})");
        QTest::newRow("hostile") << QString() << u"a&b #1 \"x\" 😀"_s
                                 << QByteArray("{\"type\":\"\",\"query\":\"a&b #1 \\\"x\\\" "
                                               "\xF0\x9F\x98\x80\"}");
    }
    void bodyIsWhatWasChosen()
    {
        QFETCH(QString, category);
        QFETCH(QString, typed);
        QFETCH(QByteArray, body);
        SearchView *view = open();
        QVERIFY(view);
        if (!category.isEmpty())
            view->categoryList()->setValue(category);
        if (!category.isEmpty())
            Container::find<SearchAppController>()->typeController = category;
        QCOMPARE(search(view, typed), body);
    }

    // A purchase found: one card "PURCHASE" whose tap opens the purchase's page; Esc from the
    // result comes back to the search with what was typed.
    void purchaseFoundOpensItsPage()
    {
        m_fixture->server().onJson(u"POST"_s, u"search"_s, 200, purchaseFound);
        SearchView *view = open();
        QVERIFY(view);
        QCOMPARE(search(view, u"INV-7"_s), QByteArray(R"({"type":"","query":"INV-7"})"));
        QTRY_COMPARE(m_navigator->currentRoute(), u"/search-result"_s);
        auto *result = m_navigator->findChild<SearchResultView *>();
        QVERIFY(result);
        QCOMPARE(result->title(), u"Search Results"_s);
        QTRY_COMPARE(result->findChildren<TapArea *>(u"documentCard"_s).size(), 1);
        QCOMPARE(shownTexts(result, u"cardTitle"_s), QStringList{u"PURCHASE #INV-7"_s});
        QCOMPARE(shownTexts(result, u"cardParty"_s), QStringList{u"Malabar Traders"_s});
        QCOMPARE(shownTexts(result, u"cardTotal"_s), QStringList{u"Total: 240.00"_s});

        QTest::keyClick(m_navigator.get(), Qt::Key_Escape);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/search"_s);
        QTRY_VERIFY(m_navigator->findChild<SearchView *>());
        QCOMPARE(m_navigator->findChild<SearchView *>()->searchField()->text(), u"INV-7"_s);

        QTest::keyClick(m_navigator->findChild<SearchView *>()->searchField(), Qt::Key_Return);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/search-result"_s);
        auto *again = m_navigator->findChild<SearchResultView *>();
        QTRY_VERIFY(again && !again->findChildren<TapArea *>(u"documentCard"_s).isEmpty());
        Q_EMIT again->findChildren<TapArea *>(u"documentCard"_s).first()->tapped();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/purchase-detail"_s);
    }

    // A voucher found is the ledger's voucher card.
    void voucherFoundIsTheVoucherCard()
    {
        m_fixture->server().onJson(u"POST"_s, u"search"_s, 200, voucherFound);
        SearchView *view = open();
        QVERIFY(view);
        (void)search(view, u"RV-3"_s);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/search-result"_s);
        auto *result = m_navigator->findChild<SearchResultView *>();
        QTRY_VERIFY(result && result->findChild<QWidget *>(u"transactionWidget"_s));
        QCOMPARE(shownTexts(result, u"cardTitle"_s), QStringList{u"VOUCHER #RV-3"_s});
        // Found outside the ledger's walk, the voucher has no side: "+" in green.
        QCOMPARE(shownTexts(result->findChild<QWidget *>(u"voucherAmount"_s), QString()),
                 QStringList{u"+500.00"_s});
    }

    // Nothing found, or a failure: the search stays with what was typed, and says so.
    void nothingFoundSaysSo_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("null") << 200 << QByteArray(R"({"success":true,"data":null})");
        QTest::newRow("no entry") << 200 << QByteArray(R"({"success":true,"data":{"amount":"x"}})");
        QTest::newRow("failure") << 500 << QByteArray(R"({"response":"Search failed"})");
    }
    void nothingFoundSaysSo()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        m_fixture->server().onJson(u"POST"_s, u"search"_s, status, reply);
        SearchView *view = open();
        QVERIFY(view);
        (void)search(view, u"nobody"_s);
        QTRY_COMPARE(m_fixture->toasts().count(), 1);
        QCOMPARE(m_navigator->currentRoute(), u"/search"_s);
        QCOMPARE(view->searchField()->text(), u"nobody"_s);
        if (status == 200)
            QCOMPARE(m_fixture->toasts().last().second, u"Nothing found for \"nobody\""_s);
        else
            QCOMPARE(m_fixture->toasts().last().second, u"Search failed"_s);
        // Told once.
        QTest::qWait(50);
        QCOMPARE(m_fixture->toasts().count(), 1);
    }
};

ORVANE_TEST_MAIN(TstSearch)
#include "tst_search.moc"
