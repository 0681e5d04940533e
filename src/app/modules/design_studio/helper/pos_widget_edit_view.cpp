#include "app/modules/design_studio/helper/pos_widget_edit_view.h"

#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/helpers/template_values/document_table_values.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/edit_view_parts.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/design_studio/helper/table_edit_view.h"
#include "app/modules/design_studio/helper/table_header_edit_widget.h"
#include "app/session/pdf_config.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/removable_chips.h"

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {
namespace pos_view {

using Node = TemplateWidgetModelV2;
using edit_view::Writer;
using TextField = std::optional<QString> Node::*;
using FlagField = std::optional<bool> Node::*;
using DoubleField = std::optional<double> Node::*;

StudioController *studioNow()
{
    return qobject_cast<StudioController *>(DesignStudioController::find());
}

// T: the template's views; S: the pane made again.
void spread(const Writer &writer, bool tree, bool panel)
{
    if (!writer.studio)
        return;
    if (tree)
        writer.studio->templateModel.refresh();
    if (panel)
        writer.studio->selectedWidget.refresh();
}

using Write = std::function<void(std::function<void(Node &)>, bool tree, bool panel)>;

Write onNode(const Writer &writer)
{
    return [writer](std::function<void(Node &)> edit, bool tree, bool panel) {
        writer.write(edit, tree, panel);
    };
}

// Writes of one style node of a table; dropped when the table lacks it, refreshed either way.
Write onStyle(const Writer &writer, const QString &key)
{
    return [writer, key](std::function<void(Node &)> edit, bool tree, bool panel) {
        writer.write([key, edit](Node &t) {
            if (!t.tableStyles)
                return;
            for (Node &s : *t.tableStyles)
                if (s.type == key) {
                    edit(s);
                    return;
                }
        });
        spread(writer, tree, panel);
    };
}

QWidget *choice(const QString &caption, const QStringList &options, const Node &shown,
                TextField field, const QString &missing, const Write &write, bool tree = true)
{
    return edit_view::dropDown(caption, options, (shown.*field).value_or(missing),
                               [write, field, tree](const QString &v) {
                                   write([field, v](Node &n) { n.*field = v; }, tree, false);
                               });
}

QCheckBox *tick(const QString &caption, bool on, FlagField field, const Write &write)
{
    return edit_view::checkBox(caption, on, [write, field](bool value) {
        write([field, value](Node &n) { n.*field = value; }, true, true);
    });
}

QCheckBox *tick(const QString &caption, const Node &shown, FlagField field, const Write &write)
{
    return tick(caption, (shown.*field).value_or(false), field, write);
}

QWidget *number(const QString &caption, const Node &shown, DoubleField field, const Write &write,
                const QString &missing = {})
{
    return edit_view::numberField(
        caption, shown.*field, false,
        [write, field](double v) { write([field, v](Node &n) { n.*field = v; }, false, false); },
        missing);
}

// A whole number typed into `flex`: a text with a point, or none, keeps what is stored; so does
// a number outside `low`..`high`.
QWidget *wholeNumber(const QString &caption, const Node &shown, const Write &write, bool filtered,
                     qint64 low, qint64 high, std::function<void()> after = {})
{
    return edit_view::textOf(caption, QString::number(shown.flex.value_or(1)), filtered,
                             [write, low, high, after](const QString &text) {
                                 bool ok = false;
                                 const qint64 n = text.toLongLong(&ok);
                                 if (ok && n >= low && n <= high)
                                     write([n](Node &node) { node.flex = n; }, false, false);
                                 if (after)
                                     after();
                             });
}

QWidget *titleField(const QString &caption, const Node &node,
                    const std::function<void(const QString &)> &titleHandler)
{
    QWidget *field = edit_view::textOf(caption, node.title.value_or(QString()), false,
                                       [titleHandler](const QString &text) {
                                           if (titleHandler)
                                               titleHandler(text);
                                       });
    if (caption.isEmpty())
        field->setObjectName(u"nodeTitle"_s);
    return field;
}

// The label a catalogue gives `value`, as the picker is to start with: nothing for a value the
// catalogue does not hold.
QString knownValue(const QList<TemplateValueModel> &catalogue, const Node &node)
{
    return ::knownValue(catalogue, node.value.value_or(QString()));
}

QWidget *valuePicker(const QString &caption, const Node &node, StudioController *studio,
                     const Writer &writer)
{
    return edit_view::placeholderPicker(
        caption, studio->valueList, knownValue(studio->valueList, node),
        [writer](const QString &key) { writer.write([key](Node &n) { n.value = key; }); },
        [writer] { writer.write([](Node &n) { n.value = QString(); }, false, true); });
}

// The eight ESC/POS text attributes, in four pairs; `fields` says where a style keeps them.
struct TextFields
{
    FlagField bold = &Node::isBold;
    FlagField reverse = &Node::posTextReverse;
    FlagField turn90 = &Node::posTextTurn90;
};

void addTextGroup(QVBoxLayout *column, const Node &shown, const Write &write,
                  TextFields fields = {}, QList<QWidget *> *into = nullptr)
{
    const QList<QWidget *> rows{
        edit_view::pair(choice(u"Height"_s, PdfConfig::posTextSizeList(), shown,
                               &Node::posTextHeight, u"Size1"_s, write),
                        choice(u"Width"_s, PdfConfig::posTextSizeList(), shown, &Node::posTextWidth,
                               u"Size1"_s, write)),
        edit_view::pair(choice(u"Font Type"_s, PdfConfig::posTextFontList(), shown, &Node::textFont,
                               u"FontA"_s, write),
                        tick(u"Text Bold"_s, shown, fields.bold, write)),
        edit_view::pair(choice(u"Alignment"_s, PdfConfig::posTextAlignList(), shown,
                               &Node::textAlign, u"Left"_s, write),
                        tick(u"Under Line"_s, shown, &Node::posTextUnderLine, write)),
        edit_view::pair(tick(u"Reverse"_s, shown, fields.reverse, write),
                        tick(u"Turn 90"_s, shown, fields.turn90, write)),
    };
    for (QWidget *row : rows) {
        if (into)
            into->append(row);
        else
            column->addWidget(row);
    }
}

QWidget *addButton(const QString &name, std::function<void()> onTap)
{
    const ThemeRoles roles = ThemeHelper::roles();
    auto *button = new RoundedIconButton({.icon = u":/assets/icons/plus.svg"_s,
                                          .iconColor = roles.primary,
                                          .bgColor = roles.raised,
                                          .splashColor = roles.primaryTint20,
                                          .onTap = std::move(onTap),
                                          .iconSize = 16,
                                          .padding = 8});
    button->setObjectName(name);
    button->setAccessibleName(u"Add"_s);
    return button;
}

void addRowV2(QVBoxLayout *column, const Node &node, StudioController *studio, const Writer &writer,
              const std::function<void(const QString &)> &titleHandler)
{
    // Moves the title or the value into the entries, and empties it; an empty one adds nothing.
    const auto moveIn = [writer](TextField field) {
        writer.write(
            [field](Node &n) {
                const QString text = (n.*field).value_or(QString());
                if (text.isEmpty())
                    return;
                n.valuesList.append(text);
                n.*field = QString();
            },
            true, true);
    };
    column->addWidget(
        ui::widget(ui::row({ui::Item(titleField(u"Title"_s, node, titleHandler)).grow(1),
                            addButton(u"addTitle"_s, [moveIn] { moveIn(&Node::title); })})));
    column->addWidget(ui::widget(ui::row(
        {ui::Item(edit_view::placeholderPicker(u"Value"_s, studio->valueList,
                                               knownValue(studio->valueList, node),
                                               [writer](const QString &key) {
                                                   writer.write([key](Node &n) { n.value = key; });
                                               },
                                               {}))
             .grow(1),
         addButton(u"addValue"_s, [moveIn] { moveIn(&Node::value); })})));
    // The picker's own clear button gives way to the add button.
    if (auto *clear = column->parentWidget()->findChild<QWidget *>(u"clearValue"_s))
        clear->hide();
    auto *chips = new RemovableChips;
    chips->setObjectName(u"rowEntries"_s);
    chips->setTexts(node.valuesList);
    QObject::connect(chips, &RemovableChips::removeRequested, chips, [writer](int index) {
        writer.write(
            [index](Node &n) {
                if (index >= 0 && index < n.valuesList.size())
                    n.valuesList.removeAt(index);
            },
            true, true);
    });
    column->addWidget(chips);
    column->addWidget(edit_view::textOf(
        u"Separator"_s, node.titleArabic.value_or(QString()), false, [writer](const QString &text) {
            // An emptied separator keeps the one it had.
            if (!text.isEmpty())
                writer.write([text](Node &n) { n.titleArabic = text; });
        }));
    addTextGroup(column, node, onNode(writer));
}

using edit_view::section;
using edit_view::styleOf;

QList<QWidget *> styleGroup(const Node &table, const QString &key, const Writer &writer)
{
    const Node *found = styleOf(table, key);
    const Node shown = found ? *found : Node{};
    const Write write = onStyle(writer, key);
    QList<QWidget *> out;
    QCheckBox *arabic = tick(u"Enable Arabic"_s, shown, &Node::isArabic, write);
    if (key == u"itemStyle"_s)
        out.append(edit_view::pair(arabic, tick(u"Item Name Separated By Row"_s, shown,
                                                &Node::tableItemNameIsSeparate, write)));
    else
        out.append(arabic);
    // The footer style keeps bold, reverse and turn 90 in fields of its own.
    TextFields fields;
    if (key == u"footerStyle"_s)
        fields = {&Node::fullWidth, &Node::leftBorder, &Node::rightBorder};
    addTextGroup(nullptr, shown, write, fields, &out);
    return out;
}

// The warning under the columns while their widths do not make a receipt line.
void showWidthTotal(QLabel *warning, const Node &table)
{
    const qint64 total = receiptWidthTotal(table);
    warning->setText(u"The column widths add up to %1; a receipt line takes 12."_s.arg(total));
    warning->setVisible(total != 12);
}

void addTableForm(QVBoxLayout *column, const Node &table, const Writer &writer)
{
    const Node *header = styleOf(table, u"headerStyle"_s);
    const bool arabic = header && header->isArabic.value_or(false);
    QLabel *warning = edit_view::widthWarning();
    showWidthTotal(warning, table);
    const auto onWidth = [studio = writer.studio, id = table.id,
                          warning = QPointer<QLabel>(warning)] {
        if (!studio || !warning)
            return;
        if (const Node *t = studio->nodeById(id))
            showWidthTotal(warning, *t);
    };
    QList<QWidget *> heading;
    const QList<Node> columns = table.children.value_or(QList<TemplateWidgetModelV2>{});
    for (qsizetype i = 0; i < columns.size(); ++i) {
        QWidget *editor = getPosWidgetTableEdit(
            columns.at(i),
            [writer, i](const QString &text) {
                writer.write([i, text](Node &t) {
                    if (t.children && i < t.children->size())
                        (*t.children)[i].title = text;
                });
            },
            arabic, table.id, onWidth);
        if (editor)
            heading.append(editor);
    }
    heading.append(warning);
    heading.append(edit_view::addHeadingButton(writer.studio, table.id));
    column->addWidget(section(table.id, u"Heading"_s, heading));

    const Write write = onNode(writer);
    // A receipt table keeps these two in `topBorder` and `fullHeight`; the footer shows until
    // it is turned off.
    QList<QWidget *> style{edit_view::pair(
        tick(u"Show Tax"_s, table, &Node::topBorder, write),
        tick(u"Show Table Footer"_s, table.fullHeight.value_or(true), &Node::fullHeight, write))};
    const QList<std::pair<QString, QString>> groups{{u"headerStyle"_s, u"Header Style"_s},
                                                    {u"itemStyle"_s, u"Item style "_s},
                                                    {u"footerStyle"_s, u"Footer Style"_s}};
    for (const auto &[key, title] : groups) {
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        style.append(line);
        style.append(section(table.id, title, styleGroup(table, key, writer)));
    }
    column->addWidget(section(table.id, u"Table Style"_s, style));

    column->addWidget(section(table.id, u"Footer"_s, edit_view::footerFields(table, writer)));
}

// The columns of a heading group are written through the table, found by their ids.
Write onColumn(const Writer &table, const QString &columnId)
{
    return [table, columnId](std::function<void(Node &)> edit, bool tree, bool panel) {
        table.write(
            [columnId, edit](Node &t) {
                if (!t.children)
                    return;
                if (Node *c = findNode(*t.children, columnId))
                    edit(*c);
            },
            tree, panel);
    };
}

QWidget *columnEditor(const Node &head, std::function<void(const QString &)> titleHandler,
                      bool isArabic, const QString &tableId, std::function<void()> onWidth)
{
    StudioController *studio = studioNow();
    const Writer table{studio, tableId};
    const Write write = onColumn(table, head.id);
    const QList<TemplateValueModel> &catalogue =
        studio && studio->templateModel.get().type == u"InvoicePos"_s
            ? TableValueHelper::tableValueList()
            : TableValueHelper::kotTableList();
    auto *column = new QVBoxLayout;
    // Narrow margins: the card stands inside a section inside the panel.
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(8);
    column->addWidget(edit_view::textOf(u"Title "_s, head.title.value_or(QString()), false,
                                        [titleHandler](const QString &text) {
                                            if (titleHandler)
                                                titleHandler(text);
                                        }));
    if (isArabic)
        column->addWidget(edit_view::textOf(u"Title Arabic"_s, head.titleArabic.value_or(QString()),
                                            false, [write](const QString &text) {
                                                write([text](Node &c) { c.titleArabic = text; },
                                                      false, false);
                                            }));
    column->addWidget(edit_view::placeholderPicker(
        u"Value"_s, catalogue, knownValue(catalogue, head),
        [write](const QString &key) { write([key](Node &c) { c.value = key; }, false, false); },
        [write] { write([](Node &c) { c.value = QString(); }, false, true); }));
    column->addWidget(choice(u"Text Align"_s, PdfConfig::posTextAlignList(), head, &Node::textAlign,
                             u"Center"_s, write));
    // A receipt line is 12 units: a width outside 1 to 12 is not taken.
    QWidget *width = wholeNumber(u"Width"_s, head, write, false, 1, 12, std::move(onWidth));
    QWidget *remove = edit_view::removeColumnButton(studio, tableId, head.id);
    width->setMaximumWidth(80);
    // In a narrow pane "Remove" goes under "Width".
    column->addWidget(edit_view::pair(width, ui::widget(ui::row({ui::stretch(), remove}))));
    auto *card = ui::bordered(ui::widget(column));
    card->setObjectName(u"posColumnCard"_s);
    return card;
}

QCoro::Task<> addGroupHead(QPointer<StudioController> studio, QString tableId, QString groupId,
                           QWidget *context)
{
    if (!studio)
        co_return;
    studio->addWidget(0);
    auto head = std::make_shared<Node>(studio->getWidget());
    edit_view::askHeadingTitle(
        u"Add new heading"_s, context, [head](const QString &text) { head->title = text; },
        [studio, tableId, groupId, head] {
            if (!studio)
                return;
            onColumn(Writer{studio, tableId}, groupId)(
                [head](Node &group) {
                    if (group.children)
                        group.children->append(*head);
                },
                true, true);
            studio->addWidget(0);
        });
}

QWidget *headingGroup(const Node &group, bool isArabic, const QString &tableId,
                      std::function<void()> onWidth)
{
    const Writer table{studioNow(), tableId};
    QList<QWidget *> editors;
    for (const Node &child : group.children.value_or(QList<Node>{})) {
        const Write write = onColumn(table, child.id);
        if (QWidget *editor = getPosWidgetTableEdit(
                child,
                [write](const QString &text) {
                    write([text](Node &c) { c.title = text; }, false, false);
                },
                isArabic, tableId, onWidth))
            editors.append(editor);
    }
    auto *add =
        new IconButtonV2({.title = u"Add New Heading"_s, .icon = u":/assets/icons/plus.svg"_s});
    add->setObjectName(u"addGroupHeading"_s);
    add->setOnTap([studio = table.studio, tableId, id = group.id, add = QPointer<QWidget>(add)] {
        startTask(addGroupHead(studio, tableId, id, add));
    });
    editors.append(ui::widget(ui::row({ui::stretch(), add})));
    return section(group.id, u"Table Heading"_s, editors);
}

const QHash<QString, QString> &captions()
{
    static const QHash<QString, QString> names{
        {u"text"_s, u"Text"_s},
        {u"verticalSpace"_s, u"Vertical Space"_s},
        {u"horizontalSpace"_s, u"Horizontal Space"_s},
        {u"row"_s, u"   Row"_s},
        {u"table"_s, u"Table"_s},
        {u"taxTable"_s, u"Tax Table"_s},
        {u"taxSummary"_s, u"Tax Summary"_s},
        {u"qrcode"_s, u"QR Code"_s},
        {u"image"_s, u"Image"_s},
        {u"barcode"_s, u"Barcode"_s},
        {u"horizontalLine"_s, u"Horizontal Dash Line"_s},
        {u"posColumn"_s, u"   Text"_s},
        {u"rowV2"_s, u"Row V2"_s},
    };
    return names;
}

} // namespace pos_view
} // namespace

QWidget *getPosWidgetTableEdit(const TemplateWidgetModelV2 &column,
                               std::function<void(const QString &)> titleHandler, bool isArabic,
                               const QString &tableId, std::function<void()> onWidth)
{
    if (column.type == u"tbHead"_s)
        return pos_view::columnEditor(column, std::move(titleHandler), isArabic, tableId,
                                      std::move(onWidth));
    if (column.type == u"tablerow"_s)
        return pos_view::headingGroup(column, isArabic, tableId, std::move(onWidth));
    return nullptr;
}

QWidget *getEditPosWidgetFromJson(const TemplateWidgetModelV2 &node,
                                  std::function<void(const QString &)> titleHandler)
{
    using namespace pos_view;
    StudioController *studio = studioNow();
    const QString type = node.type.value_or(QString());
    const auto found = captions().constFind(type);
    if (!studio || found == captions().constEnd())
        return nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *box =
        edit_view::panelFrame(node, studio, *found, named_colours::nodeAccent(type), &column);
    const Writer writer{studio, node.id};
    const Write write = onNode(writer);
    if (type == u"text"_s) {
        column->addWidget(titleField({}, node, titleHandler));
        column->addWidget(edit_view::dropDown(
            u"Value Type"_s, {u"General"_s, u"Custom Field"_s}, node.valueType.value_or(QString()),
            [writer](const QString &v) {
                writer.write([v](Node &n) { n.valueType = v; }, false, true);
            },
            u"Select Value Type"_s));
        if (node.valueType == u"General"_s)
            column->addWidget(valuePicker(u"General Value"_s, node, studio, writer));
        else if (node.valueType == u"Custom Field"_s)
            column->addWidget(edit_view::customFieldRow(node, writer, u"Custom Field Value "_s));
        addTextGroup(column, node, write);
        column->addWidget(tick(u"Enable Suffix"_s, node, &Node::isTextSuffix, write));
    } else if (type == u"verticalSpace"_s) {
        column->addWidget(number(u"Height"_s, node, &Node::height, write, u"0"_s));
    } else if (type == u"horizontalSpace"_s) {
        column->addWidget(number(u"Width"_s, node, &Node::width, write, u"0"_s));
    } else if (type == u"row"_s) {
        column->addWidget(
            choice(u"X-Axis"_s, PdfConfig::columnYAxisList(), node, &Node::xAlignment, {}, write));
        column->addWidget(
            choice(u"Y-Axis"_s, PdfConfig::columnXAxisList(), node, &Node::yAlignment, {}, write));
    } else if (type == u"table"_s) {
        addTableForm(column, node, writer);
    } else if (type == u"qrcode"_s) {
        column->addWidget(titleField(u"URL"_s, node, titleHandler));
        column->addWidget(valuePicker(u"Value"_s, node, studio, writer));
        column->addWidget(edit_view::pair(choice(u"Size"_s, PdfConfig::posTextSizeList(), node,
                                                 &Node::posTextHeight, u"Size1"_s, write),
                                          choice(u"Type"_s, PdfConfig::posQrCodeType(), node,
                                                 &Node::posTextWidth, u"QRCorrection H"_s, write)));
        column->addWidget(choice(u"Alignment"_s, PdfConfig::posTextAlignList(), node,
                                 &Node::textAlign, u"Left"_s, write));
    } else if (type == u"image"_s) {
        column->addWidget(choice(u"Alignment"_s, PdfConfig::posTextAlignList(), node,
                                 &Node::textAlign, u"Left"_s, write));
        column->addWidget(edit_view::pair(number(u"Height"_s, node, &Node::height, write, u"0.0"_s),
                                          number(u"Width"_s, node, &Node::width, write, u"0.0"_s)));
    } else if (type == u"barcode"_s) {
        column->addWidget(titleField(u"Value"_s, node, titleHandler));
        column->addWidget(valuePicker(u"Data"_s, node, studio, writer));
        column->addWidget(choice(u"Font"_s, PdfConfig::posBarcodeFontList(), node, &Node::textFont,
                                 u"FontA"_s, write, false));
        column->addWidget(edit_view::pair(number(u"Height"_s, node, &Node::height, write),
                                          number(u"Width"_s, node, &Node::width, write)));
        // The barcode's text position is kept in `fillColor`.
        column->addWidget(
            edit_view::pair(choice(u"Alignment"_s, PdfConfig::posTextAlignList(), node,
                                   &Node::textAlign, u"Left"_s, write),
                            choice(u"Barcode Text"_s, PdfConfig::posBarcodeAlignList(), node,
                                   &Node::fillColor, u"Below"_s, write)));
    } else if (type == u"horizontalLine"_s) {
        column->addWidget(titleField(u"Label"_s, node, titleHandler));
        // The line's length in characters and the lines fed after it.
        column->addWidget(edit_view::pair(number(u"Length"_s, node, &Node::height, write),
                                          number(u"Line After"_s, node, &Node::width, write)));
    } else if (type == u"posColumn"_s) {
        column->addWidget(titleField({}, node, titleHandler));
        column->addWidget(
            wholeNumber(u"Flex"_s, node, write, true, 0, std::numeric_limits<qint64>::max()));
        column->addWidget(valuePicker(u"Value"_s, node, studio, writer));
        addTextGroup(column, node, write);
    } else if (type == u"rowV2"_s) {
        addRowV2(column, node, studio, writer, titleHandler);
    }
    return box;
}

qint64 receiptWidthTotal(const TemplateWidgetModelV2 &table)
{
    qint64 total = 0;
    for (const TemplateWidgetModelV2 &column :
         table.children.value_or(QList<TemplateWidgetModelV2>{}))
        if (column.type == u"tbHead"_s)
            total += column.flex.value_or(1);
    return total;
}

std::optional<QString> receiptWidthProblem(const TemplateModel &templateModel)
{
    std::optional<QString> problem;
    std::function<void(const QList<TemplateWidgetModelV2> &)> walk =
        [&](const QList<TemplateWidgetModelV2> &nodes) {
            for (const TemplateWidgetModelV2 &n : nodes) {
                if (problem)
                    return;
                if (n.type == u"table"_s && n.children) {
                    const qint64 total = receiptWidthTotal(n);
                    if (total != 12)
                        problem = u"The column widths of a table add up to %1; a receipt line "
                                  u"takes 12."_s.arg(total);
                    continue;
                }
                if (n.children)
                    walk(*n.children);
            }
        };
    walk(templateModel.widgetLinesV2);
    return problem;
}

} // namespace design_studio
