// A job sheet's spare request: the status a new line enters the flow with, the entry line's
// refusals, the question above the stock, the steps of a line, the totals and the request.
#include "../../widgets/look_test_support.h"
#include "../repairs/repairs_test_support.h"
#include "app/core/container.h"
#include "app/modules/add_spares/controllers/add_spares_controller.h"
#include "app/modules/add_spares/views/add_spares_view.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/widgets/job_sheet_cards.h"
#include "app/routes/app_navigator.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductVariationModel spareBatch(const QString &id, std::optional<QString> location, double stock)
{
    ProductVariationModel b;
    b.id = id;
    b.location = std::move(location);
    b.inStock = stock;
    b.purchasePriceExc = 10;
    b.salePriceInc = 25.5;
    return b;
}

ProductModel spareProduct(bool stockManaged, double stock = 3)
{
    ProductModel p;
    p.id = u"p1"_s;
    p.name = u"Display"_s;
    p.isStockManaged = stockManaged;
    p.inStock = stock;
    p.variationLines = QList<ProductVariationModel>{spareBatch(u"v1"_s, u"L1"_s, stock)};
    return p;
}

} // namespace

class TstAddSparesController : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    QString addLine(AddSparesController &c, const ProductModel &product, const QString &quantity)
    {
        c.addProductHandler(product, product.variationLines->first());
        c.staticProductLine.quantity = quantity;
        const bool added = QCoro::waitFor(c.confirmAddProductHandler());
        return added ? c.spareLines().last().currentStatus.value_or(QString()) : QString();
    }

private Q_SLOTS:
    void init() { QVERIFY(m_s.startRepairs()); }
    void cleanup() { m_s.stop(); }

    // The status of a new line follows the product and the business's spare settings.
    void status_data()
    {
        QTest::addColumn<bool>("stockManaged");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QVariant>("approval"); // null: absent
        QTest::addColumn<QString>("defaultStatus");
        QTest::addColumn<QString>("status");
        QTest::newRow("not stock-managed")
            << false << true << QVariant(true) << u"Allotted"_s << u"Used"_s;
        QTest::newRow("no spare settings")
            << true << false << QVariant() << QString() << u"Requested"_s;
        QTest::newRow("approval required")
            << true << true << QVariant(true) << u"Allotted"_s << u"Requested"_s;
        QTest::newRow("approval unsaid")
            << true << true << QVariant() << u"Allotted"_s << u"Requested"_s;
        QTest::newRow("no approval, allotted at once")
            << true << true << QVariant(false) << u"Allotted"_s << u"Allotted"_s;
        QTest::newRow("no approval, no default")
            << true << true << QVariant(false) << QString() << u"Used"_s;
    }
    void status()
    {
        QFETCH(bool, stockManaged);
        QFETCH(bool, settings);
        QFETCH(QVariant, approval);
        QFETCH(QString, defaultStatus);
        QFETCH(QString, status);
        RepairModuleSettings s;
        if (settings) {
            SpareParts parts;
            if (!approval.isNull())
                parts.isApprovalRequired = approval.toBool();
            if (!defaultStatus.isEmpty())
                parts.defaultStatus = defaultStatus;
            s.spareParts = parts;
        }
        QCOMPARE(AddSparesController::statusFor(spareProduct(stockManaged), s), status);
    }

    // What the entry line refuses, and what it adds.
    void entry_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::newRow("one") << u"1"_s << u"10.00"_s << QString();
        QTest::newRow("a part and a half") << u"1.5"_s << u"10.00"_s << u"Something isn't right"_s;
        QTest::newRow("nothing") << u"0"_s << u"10.00"_s << u"Please Enter A Valid Quantity"_s;
        QTest::newRow("blank") << u""_s << u"10.00"_s << u"Please Enter A Valid Quantity"_s;
        QTest::newRow("a cost that is no number")
            << u"1"_s << u"ten"_s << u"Something isn't right"_s;
        QTest::newRow("a blank cost") << u"1"_s << u""_s << u"Something isn't right"_s;
    }
    void entry()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, cost);
        QFETCH(QString, message);
        AddSparesController c;
        const ProductModel product = spareProduct(false);
        c.addProductHandler(product, product.variationLines->first());
        QCOMPARE(c.staticProductLine.quantity, u"1"_s);
        QCOMPARE(c.staticProductLine.purchasePrice, u"10.00"_s);
        QCOMPARE(c.staticProductLine.salePrice, u"25.50"_s);
        c.staticProductLine.quantity = quantity;
        c.staticProductLine.purchasePrice = cost;
        const bool added = QCoro::waitFor(c.confirmAddProductHandler());
        QCOMPARE(added, message.isEmpty());
        QCOMPARE(c.spareLines.size(), message.isEmpty() ? 1 : 0);
        if (!message.isEmpty())
            QCOMPARE(m_s.toasts().texts().value(0), message);
    }

    // A batch's prices come into the line's fields as amounts, rounded on their decimal digits
    // as every entry's fields are (1.005 is "1.01", not the binary value's "1.00").
    void pricesAsAmounts()
    {
        AddSparesController c;
        ProductModel product = spareProduct(false);
        ProductVariationModel &batch = (*product.variationLines)[0];
        batch.purchasePriceExc = 1.005;
        batch.salePriceInc = 2.675;
        c.addProductHandler(product, batch);
        QCOMPARE(c.staticProductLine.purchasePrice, u"1.01"_s);
        QCOMPARE(c.staticProductLine.salePrice, u"2.68"_s);
    }

    void withoutProduct()
    {
        AddSparesController c;
        QVERIFY(!QCoro::waitFor(c.confirmAddProductHandler()));
        QCOMPARE(m_s.toasts().texts(), QStringList{u"Please select a product and batch"_s});
    }

    // Five asked with three in stock: the user is asked; Yes adds, No empties the entry line. A
    // product whose stock is not kept is added without a question.
    void aboveStock_data()
    {
        QTest::addColumn<bool>("stockManaged");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("added");
        QTest::newRow("yes") << true << true << true << true;
        QTest::newRow("no") << true << false << true << false;
        QTest::newRow("stock not kept") << false << false << false << true;
    }
    void aboveStock()
    {
        QFETCH(bool, stockManaged);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, added);
        AddSparesController c;
        QStringList questions;
        c.askToContinue = [&questions, yes](QString message) -> QCoro::Task<bool> {
            questions << message;
            co_return yes;
        };
        QCOMPARE(addLine(c, spareProduct(stockManaged, 3), u"5"_s).isEmpty(), !added);
        QCOMPARE(questions.isEmpty(), !asked);
        if (asked)
            QCOMPARE(questions.first(),
                     u"This Spare Is Out Of Stock In This Location, Do You Want To Continue?"_s);
        QCOMPARE(c.spareLines.size(), added ? 1 : 0);
        QVERIFY(!c.staticProductLine.product); // emptied either way
    }

    // A product's batches: one here or everywhere is taken, one elsewhere refused, several asked.
    void batches()
    {
        AddSparesController c;
        QList<ProductVariationModel> offered;
        connect(&c, &AddSparesController::variationPickRequested, this,
                [&offered](const ProductModel &, const QList<ProductVariationModel> &b) {
                    offered = b;
                });
        ProductModel none = spareProduct(true);
        none.variationLines = QList<ProductVariationModel>{};
        c.selectProductHandler(none);
        QCOMPARE(m_s.toasts().texts().value(0), u"This Product is't available"_s);

        ProductModel elsewhere = spareProduct(true);
        elsewhere.variationLines = QList<ProductVariationModel>{spareBatch(u"v9"_s, u"L9"_s, 4)};
        c.selectProductHandler(elsewhere);
        QCOMPARE(m_s.toasts().texts().value(1), u"This product is not available at Main"_s);
        QVERIFY(!c.staticProductLine.product);

        ProductModel everywhere = spareProduct(true);
        everywhere.variationLines =
            QList<ProductVariationModel>{spareBatch(u"v0"_s, std::nullopt, 4)};
        c.selectProductHandler(everywhere);
        QCOMPARE(c.staticProductLine.variation->id.value_or(QString()), u"v0"_s);

        ProductModel several = spareProduct(true);
        several.variationLines = QList<ProductVariationModel>{
            spareBatch(u"a"_s, u"L1"_s, 0), spareBatch(u"b"_s, u"L1"_s, 2),
            spareBatch(u"c"_s, u"L9"_s, 5), spareBatch(u"d"_s, std::nullopt, 1)};
        c.selectProductHandler(several);
        QStringList ids;
        for (const ProductVariationModel &b : offered)
            ids << b.id.value_or(QString());
        QCOMPARE(ids, (QStringList{u"b"_s, u"d"_s}));
    }

    // Steps, notes and totals: 2 × 10 and 3 × 5 make 5 parts costing 35; a line of one stepped
    // down is taken out.
    void linesAndTotals()
    {
        AddSparesController c;
        ProductModel a = spareProduct(false);
        c.addProductHandler(a, a.variationLines->first());
        c.staticProductLine.quantity = u"2"_s;
        c.staticProductLine.purchasePrice = u"10"_s;
        c.staticProductLine.salePrice = u"30"_s;
        QVERIFY(QCoro::waitFor(c.confirmAddProductHandler()));
        c.addProductHandler(a, a.variationLines->first());
        c.staticProductLine.quantity = u"3"_s;
        c.staticProductLine.purchasePrice = u"5"_s;
        c.setHidden(true);
        QCOMPARE(c.staticProductLine.salePrice, u"0.0"_s);
        QVERIFY(QCoro::waitFor(c.confirmAddProductHandler()));
        QCOMPARE(c.totalQty(), 5.0);
        QCOMPARE(QString::number(c.totalCost(), 'f', 2), u"35.00"_s);
        QCOMPARE(QString::number(c.totalSalePrice(), 'f', 2), u"60.00"_s);
        QVERIFY(c.spareLines().at(1).isHidden.value_or(false));
        c.updateLineNoteHandler(0, u"IMEI 1234"_s);
        QCOMPARE(c.spareLines().at(0).lineNote.value_or(QString()), u"IMEI 1234"_s);
        c.qtyIncrement(0);
        QCOMPARE(c.spareLines().at(0).qty.value_or(0), 3);
        c.qtyDecrement(0);
        c.qtyDecrement(0);
        c.qtyDecrement(0);
        QCOMPARE(c.spareLines.size(), 1);
        QCOMPARE(c.spareLines().at(0).qty.value_or(0), 3);
        c.removeItemLineHandler(0);
        QVERIFY(c.spareLines.isEmpty());
    }

    // The entry over a sheet: refused without the right and for an invoiced sheet; otherwise
    // titled with the sheet's number, each opening empty, a kept request closing it.
    void dialog()
    {
        AppNavigator window;
        window.resize(1366, 768);
        window.show();
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.jobSheetNo = u"JS-7"_s;
        JobSheetModel invoiced = sheet;
        invoiced.isInvoiced = true;
        QVERIFY(!addSparesHandler(invoiced, {}, &window));
        QCOMPARE(m_s.toasts().texts().value(0), u"Already Invoiced, Cannot Edit"_s);

        int done = 0;
        CustomDialogue *shown = addSparesHandler(
            sheet, [&done] { ++done; }, &window);
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        QVERIFY(look_test::shownTexts(shown).contains(u"Add Spares - JS-7"_s));
        auto *c = Container::find<AddSparesController>();
        QVERIFY(c);
        QCOMPARE(addLine(*c, spareProduct(false), u"2"_s), u"Used"_s);
        QTRY_VERIFY(look_test::shownTexts(shown).contains(u"Total   2.0   20.00   51.00"_s));
        // A line's note: "Done" keeps what was typed.
        QPushButton *noteButton = nullptr;
        QTRY_VERIFY(noteButton = shown->findChild<QPushButton *>(u"spareNote"_s));
        QTest::mouseClick(noteButton, Qt::LeftButton);
        CustomDialogue *noteDialog = nullptr;
        QTRY_VERIFY((noteDialog = CustomDialogue::topmost()) && noteDialog != shown);
        auto *field = noteDialog->findChild<QLineEdit *>(u"spareNoteField"_s);
        QVERIFY(field);
        field->setText(u"IMEI 356"_s);
        QTest::mouseClick(qobject_cast<DialogFrame *>(noteDialog->view())->saveButton(),
                          Qt::LeftButton);
        QTRY_COMPARE(c->spareLines().at(0).lineNote.value_or(QString()), u"IMEI 356"_s);
        QTRY_COMPARE(CustomDialogue::topmost(), shown);
        QTest::qWait(100); // the new row's widgets show on the next turn
        look_test::saveScreenshot(&window, u"add-spares-light-1366x768"_s);
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/request/j1"_s, 200,
                            R"({"success":true})");
        auto *frame = qobject_cast<DialogFrame *>(shown->view());
        QVERIFY(frame);
        QTest::mouseClick(frame->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(done, 1);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/request/j1"_s).size(), 1);
        QTRY_VERIFY(c->spareLines.isEmpty()); // the next opening starts empty
    }

    // A small window's entry: its own captions, "Hide" that keeps the price, no totals.
    void smallDialog()
    {
        AppNavigator window;
        window.resize(700, 900);
        window.show();
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.jobSheetNo = u"JS-7"_s;
        CustomDialogue *shown = addSparesHandler(sheet, {}, &window);
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        const QString missing =
            look_test::missingFrom(shown, {u"Add Spares"_s, u"Product"_s, u"Quantity"_s,
                                           u"Purchase Price"_s, u"Sale Price"_s, u"Hide"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        auto *c = Container::find<AddSparesController>();
        QCOMPARE(addLine(*c, spareProduct(false), u"2"_s), u"Used"_s);
        c->addProductHandler(spareProduct(false), spareProduct(false).variationLines->first());
        shown->findChild<QCheckBox *>(u"spareHidden"_s)->setChecked(true);
        QCOMPARE(c->staticProductLine.salePrice, u"25.50"_s);
        QVERIFY(c->staticProductLine.isHidden);
        QTest::qWait(100);
        QVERIFY(!shown->findChild<QWidget *>(u"spareTotals"_s)->isVisible());
        QVERIFY(!shown->findChild<QWidget *>(u"spareRemove"_s));
        look_test::saveScreenshot(&window, u"add-spares-light-700x900"_s);
        shown->reject();
        QTRY_VERIFY(!CustomDialogue::topmost()); // gone before its window
    }

    // Each job-sheet card offers "Add Spares": it opens the sheet's entry, and an invoiced
    // sheet's is refused.
    void fromACard_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("large card") << true;
        QTest::newRow("small card") << false;
    }
    void fromACard()
    {
        QFETCH(bool, large);
        RepairsController c;
        QTRY_COMPARE(c.jobSheets.size(), 4);
        AppNavigator window;
        window.resize(1366, 768);
        window.show();
        const auto pressOn = [&](const JobSheetModel &sheet) {
            QWidget *card = large ? static_cast<QWidget *>(new JobSheetCardLarge(&c, sheet))
                                  : new JobSheetCardSmall(&c, sheet, false);
            card->setParent(&window);
            card->show();
            auto *button = card->findChild<QAbstractButton *>(u"Add Spares"_s);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        };
        pressOn(c.jobSheets.at(0));
        CustomDialogue *shown = nullptr;
        QTRY_VERIFY((shown = CustomDialogue::topmost()));
        QVERIFY(look_test::shownTexts(shown).contains(u"Add Spares - JS-1"_s));
        shown->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        JobSheetModel invoiced = c.jobSheets.at(2); // the third sheet is invoiced
        pressOn(invoiced);
        QTRY_COMPARE(m_s.toasts().texts().value(0), u"Already Invoiced, Cannot Edit"_s);
        QVERIFY(!CustomDialogue::topmost());
    }

    // Without "JobSheet Status Update" the entry does not open.
    void withoutTheRight()
    {
        m_s.fixture->signInAs({u"View All JobSheets"_s});
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        QVERIFY(!addSparesHandler(sheet, {}, nullptr));
        QCOMPARE(m_s.toasts().texts().value(0), u"You Are Not Authorized For This"_s);
        QVERIFY(!CustomDialogue::topmost());
    }

    // Save sends the lines as an array to the sheet's request path; a refusal keeps them and is
    // told once, the client's text then what failed.
    void save()
    {
        AddSparesController c;
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.jobSheetNo = u"JS-7"_s;
        c.setDataOnInit(sheet);
        QCOMPARE(addLine(c, spareProduct(false), u"2"_s), u"Used"_s);
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/request/j1"_s, 200,
                            R"({"success":true})");
        QVERIFY(QCoro::waitFor(c.saveHandler()));
        const QList<FakeServer::Request> sent =
            m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/request/j1"_s);
        QCOMPARE(sent.size(), 1);
        const QByteArray body = sent[0].body;
        QVERIFY2(body.startsWith(R"([{"_id":null,"item":{)"), body.constData());
        // The line's own keys after the whole product and batch, null where the server fills in.
        QVERIFY2(body.endsWith(R"("qty":2,"cost":10.0,"salePrice":25.5,"isHidden":false,)"
                               R"("lineNote":null,"partNumber":null,"logs":[],)"
                               R"("currentStatus":"Used","requestedBy":null,"approvedBy":null,)"
                               R"("allottedBy":null,"originalSpare":null}])"),
                 body.constData());
        QVERIFY(!c.isLoading());

        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/request/j1"_s, 200,
                            R"({"success":false})");
        m_s.toasts().clear();
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_s.toasts().texts(),
                 (QStringList{u"Something is wrong"_s, u"JobSheet Spare Request Failed"_s}));
        QCOMPARE(c.spareLines.size(), 1);
        c.resetHandler();
        QVERIFY(c.spareLines.isEmpty());
        QCOMPARE(c.body(), QByteArray("[]"));
    }
};

ORVANE_TEST_MAIN(TstAddSparesController)
#include "tst_add_spares_controller.moc"
