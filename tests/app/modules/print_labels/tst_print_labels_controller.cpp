#include "../../helpers/template_helper/pdf_read_back.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/print_labels/controllers/print_labels_controller.h"
#include "app/session/print_template_store.h"
#include "platform/json_preference_store.h"
#include "platform/printing/private_cups.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace labels_controller_test {

ProductVariationModel batch(const QString &subSku, std::optional<double> stock,
                            std::optional<double> bought = std::nullopt)
{
    ProductVariationModel b;
    b.subSku = subSku;
    b.inStock = stock;
    b.purchaseQty = bought;
    b.salePriceInc = 12.5;
    return b;
}

ProductModel product(const QString &name, QList<ProductVariationModel> batches)
{
    ProductModel p;
    p.name = name;
    p.sku = name.toUpper();
    if (!batches.isEmpty())
        p.variationLines = std::move(batches);
    return p;
}

purchase_model::ItemLine purchased(const ProductModel &p,
                                   std::optional<QList<ProductVariationModel>> batches)
{
    purchase_model::ItemLine line;
    line.product = p;
    line.variations = std::move(batches);
    return line;
}

// The session's one label template "b1": A4, four a page in rows of two, a label of the name
// and sale price.
void useLabelTemplate()
{
    TemplateModel t;
    t.id = u"b1"_s;
    t.type = u"Barcode"_s;
    t.title = u"Barcode"_s;
    t.isDefault = true;
    t.pageFormat = u"A4"_s;
    t.noOfItemPerPage = 4;
    t.noOfItemPerRow = 2;
    t.widgetLines = templateWidgetModelsFromJson(
        R"([{"id":"n","type":"text","title":"","value":"$itemName $salePrice"}])");
    PrintTemplateStore::instance()->barcodeTemplateList.assign({t});
    PrintTemplateStore::instance()->defaultBarcodeTemplate.set(t);
}

QList<qint64> counts(const PrintLabelsController &c)
{
    QList<qint64> out;
    for (const LabelLine &line : c.labelItems())
        out << line.item.labelCount;
    return out;
}

class TstPrintLabelsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void usePrefs()
    {
        auto store = std::make_unique<JsonPreferenceStore>(m_dir.filePath(u"prefs.json"_s));
        store->load();
        SharedPref::useStore(std::move(store));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        QFile::remove(m_dir.filePath(u"prefs.json"_s));
        usePrefs();
    }
    void cleanup() { SharedPref::close(); }

    // A product chosen in the search: its one batch at once (the search emptied), several asked
    // for, none refused (the search kept).
    void chosenProduct_data()
    {
        QTest::addColumn<ProductModel>("p");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QList<qint64>>("added");
        QTest::addColumn<QString>("toast");
        QTest::newRow("one batch") << product(u"Tea"_s, {batch(u"T1"_s, 40)}) << true << false
                                   << QList<qint64>{1} << u"Tea Has been added"_s;
        QTest::newRow("several batches")
            << product(u"Tea"_s, {batch(u"T1"_s, 4), batch(u"T2"_s, 5)}) << true << true
            << QList<qint64>{} << QString();
        QTest::newRow("no batch") << product(u"Tea"_s, {}) << false << false << QList<qint64>{}
                                  << u"Product price details not found"_s;
    }
    void chosenProduct()
    {
        QFETCH(ProductModel, p);
        QFETCH(bool, emptied);
        QFETCH(bool, asked);
        QFETCH(QList<qint64>, added);
        QFETCH(QString, toast);
        PrintLabelsController c{std::nullopt};
        QSignalSpy ask(&c, &PrintLabelsController::batchChoiceNeeded);
        ToastRecorder toasts;
        QCOMPARE(c.selectProductHandler(p), emptied);
        QCOMPARE(ask.size(), asked ? 1 : 0);
        QCOMPARE(counts(c), added);
        QCOMPARE(toasts.texts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    // A batch picked in the batch dialog gets its stock in whole labels, at least one.
    void pickedBatch_data()
    {
        QTest::addColumn<std::optional<double>>("stock");
        QTest::addColumn<qint64>("labels");
        QTest::newRow("7.9 in stock") << std::optional<double>(7.9) << qint64(7);
        QTest::newRow("none in stock") << std::optional<double>(0) << qint64(1);
        QTest::newRow("below none") << std::optional<double>(-4.7) << qint64(1);
        QTest::newRow("stock unknown") << std::optional<double>() << qint64(1);
    }
    void pickedBatch()
    {
        QFETCH(std::optional<double>, stock);
        QFETCH(qint64, labels);
        PrintLabelsController c{std::nullopt};
        const ProductModel p = product(u"Tea"_s, {batch(u"T1"_s, stock), batch(u"T2"_s, 1)});
        c.addBatch(p, p.variationLines->first());
        QCOMPARE(counts(c), QList<qint64>{labels});
        QCOMPARE(c.labelItems().first().countText, QString::number(labels));
        QCOMPARE(c.labelItems().first().item.subSku, std::optional<QString>(u"T1"_s));
    }

    // A purchase's batches become lines of the bought quantities, without a word; a line
    // without batches is named and adds nothing.
    void purchaseLines()
    {
        PurchaseModel purchase;
        purchase.itemLines = QList<purchase_model::ItemLine>{
            purchased(product(u"Tea"_s, {}),
                      QList<ProductVariationModel>{batch(u"T1"_s, 0, 3), batch(u"T2"_s, 0, 2.9),
                                                   batch(u"T3"_s, 0, 1)}),
            purchased(product(u"Vada"_s, {}),
                      QList<ProductVariationModel>{batch(u"V1"_s, 0, 4), batch(u"V2"_s, 0)})};
        ToastRecorder toasts;
        PrintLabelsController c{route_args::PrintLabels{.purchase = purchase}};
        QTRY_COMPARE(counts(c), (QList<qint64>{3, 2, 1, 4, 0}));
        QVERIFY(toasts.isEmpty());
        QCOMPARE(c.totalsText(), u"10 Labels from 5 items"_s);

        c.selectProductHandlerForPurchase(purchased(product(u"Rice"_s, {}), std::nullopt));
        QCOMPARE(c.labelItems().size(), 5);
        QCOMPARE(toasts.texts(), QStringList{u"Product Variations details not found"_s});
    }

    // The product detail screen hands its product over: added as if chosen in the search.
    void productHandedOver()
    {
        ToastRecorder toasts;
        PrintLabelsController c{
            route_args::PrintLabels{.product = product(u"Tea"_s, {batch(u"T1"_s, 40)})}};
        QTRY_COMPARE(counts(c), QList<qint64>{1});
        QCOMPARE(toasts.texts(), QStringList{u"Tea Has been added"_s});
    }

    // The typed counts taken before a print: empty is one label, "0" none; the first count
    // that is no whole number stops it with the lines before it taken.
    void typedCounts_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<qint64>>("taken");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty and 0")
            << QStringList{u""_s, u"0"_s, u" 3 "_s} << QList<qint64>{1, 0, 3} << QString();
        QTest::newRow("a fraction") << QStringList{u"4"_s, u"2.5"_s, u"6"_s}
                                    << QList<qint64>{4, 9, 9} << u"Something went wrong (ST1)"_s;
        QTest::newRow("below 0") << QStringList{u"2"_s, u"-2"_s} << QList<qint64>{2, 9}
                                 << u"The number of labels of line 2 cannot be below 0"_s;
    }
    void typedCounts()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<qint64>, taken);
        QFETCH(QString, refusal);
        QList<LabelLine> lines;
        for (const QString &text : typed) {
            LabelLine line;
            line.item.labelCount = 9;
            line.countText = text;
            lines << line;
        }
        QCOMPARE(print_labels::applyCounts(lines), refusal);
        QList<qint64> out;
        for (const LabelLine &line : lines)
            out << line.item.labelCount;
        QCOMPARE(out, taken);
    }

    // Typing a count changes the totals at once, a text that is no count leaves them; a typed
    // price that is a number is printed, anything else leaves the one before.
    void typingIntoALine()
    {
        PrintLabelsController c{std::nullopt};
        QCOMPARE(c.totalsText(), u"0 Labels from 0 items"_s);
        const ProductModel p = product(u"Tea"_s, {batch(u"T1"_s, 5), batch(u"T2"_s, 2)});
        c.addBatch(p, p.variationLines->at(0));
        c.addBatch(p, p.variationLines->at(1));
        QSignalSpy totals(&c.labelsChanged, &RxBase::changed);
        c.setCountText(0, u"7"_s);
        QCOMPARE(c.totalsText(), u"9 Labels from 2 items"_s);
        QCOMPARE(totals.size(), 1);
        c.setCountText(0, u"x"_s);
        QCOMPARE(c.totalsText(), u"9 Labels from 2 items"_s);
        QCOMPARE(totals.size(), 1);
        c.setMrpText(1, u"12.5"_s);
        c.setMrpText(1, u"."_s);
        QCOMPARE(c.labelItems().at(1).item.mrpPrice, 12.5);

        c.removeProductHandler(0);
        QCOMPARE(counts(c), QList<qint64>{2});
        QCOMPARE(c.labelItems().first().item.subSku, std::optional<QString>(u"T2"_s));
    }

    // Nothing goes to a printer without one chosen or without a label; the printer chosen is
    // the one the screen opens with next time.
    void printRefusalsAndTheKeptPrinter()
    {
        ToastRecorder toasts;
        {
            PrintLabelsController c{std::nullopt};
            QVERIFY(!QCoro::waitFor(c.printHandler()));
            QCOMPARE(toasts.texts().last(), u"Printer is not available/configured"_s);
            QCoro::waitFor(c.choosePrinter(u"Labels_Office"_s));
            QCOMPARE(toasts.texts().last(), u"Printer Labels_Office has been cofigured!"_s);
            QVERIFY(!QCoro::waitFor(c.printHandler()));
            QCOMPARE(toasts.texts().last(), u"There is no label to print"_s);
        }
        SharedPref::close();
        usePrefs();
        PrintLabelsController again{std::nullopt};
        QTRY_COMPARE(again.printerUrl(), u"Labels_Office"_s);
    }

    // The labels' document comes from the chosen template with the counts as taken.
    void documentFromTheChosenTemplate()
    {
        useLabelTemplate();
        PrintLabelsController c{std::nullopt};
        QCOMPARE(c.templateId(), u"b1"_s);
        const ProductModel p = product(u"Tea"_s, {batch(u"T1"_s, 5)});
        c.addProductHandler(p, p.variationLines->first(), 1);
        c.setCountText(0, u"5"_s);
        QVERIFY(c.prepareLabels());
        const auto design = QCoro::waitFor(c.getTemplateData());
        QVERIFY2(design.ok(), qPrintable(design.error));
        QVERIFY(design.bytes.startsWith("%PDF"));

        c.templateId.set(u"gone"_s);
        QVERIFY(!QCoro::waitFor(c.getTemplateData()).ok());
        PrintTemplateStore::instance()->barcodeTemplateList.clear();
    }

    // The labels reach the chosen printer's queue as the job "Orvane Labels" (counts 3 and 2 of
    // four a page: two pages), and "Success" is said once the queue took them.
    void printsToTheChosenQueue()
    {
        if (const QString missing = PrivateCups::missingTool(); !missing.isEmpty())
            QSKIP(qPrintable(missing + u" is not installed"_s));
        PrivateCups cups;
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        const QString out = cups.outputDir() + u"/labels.pdf"_s;
        QVERIFY2(cups.addFileQueue(u"Labels_Office"_s, out), qPrintable(cups.errorString()));
        useLabelTemplate();
        ToastRecorder toasts;
        PrintLabelsController c{std::nullopt};
        QCoro::waitFor(c.choosePrinter(u"Labels_Office"_s));
        const ProductModel tea = product(u"Tea"_s, {batch(u"T1"_s, 5)});
        const ProductModel salt = product(u"Salt"_s, {batch(u"S1"_s, 5)});
        c.addProductHandler(tea, tea.variationLines->first(), 3);
        c.addProductHandler(salt, salt.variationLines->first(), 2);
        QVERIFY(QCoro::waitFor(c.printHandler()));
        QCOMPARE(toasts.texts().last(), u"Success"_s);
        QTRY_VERIFY_WITH_TIMEOUT(
            cups.completedJobTitles(u"Labels_Office"_s).contains(u"Orvane Labels"_s), 20000);
        if (!pdf_read_back::toolsMissing()) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 10000);
            QCOMPARE(pdf_read_back::pageSizes(out).size(), 2);
        }
        PrintTemplateStore::instance()->barcodeTemplateList.clear();
    }
};

} // namespace labels_controller_test

using labels_controller_test::TstPrintLabelsController;

ORVANE_TEST_MAIN(TstPrintLabelsController)
#include "tst_print_labels_controller.moc"
