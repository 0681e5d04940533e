// The variation masters: the start-up step, the add and edit page's checks and the master as
// the server receives it, and the list screen that opens the page.
#include "../brands/masters_test_support.h"
#include "../day_register/day_register_test_support.h"
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/variations/controllers/variations_controller.h"
#include "app/modules/variations/variations_screens.h"
#include "app/modules/variations/views/variations_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QByteArray twoMasters =
    R"({"success":true,"data":[{"_id":"v1","uId":"VR1","name":"Size","itemLines":["S","M"],)"
    R"("isFixed":true},{"_id":"v2","name":"Colour","itemLines":[],"isFixed":false}]})";

VariationModel fixedSize()
{
    VariationModel master;
    master.id = u"v1"_s;
    master.name = u"Size"_s;
    master.itemLines = {u"S"_s, u"M"_s};
    master.isFixed = true;
    return master;
}

} // namespace

class TstVariations : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    VariationsController *m_c = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        masters_test::checkSessionRights();
        registerVariationsScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"variation"_s, 200, twoMasters);
        m_session.server().onJson(u"POST"_s, u"variation"_s, 200, R"({"success":true})");
        m_session.server().onJson(u"PATCH"_s, u"variation"_s, 200, R"({"success":true})");
        StartupHelper::setRoundInterval(std::chrono::hours(1));
        StartupHelper::handleLoading(u"orvane_user"_s);
        // The list's controller as the session makes it at sign-in.
        m_c = qobject_cast<VariationsController *>(ControllerKind::of<VariationsController>().put(
            {.tag = {}, .permanent = false, .session = true}));
        QVERIFY(m_c);
        QTRY_VERIFY(m_c->variations.hasLoaded());
        m_session.toasts().clear();
        m_session.server().clearRequests();
    }
    void cleanup()
    {
        Container::reset();
        m_session.stop();
    }

    // Loading, then completed; a failure keeps the list, says error and is told once.
    void loadReportsTheStep()
    {
        QCOMPARE(masters_test::stepStatus(u"Variations"_s), u"completed"_s);
        QCOMPARE(m_c->variations.size(), 2);
        m_session.server().onJson(u"GET"_s, u"variation"_s, 500, R"({"response":"down"})");
        QVERIFY(StartupHelper::runLoader(u"Variations"_s));
        QCOMPARE(masters_test::stepStatus(u"Variations"_s), u"loading"_s);
        QVERIFY(m_c->variations.isLoading());
        QTRY_COMPARE(masters_test::stepStatus(u"Variations"_s), u"error"_s);
        QCOMPARE(m_c->variations.size(), 2);
        QCOMPARE(m_session.toasts().texts(), QStringList{u"down"_s});
    }

    void sentMaster_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("fixed, a blank after the comma kept")
            << false << true << u"Size"_s << u"S, M"_s << u"POST"_s
            << QByteArray(R"({"_id":"","uId":null,"business":null,"name":"Size",)"
                          R"("itemLines":["S"," M"],"isFixed":true,"createdAt":null,)"
                          R"("updatedAt":null})");
        QTest::newRow("free: one empty value")
            << false << false << u"Colour"_s << QString() << u"POST"_s
            << QByteArray(R"({"_id":"","uId":null,"business":null,"name":"Colour",)"
                          R"("itemLines":[""],"isFixed":false,"createdAt":null,"updatedAt":null})");
        QTest::newRow("edit unchanged")
            << true << true << u"Size"_s << u"S,M"_s << u"PATCH"_s
            << QByteArray(R"({"_id":"v1","uId":null,"business":null,"name":"Size",)"
                          R"("itemLines":["S","M"],"isFixed":true,"createdAt":null,)"
                          R"("updatedAt":null})");
    }
    // What the server receives, key for key, and "Success".
    void sentMaster()
    {
        QFETCH(bool, edit);
        QFETCH(bool, fixed);
        QFETCH(QString, name);
        QFETCH(QString, values);
        QFETCH(QString, method);
        QFETCH(QByteArray, body);
        AddVariationController page(edit ? std::optional(fixedSize()) : std::nullopt);
        if (edit) {
            QCOMPARE(page.nameInput(), u"Size"_s);
            QCOMPARE(page.itemLinesInput(), u"S,M"_s);
        }
        page.nameInput = name;
        page.isFixed = fixed;
        page.itemLinesInput = values;
        QVERIFY(QCoro::waitFor(page.save()));
        QCOMPARE(m_session.requestsTo(method, u"variation"_s).value(0).body, body);
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Success"_s});
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("values");
        QTest::newRow("no name") << QString() << false << u"S"_s;
        QTest::newRow("fixed without values") << u"Size"_s << true << QString();
    }
    // A missing name, or values missing while fixed: nothing sent.
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(bool, fixed);
        QFETCH(QString, values);
        AddVariationController page(std::nullopt);
        page.nameInput = name;
        page.isFixed = fixed;
        page.itemLinesInput = values;
        QVERIFY(!QCoro::waitFor(page.save()));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Fill in all required fileds"_s});
        QVERIFY(m_session.server().requests().isEmpty());
    }

    // A save that failed keeps the page and is told once: the client's text, then what failed.
    void failedSaveIsToldOnce()
    {
        m_session.server().onJson(u"POST"_s, u"variation"_s, 500, R"({"response":"Server down"})");
        AddVariationController page(std::nullopt);
        page.nameInput = u"Size"_s;
        QVERIFY(!QCoro::waitFor(page.save()));
        QCOMPARE(m_session.toasts().texts(),
                 (QStringList{u"Server down"_s, u"Variation Creating Failed"_s}));
        QCOMPARE(page.nameInput(), u"Size"_s);
    }

    // A reply whose "success" is not true keeps the page and says nothing more.
    void refusalKeepsThePage()
    {
        m_session.server().onJson(u"POST"_s, u"variation"_s, 200, R"({"success":false})");
        AddVariationController page(std::nullopt);
        page.nameInput = u"Size"_s;
        QVERIFY(!QCoro::waitFor(page.save()));
        QVERIFY(m_session.toasts().isEmpty());
        QCOMPARE(page.nameInput(), u"Size"_s);
    }

    // The table's columns; the edit button opens the page filled from its row, whose values
    // field shows only while "Fixed" is on.
    void screenOpensTheEditPage()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(1366, 768);
        navigator.show();
        PageStack::push(routes::variations);
        VariationsView *view = nullptr;
        QTRY_VERIFY(found(view, navigator.findChild<VariationsView *>()));
        QCOMPARE(view->actionTitles(), (QStringList{u"Refresh"_s, u"Add New"_s}));
        QTRY_COMPARE(masters_test::gridColumn(view->grid(), u"name"_s),
                     (QStringList{u"Size"_s, u"Colour"_s}));
        QCOMPARE(masters_test::gridColumn(view->grid(), u"itemLines"_s),
                 (QStringList{u"S,M"_s, QString()}));
        QCOMPARE(masters_test::gridColumn(view->grid(), u"uId"_s),
                 (QStringList{u"VR1"_s, QString()}));
        QCOMPARE(masters_test::gridColumn(view->grid(), u"isFixed"_s),
                 (QStringList{u"true"_s, u"false"_s}));

        Q_EMIT view->grid()->actionTriggered(0, u"edit"_s);
        AddVariationView *page = nullptr;
        QTRY_VERIFY(found(page, navigator.findChild<AddVariationView *>()));
        QCOMPARE(page->title(), u"Add New Variation"_s);
        QCOMPARE(page->addController()->editedId, u"v1"_s);
        FormChildWithTitle *values =
            page->formView()->frameOf(&page->addController()->itemLinesInput);
        QVERIFY(values->isVisibleTo(page));
        page->addController()->isFixed = false;
        QVERIFY(!values->isVisibleTo(page));
    }
};

ORVANE_TEST_MAIN(TstVariations)
#include "tst_variations.moc"
