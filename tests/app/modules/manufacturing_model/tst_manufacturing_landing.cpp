// The manufacturing landing over the fake server: opening it asks the first page of both lists
// at once, whichever tab shows; the side bar and the bottom bar switch tabs without asking again,
// each list keeping its page; the small window's "+" opens the entry of the tab shown; the top
// bar's search only says it cannot search, and the logo opens the main side menu on windows
// below the large class.
#include "app/core/container.h"
#include "app/modules/add_bom/add_bom_screens.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/bom/bom_screens.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/modules/manufacturing_model/manufacturing_model_screens.h"
#include "app/modules/manufacturing_model/views/manufacturing_model_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/modules/production_vouchers/production_vouchers_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/floating_add_button.h"
#include "app/widgets/module_bottom_bar.h"
#include "support/entry_screen_visit.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString landingVouchers = u"manufacturing/voucher/get/all"_s;
const QString landingBoms = u"manufacturing/bom/get/all"_s;

QByteArray landingBill(int n)
{
    const QByteArray id = QByteArray::number(n);
    return R"({"_id":"b)" + id + R"(","name":"Bill )" + id +
           R"(","outQty":4,"outUnit":{"_id":"U1","name":"Numbers"},"rawMaterials":[],)"
           R"("byproducts":[]})";
}

} // namespace

class TstManufacturingLanding : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768})
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       fixture.server().onJson(u"GET"_s, landingVouchers, 200,
                                               page_reply::of({}, 0));
                       fixture.server().onJson(u"GET"_s, landingBoms, 200,
                                               page_reply::of({landingBill(1)}, 1));
                       return true;
                   },
                   routes::manufacturingModel) &&
               m_visit->resize(size);
    }
    SessionFixture &session() { return *m_visit->session; }
    ManufacturingModelController *controller() const
    {
        return Container::find<ManufacturingModelController>();
    }
    QStringList queries(const QString &path) const { return m_visit->queries(u"GET"_s, path); }
    template<typename V>
    V *shown() const
    {
        V *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_visit->navigator->findChild<V *>();
            return view && view->isVisible();
        });
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerBomScreens();
        registerAddBomScreens();
        registerProductionVouchersScreens();
        registerManufacturingModelScreens();
    }
    void cleanup()
    {
        // The lists' loads are answered before the session goes: a load cut off by the server's
        // end stays suspended and its frame is never freed.
        ProductionVouchersController *vouchers = ManufacturingModelController::vouchers();
        BomController *boms = ManufacturingModelController::boms();
        QTRY_VERIFY((!vouchers || !vouchers->vouchers.isLoading()) &&
                    (!boms || !boms->boms.isLoading()));
        m_visit.reset();
    }

    // Both first pages are asked as the landing opens; the side bar switches tabs and a list
    // keeps its page across the switch, asking nothing.
    void bothListsLoadAndKeepTheirPages()
    {
        QVERIFY(open());
        QTRY_COMPARE(queries(landingVouchers), QStringList{u"pageNo=0&limit=25"_s});
        QTRY_COMPARE(queries(landingBoms), QStringList{u"pageNo=0&limit=25"_s});
        auto *landing = shown<ManufacturingLanding>();
        QVERIFY(landing);
        QCOMPARE(landing->tabs()->currentIndex(), 0);
        QStringList titles;
        for (const CustomSideMenuItem *item : landing->sideBar()->items())
            titles.append(item->title());
        QCOMPARE(titles, (QStringList{u"Vouchers"_s, u"B.O.M"_s}));
        QVERIFY(landing->sideBar()->items().at(0)->isSelected());

        QTest::mouseClick(landing->sideBar()->items().at(1), Qt::LeftButton);
        QTRY_COMPARE(controller()->selectedIndex(), 1);
        QTRY_COMPARE(landing->tabs()->currentIndex(), 1);
        QTRY_VERIFY(landing->sideBar()->items().at(1)->isSelected());

        BomController *boms = ManufacturingModelController::boms();
        QVERIFY(boms);
        session().server().onJson(u"GET"_s, landingBoms, 200,
                                  page_reply::of({landingBill(2)}, 60, 2));
        boms->boms.goTo(2, 25);
        QTRY_COMPARE(boms->boms.pageNo(), 2);
        const qsizetype asked = queries(landingBoms).size() + queries(landingVouchers).size();
        QTest::mouseClick(landing->sideBar()->items().at(0), Qt::LeftButton);
        QTRY_COMPARE(landing->tabs()->currentIndex(), 0);
        QTest::mouseClick(landing->sideBar()->items().at(1), Qt::LeftButton);
        QTRY_COMPARE(landing->tabs()->currentIndex(), 1);
        QCOMPARE(boms->boms.pageNo(), 2);
        QCOMPARE(queries(landingBoms).size() + queries(landingVouchers).size(), asked);
    }

    // A small window: the bottom bar switches tabs; "+" opens the voucher entry on "Vouchers"
    // and the bill entry on "B.O.M", and the bills load page 0 again once their entry closes.
    void thePlusOpensTheEntryOfTheTab()
    {
        QVERIFY(open({700, 900}));
        auto *landing = shown<ManufacturingDashboardSmallscreen>();
        QVERIFY(landing);
        QTRY_COMPARE(queries(landingBoms).size(), 1);
        QCOMPARE(landing->title(), u"Production"_s);
        QVERIFY(landing->addButton());
        QTest::mouseClick(landing->addButton(), Qt::LeftButton);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/add-production-voucher"_s);
        PageStack::back();
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/manufacturing-model"_s);

        QTest::mouseClick(landing->bottomBar()->buttons().at(1), Qt::LeftButton);
        QTRY_COMPARE(landing->tabs()->currentIndex(), 1);
        QCOMPARE(landing->bottomBar()->selected(), 1);
        const qsizetype asked = queries(landingBoms).size();
        QTest::mouseClick(landing->addButton(), Qt::LeftButton);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/add-bom"_s);
        QTRY_VERIFY(Container::find<AddBomController>());
        QVERIFY(!Container::find<AddBomController>()->isEdit());
        PageStack::back();
        QTRY_COMPARE(queries(landingBoms).size(), asked + 1);
        QCOMPARE(queries(landingBoms).last(), u"pageNo=0&limit=25"_s);
    }

    // The search box says it cannot search and takes no text; the logo opens the main side menu
    // only below the large class.
    void theTopBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("opensMenu");
        QTest::newRow("1000") << 1000 << true;
        QTest::newRow("1400") << 1400 << false;
    }
    void theTopBar()
    {
        QFETCH(int, width);
        QFETCH(bool, opensMenu);
        QVERIFY(open({width, 768}));
        auto *landing = shown<ManufacturingLanding>();
        QVERIFY(landing);
        auto *search = landing->findChild<QLineEdit *>(u"manufacturingSearch"_s);
        QVERIFY(search);
        QTest::mouseClick(search, Qt::LeftButton);
        QTest::keyClicks(search, u"x"_s);
        QTRY_VERIFY(session().toasts().texts().contains(u"Can't be used right now"_s));
        QVERIFY(search->text().isEmpty());
        QVERIFY(landing->actionTitles().contains(u"Sale"_s));
        QVERIFY(landing->actionTitles().contains(u"POS"_s));

        QSignalSpy drawer(&SessionState::instance()->scaffoldKey,
                          &ScaffoldKey::openDrawerRequested);
        auto *logo = landing->findChild<QWidget *>(u"manufacturingLogo"_s);
        QVERIFY(logo);
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(drawer.size(), opensMenu ? 1 : 0);
    }
};

ORVANE_TEST_MAIN(TstManufacturingLanding)
#include "tst_manufacturing_landing.moc"
