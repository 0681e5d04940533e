// The production voucher entry as the user works it: a new voucher's fields and cost lines,
// Generate pressed, a consumed line's Used typed (its Net Qty and the costs follow), its batches
// chosen in "Batch Wise Entry" (the button turns green and the rate comes), a total that does not
// match (orange, batches kept), Cancel keeping the line's batches, the dialog's inert method
// selector, Save sent once; the small window's cards without inputs, and the titles of an edit.
#include "app/core/container.h"
#include "app/modules/add_production_voucher/add_production_voucher_screens.h"
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/modules/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/add_production_voucher/views/bom_variation_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "support/entry_screen_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Large = AddProductionVoucherLargeScreenView;

namespace {

const QString pvSearchPath = u"product/variation/search"_s;

QByteArray pvBatch(const QByteArray &id, double inStock, double purchase, double tax)
{
    return R"({"_id":")" + id + R"(","subSku":"S-)" + id + R"(","batchId":"B-)" + id +
           R"(","inStock":)" + QByteArray::number(inStock) + R"(,"purchasePriceExc":)" +
           QByteArray::number(purchase) + R"(,"purchasePriceTax":)" + QByteArray::number(tax) +
           R"(,"salePriceInc":150})";
}

const QByteArray batchesReply = "{\"success\":true,\"data\":[" + pvBatch("A", 10, 100, 18) + "," +
                                pvBatch("B", 4, 110, 0) + "]}";

ProductModel pvProduct(const QString &id)
{
    ProductModel p;
    p.id = id;
    p.name = u"Item "_s + id;
    p.sku = u"SKU-"_s + id;
    return p;
}

// A bill of 4 units taking 3 of R1.
BillOfMaterialModel pvBill()
{
    BillOfMaterialModel b;
    b.id = u"B1"_s;
    b.name = u"Spice box"_s;
    b.outQty = 4;
    b.outProduct = pvProduct(u"OUT"_s);
    b.expensesPerUnit = 0;
    b.rawMaterials = {{.item = pvProduct(u"R1"_s), .quantity = 3, .rate = std::nullopt}};
    return b;
}

QString pvTextOf(QWidget *root, const QString &name)
{
    auto *shown = root ? root->findChild<CustomText *>(name) : nullptr;
    return shown ? shown->text() : u"<none>"_s;
}

QLineEdit *pvEditIn(QWidget *cell)
{
    if (auto *edit = qobject_cast<QLineEdit *>(cell))
        return edit;
    return cell ? cell->findChild<QLineEdit *>() : nullptr;
}

// `text` typed over what the input holds.
void pvRetype(QLineEdit *edit, const QString &text)
{
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class TstProductionVoucherScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    template<typename Layout>
    Layout *open(QSize size, route_args::AddProductionVoucher arguments = {})
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        if (!m_visit->start(
                [](SessionFixture &fixture) {
                    if (!shop_session::start(fixture))
                        return false;
                    fixture.server().onJson(u"GET"_s, pvSearchPath, 200, batchesReply);
                    fixture.server().onJson(u"POST"_s, u"manufacturing/voucher/create"_s, 200,
                                            R"({"success":true,"data":{}})");
                    return true;
                },
                routes::home) ||
            !m_visit->resize(size))
            return nullptr;
        PageStack::push(routes::addProductionVoucher, std::move(arguments));
        Layout *layout = nullptr;
        (void)QTest::qWaitFor([&] {
            layout = m_visit->navigator->findChild<Layout *>();
            return layout && layout->isVisible();
        });
        return layout;
    }
    AddProductionVoucherController *controller() const
    {
        return Container::find<AddProductionVoucherController>();
    }
    QStringList toasts() { return m_visit->session->toasts().texts(); }

    // The large layout with the bill generated for 2: one consumed line of 1.5.
    Large *generated()
    {
        Large *view = open<Large>({1366, 768});
        if (!view || !controller())
            return nullptr;
        controller()->setBom(pvBill());
        controller()->quantityController.setValue(u"2"_s);
        QTest::mouseClick(view->generateButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return view->consumedTable()->cellInput(0, Large::cUsed); }))
            return nullptr;
        return view;
    }
    RoundedIconButton *batchesButton(Large *view)
    {
        QWidget *cell = view->consumedTable()->cellInput(0, Large::cBatches);
        return cell ? cell->findChild<RoundedIconButton *>() : nullptr;
    }
    BomVariationView *shownBatches() const
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = top->findChild<BomVariationView *>())
                return dialog;
        return nullptr;
    }
    // Opens line 0's batches, once the last dialog has gone, and waits for the server's rows.
    BomVariationView *batches(Large *view)
    {
        if (!QTest::qWaitFor([&] { return !shownBatches(); }))
            return nullptr;
        RoundedIconButton *button = batchesButton(view);
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        BomVariationView *dialog = nullptr;
        (void)QTest::qWaitFor([&] {
            dialog = shownBatches();
            return dialog && dialog->table()->cellInput(1, BomVariationView::consumption);
        });
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddProductionVoucherScreens();
    }
    void cleanup()
    {
        entry_screen::closeDialogues();
        m_visit.reset();
    }

    void aNewVoucher()
    {
        Large *view = open<Large>({1366, 768});
        QVERIFY(view);
        AddProductionVoucherController *c = controller();
        QCOMPARE(view->title(), u"Add Production Voucher"_s);
        const auto shown = [&](FieldBase *field) {
            QLineEdit *edit = pvEditIn(view->header()->inputOf(field));
            if (!edit)
                edit = pvEditIn(view->bomForm()->inputOf(field));
            return edit ? edit->text() : QString();
        };
        QCOMPARE(shown(&c->startDateController), QDate::currentDate().toString(u"dd-MM-yyyy"_s));
        QCOMPARE(shown(&c->sourceLocationController), u"Main Shop"_s);
        QCOMPARE(shown(&c->targetLocationController), u"Main Shop"_s);
        QCOMPARE(shown(&c->quantityController), u"1"_s);
        QCOMPARE(shown(&c->addExpensesController), u"0"_s);
        auto *status = qobject_cast<QComboBox *>(view->header()->inputOf(&c->status));
        QVERIFY(status);
        QCOMPARE(status->currentText(), u"Completed"_s);
        QCOMPARE(pvTextOf(view, u"totalProductionCost"_s), u"Total Production Cost: 0.00"_s);
        QCOMPARE(pvTextOf(view, u"productionCostPerUnit"_s), u"Production Cost/Unit: 0.00"_s);

        // A quantity typed as 0: the cost per unit says what it is, nothing is worked out of it.
        pvRetype(pvEditIn(view->bomForm()->inputOf(&c->quantityController)), u"0"_s);
        QCOMPARE(pvTextOf(view, u"productionCostPerUnit"_s), u"Production Cost/Unit: NaN"_s);
        // Letters do not go into the quantity.
        QTest::keyClicks(pvEditIn(view->bomForm()->inputOf(&c->quantityController)), u"x"_s);
        QCOMPARE(c->quantityController(), u"0"_s);
    }

    void generateTypeAndChooseBatches()
    {
        Large *view = generated();
        QVERIFY(view);
        EntryTableBase *consumed = view->consumedTable();
        QCOMPARE(entry_screen::shownIn(consumed, 0, Large::cUsed), u"1.50"_s);
        QCOMPARE(entry_screen::shownIn(consumed, 0, Large::cNet), u"1.50"_s);
        QCOMPARE(entry_screen::shownIn(consumed, 0, Large::cRate), u"0.0"_s);
        QCOMPARE(entry_screen::shownIn(view->producedTable(), 0, Large::pQty), u"2.00"_s);
        QCOMPARE(batchesButton(view)->objectName(), u"batchesPending"_s);

        // Wastage typed: Net Qty follows.
        pvRetype(pvEditIn(consumed->cellInput(0, Large::cWastage)), u"0.5"_s);
        QTRY_COMPARE(entry_screen::shownIn(consumed, 0, Large::cNet), u"2.00"_s);

        // Batches that do not add up to 2: refused, the line stays orange without batches.
        BomVariationView *dialog = batches(view);
        QVERIFY(dialog);
        QCOMPARE(entry_screen::shownIn(dialog->table(), 0, BomVariationView::purchaseCost),
                 u"118.00"_s);
        QCOMPARE(entry_screen::shownIn(dialog->table(), 1, BomVariationView::availableStock),
                 u"4.00"_s);
        pvRetype(pvEditIn(dialog->table()->cellInput(0, BomVariationView::consumption)), u"1"_s);
        QTest::mouseClick(dialog->findChild<SaveButton *>(u"batchSave"_s), Qt::LeftButton);
        QTRY_VERIFY(
            toasts().contains(u"Quantity Mismatch, Total Variations Quantity Should be 2.0"_s));
        QTRY_COMPARE(batchesButton(view)->objectName(), u"batchesPending"_s);
        QVERIFY(controller()->voucher().consumedLines.at(0).variations.isEmpty());

        // 1 from each: accepted, green, the rate the batches' average purchase rounded up.
        dialog = batches(view);
        QVERIFY(dialog);
        pvRetype(pvEditIn(dialog->table()->cellInput(0, BomVariationView::consumption)), u"1"_s);
        pvRetype(pvEditIn(dialog->table()->cellInput(1, BomVariationView::consumption)), u"1"_s);
        QTest::mouseClick(dialog->findChild<SaveButton *>(u"batchSave"_s), Qt::LeftButton);
        QTRY_COMPARE(batchesButton(view)->objectName(), u"batchesMatched"_s);
        QCOMPARE(entry_screen::shownIn(consumed, 0, Large::cRate), u"105.0"_s);
        QCOMPARE(entry_screen::shownIn(consumed, 0, Large::cAmount), u"210.00"_s);
        QCOMPARE(pvTextOf(view, u"totalProductionCost"_s), u"Total Production Cost: 210.00"_s);
        QCOMPARE(pvTextOf(view, u"productionCostPerUnit"_s), u"Production Cost/Unit: 105.00"_s);
        // The output's rate is the cost per unit, in its input too.
        QCOMPARE(entry_screen::shownIn(view->producedTable(), 0, Large::pRate), u"105.00"_s);

        // Cancel after a change: the line keeps what it took; the method selector stays FIFO.
        dialog = batches(view);
        QVERIFY(dialog);
        QCOMPARE(entry_screen::shownIn(dialog->table(), 0, BomVariationView::consumption),
                 u"1.0"_s);
        QComboBox *method = dialog->methodSelector()->comboBox();
        method->setCurrentIndex(1);
        QTRY_COMPARE(method->currentText(), u"FIFO"_s);
        pvRetype(pvEditIn(dialog->table()->cellInput(0, BomVariationView::consumption)), u"5"_s);
        QTest::mouseClick(dialog->findChild<CancelButton *>(u"batchCancel"_s), Qt::LeftButton);
        QTRY_VERIFY(!shownBatches());
        QCOMPARE(controller()->voucher().consumedLines.at(0).variations.at(0).quantity, 1.0);
        QCOMPARE(batchesButton(view)->objectName(), u"batchesMatched"_s);

        // Save: one request, then the entry closes.
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(toasts().contains(u"Success"_s));
        QVERIFY(
            m_visit->session->server().lastRequest(u"POST"_s, u"manufacturing/voucher/create"_s));
    }

    void theSmallCards()
    {
        auto *view = open<AddProductionVoucherSmallScreenView>({700, 900});
        QVERIFY(view);
        controller()->setBom(pvBill());
        controller()->quantityController.setValue(u"2"_s);
        QTest::mouseClick(view->findChild<SaveButton *>(u"voucherGenerate"_s), Qt::LeftButton);
        QTRY_COMPARE(view->findChildren<QFrame *>(u"productionLineCard"_s).size(), 2);
        QVERIFY(!view->findChild<RoundedIconButton *>(u"batchesPending"_s));
        // The cards show, they take no typing.
        for (QFrame *card : view->findChildren<QFrame *>(u"productionLineCard"_s))
            QVERIFY(card->findChildren<QLineEdit *>().isEmpty());
    }

    void theTitles_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("title");
        QTest::newRow("large") << false << u"Edit Production Voucher"_s;
        QTest::newRow("small") << true << u"Add Production Voucher"_s;
    }
    void theTitles()
    {
        QFETCH(bool, small);
        QFETCH(QString, title);
        ProductionVoucherModel voucher;
        voucher.id = u"V1"_s;
        route_args::AddProductionVoucher edit{.isEdit = true, .voucher = voucher};
        ScreenBase *view = small ? static_cast<ScreenBase *>(
                                       open<AddProductionVoucherSmallScreenView>({700, 900}, edit))
                                 : open<Large>({1366, 768}, edit);
        QVERIFY(view);
        QCOMPARE(view->title(), title);
    }
};

ORVANE_TEST_MAIN(TstProductionVoucherScreen)
#include "tst_production_voucher_screen.moc"
