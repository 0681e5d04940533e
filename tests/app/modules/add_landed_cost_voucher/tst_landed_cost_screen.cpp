// The landed cost entry as a clerk works it on a large window: under "Manual" the charges per
// unit typed into the items' cells and left by Tab, Enter or a click elsewhere show each item's
// landing cost at once, and Alt+Enter, with either Enter key, saves from every kind of field,
// sending the charges and landing costs the items show.
#include "app/core/container.h"
#include "app/modules/add_landed_cost_voucher/add_landed_cost_voucher_screens.h"
#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/modules/landed_cost_vouchers/landed_cost_vouchers_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QAbstractScrollArea>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using entry_screen::focused;
using entry_screen::focusIsOn;
using entry_screen::shownIn;

namespace {

// One purchase of two items: 2 at 10 and 3 at 20.
PurchaseModel boughtTwoItems()
{
    PurchaseModel p;
    p.id = u"PU1"_s;
    p.voucherNo = u"PUR-0001"_s;
    AccountModel supplier;
    supplier.id = u"S1"_s;
    supplier.name = u"Western Ghats Spice Wholesale"_s;
    p.supplier = supplier;
    p.finalTotal = 1180;
    QList<purchase_model::ItemLine> lines;
    for (const auto &[name, qty, cost] : {std::tuple{u"Black Pepper 250 g"_s, 2.0, 10.0},
                                          std::tuple{u"Cardamom 100 g"_s, 3.0, 20.0}}) {
        purchase_model::ItemLine line;
        ProductModel product;
        product.id = name;
        product.name = name;
        line.product = product;
        ProductVariationModel v;
        v.id = name + u"-V"_s;
        line.variations = QList<ProductVariationModel>{v};
        line.qty = qty;
        line.unitPriceExcTax = cost;
        lines.append(line);
    }
    p.itemLines = lines;
    return p;
}

// The items' columns: the charge typed, the landing cost shown.
constexpr int costColumn = 4;
constexpr int chargeColumn = 5;
constexpr int landedColumn = 6;

// The input of `field` in whichever of the screen's forms holds it.
QWidget *inputOf(const QWidget *screen, const FieldBase *field)
{
    for (const FormView *form : screen->findChildren<FormView *>())
        if (QWidget *input = form->inputOf(field))
            return input;
    return nullptr;
}

// A click where a user's lands: a several-line field takes it in its viewport.
bool clickInto(QWidget *input)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(input);
    QTest::mouseClick(area ? area->viewport() : input, Qt::LeftButton);
    return QTest::qWaitFor(
        [&] { return focused() && (focused() == input || input->isAncestorOf(focused())); });
}

} // namespace

class TstLandedCostScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    // The entry opened and its items generated from `bought`; both null where that failed.
    void openOn(const PurchaseModel &bought, AddLandedCostVoucherLargeView *&screen,
                AddLandedCostVoucherController *&c)
    {
        screen = nullptr;
        c = nullptr;
        PageStack::push(routes::addLandedCostVoucher, {});
        AddLandedCostVoucherView *page = nullptr;
        QTRY_VERIFY(found(page, PageStack::navigator()->findChild<AddLandedCostVoucherView *>()));
        AddLandedCostVoucherLargeView *shown = nullptr;
        QTRY_VERIFY(
            found(shown, qobject_cast<AddLandedCostVoucherLargeView *>(page->layoutView())));
        auto *entry = Container::find<AddLandedCostVoucherController>();
        QVERIFY(entry);
        entry->selectedPurchase.setValue(bought);
        QVERIFY(entry->addPurchaseLineHandler());
        QVERIFY(entry->generateItemsListHandler());
        screen = shown;
        c = entry;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerLandedCostVouchersScreens();
        registerAddLandedCostVoucherScreens();
    }
    void init()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.server().onJson(u"GET"_s, u"landed-cost/get"_s, 200,
                                        R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
                fixture.server().onJson(u"POST"_s, u"landed-cost/create"_s, 200,
                                        R"({"success":true})");
                return true;
            },
            routes::landedCostVouchers));
        QVERIFY(m_visit->resize());
    }
    void cleanup() { m_visit.reset(); }

    // The field saved from, the Enter key pressed with Alt, and how the second charge's cell was
    // left before: Tab, Enter or (0) a click into the narration.
    void chargesSavedAsShown_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("leave");
        for (const char *field : {"date", "narration", "purchase", "expense amount", "charge"})
            QTest::newRow(field) << QString::fromLatin1(field) << false << int(Qt::Key_Tab);
        QTest::newRow("charge, keypad Enter") << u"charge"_s << true << int(Qt::Key_Tab);
        QTest::newRow("date, the charge left by Enter")
            << u"date"_s << false << int(Qt::Key_Return);
        QTest::newRow("date, the charge left by a click") << u"date"_s << false << 0;
    }
    void chargesSavedAsShown()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        QFETCH(int, leave);
        AddLandedCostVoucherLargeView *screen = nullptr;
        AddLandedCostVoucherController *c = nullptr;
        openOn(boughtTwoItems(), screen, c);
        QVERIFY(screen && c);
        AccountModel cash;
        cash.id = u"CR"_s;
        cash.name = u"Cash"_s;
        c->crAccount.setValue(cash);
        c->drAccount.setValue(boughtTwoItems().supplier);
        c->amountController.setValue(u"100"_s);
        QVERIFY(c->addExpenseLineHandler());
        c->amountDistributionMethod.setValue(u"Manual"_s);

        // 2 × 20 and 3 × 20 carry the expenses of 100.
        EntryTableBase *items = screen->items();
        QTRY_VERIFY(items->cellInput(0, chargeColumn) &&
                    items->cellInput(0, chargeColumn)->isEnabled());
        items->focusCell(0, chargeColumn);
        QVERIFY(focusIsOn(items, 0, chargeColumn));
        entry_screen::type(u"20"_s, Qt::Key_Tab);
        QTRY_COMPARE(shownIn(items, 0, landedColumn), u"30.00"_s);
        items->focusCell(1, chargeColumn);
        QVERIFY(focusIsOn(items, 1, chargeColumn));
        entry_screen::type(u"20"_s, leave);
        if (!leave)
            QVERIFY(clickInto(inputOf(screen, &c->narrationController)));
        QTRY_COMPARE(shownIn(items, 1, landedColumn), u"40.00"_s);

        QWidget *input = nullptr;
        if (field == u"date")
            input = inputOf(screen, &c->dateController);
        else if (field == u"narration")
            input = inputOf(screen, &c->narrationController);
        else if (field == u"purchase")
            input = inputOf(screen, &c->selectedPurchase);
        else if (field == u"expense amount")
            input = inputOf(screen, &c->amountController);
        if (input) {
            input->setFocus();
            QTRY_VERIFY(focused() && (focused() == input || input->isAncestorOf(focused())));
        } else {
            items->focusCell(0, chargeColumn);
            QVERIFY(focusIsOn(items, 0, chargeColumn));
        }
        // What the items show as Save is pressed; a saved voucher closes the screen.
        const QStringList landed{shownIn(items, 0, landedColumn), shownIn(items, 1, landedColumn)};
        m_visit->session->server().clearRequests();
        entry_screen::pressSaveKeys(keypad);
        QTRY_COMPARE(m_visit->session->requestsTo(u"POST"_s, u"landed-cost/create"_s).size(), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(
                m_visit->session->requestsTo(u"POST"_s, u"landed-cost/create"_s).first().body)
                .object();
        QCOMPARE(body.value(u"finalTotal"_s).toDouble(), 100.0);
        QCOMPARE(body.value(u"amountDistributionMethod"_s).toString(), u"Manual"_s);
        const QJsonArray sent = body.value(u"itemLines"_s).toArray();
        QCOMPARE(sent.size(), 2);
        for (int line = 0; line < 2; ++line) {
            QCOMPARE(sent.at(line)[u"addCharges"_s].toDouble(), 20.0);
            QCOMPARE(QString::number(sent.at(line)[u"landedCost"_s].toDouble(), 'f', 2),
                     landed.at(line));
        }
    }

    // A charge typed as no number (a lone point) is named under its cell at once; the line keeps
    // the landed cost it had.
    void aChargeThatIsNoNumberIsNamedAtItsCell()
    {
        AddLandedCostVoucherLargeView *screen = nullptr;
        AddLandedCostVoucherController *c = nullptr;
        openOn(boughtTwoItems(), screen, c);
        QVERIFY(screen && c);
        c->amountDistributionMethod.setValue(u"Manual"_s);
        EntryTableBase *items = screen->items();
        QTRY_VERIFY(items->cellInput(0, chargeColumn) &&
                    items->cellInput(0, chargeColumn)->isEnabled());
        items->focusCell(0, chargeColumn);
        QVERIFY(focusIsOn(items, 0, chargeColumn));
        entry_screen::type(u"20"_s, Qt::Key_Tab);
        QTRY_COMPARE(shownIn(items, 0, landedColumn), u"30.00"_s);
        items->focusCell(0, chargeColumn);
        QVERIFY(focusIsOn(items, 0, chargeColumn));
        entry_screen::type(u"."_s, Qt::Key_Tab);
        const auto under = [&] {
            QStringList texts;
            if (QWidget *cell = items->cellInput(0, chargeColumn))
                for (const CustomText *text : cell->parentWidget()->findChildren<CustomText *>())
                    texts.append(text->text());
            return texts;
        };
        QTRY_VERIFY2(under().contains(u"Enter a valid number in Applicable Charges"_s),
                     qPrintable(under().join(u" | "_s)));
        QCOMPARE(shownIn(items, 0, landedColumn), u"30.00"_s);
    }

    // The rows' amounts round as every amount the client shows: a cost of 1.005 is "1.01",
    // before any charge and once landed.
    void aCostAtAHalfCentShowsAsEveryAmount()
    {
        PurchaseModel bought = boughtTwoItems();
        (*bought.itemLines)[0].unitPriceExcTax = 1.005;
        AddLandedCostVoucherLargeView *screen = nullptr;
        AddLandedCostVoucherController *c = nullptr;
        openOn(bought, screen, c);
        QVERIFY(screen && c);
        EntryTableBase *items = screen->items();
        QTRY_COMPARE(shownIn(items, 0, costColumn), u"1.01"_s);
        QCOMPARE(shownIn(items, 0, landedColumn), u"1.01"_s);
        QCOMPARE(shownIn(items, 0, costColumn - 1), u"2.00"_s);
    }
};

ORVANE_TEST_MAIN(TstLandedCostScreen)
#include "tst_landed_cost_screen.moc"
