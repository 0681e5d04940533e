// The table editors of the design studio's "Properties" pane: the column cards of an item table
// (catalogue by template type, moves and removals that carry the footer cells along, a column
// added through "Add new Head"), the footer texts, the style sections (a colour pattern that
// shows its second colour at once, the header's Arabic switch, a missing style whose edits are
// dropped), the tax table's two sections and the GST breakup's styles.
#include "app/core/container.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/helpers/value_drop_down_search.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/design_studio/helper/table_header_edit_widget.h"
#include "app/modules/design_studio/panel_bench.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/reorder_list.h"
#include "app/widgets/tap_area.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace table_test {

using Node = TemplateWidgetModelV2;

// A template of `type` holding one node made by the palette's `index`, with the id "t1"; an item
// table's footer cells read "f0", "f1", ….
TemplateModel holding(const QString &type, qint64 index)
{
    TemplateModel t;
    t.version = 2;
    t.type = type;
    t.pageFormat = u"A4"_s;
    Node node = newPageNode(index, type);
    node.id = u"t1"_s;
    if (node.tableFooter)
        for (qsizetype i = 0; i < node.tableFooter->size(); ++i)
            (*node.tableFooter)[i].title = u"f"_s + QString::number(i);
    t.widgetLinesV2 = {node};
    return t;
}

QStringList labelsOf(const QList<TemplateValueModel> &entries)
{
    QStringList labels;
    for (const TemplateValueModel &e : entries)
        labels.append(e.label);
    return labels;
}

QAbstractButton *tableButton(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisibleTo(root))
            return b;
    return nullptr;
}

} // namespace table_test

using namespace table_test;

class TstDesignStudioTables : public QObject
{
    Q_OBJECT

    PanelBench m_bench;

    const Node *table() const { return m_bench.studio->nodeById(u"t1"_s); }
    QStringList columnTitles() const
    {
        QStringList titles;
        for (const Node &c : table()->children.value_or(QList<Node>{}))
            titles.append(c.title.value_or(QString()));
        return titles;
    }
    QStringList footerTitles() const
    {
        QStringList titles;
        for (const Node &c : table()->tableFooter.value_or(QList<Node>{}))
            titles.append(c.title.value_or(QString()));
        return titles;
    }
    void open(const QString &type, qint64 index)
    {
        m_bench.hold(holding(type, index), u"t1"_s);
        rebuild();
    }
    void rebuild()
    {
        QVERIFY(
            m_bench.show(getEditWidgetFromJson(*table(), m_bench.studio, {}), QSize(420, 2400)));
        // Every section opened, as a user working through them would.
        for (auto *tile : m_bench.panel->findChildren<CustomExpansionTile *>())
            tile->setExpanded(true);
    }
    QList<TableHeaderEditWidget *> cards() const
    {
        return m_bench.panel->findChildren<TableHeaderEditWidget *>();
    }
    QAbstractButton *answer(const QString &text)
    {
        CustomDialogue *top = nullptr;
        if (!QTest::qWaitFor([&] { return (top = CustomDialogue::topmost()) != nullptr; }))
            return nullptr;
        return tableButton(top, text);
    }
    // A box of `caption` in the section titled `sectionTitle`.
    QCheckBox *boxIn(const QString &sectionTitle, const QString &caption, int nth = 0) const
    {
        QList<QCheckBox *> found;
        for (QCheckBox *b : m_bench.panel->findChildren<QCheckBox *>(caption))
            found.append(b);
        // The style sections stand in their order in the panel: header, item, footer.
        std::sort(found.begin(), found.end(), [this](QCheckBox *a, QCheckBox *b) {
            return a->mapTo(m_bench.panel.get(), QPoint()).y() <
                   b->mapTo(m_bench.panel.get(), QPoint()).y();
        });
        Q_UNUSED(sectionTitle);
        return found.value(nth);
    }

private Q_SLOTS:
    void init() { QVERIFY(m_bench.start()); }
    void cleanup() { m_bench.close(); }

    // A new table's cards and footer fields by template type, and the placeholders its cards
    // offer.
    void newTable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("invoice") << u"Invoice"_s
                                 << QStringList{u"S.NO"_s, u"Description of Goods"_s, u"Quantity"_s,
                                                u"Rate"_s, u"Amount"_s}
                                 << QStringList{};
        QTest::newRow("voucher") << u"Voucher"_s
                                 << QStringList{u"Title and Narration"_s, u"Debit"_s, u"Credit"_s}
                                 << QStringList{u"S.NO"_s, u"Payee"_s, u"Debit Amount"_s,
                                                u"Credit Amount"_s, u"Narration"_s};
        QTest::newRow("kot") << u"KOT"_s
                             << QStringList{u"S.NO"_s, u"Description of Goods"_s, u"Quantity"_s,
                                            u"Rate"_s, u"Amount"_s}
                             << QStringList{u"S.NO"_s, u"Item Name"_s, u"Quantity"_s};
    }
    void newTable()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, offered);
        open(type, 7);
        QStringList shown;
        for (TableHeaderEditWidget *card : cards())
            shown.append(card->findChild<CustomTextField *>(u"Title "_s)->text());
        QCOMPARE(shown, columns);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            auto *footer = m_bench.panel->findChild<QWidget *>(u"footer"_s + QString::number(i));
            QVERIFY(footer);
            QCOMPARE(footer->findChild<CustomTextField *>()->text(), u"f"_s + QString::number(i));
        }
        QVERIFY(
            !m_bench.panel->findChild<QWidget *>(u"footer"_s + QString::number(columns.size())));
        const QStringList labels = labelsOf(TableHeaderEditWidget::catalogueFor(type));
        if (offered.isEmpty()) {
            QCOMPARE(labels.size(), 24);
            QCOMPARE(labels.first(), u"S.NO"_s);
            QCOMPARE(labels.last(), u"Item Expiry Date (Sales Only)"_s);
        } else {
            QCOMPARE(labels, offered);
        }
    }

    // A card writes its column: "Product Name" stores "$itemName" and the refresh button empties
    // it; the alignments start at "Center"; "Width" 2.5 then "2.5x" keeps 2.5; the title typed
    // reaches the column at the card's place.
    void cardWrites()
    {
        open(u"Invoice"_s, 7);
        TableHeaderEditWidget *card = cards().value(2);
        QVERIFY(card);
        auto *picker = card->findChild<ValueDropDownSearch *>(u"valuePicker"_s);
        QCOMPARE(picker->text(), u"Quantity"_s);
        picker->setText(QString());
        QTest::keyClicks(picker->lineEdit(), u"product name"_s);
        picker->refreshOptions();
        QCOMPARE(picker->optionCount(), 1);
        picker->chooseOption(0);
        QCOMPARE(table()->children->at(2).value, u"$itemName"_s);
        card->findChild<QAbstractButton *>(u"clearValue"_s)->click();
        QCOMPARE(table()->children->at(2).value, u""_s);
        QCOMPARE(card->findChild<CustomDropDownList *>(u"Item Text Align"_s)->value(), u"Center"_s);
        auto *width = card->findChild<CustomTextField *>(u"Width"_s)->input()->lineEdit();
        width->selectAll();
        width->del();
        QTest::keyClicks(width, u"2.5x"_s);
        QCOMPARE(table()->children->at(2).width, 2.5);
        QTest::keyClicks(card->findChild<CustomTextField *>(u"Title "_s)->input()->lineEdit(),
                         u" Sold"_s);
        QCOMPARE(table()->children->at(2).title, u"Quantity Sold"_s);
        QCOMPARE(m_bench.studio->selectedWidget.get().children->at(2).title, u"Quantity Sold"_s);
    }

    // Moving a column carries its footer cell: the first of five dropped below the last gives
    // 2, 3, 4, 5, 1 with the footer texts in the same order; a drop past the list moves nothing.
    void moveColumn()
    {
        open(u"Invoice"_s, 7);
        auto *list = m_bench.panel->findChild<ReorderList *>(u"columnCards"_s);
        QVERIFY(list);
        Q_EMIT list->moved(0, 5);
        QCOMPARE(columnTitles(), (QStringList{u"Description of Goods"_s, u"Quantity"_s, u"Rate"_s,
                                              u"Amount"_s, u"S.NO"_s}));
        QCOMPARE(footerTitles(), (QStringList{u"f1"_s, u"f2"_s, u"f3"_s, u"f4"_s, u"f0"_s}));
        QVERIFY(m_bench.studio->isRefreshing.get());
        Node t = *table();
        moveTableColumn(t, 5, 0);
        moveTableColumn(t, 0, 6);
        QCOMPARE(t.children->first().title, u"Description of Goods"_s);
        // A footer row short of cells is filled out before the move.
        t.tableFooter->resize(2);
        moveTableColumn(t, 0, 5);
        QCOMPARE(t.tableFooter->size(), 5);
        QCOMPARE(t.tableFooter->at(4).title, u"f1"_s);
    }

    // "Remove" asks; "Yes" takes the column and its footer cell, "No" keeps both.
    void removeColumn_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("yes") << u"Yes"_s;
        QTest::newRow("no") << u"No"_s;
    }
    void removeColumn()
    {
        QFETCH(QString, reply);
        open(u"Invoice"_s, 7);
        auto *remove = cards().value(1)->findChild<TapArea *>(u"removeColumn"_s);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QAbstractButton *button = answer(reply);
        QVERIFY(button);
        button->click();
        if (reply == u"No"_s) {
            QTest::qWait(50);
            QCOMPARE(columnTitles().size(), 5);
            QCOMPARE(footerTitles().size(), 5);
            return;
        }
        QTRY_COMPARE(columnTitles(),
                     (QStringList{u"S.NO"_s, u"Quantity"_s, u"Rate"_s, u"Amount"_s}));
        QCOMPARE(footerTitles(), (QStringList{u"f0"_s, u"f2"_s, u"f3"_s, u"f4"_s}));
        rebuild();
        QCOMPARE(cards().size(), 4);
    }

    // "Add New Heading" → "Add": a column of width 1 with the typed title (or none) and its
    // footer cell at its own place, also when the footer row was short or longer; closed
    // otherwise, nothing.
    void addHeading_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cells"); // footer cells before; -1 leaves them as made
        QTest::addColumn<bool>("add");
        QTest::newRow("untitled") << QString() << -1 << true;
        QTest::newRow("titled") << u"HSN"_s << -1 << true;
        QTest::newRow("short footer") << u"HSN"_s << 3 << true;
        QTest::newRow("cancelled") << u"HSN"_s << -1 << false;
    }
    void addHeading()
    {
        QFETCH(QString, typed);
        QFETCH(int, cells);
        QFETCH(bool, add);
        open(u"Invoice"_s, 7);
        if (cells >= 0) {
            m_bench.studio->editNode(u"t1"_s, [cells](Node &t) { t.tableFooter->resize(cells); });
            rebuild();
        }
        auto *button = m_bench.panel->findChild<QAbstractButton *>(u"addHeading"_s);
        QVERIFY(button);
        button->click();
        CustomDialogue *top = nullptr;
        QTRY_VERIFY((top = CustomDialogue::topmost()) != nullptr);
        auto *title = top->findChild<CustomTextField *>(u"newHeadTitle"_s);
        QVERIFY(title);
        QTest::keyClicks(title->input()->lineEdit(), typed);
        QAbstractButton *close = tableButton(top, add ? u"Add"_s : u"Cancel"_s);
        QVERIFY(close);
        close->click();
        if (!add) {
            QTest::qWait(50);
            QCOMPARE(columnTitles().size(), 5);
            return;
        }
        QTRY_COMPARE(columnTitles().size(), 6);
        QCOMPARE(columnTitles().last(), typed);
        QCOMPARE(table()->children->last().width, 1.0);
        QCOMPARE(table()->children->last().type, u"tbHead"_s);
        QCOMPARE(footerTitles().size(), 6);
        QCOMPARE(footerTitles().last(), QString());
        QCOMPARE(m_bench.studio->selectedWidgetIndex.get(), 0);
        rebuild();
        QCOMPARE(cards().size(), 6);
        QVERIFY(m_bench.panel->findChild<QWidget *>(u"footer5"_s));
    }

    // A footer typed under a column that has no cell yet makes the cell at its place.
    void footerTyped()
    {
        open(u"Invoice"_s, 7);
        m_bench.studio->editNode(u"t1"_s, [](Node &t) { t.tableFooter->resize(2); });
        rebuild();
        auto *footer = m_bench.panel->findChild<QWidget *>(u"footer4"_s);
        QVERIFY(footer);
        QTest::keyClicks(footer->findChild<CustomTextField *>()->input()->lineEdit(), u"Total"_s);
        QCOMPARE(footerTitles(), (QStringList{u"f0"_s, u"f1"_s, u""_s, u""_s, u"Total"_s}));
    }

    // "Color Pattern" "Odd Row" shows "Background Color 2" at once (the item section follows the
    // editor), "All Row" hides it again.
    void colourPattern()
    {
        open(u"Invoice"_s, 7);
        QVERIFY(!m_bench.panel->findChild<QWidget *>(u"Background Color 2"_s));
        const auto choose = [this](const QString &mode) {
            auto *list = m_bench.panel->findChild<CustomDropDownList *>(u"Color Pattern"_s);
            QVERIFY(list);
            const int i = list->comboBox()->findText(mode);
            list->comboBox()->setCurrentIndex(i);
            Q_EMIT list->comboBox()->activated(i);
        };
        choose(u"Odd Row"_s);
        QTRY_VERIFY(m_bench.panel->findChild<QWidget *>(u"Background Color 2"_s));
        QCOMPARE(m_bench.studio->nodeById(u"t1"_s)->tableStyles->at(1).tableItemColorMode,
                 u"Odd Row"_s);
        choose(u"All Row"_s);
        QTRY_VERIFY(!m_bench.panel->findChild<QWidget *>(u"Background Color 2"_s));
    }

    // The header style's "Enable Arabic" makes every card show "Title Arabic"; the item style's
    // does not. Values typed there reach the column.
    void arabicTitles()
    {
        open(u"Invoice"_s, 7);
        QVERIFY(!cards().first()->findChild<CustomTextField *>(u"Title Arabic"_s));
        QCheckBox *item = boxIn(u"Item style "_s, u"Enable Arabic"_s, 1);
        QVERIFY(item);
        item->click();
        QCOMPARE(table()->tableStyles->at(1).isArabic, true);
        rebuild();
        QVERIFY(!cards().first()->findChild<CustomTextField *>(u"Title Arabic"_s));
        boxIn(u"Header Style"_s, u"Enable Arabic"_s, 0)->click();
        QCOMPARE(table()->tableStyles->at(0).isArabic, true);
        rebuild();
        for (TableHeaderEditWidget *card : cards())
            QVERIFY(card->findChild<CustomTextField *>(u"Title Arabic"_s));
        // Typed as a keyboard of that script would: the text is entered whole.
        cards()
            .first()
            ->findChild<CustomTextField *>(u"Title Arabic"_s)
            ->input()
            ->lineEdit()
            ->insert(u"رقم"_s);
        QCOMPARE(table()->children->first().titleArabic, u"رقم"_s);
    }

    // Table-level and style numbers: "Border Width" 2.5 stores, "." or a cleared field keeps it;
    // a table without a footer style shows it unticked and drops its edits.
    void styleEdits()
    {
        open(u"Invoice"_s, 7);
        auto *width = m_bench.panel->findChildren<CustomTextField *>(u"Border Width"_s).first();
        QLineEdit *edit = width->input()->lineEdit();
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, u"2.5"_s);
        QCOMPARE(table()->boarderWidth, 2.5);
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, u"."_s);
        QCOMPARE(table()->boarderWidth, 2.5);
        boxIn(u"Footer Style"_s, u"Footer Bold"_s)->click();
        QCOMPARE(table()->tableStyles->at(2).tableFooterIsBold, true);

        m_bench.studio->editNode(u"t1"_s, [](Node &t) { t.tableStyles->removeLast(); });
        rebuild();
        const QList<Node> before = *table()->tableStyles;
        QCheckBox *bold = boxIn(u"Footer Style"_s, u"Footer Bold"_s);
        QVERIFY(bold && !bold->isChecked());
        bold->click();
        QCOMPARE(table()->tableStyles->size(), 2);
        QCOMPARE(table()->tableStyles->at(0).tableFooterIsBold, before.at(0).tableFooterIsBold);
        QCOMPARE(table()->tableStyles->at(1).tableFooterIsBold, before.at(1).tableFooterIsBold);
    }

    // A tax table has only its two style sections; its value section has none of the item
    // table's extras.
    void taxTable()
    {
        open(u"Invoice"_s, 9);
        QStringList sections;
        for (auto *tile : m_bench.panel->findChildren<CustomExpansionTile *>())
            sections.append(tile->objectName());
        QCOMPARE(sections, (QStringList{u"Header Style"_s, u"Value style "_s}));
        QVERIFY(!m_bench.panel->findChild<QCheckBox *>(u"Item Name Separate by line"_s));
        QVERIFY(!m_bench.panel->findChild<QCheckBox *>(u"Show Narration"_s));
        QVERIFY(!m_bench.panel->findChild<QCheckBox *>(u"Enable Arabic"_s));
        QVERIFY(m_bench.panel->findChild<QWidget *>(u"Value Color"_s));
        boxIn(u"Value style "_s, u"Item Bold"_s)->click();
        QCOMPARE(table()->tableStyles->at(1).tableItemIsBold, true);
    }

    // The GST breakup: "Font Bold" under "Value Text Style" sets the value style's bold; "Font"
    // shows "Default" while none is stored; the line's "X-Axis" goes to the value style.
    void gstBreakup()
    {
        open(u"Invoice"_s, 17);
        QList<QCheckBox *> bolds = m_bench.panel->findChildren<QCheckBox *>(u"Font Bold"_s);
        QCOMPARE(bolds.size(), 2);
        boxIn(u"Value Text Style"_s, u"Font Bold"_s, 1)->click();
        QCOMPARE(table()->tableStyles->at(1).isBold, true);
        QVERIFY(!table()->tableStyles->at(0).isBold.value_or(false));
        for (auto *font : m_bench.panel->findChildren<CustomDropDownList *>(u"Font"_s))
            QCOMPARE(font->value(), u"Default"_s);
        auto *lineX = m_bench.panel->findChild<CustomDropDownList *>(u"Line X-Axis"_s);
        QVERIFY(lineX);
        const int i = lineX->comboBox()->findText(u"SpaceBetween"_s);
        QVERIFY(i >= 0);
        lineX->comboBox()->setCurrentIndex(i);
        Q_EMIT lineX->comboBox()->activated(i);
        QCOMPARE(table()->tableStyles->at(1).xAlignment, u"SpaceBetween"_s);
        QCOMPARE(table()->xAlignment, u"Center"_s);
    }

    // A 20-column table's panel in the pane: the cards below the fold wait; scrolled to, the
    // last card shows its own column and writes it.
    void longTableCards()
    {
        using Node = TemplateWidgetModelV2;
        TemplateModel t;
        t.version = 2;
        t.type = u"Invoice"_s;
        t.pageFormat = u"A4"_s;
        Node table = newPageNode(7, u"Invoice"_s);
        table.id = u"t1"_s;
        while (table.children->size() < 20) {
            Node column = newPageNode(8, u"Invoice"_s);
            column.title = u"Column %1"_s.arg(table.children->size() + 1);
            table.children->append(column);
        }
        t.widgetLinesV2 = {table};
        StudioController *studio = m_bench.hold(t, u"t1"_s);
        QWidget *panel = getEditWidgetFromJson(*studio->nodeById(u"t1"_s), studio, {});
        QVERIFY(panel);
        auto area = std::make_unique<QScrollArea>();
        area->setWidgetResizable(true);
        area->setWidget(panel);
        area->resize(440, 768);
        area->show();
        panel->findChild<CustomExpansionTile *>(u"Heading"_s)->setExpanded(true);
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        const QList<TableHeaderEditWidget *> cards = panel->findChildren<TableHeaderEditWidget *>();
        QCOMPARE(cards.size(), 20);
        QVERIFY(cards.first()->content());
        QVERIFY(!cards.last()->content());
        // Every card's handle is there for the list from the start.
        for (TableHeaderEditWidget *card : cards)
            QVERIFY(card->dragHandle());
        area->ensureWidgetVisible(cards.last(), 0, 0);
        QTRY_VERIFY(cards.last()->content());
        auto *title = cards.last()->findChild<CustomTextField *>(u"Title "_s);
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->text(), u"Column 20"_s);
        QTest::keyClicks(title->input()->lineEdit(), u"!"_s);
        QCOMPARE(studio->nodeById(u"t1"_s)->children->at(19).title, u"Column 20!"_s);
    }
};

ORVANE_TEST_MAIN(TstDesignStudioTables)
#include "tst_design_studio_tables.moc"
