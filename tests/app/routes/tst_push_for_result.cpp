#include "app/routes/app_navigator.h"
#include "app/routes/local_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "support/test_main.h"

#include "app/core/container.h"

#include <QLabel>
#include <QTest>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a pick-and-return page hands back in these tests.
struct PickedInvoice
{
    QString number;
    double amount = 0;
    bool operator==(const PickedInvoice &) const = default;
};

// Runs the pusher's side of a push-for-result and keeps what it got.
struct Awaited
{
    bool done = false;
    std::optional<PickedInvoice> result;
};

} // namespace

class TestPushForResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Container::reset();
    }

    void topLevelStack_data();
    void topLevelStack();
    void nestedNavigator_data();
    void nestedNavigator();
    void pageStackFinishesTheTopPage();
    void aPageProvidedAgainOpensItsNewBuilder();
};

// A pick-and-return page hands its typed value to whoever pushed it when it finishes with it;
// closed any other way, or with a value of another type, it gives nothing, and the caller is
// never left waiting.
void TestPushForResult::topLevelStack_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("hasValue");

    QTest::newRow("page finishes with a value") << u"result"_s << true;
    QTest::newRow("page finishes with another type") << u"other type"_s << false;
    QTest::newRow("closed with back") << u"pop"_s << false;
    QTest::newRow("replaced") << u"replace"_s << false;
    QTest::newRow("whole stack replaced") << u"until"_s << false;
    QTest::newRow("navigator gone") << u"destroy"_s << false;
    QTest::newRow("route already on top") << u"same"_s << false;
}

void TestPushForResult::topLevelStack()
{
    QFETCH(QString, close);
    QFETCH(bool, hasValue);

    auto navigator = std::make_unique<AppNavigator>();
    navigator->push(u"/list"_s);
    if (close == u"same"_s)
        navigator->push(u"/pick"_s);
    Awaited awaited;
    QCoro::connect(navigator->pushForResult<PickedInvoice>(u"/pick"_s, u"argument"_s), this,
                   [&awaited](std::optional<PickedInvoice> value) {
                       awaited.done = true;
                       awaited.result = std::move(value);
                   });
    if (close != u"same"_s) {
        QCOMPARE(navigator->currentRoute(), u"/pick"_s);
        QCOMPARE(std::any_cast<QString>(navigator->currentArguments()), u"argument"_s);
        QVERIFY(!awaited.done);
        if (close == u"result"_s)
            QVERIFY(navigator->popWithResult(PickedInvoice{u"INV-7"_s, 120.5}));
        else if (close == u"other type"_s)
            QVERIFY(navigator->popWithResult(u"INV-7"_s));
        else if (close == u"pop"_s)
            QVERIFY(navigator->pop());
        else if (close == u"replace"_s)
            navigator->replace(u"/other"_s);
        else if (close == u"until"_s)
            navigator->replaceAllUntil(u"/layout"_s);
        else
            navigator.reset();
        if (navigator)
            QCOMPARE(navigator->currentRoute() == u"/pick"_s, false);
    }
    QTRY_VERIFY(awaited.done);
    QCOMPARE(awaited.result.has_value(), hasValue);
    if (hasValue)
        QCOMPARE(*awaited.result, (PickedInvoice{u"INV-7"_s, 120.5}));
}

void TestPushForResult::nestedNavigator_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("hasValue");

    QTest::newRow("page finishes with a value") << u"result"_s << true;
    QTest::newRow("closed with back") << u"pop"_s << false;
    QTest::newRow("menu replaces the stack") << u"replace all"_s << false;
    QTest::newRow("navigator gone") << u"destroy"_s << false;
}

// The layout's nested navigator: a page finds its navigator from itself and finishes there.
void TestPushForResult::nestedNavigator()
{
    QFETCH(QString, close);
    QFETCH(bool, hasValue);

    NavigationController navigation;
    auto navigator = std::make_unique<LocalNavigator>(nullptr, &navigation);
    const QStringList before = navigator->routes();
    Awaited awaited;
    QCoro::connect(navigator->pushForResult<PickedInvoice>(u"/sales"_s), this,
                   [&awaited](std::optional<PickedInvoice> value) {
                       awaited.done = true;
                       awaited.result = std::move(value);
                   });
    QCOMPARE(navigator->currentRoute(), u"/sales"_s);
    auto *inside = new QLabel(navigator->currentWidget());
    QCOMPARE(LocalNavigator::of(inside), navigator.get());
    QVERIFY(!awaited.done);
    if (close == u"result"_s)
        QVERIFY(LocalNavigator::of(inside)->popWithResult(PickedInvoice{u"INV-9"_s, 80}));
    else if (close == u"pop"_s)
        QVERIFY(navigator->pop());
    else if (close == u"replace all"_s)
        navigator->replaceAll(u"/purchases"_s);
    else
        navigator.reset();
    if (navigator && close != u"replace all"_s)
        QCOMPARE(navigator->routes(), before);
    QTRY_VERIFY(awaited.done);
    QCOMPARE(awaited.result.has_value(), hasValue);
    if (hasValue)
        QCOMPARE(*awaited.result, (PickedInvoice{u"INV-9"_s, 80}));
    if (navigator) // the last page stays
        while (navigator->pop()) {
        }
    QVERIFY(!navigator || !navigator->pop());
}

// Controllers finish their page through the window's stack without holding it; the page is
// opened with its typed arguments, which it and its controllers read back.
void TestPushForResult::pageStackFinishesTheTopPage()
{
    AppNavigator navigator; // a top-level stack stands in for the window's
    navigator.push(u"/list"_s);
    static constexpr Route<QString> pickInvoice{u"pickInvoice"};
    PageStack::provide(pickInvoice, [](const QString *customer) {
        return new QLabel(customer ? *customer : QString());
    });
    Awaited awaited;
    QCoro::connect(PageStack::pushForResult<PickedInvoice>(pickInvoice, u"Ravi"_s), this,
                   [&awaited](std::optional<PickedInvoice> value) {
                       awaited.done = true;
                       awaited.result = std::move(value);
                   });
    QCOMPARE(PageStack::current(), u"pickInvoice"_s);
    QCOMPARE(qobject_cast<QLabel *>(navigator.currentWidget())->text(), u"Ravi"_s);
    QCOMPARE(PageStack::arguments(pickInvoice), std::optional(u"Ravi"_s));
    QVERIFY(PageStack::finish(PickedInvoice{u"INV-1"_s, 5}));
    QCOMPARE(PageStack::current(), u"/list"_s);
    QVERIFY(!PageStack::finish(PickedInvoice{}));
    QTRY_VERIFY(awaited.done);
    QCOMPARE(awaited.result, std::optional(PickedInvoice{u"INV-1"_s, 5}));
}

// A screen provides its page again on each visit, over that visit's state; a stack that opened the
// page before opens the newer one, not a page of a visit that has ended.
void TestPushForResult::aPageProvidedAgainOpensItsNewBuilder()
{
    AppNavigator navigator;
    navigator.push(u"/list"_s);
    for (const QString &visit : {u"first visit"_s, u"second visit"_s}) {
        PageStack::provide(u"searchPage", [visit] { return new QLabel(visit); });
        QVERIFY(PageStack::push(u"searchPage"_s));
        auto *page = qobject_cast<QLabel *>(navigator.currentWidget());
        QVERIFY(page);
        QCOMPARE(page->text(), visit);
        QVERIFY(PageStack::back());
    }
}

ORVANE_TEST_MAIN(TestPushForResult)
#include "tst_push_for_result.moc"
