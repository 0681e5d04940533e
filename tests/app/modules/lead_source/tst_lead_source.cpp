// The lead sources: the catalogue as "/lead-source" shows it with the business's choice, and a
// switch that sends the business's whole list and changes the session's settings only once the
// server has kept it.
#include "../crm_pipelines_settings/crm_test_support.h"
#include "app/core/container.h"
#include "app/modules/lead_source/controllers/lead_source_controller.h"
#include "app/modules/lead_source/views/lead_source_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/tile_grid.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList sessionIds()
{
    QStringList ids;
    for (const LeadSourceModel &s :
         SessionState::instance()->businessSettings().crmModuleSettings.leadSources)
        ids.append(s.id.value_or(QString()));
    return ids;
}

} // namespace

class TstLeadSource : public QObject
{
    Q_OBJECT

    crm_test::Session m_s;

    LeadSourceLargeView *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::leadSource);
        auto *view = m_s.navigator->findChild<LeadSourceLargeView *>();
        if (view)
            (void)QTest::qWaitFor([view] { return view->grid()->model()->rowCount() == 6; });
        return view;
    }
    LeadSourceController *sources() const { return Container::find<LeadSourceController>(); }

private Q_SLOTS:
    void initTestCase() { crm_test::registerScreens(); }
    void init()
    {
        QVERIFY(m_s.start());
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // The six sources with the pager's count; the business's two are on; no description or
    // logo reads "N/A".
    void theCatalogue()
    {
        LeadSourceLargeView *view = open();
        QVERIFY(view);
        DataGrid *grid = view->grid();
        QCOMPARE(crm_test::column(grid, u"isActive"_s),
                 (QStringList{u"On"_s, u"Off"_s, u"On"_s, u"Off"_s, u"Off"_s, u"Off"_s}));
        QCOMPARE(crm_test::column(grid, u"description"_s).at(3), u"N/A"_s);
        QCOMPARE(crm_test::column(grid, u"logo"_s).at(0), u"N/A"_s);
        QCOMPARE(crm_test::column(grid, u"logo"_s).at(2), u"fb.png"_s);
        QCOMPARE(grid->pager()->detailsText(), u"Showing 1 to 6 of 6 results"_s);
        QVERIFY(!view->actionTitles().contains(u"Create Source"_s));
    }

    // Switched on: the catalogue's record joins the business's list, sent whole; the session
    // holds the new list, and the catalogue is read again.
    void switchOn()
    {
        LeadSourceLargeView *view = open();
        QVERIFY(view);
        m_s.server().clearRequests();
        m_s.server().onJson(u"PATCH"_s, u"crm/settings/update"_s, 200, R"({"success":true})");
        Q_EMIT view->grid()->actionTriggered(1, u"isActive"_s);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/settings/update"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/settings/update"_s).first().body,
                 QByteArray(R"({"type":"leadSources","leadSources":[)"
                            R"({"_id":"L1","title":"Walk-in","description":null,"logo":null},)"
                            R"({"_id":"L3","title":"Facebook","description":null,"logo":null},)"
                            R"({"_id":"L2","title":"Website","description":"Enquiry form",)"
                            R"("logo":null}]})"));
        QTRY_COMPARE(sessionIds(), (QStringList{u"L1"_s, u"L3"_s, u"L2"_s}));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"crm/settings/lead-sources"_s).size(), 1);
        QTRY_COMPARE(crm_test::column(view->grid(), u"isActive"_s).at(1), u"On"_s);
    }

    // Off takes out only the first entry of its id; a refusal says "Settings Field Update
    // Failed" and leaves the session's list, and the switch, as they were.
    void switchOffAndRefusal()
    {
        QVERIFY(open());
        BusinessSettings twice = SessionState::instance()->businessSettings();
        twice.crmModuleSettings.leadSources.append(twice.crmModuleSettings.leadSources.first());
        SessionState::instance()->businessSettings = twice;
        m_s.server().onJson(u"PATCH"_s, u"crm/settings/update"_s, 200, R"({"success":true})");
        QVERIFY(
            QCoro::waitFor(sources()->statusChangeHandler(sources()->leadSourceCatalogue.at(0))));
        QCOMPARE(sessionIds(), (QStringList{u"L3"_s, u"L1"_s}));

        m_s.toasts().clear();
        m_s.server().onJson(u"PATCH"_s, u"crm/settings/update"_s, 200, R"({"success":false})");
        QVERIFY(
            !QCoro::waitFor(sources()->statusChangeHandler(sources()->leadSourceCatalogue.at(3))));
        QCOMPARE(m_s.toasts().texts(), QStringList{u"Settings Field Update Failed"_s});
        QCOMPARE(sessionIds(), (QStringList{u"L3"_s, u"L1"_s}));
        QVERIFY(!sources()->isOn(sources()->leadSourceCatalogue.at(3)));
        // The catalogue is read again after either answer.
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"crm/settings/lead-sources"_s).size(), 3);
        QTRY_VERIFY(!sources()->leadSourceCatalogue.isLoading());
    }

    // A catalogue that cannot be read: the client's text alone, and the error state.
    void failedLoad()
    {
        m_s.server().onJson(u"GET"_s, u"crm/settings/lead-sources"_s, 500,
                            R"({"response":"Server down"})");
        LeadSourceLargeView *view = open();
        QVERIFY(view);
        QTRY_COMPARE(m_s.toasts().texts(), QStringList{u"Server down"_s});
        QTRY_VERIFY(!view->grid()->model()->rowCount());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        if (size.width() < 768) {
            m_s.navigator->resize(size);
            PageStack::push(routes::leadSource);
            LeadSourceSmallView *small = nullptr;
            QTRY_VERIFY(found(small, m_s.navigator->findChild<LeadSourceSmallView *>()));
            QTRY_COMPARE(small->cards()->count(), 6);
            QTRY_VERIFY(small->cards()->tileAt(0));
            QVERIFY(look_test::shownTexts(small->cards()->tileAt(0)).contains(u"Walk-in"_s));
        } else {
            QVERIFY(open(size));
        }
        look_test::saveScreenshot(m_s.navigator.get(),
                                  u"crm-lead-sources-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstLeadSource)
#include "tst_lead_source.moc"
