// The version-1 designer's table editors: the footer cells kept paired with their columns, the
// receipt line's widths, the printer flags a receipt node is written with, and the panels of
// page and receipt tables, the GST breakup, the column editors and the receipt nodes, each
// control writing the key the engines read; what a saved and reopened receipt prints.
#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/helpers/template_helper/template_test_support.h"
#include "app/modules/design_studio/helper/in_view_widget.h"
#include "app/modules/invoice_studio/controllers/invoice_studio_controller.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "app/modules/invoice_studio/helper/legacy_table_panel.h"
#include "app/modules/invoice_studio/helper/legacy_table_rules.h"
#include "app/modules/invoice_studio/helper/page_edit_view.h"
#include "app/modules/invoice_studio/invoice_studio_screens.h"
#include "app/modules/invoice_studio/views/invoice_studio_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/reorder_list.h"
#include "support/escpos_printer.h"
#include "support/found.h"
#include "support/pdf_reading.h"
#include "support/session_fixture.h"
#include "support/studio_window.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace legacy_tables_test {

using V1 = TemplateWidgetModel;

V1 named(const QString &id, const QString &type, const QString &title = {})
{
    V1 n;
    n.id = id;
    n.type = type;
    if (!title.isEmpty())
        n.title = title;
    return n;
}

// A table of `columns` ("c0", ...) with `cells` footer cells ("f0", ...).
V1 tableOf(int columns, int cells)
{
    V1 t = named(u"t"_s, u"table"_s);
    for (int i = 0; i < columns; ++i)
        t.children.append(named(u"c%1"_s.arg(i), u"tbHead"_s));
    for (int i = 0; i < cells; ++i)
        t.tableFooter.append(named(u"f%1"_s.arg(i), u"text"_s));
    return t;
}

QStringList idsOf(const QList<V1> &nodes)
{
    QStringList ids;
    for (const V1 &n : nodes)
        ids.append(n.id);
    return ids;
}

// A key of a node as its writer puts it in the saved tree.
QString writtenKey(const V1 &n, const QString &key)
{
    const boost::json::value written = codec::parse(templateWidgetModelToJson(n));
    const boost::json::value *value = written.as_object().if_contains(key.toStdString());
    return value ? QString::fromStdString(codec::encode(*value)) : u"(absent)"_s;
}

// Whether a caption starting with `text` is shown in `scope` (a form row adds its colon).
bool showsCaption(QWidget *scope, const QString &text)
{
    const QStringList shown = look_test::shownTexts(scope);
    return std::any_of(shown.begin(), shown.end(),
                       [&text](const QString &s) { return s.startsWith(text); });
}

// The receipt's printed lines that use a mode the panel left unticked.
QStringList flaggedRuns(const QByteArray &bytes, QString *error)
{
    EscPosPrinter printer;
    if (!printer.feed(bytes)) {
        *error = printer.error();
        return {};
    }
    QStringList flagged;
    for (const EscPosPrinter::Output &line : printer.lines())
        for (const EscPosPrinter::Run &run : line.runs) {
            if (run.text.trimmed().isEmpty())
                continue;
            if (run.mode.underline)
                flagged.append(u"underline: "_s + QString::fromLatin1(run.text));
            if (run.mode.reverse)
                flagged.append(u"reverse: "_s + QString::fromLatin1(run.text));
            if (run.mode.turn90)
                flagged.append(u"turned: "_s + QString::fromLatin1(run.text));
        }
    return flagged;
}

} // namespace legacy_tables_test

namespace ltt = legacy_tables_test;

class TstInvoiceStudioTables : public QObject
{
    Q_OBJECT
    using V1 = TemplateWidgetModel;

    studio_test::StudioWindow m_window;
    std::unique_ptr<QWidget> m_panel;

    LegacyDesignController *designer() const
    {
        return static_cast<LegacyDesignController *>(InvoiceController::find());
    }
    InvoiceStudioView *openStored(const QString &type, QList<V1> lines,
                                  TemplateHelper::PrintDocument sample = template_test::sale())
    {
        TemplateModel t;
        t.id = u"T1"_s;
        t.title = u"Bill"_s;
        t.type = type;
        t.pageFormat = invoice_studio::isReceiptType(type) ? u"Roll80"_s : u"A4"_s;
        t.margin = 15.0;
        t.itemLinePerPage = 15;
        t.widgetLines = std::move(lines);
        return m_window.push<InvoiceStudioView>(
            routes::invoiceStudio,
            route_args::InvoiceStudio{
                .isEdit = true, .templateModel = t, .sample = std::move(sample)},
            QSize(1366, 768));
    }
    // The panel of the node of `id` as the designer holds it now, shown.
    QWidget *panelOf(const QString &id)
    {
        const V1 *node = designer()->nodeById(id);
        if (!node)
            return nullptr;
        m_panel.reset(designer()->isReceipt()
                          ? invoice_studio::getEditPosWidgetFromJson(*node, designer(), {})
                          : invoice_studio::getEditWidgetFromJson(*node, designer(), {}));
        if (m_panel) {
            m_panel->resize(460, 900);
            m_panel->show();
        }
        return m_panel.get();
    }
    // The section `path` ("Table Style/Header Style") of the panel, opened.
    static QWidget *sectionOf(QWidget *panel, const QString &path)
    {
        QWidget *scope = panel;
        for (const QString &title : path.split(u'/')) {
            builtIn(scope);
            auto *tile = scope->findChild<CustomExpansionTile *>(title);
            if (!tile)
                return nullptr;
            tile->setExpanded(true);
            scope = tile;
        }
        builtIn(scope);
        return scope;
    }
    // A long table's cards and styles are made as they come into view: all of them, here.
    static void builtIn(QWidget *scope)
    {
        QList<design_studio::InViewWidget *> places;
        do {
            places = scope->findChildren<design_studio::InViewWidget *>();
            places.removeIf([](design_studio::InViewWidget *p) { return p->content(); });
            for (auto *place : places)
                place->ensureBuilt();
        } while (!places.isEmpty());
    }
    // Works one control of `scope` named `control`: types into a field, ticks a box or picks
    // an option.
    static bool work(QWidget *scope, const QString &control, const QString &input)
    {
        if (auto *field = scope->findChild<CustomTextField *>(control)) {
            QLineEdit *line = field->input()->lineEdit();
            line->selectAll();
            // At once, as a paste: a whole text is what is read.
            line->insert(input);
            return true;
        }
        if (auto *box = scope->findChild<QCheckBox *>(control)) {
            box->click();
            return true;
        }
        if (auto *list = scope->findChild<CustomDropDownList *>(control)) {
            const int at = list->comboBox()->findText(input);
            if (at < 0)
                return false;
            list->comboBox()->setCurrentIndex(at);
            Q_EMIT list->comboBox()->activated(at);
            return true;
        }
        return false;
    }
    // "Add New Heading" titled `title`, added.
    bool addHeading(QWidget *panel, const QString &title)
    {
        auto *add = panel->findChild<QWidget *>(u"addHeading"_s);
        if (!add)
            return false;
        QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
        CustomDialogue *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = CustomDialogue::topmost()) != nullptr; }))
            return false;
        auto *name = dialog->findChild<CustomTextField *>(u"newHeadTitle"_s);
        if (!name)
            return false;
        QTest::keyClicks(name->input()->lineEdit(), title);
        return studio_test::answer(u"Add"_s);
    }

private Q_SLOTS:
    void initTestCase() { registerInvoiceStudioScreens(); }
    void init() { QVERIFY(m_window.open()); }
    void cleanup()
    {
        m_panel.reset();
        m_window.close();
    }

    // Footer cells stay paired with their columns: a new column's cell at its place (a spare
    // cell moves on), a removed column's cell goes, a moved column takes its cell along.
    void footerPairing_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("columnIds");
        QTest::addColumn<QStringList>("cellIds");
        QTest::newRow("added beside a spare cell")
            << 4 << 5 << u"add"_s << QStringList{u"c0"_s, u"c1"_s, u"c2"_s, u"c3"_s, u"new"_s}
            << QStringList{u"f0"_s, u"f1"_s, u"f2"_s, u"f3"_s, u"cell"_s, u"f4"_s};
        QTest::newRow("added to a short footer")
            << 3 << 1 << u"add"_s << QStringList{u"c0"_s, u"c1"_s, u"c2"_s, u"new"_s}
            << QStringList{u"f0"_s, u"(made)"_s, u"(made)"_s, u"cell"_s};
        QTest::newRow("removed") << 3 << 4 << u"remove c1"_s << QStringList{u"c0"_s, u"c2"_s}
                                 << QStringList{u"f0"_s, u"f2"_s, u"f3"_s};
        QTest::newRow("removed past the footer")
            << 3 << 1 << u"remove c2"_s << QStringList{u"c0"_s, u"c1"_s} << QStringList{u"f0"_s};
        QTest::newRow("moved to the end")
            << 3 << 4 << u"move 0 3"_s << QStringList{u"c1"_s, u"c2"_s, u"c0"_s}
            << QStringList{u"f1"_s, u"f2"_s, u"f0"_s, u"f3"_s};
        QTest::newRow("moved to the front")
            << 3 << 3 << u"move 2 0"_s << QStringList{u"c2"_s, u"c0"_s, u"c1"_s}
            << QStringList{u"f2"_s, u"f0"_s, u"f1"_s};
    }
    void footerPairing()
    {
        QFETCH(int, columns);
        QFETCH(int, cells);
        QFETCH(QString, operation);
        QFETCH(QStringList, columnIds);
        QFETCH(QStringList, cellIds);
        V1 table = ltt::tableOf(columns, cells);
        const QStringList words = operation.split(u' ');
        if (words.at(0) == u"add"_s) {
            invoice_studio::addTableColumn(table, ltt::named(u"new"_s, u"tbHead"_s),
                                           ltt::named(u"cell"_s, u"text"_s));
        } else if (words.at(0) == u"remove"_s) {
            QVERIFY(invoice_studio::removeTableColumn(table, words.at(1)));
        } else {
            invoice_studio::moveTableColumn(table, words.at(1).toInt(), words.at(2).toInt());
        }
        QCOMPARE(ltt::idsOf(table.children), columnIds);
        const QStringList known = ltt::idsOf(ltt::tableOf(columns, cells).tableFooter);
        QStringList shown = ltt::idsOf(table.tableFooter);
        for (QString &id : shown)
            if (!known.contains(id) && id != u"cell"_s)
                id = u"(made)"_s;
        QCOMPARE(shown, cellIds);
        // A made cell is an empty text of its own.
        for (const V1 &cell : table.tableFooter)
            QVERIFY(!cell.id.isEmpty() && cell.type == u"text"_s);
    }

    // A heading group's column goes alone: the footer's cells are the table's columns'.
    void groupColumnRemoved()
    {
        V1 table = ltt::tableOf(2, 2);
        table.children[1].type = u"tablerow"_s;
        table.children[1].children = {ltt::named(u"g0"_s, u"tbHead"_s),
                                      ltt::named(u"g1"_s, u"tbHead"_s)};
        QVERIFY(invoice_studio::removeTableColumn(table, u"g0"_s));
        QCOMPARE(ltt::idsOf(table.children.at(1).children), QStringList{u"g1"_s});
        QCOMPARE(ltt::idsOf(table.tableFooter), (QStringList{u"f0"_s, u"f1"_s}));
        QVERIFY(!invoice_studio::removeTableColumn(table, u"none"_s));
    }

    // The receipt line's widths: a column takes its flex (1 unset); the first table under the
    // tree that does not fill 12 units is named with its total.
    void receiptWidths()
    {
        V1 table = ltt::tableOf(3, 0);
        table.children[0].flex = 6;
        table.children[1].flex = 5;
        QCOMPARE(invoice_studio::receiptWidthTotal(table), 12);
        QVERIFY(!invoice_studio::receiptWidthMismatch({ltt::named(u"x"_s, u"text"_s), table}));
        V1 wide = table;
        wide.children[2].flex = 4;
        V1 holder = ltt::named(u"r"_s, u"row"_s);
        holder.children = {wide};
        QCOMPARE(invoice_studio::receiptWidthMismatch({table, holder}), std::optional<qint64>(15));
        QCOMPARE(invoice_studio::receiptWidthTotal(invoice_studio::newReceiptNode(7)), 12);
    }

    // New receipt nodes are written with their printer flags off, so a save and a reload show
    // and print them unticked; a flag already set stays.
    void settledFlags()
    {
        V1 text = invoice_studio::newReceiptNode(0);
        text.bottomBorder = true;
        V1 row = invoice_studio::newPageNode(4);
        row.children = {invoice_studio::newReceiptNode(16)};
        for (V1 node :
             {text, invoice_studio::newReceiptNode(17), row, invoice_studio::newReceiptNode(7)}) {
            invoice_studio::settleReceiptFlags(node);
            const V1 back = templateWidgetModelFromJson(templateWidgetModelToJson(node));
            QList<const V1 *> lines;
            if (back.type == u"row"_s)
                lines.append(&back.children.first());
            else if (back.type == u"table"_s)
                for (const V1 &style : back.tableStyles)
                    lines.append(&style);
            else
                lines.append(&back);
            for (const V1 *line : lines) {
                const QString what =
                    back.type.value_or(QString()) + u' ' + line->type.value_or(QString());
                QCOMPARE(line->bottomBorder, std::optional<bool>(line->id == text.id));
                QVERIFY2(line->leftBorder == false && line->rightBorder == false, qPrintable(what));
                if (line->type == u"itemStyle"_s)
                    QCOMPARE(line->topBorder, std::optional<bool>(false));
            }
            if (back.type == u"table"_s) {
                QCOMPARE(back.topBorder, std::optional<bool>(false));
                QCOMPARE(back.fullHeight, std::optional<bool>(true));
            }
        }
    }

    // The page table's panel: each control writes its key of the table, of the style node its
    // section names, or of a footer cell.
    void pageTablePanel_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        const auto row = [](const char *name, const char *section, const char *control,
                            const char *input, const char *node, const char *key,
                            const char *written) {
            QTest::newRow(name) << QString::fromUtf8(section) << QString::fromUtf8(control)
                                << QString::fromUtf8(input) << QString::fromUtf8(node)
                                << QString::fromUtf8(key) << QString::fromUtf8(written);
        };
        row("border shown", "Table Style", "Show Border", "tick", "table", "fullWidth", "false");
        row("tax shown", "Table Style", "Show Tax", "tick", "table", "bottomBorder", "true");
        row("footer hidden", "Table Style", "Show Table Footer", "tick", "table", "fullHeight",
            "false");
        row("border width", "Table Style", "Border Width", "2.5", "table", "boarderWidth", "2.5");
        row("header size", "Table Style/Header Style", "Font Size", "12", "headerStyle", "Size",
            "12.0");
        row("header padding", "Table Style/Header Style", "Header Padding", "3", "headerStyle",
            "topMargin", "3.0");
        row("header arabic", "Table Style/Header Style", "Enable Arabic", "tick", "headerStyle",
            "isArabic", "true");
        row("header border", "Table Style/Header Style", "Top Border", "tick", "headerStyle",
            "topBorder", "true");
        row("item bold", "Table Style/Item style ", "Item Bold", "tick", "itemStyle", "fullWidth",
            "true");
        row("item name apart", "Table Style/Item style ", "Item Name Separate by line", "tick",
            "itemStyle", "fixed", "true");
        row("item pattern", "Table Style/Item style ", "Color pattern", "Even Row", "itemStyle",
            "yAlignment", R"("Even Row")");
        row("footer bold", "Table Style/Footer Style", "Footer Bold", "tick", "footerStyle",
            "fullWidth", "true");
        row("footer padding", "Table Style/Footer Style", "Footer Padding", "4", "footerStyle",
            "topMargin", "4.0");
        row("footer text", "Footer", "footer2", "Total", "cell2", "title", R"("Total")");
        row("size not a number", "Table Style/Header Style", "Font Size", ".", "headerStyle",
            "Size", "10.0");
    }
    void pageTablePanel()
    {
        QFETCH(QString, section);
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(QString, node);
        QFETCH(QString, key);
        QFETCH(QString, written);
        V1 table = invoice_studio::newPageNode(7);
        table.id = u"t"_s;
        // Stored as shown, so a reloaded table keeps its footer.
        QCOMPARE(table.fullHeight, std::optional<bool>(true));
        QVERIFY(openStored(u"Invoice"_s, {table}));
        QWidget *panel = panelOf(u"t"_s);
        QVERIFY(panel);
        QWidget *scope = sectionOf(panel, section);
        QVERIFY2(scope, qPrintable(section));
        QVERIFY2(work(scope, control, input), qPrintable(control));
        const V1 *now = designer()->nodeById(u"t"_s);
        const V1 *target = now;
        if (node.startsWith(u"cell"_s))
            target = &now->tableFooter.at(node.mid(4).toInt());
        else if (node != u"table"_s)
            target = invoice_studio::styleOf(*now, node);
        QVERIFY(target);
        QCOMPARE(ltt::writtenKey(*target, key), written);
    }

    // A new page table: five column editors and footer fields, the footer shown; a sixth
    // heading brings a sixth editor and an empty footer field under its caption; the colour
    // pattern shows the second background only for odd or even rows and keeps it otherwise.
    void pageTableShows()
    {
        V1 table = invoice_studio::newPageNode(7);
        table.id = u"t"_s;
        // Stored as shown, so a reloaded table keeps its footer.
        QCOMPARE(table.fullHeight, std::optional<bool>(true));
        QVERIFY(openStored(u"Invoice"_s, {table}));
        QWidget *panel = panelOf(u"t"_s);
        QCOMPARE(sectionOf(panel, u"Heading"_s)->findChildren<QWidget *>(u"columnCard"_s).size(),
                 5);
        QWidget *footer = sectionOf(panel, u"Footer"_s);
        QCOMPARE(footer->findChildren<CustomTextField *>().size(), 5);
        QVERIFY(sectionOf(panel, u"Table Style"_s)
                    ->findChild<QCheckBox *>(u"Show Table Footer"_s)
                    ->isChecked());
        QVERIFY(addHeading(panel, u"Remarks"_s));
        QTRY_COMPARE(designer()->nodeById(u"t"_s)->children.size(), 6);
        QCOMPARE(designer()->selectedLibraryIndex.get(), 0);
        panel = panelOf(u"t"_s);
        QCOMPARE(sectionOf(panel, u"Heading"_s)->findChildren<QWidget *>(u"columnCard"_s).size(),
                 6);
        footer = sectionOf(panel, u"Footer"_s);
        auto *sixth = footer->findChild<CustomTextField *>(u"footer5"_s);
        QVERIFY(sixth);
        QCOMPARE(sixth->input()->lineEdit()->text(), QString());
        QVERIFY(ltt::showsCaption(footer, u"Remarks"_s));
        QTest::keyClicks(sixth->input()->lineEdit(), u"Signed"_s);
        const V1 *now = designer()->nodeById(u"t"_s);
        QCOMPARE(now->children.last().title, u"Remarks"_s);
        QCOMPARE(now->tableFooter.at(5).title, u"Signed"_s);

        // The pattern's second colour.
        QWidget *item = sectionOf(panel, u"Table Style/Item style "_s);
        const auto secondShown = [&item] {
            return look_test::shownTexts(item).contains(u"Background Color 2"_s);
        };
        QVERIFY(!secondShown());
        QVERIFY(work(item, u"Color pattern"_s, u"Odd Row"_s));
        QTRY_VERIFY(secondShown());
        QVERIFY(work(item, u"Color pattern"_s, u"All Row"_s));
        QTRY_VERIFY(!secondShown());
        QCOMPARE(invoice_studio::styleOf(*designer()->nodeById(u"t"_s), u"itemStyle"_s)->xAlignment,
                 u"0x00FFFFFF"_s);
    }

    // A table without a footer style shows its controls empty and drops their edits; a
    // column without a footer cell shows an empty field and gets a cell when first typed.
    void missingStyleAndCell()
    {
        V1 table = invoice_studio::newPageNode(7);
        table.id = u"t"_s;
        table.tableStyles.removeLast();
        table.tableFooter = table.tableFooter.mid(0, 3);
        QVERIFY(openStored(u"Invoice"_s, {table}));
        const QByteArray before = templateWidgetModelToJson(*designer()->nodeById(u"t"_s)).c_str();
        QWidget *panel = panelOf(u"t"_s);
        QWidget *footerStyle = sectionOf(panel, u"Table Style/Footer Style"_s);

        for (const QString &field : {u"Border Width"_s, u"Font Size"_s, u"Footer Padding"_s})
            QCOMPARE(footerStyle->findChild<CustomTextField *>(field)->input()->lineEdit()->text(),
                     QString());
        QVERIFY(work(footerStyle, u"Footer Bold"_s, u"tick"_s));
        QVERIFY(work(footerStyle, u"Font Size"_s, u"14"_s));
        QCOMPARE(QByteArray(templateWidgetModelToJson(*designer()->nodeById(u"t"_s)).c_str()),
                 before);

        QWidget *footer = sectionOf(panelOf(u"t"_s), u"Footer"_s);
        auto *fifth = footer->findChild<CustomTextField *>(u"footer4"_s);
        QCOMPARE(fifth->input()->lineEdit()->text(), QString());
        QTest::keyClicks(fifth->input()->lineEdit(), u"Net"_s);
        const V1 *now = designer()->nodeById(u"t"_s);
        QCOMPARE(now->tableFooter.size(), 5);
        QCOMPARE(now->tableFooter.at(4).title, u"Net"_s);
        QVERIFY(!now->tableFooter.at(3).id.isEmpty());
    }

    // The GST breakup: "Head Text Style" shows and edits the title style's own text, whatever
    // the breakup's; "Font Style" writes the style's `style`; the line items' alignments go to
    // the value style.
    void gstBreakup()
    {
        V1 breakup = invoice_studio::newPageNode(17);
        breakup.id = u"g"_s;
        breakup.value = u"own"_s;
        invoice_studio::styleOf(breakup, u"titleStyle"_s)->value = u" %"_s;
        QVERIFY(openStored(u"Invoice"_s, {breakup}));
        QWidget *panel = panelOf(u"g"_s);
        QWidget *head = sectionOf(panel, u"Head Text Style"_s);
        QLineEdit *text = head->findChild<CustomTextField *>(u"styleText"_s)->input()->lineEdit();
        QCOMPARE(text->text(), u" %"_s);
        QTest::keyClicks(text, u" rate"_s);
        QVERIFY(work(head, u"Font Style"_s, u"Italic"_s));
        QVERIFY(work(panel, u"lineX-Axis"_s, u"End"_s));
        const V1 *now = designer()->nodeById(u"g"_s);
        const V1 *title = invoice_studio::styleOf(*now, u"titleStyle"_s);
        const V1 *value = invoice_studio::styleOf(*now, u"valueStyle"_s);
        QCOMPARE(title->value, u" % rate"_s);
        QCOMPARE(title->style, u"Italic"_s);
        QCOMPARE(now->value, u"own"_s);
        QVERIFY(!value->value);
        QVERIFY(!value->style);
        QCOMPARE(value->xAlignment, u"End"_s);
        QCOMPARE(now->xAlignment, u"Center"_s);
    }

    // The column editors: a page column's alignment and decimal width, a receipt column's
    // alignment on `color` and its whole width of 1 to 12 on `flex`.
    void columnEditors_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("page align")
            << u"Invoice"_s << u"Text Align"_s << u"Right"_s << u"xAlignment"_s << u"\"Right\""_s;
        QTest::newRow("page width")
            << u"Invoice"_s << u"Width"_s << u"2.5"_s << u"width"_s << u"2.5"_s;
        QTest::newRow("page width no number")
            << u"Invoice"_s << u"Width"_s << u"."_s << u"width"_s << u"2.0"_s;
        QTest::newRow("page title")
            << u"Invoice"_s << u"Title "_s << u"No."_s << u"title"_s << u"\"No.\""_s;
        QTest::newRow("receipt align")
            << u"InvoicePos"_s << u"Text Align"_s << u"Right"_s << u"color"_s << u"\"Right\""_s;
        QTest::newRow("receipt width")
            << u"InvoicePos"_s << u"Width"_s << u"6"_s << u"flex"_s << u"6"_s;
        QTest::newRow("receipt width not whole")
            << u"InvoicePos"_s << u"Width"_s << u"2.5"_s << u"flex"_s << u"5"_s;
        QTest::newRow("receipt width past the line")
            << u"InvoicePos"_s << u"Width"_s << u"13"_s << u"flex"_s << u"5"_s;
        QTest::newRow("receipt width none")
            << u"InvoicePos"_s << u"Width"_s << u"0"_s << u"flex"_s << u"5"_s;
    }
    void columnEditors()
    {
        QFETCH(QString, type);
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        const bool receipt = invoice_studio::isReceiptType(type);
        V1 table = receipt ? invoice_studio::newReceiptNode(7) : invoice_studio::newPageNode(7);
        table.id = u"t"_s;
        QVERIFY(openStored(type, {table}));
        QWidget *panel = panelOf(u"t"_s);
        QWidget *heading = sectionOf(panel, u"Heading"_s);
        QWidget *first =
            heading->findChildren<QWidget *>(receipt ? u"posColumnCard"_s : u"columnCard"_s)
                .value(0);
        QVERIFY(first);
        QVERIFY2(work(first, control, input), qPrintable(control));
        const V1 &column = designer()->nodeById(u"t"_s)->children.first();
        QCOMPARE(ltt::writtenKey(column, key), written);
    }

    // What a column editor starts with: a receipt column without an alignment shows "Left", as
    // it prints; a KOT receipt's "$qty" shows the label of the list offered.
    void columnStarts()
    {
        V1 table = invoice_studio::newReceiptNode(7);
        table.id = u"t"_s;
        table.children[0].xAlignment.reset();
        table.children[0].value = u"$qty"_s;
        QVERIFY(openStored(u"KotPos"_s, {table},
                           TemplateHelper::PrintDocument(template_test::kotOf(1))));
        QWidget *card = sectionOf(panelOf(u"t"_s), u"Heading"_s)
                            ->findChildren<QWidget *>(u"posColumnCard"_s)
                            .value(0);
        QVERIFY(card);
        QCOMPARE(card->findChild<CustomDropDownList *>(u"Text Align"_s)->comboBox()->currentText(),
                 u"Left"_s);
        QWidget *picker = card->findChild<QWidget *>(u"valuePicker"_s);
        auto *text = qobject_cast<QLineEdit *>(picker);
        if (!text)
            text = picker->findChild<QLineEdit *>();
        QCOMPARE(text->text(), u"Quantity"_s);
    }

    // "Remove" asks first; "Yes" takes the column and its footer cell out, "No" nothing.
    void removeColumn()
    {
        V1 table = invoice_studio::newPageNode(7);
        table.id = u"t"_s;
        // Stored as shown, so a reloaded table keeps its footer.
        QCOMPARE(table.fullHeight, std::optional<bool>(true));
        QVERIFY(openStored(u"Invoice"_s, {table}));
        const QString secondCell = table.tableFooter.at(1).id;
        for (const QString &reply : {u"No"_s, u"Yes"_s}) {
            QWidget *card = sectionOf(panelOf(u"t"_s), u"Heading"_s)
                                ->findChildren<QWidget *>(u"columnCard"_s)
                                .value(1);
            card->findChild<QPushButton *>(u"removeColumn"_s)->click();
            CustomDialogue *dialog = nullptr;
            QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
            QVERIFY(look_test::shownTexts(dialog).contains(u"Do you really want to delete?"_s));
            QVERIFY(studio_test::answer(reply));
            QTRY_VERIFY(!CustomDialogue::topmost());
        }
        const V1 *now = designer()->nodeById(u"t"_s);
        QTRY_COMPARE(designer()->nodeById(u"t"_s)->children.size(), 4);
        now = designer()->nodeById(u"t"_s);
        QCOMPARE(now->tableFooter.size(), 4);
        for (const V1 &cell : now->tableFooter)
            QVERIFY(cell.id != secondCell);
        QVERIFY(now->children.at(1).title != u"Description of Goods"_s);
        QCOMPARE(now->tableStyles.size(), 3);
    }

    // "Enable Arabic" of the header style adds "Title Arabic" to every column editor, which
    // writes `title2`; the footer style's flag adds nothing.
    void arabicHeading()
    {
        V1 table = invoice_studio::newReceiptNode(7);
        table.id = u"t"_s;
        QVERIFY(openStored(u"InvoicePos"_s, {table}));
        QWidget *panel = panelOf(u"t"_s);
        QVERIFY(work(sectionOf(panel, u"Table Style/Footer Style"_s), u"Enable Arabic"_s, {}));
        panel = panelOf(u"t"_s);
        sectionOf(panel, u"Heading"_s);
        QVERIFY(!panel->findChild<CustomTextField *>(u"Title Arabic"_s));
        QVERIFY(work(sectionOf(panel, u"Table Style/Header Style"_s), u"Enable Arabic"_s, {}));
        panel = panelOf(u"t"_s);
        sectionOf(panel, u"Heading"_s);
        QCOMPARE(panel->findChildren<CustomTextField *>(u"Title Arabic"_s).size(), 4);
        QVERIFY(work(panel->findChildren<QWidget *>(u"posColumnCard"_s).value(2), u"Title Arabic"_s,
                     u"سعر"_s));
        QCOMPARE(designer()->nodeById(u"t"_s)->children.at(2).title2, u"سعر"_s);
    }

    // A new receipt table: four editors and footer fields (its spare fifth cell not shown),
    // "Show Tax" on `topBorder`; a fifth heading's footer field edits the cell made with it;
    // widths not filling the line are warned of with their total and the save is refused
    // until they do.
    void receiptTable()
    {
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200,
                                          R"({"success":true})");
        V1 table = invoice_studio::newReceiptNode(7);
        table.id = u"t"_s;
        QVERIFY(openStored(u"InvoicePos"_s, {table}));
        QWidget *panel = panelOf(u"t"_s);
        QCOMPARE(sectionOf(panel, u"Heading"_s)->findChildren<QWidget *>(u"posColumnCard"_s).size(),
                 4);
        QCOMPARE(sectionOf(panel, u"Footer"_s)->findChildren<CustomTextField *>().size(), 4);
        QVERIFY(work(sectionOf(panel, u"Table Style"_s), u"Show Tax"_s, {}));
        QCOMPARE(designer()->nodeById(u"t"_s)->topBorder, true);
        auto *warning = panel->findChild<QLabel *>(u"widthWarning"_s);
        QVERIFY(warning->isHidden());

        QVERIFY(addHeading(panelOf(u"t"_s), u"Remarks"_s));
        QTRY_COMPARE(designer()->nodeById(u"t"_s)->children.size(), 5);
        panel = panelOf(u"t"_s);
        QWidget *footer = sectionOf(panel, u"Footer"_s);
        QVERIFY(ltt::showsCaption(footer, u"Remarks"_s));
        QTest::keyClicks(footer->findChild<CustomTextField *>(u"footer4"_s)->input()->lineEdit(),
                         u"Note"_s);
        const V1 *now = designer()->nodeById(u"t"_s);
        QCOMPARE(now->tableFooter.size(), 6);
        QCOMPARE(now->tableFooter.at(4).title, u"Note"_s);
        QCOMPARE(now->tableFooter.at(5).id, table.tableFooter.at(4).id);

        warning = panel->findChild<QLabel *>(u"widthWarning"_s);
        QVERIFY(!warning->isHidden());
        QVERIFY2(warning->text().contains(u"13"_s), qPrintable(warning->text()));
        QCoro::waitFor(designer()->saveButtonHandler());
        QVERIFY(
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s).isEmpty());
        QVERIFY(m_window.session->toasts().contains(AlertType::error,
                                                    invoice_studio::receiptWidthWarning(13)));
        // The first column one narrower: the line is full again.
        QWidget *first =
            sectionOf(panel, u"Heading"_s)->findChildren<QWidget *>(u"posColumnCard"_s).value(0);
        QVERIFY(work(first, u"Width"_s, u"4"_s));
        QVERIFY(warning->isHidden());
        QCoro::waitFor(designer()->saveButtonHandler());
        QCOMPARE(
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s).size(), 1);
    }

    // The receipt nodes' own controls.
    void receiptNodes()
    {
        V1 row = invoice_studio::newReceiptNode(17);
        row.id = u"r"_s;
        row.title2 = u" | "_s;
        V1 code = invoice_studio::newReceiptNode(13);
        code.id = u"b"_s;
        V1 icon = invoice_studio::newReceiptNode(12);
        icon.id = u"i"_s;
        icon.value.reset();
        QVERIFY(openStored(u"InvoicePos"_s, {row, code, icon}));

        // Row V2: a typed text and a chosen placeholder become chips; nothing typed adds none;
        // an emptied separator keeps the one it had.
        QWidget *panel = panelOf(u"r"_s);
        QCOMPARE(panel->findChild<CustomText *>(u"panelHeader"_s)->text(), u"   Row V2"_s);
        QVERIFY(panel->findChild<QPushButton *>(u"addTitle"_s));
        panel->findChild<QPushButton *>(u"addTitle"_s)->click();
        QVERIFY(designer()->nodeById(u"r"_s)->valuesList.isEmpty());
        designer()->editNode(u"r"_s, [](V1 &n) { n.title = u"Total"_s; });
        panelOf(u"r"_s)->findChild<QPushButton *>(u"addTitle"_s)->click();
        designer()->editNode(u"r"_s, [](V1 &n) { n.value = u"$customerName"_s; });
        panelOf(u"r"_s)->findChild<QPushButton *>(u"addValue"_s)->click();
        const V1 *now = designer()->nodeById(u"r"_s);
        QCOMPARE(now->valuesList, (QStringList{u"Total"_s, u"$customerName"_s}));
        QCOMPARE(now->value, QString());
        panel = panelOf(u"r"_s);
        QCOMPARE(panel->findChild<RemovableChips *>(u"rowEntries"_s)->texts(),
                 (QStringList{u"Total"_s, u"$customerName"_s}));
        QVERIFY(work(panel, u"Separator"_s, QString()));
        QCOMPARE(designer()->nodeById(u"r"_s)->title2, u" | "_s);
        QVERIFY(work(panel, u"Separator"_s, u" - "_s));
        QCOMPARE(designer()->nodeById(u"r"_s)->title2, u" - "_s);

        // Barcode: the font and the alignment share `color`; the last choice stays.
        panel = panelOf(u"b"_s);
        QVERIFY(work(panel, u"Font"_s, u"FontB"_s));
        QVERIFY(work(panel, u"Alignment"_s, u"Center"_s));
        QCOMPARE(designer()->nodeById(u"b"_s)->color, u"Center"_s);
        QVERIFY(work(panel, u"Barcode Text"_s, u"Both"_s));
        QCOMPARE(designer()->nodeById(u"b"_s)->fillColor, u"Both"_s);

        // Icon: "Whatsapp" while unset; "Email" stored.
        panel = panelOf(u"i"_s);
        QCOMPARE(panel->findChild<CustomDropDownList *>(u"Icon"_s)->comboBox()->currentText(),
                 u"Whatsapp"_s);
        QVERIFY(work(panel, u"Icon"_s, u"Email"_s));
        QCOMPARE(designer()->nodeById(u"i"_s)->value, u"Email"_s);
    }

    // A receipt text, a new Row V2 and a new receipt table, saved and reopened: their boxes
    // show unticked and the receipt prints no underline, reverse or turn; "Under Line" ticked
    // then prints underlined.
    void savedReceiptPrints()
    {
        m_window.session->server().onJson(u"PATCH"_s, u"design-studio/template/update"_s, 200,
                                          R"({"success":true})");
        QVERIFY(openStored(u"InvoicePos"_s, {}));
        for (const auto &[index, title] :
             {std::pair{0, u"Plain line"_s}, {17, u"Row"_s}, {7, QString()}}) {
            designer()->addWidget(index);
            QVERIFY(designer()->addNode(QString(), true, false));
            const QString id = designer()->templateModel.get().widgetLines.last().id;
            if (index == 17)
                designer()->editNode(id, [](V1 &n) { n.valuesList = {u"Paid"_s}; });
            else if (const QString text = title; !text.isEmpty())
                designer()->editNode(id, [&text](V1 &n) { n.title = text; });
        }
        QCoro::waitFor(designer()->saveButtonHandler());
        const auto sent =
            m_window.session->requestsTo(u"PATCH"_s, u"design-studio/template/update"_s);
        QCOMPARE(sent.size(), 1);
        const boost::json::object body = codec::parse(sent.first().body.toStdString()).as_object();
        const std::string lines(body.at("widgetLines").as_string());
        const QList<V1> reread = templateWidgetModelsFromJson(lines);
        QCOMPARE(reread.size(), 3);
        PageStack::back();
        QTRY_VERIFY(!m_window.navigator->findChild<InvoiceStudioView *>());

        QVERIFY(openStored(u"InvoicePos"_s, reread, template_test::saleOfItems(2)));
        QTRY_VERIFY2(!designer()->posBytes.get().isEmpty(),
                     qPrintable(designer()->renderError.get()));
        for (const V1 &node : reread) {
            const QStringList scopes =
                node.type == u"table"_s
                    ? QStringList{u"Table Style/Header Style"_s, u"Table Style/Item style "_s}
                    : QStringList{QString()};
            for (const QString &path : scopes) {
                QWidget *panel = panelOf(node.id);
                QVERIFY(panel);
                QWidget *scope = path.isEmpty() ? panel : sectionOf(panel, path);
                QVERIFY2(scope, qPrintable(path));
                for (const QString &box :
                     {u"Under Line"_s, u"Reverse"_s, u"Turn 90"_s, u"Item Name Separated By Row"_s})
                    if (auto *tick = scope->findChild<QCheckBox *>(box))
                        QVERIFY2(!tick->isChecked(),
                                 qPrintable(node.type.value_or(QString()) + u' ' + box));
            }
        }
        QString error;
        QCOMPARE(ltt::flaggedRuns(designer()->posBytes.get(), &error), QStringList());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        EscPosPrinter printer;
        QVERIFY(printer.feed(designer()->posBytes.get()));
        QStringList printed;
        for (const EscPosPrinter::Output &line : printer.lines())
            printed.append(QString::fromLatin1(line.text()));
        QVERIFY2(printed.join(u'\n').contains(u"Plain line"_s), qPrintable(printed.join(u'\n')));

        // Ticked, the text prints underlined.
        QByteArray before = designer()->posBytes.get();
        QVERIFY(work(panelOf(reread.first().id), u"Under Line"_s, {}));
        startTask(designer()->getData());
        QTRY_VERIFY(designer()->posBytes.get() != before);
        const QStringList flagged = ltt::flaggedRuns(designer()->posBytes.get(), &error);
        QVERIFY2(flagged.contains(u"underline: Plain line"_s), qPrintable(flagged.join(u", ")));
    }

    // A page table's footer row prints each column's total under that column, also after a
    // column was dragged to another place.
    void footerUnderColumns()
    {
        V1 table = invoice_studio::newPageNode(7);
        table.id = u"t"_s;
        QVERIFY(openStored(u"Invoice"_s, {table}, template_test::saleOfItems(2)));
        QWidget *heading = sectionOf(panelOf(u"t"_s), u"Heading"_s);
        auto *cards = heading->findChild<ReorderList *>(u"columnCards"_s);
        QVERIFY(cards);
        // "Quantity" dropped after "Amount".
        Q_EMIT cards->moved(2, 5);
        const V1 *now = designer()->nodeById(u"t"_s);
        QCOMPARE(now->children.last().title, u"Quantity"_s);
        QCOMPARE(now->tableFooter.last().id, table.tableFooter.at(2).id);
        const QByteArray before = designer()->pdfBytes.get();
        startTask(designer()->getData());
        QTRY_VERIFY(designer()->pdfBytes.get() != before &&
                    designer()->pdfBytes.get().startsWith("%PDF"));
        QTemporaryDir dir;
        QProcess tool;
        tool.start(u"pdftotext"_s,
                   {u"-layout"_s,
                    pdf_reading::saved(designer()->pdfBytes.get(), dir, u"table.pdf"_s), u"-"_s});
        QVERIFY(tool.waitForFinished(30000));
        const QString text = QString::fromUtf8(tool.readAllStandardOutput());
        const QStringList lines = text.split(u'\n');
        QString heads;
        QString feet;
        for (const QString &line : lines) {
            if (line.contains(u"S.NO"_s) && heads.isEmpty())
                heads = line;
            if (line.contains(u"Total"_s))
                feet = line;
        }
        QVERIFY2(!heads.isEmpty() && !feet.isEmpty(), qPrintable(text));
        const QStringList headings{u"S.NO"_s, u"Description of Goods"_s, u"Rate"_s, u"Amount"_s,
                                   u"Quantity"_s};
        QList<qsizetype> starts;
        for (const QString &h : headings)
            starts.append(heads.indexOf(h));
        QVERIFY2(std::is_sorted(starts.begin(), starts.end()), qPrintable(heads));
        // Each total starts within its column: from a little before its heading (numbers stand
        // to the right) to the next heading.
        const QList<std::pair<QString, int>> totals{
            {uR"(Total)"_s, 1}, {uR"(20\.00)"_s, 2}, {uR"(6,800\.00)"_s, 3}, {uR"(2\.00)"_s, 4}};
        for (const auto &[pattern, column] : totals) {
            const QRegularExpressionMatch match =
                QRegularExpression(u"(?<![\\d,.])"_s + pattern + u"(?![\\d])"_s).match(feet);
            QVERIFY2(match.hasMatch(), qPrintable(pattern + u'\n' + text));
            const qsizetype at = match.capturedStart();
            const qsizetype from =
                column > 0 ? starts.at(column - 1) + headings.at(column - 1).size() : 0;
            const qsizetype to = column + 1 < starts.size() ? starts.at(column + 1) : feet.size();
            QVERIFY2(at >= from && at < to, qPrintable(pattern + u'\n' + heads + u'\n' + feet));
        }
    }

    // A colour row's swatch: black for no colour or a text that is no hexadecimal number (which
    // stays stored), the colour the text names, white for a header's unset background. A text of
    // no alpha ("0x00FFFFFF", the unset fill) shows the opaque white the template prints, on a
    // page's node and a receipt's: on the dark pane a see-through swatch would show the pane.
    void colourSwatches_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("dark");
        const QString page = u"Invoice"_s;
        QTest::newRow("not hexadecimal")
            << u"zz12"_s << u"Fill Color"_s << QColor(Qt::black) << page << false;
        QTest::newRow("unset") << QString() << u"Fill Color"_s << QColor(Qt::black) << page
                               << false;
        QTest::newRow("red") << u"0xFFFF0000"_s << u"Fill Color"_s << QColor(Qt::red) << page
                             << false;
        QTest::newRow("header unset")
            << QString() << u"Background Color"_s << QColor(Qt::white) << page << false;
        QTest::newRow("no alpha, page, dark")
            << u"0x00FFFFFF"_s << u"Fill Color"_s << QColor(Qt::white) << page << true;
        QTest::newRow("no alpha, receipt, dark")
            << u"0x00FFFFFF"_s << u"Fill Color"_s << QColor(Qt::white) << u"InvoicePos"_s << true;
    }
    void colourSwatches()
    {
        QFETCH(QString, stored);
        QFETCH(QString, row);
        QFETCH(QColor, shown);
        QFETCH(QString, type);
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        V1 box = ltt::named(u"b"_s, u"container"_s);
        V1 table = invoice_studio::newPageNode(7);
        table.id = u"t"_s;
        if (!stored.isEmpty())
            box.fillColor = stored;
        invoice_studio::styleOf(table, u"headerStyle"_s)->fillColor.reset();
        QVERIFY(openStored(type, {box, table}));
        const bool header = row == u"Background Color"_s;
        QWidget *panel = panelOf(header ? u"t"_s : u"b"_s);
        QWidget *scope = header ? sectionOf(panel, u"Table Style/Header Style"_s) : panel;
        QWidget *colour = scope->findChild<QWidget *>(row);
        QVERIFY(colour);
        QWidget *swatch = colour->findChild<QWidget *>(u"colourSwatch"_s);
        QVERIFY(swatch);
        QTRY_VERIFY(swatch->isVisible() && swatch->width() > 4);
        const QImage picture = swatch->grab().toImage();
        QCOMPARE(picture.pixelColor(picture.rect().center()).rgb(), shown.rgb());
        if (!header)
            QCOMPARE(designer()->nodeById(u"b"_s)->fillColor.value_or(QString()), stored);
    }

    // The panels in the studio's pane as a user sees them: a text, a container, a page table
    // and a receipt table with their sections open, light and dark, large and small.
    void look_data() { look_test::addLookRows(); }
    void look()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        V1 text = ltt::named(u"x"_s, u"text"_s, u"Tax Invoice"_s);
        V1 box = ltt::named(u"b"_s, u"container"_s);
        V1 page = invoice_studio::newPageNode(7);
        page.id = u"t"_s;
        V1 receipt = invoice_studio::newReceiptNode(7);
        receipt.id = u"t"_s;
        const QList<std::tuple<QString, QString, QList<V1>, QStringList>> shots{
            {u"text"_s, u"Invoice"_s, {text, box}, {}},
            {u"container"_s, u"Invoice"_s, {box, text}, {}},
            {u"table"_s, u"Invoice"_s, {page}, {u"Heading"_s, u"Table Style"_s}},
            {u"receipt-table"_s,
             u"InvoicePos"_s,
             {receipt},
             {u"Table Style"_s, u"Header Style"_s, u"Footer"_s}},
        };
        for (const auto &[name, type, lines, sections] : shots) {
            InvoiceStudioView *view = openStored(type, lines);
            QVERIFY(view);
            m_window.navigator->resize(size);
            designer()->selectNode(lines.first().id);
            QTRY_VERIFY(!view->properties()->showsPlaceholder());
            QWidget *panel = nullptr;
            QTRY_VERIFY(found(panel, view->properties()->findChild<QWidget *>(u"nodePanel"_s)));
            for (const QString &title : sections) {
                builtIn(panel);
                if (auto *tile = panel->findChild<CustomExpansionTile *>(title))
                    tile->setExpanded(true);
            }
            QTest::qWait(100);
            look_test::saveScreenshot(
                m_window.navigator.get(),
                u"invoice-studio-panel-%1-%2-%3x%4"_s.arg(name, dark ? u"dark"_s : u"light"_s)
                    .arg(size.width())
                    .arg(size.height()));
            PageStack::back();
            QTRY_VERIFY(!m_window.navigator->findChild<InvoiceStudioView *>());
        }
    }
};

ORVANE_TEST_MAIN(TstInvoiceStudioTables)
#include "tst_invoice_studio_tables.moc"
