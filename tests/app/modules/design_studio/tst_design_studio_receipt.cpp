// The receipt node panel of the design studio: the ESC/POS text attributes a new node shows,
// Row V2 entries, the table form's flags kept in fields of their own, the column editor's
// catalogue and its widths (1 to 12, warned of while they do not make a receipt line's 12, and
// refused on Save), and the header style's font written where the receipt engine reads it.
#include "../../helpers/template_helper/receipt_test_support.h"
#include "../../helpers/template_helper/template_test_support.h"
#include "app/core/container.h"
#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/helpers/value_drop_down_search.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pos_widget_edit_view.h"
#include "app/modules/design_studio/panel_bench.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/tap_area.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace receipt_panel_test {

using Node = TemplateWidgetModelV2;

TemplateModel receiptHolding(const QString &type, qint64 index)
{
    TemplateModel t;
    t.version = 2;
    t.type = type;
    t.pageFormat = u"Roll80"_s;
    Node node = newReceiptNode(index);
    node.id = u"r1"_s;
    t.widgetLinesV2 = {node};
    return t;
}

} // namespace receipt_panel_test

using namespace receipt_panel_test;

class TstDesignStudioReceipt : public QObject
{
    Q_OBJECT

    PanelBench m_bench;

    const Node *node() const { return m_bench.studio->nodeById(u"r1"_s); }
    void open(const QString &type, qint64 index, const std::function<void(Node &)> &change = {})
    {
        TemplateModel t = receiptHolding(type, index);
        if (change)
            change(t.widgetLinesV2.first());
        m_bench.hold(t, u"r1"_s)->valueList =
            type == u"KotPos"_s ? kotValueList() : invoiceValueList();
        rebuild();
    }
    void rebuild()
    {
        m_bench.panel.reset(getEditPosWidgetFromJson(
            *node(), [this](const QString &title) { m_bench.studio->titleHandler(title); }));
        QVERIFY(m_bench.panel);
        for (auto *tile : m_bench.panel->findChildren<CustomExpansionTile *>())
            tile->setExpanded(true);
        m_bench.panel->resize(420, 2400);
        m_bench.panel->show();
    }
    bool choose(const QString &caption, const QString &text, int nth = 0)
    {
        const QList<CustomDropDownList *> lists =
            m_bench.panel->findChildren<CustomDropDownList *>(caption);
        if (nth >= lists.size())
            return false;
        QComboBox *combo = lists.at(nth)->comboBox();
        const int i = combo->findText(text);
        if (i < 0)
            return false;
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
        return true;
    }
    QLineEdit *edit(const QString &name, int nth = 0) const
    {
        const QList<CustomTextField *> fields =
            m_bench.panel->findChildren<CustomTextField *>(name);
        return nth < fields.size() ? fields.at(nth)->input()->lineEdit() : nullptr;
    }

private Q_SLOTS:
    void init() { QVERIFY(m_bench.start()); }
    void cleanup() { m_bench.close(); }

    // A new text node: "Size1", "Size1", "FontA", "Left", four unticked boxes, "Value Type"
    // with its hint and no value control until "General" is chosen.
    void newText()
    {
        open(u"InvoicePos"_s, 0, [](Node &n) { n.valueType.reset(); });
        const QList<std::pair<QString, QString>> shown{{u"Height"_s, u"Size1"_s},
                                                       {u"Width"_s, u"Size1"_s},
                                                       {u"Font Type"_s, u"FontA"_s},
                                                       {u"Alignment"_s, u"Left"_s}};
        for (const auto &[caption, text] : shown)
            QCOMPARE(m_bench.panel->findChild<CustomDropDownList *>(caption)->value(), text);
        for (const QString &caption :
             {u"Text Bold"_s, u"Under Line"_s, u"Reverse"_s, u"Turn 90"_s, u"Enable Suffix"_s})
            QVERIFY(!m_bench.panel->findChild<QCheckBox *>(caption)->isChecked());
        QCOMPARE(m_bench.panel->findChild<CustomDropDownList *>(u"Value Type"_s)->value(),
                 QString());
        QVERIFY(!m_bench.panel->findChild<ValueDropDownSearch *>(u"valuePicker"_s));
        QVERIFY(choose(u"Value Type"_s, u"General"_s));
        rebuild();
        auto *picker = m_bench.panel->findChild<ValueDropDownSearch *>(u"valuePicker"_s);
        QVERIFY(picker);
        QCOMPARE(picker->text(), QString());
        m_bench.panel->findChild<QCheckBox *>(u"Under Line"_s)->click();
        QVERIFY(choose(u"Height"_s, u"Size2"_s));
        QCOMPARE(node()->posTextUnderLine, true);
        QCOMPARE(node()->posTextHeight, u"Size2"_s);
        QVERIFY(m_bench.studio->posTemplateBytes.get().isEmpty());
    }

    // Row V2: the title and a placeholder added in turn become its entries and are emptied; a
    // chip's cross takes its entry out; an emptied separator keeps the one it had.
    void rowV2Entries()
    {
        open(u"InvoicePos"_s, 17);
        QTest::keyClicks(edit(u"Title"_s), u"Invoice Number"_s);
        m_bench.panel->findChild<QAbstractButton *>(u"addTitle"_s)->click();
        rebuild();
        auto *picker = m_bench.panel->findChild<ValueDropDownSearch *>(u"valuePicker"_s);
        QTest::keyClicks(picker->lineEdit(), u"invoice number"_s);
        picker->refreshOptions();
        QVERIFY(picker->optionCount() >= 1);
        picker->chooseOption(0);
        QCOMPARE(node()->value, u"$invoiceNumber"_s);
        m_bench.panel->findChild<QAbstractButton *>(u"addValue"_s)->click();
        QCOMPARE(node()->valuesList, (QStringList{u"Invoice Number"_s, u"$invoiceNumber"_s}));
        QCOMPARE(node()->title, u""_s);
        QCOMPARE(node()->value, u""_s);
        // Nothing to add: nothing changes.
        m_bench.panel->findChild<QAbstractButton *>(u"addValue"_s)->click();
        QCOMPARE(node()->valuesList.size(), 2);
        rebuild();
        auto *chips = m_bench.panel->findChild<RemovableChips *>(u"rowEntries"_s);
        QCOMPARE(chips->texts(), node()->valuesList);
        Q_EMIT chips->removeRequested(0);
        QCOMPARE(node()->valuesList, QStringList{u"$invoiceNumber"_s});
        QTest::keyClicks(edit(u"Separator"_s), u" | "_s);
        QCOMPARE(node()->titleArabic, u" | "_s);
        edit(u"Separator"_s)->selectAll();
        edit(u"Separator"_s)->del();
        QCOMPARE(node()->titleArabic, u" | "_s);
    }

    // The table's "Show Tax" is kept in `topBorder`, "Show Table Footer" in `fullHeight`
    // (ticked while absent); the footer style's bold in `fullWidth`; the header's "Font Type"
    // in `textFont`, which the receipt engine reads.
    void tableFields()
    {
        open(u"InvoicePos"_s, 7, [](Node &n) {
            n.fullHeight.reset();
            n.topBorder.reset();
        });
        auto *footer = m_bench.panel->findChild<QCheckBox *>(u"Show Table Footer"_s);
        QVERIFY(footer && footer->isChecked());
        footer->click();
        QCOMPARE(node()->fullHeight, false);
        m_bench.panel->findChild<QCheckBox *>(u"Show Tax"_s)->click();
        QCOMPARE(node()->topBorder, true);
        QVERIFY(!node()->showTax);
        rebuild();
        // The three groups in order: header, item, footer.
        QVERIFY(choose(u"Font Type"_s, u"FontB"_s, 0));
        const Node header = node()->tableStyles->at(0);
        QCOMPARE(header.textFont, u"FontB"_s);
        QCOMPARE(header.yAlignment, newReceiptNode(7).tableStyles->at(0).yAlignment);
        const QList<QCheckBox *> bolds = m_bench.panel->findChildren<QCheckBox *>(u"Text Bold"_s);
        QCOMPARE(bolds.size(), 3);
        bolds.at(2)->click();
        QCOMPARE(node()->tableStyles->at(2).fullWidth, true);
        QVERIFY(!node()->tableStyles->at(2).isBold.value_or(false));
    }

    // A column's placeholder shows its label from the catalogue of the template's type, and
    // nothing for a key that catalogue lacks.
    void columnCatalogue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kot quantity") << u"KotPos"_s << u"$qty"_s << u"Quantity"_s;
        QTest::newRow("kot item") << u"KotPos"_s << u"$itemName"_s << u"Item Name"_s;
        QTest::newRow("kot, invoice key") << u"KotPos"_s << u"$unitPrice"_s << QString();
        QTest::newRow("invoice") << u"InvoicePos"_s << u"$itemName"_s << u"Product Name"_s;
    }
    void columnCatalogue()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        open(type, 7, [&value](Node &n) { (*n.children)[0].value = value; });
        QList<ValueDropDownSearch *> pickers = m_bench.panel->findChildren<ValueDropDownSearch *>();
        QVERIFY(!pickers.isEmpty());
        QCOMPARE(pickers.first()->text(), shown);
        QCOMPARE(node()->children->at(0).value, value);
    }

    // Widths: whole numbers 1 to 12 only; while they do not add up to 12 the total is shown
    // and Save refuses with it; a column added without a width counts 1.
    void widths()
    {
        open(u"InvoicePos"_s, 7);
        auto *warning = m_bench.panel->findChild<QLabel *>(u"widthWarning"_s);
        QVERIFY(warning && warning->isHidden());
        QVERIFY(!receiptWidthProblem(m_bench.studio->templateModel.get()));
        QLineEdit *first = edit(u"Width"_s, 0);
        QVERIFY(first);
        QCOMPARE(first->text(), u"4"_s);
        for (const QString &typed : {u""_s, u"2.5"_s, u"13"_s, u"0"_s}) {
            first->setText(typed);
            Q_EMIT first->textEdited(typed);
            QCOMPARE(node()->children->at(0).flex, 4);
        }
        first->setText(u"6"_s);
        Q_EMIT first->textEdited(u"6"_s);
        QCOMPARE(node()->children->at(0).flex, 6);
        QVERIFY(!warning->isHidden());
        QVERIFY2(warning->text().contains(u"14"_s), qPrintable(warning->text()));
        const std::optional<QString> problem =
            receiptWidthProblem(m_bench.studio->templateModel.get());
        QVERIFY(problem && problem->contains(u"14"_s));

        m_bench.session->toasts().clear();
        const QByteArray before = templateModelV2Body(m_bench.studio->templateModel.get());
        startTask(m_bench.studio->saveButtonHandler());
        QTRY_VERIFY(!m_bench.session->toasts().texts().isEmpty());
        QCOMPARE(m_bench.session->toasts().texts(), QStringList{*problem});
        QVERIFY(m_bench.studio->hasUnsavedChanges());

        Node table = *node();
        (*table.children)[0].flex = 3;
        table.children->append(newPageNode(8, u"InvoicePos"_s));
        QCOMPARE(receiptWidthTotal(table), 12);
    }

    // A table edited here prints: the widths made 12 again after a change, the header bold,
    // underlined and in font B, and each printed row stays inside the paper's 12 units.
    void printsWhatWasEdited()
    {
        open(u"InvoicePos"_s, 7);
        QList<QCheckBox *> bolds = m_bench.panel->findChildren<QCheckBox *>(u"Text Bold"_s);
        QList<QCheckBox *> unders = m_bench.panel->findChildren<QCheckBox *>(u"Under Line"_s);
        bolds.at(0)->click();
        unders.at(0)->click();
        // The header's font is written where the receipt engine reads it.
        QVERIFY(choose(u"Font Type"_s, u"FontB"_s, 0));
        QLineEdit *first = edit(u"Width"_s, 0);
        QLineEdit *second = edit(u"Width"_s, 1);
        first->setText(u"5"_s);
        Q_EMIT first->textEdited(u"5"_s);
        second->setText(u"1"_s);
        Q_EMIT second->textEdited(u"1"_s);
        QVERIFY(!receiptWidthProblem(m_bench.studio->templateModel.get()));
        const SaleModel s = template_test::sale({template_test::saleLine(u"Tea"_s, 2, 50)});
        const receipt_test::Printed printed(design_studio::InvoicePosHelper::getInvoicePosTemplate(
            m_bench.studio->templateModel.get(), s));
        QVERIFY2(printed.ok, qPrintable(printed.error));
        const QList<EscPosPrinter::Output> lines = printed.textLines();
        QVERIFY(lines.size() >= 2);
        const EscPosPrinter::Output &header = lines.first();
        QCOMPARE(receipt_test::Printed::cells(header).first(), u"Item"_s);
        for (const EscPosPrinter::Run &run : header.runs) {
            QVERIFY(run.mode.bold);
            QVERIFY(run.mode.underline);
            QVERIFY(run.mode.fontB);
        }
        bool teaPrinted = false;
        for (const EscPosPrinter::Output &line : lines) {
            for (const EscPosPrinter::Run &run : line.runs)
                QVERIFY(run.x + run.dots <= 576);
            teaPrinted = teaPrinted || receipt_test::Printed::cells(line).contains(u"Tea"_s);
        }
        QVERIFY(teaPrinted);
        // The item column is 5 of 12 wide now: the quantity starts past five twelfths.
        const EscPosPrinter::Run qty = header.runs.value(1);
        QVERIFY2(qty.x >= 576 * 5 / 12 - 12, qPrintable(QString::number(qty.x)));
    }

    // "Remove" on a column takes it with its footer cell after "Yes".
    void removeColumn()
    {
        open(u"InvoicePos"_s, 7, [](Node &n) {
            for (qsizetype i = 0; i < n.tableFooter->size(); ++i)
                (*n.tableFooter)[i].title = u"f"_s + QString::number(i);
        });
        auto *remove = m_bench.panel->findChildren<TapArea *>(u"removeColumn"_s).value(1);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        CustomDialogue *top = nullptr;
        QTRY_VERIFY((top = CustomDialogue::topmost()) != nullptr);
        QAbstractButton *yes = nullptr;
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
            if (b->text() == u"Yes"_s)
                yes = b;
        QVERIFY(yes);
        yes->click();
        QTRY_COMPARE(node()->children->size(), 3);
        QStringList footer;
        for (const Node &c : *node()->tableFooter)
            footer.append(c.title.value_or(QString()));
        QCOMPARE(footer, (QStringList{u"f0"_s, u"f2"_s, u"f3"_s, u"f4"_s}));
    }

    // "Add New Heading" → "Add new Head", a title typed, "Add": the column comes last without a
    // width of its own (it counts 1), its footer cell at its place, the spare cell after it.
    void addHeading()
    {
        open(u"InvoicePos"_s, 7, [](Node &n) {
            for (qsizetype i = 0; i < n.tableFooter->size(); ++i)
                (*n.tableFooter)[i].title = u"f"_s + QString::number(i);
        });
        auto *add = m_bench.panel->findChild<QAbstractButton *>(u"addHeading"_s);
        QVERIFY(add);
        add->click();
        CustomDialogue *top = nullptr;
        QTRY_VERIFY((top = CustomDialogue::topmost()) != nullptr);
        auto *title = top->findChild<CustomTextField *>(u"newHeadTitle"_s);
        QVERIFY(title);
        QTest::keyClicks(title->input()->lineEdit(), u"Tax"_s);
        QAbstractButton *confirm = nullptr;
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
            if (b->text() == u"Add"_s)
                confirm = b;
        QVERIFY(confirm);
        confirm->click();
        QTRY_COMPARE(node()->children->size(), 5);
        QCOMPARE(node()->children->last().title, u"Tax"_s);
        QVERIFY(!node()->children->last().flex);
        QStringList footer;
        for (const Node &c : *node()->tableFooter)
            footer.append(c.title.value_or(QString()));
        QCOMPARE(footer, (QStringList{u"f0"_s, u"f1"_s, u"f2"_s, u"f3"_s, u""_s, u"f4"_s}));
        QCOMPARE(receiptWidthTotal(*node()), 13);
    }

    // Kinds keep settings in borrowed fields: the QR code's size and correction, the barcode's
    // text position, the dash line's length; a kind without a panel gives none.
    void kindFields()
    {
        open(u"InvoicePos"_s, 10);
        QVERIFY(choose(u"Size"_s, u"Size4"_s));
        QVERIFY(choose(u"Type"_s, u"QRCorrection M"_s));
        QCOMPARE(node()->posTextHeight, u"Size4"_s);
        QCOMPARE(node()->posTextWidth, u"QRCorrection M"_s);
        open(u"InvoicePos"_s, 13);
        QCOMPARE(m_bench.panel->findChild<CustomDropDownList *>(u"Barcode Text"_s)->value(),
                 u"Below"_s);
        QVERIFY(choose(u"Barcode Text"_s, u"Both"_s));
        QCOMPARE(node()->fillColor, u"Both"_s);
        open(u"InvoicePos"_s, 14);
        QLineEdit *length = edit(u"Length"_s);
        length->selectAll();
        length->del();
        QTest::keyClicks(length, u"32"_s);
        QCOMPARE(node()->height, 32.0);
        length->selectAll();
        length->del();
        QCOMPARE(node()->height, 32.0);
        open(u"InvoicePos"_s, 16);
        QLineEdit *flex = edit(u"Flex"_s);
        flex->selectAll();
        flex->del();
        QTest::keyClicks(flex, u"2.5"_s);
        QCOMPARE(node()->flex, 2);
        m_bench.panel.reset();
        Node icon = newReceiptNode(12);
        QVERIFY(!getEditPosWidgetFromJson(icon, {}));
    }
};

ORVANE_TEST_MAIN(TstDesignStudioReceipt)
#include "tst_design_studio_receipt.moc"
