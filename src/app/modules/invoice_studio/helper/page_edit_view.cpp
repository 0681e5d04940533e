#include "app/modules/invoice_studio/helper/page_edit_view.h"

#include "app/modules/design_studio/helper/edit_view_parts.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/helper/legacy_panel_parts.h"
#include "app/modules/invoice_studio/helper/legacy_table_panel.h"
#include "app/session/pdf_config.h"
#include "app/theme/node_tones.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/removable_chips.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace parts = design_studio::edit_view;

namespace invoice_studio {

namespace {

using Node = TemplateWidgetModel;
using panel::choice;
using panel::ColourEffects;
using panel::colourOf;
using panel::flagOf;
using panel::frame;
using panel::knownValue;
using panel::Look;
using panel::numberOf;
using panel::Writer;

// The header and the stripe of a node type's panel on a page and on a receipt; none where the
// kind of template has no panel for the type. On a page a GST breakup, a vertical space and a
// dash line take the stripes of a text, a horizontal space and a barcode, on a receipt the dash
// line too takes the barcode's: as the older designer has always drawn them.
std::optional<Look> lookOf(const QString &type, bool receipt)
{
    struct Kind
    {
        QString header;
        std::optional<QRgb> page;
        std::optional<QRgb> receipt;
        bool boldHeader = false;
        bool faded = false;
    };
    namespace tone = NodeTone;
    constexpr std::optional<QRgb> none;
    static const QHash<QString, Kind> kinds{
        {u"text"_s, {u"   Text"_s, tone::text, tone::text}},
        {u"posColumn"_s, {u"   Text"_s, none, tone::posColumn}},
        {u"gstPercentageBreakup"_s, {u"GST Breakup (%)"_s, tone::text, none}},
        {u"priceCode"_s, {u"   Price Code"_s, tone::priceCode, tone::priceCode}},
        {u"rotation"_s, {u"Rotation"_s, tone::rotation, none}},
        {u"horizontalSpace"_s,
         {u"Horizontal Space"_s, tone::horizontalSpace, tone::horizontalSpace}},
        {u"verticalSpace"_s, {u"Vertical Space"_s, tone::horizontalSpace, tone::verticalSpace}},
        {u"row"_s, {u"   Row"_s, tone::row, tone::row}},
        {u"column"_s, {u"   Column"_s, tone::column, tone::column}},
        {u"rowV2"_s, {u"   Row V2"_s, none, tone::rowV2}},
        {u"container"_s, {u"Container"_s, tone::container, tone::container, true}},
        {u"flexible"_s, {u"Flexible"_s, tone::flexible, tone::flexible}},
        {u"table"_s, {u"Table"_s, tone::table, tone::table, false, true}},
        {u"taxTable"_s, {u"Tax Table"_s, tone::taxTable, tone::taxTable}},
        {u"taxSummary"_s, {u"Tax Summary"_s, none, tone::taxSummary}},
        {u"qrcode"_s, {u"  QR Code"_s, tone::qrcode, tone::qrcode}},
        {u"image"_s, {u"  Image"_s, tone::image, tone::image}},
        {u"icon"_s, {u"  Icon"_s, tone::icon, tone::icon}},
        {u"barcode"_s, {u"  Barcode"_s, tone::barcode, tone::barcode}},
        {u"horizontalLine"_s, {u"  Horizontal Dash Line"_s, tone::barcode, tone::barcode}},
    };
    const auto found = kinds.constFind(type);
    if (found == kinds.constEnd())
        return std::nullopt;
    const std::optional<QRgb> stripe = receipt ? found->receipt : found->page;
    if (!stripe)
        return std::nullopt;
    return Look{found->header, *stripe, found->boldHeader, found->faded};
}

// The paging flags: "Fixed" ticked takes "Last Page" and "Tax Page" off; either of those ticked
// takes "Fixed" off. Unticking changes the one flag.
void addPagingFlags(QVBoxLayout *column, const Node &node, const Writer &writer, QWidget *beside)
{
    QCheckBox *fixed = flagOf(u"Fixed"_s, node, &Node::fixed, writer, [](Node &n, bool on) {
        if (on)
            n.isLastPage = n.isTaxPage = false;
    });
    column->addWidget(parts::pair(beside, fixed));
    const auto unfix = [](Node &n, bool on) {
        if (on)
            n.fixed = false;
    };
    column->addWidget(parts::pair(flagOf(u"Last Page"_s, node, &Node::isLastPage, writer, unfix),
                                  flagOf(u"Tax Page"_s, node, &Node::isTaxPage, writer, unfix)));
}

// The node's title as typed, handed on at each keystroke: the tree follows it while the panel
// stays, so the field keeps its focus.
CustomTextField *titleInput(const Node &node, const TitleHandler &onTitle, const QString &name)
{
    auto *title = new CustomTextField({.title = QString(),
                                       .initvalue = node.title.value_or(QString()),
                                       .onChanged = [onTitle](const QString &text) {
                                           if (onTitle)
                                               onTitle(text);
                                       }});
    title->setObjectName(name);
    return title;
}

QWidget *titleField(const QString &caption, const Node &node, const TitleHandler &onTitle)
{
    return parts::titled(titleInput(node, onTitle, caption), caption);
}

QWidget *valueOf(const QString &caption, const Node &node, LegacyDesignController *designer,
                 const Writer &writer)
{
    return parts::placeholderPicker(
        caption, designer->valueList, knownValue(designer->valueList, node),
        [writer](const QString &key) { writer.write([key](Node &n) { n.value = key; }); },
        [writer] { writer.write([](Node &n) { n.value = QString(); }, false, true); });
}

QWidget *sizes(const Node &node, const Writer &writer)
{
    return parts::pair(numberOf(u"Height"_s, node, &Node::height, writer, u"null"_s),
                       numberOf(u"Width"_s, node, &Node::width, writer, u"null"_s));
}

// The icon's name; a choice renders the preview again and redraws.
QWidget *iconChoice(const Node &node, const Writer &writer)
{
    const QStringList icons = PdfConfig::iconNameList();
    return parts::dropDown(u"Icon"_s, icons, node.value.value_or(icons.value(0)),
                           [writer](const QString &v) {
                               writer.write([v](Node &n) { n.value = v; });
                               if (writer.designer) {
                                   startTask(writer.designer->getData());
                                   writer.designer->templateModel.refresh();
                               }
                           });
}

void addContainerControls(QVBoxLayout *column, const Node &node, const Writer &writer)
{
    column->addWidget(
        parts::pair(numberOf(u"Height"_s, node, &Node::height, writer, u"null"_s, true),
                    flagOf(u"Full Height"_s, node, &Node::fullHeight, writer)));
    column->addWidget(parts::pair(numberOf(u"Width"_s, node, &Node::width, writer, u"null"_s, true),
                                  flagOf(u"Full Width"_s, node, &Node::fullWidth, writer)));
    addPagingFlags(column, node, writer,
                   numberOf(u"Boarder Width"_s, node, &Node::boarderWidth, writer, u"null"_s));
    column->addWidget(parts::pair(numberOf(u"Padding ⬅️"_s, node, &Node::leftPadding, writer),
                                  numberOf(u"Padding →"_s, node, &Node::rightPadding, writer)));
    column->addWidget(
        parts::pair(numberOf(u"Padding ⬆️"_s, node, &Node::topPadding, writer),
                    numberOf(u"Padding ⬇️"_s, node, &Node::bottomPadding, writer)));
    column->addWidget(parts::pair(numberOf(u"Margin Left"_s, node, &Node::leftMargin, writer),
                                  numberOf(u"Margin Right"_s, node, &Node::rightMargin, writer)));
    column->addWidget(parts::pair(numberOf(u"Margin Top"_s, node, &Node::topMargin, writer),
                                  numberOf(u"Margin Bottom"_s, node, &Node::bottomMargin, writer)));
    column->addWidget(numberOf(u"Border Radius"_s, node, &Node::borderRadius, writer));
    column->addWidget(parts::pair(flagOf(u"Left Border"_s, node, &Node::leftBorder, writer),
                                  flagOf(u"Right Border"_s, node, &Node::rightBorder, writer)));
    column->addWidget(parts::pair(flagOf(u"Top Border"_s, node, &Node::topBorder, writer),
                                  flagOf(u"Bottom Border"_s, node, &Node::bottomBorder, writer)));
    column->addWidget(colourOf(u"Fill Color"_s, node, &Node::fillColor, writer, {}));
    column->addWidget(colourOf(u"Boarder Color"_s, node, &Node::color, writer, {}));
}

// "Flex": the node's share, 1 while unset; a text that is no whole number keeps the share.
QWidget *flexField(const Node &node, const Writer &writer)
{
    return parts::textOf(u"Flex"_s, QString::number(node.flex.value_or(1)), false,
                         [writer](const QString &text) {
                             bool ok = false;
                             const qint64 value = text.toLongLong(&ok);
                             if (ok)
                                 writer.write([value](Node &n) { n.flex = value; });
                         });
}

void addTextControls(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
                     const Writer &writer, const TitleHandler &onTitle,
                     ColourEffects colour = {.redraw = true})
{
    CustomTextField *title = titleInput(node, onTitle, u"nodeTitle"_s);
    column->addWidget(title);
    column->addWidget(valueOf(u"Value"_s, node, designer, writer));
    QCheckBox *bold =
        parts::checkBox(u"Font Bold"_s, node.fullWidth.value_or(false), [writer](bool on) {
            writer.write([on](Node &n) { n.fullWidth = on; }, true, true);
        });
    column->addWidget(parts::pair(numberOf(u"Font size"_s, node, &Node::size, writer), bold));
    column->addWidget(choice(u"Font"_s, QStringList{u"Default"_s} + PdfConfig::fontNameList(),
                             node.fillColor.value_or(u"Default"_s), &Node::fillColor, writer));
    column->addWidget(choice(u"Font Style"_s, {u"Normal"_s, u"Italic"_s},
                             node.yAlignment.value_or(u"Normal"_s), &Node::yAlignment, writer));
    column->addWidget(choice(u"Text Align"_s, PdfConfig::textAlignmentList(),
                             node.xAlignment.value_or(u"Default"_s), &Node::xAlignment, writer));
    column->addWidget(choice(u"Text TextDirection"_s, PdfConfig::textDirectionList(),
                             node.boarderColor.value_or(u"LTR"_s), &Node::boarderColor, writer));
    column->addWidget(numberOf(u"Letter Spacing"_s, node, &Node::topMargin, writer));
    column->addWidget(colourOf(u"Font Color"_s, node, &Node::color, writer, colour));
}

const QStringList mainAxis{u"Start"_s,        u"End"_s,         u"Center"_s,
                           u"SpaceBetween"_s, u"SpaceAround"_s, u"SpaceEvenly"_s};
const QStringList crossAxis{u"Start"_s, u"End"_s, u"Center"_s, u"Stretch"_s};

// The controls of the nodes that lay others out or space them, alike on a page and on a
// receipt: the spaces, a container, a flexible, a row and a column. False for any other type.
bool addLayoutControls(QVBoxLayout *column, const Node &node, const Writer &writer)
{
    const QString type = node.type.value_or(QString());
    if (type == u"verticalSpace"_s) {
        column->addWidget(numberOf(QString(), node, &Node::height, writer, u"0"_s));
    } else if (type == u"horizontalSpace"_s) {
        column->addWidget(numberOf(QString(), node, &Node::width, writer, u"0"_s));
    } else if (type == u"container"_s) {
        addContainerControls(column, node, writer);
    } else if (type == u"flexible"_s) {
        addPagingFlags(column, node, writer, flexField(node, writer));
    } else if (type == u"row"_s || type == u"column"_s) {
        // A row's main axis runs along X, a column's along Y; each shows its main axis first.
        const bool row = type == u"row"_s;
        const panel::TextField main = row ? &Node::xAlignment : &Node::yAlignment;
        const panel::TextField cross = row ? &Node::yAlignment : &Node::xAlignment;
        column->addWidget(choice(row ? u"X-Axis"_s : u"Y-Axis"_s, mainAxis,
                                 (node.*main).value_or(QString()), main, writer));
        column->addWidget(choice(row ? u"Y-Axis"_s : u"X-Axis"_s, crossAxis,
                                 (node.*cross).value_or(QString()), cross, writer));
    } else {
        return false;
    }
    return true;
}

using Controls = void (*)(QVBoxLayout *, const Node &, LegacyDesignController *, const Writer &,
                          const TitleHandler &);

// The panel of `node` in a page's or a receipt's template: the box of its type's look, the
// controls a page and a receipt share, else the kind's own `controls`. Null for a type the kind
// has no panel for.
QWidget *panelOf(const Node &node, LegacyDesignController *designer, const TitleHandler &onTitle,
                 bool receipt, Controls controls)
{
    if (!designer || !node.type)
        return nullptr;
    const std::optional<Look> look = lookOf(*node.type, receipt);
    if (!look)
        return nullptr;
    const Writer writer{designer, node.id};
    QVBoxLayout *column = nullptr;
    QWidget *panel = frame(node, designer, *look, &column);
    if (!addLayoutControls(column, node, writer))
        controls(column, node, designer, writer, onTitle);
    return panel;
}

// The controls of a page node that no receipt node shares.
void addPageControls(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
                     const Writer &writer, const TitleHandler &onTitle)
{
    const QString type = node.type.value_or(QString());
    if (type == u"text"_s || type == u"priceCode"_s) {
        addTextControls(column, node, designer, writer, onTitle);
    } else if (type == u"rotation"_s) {
        column->addWidget(numberOf(u"Angle"_s, node, &Node::borderRadius, writer, u"0"_s));
    } else if (type == u"qrcode"_s) {
        column->addWidget(titleField(u"URL"_s, node, onTitle));
        column->addWidget(valueOf(u"Value"_s, node, designer, writer));
        column->addWidget(sizes(node, writer));
    } else if (type == u"image"_s || type == u"icon"_s) {
        column->addWidget(sizes(node, writer));
        if (type == u"icon"_s)
            column->addWidget(iconChoice(node, writer));
    } else if (type == u"barcode"_s) {
        column->addWidget(titleField(u"Value"_s, node, onTitle));
        column->addWidget(valueOf(u"Data"_s, node, designer, writer));
        column->addWidget(parts::dropDown(
            u"Type"_s, designer->barcodeTypes, node.color.value_or(u"Code128"_s),
            [writer](const QString &v) { writer.write([v](Node &n) { n.color = v; }); }));
        column->addWidget(sizes(node, writer));
        column->addWidget(flagOf(u"Show Text"_s, node, &Node::topBorder, writer));
    } else if (type == u"horizontalLine"_s) {
        column->addWidget(sizes(node, writer));
        column->addWidget(colourOf(u"Color"_s, node, &Node::color, writer, {}));
    } else if (type == u"table"_s) {
        addPageTableSections(column, node, designer);
    } else if (type == u"gstPercentageBreakup"_s) {
        addGstBreakupSections(column, node, designer);
    }
}

} // namespace

QWidget *getEditWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                               TitleHandler onTitle)
{
    return panelOf(node, designer, onTitle, false, addPageControls);
}

namespace {

void addReceiptStyles(QVBoxLayout *column, const Node &node, const Writer &writer,
                      bool unsetTicked = false)
{
    for (QWidget *row : panel::receiptStyleRows(node, writer, unsetTicked))
        column->addWidget(row);
}

QWidget *plusButton(const QString &name, std::function<void()> onTap)
{
    auto *plus = new QPushButton(u"+"_s);
    plus->setObjectName(name);
    plus->setAccessibleName(u"Add"_s);
    plus->setFixedWidth(36);
    QObject::connect(plus, &QPushButton::clicked, plus, std::move(onTap));
    return plus;
}

// A receipt line made of parts: texts and placeholders, joined by the separator.
void addRowV2(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
              const Writer &writer, const TitleHandler &onTitle)
{
    // Moves the title or the value into the parts and empties it; an empty one adds nothing.
    const auto moveIn = [writer](std::optional<QString> Node::*field) {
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
    CustomTextField *text = titleInput(node, onTitle, u"Text"_s);
    column->addWidget(
        ui::widget(ui::row({ui::Item(parts::titled(text, u"Text"_s)).grow(1),
                            plusButton(u"addTitle"_s, [moveIn] { moveIn(&Node::title); })})));
    QWidget *picker = parts::placeholderPicker(
        u"Value"_s, designer->valueList, knownValue(designer->valueList, node),
        [writer](const QString &key) { writer.write([key](Node &n) { n.value = key; }); }, {});
    // The plus takes the place of the picker's clear button.
    if (auto *clear = picker->findChild<QWidget *>(u"clearValue"_s))
        clear->hide();
    column->addWidget(
        ui::widget(ui::row({ui::Item(picker).grow(1),
                            plusButton(u"addValue"_s, [moveIn] { moveIn(&Node::value); })})));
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
    column->addWidget(parts::textOf(u"Separator"_s, node.title2.value_or(QString()), false,
                                    [writer](const QString &typed) {
                                        // An emptied separator keeps the one it had.
                                        if (!typed.isEmpty())
                                            writer.write([typed](Node &n) { n.title2 = typed; });
                                    }));
    addReceiptStyles(column, node, writer, true);
}

// Sizes of a receipt picture shown with two decimals ("50.00"); unset "0.0".
QWidget *twoDecimals(const QString &caption, const Node &node, panel::DoubleField field,
                     const Writer &writer)
{
    QWidget *made = numberOf(caption, node, field, writer);
    if (const std::optional<double> value = node.*field) {
        if (auto *input = made->findChild<CustomTextField *>(caption)) {
            QLineEdit *line = input->input()->lineEdit();
            const QSignalBlocker quiet(line);
            line->setText(QString::number(*value, 'f', 2));
        }
    }
    return made;
}

void addReceiptPictures(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
                        const Writer &writer, const TitleHandler &onTitle)
{
    const QString type = node.type.value_or(QString());
    const QString left = u"Left"_s;
    if (type == u"qrcode"_s) {
        column->addWidget(titleField(u"URL"_s, node, onTitle));
        column->addWidget(valueOf(u"Value"_s, node, designer, writer));
        column->addWidget(parts::pair(
            choice(u"Size"_s, PdfConfig::posTextSizeList(), node.textHeight.value_or(u"Size1"_s),
                   &Node::textHeight, writer),
            choice(u"Type"_s, PdfConfig::posQrCodeType(),
                   node.textWidth.value_or(u"QRCorrection H"_s), &Node::textWidth, writer)));
        column->addWidget(choice(u"Alignment"_s, PdfConfig::posTextAlignList(),
                                 node.color.value_or(left), &Node::color, writer));
    } else if (type == u"image"_s) {
        column->addWidget(choice(u"Alignment"_s, PdfConfig::posTextAlignList(),
                                 node.color.value_or(left), &Node::color, writer));
        column->addWidget(parts::pair(twoDecimals(u"Height"_s, node, &Node::height, writer),
                                      twoDecimals(u"Width"_s, node, &Node::width, writer)));
    } else if (type == u"icon"_s) {
        column->addWidget(sizes(node, writer));
        column->addWidget(iconChoice(node, writer));
    } else if (type == u"barcode"_s) {
        column->addWidget(titleField(u"Value"_s, node, onTitle));
        column->addWidget(valueOf(u"Data"_s, node, designer, writer));
        // The font and the alignment share `color`: the last choice is what prints.
        column->addWidget(choice(u"Font"_s, PdfConfig::posBarcodeFontList(),
                                 node.color.value_or(u"FontA"_s), &Node::color, writer, false));
        column->addWidget(sizes(node, writer));
        column->addWidget(
            parts::pair(choice(u"Alignment"_s, PdfConfig::posTextAlignList(),
                               node.color.value_or(left), &Node::color, writer),
                        choice(u"Barcode Text"_s, PdfConfig::posBarcodeAlignList(),
                               node.fillColor.value_or(u"Below"_s), &Node::fillColor, writer)));
    } else if (type == u"horizontalLine"_s) {
        column->addWidget(titleField(u"Label"_s, node, onTitle));
        column->addWidget(
            parts::pair(numberOf(u"Length"_s, node, &Node::height, writer, QString()),
                        numberOf(u"Line After"_s, node, &Node::width, writer, u"null"_s)));
    }
}

void addReceiptText(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
                    const Writer &writer, const TitleHandler &onTitle, bool withFlex)
{
    CustomTextField *title = titleInput(node, onTitle, u"nodeTitle"_s);
    column->addWidget(title);
    if (withFlex)
        column->addWidget(flexField(node, writer));
    column->addWidget(valueOf(u"Value"_s, node, designer, writer));
    addReceiptStyles(column, node, writer);
}

// The controls of a receipt node that no page node shares.
void addReceiptControls(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
                        const Writer &writer, const TitleHandler &onTitle)
{
    const QString type = node.type.value_or(QString());
    if (type == u"text"_s || type == u"posColumn"_s) {
        addReceiptText(column, node, designer, writer, onTitle, type == u"posColumn"_s);
    } else if (type == u"rowV2"_s) {
        addRowV2(column, node, designer, writer, onTitle);
    } else if (type == u"priceCode"_s) {
        // Nothing of a price code prints on a receipt: its colour is only kept.
        addTextControls(column, node, designer, writer, onTitle, {.quiet = true});
    } else if (type == u"table"_s) {
        addReceiptTableSections(column, node, designer);
    } else {
        addReceiptPictures(column, node, designer, writer, onTitle);
    }
}

} // namespace

QWidget *getEditPosWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                                  TitleHandler onTitle)
{
    return panelOf(node, designer, onTitle, true, addReceiptControls);
}

} // namespace invoice_studio
