#include "app/core/container.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/pos_v2_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/media_test_doubles.h"
#include "pos_v2_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

// The scan button of the POS, through the camera path: a printed code seen by the camera is
// read, looked up as the product's SKU and added to the bill.
class TstPosV2CameraScan : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    QPointer<InjectedFrameSource> m_camera;

    PosV2Controller *controller() const { return Container::find<PosV2Controller>(); }

    QAbstractButton *scanButton() const
    {
        for (auto *button : m_navigator->currentWidget()->findChildren<QAbstractButton *>())
            if (button->accessibleName() == u"Scan"_s && button->isVisible())
                return button;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerInventryScreens();
        registerPosV2Screens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(pos_v2_test::startSelling(*m_fixture));
        pos_v2_test::openRegister();
        // The codes are looked up through the inventory's controller.
        m_fixture->server().onJson(u"GET"_s, u"category"_s, 200, R"({"success":true,"data":[]})");
        Container::put(new InventryController, {.tag = {}, .permanent = true});
        pos_v2_test::useTestCamera(m_camera);
        m_navigator = pos_v2_test::salesNavigator();
        QVERIFY(m_navigator);
        PageStack::push(routes::posV2);
    }
    void cleanup()
    {
        m_navigator.reset();
        scanner::setFrameSourceFactory({});
        DayRegisterStore::instance()->reset();
        Container::remove<InventryController>({}, true);
        m_fixture.reset();
    }

    void scannedCodeJoinsTheBill_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("code");
        QTest::newRow("EAN-13") << code_pictures::symbol(BARCODE_EANX, "890123456789", 6)
                                << u"8901234567890"_s;
        QTest::newRow("Code 128") << code_pictures::symbol(BARCODE_CODE128, "ORV-1001", 6)
                                  << u"ORV-1001"_s;
    }
    void scannedCodeJoinsTheBill()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, code);
        m_fixture->server().onJson(
            u"GET"_s, u"product/search"_s, 200,
            uR"({"success":true,"data":[{"_id":"P1","name":"Tea 250 g","sku":"%1",
                "isStockManaged":false,"isEnabled":true,"isVariable":false,
                "isPriceFixed":false,"variationLines":[{"_id":"P1-v0","salePriceInc":50}]}]})"_s
                .arg(code)
                .toUtf8());
        QTRY_VERIFY(controller() && scanButton());
        m_fixture->server().clearRequests();
        QTest::mouseClick(scanButton(), Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), pos_helpers::scanPageName.toString());
        QTRY_VERIFY(m_camera && m_camera->startedOnce);
        m_camera->inject(code_pictures::frameWith({picture}));

        QTRY_COMPARE(controller()->cartLines.size(), 1);
        QCOMPARE(controller()->cartLines.at(0).product->name, u"Tea 250 g"_s);
        QCOMPARE(m_fixture->server().requests().last().query.queryItemValue(u"sku"_s,
                                                                            QUrl::FullyDecoded),
                 code);
        QCOMPARE(PageStack::current(), routes::posV2.toString());
        QVERIFY(m_fixture->toasts().texts().contains(u"Item has been added"_s));
    }
};

ORVANE_TEST_MAIN(TstPosV2CameraScan)
#include "tst_pos_v2_camera_scan.moc"
