// The product form, the category form, the brands and the variation masters as the user sees
// them, light and dark, on a large and a small window: their screenshots, and each screen
// reached from its route with its fields shown.
#include "../../widgets/look_test_support.h"
#include "../brands/masters_test_support.h"
#include "../day_register/day_register_test_support.h"
#include "app/core/container.h"
#include "app/modules/add_category/add_category_screens.h"
#include "app/modules/add_category/views/add_category_view.h"
#include "app/modules/add_product/add_product_screens.h"
#include "app/modules/add_product/views/add_product_view.h"
#include "app/modules/brands/brands_screens.h"
#include "app/modules/brands/views/brands_view.h"
#include "app/modules/variations/controllers/variations_controller.h"
#include "app/modules/variations/variations_screens.h"
#include "app/modules/variations/views/variations_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstCatalogueFormsLook : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;

private Q_SLOTS:
    void initTestCase()
    {
        masters_test::checkSessionRights();
        registerAddProductScreens();
        registerAddCategoryScreens();
        registerBrandsScreens();
        registerVariationsScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"product/sku"_s, 200,
                                  R"({"success":true,"data":1042})");
        m_session.server().onJson(u"GET"_s, u"brand"_s, 200,
                                  R"({"success":true,"data":[{"_id":"b1","name":"Tata"},)"
                                  R"({"_id":"b2","name":"Brooke Bond"}]})");
        m_session.server().onJson(u"GET"_s, u"tax"_s, 200, R"({"success":true,"data":[]})");
        m_session.server().onJson(
            u"GET"_s, u"variation"_s, 200,
            R"({"success":true,"data":[{"_id":"v1","uId":"VR1","name":"Size",)"
            R"("itemLines":["S","M"],"isFixed":true}]})");
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_navigator.reset();
        Container::reset();
        m_session.stop();
    }

    void screens_data() { look_test::addLookRows(); }
    void screens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_navigator->resize(size);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());

        PageStack::push(routes::addProduct, {[] {}, std::nullopt});
        AddProductView *product = nullptr;
        QTRY_VERIFY(found(product, m_navigator->findChild<AddProductView *>()));
        QCOMPARE(product->title(), u"Add New Product"_s);
        QTest::qWait(300);
        look_test::saveScreenshot(m_navigator.get(), u"add_product_"_s + suffix);
        // The whole form, below the fold too.
        QVERIFY(product->layoutView());
        QCOMPARE(product->layoutView()->isSmallLayout(), size.width() < 768);
        look_test::saveScreenshot(product->layoutView(), u"add_product_form_"_s + suffix);
        if (!product->isSmall()) {
            CustomDialogue *stock = product->openOpeningStock();
            QVERIFY(stock);
            QTest::qWait(300);
            look_test::saveScreenshot(stock, u"opening_stock_"_s + suffix);
            CustomDialogue::closeWith(stock->view(), {});
        }

        PageStack::push(routes::addCategory, {[] {}, false, QString()});
        AddCategoryView *category = nullptr;
        QTRY_VERIFY(found(category, m_navigator->findChild<AddCategoryView *>()));
        QTest::qWait(300);
        look_test::saveScreenshot(m_navigator.get(), u"add_category_"_s + suffix);

        PageStack::push(routes::brands);
        QTRY_VERIFY(m_navigator->findChild<BrandsView *>());
        QTest::qWait(300);
        look_test::saveScreenshot(m_navigator.get(), u"brands_"_s + suffix);

        PageStack::push(routes::variations);
        QTRY_VERIFY(m_navigator->findChild<VariationsView *>());
        QTest::qWait(300);
        look_test::saveScreenshot(m_navigator.get(), u"variations_"_s + suffix);
        PageStack::push(addVariationPage.name);
        QTRY_VERIFY(m_navigator->findChild<AddVariationView *>());
        QTest::qWait(300);
        look_test::saveScreenshot(m_navigator.get(), u"add_variation_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstCatalogueFormsLook)
#include "tst_catalogue_forms_look.moc"
