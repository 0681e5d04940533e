// A production voucher's page as it shows it: a consumed line of 12.5 × 4 as "12.5" and "50.0",
// the same produced as "12.50" and "50.00", a line without unit "-", the tables' "Total" rows
// (the Rate total the consumed materials' cost under both), the days as "dd-MM-yyyy" on a large
// window and "dd/MM/yyyy" on a small one, and the "B.O.M:" link opening the bill, named or not.
#include "app/core/container.h"
#include "app/modules/bom_details/bom_details_screens.h"
#include "app/modules/bom_details/controllers/bom_details_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "app/modules/production_vouchers_details/production_vouchers_details_screens.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using production_voucher_model::EdLine;

namespace {

EdLine shownLine(const QString &name, const QString &sku, double quantity, double rate,
                 bool withUnit = true)
{
    ProductModel p;
    p.id = sku;
    p.name = name;
    p.sku = sku;
    if (withUnit) {
        UnitModel u;
        u.name = u"Numbers"_s;
        p.unit = u;
    }
    EdLine line;
    line.item = p;
    line.quantity = quantity;
    line.rate = rate;
    return line;
}

ProductionVoucherModel shownVoucher(const QString &bomName = u"Spice box"_s)
{
    ProductionVoucherModel v;
    v.id = u"v7"_s;
    v.voucherNo = u"PV-7"_s;
    v.status = u"Completed"_s;
    LocationModel main;
    main.id = u"L1"_s;
    main.name = u"Kozhikode Main"_s;
    v.sourceLocation = main;
    v.targetLocation = main;
    v.startDate = DateTimeValue::local(QDate(2025, 3, 5).startOfDay());
    v.endDate = DateTimeValue::local(QDate(2025, 3, 6).startOfDay());
    v.addExpenses = 200;
    v.totalQuantityProduced = 4;
    v.totalCost = 1500;
    v.narration = u"First run"_s;
    BillOfMaterialModel bom;
    bom.id = u"b1"_s;
    if (!bomName.isEmpty())
        bom.name = bomName;
    v.bom = bom;
    v.consumedLines = {shownLine(u"Pepper"_s, u"1001"_s, 4, 12.5),
                       shownLine(u"Salt"_s, u"1002"_s, 2, 10, false)};
    v.generatedLines = {shownLine(u"Spice box"_s, u"2001"_s, 4, 12.5)};
    return v;
}

} // namespace

class TstProductionVoucherDetails : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    DetailPage *open(ProductionVoucherModel voucher, QSize size)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        if (!m_visit->start([](SessionFixture &f) { return shop_session::start(f); },
                            routes::home) ||
            !m_visit->resize(size))
            return nullptr;
        PageStack::push(routes::productionVouchersDetails, {.voucher = std::move(voucher)});
        DetailPage *page = nullptr;
        (void)QTest::qWaitFor([&] {
            page = qobject_cast<DetailPage *>(m_visit->navigator->currentWidget());
            return page && page->isVisible() && page->objectName() == u"productionVoucherDetails"_s;
        });
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerBomDetailsScreens();
        registerProductionVouchersDetailsScreens();
    }
    void cleanup() { m_visit.reset(); }

    // The figures of both layouts: the labelled values, the lines as each table writes them and
    // the totals.
    void whatThePageShows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("large") << QSize(1366, 768) << u"05-03-2025"_s
                               << QStringList{u"Pepper - 1001"_s, u"12.5"_s,  u"50.0"_s,
                                              u"12.50"_s,         u"50.00"_s, u"-"_s,
                                              u"70.00"_s,         u"70.0"_s,  u"6.0"_s};
        QTest::newRow("small") << QSize(700, 900) << u"05/03/2025"_s
                               << QStringList{
                                      u"Pepper - 1001"_s, u"4.00"_s, u"12.50"_s, u"50.00"_s, u"-"_s,
                                      u"70.0"_s,          u"6.0"_s};
    }
    void whatThePageShows()
    {
        QFETCH(QSize, size);
        QFETCH(QString, day);
        QFETCH(QStringList, lines);
        DetailPage *page = open(shownVoucher(), size);
        QVERIFY(page);
        QCOMPARE(page->fieldText(u"Status:"_s), u"Completed"_s);
        QCOMPARE(page->fieldText(u"Source Location:"_s), u"Kozhikode Main"_s);
        QCOMPARE(page->fieldText(u"Start Date:"_s), day);
        QCOMPARE(page->fieldText(u"Expenses:"_s), u"200.00"_s);
        QCOMPARE(page->fieldText(u"Quantity Produced:"_s), u"4.00"_s);
        QCOMPARE(page->fieldText(u"Total Amount:"_s), u"1500.00"_s);
        const QStringList shown = look_test::shownTexts(page);
        for (const QString &expected : lines)
            QVERIFY2(shown.contains(expected), qPrintable(expected));
        QVERIFY(shown.contains(u"Production Voucher"_s));
        QVERIFY(shown.contains(u"Voucher No: PV-7"_s));
        QCOMPARE(ProductionVouchersDetailsController::amountOf(shownVoucher().consumedLines.at(0)),
                 50.0);
    }

    // "B.O.M:" opens the bill's page, also when the bill has no name.
    void theBillLink_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("named") << u"Spice box"_s;
        QTest::newRow("no name") << QString();
    }
    void theBillLink()
    {
        QFETCH(QString, name);
        DetailPage *page = open(shownVoucher(name), {1366, 768});
        QVERIFY(page);
        LinkText *link = nullptr;
        for (LinkText *l : page->findChildren<LinkText *>())
            if (l->isVisible() && l->text() == name)
                link = l;
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/bom-details"_s);
        QTRY_VERIFY(Container::find<BomDetailsController>());
        QCOMPARE(Container::find<BomDetailsController>()->bom().id, std::optional(u"b1"_s));
        QTest::keyClick(m_visit->navigator.get(), Qt::Key_Escape);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/production-vouchers-details"_s);
    }
};

ORVANE_TEST_MAIN(TstProductionVoucherDetails)
#include "tst_production_voucher_details.moc"
