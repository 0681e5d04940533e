// The label screen as a user meets it: products collected into the label table, counts typed,
// prices corrected, the print dialog and the preview, on the large and the small layout; and
// the gate of its right.
#include "../../helpers/template_helper/pdf_read_back.h"
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/print_labels/controllers/print_labels_controller.h"
#include "app/modules/print_labels/print_labels_screens.h"
#include "app/modules/print_labels/views/barcode_print_preview2.h"
#include "app/modules/print_labels/views/print_labels_view.h"
#include "app/session/print_template_store.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tap_area.h"
#include "platform/printing/private_cups.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace labels_screen_test {

enum Column { item, count, mrp, salePrice };

ProductVariationModel batch(const QString &subSku, double stock, double mrp, double price)
{
    ProductVariationModel b;
    b.subSku = subSku;
    b.inStock = stock;
    b.mrpInc = mrp;
    b.salePriceInc = price;
    return b;
}

ProductModel product(const QString &name, QList<ProductVariationModel> batches)
{
    ProductModel p;
    p.id = name;
    p.name = name;
    p.sku = name.toUpper();
    p.variationLines = std::move(batches);
    return p;
}

TemplateModel labelTemplate(const QString &id, const QString &title, bool isDefault)
{
    TemplateModel t;
    t.id = id;
    t.type = u"Barcode"_s;
    t.title = title;
    t.isDefault = isDefault;
    t.pageFormat = u"A4"_s;
    t.noOfItemPerPage = 4;
    t.noOfItemPerRow = 2;
    t.widgetLines = templateWidgetModelsFromJson(
        R"([{"id":"n","type":"text","title":"","value":"$itemName $salePrice"}])");
    return t;
}

QLineEdit *edit(EntryTableBase *table, qsizetype line, int column)
{
    return qobject_cast<QLineEdit *>(table->cellInput(line, column));
}

class TstPrintLabelsScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    PrintLabelsController *controller() const { return Container::find<PrintLabelsController>(); }
    template<typename V>
    V *open(QSize size)
    {
        m_visit->navigator->resize(size);
        PageStack::push(routes::printLabels);
        V *screen = nullptr;
        (void)QTest::qWaitFor([&] {
            screen = m_visit->navigator->currentWidget()->findChild<V *>();
            return screen && screen->isVisible();
        });
        return screen;
    }
    QStringList toasts() const { return m_visit->session->toasts().texts(); }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerPrintLabelsScreens();
    }
    void init()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start([](SessionFixture &f) { return shop_session::start(f); },
                               routes::sales));
        const TemplateModel first = labelTemplate(u"b1"_s, u"Shelf"_s, false);
        const TemplateModel second = labelTemplate(u"b2"_s, u"Jewel"_s, true);
        PrintTemplateStore::instance()->barcodeTemplateList.assign({first, second});
        PrintTemplateStore::instance()->defaultBarcodeTemplate.set(second);
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_visit.reset();
        PrintTemplateStore::instance()->barcodeTemplateList.clear();
    }

    // Typed counts change the totals at once; a typed MRP goes into the label and, once the table
    // changes, the field is empty again with the price as its hint; removing the middle row keeps
    // the third row's count with it.
    void largeTable()
    {
        auto *screen = open<PrintLabelsLargeView>({1366, 768});
        QVERIFY(screen);
        QCOMPARE(screen->totals()->text(), u"0 Labels from 0 items"_s);
        PrintLabelsController *c = controller();
        c->addProductHandler(product(u"Tea"_s, {}), batch(u"T1"_s, 5, 20, 18), 1);
        EntryTableBase *table = screen->table();
        QTRY_VERIFY(edit(table, 0, count));
        QCOMPARE(edit(table, 0, item)->placeholderText(), u"Tea"_s);
        QCOMPARE(edit(table, 0, mrp)->placeholderText(), u"20.00"_s);
        edit(table, 0, count)->setFocus();
        QTest::keyClick(edit(table, 0, count), Qt::Key_Backspace);
        QTest::keyClicks(edit(table, 0, count), u"7"_s);
        QCOMPARE(screen->totals()->text(), u"7 Labels from 1 items"_s);

        edit(table, 0, mrp)->setFocus();
        QTest::keyClicks(edit(table, 0, mrp), u"12.5"_s);
        QCOMPARE(c->labelItems().at(0).item.mrpPrice, 12.5);
        screen->search()->setFocus();
        c->addProductHandler(product(u"Salt"_s, {}), batch(u"S1"_s, 5, 10, 9), 2);
        c->addProductHandler(product(u"Rice"_s, {}), batch(u"R1"_s, 5, 10, 9), 3);
        QTRY_COMPARE(edit(table, 0, mrp)->text(), QString());
        QCOMPARE(edit(table, 0, mrp)->placeholderText(), u"12.50"_s);
        QCOMPARE(screen->totals()->text(), u"12 Labels from 3 items"_s);
        QCOMPARE(toasts().last(), u"Rice Has been added"_s);

        c->removeProductHandler(1);
        QTRY_VERIFY(!edit(table, 2, count) && edit(table, 1, count));
        QTRY_COMPARE(edit(table, 1, item)->placeholderText(), u"Rice"_s);
        QCOMPARE(edit(table, 1, count)->text(), u"3"_s);
        QCOMPARE(screen->totals()->text(), u"10 Labels from 2 items"_s);
    }

    // A product of several batches asks which: each tap adds that batch with as many labels as
    // its stock (one for none) and the dialog stays for more.
    void batchDialog()
    {
        auto *screen = open<PrintLabelsLargeView>({1366, 768});
        QVERIFY(screen);
        const ProductModel tea =
            product(u"Tea"_s, {batch(u"T1"_s, 7.9, 20, 18), batch(u"T2"_s, 0, 20, 18)});
        QVERIFY(controller()->selectProductHandler(tea));
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QStringList texts;
        for (const CustomText *t : dialog->findChildren<CustomText *>())
            texts << t->text();
        QVERIFY(texts.contains(u"Select From Batch Items For Tea"_s));
        const QList<TapArea *> entries = dialog->findChildren<TapArea *>(u"batchEntry"_s);
        QCOMPARE(entries.size(), 2);
        for (TapArea *entry : entries)
            Q_EMIT entry->tapped();
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(controller()->totalsText(), u"8 Labels from 2 items"_s);
    }

    // "Print Barcode?" offers the saved templates by title with the default chosen; a choice is
    // the template printed from, "Yes" without a printer says so and the dialog stays; "Preview"
    // closes it and shows the labels' pages.
    void printDialogAndPreview()
    {
        auto *screen = open<PrintLabelsLargeView>({1366, 768});
        QVERIFY(screen);
        PrintLabelsController *c = controller();
        c->addProductHandler(product(u"Tea"_s, {}), batch(u"T1"_s, 5, 20, 18), 5);
        screen->printButton()->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *frame = dialog->findChild<DialogFrame *>();
        QVERIFY(frame);
        QCOMPARE(frame->cancelButton()->options().title, u"No"_s);
        QCOMPARE(c->templateField.value(), u"b2"_s);
        QCOMPARE(c->templateField.choices(),
                 (ChoiceField::Choices{{u"b1"_s, u"Shelf"_s}, {u"b2"_s, u"Jewel"_s}}));
        c->templateField.setValue(u"b1"_s);
        QCOMPARE(c->templateId(), u"b1"_s);
        frame->saveButton()->click();
        QTRY_COMPARE(toasts().last(), u"Printer is not available/configured"_s);
        QCOMPARE(CustomDialogue::topmost(), dialog);

        frame->buttons().first()->click();
        BarcodePrintPreview2 *preview = nullptr;
        QTRY_VERIFY(found(
            preview, qobject_cast<BarcodePrintPreview2 *>(m_visit->navigator->currentWidget())));
        QTRY_VERIFY(preview->preview() && preview->preview()->loaded());
        QCOMPARE(preview->preview()->pageCount(), 2);
        QVERIFY(!CustomDialogue::topmost());
        preview->closeButton()->click();
        QTRY_VERIFY(m_visit->navigator->currentWidget()->findChild<PrintLabelsLargeView *>());
    }

    // On a small window the counts are taken only when printing: the totals do not follow the
    // typing, and a long press on "Print" previews with the typed count.
    void smallLayout()
    {
        auto *screen = open<PrintLabelsMobileView>({700, 900});
        QVERIFY(screen);
        PrintLabelsController *c = controller();
        c->addProductHandler(product(u"Tea"_s, {}), batch(u"T1"_s, 5, 20, 18), 1);
        EntryTableBase *table = screen->table();
        QTRY_VERIFY(edit(table, 0, count));
        QVERIFY(edit(table, 0, mrp)->isReadOnly());
        edit(table, 0, count)->setFocus();
        QTest::keyClick(edit(table, 0, count), Qt::Key_Backspace);
        QTest::keyClicks(edit(table, 0, count), u"6"_s);
        QCOMPARE(c->totalLabels(), 1);
        QTest::mousePress(screen->printButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<BarcodePrintPreview2 *>(m_visit->navigator->currentWidget()));
        QTest::mouseRelease(screen->printButton(), Qt::LeftButton);
        QCOMPARE(c->totalLabels(), 6);
    }

    // A plain tap on the small window's "Print" prints at once with the default template: no
    // dialog, no preview; the typed count is taken and the job reaches the chosen queue.
    void smallLayoutPrintsOnATap()
    {
        if (const QString missing = PrivateCups::missingTool(); !missing.isEmpty())
            QSKIP(qPrintable(missing + u" is not installed"_s));
        PrivateCups cups;
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        const QString out = cups.outputDir() + u"/labels.pdf"_s;
        QVERIFY2(cups.addFileQueue(u"Labels_Counter"_s, out), qPrintable(cups.errorString()));
        auto *screen = open<PrintLabelsMobileView>({700, 900});
        QVERIFY(screen);
        PrintLabelsController *c = controller();
        QCoro::waitFor(c->choosePrinter(u"Labels_Counter"_s));
        c->addProductHandler(product(u"Tea"_s, {}), batch(u"T1"_s, 5, 20, 18), 1);
        EntryTableBase *table = screen->table();
        QTRY_VERIFY(edit(table, 0, count));
        edit(table, 0, count)->setFocus();
        QTest::keyClick(edit(table, 0, count), Qt::Key_Backspace);
        QTest::keyClicks(edit(table, 0, count), u"5"_s);

        QTest::mouseClick(screen->printButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(toasts().last(), u"Success"_s, 20000);
        QVERIFY(!CustomDialogue::topmost());
        QVERIFY(!qobject_cast<BarcodePrintPreview2 *>(m_visit->navigator->currentWidget()));
        QCOMPARE(c->totalLabels(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(
            cups.completedJobTitles(u"Labels_Counter"_s).contains(u"Orvane Labels"_s), 20000);
        if (!pdf_read_back::toolsMissing()) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 10000);
            // Five labels of the default template, four a page.
            QCOMPARE(pdf_read_back::pageSizes(out).size(), 2);
        }
    }

    void accessDenied_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize &size : look_test::screenshotSizes)
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void accessDenied()
    {
        QFETCH(QSize, size);
        m_visit->session->signInAs({u"View Sales"_s});
        m_visit->navigator->resize(size);
        PageStack::push(routes::printLabels);
        PrintLabelsView *view = nullptr;
        QTRY_VERIFY(
            found(view, qobject_cast<PrintLabelsView *>(m_visit->navigator->currentWidget())));
        QVERIFY(!view->gate()->isGranted());
        QVERIFY(view->gate()->deniedPage());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_visit->navigator->resize(size);
        PageStack::push(routes::printLabels);
        PrintLabelsController *c = nullptr;
        QTRY_VERIFY(found(c, controller()));
        c->addProductHandler(product(u"Tea"_s, {}), batch(u"T1"_s, 5, 20, 18), 3);
        c->addProductHandler(product(u"Basmati Rice 5kg"_s, {}), batch(u"R1"_s, 5, 650, 599.5), 2);
        QTest::qWait(150);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(
            m_visit->navigator.get(),
            u"print_labels_%1_%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        if (auto *large =
                m_visit->navigator->currentWidget()->findChild<PrintLabelsLargeView *>()) {
            large->showPrintDialogue();
            QTRY_VERIFY(CustomDialogue::topmost());
            QTest::qWait(150);
            look_test::saveScreenshot(
                CustomDialogue::topmost(),
                u"print_labels_dialog_%1_%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
            delete CustomDialogue::topmost();
        }
        QVERIFY(c->startPrint2());
        BarcodePrintPreview2 *preview = nullptr;
        QTRY_VERIFY(found(
            preview, qobject_cast<BarcodePrintPreview2 *>(m_visit->navigator->currentWidget())));
        QTRY_VERIFY(preview->preview() && preview->preview()->loaded());
        QTest::qWait(150);
        look_test::saveScreenshot(
            m_visit->navigator.get(),
            u"print_labels_preview_%1_%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
    }
};

} // namespace labels_screen_test

using labels_screen_test::TstPrintLabelsScreen;

ORVANE_TEST_MAIN(TstPrintLabelsScreen)
#include "tst_print_labels_screen.moc"
