#include "app/modules/invoice_studio/helper/page_edit_view.h"

#include "app/modules/design_studio/helper/edit_view_parts.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/session/pdf_config.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/layout_builder.h"

#include <QCheckBox>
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

// The panel's writes go to the node of `id` in the designer's copy; `redraw` tells the views of
// the template, `reselect` builds the panel again.
struct Writer
{
    QPointer<LegacyDesignController> designer;
    QString id;

    void write(const std::function<void(Node &)> &edit, bool redraw = false,
               bool reselect = false) const
    {
        if (!designer)
            return;
        {
            const QSignalBlocker quietTemplate(&designer->templateModel);
            const QSignalBlocker quietSelection(&designer->selectedWidget);
            designer->editNode(id, edit);
        }
        if (redraw)
            designer->templateModel.refresh();
        if (reselect)
            designer->selectedWidget.refresh();
    }
};

// The box: the type's stripe over the first 2 % of its width, the pane's colour after.
class LegacyPanelBox : public QWidget
{
public:
    explicit LegacyPanelBox(QColor stripe)
        : m_stripe(stripe)
    {
        setObjectName(u"nodePanel"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 6, 6);
        const QColor pane =
            ThemeHelper::isDark() ? QColor::fromRgba(0xFF142438) : QColor(Qt::white);
        QLinearGradient fill(0, 0, width(), 0);
        fill.setColorAt(0, m_stripe);
        fill.setColorAt(0.02, m_stripe);
        fill.setColorAt(0.0201, pane);
        fill.setColorAt(1, pane);
        p.fillPath(box, fill);
    }

private:
    QColor m_stripe;
};

struct Look
{
    QString header;
    QRgb stripe;
    bool boldHeader = false;
};

std::optional<Look> lookOf(const QString &type)
{
    static const QHash<QString, Look> looks{
        {u"text"_s, {u"   Text"_s, 0xFF004DBE}},
        {u"priceCode"_s, {u"   Price Code"_s, 0xFF021938}},
        {u"rotation"_s, {u"Rotation"_s, 0xFF047359}},
        {u"horizontalSpace"_s, {u"Horizontal Space"_s, 0xFFC23E9C}},
        {u"verticalSpace"_s, {u"Vertical Space"_s, 0xFFC23E9C}},
        {u"row"_s, {u"   Row"_s, 0xFF08CC87}},
        {u"column"_s, {u"   Column"_s, 0xFFCC5E2F}},
        {u"taxTable"_s, {u"Tax Table"_s, 0xFFFF3C4B}},
        {u"container"_s, {u"Container"_s, 0xFF6236C2, true}},
        {u"flexible"_s, {u"Flexible"_s, 0xFF93C236}},
        {u"qrcode"_s, {u"  QR Code"_s, 0xBA43423A}},
        {u"image"_s, {u"  Image"_s, 0xAB802974}},
        {u"icon"_s, {u"  Icon"_s, 0xFFD8006F}},
        {u"barcode"_s, {u"  Barcode"_s, 0xFFD89B00}},
        {u"horizontalLine"_s, {u"  Horizontal Dash Line"_s, 0xFFD89B00}},
    };
    const auto found = looks.constFind(type);
    if (found == looks.constEnd())
        return std::nullopt;
    return *found;
}

QWidget *frame(const Node &node, LegacyDesignController *designer, const Look &look,
               QVBoxLayout **content)
{
    auto *box = new LegacyPanelBox(QColor::fromRgba(look.stripe));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(14, 8, 8, 10);
    column->setSpacing(8);
    auto *header = new CustomText(look.header, CustomText::style(15, look.boldHeader ? 700 : 600));
    header->setObjectName(u"panelHeader"_s);
    auto *remove = new QPushButton(u"✕"_s);
    remove->setObjectName(u"deleteNode"_s);
    remove->setAccessibleName(u"Delete"_s);
    remove->setFlat(true);
    remove->setStyleSheet(u"color: %1;"_s.arg(ThemeHelper::roles().danger.name()));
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

using DoubleField = std::optional<double> Node::*;

QWidget *numberOf(const QString &caption, const Node &node, DoubleField field, const Writer &writer,
                  const QString &missing = u"0.0"_s, bool reselect = false)
{
    QWidget *shown = parts::numberField(
        caption, node.*field, false,
        [writer, field, reselect](double v) {
            writer.write([field, v](Node &n) { n.*field = v; }, false, reselect);
        },
        missing);
    // A number field takes no letters: an unset size shows "null" greyed, as its hint.
    if (!(node.*field) && missing == u"null"_s) {
        if (auto *input = shown->findChild<CustomTextField *>(caption))
            input->input()->lineEdit()->setPlaceholderText(missing);
    }
    return shown;
}

using FlagField = std::optional<bool> Node::*;

// A tick of `field`, unticked while unset; `also` changes what goes with it.
QCheckBox *flagOf(const QString &caption, const Node &node, FlagField field, const Writer &writer,
                  std::function<void(Node &, bool)> also = {})
{
    return parts::checkBox(caption, (node.*field).value_or(false), [writer, field, also](bool on) {
        writer.write(
            [field, on, also](Node &n) {
                n.*field = on;
                if (also)
                    also(n, on);
            },
            true, true);
    });
}

// A colour row of `field`: "null" while unset; a pick draws again and redraws the colour rows.
QWidget *colourOf(const QString &caption, const Node &node, std::optional<QString> Node::*field,
                  const Writer &writer, bool redraw)
{
    return parts::colourRow(
        caption, (node.*field).value_or(u"null"_s), [writer, field, redraw](const QString &colour) {
            // The wheel left alone answers what it was given.
            if (colour == u"null"_s)
                return;
            writer.write([field, colour](Node &n) { n.*field = colour; }, redraw);
            if (writer.designer) {
                startTask(writer.designer->getData());
                writer.designer->colorRefresh.refresh();
            }
        });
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

QWidget *titleField(const QString &caption, const Node &node, const TitleHandler &onTitle)
{
    auto *title = new CustomTextField({.title = QString(),
                                       .initvalue = node.title.value_or(QString()),
                                       .onChanged = [onTitle](const QString &text) {
                                           if (onTitle)
                                               onTitle(text);
                                       }});
    title->setObjectName(caption);
    return parts::titled(title, caption);
}

QWidget *valueOf(const QString &caption, const Node &node, LegacyDesignController *designer,
                 const Writer &writer)
{
    return parts::placeholderPicker(
        caption, designer->valueList, node.value.value_or(QString()),
        [writer](const QString &key) { writer.write([key](Node &n) { n.value = key; }); },
        [writer] { writer.write([](Node &n) { n.value = QString(); }, false, true); });
}

QWidget *sizes(const Node &node, const Writer &writer)
{
    return parts::pair(numberOf(u"Height"_s, node, &Node::height, writer, u"null"_s),
                       numberOf(u"Width"_s, node, &Node::width, writer, u"null"_s));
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
    column->addWidget(colourOf(u"Fill Color"_s, node, &Node::fillColor, writer, false));
    column->addWidget(colourOf(u"Boarder Color"_s, node, &Node::color, writer, false));
}

void addFlexibleControls(QVBoxLayout *column, const Node &node, const Writer &writer)
{
    auto *flex = parts::textOf(u"Flex"_s, QString::number(node.flex.value_or(1)), false,
                               [writer](const QString &text) {
                                   bool ok = false;
                                   const qint64 value = text.toLongLong(&ok);
                                   // A text that is no whole number keeps the flex.
                                   if (ok)
                                       writer.write([value](Node &n) { n.flex = value; });
                               });
    addPagingFlags(column, node, writer, flex);
}

QWidget *choice(const QString &caption, const QStringList &options, const QString &current,
                std::optional<QString> Node::*field, const Writer &writer)
{
    return parts::dropDown(caption, options, current, [writer, field](const QString &v) {
        writer.write([field, v](Node &n) { n.*field = v; }, true);
    });
}

void addTextControls(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
                     const Writer &writer, const TitleHandler &onTitle)
{
    // The tree shows the title as it is typed; the panel stays, so the field keeps its focus.
    auto *title = new CustomTextField({.title = QString(),
                                       .initvalue = node.title.value_or(QString()),
                                       .onChanged = [onTitle](const QString &text) {
                                           if (onTitle)
                                               onTitle(text);
                                       }});
    title->setObjectName(u"nodeTitle"_s);
    column->addWidget(title);
    column->addWidget(parts::placeholderPicker(
        u"Value"_s, designer->valueList, node.value.value_or(QString()),
        [writer](const QString &key) { writer.write([key](Node &n) { n.value = key; }); },
        [writer] { writer.write([](Node &n) { n.value = QString(); }, false, true); }));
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
    column->addWidget(colourOf(u"Font Color"_s, node, &Node::color, writer, true));
}

const QStringList mainAxis{u"Start"_s,        u"End"_s,         u"Center"_s,
                           u"SpaceBetween"_s, u"SpaceAround"_s, u"SpaceEvenly"_s};
const QStringList crossAxis{u"Start"_s, u"End"_s, u"Center"_s, u"Stretch"_s};

} // namespace

QWidget *getEditWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                               TitleHandler onTitle)
{
    if (!designer || !node.type)
        return nullptr;
    const QString &type = *node.type;
    const std::optional<Look> look = lookOf(type);
    if (!look)
        return nullptr;
    const Writer writer{designer, node.id};
    QVBoxLayout *column = nullptr;
    QWidget *panel = frame(node, designer, *look, &column);
    if (type == u"text"_s || type == u"priceCode"_s) {
        addTextControls(column, node, designer, writer, onTitle);
    } else if (type == u"verticalSpace"_s) {
        column->addWidget(numberOf(QString(), node, &Node::height, writer, u"0"_s));
    } else if (type == u"horizontalSpace"_s) {
        column->addWidget(numberOf(QString(), node, &Node::width, writer, u"0"_s));
    } else if (type == u"rotation"_s) {
        column->addWidget(numberOf(u"Angle"_s, node, &Node::borderRadius, writer, u"0"_s));
    } else if (type == u"container"_s) {
        addContainerControls(column, node, writer);
    } else if (type == u"flexible"_s) {
        addFlexibleControls(column, node, writer);
    } else if (type == u"qrcode"_s) {
        column->addWidget(titleField(u"URL"_s, node, onTitle));
        column->addWidget(valueOf(u"Value"_s, node, designer, writer));
        column->addWidget(sizes(node, writer));
    } else if (type == u"image"_s || type == u"icon"_s) {
        column->addWidget(sizes(node, writer));
        if (type == u"icon"_s) {
            const QStringList icons = PdfConfig::iconNameList();
            column->addWidget(parts::dropDown(u"Icon"_s, icons, node.value.value_or(icons.value(0)),
                                              [writer](const QString &v) {
                                                  writer.write([v](Node &n) { n.value = v; });
                                                  if (writer.designer)
                                                      startTask(writer.designer->getData());
                                                  if (writer.designer)
                                                      writer.designer->templateModel.refresh();
                                              }));
        }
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
        column->addWidget(colourOf(u"Color"_s, node, &Node::color, writer, false));
    } else if (type == u"row"_s) {
        column->addWidget(choice(u"X-Axis"_s, mainAxis, node.xAlignment.value_or(QString()),
                                 &Node::xAlignment, writer));
        column->addWidget(choice(u"Y-Axis"_s, crossAxis, node.yAlignment.value_or(QString()),
                                 &Node::yAlignment, writer));
    } else if (type == u"column"_s) {
        column->addWidget(choice(u"Y-Axis"_s, mainAxis, node.yAlignment.value_or(QString()),
                                 &Node::yAlignment, writer));
        column->addWidget(choice(u"X-Axis"_s, crossAxis, node.xAlignment.value_or(QString()),
                                 &Node::xAlignment, writer));
    }
    return panel;
}

namespace {

std::optional<Look> posLookOf(const QString &type)
{
    static const QHash<QString, Look> looks{
        {u"text"_s, {u"   Text"_s, 0xFF004DBE}},
        {u"posColumn"_s, {u"   Text"_s, 0xFFCC5E2F}},
        {u"verticalSpace"_s, {u"Vertical Space"_s, 0xFF08B3CC}},
        {u"horizontalSpace"_s, {u"Horizontal Space"_s, 0xFFC23E9C}},
        {u"row"_s, {u"   Row"_s, 0xFF08CC87}},
        {u"column"_s, {u"   Column"_s, 0xFFCC5E2F}},
        {u"container"_s, {u"Container"_s, 0xFF6236C2, true}},
        {u"flexible"_s, {u"Flexible"_s, 0xFF93C236}},
        {u"taxTable"_s, {u"Tax Table"_s, 0xFFFF3C4B}},
        {u"taxSummary"_s, {u"Tax Summary"_s, 0xFF690A53}},
    };
    const auto found = looks.constFind(type);
    if (found == looks.constEnd())
        return std::nullopt;
    return *found;
}

// The receipt line's printer styles: sizes, font, bold, alignment, underline, reverse, turn.
void addReceiptStyles(QVBoxLayout *column, const Node &node, const Writer &writer)
{
    column->addWidget(
        parts::pair(choice(u"Height"_s, PdfConfig::posTextSizeList(),
                           node.textHeight.value_or(u"Size1"_s), &Node::textHeight, writer),
                    choice(u"Width"_s, PdfConfig::posTextSizeList(),
                           node.textWidth.value_or(u"Size1"_s), &Node::textWidth, writer)));
    column->addWidget(
        parts::pair(choice(u"Font Type"_s, PdfConfig::posTextFontList(),
                           node.yAlignment.value_or(u"FontA"_s), &Node::yAlignment, writer),
                    flagOf(u"Text Bold"_s, node, &Node::fullWidth, writer)));
    column->addWidget(parts::pair(choice(u"Alignment"_s, PdfConfig::posTextAlignList(),
                                         node.color.value_or(u"Left"_s), &Node::color, writer),
                                  flagOf(u"Under Line"_s, node, &Node::bottomBorder, writer)));
    column->addWidget(parts::pair(flagOf(u"Reverse"_s, node, &Node::leftBorder, writer),
                                  flagOf(u"Turn 90"_s, node, &Node::rightBorder, writer)));
}

void addReceiptText(QVBoxLayout *column, const Node &node, LegacyDesignController *designer,
                    const Writer &writer, const TitleHandler &onTitle, bool withFlex)
{
    auto *title = new CustomTextField({.title = QString(),
                                       .initvalue = node.title.value_or(QString()),
                                       .onChanged = [onTitle](const QString &text) {
                                           if (onTitle)
                                               onTitle(text);
                                       }});
    title->setObjectName(u"nodeTitle"_s);
    column->addWidget(title);
    if (withFlex) {
        column->addWidget(parts::textOf(u"Flex"_s, QString::number(node.flex.value_or(1)), false,
                                        [writer](const QString &text) {
                                            bool ok = false;
                                            const qint64 value = text.toLongLong(&ok);
                                            // A text that is no whole number keeps the share.
                                            if (ok)
                                                writer.write([value](Node &n) { n.flex = value; });
                                        }));
    }
    column->addWidget(valueOf(u"Value"_s, node, designer, writer));
    addReceiptStyles(column, node, writer);
}

} // namespace

QWidget *getEditPosWidgetFromJson(const TemplateWidgetModel &node, LegacyDesignController *designer,
                                  TitleHandler onTitle)
{
    if (!designer || !node.type)
        return nullptr;
    const QString &type = *node.type;
    const std::optional<Look> look = posLookOf(type);
    if (!look)
        return nullptr;
    const Writer writer{designer, node.id};
    QVBoxLayout *column = nullptr;
    QWidget *panel = frame(node, designer, *look, &column);
    if (type == u"text"_s || type == u"posColumn"_s) {
        addReceiptText(column, node, designer, writer, onTitle, type == u"posColumn"_s);
    } else if (type == u"verticalSpace"_s) {
        column->addWidget(numberOf(QString(), node, &Node::height, writer, u"0"_s));
    } else if (type == u"horizontalSpace"_s) {
        column->addWidget(numberOf(QString(), node, &Node::width, writer, u"0"_s));
    } else if (type == u"container"_s) {
        addContainerControls(column, node, writer);
    } else if (type == u"flexible"_s) {
        addFlexibleControls(column, node, writer);
    } else if (type == u"row"_s) {
        column->addWidget(choice(u"X-Axis"_s, mainAxis, node.xAlignment.value_or(QString()),
                                 &Node::xAlignment, writer));
        column->addWidget(choice(u"Y-Axis"_s, crossAxis, node.yAlignment.value_or(QString()),
                                 &Node::yAlignment, writer));
    } else if (type == u"column"_s) {
        column->addWidget(choice(u"Y-Axis"_s, mainAxis, node.yAlignment.value_or(QString()),
                                 &Node::yAlignment, writer));
        column->addWidget(choice(u"X-Axis"_s, crossAxis, node.xAlignment.value_or(QString()),
                                 &Node::xAlignment, writer));
    }
    return panel;
}

} // namespace invoice_studio
