// A bill's details as the page shows them: quantities in their shortest form with one decimal
// at least and their totals (none is "0.0"), the amounts at two places (none an empty text), and
// the page of a voucher made without a bill, on both widths.
#include "app/core/container.h"
#include "app/modules/bom_details/bom_details_screens.h"
#include "app/modules/bom_details/controllers/bom_details_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ProductModel item(const QString &name, const QString &sku)
{
    ProductModel p;
    p.id = sku;
    p.name = name;
    p.sku = sku;
    UnitModel u;
    u.name = u"Numbers"_s;
    p.unit = u;
    return p;
}

BillOfMaterialModel shownBill()
{
    BillOfMaterialModel b;
    b.id = u"b1"_s;
    b.name = u"Spice gift box"_s;
    b.outProduct = item(u"Gift box"_s, u"GB"_s);
    b.outQty = 12;
    b.expensesPerUnit = 2.5;
    b.rawMaterials = {{.item = item(u"Pepper"_s, u"1001"_s), .quantity = 1.5},
                      {.item = item(u"Cardamom"_s, u"1002"_s), .quantity = 2}};
    return b;
}

} // namespace

class TstBomDetails : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    DetailPage *open(std::optional<BillOfMaterialModel> bom, QSize size)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        if (!m_visit->start([](SessionFixture &f) { return shop_session::start(f); },
                            routes::home) ||
            !m_visit->resize(size))
            return nullptr;
        PageStack::push(routes::bomDetails, {.bom = std::move(bom)});
        DetailPage *page = nullptr;
        (void)QTest::qWaitFor([&] {
            page = qobject_cast<DetailPage *>(m_visit->navigator->currentWidget());
            return page && page->isVisible();
        });
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerBomDetailsScreens();
    }
    void cleanup() { m_visit.reset(); }

    void theFigures()
    {
        QCOMPARE(BomDetailsController::quantityText(1.5), u"1.5"_s);
        QCOMPARE(BomDetailsController::quantityText(2.0), u"2.0"_s);
        QCOMPARE(BomDetailsController::quantityText(std::nullopt), QString());
        QCOMPARE(BomDetailsController::totalText(shownBill().rawMaterials), u"3.5"_s);
        QCOMPARE(BomDetailsController::totalText({}), u"0.0"_s);
        QCOMPARE(BomDetailsController::amountText(12.0), u"12.00"_s);
        QCOMPARE(BomDetailsController::amountText(std::nullopt), QString());
    }

    // The info card and both lists, each numbered from 1 with its total; no by-products still
    // show their total of 0.0.
    void theBillIsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void theBillIsShown()
    {
        QFETCH(QSize, size);
        DetailPage *page = open(shownBill(), size);
        QVERIFY(page);
        QCOMPARE(page->fieldText(u"Item:"_s), u"Gift box"_s);
        QCOMPARE(page->fieldText(u"Quantity:"_s), u"12.00"_s);
        QCOMPARE(page->fieldText(u"Expenses/Unit:"_s), u"2.50"_s);
        QCOMPARE(page->fieldText(u"Total Expenses:"_s), QString());
        const bool small = size.width() < 768;
        const QStringList texts =
            small ? QStringList{u"Raw Materials"_s, u"By Products"_s, u"Total Qty:"_s,
                                u"1.5"_s,           u"2.0"_s,         u"Pepper"_s}
                  : QStringList{u"Raw Materials List"_s,
                                u"By-Products List"_s,
                                u"Sn"_s,
                                u"Total"_s,
                                u"1.5"_s,
                                u"2.0"_s,
                                u"Cardamom"_s};
        const QString missing = look_test::missingFrom(page, texts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QStringList shown = look_test::shownTexts(page);
        QVERIFY(shown.contains(u"3.5"_s));
        QVERIFY(shown.contains(u"0.0"_s));
        QVERIFY(shown.contains(u"Bom Details"_s));
    }

    // Opened without a bill (a voucher made without one): the info card with empty texts.
    void withoutABill()
    {
        DetailPage *page = open(std::nullopt, {1366, 768});
        QVERIFY(page);
        QCOMPARE(page->fieldLabels(), (QStringList{u"Item:"_s, u"Quantity:"_s, u"Expenses/Unit:"_s,
                                                   u"Total Expenses:"_s}));
        for (const QString &label : page->fieldLabels())
            QCOMPARE(page->fieldText(label), QString());
        QTest::keyClick(m_visit->navigator.get(), Qt::Key_Escape);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::home.toString());
    }
};

ORVANE_TEST_MAIN(TstBomDetails)
#include "tst_bom_details.moc"
