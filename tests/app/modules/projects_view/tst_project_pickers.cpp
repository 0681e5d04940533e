// The projects' list the project pickers offer: made by the first picker that asks, loaded once
// for every picker after it, filtered on the spot as the user types, and loaded again for the
// location switched to.
#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/data/api/session_location.h"
#include "app/helpers/project_dropdown_search.h"
#include "app/helpers/project_list_source.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/modules/projects_view/projects_view_screens.h"
#include "app/session/session_events.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QByteArray projectPage(const QByteArray &docs)
{
    return R"({"success":true,"data":{"docs":[)" + docs +
           R"(],"totalDocs":2,"totalPages":1,"pageNo":0,"limit":25}})";
}

const QByteArray twoProjects = projectPage(R"({"_id":"J1","name":"Shop fit-out","agreedFee":100,)"
                                           R"("customer":{"_id":"C1","name":"Ravi Nair"}},)"
                                           R"({"_id":"J2","name":"Signboard","agreedFee":50})");

QStringList optionTitles(const SearchPickerBase *picker)
{
    QStringList texts;
    for (int i = 0; i < picker->optionCount(); ++i)
        texts.append(picker->optionTile(i).title);
    return texts;
}

} // namespace

class TstProjectPickers : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    QString m_location = u"L1"_s;

    QList<FakeServer::Request> projectRequests() const
    {
        QList<FakeServer::Request> found;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            if (r.path == u"/api/v1/project"_s)
                found.append(r);
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_location = u"L1"_s;
        api::setSelectedLocationSource([this] { return m_location; });
        registerProjectsViewScreens();
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        api::setSelectedLocationSource({});
        m_fixture.reset();
    }

    // Asked for the first time the list is made, and then it is the one every asker gets; being
    // made loads nothing.
    void madeOnFirstUse()
    {
        QVERIFY(!Container::isRegistered<ProjectsViewController>());
        ProjectListSource *first = provided::find<ProjectListSource>();
        QVERIFY(first);
        QVERIFY(Container::isRegistered<ProjectsViewController>());
        QCOMPARE(provided::find<ProjectListSource>(), first);
        QTest::qWait(50);
        QVERIFY(projectRequests().isEmpty());
    }

    // Two pickers, one load of the first page; the options arrive in the picker already open,
    // and a typed text is matched on the spot, "&" and "#" being letters like any other.
    void pickersShareOneLoad()
    {
        m_fixture->server().onJson(u"GET"_s, u"project"_s, 200, twoProjects, 100);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *picker = new ProjectDropDownSearch;
        auto *second = new ProjectDropDownSearch;
        column->addWidget(picker);
        column->addWidget(second);
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
        picker->lineEdit()->setFocus();
        QTRY_COMPARE(optionTitles(picker), (QStringList{u"Shop fit-out"_s, u"Signboard"_s}));
        QCOMPARE(picker->optionTile(0).subtitle, u"Ravi Nair"_s);
        QCOMPARE(projectRequests().size(), 1);
        QCOMPARE(projectRequests().first().rawQuery, u"location=L1&limit=25&pageNo=0"_s);

        QTest::keyClicks(picker->lineEdit(), u"sig"_s);
        QTRY_COMPARE(optionTitles(picker), QStringList{u"Signboard"_s});
        picker->lineEdit()->clear();
        QTest::keyClicks(picker->lineEdit(), u"a&b#"_s);
        QTRY_COMPARE(picker->optionCount(), 0);
        QTest::qWait(400);
        QCOMPARE(projectRequests().size(), 1);
    }

    // A failed load is told and offers nothing, and the next asker tries again; a location
    // switch asks again, for the new location, and a list nobody asked for yet stays unloaded.
    void failureAndLocationSwitch()
    {
        EventHub::publish(LocationSwitchedEvent{});
        QTest::qWait(50);
        QVERIFY(projectRequests().isEmpty());

        m_fixture->server().onJson(u"GET"_s, u"project"_s, 500, R"({"success":false})");
        ProjectListSource *source = provided::find<ProjectListSource>();
        QVERIFY(source);
        source->loadProjectList();
        QTRY_VERIFY(source->projectList().error());
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Projects Fetching Failed"_s));
        QVERIFY(source->projectList().isEmpty());

        m_fixture->server().onJson(u"GET"_s, u"project"_s, 200, twoProjects);
        source->loadProjectList();
        QTRY_COMPARE(source->projectList().size(), 2);
        source->loadProjectList();
        QTest::qWait(50);
        QCOMPARE(projectRequests().size(), 2);

        m_location = u"L2"_s;
        LocationModel other;
        other.id = u"L2"_s;
        EventHub::publish(LocationSwitchedEvent{other});
        QTRY_COMPARE(projectRequests().size(), 3);
        QCOMPARE(projectRequests().last().rawQuery, u"location=L2&limit=25&pageNo=0"_s);
        QTRY_VERIFY(!source->projectList().isLoading());
        QCOMPARE(source->projectList().size(), 2);
    }
};

ORVANE_TEST_MAIN(TstProjectPickers)
#include "tst_project_pickers.moc"
