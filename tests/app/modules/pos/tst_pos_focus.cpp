// Where Enter leads on the classic POS, field by field, for every right and setting that changes
// the way: the entry row, the header, the quick-sale dialog and the line rows.
#include "pos_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pos_test;
using Focus = PosController::Focus;
using Target = std::optional<PosController::FocusTarget>;

Q_DECLARE_METATYPE(Target)

namespace {

const QString priceRight = u"Sales Item Price Alteration"_s;
const QString discountRight = u"Sales Discount Alteration"_s;
const QString dateRight = u"Sales Backward Entry"_s;

Target at(Focus place, qsizetype line = -1)
{
    return PosController::FocusTarget{place, line};
}

} // namespace

class TstPosFocus : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startSelling(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    void nextField_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("mrpShown");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<Target>("next");
        const QStringList both{priceRight, discountRight};
        const QStringList none;

        // The entry row.
        QTest::newRow("entry qty, MRP shown")
            << true << -1 << u"quantity"_s << none << true << true << false << at(Focus::entryMrp);
        QTest::newRow("entry qty, price") << true << -1 << u"quantity"_s << both << false << true
                                          << false << at(Focus::entryPrice);
        QTest::newRow("entry qty, discount only")
            << true << -1 << u"quantity"_s << QStringList{discountRight} << false << true << false
            << at(Focus::entryDiscount);
        QTest::newRow("entry qty, no rights")
            << true << -1 << u"quantity"_s << none << false << true << false << at(Focus::entrySku);
        QTest::newRow("entry MRP, price")
            << true << -1 << u"unitMrp"_s << both << true << true << false << at(Focus::entryPrice);
        QTest::newRow("entry MRP, no rights")
            << true << -1 << u"unitMrp"_s << none << true << true << false << at(Focus::entrySku);
        QTest::newRow("entry price, discount") << true << -1 << u"unitPrice"_s << both << true
                                               << true << false << at(Focus::entryDiscount);
        QTest::newRow("entry price, price only")
            << true << -1 << u"unitPrice"_s << QStringList{priceRight} << true << true << false
            << at(Focus::entrySku);
        QTest::newRow("entry discount")
            << true << -1 << u"discount"_s << both << true << true << false << at(Focus::entrySku);
        // The header.
        QTest::newRow("customer, GST")
            << true << -1 << u"customer"_s << none << true << true << false << at(Focus::gstType);
        QTest::newRow("customer, VAT")
            << true << -1 << u"customer"_s << none << true << false << true << at(Focus::gstType);
        QTest::newRow("customer, no tax")
            << true << -1 << u"customer"_s << none << true << false << false << at(Focus::entrySku);
        // The quick-sale dialog.
        QTest::newRow("date, backward entry") << true << -1 << u"dateSD"_s << QStringList{dateRight}
                                              << true << true << false << at(Focus::invoiceNo);
        QTest::newRow("date") << true << -1 << u"dateSD"_s << none << true << true << false
                              << at(Focus::freight);
        QTest::newRow("invoice") << true << -1 << u"invoiceNo"_s << none << true << true << false
                                 << at(Focus::freight);
        QTest::newRow("freight, GST") << true << -1 << u"freight"_s << none << true << true << false
                                      << at(Focus::paymentGstType);
        QTest::newRow("freight, discount")
            << true << -1 << u"freight"_s << both << true << false << false << at(Focus::discount);
        QTest::newRow("freight, no discount") << true << -1 << u"freight"_s << none << true << false
                                              << false << at(Focus::purchaseOrderNo);
        QTest::newRow("tax type, discount") << true << -1 << u"gstDropdownSD"_s << both << true
                                            << true << false << at(Focus::discount);
        QTest::newRow("tax type, no discount") << true << -1 << u"gstDropdownSD"_s << none << true
                                               << true << false << at(Focus::purchaseOrderNo);
        QTest::newRow("discount") << true << -1 << u"discountSD"_s << both << true << true << false
                                  << at(Focus::purchaseOrderNo);
        QTest::newRow("P.O. number") << true << -1 << u"purchaseOrderSD"_s << none << true << true
                                     << false << at(Focus::purchaseOrderDate);
        QTest::newRow("delivery note") << true << -1 << u"deliveryNoteSD"_s << none << true << true
                                       << false << at(Focus::deliveryNoteDate);
        // The line rows, of three lines.
        QTest::newRow("line qty, price") << false << 1 << u"quantity"_s << both << true << true
                                         << false << at(Focus::linePrice, 1);
        QTest::newRow("line qty, discount only")
            << false << 1 << u"quantity"_s << QStringList{discountRight} << true << true << false
            << at(Focus::lineDiscount, 1);
        QTest::newRow("line 2 qty, no rights: line 3's S/n")
            << false << 1 << u"quantity"_s << none << true << true << false
            << at(Focus::lineSku, 2);
        QTest::newRow("line 3 qty, no rights: the entry row")
            << false << 2 << u"quantity"_s << none << true << true << false << at(Focus::entrySku);
        QTest::newRow("line MRP as quantity") << false << 0 << u"unitMrp"_s << both << true << true
                                              << false << at(Focus::linePrice, 0);
        QTest::newRow("line price, discount") << false << 0 << u"unitPrice"_s << both << true
                                              << true << false << at(Focus::lineDiscount, 0);
        QTest::newRow("line price, no discount")
            << false << 0 << u"unitPrice"_s << QStringList{priceRight} << true << true << false
            << at(Focus::lineSku, 1);
        QTest::newRow("line discount")
            << false << 2 << u"discount"_s << both << true << true << false << at(Focus::entrySku);
        // Nothing for a key the chain does not know, or a header key asked for a line row.
        QTest::newRow("unknown key")
            << true << -1 << u"sku"_s << both << true << true << false << Target();
        QTest::newRow("header key of a line")
            << false << 0 << u"customer"_s << both << true << true << false << Target();
    }
    void nextField()
    {
        QFETCH(bool, entry);
        QFETCH(int, line);
        QFETCH(QString, key);
        QFETCH(QStringList, rights);
        QFETCH(bool, mrpShown);
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        userWith(*m_fixture, rights);
        m_fixture->session().businessSettings.update([&](BusinessSettings &s) {
            s.inventorySettings.isMrpDisabled = !mrpShown;
            s.taxSettings.isGSTEnabled = gst;
            s.taxSettings.isVATEnabled = vat;
        });
        auto c = newSale();
        for (int i = 0; i < 3; ++i)
            QVERIFY(addLine(*c, product(u"P%1"_s.arg(i))));
        QTEST(c->getNextFocusNodeHandler(entry, line, key), "next");
    }
};

ORVANE_TEST_MAIN(TstPosFocus)
#include "tst_pos_focus.moc"
