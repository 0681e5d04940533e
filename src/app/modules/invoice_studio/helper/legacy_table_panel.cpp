#include "app/modules/invoice_studio/helper/legacy_table_panel.h"

#include "app/helpers/template_values/document_table_values.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/helpers/value_drop_down_search.h"
#include "app/modules/design_studio/helper/edit_view_parts.h"
#include "app/modules/design_studio/helper/in_view_widget.h"
#include "app/modules/design_studio/helper/table_edit_view.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/helper/legacy_panel_parts.h"
#include "app/modules/invoice_studio/helper/legacy_table_rules.h"
#include "app/session/pdf_config.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/named_colours.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/reorder_list.h"

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <memory>

using namespace Qt::StringLiterals;
namespace parts = design_studio::edit_view;

namespace invoice_studio {

namespace {

using Node = TemplateWidgetModel;
using panel::choice;
using panel::colourOf;
using panel::divider;
using panel::flagOf;
using panel::knownValue;
using panel::numberOf;
using panel::Writer;
using OnTitle = std::function<void(const QString &)>;

const QStringList listMainAxis{u"Start"_s,        u"End"_s,         u"Center"_s,
                               u"SpaceBetween"_s, u"SpaceAround"_s, u"SpaceEvenly"_s};
const QStringList listCrossAxis{u"Start"_s, u"End"_s, u"Center"_s, u"Stretch"_s};
const QStringList columnAlignments{u"Left"_s, u"Center"_s, u"Right"_s};

// A flat button whose text is in the theme's danger colour: the panels' removals.
QPushButton *removalButton(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setFlat(true);
    QPalette look = button->palette();
    look.setColor(QPalette::ButtonText, ThemeHelper::roles().danger);
    button->setPalette(look);
    return button;
}

// The style node of `key` as the section shows it: a table without one shows the unset forms.
Node shownStyle(const Node &table, const QString &key)
{
    const Node *found = styleOf(table, key);
    return found ? *found : Node{};
}

// The text field a caption wraps, or the field itself when it has none.
CustomTextField *fieldIn(QWidget *made)
{
    if (auto *field = dynamic_cast<CustomTextField *>(made))
        return field;
    return made->findChild<CustomTextField *>();
}

// The drop-down a caption wraps, renamed.
void renameList(QWidget *made, const QString &from, const QString &to)
{
    if (made->objectName() == from)
        made->setObjectName(to);
    else if (QWidget *list = made->findChild<QWidget *>(from))
        list->setObjectName(to);
}

bool headerArabic(const Node &table)
{
    const Node *header = styleOf(table, u"headerStyle"_s);
    return header && header->isArabic.value_or(false);
}

// Content made again from the designer's node whenever the colour rows are drawn again, so a
// change of the colour pattern shows or hides the second background at once.
class FollowingColours : public QWidget
{
public:
    using Build = std::function<QList<QWidget *>(const Node &)>;

    FollowingColours(LegacyDesignController *designer, QString id, Build build)
        : m_designer(designer)
        , m_id(std::move(id))
        , m_build(std::move(build))
    {
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(8);
        fill();
        if (designer)
            connect(&designer->colorRefresh, &RxBase::changed, this, [this] { fill(); });
    }

private:
    void fill()
    {
        // A control of the old content may be the one whose signal runs now.
        while (QLayoutItem *item = m_column->takeAt(0)) {
            if (QWidget *w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        if (!m_designer)
            return;
        if (const Node *node = m_designer->nodeById(m_id))
            for (QWidget *w : m_build(*node))
                m_column->addWidget(w);
    }

    QPointer<LegacyDesignController> m_designer;
    QString m_id;
    Build m_build;
    QVBoxLayout *m_column;
};

// "Add New Heading": a new column named in the dialog "Add new Head"; "Add" appends it with its
// footer cell at its place; closed any other way, nothing is added.
void addHeading(QPointer<LegacyDesignController> designer, QString tableId, QWidget *context)
{
    if (!designer)
        return;
    designer->selectedLibraryIndex.set(8);
    auto head = std::make_shared<Node>(designer->getWidget());
    parts::askHeadingTitle(
        u"Add new Head"_s, context, [head](const QString &text) { head->title = text; },
        [designer, tableId, head] {
            if (!designer)
                return;
            Node cell = newFooterCell();
            designer->editNode(tableId,
                               [head, &cell](Node &table) { addTableColumn(table, *head, cell); });
            designer->selectedWidget.refresh();
            designer->templateModel.refresh();
            designer->selectedLibraryIndex.set(0);
        });
}

QWidget *addHeadingButton(LegacyDesignController *designer, const QString &tableId)
{
    auto *add =
        new IconButtonV2({.title = u"Add New Heading"_s, .icon = u":/assets/icons/plus.svg"_s});
    add->setObjectName(u"addHeading"_s);
    add->setOnTap([designer = QPointer(designer), tableId, add = QPointer<QWidget>(add)] {
        addHeading(designer, tableId, add);
    });
    return ui::widget(ui::row({ui::stretch(), add}));
}

// A place made when it comes into view, as high as such a place was when last made.
QWidget *inView(std::function<QWidget *()> make)
{
    static int height = 290;
    auto *place = new design_studio::InViewWidget(
        [make] {
            QWidget *made = make();
            height = made->sizeHint().height();
            return made;
        },
        height);
    place->setObjectName(u"columnPlace"_s);
    return place;
}

// Rows made when their place comes into view (below a long table's columns, at first not).
QWidget *rowsInView(const QString &name, std::function<QList<QWidget *>()> make)
{
    static QHash<QString, int> heights;
    auto *place = new design_studio::InViewWidget(
        [make, name] {
            auto *box = new QWidget;
            auto *column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            for (QWidget *w : make())
                column->addWidget(w);
            heights[name] = box->sizeHint().height();
            return box;
        },
        heights.value(name, 600));
    place->setObjectName(name);
    return place;
}

// The column cards, each dragged by its handle to another place with its footer cell.
QWidget *headingCards(const Node &table, LegacyDesignController *designer, bool receipt,
                      std::function<void()> onWidth)
{
    const bool arabic = headerArabic(table);
    const Writer tableWriter{designer, table.id};
    auto *list = new ReorderList;
    list->setObjectName(u"columnCards"_s);
    QList<std::pair<QWidget *, QWidget *>> rows;
    for (const Node &head : table.children) {
        const Writer columnWriter = tableWriter.column(head.id);
        const OnTitle onTitle = [columnWriter](const QString &text) {
            columnWriter.write([text](Node &c) { c.title = text; });
        };
        if (head.type != u"tbHead"_s && head.type != u"tablerow"_s)
            continue;
        // Made when scrolled into view: a long table's panel shows at once.
        const auto editor = [head, designer = QPointer(designer), id = table.id, onTitle, arabic,
                             receipt, onWidth]() -> QWidget * {
            return receipt ? getPosWidgetTableEdit(head, designer, id, onTitle, arabic, onWidth)
                           : getWidgetTableEdit(head, designer, id, onTitle, arabic);
        };
        auto *handle = new QLabel(u"⠿"_s);
        handle->setObjectName(u"dragColumn"_s);
        handle->setToolTip(u"Drag to move the column"_s);
        handle->setCursor(Qt::OpenHandCursor);
        auto *row = ui::widget(ui::row({handle, ui::Item(inView(editor)).grow(1)}));
        rows.append({row, handle});
    }
    list->setRows(rows);
    QObject::connect(list, &ReorderList::moved, list, [tableWriter](int from, int slot) {
        tableWriter.write([from, slot](Node &t) { moveTableColumn(t, from, slot); }, true, true);
    });
    return list;
}

// One field per column, captioned with its heading, editing the footer cell at its place; a
// column without its cell gets one when its footer is first typed. Cells past the last column
// stay and are not shown.
QList<QWidget *> footerFields(const Node &table, LegacyDesignController *designer)
{
    const Writer tableWriter{designer, table.id};
    QList<QWidget *> fields;
    for (qsizetype i = 0; i < table.children.size(); ++i) {
        const QString caption = table.children.at(i).title.value_or(QString());
        QString start;
        if (i < table.tableFooter.size())
            start = table.tableFooter.at(i).title.value_or(u"null"_s);
        QWidget *field =
            parts::textOf(caption, start, false, [tableWriter, i](const QString &text) {
                tableWriter.write([i, text](Node &t) { footerCellAt(t, i).title = text; });
            });
        if (CustomTextField *input = fieldIn(field))
            input->setObjectName(u"footer%1"_s.arg(i));
        fields.append(field);
    }
    return fields;
}

// The header or footer style of a page table.
QList<QWidget *> pageStyleRows(const Node &table, const QString &key, const Writer &tableWriter)
{
    const bool found = styleOf(table, key);
    const Node shown = shownStyle(table, key);
    const Writer w = tableWriter.style(key);
    const bool header = key == u"headerStyle"_s;
    const QString prefix = header ? u"Header"_s : u"Footer"_s;
    // A missing style's fields start empty rather than "null".
    const QString unset = found ? u"null"_s : QString();
    return {
        colourOf(u"Background Color"_s, shown, &Node::fillColor, w, {},
                 header ? std::optional<QColor>(named_colours::paper()) : std::nullopt),
        colourOf(u"Border Color"_s, shown, &Node::boarderColor, w, {}),
        colourOf(prefix + u" Color"_s, shown, &Node::color, w, {}),
        parts::pair(numberOf(u"Border Width"_s, shown, &Node::boarderWidth, w, unset),
                    numberOf(u"Font Size"_s, shown, &Node::size, w, unset)),
        parts::pair(numberOf(prefix + u" Padding"_s, shown, &Node::topMargin, w, unset),
                    flagOf(u"Enable Arabic"_s, shown, &Node::isArabic, w)),
        flagOf(prefix + u" Bold"_s, shown, &Node::fullWidth, w),
        parts::pair(flagOf(u"Left Border"_s, shown, &Node::leftBorder, w),
                    flagOf(u"Right Border"_s, shown, &Node::rightBorder, w)),
        parts::pair(flagOf(u"Top Border"_s, shown, &Node::topBorder, w),
                    flagOf(u"Bottom Border"_s, shown, &Node::bottomBorder, w)),
    };
}

QList<QWidget *> pageItemStyleRows(const Node &table, const Writer &tableWriter)
{
    const QString key = u"itemStyle"_s;
    const bool found = styleOf(table, key);
    const Node shown = shownStyle(table, key);
    const Writer w = tableWriter.style(key);
    const QString unset = found ? u"null"_s : QString();
    QList<QWidget *> rows{
        colourOf(u"Background Color"_s, shown, &Node::fillColor, w, {.redraw = true})};
    // The second background of the odd or even rows; kept while all rows take the first.
    if (shown.yAlignment.value_or(QString()) != u"All Row"_s)
        rows.append(
            colourOf(u"Background Color 2"_s, shown, &Node::xAlignment, w, {.redraw = true}));
    rows += {
        colourOf(u"Border Color"_s, shown, &Node::boarderColor, w, {}),
        colourOf(u"Item Color"_s, shown, &Node::color, w, {}),
        parts::pair(numberOf(u"Border Width"_s, shown, &Node::boarderWidth, w, unset),
                    numberOf(u"Font Size"_s, shown, &Node::size, w, unset)),
        parts::pair(numberOf(u"Item Padding"_s, shown, &Node::topMargin, w, unset),
                    flagOf(u"Enable Arabic"_s, shown, &Node::isArabic, w)),
        choice(u"Color pattern"_s, {u"All Row"_s, u"Odd Row"_s, u"Even Row"_s},
               shown.yAlignment.value_or(u"All Row"_s), &Node::yAlignment, w, true, true),
        parts::pair(flagOf(u"Item Bold"_s, shown, &Node::fullWidth, w),
                    flagOf(u"Item Name Separate by line"_s, shown, &Node::fixed, w)),
        parts::pair(flagOf(u"Left Border"_s, shown, &Node::leftBorder, w),
                    flagOf(u"Right Border"_s, shown, &Node::rightBorder, w)),
        parts::pair(flagOf(u"Top Border"_s, shown, &Node::topBorder, w),
                    flagOf(u"Bottom Border"_s, shown, &Node::bottomBorder, w)),
    };
    return rows;
}

// A receipt table's header, item or footer style: the printer's text styles.
QList<QWidget *> receiptStyleSection(const Node &table, const QString &key,
                                     const Writer &tableWriter)
{
    const Node shown = shownStyle(table, key);
    const Writer w = tableWriter.style(key);
    QCheckBox *arabic = flagOf(u"Enable Arabic"_s, shown, &Node::isArabic, w);
    QList<QWidget *> rows;
    if (key == u"itemStyle"_s)
        rows.append(parts::pair(
            arabic, flagOf(u"Item Name Separated By Row"_s, shown, &Node::topBorder, w)));
    else
        rows.append(arabic);
    return rows + panel::receiptStyleRows(shown, w);
}

// The warning under a receipt table's columns while their widths do not fill the line.
void showWidthTotal(QLabel *warning, const Node &table)
{
    const qint64 total = receiptWidthTotal(table);
    warning->setText(receiptWidthWarning(total));
    warning->setVisible(total != 12);
}

// A text style of the GST breakup, on its title or value style node.
QList<QWidget *> breakupTextStyle(const Node &breakup, const QString &key, const Writer &writer)
{
    const Node shown = shownStyle(breakup, key);
    const Writer w = writer.style(key);
    QWidget *value = panel::textFieldOf(QString(), shown, &Node::value, w);
    if (CustomTextField *input = fieldIn(value))
        input->setObjectName(u"styleText"_s);
    return {
        value,
        parts::pair(numberOf(u"Font size"_s, shown, &Node::size, w),
                    flagOf(u"Font Bold"_s, shown, &Node::fullWidth, w)),
        choice(u"Font"_s, QStringList{u"Default"_s} + PdfConfig::fontNameList(),
               shown.fillColor.value_or(u"Default"_s), &Node::fillColor, w),
        choice(u"Font Style"_s, {u"Normal"_s, u"Italic"_s}, shown.style.value_or(u"Normal"_s),
               &Node::style, w),
        choice(u"Text TextDirection"_s, PdfConfig::textDirectionList(),
               shown.boarderColor.value_or(u"LTR"_s), &Node::boarderColor, w),
        numberOf(u"Letter Spacing"_s, shown, &Node::topMargin, w),
        colourOf(u"Font Color"_s, shown, &Node::color, w, {.redraw = true}),
    };
}

// The placeholders a column offers: the product table's for an invoice, the KOT table's for a
// KOT.
const QList<TemplateValueModel> &columnCatalogue(LegacyDesignController *designer, bool receipt)
{
    const QString type = designer ? designer->templateType() : QString();
    if (receipt)
        return type == u"InvoicePos"_s ? TableValueHelper::tableValueList()
                                       : TableValueHelper::kotTableList();
    return type == u"KOT"_s ? TableValueHelper::kotTableList() : TableValueHelper::tableValueList();
}

QCoro::Task<> askRemove(QPointer<LegacyDesignController> designer, QString tableId,
                        QString columnId, QPointer<QWidget> context)
{
    const bool yes =
        co_await alertBox(u"Do you really want to delete?"_s, ConfirmType::general, context);
    if (yes && designer)
        removeWidgetTableById(designer, tableId, columnId);
}

QWidget *columnCard(const Node &head, LegacyDesignController *designer, const QString &tableId,
                    OnTitle onTitle, bool isArabic, bool receipt, std::function<void()> onWidth)
{
    const Writer w = Writer{designer, tableId}.column(head.id);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(8);
    const QString refresh = designer ? designer->colorRefresh.get() : QString();
    column->addWidget(parts::textOf(u"Title "_s + refresh, head.title.value_or(QString()), false,
                                    [onTitle](const QString &text) {
                                        if (onTitle)
                                            onTitle(text);
                                    }));
    if (isArabic)
        column->addWidget(panel::textFieldOf(u"Title Arabic"_s, head, &Node::title2, w));
    const QList<TemplateValueModel> &catalogue = columnCatalogue(designer, receipt);
    column->addWidget(parts::placeholderPicker(
        u"Value"_s, catalogue, knownValue(catalogue, head),
        [w](const QString &key) { w.write([key](Node &c) { c.value = key; }); },
        [w] { w.write([](Node &c) { c.value = QString(); }, false, true); }));
    // A receipt prints a column without an alignment at the left.
    column->addWidget(receipt
                          ? choice(u"Text Align"_s, columnAlignments,
                                   head.color.value_or(u"Left"_s), &Node::color, w)
                          : choice(u"Text Align"_s, columnAlignments,
                                   head.xAlignment.value_or(u"Center"_s), &Node::xAlignment, w));
    QWidget *width = nullptr;
    if (receipt) {
        width = parts::textOf(u"Width"_s, QString::number(head.flex.value_or(1)), true,
                              [w, onWidth](const QString &text) {
                                  bool ok = false;
                                  const qint64 n = text.toLongLong(&ok);
                                  // A receipt line is 12 units: a width outside 1 to 12, or
                                  // one that is not whole, is not taken.
                                  if (ok && n >= 1 && n <= 12)
                                      w.write([n](Node &c) { c.flex = n; });
                                  if (onWidth)
                                      onWidth();
                              });
    } else {
        width = numberOf(u"Width"_s, head, &Node::width, w, QString());
    }
    width->setMaximumWidth(100);
    QPushButton *remove = removalButton(u"✕ Remove"_s, u"removeColumn"_s);
    QObject::connect(remove, &QPushButton::clicked, remove,
                     [designer = QPointer(designer), tableId, id = head.id, remove] {
                         startTask(askRemove(designer, tableId, id, remove));
                     });
    column->addWidget(parts::pair(width, ui::widget(ui::row({ui::stretch(), remove}))));
    auto *card = ui::bordered(ui::widget(column));
    card->setObjectName(receipt ? u"posColumnCard"_s : u"columnCard"_s);
    return card;
}

// A heading group's new heading: a text node named in the dialog "Add new heading".
void addGroupHeading(QPointer<LegacyDesignController> designer, QString tableId, QString groupId,
                     QWidget *context)
{
    if (!designer)
        return;
    designer->selectedLibraryIndex.set(0);
    auto head = std::make_shared<Node>(designer->getWidget());
    parts::askHeadingTitle(
        u"Add new heading"_s, context, [head](const QString &text) { head->title = text; },
        [designer, tableId, groupId, head] {
            if (!designer)
                return;
            Writer{designer, tableId}.column(groupId).write(
                [head](Node &group) { group.children.append(*head); }, true, true);
            designer->selectedLibraryIndex.set(0);
        });
}

QWidget *headingGroup(const Node &group, LegacyDesignController *designer, const QString &tableId,
                      bool isArabic, bool receipt, std::function<void()> onWidth)
{
    const Writer table{designer, tableId};
    QList<QWidget *> editors;
    for (const Node &child : group.children) {
        const Writer w = table.column(child.id);
        const OnTitle onTitle = [w](const QString &text) {
            w.write([text](Node &c) { c.title = text; });
        };
        QWidget *editor =
            receipt ? getPosWidgetTableEdit(child, designer, tableId, onTitle, isArabic, onWidth)
                    : getWidgetTableEdit(child, designer, tableId, onTitle, isArabic);
        if (editor)
            editors.append(editor);
    }
    auto *add =
        new IconButtonV2({.title = u"Add New Heading"_s, .icon = u":/assets/icons/plus.svg"_s});
    add->setObjectName(u"addGroupHeading"_s);
    add->setOnTap([designer = QPointer(designer), tableId, id = group.id,
                   add = QPointer<QWidget>(add)] { addGroupHeading(designer, tableId, id, add); });
    editors.append(ui::widget(ui::row({ui::stretch(), add})));
    return parts::section(group.id, u"Table Heading"_s, editors);
}

QWidget *tableEdit(const Node &column, LegacyDesignController *designer, const QString &tableId,
                   OnTitle onTitle, bool isArabic, bool receipt, std::function<void()> onWidth)
{
    if (column.type == u"tbHead"_s)
        return columnCard(column, designer, tableId, std::move(onTitle), isArabic, receipt,
                          std::move(onWidth));
    if (column.type == u"tablerow"_s)
        return headingGroup(column, designer, tableId, isArabic, receipt, std::move(onWidth));
    return nullptr;
}

} // namespace

QWidget *getWidgetTableEdit(const TemplateWidgetModel &column, LegacyDesignController *designer,
                            const QString &tableId, std::function<void(const QString &)> onTitle,
                            bool isArabic)
{
    return tableEdit(column, designer, tableId, std::move(onTitle), isArabic, false, {});
}

QWidget *getPosWidgetTableEdit(const TemplateWidgetModel &column, LegacyDesignController *designer,
                               const QString &tableId, std::function<void(const QString &)> onTitle,
                               bool isArabic, std::function<void()> onWidth)
{
    return tableEdit(column, designer, tableId, std::move(onTitle), isArabic, true,
                     std::move(onWidth));
}

void removeWidgetTableById(LegacyDesignController *designer, const QString &tableId,
                           const QString &columnId)
{
    if (!designer)
        return;
    designer->editNode(tableId, [&columnId](Node &table) { removeTableColumn(table, columnId); });
    designer->selectedWidget.refresh();
    designer->templateModel.refresh();
    designer->getRefresh();
}

void addPageTableSections(QVBoxLayout *column, const TemplateWidgetModel &table,
                          LegacyDesignController *designer)
{
    const Writer writer{designer, table.id};
    column->addWidget(parts::section(
        table.id, u"Heading"_s,
        {headingCards(table, designer, false, {}), addHeadingButton(designer, table.id)}));
    const auto pageStyle = [table, designer = QPointer(designer), writer] {
        return QList<QWidget *>{
            parts::pair(flagOf(u"Show Border"_s, table, &Node::fullWidth, writer),
                        flagOf(u"Show Table Footer"_s, table.fullHeight.value_or(true),
                               &Node::fullHeight, writer)),
            parts::pair(numberOf(u"Border Width"_s, table, &Node::boarderWidth, writer, u"null"_s),
                        flagOf(u"Show Tax"_s, table, &Node::bottomBorder, writer)),
            colourOf(u"Border Color"_s, table, &Node::boarderColor, writer, {}),
            parts::section(table.id, u"Header Style"_s,
                           pageStyleRows(table, u"headerStyle"_s, writer)),
            parts::section(table.id, u"Item style "_s,
                           {new FollowingColours(designer, table.id,
                                                 [writer](const Node &now) {
                                                     return pageItemStyleRows(now, writer);
                                                 })}),
            parts::section(table.id, u"Footer Style"_s,
                           pageStyleRows(table, u"footerStyle"_s, writer)),
        };
    };
    column->addWidget(
        parts::section(table.id, u"Table Style"_s, {rowsInView(u"pageStylePlace"_s, pageStyle)}));
    column->addWidget(
        parts::section(table.id, u"Footer"_s,
                       {rowsInView(u"footerPlace"_s, [table, designer = QPointer(designer)] {
                           return footerFields(table, designer);
                       })}));
}

void addGstBreakupSections(QVBoxLayout *column, const TemplateWidgetModel &breakup,
                           LegacyDesignController *designer)
{
    const Writer writer{designer, breakup.id};
    const Writer values = writer.style(u"valueStyle"_s);
    const Node shownValues = shownStyle(breakup, u"valueStyle"_s);
    column->addWidget(panel::heading(u"List Alignment"_s));
    column->addWidget(choice(u"Y-Axis"_s, listMainAxis, breakup.yAlignment.value_or(QString()),
                             &Node::yAlignment, writer));
    column->addWidget(choice(u"X-Axis"_s, listCrossAxis, breakup.xAlignment.value_or(QString()),
                             &Node::xAlignment, writer));
    column->addWidget(panel::heading(u"Line Item Alignment"_s));
    QWidget *lineMain =
        choice(u"X-Axis"_s, listMainAxis, shownValues.xAlignment.value_or(QString()),
               &Node::xAlignment, values);
    QWidget *lineCross =
        choice(u"Y-Axis"_s, listCrossAxis, shownValues.yAlignment.value_or(QString()),
               &Node::yAlignment, values);
    // Two lists of the same captions: the line items' are told apart by their names.
    renameList(lineMain, u"X-Axis"_s, u"lineX-Axis"_s);
    renameList(lineCross, u"Y-Axis"_s, u"lineY-Axis"_s);
    column->addWidget(lineMain);
    column->addWidget(lineCross);
    column->addWidget(parts::section(breakup.id, u"Head Text Style"_s,
                                     breakupTextStyle(breakup, u"titleStyle"_s, writer)));
    column->addWidget(parts::section(breakup.id, u"Value Text Style"_s,
                                     breakupTextStyle(breakup, u"valueStyle"_s, writer)));
}

void addReceiptTableSections(QVBoxLayout *column, const TemplateWidgetModel &table,
                             LegacyDesignController *designer)
{
    const Writer writer{designer, table.id};
    QLabel *warning = parts::widthWarning();
    showWidthTotal(warning, table);
    const auto onWidth = [designer = QPointer(designer), id = table.id,
                          warning = QPointer<QLabel>(warning)] {
        if (!designer || !warning)
            return;
        if (const Node *t = designer->nodeById(id))
            showWidthTotal(warning, *t);
    };
    column->addWidget(parts::section(table.id, u"Heading"_s,
                                     {headingCards(table, designer, true, onWidth), warning,
                                      addHeadingButton(designer, table.id)}));
    const QString refresh = designer ? designer->colorRefresh.get() : QString();
    const auto receiptStyle = [table, writer, refresh] {
        return QList<QWidget *>{
            parts::pair(flagOf(u"Show Tax"_s, table, &Node::topBorder, writer),
                        flagOf(u"Show Table Footer"_s, table.fullHeight.value_or(true),
                               &Node::fullHeight, writer)),
            divider(),
            parts::section(table.id, u"Header Style"_s,
                           receiptStyleSection(table, u"headerStyle"_s, writer)),
            divider(),
            parts::section(table.id, u"Item style "_s + refresh,
                           receiptStyleSection(table, u"itemStyle"_s, writer)),
            divider(),
            parts::section(table.id, u"Footer Style"_s,
                           receiptStyleSection(table, u"footerStyle"_s, writer)),
        };
    };
    column->addWidget(parts::section(table.id, u"Table Style"_s,
                                     {rowsInView(u"receiptStylePlace"_s, receiptStyle)}));
    column->addWidget(
        parts::section(table.id, u"Footer"_s,
                       {rowsInView(u"footerPlace"_s, [table, designer = QPointer(designer)] {
                           return footerFields(table, designer);
                       })}));
}

} // namespace invoice_studio

// The pieces of every node panel, kept here with the table panels that use most of them.
namespace invoice_studio::panel {

QString knownValue(const QList<TemplateValueModel> &catalogue, const Node &node)
{
    return ::knownValue(catalogue, node.value.value_or(QString()));
}

void Writer::write(const std::function<void(Node &)> &edit, bool redraw, bool reselect) const
{
    if (!designer)
        return;
    {
        // Only written: what follows the template or the selection is told below, as the
        // control says, so a keystroke rebuilds nothing.
        const QSignalBlocker quietTemplate(&designer->templateModel);
        const QSignalBlocker quietSelection(&designer->selectedWidget);
        designer->editNode(id, [this, &edit](Node &n) {
            if (!within) {
                edit(n);
            } else if (Node *inner = within(n)) {
                edit(*inner);
            }
        });
    }
    if (redraw)
        designer->templateModel.refresh();
    if (reselect)
        designer->selectedWidget.refresh();
}

Writer Writer::style(const QString &key) const
{
    return {designer, id, [key](Node &n) { return styleOf(n, key); }};
}

Writer Writer::column(const QString &columnId) const
{
    return {designer, id, [columnId](Node &n) { return findNode(n.children, columnId); }};
}

QWidget *numberOf(const QString &caption, const Node &shown, DoubleField field,
                  const Writer &writer, const QString &missing, bool reselect)
{
    const bool hint = missing == u"null"_s;
    QWidget *made = parts::numberField(
        caption, shown.*field, false,
        [writer, field, reselect](double v) {
            writer.write([field, v](Node &n) { n.*field = v; }, false, reselect);
        },
        hint ? QString() : missing);
    // A number field takes no letters: an unset size shows "null" greyed, as its hint.
    if (!(shown.*field) && hint) {
        if (auto *input = made->findChild<CustomTextField *>(caption))
            input->input()->lineEdit()->setPlaceholderText(missing);
    }
    return made;
}

QCheckBox *flagOf(const QString &caption, bool on, FlagField field, const Writer &writer,
                  std::function<void(Node &, bool)> also)
{
    return parts::checkBox(caption, on, [writer, field, also](bool ticked) {
        writer.write(
            [field, ticked, also](Node &n) {
                n.*field = ticked;
                if (also)
                    also(n, ticked);
            },
            true, true);
    });
}

QCheckBox *flagOf(const QString &caption, const Node &shown, FlagField field, const Writer &writer,
                  std::function<void(Node &, bool)> also)
{
    return flagOf(caption, (shown.*field).value_or(false), field, writer, std::move(also));
}

namespace {

// The colour a version-1 text prints in, as its swatch shows it: a receipt's node reads it by the
// designer's own rule (the number with 0xFF000000 added, kept to 32 bits), a page's node takes
// the same red, green and blue, opaque. Either way the unset "0x00FFFFFF" is the white the
// template prints, never a see-through circle. A text that is no hexadecimal number names no
// colour.
std::optional<QRgb> printedColour(const QString &text, bool receipt)
{
    const std::optional<QRgb> argb = InvoiceController::printedArgb(text);
    if (!argb || receipt)
        return argb;
    return QColor::fromRgba(*argb).rgb();
}

} // namespace

QWidget *colourOf(const QString &caption, const Node &shown, TextField field, const Writer &writer,
                  ColourEffects effects, std::optional<QColor> blank)
{
    const auto picked = [writer, field, effects](const QString &colour) {
        // The wheel left alone answers what it was given.
        if (colour == u"null"_s)
            return;
        writer.write([field, colour](Node &n) { n.*field = colour; }, effects.redraw);
        if (writer.designer && !effects.quiet) {
            startTask(writer.designer->getData());
            writer.designer->colorRefresh.refresh();
        }
    };
    const QString text = (shown.*field).value_or(u"null"_s);
    const bool receipt = writer.designer && writer.designer->isReceipt();
    return parts::colourRow(caption, text, picked, blank.value_or(named_colours::defaultInk()),
                            [receipt](const QString &t) { return printedColour(t, receipt); });
}

QWidget *choice(const QString &caption, const QStringList &options, const QString &current,
                TextField field, const Writer &writer, bool redraw, bool recolour)
{
    return parts::dropDown(caption, options, current,
                           [writer, field, redraw, recolour](const QString &v) {
                               writer.write([field, v](Node &n) { n.*field = v; }, redraw);
                               if (recolour && writer.designer)
                                   writer.designer->colorRefresh.refresh();
                           });
}

QWidget *textFieldOf(const QString &caption, const Node &shown, TextField field,
                     const Writer &writer)
{
    return parts::textOf(caption, (shown.*field).value_or(QString()), false,
                         [writer, field](const QString &text) {
                             writer.write([field, text](Node &n) { n.*field = text; });
                         });
}

QList<QWidget *> receiptStyleRows(const Node &shown, const Writer &writer, bool unsetTicked)
{
    namespace parts = design_studio::edit_view;
    const auto flag = [&](const QString &caption, FlagField field) {
        return flagOf(caption, (shown.*field).value_or(unsetTicked), field, writer);
    };
    return {
        parts::pair(choice(u"Height"_s, PdfConfig::posTextSizeList(),
                           shown.textHeight.value_or(u"Size1"_s), &Node::textHeight, writer),
                    choice(u"Width"_s, PdfConfig::posTextSizeList(),
                           shown.textWidth.value_or(u"Size1"_s), &Node::textWidth, writer)),
        parts::pair(choice(u"Font Type"_s, PdfConfig::posTextFontList(),
                           shown.yAlignment.value_or(u"FontA"_s), &Node::yAlignment, writer),
                    flagOf(u"Text Bold"_s, shown, &Node::fullWidth, writer)),
        parts::pair(choice(u"Alignment"_s, PdfConfig::posTextAlignList(),
                           shown.color.value_or(u"Left"_s), &Node::color, writer),
                    flag(u"Under Line"_s, &Node::bottomBorder)),
        parts::pair(flag(u"Reverse"_s, &Node::leftBorder), flag(u"Turn 90"_s, &Node::rightBorder)),
    };
}

QWidget *heading(const QString &text)
{
    auto *caption = new CustomText(text, CustomText::style(13, 600));
    caption->setObjectName(text);
    return caption;
}

QWidget *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(u"divider"_s);
    return line;
}

QWidget *frame(const Node &node, LegacyDesignController *designer, const Look &look,
               QVBoxLayout **content)
{
    // The box: the type's stripe, then the dialog panel's colour, laid at 60 % in the light
    // theme where the look is faded.
    QWidget *box = parts::stripedBox(QColor::fromRgba(look.stripe), 6, [faded = look.faded] {
        QColor pane = ThemeHelper::roles().dialog;
        if (faded && !ThemeHelper::isDark())
            pane.setAlphaF(0.6);
        return pane;
    });
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(14, 8, 8, 10);
    column->setSpacing(8);
    auto *header = new CustomText(look.header, CustomText::style(15, look.boldHeader ? 700 : 600));
    header->setObjectName(u"panelHeader"_s);
    QPushButton *remove = removalButton(u"✕"_s, u"deleteNode"_s);
    remove->setAccessibleName(u"Delete"_s);
    const QString question =
        u"Do you really want to delete "_s + node.type.value_or(QString()) + u"?"_s;
    QObject::connect(
        remove, &QPushButton::clicked, remove,
        [designer = QPointer(designer), id = node.id, question, remove] {
            startTask([](QPointer<LegacyDesignController> designer, QString id, QString question,
                         QPointer<QWidget> context) -> QCoro::Task<> {
                const bool yes = co_await alertBox(question, ConfirmType::general, context);
                if (!yes || !designer)
                    co_return;
                designer->deleteWidget(id);
                designer->templateModel.refresh();
            }(designer, id, question, QPointer<QWidget>(remove)));
        });
    column->addWidget(ui::widget(ui::row({ui::Item(header).grow(1), remove})));
    *content = column;
    return box;
}

} // namespace invoice_studio::panel
