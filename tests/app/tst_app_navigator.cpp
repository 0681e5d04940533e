#include "app/routes/app_navigator.h"
#include "support/test_main.h"

#include "app/core/container.h"
#include "app/widgets/screen_base.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString shownText(QWidget *page)
{
    auto *label = page ? page->findChild<QLabel *>() : nullptr;
    return label ? label->text() : QString();
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A route's controller whose handler leaves its own route and then goes on with its members.
class LeavingController : public QObject
{
public:
    explicit LeavingController(AppNavigator *navigator)
        : m_navigator(navigator)
    {}
    void leaveHandler()
    {
        m_navigator->replace(u"/next"_s);
        m_steps.append(u"left"_s);
        m_steps.append(m_navigator->currentRoute());
        finished = m_steps.join(u' ');
    }
    QString finished;

private:
    AppNavigator *m_navigator;
    QStringList m_steps;
};

} // namespace

class TestAppNavigator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void factoryGetsArguments();
    void closedPagesAreDeleted();
    void lastPageStays();
    void handlerMayCloseItsOwnRoute();
    void screensGoBackOnTheStack();
};

void TestAppNavigator::operations_data()
{
    // Each step is "push /x", "pop", "replace /x" or "until /x /y" (replace all until /y).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("stack");

    QTest::newRow("push") << QStringList{u"push /auth"_s, u"push /layout"_s}
                          << QStringList{u"/auth"_s, u"/layout"_s};
    QTest::newRow("pop") << QStringList{u"push /auth"_s, u"push /layout"_s, u"pop"_s}
                         << QStringList{u"/auth"_s};
    QTest::newRow("replace") << QStringList{u"push /auth"_s, u"push /a"_s, u"replace /b"_s}
                             << QStringList{u"/auth"_s, u"/b"_s};
    QTest::newRow("replace on empty") << QStringList{u"replace /b"_s} << QStringList{u"/b"_s};
    QTest::newRow("until kept route")
        << QStringList{u"push /layout"_s, u"push /a"_s, u"push /b"_s, u"until /c /layout"_s}
        << QStringList{u"/layout"_s, u"/c"_s};
    QTest::newRow("until newest of a name")
        << QStringList{u"push /a"_s, u"push /x"_s, u"push /a"_s, u"push /b"_s, u"until /c /a"_s}
        << QStringList{u"/a"_s, u"/x"_s, u"/a"_s, u"/c"_s};
    QTest::newRow("until absent route clears all")
        << QStringList{u"push /auth"_s, u"push /a"_s, u"until /layout /nowhere"_s}
        << QStringList{u"/layout"_s};
    QTest::newRow("until nothing clears all")
        << QStringList{u"push /auth"_s, u"push /a"_s, u"until /layout"_s}
        << QStringList{u"/layout"_s};
}

void TestAppNavigator::operations()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, stack);

    AppNavigator navigator;
    QSignalSpy changes(&navigator, &AppNavigator::currentRouteChanged);
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words.at(0) == u"push"_s)
            navigator.push(words.at(1));
        else if (words.at(0) == u"pop"_s)
            QVERIFY(navigator.pop());
        else if (words.at(0) == u"replace"_s)
            navigator.replace(words.at(1));
        else
            navigator.replaceAllUntil(words.at(1), {}, words.value(2));
    }
    QCOMPARE(navigator.routes(), stack);
    QCOMPARE(navigator.count(), stack.size());
    QCOMPARE(navigator.currentRoute(), stack.last());
    QCOMPARE(navigator.currentIndex(), stack.size() - 1);
    // Routes without a screen yet show their name.
    QCOMPARE(shownText(navigator.currentWidget()), stack.last());
    QCOMPARE(changes.size(), steps.size());
    QCOMPARE(changes.last().at(0).toString(), stack.last());
}

void TestAppNavigator::factoryGetsArguments()
{
    AppNavigator navigator;
    QString received;
    navigator.registerRoute(u"/detail"_s, [&received](const std::any &arguments) {
        received = std::any_cast<QString>(arguments);
        auto *page = new QLabel(u"detail page"_s);
        page->setObjectName(u"detail"_s);
        return page;
    });
    QVERIFY(navigator.hasRoute(u"/detail"_s));
    QWidget *page = navigator.push(u"/detail"_s, u"INV-7"_s);
    QCOMPARE(received, u"INV-7"_s);
    QCOMPARE(page->objectName(), u"detail"_s);
    QCOMPARE(navigator.currentWidget(), page);
}

// The closed page is deleted once control returns to the event loop, also when a handler of
// that very page asked for the change.
void TestAppNavigator::closedPagesAreDeleted()
{
    AppNavigator navigator;
    QPointer<QWidget> first = navigator.push(u"/a"_s);
    QPointer<QWidget> second = navigator.push(u"/b"_s);
    QPointer<QWidget> third = navigator.push(u"/c"_s);
    QVERIFY(navigator.pop());
    QVERIFY(third);
    flushDeletes();
    QVERIFY(!third);
    navigator.replaceAllUntil(u"/d"_s);
    flushDeletes();
    QVERIFY(!first);
    QVERIFY(!second);
    QCOMPARE(navigator.count(), 1);
}

void TestAppNavigator::lastPageStays()
{
    AppNavigator navigator;
    QVERIFY(!navigator.pop());
    QWidget *only = navigator.push(u"/auth"_s);
    QSignalSpy changes(&navigator, &AppNavigator::currentRouteChanged);
    QVERIFY(!navigator.pop());
    QCOMPARE(navigator.currentWidget(), only);
    QCOMPARE(changes.size(), 0);
}

// Closing a route unregisters its controllers at once and deletes them after the current event,
// so the handler that navigated runs to its end on a live object.
void TestAppNavigator::handlerMayCloseItsOwnRoute()
{
    AppNavigator navigator;
    navigator.registerRoute(u"/form"_s, [&navigator](const std::any &) {
        Container::put(new LeavingController(&navigator));
        return new QLabel(u"form"_s);
    });
    navigator.push(u"/form"_s);
    QPointer<LeavingController> controller = Container::find<LeavingController>();
    QVERIFY(controller);

    controller->leaveHandler();
    QVERIFY(controller);
    QCOMPARE(controller->finished, u"left /next"_s);
    QVERIFY(!Container::isRegistered<LeavingController>());
    flushDeletes();
    QVERIFY(!controller);
    Container::reset();
}

// A page's back arrow and Esc are the shared widgets' back step, which the stack answers.
void TestAppNavigator::screensGoBackOnTheStack()
{
    AppNavigator navigator;
    for (const QString &route : {u"/day-register"_s, u"/add-day-register"_s})
        navigator.registerRoute(route, [route](const std::any &) { return new ScreenBase(route); });
    navigator.resize(900, 600);
    navigator.show();
    navigator.push(u"/day-register"_s);
    auto *form = qobject_cast<ScreenBase *>(navigator.push(u"/add-day-register"_s));
    QVERIFY(form);
    QTest::mouseClick(form->backButton(), Qt::LeftButton);
    QCOMPARE(navigator.routes(), QStringList{u"/day-register"_s});
    flushDeletes();

    form = qobject_cast<ScreenBase *>(navigator.push(u"/add-day-register"_s));
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(navigator.routes(), QStringList{u"/day-register"_s});
    // The first page stays.
    QTest::keyClick(navigator.currentWidget(), Qt::Key_Escape);
    QCOMPARE(navigator.routes(), QStringList{u"/day-register"_s});
    flushDeletes();
    Container::reset();
}

ORVANE_TEST_MAIN(TestAppNavigator)
#include "tst_app_navigator.moc"
