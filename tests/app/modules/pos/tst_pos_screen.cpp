// The classic POS screen as a cashier meets it, keyboard first: the first focus, the header's
// chain, a line rung up from its code, the line rows' Enter, the costs and the drawer keys, the
// totals bar, the table's cells and filters, leaving with a bill and closing the till, the gate
// of the rights, and its looks.
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/receipt_test_support.h"
#include "app/session/printer_store.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/totals_bar.h"
#include "platform/printing/capture_listener.h"
#include "platform/printing/printer_connection_manager.h"
#include "pos_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pos_test;
using Column = PosLargeScreenView::Column;

namespace {

QAbstractButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

QStringList textsOf(QWidget *root)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>())
        texts.append(text->text());
    return texts;
}

} // namespace

class TstPosScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenVisit> m_visit;

    PosController *controller() const { return m_visit->controller(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    bool focusIsOn(QWidget *widget, int timeout = 2000) const
    {
        return QTest::qWaitFor([&] { return widget && focused() == widget; }, timeout);
    }
    bool cellHasFocus(PosLargeScreenView *screen, qsizetype line, Column column) const
    {
        return QTest::qWaitFor([&] {
            return focused() &&
                   focused() == screen->lines()->cellInput(line, screen->column(column));
        });
    }
    void type(const QString &text, int key = Qt::Key_Return)
    {
        QTest::keyClicks(focused(), text);
        if (key)
            QTest::keyClick(focused(), Qt::Key(key));
    }
    QStringList told() const { return m_visit->session->toasts().texts(); }
    // Lines of the given prices already in the sale.
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(addLine(*controller(), product(u"P%1"_s.arg(i + 1), 100 + i)));
    }

private Q_SLOTS:
    void init()
    {
        m_visit = std::make_unique<ScreenVisit>();
        QVERIFY(m_visit->start());
    }
    void cleanup() { m_visit.reset(); }

    // Who may date a sale back starts at the date; everybody else at the customer, with the
    // date read-only.
    void firstFocus_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("dateFirst");
        QTest::newRow("backward entry")
            << QStringList{u"Add Sale"_s, u"Sales Backward Entry"_s} << true;
        QTest::newRow("sale only") << QStringList{u"Add Sale"_s} << false;
    }
    void firstFocus()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, dateFirst);
        userWith(*m_visit->session, rights);
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        QVERIFY(focusIsOn(dateFirst ? screen->dateField()->lineEdit()
                                    : screen->customerPicker()->lineEdit()));
        QCOMPARE(screen->dateField()->lineEdit()->isReadOnly(), !dateFirst);
    }

    // A customer chosen leads to the tax type when a regime names one, else to the code; a tax
    // type chosen leads to the code.
    void headerChain_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::newRow("GST") << true << false;
        QTest::newRow("VAT") << false << true;
        QTest::newRow("no tax") << false << false;
    }
    void headerChain()
    {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        m_visit->session->session().businessSettings.update([&](BusinessSettings &s) {
            s.taxSettings.isGSTEnabled = gst;
            s.taxSettings.isVATEnabled = vat;
        });
        m_visit->session->server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"A1","name":"Anu","gstin":"32AB"}]}})");
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        SearchPickerBase *picker = screen->customerPicker();
        picker->lineEdit()->setFocus();
        QTest::keyClicks(picker->lineEdit(), u"An"_s);
        QTRY_VERIFY(picker->optionCount() > 0);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(controller()->selectedCustomer().id, std::optional<QString>(u"A1"_s));
        QCOMPARE(controller()->customerTreatment(), u"B2B"_s);
        CustomDropDownList *tax = gst ? screen->taxTypeList() : screen->vatTypeList();
        QCOMPARE(screen->taxTypeList() != nullptr, gst);
        QCOMPARE(screen->vatTypeList() != nullptr, vat);
        if (!tax) {
            QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
            return;
        }
        QVERIFY(focusIsOn(tax->comboBox()));
        // The second kind, chosen from the keyboard as the cashier does.
        tax->comboBox()->setCurrentIndex(0);
        QTest::keyClick(tax->comboBox(), Qt::Key_Down);
        QCOMPARE(controller()->gstType(), gst ? u"LGST"_s : u"Intra GCC"_s);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
    }

    // A code, a quantity and Enter through MRP, price and discount: the line goes in, the entry
    // row reads "0" and the code field has the keys again after a moment. Enter in an empty
    // code field asks for nothing and goes to the product search.
    void lineByKeyboard()
    {
        m_visit->lookup.skuReply = QList{product(u"P1"_s, 118)};
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        controller()->gstType = u"LGST"_s;
        screen->lines()->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::item));
        QVERIFY(m_visit->lookup.skusAsked.isEmpty());
        screen->lines()->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
        type(u"C1"_s);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::qty));
        QCOMPARE(m_visit->lookup.skusAsked, QStringList{u"C1"_s});
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        type(u"2"_s);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::mrp));
        QCOMPARE(controller()->entryLine().subTotal, u"236.00"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::price));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::discount));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(controller()->saleLines.size(), 1);
        QCOMPARE(controller()->saleLines.at(0).itemTax, u"36.00"_s);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
        auto *quantity = qobject_cast<QLineEdit *>(
            screen->lines()->cellInput(EntryTableBase::footLine, screen->column(Column::qty)));
        QTRY_COMPARE(quantity->text(), u"0"_s);
        TotalsBar *bar = screen->totals();
        QCOMPARE(bar->valueText(0), u"1"_s);
        QCOMPARE(bar->totalText(), u"₹ 236.00/-"_s);
    }

    // Alt+Enter, with either Enter key, is the Save from every cell: from the entry row after a
    // line went in by Enter, and from a line row's figure, it opens what Save opens.
    void altEnterSaves_data()
    {
        QTest::addColumn<bool>("entryRow");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("entry row after a line") << true << false;
        QTest::newRow("entry row, keypad Enter") << true << true;
        QTest::newRow("a line's quantity") << false << false;
    }
    void altEnterSaves()
    {
        QFETCH(bool, entryRow);
        QFETCH(bool, keypad);
        m_visit->lookup.skuReply = QList{product(u"P1"_s, 118)};
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        controller()->gstType = u"LGST"_s;
        screen->lines()->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::item));
        screen->lines()->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
        type(u"C1"_s);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::qty));
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        type(u"2"_s);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::mrp));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::price));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::discount));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(controller()->saleLines.size(), 1);
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
        if (!entryRow) {
            screen->lines()->focusCell(0, screen->column(Column::qty));
            QVERIFY(cellHasFocus(screen, 0, Column::qty));
        }
        QSignalSpy customer(controller(), &PosController::customerDialogRequested);
        QSignalSpy quickSale(controller(), &PosController::quickSaleDialogRequested);
        QSignalSpy payments(controller(), &PosController::paymentsDialogRequested);
        QTest::keyClick(focused(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::AltModifier | Qt::KeypadModifier : Qt::AltModifier);
        QTRY_VERIFY(customer.size() + quickSale.size() + payments.size() > 0);
        QCOMPARE(controller()->saleLines.size(), 1);
    }

    // Without the price and discount rights, Enter in line 2's quantity of three goes to line
    // 3's S/n cell, and from line 3 to the entry row; every price cell is disabled.
    void lineRowsWithoutRights()
    {
        userWith(*m_visit->session, {u"Add Sale"_s});
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        fill(3);
        EntryTableBase *lines = screen->lines();
        QTRY_VERIFY(lines->cellInput(2, screen->column(Column::qty)));
        for (qsizetype line : {qsizetype(0), qsizetype(1), qsizetype(2), EntryTableBase::footLine})
            QVERIFY(!lines->cellInput(line, screen->column(Column::price))->isEnabled());
        for (int line = 0; line < 3; ++line) {
            auto *sn =
                qobject_cast<QLineEdit *>(lines->cellInput(line, screen->column(Column::sku)));
            QCOMPARE(sn->placeholderText(), QString::number(line + 1));
        }
        lines->focusCell(1, screen->column(Column::qty));
        QVERIFY(cellHasFocus(screen, 1, Column::qty));
        type(u"3"_s);
        QVERIFY(cellHasFocus(screen, 2, Column::sku));
        QCOMPARE(controller()->saleLines.at(1).subTotal, u"303.00"_s);
        lines->focusCell(2, screen->column(Column::qty));
        QVERIFY(cellHasFocus(screen, 2, Column::qty));
        type(QString());
        QVERIFY(cellHasFocus(screen, EntryTableBase::footLine, Column::sku));
    }

    // Page Down shows the cost under every price and hides it again; Page Up sends the drawer
    // its pulse.
    void costAndDrawerKeys()
    {
        CaptureListener listener;
        QVERIFY(listener.listen());
        PrinterConnectionManager::Options options;
        options.networkPort = listener.port();
        PrinterConnectionManager manager(options);
        auto *printer =
            Container::put(new PrintInvoiceControllerV2, {.tag = {}, .permanent = true});
        printer->onInit(&manager);
        receipt_test::printOnPosPrintersOnly(m_visit->session->session());
        // The drawer hangs on the invoice printer.
        PrinterModel counter = receipt_test::loopbackPrinter(u"Counter"_s);
        counter.isForInvoice = true;
        PrinterStore::instance()->printers.assign({counter});

        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        ProductModel p = product(u"P1"_s, 118);
        (*p.variationLines)[0].purchasePriceExc = 100;
        (*p.variationLines)[0].purchasePriceTax = 18;
        QVERIFY(addLine(*controller(), p));
        const auto costShown = [&]() -> QString {
            QWidget *price = screen->lines()->cellInput(0, screen->column(Column::price));
            QWidget *cell = price ? price->parentWidget() : nullptr;
            auto *note = cell ? cell->findChild<QWidget *>(u"entryNote"_s) : nullptr;
            auto *text = note && note->isVisible() ? note->findChild<CustomText *>() : nullptr;
            return text ? text->text() : QString();
        };
        QTRY_VERIFY(screen->lines()->cellInput(0, screen->column(Column::price)));
        screen->lines()->focusCell(0, screen->column(Column::qty));
        QVERIFY(cellHasFocus(screen, 0, Column::qty));
        QCOMPARE(costShown(), QString());
        QTest::keyClick(focused(), Qt::Key_PageDown);
        QTRY_COMPARE(costShown(), u"Cost: ₹118.0"_s);
        QTest::keyClick(focused(), Qt::Key_PageDown);
        QTRY_COMPARE(costShown(), QString());
        QTest::keyClick(focused(), Qt::Key_PageUp);
        QTRY_VERIFY(told().contains(u"CashDrawer Open"_s));
        QTRY_COMPARE(listener.received.value(0), QByteArray::fromHex("1b70303330"));
        PrinterStore::instance()->printers.clear();
    }

    // The bar of lines of 100 and 50 with 27 of tax, no freight and no discount.
    void totalsBar()
    {
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        PosController *c = controller();
        for (const auto &[total, tax] :
             {std::pair{u"100"_s, u"20"_s}, std::pair{u"50"_s, u"7"_s}}) {
            const ProductModel p = product(u"P"_s + total);
            c->addProductHandler(p, p.variationLines->first());
            c->setEntryText(&PosLine::subTotal, total);
            c->setEntryText(&PosLine::itemTax, tax);
            QVERIFY(c->confirmAddProductHandler());
        }
        TotalsBar *bar = screen->totals();
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            shown << bar->captionText(i) + bar->valueText(i);
        QCOMPARE(shown, (QStringList{u"Items: 2"_s, u"Discount: 0.00"_s, u"Tax: 27.00"_s,
                                     u"Taxable Value: 123.00"_s}));
        QCOMPARE(bar->totalText(), u"₹ 150.00/-"_s);
        c->discountType = u"percentage"_s;
        c->discountController.setValue(u"10"_s);
        QCOMPARE(bar->valueText(1), u"15.00"_s);
        QCOMPARE(bar->totalText(), u"₹ 135.00/-"_s);
    }

    // The table's columns without the MRP, a batch's variation box, the hide toggle that the
    // keys pass over, and what the number cells let through.
    void tableCells()
    {
        m_visit->session->session().businessSettings.update(
            [](BusinessSettings &s) { s.inventorySettings.isMrpDisabled = true; });
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        QStringList titles;
        for (const EntryColumn &column : screen->lines()->columns())
            titles.append(column.title);
        QCOMPARE(titles, (QStringList{u"S/n"_s, u"Item Name"_s, u"Qty"_s, u"Price"_s, u"Discount"_s,
                                      u"Tax"_s, u"SubTotal"_s, u"Actions"_s}));
        QCOMPARE(screen->column(Column::mrp), -1);

        ProductModel p = product(u"P1"_s);
        const auto named = [](const QString &name, const QString &value) {
            VariationModel kind;
            kind.name = name;
            product_variation_model::Variation v;
            v.id = kind;
            v.value = value;
            return std::optional(v);
        };
        (*p.variationLines)[0].variation1 = named(u"Size"_s, u"L"_s);
        (*p.variationLines)[0].variation2 = named(QString(), u"Slim"_s);
        (*p.variationLines)[0].variation3 = named(u"Colour"_s, u"Blue"_s);
        QVERIFY(addLine(*controller(), p));
        QCOMPARE(controller()->saleLines.at(0).variationTexts(),
                 (QStringList{u"Size : L"_s, u"Colour : Blue"_s}));
        (*p.variationLines)[0].variation1 = named(QString(), u"L"_s);
        QVERIFY(addLine(*controller(), p));
        QVERIFY(controller()->saleLines.at(1).variationTexts().isEmpty());

        QTRY_VERIFY(screen->lines()->cellInput(0, screen->column(Column::qty)));
        auto *hide =
            screen->lines()->lineList()->tileAt(0)->findChild<QAbstractButton *>(u"posLineHide"_s);
        QVERIFY(hide);
        QCOMPARE(hide->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(hide, Qt::LeftButton);
        QTRY_VERIFY(controller()->saleLines.at(0).isHidden);

        auto *quantity =
            qobject_cast<QLineEdit *>(screen->lines()->cellInput(0, screen->column(Column::qty)));
        quantity->setFocus();
        quantity->selectAll();
        QGuiApplication::clipboard()->setText(u"1.2.3"_s);
        QTest::keySequence(quantity, QKeySequence::Paste);
        QCOMPARE(quantity->text(), u"1.2"_s);
        QTest::keyClicks(quantity, u"x."_s);
        QCOMPARE(controller()->saleLines.at(0).quantity, u"1.2"_s);
    }

    // The entry MRP takes digits only.
    void entryMrpDigits()
    {
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        const ProductModel p = product(u"P1"_s);
        controller()->addProductHandler(p, p.variationLines->first());
        auto *mrp = qobject_cast<QLineEdit *>(
            screen->lines()->cellInput(EntryTableBase::footLine, screen->column(Column::mrp)));
        QTRY_COMPARE(mrp->text(), u"120.00"_s);
        mrp->setFocus();
        mrp->selectAll();
        QTest::keyClicks(mrp, u"12.5"_s);
        QCOMPARE(mrp->text(), u"125"_s);
    }

    // Leaving with an empty bill goes at once; with a line it asks, "No" keeps it and "Yes"
    // leaves. The till's "Close" asks the same before it leaves for its dialog.
    void leaveGuard_data()
    {
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<bool>("byClose");
        QTest::addColumn<bool>("yes");
        QTest::newRow("empty, back") << false << false << true;
        QTest::newRow("a line, back, No") << true << false << false;
        QTest::newRow("a line, back, Yes") << true << false << true;
        QTest::newRow("a line, Close, No") << true << true << false;
        QTest::newRow("a line, Close, Yes") << true << true << true;
    }
    void leaveGuard()
    {
        QFETCH(bool, withLine);
        QFETCH(bool, byClose);
        QFETCH(bool, yes);
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        m_visit->activate();
        if (withLine)
            fill(1);
        QVERIFY(screen->closeButton()->isVisible());
        if (byClose)
            QTest::mouseClick(screen->closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(screen->customerPicker()->lineEdit(), Qt::Key_Escape);
        if (withLine) {
            CustomDialogue *question = nullptr;
            QTRY_VERIFY(found(question, CustomDialogue::topmost()));
            QVERIFY(textsOf(question).contains(u"All unsaved data will be cleared"_s));
            QAbstractButton *answer = buttonWithText(question, yes ? u"Yes"_s : u"No"_s);
            QVERIFY(answer);
            answer->click();
        }
        QTRY_COMPARE(PageStack::current(), yes ? u"/sales"_s : u"/pos"_s);
        if (byClose && yes) {
            CustomDialogue *closing = nullptr;
            QTRY_VERIFY(found(closing, CustomDialogue::topmost()));
            QVERIFY2(textsOf(closing).contains(u"Close Day Register"_s),
                     qPrintable(textsOf(closing).join(u'|')));
        }
    }

    // The visit asks "Add Sale", an edit "Edit Sale".
    void gate_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("granted");
        QTest::newRow("add, allowed") << QStringList{u"Add Sale"_s} << false << true;
        QTest::newRow("add, refused") << QStringList{u"Edit Sale"_s} << false << false;
        QTest::newRow("edit, allowed") << QStringList{u"Edit Sale"_s} << true << true;
        QTest::newRow("edit, refused") << QStringList{u"Add Sale"_s} << true << false;
    }
    void gate()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, edit);
        QFETCH(bool, granted);
        userWith(*m_visit->session, rights);
        SaleModel sale;
        sale.id = u"S1"_s;
        sale.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 3, 5), QTime(18, 45)));
        m_visit->navigator->resize(1366, 768);
        PageStack::push(routes::pos, route_args::Pos{edit, sale});
        PosView *view = nullptr;
        const auto pageView = [&]() -> PosView * {
            QWidget *page = m_visit->navigator->currentWidget();
            if (auto *itself = qobject_cast<PosView *>(page))
                return itself;
            return page ? page->findChild<PosView *>() : nullptr;
        };
        QTRY_VERIFY(found(view, pageView()));
        QTRY_VERIFY(view->gate());
        QCOMPARE(view->gate()->isGranted(), granted);
        QCOMPARE(view->gate()->permissions(), QStringList{edit ? u"Edit Sale"_s : u"Add Sale"_s});
    }

    // A note is written into its line as it is typed, the entry row's and a sale line's alike
    // (a sale line's field hints at what it holds); Done only closes the dialog.
    void noteAsTyped_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::newRow("entry row") << true;
        QTest::newRow("sale line") << false;
    }
    void noteAsTyped()
    {
        QFETCH(bool, entry);
        PosLargeScreenView *screen = m_visit->open();
        QVERIFY(screen);
        fill(1);
        const auto note = [this, entry] {
            return entry ? controller()->entryLine().sellLineNote
                         : controller()->saleLines.at(0).sellLineNote;
        };
        screen->setSellLineNoteHandler(entry, entry ? -1 : 0);
        QLineEdit *field = nullptr;
        QTRY_VERIFY(CustomDialogue::topmost() &&
                    found(field, CustomDialogue::topmost()->findChild<QLineEdit *>()));
        QCOMPARE(field->placeholderText().isEmpty(), entry);
        QTest::keyClicks(field, u"IMEI 9"_s);
        QCOMPARE(note(), u"IMEI 9"_s);
        QAbstractButton *done = buttonWithText(CustomDialogue::topmost(), u"Done"_s);
        QVERIFY(done);
        done->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(note(), u"IMEI 9"_s);
    }

    // At 700 wide the table keeps its columns and scrolls sideways.
    void narrowWindow()
    {
        PosLargeScreenView *screen = m_visit->open({700, 900});
        QVERIFY(screen);
        auto *area = screen->findChild<QScrollArea *>(u"posLinesArea"_s);
        QVERIFY(area);
        QTRY_VERIFY(area->horizontalScrollBar()->maximum() > 0);
        QVERIFY(screen->lines()->width() >= 1000);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        PosLargeScreenView *screen = m_visit->open(size);
        QVERIFY(screen);
        PosController *c = controller();
        c->gstType = u"LGST"_s;
        ProductModel shirt = product(u"SHIRT"_s, 799, 5);
        shirt.name = u"Cotton Shirt"_s;
        VariationModel sizeKind;
        sizeKind.name = u"Size"_s;
        product_variation_model::Variation large;
        large.id = sizeKind;
        large.value = u"L"_s;
        (*shirt.variationLines)[0].variation1 = large;
        QVERIFY(addLine(*c, shirt, {.quantity = u"2"_s}));
        ProductModel box = product(u"BOX"_s, 118, 18);
        box.name = u"Steel Lunch Box"_s;
        QVERIFY(addLine(*c, box));
        c->enablePurchaseCost();
        const ProductModel tea = product(u"TEA"_s, 245, 5);
        c->addProductHandler(tea, tea.variationLines->first());
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"pos_classic_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstPosScreen)
#include "tst_pos_screen.moc"
