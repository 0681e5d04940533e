#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"

#include "app/modules/design_studio/helper/edit_view_parts.h"
#include "app/modules/design_studio/helper/table_edit_view.h"

#include "app/core/provided.h"
#include "app/helpers/custom_field_dialogs.h"
#include "app/helpers/value_drop_down_search.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/session/pdf_config.h"
#include "app/theme/theme_helper.h"
#include "app/utils/color_text.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/designer_color_picker.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/named_colours.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace design_studio::edit_view {

// The box of a node's panel (edit_view::stripedBox).
class StripedBox : public QWidget
{
public:
    StripedBox(QColor stripe, qreal radius, std::function<QColor()> pane)
        : m_stripe(stripe)
        , m_radius(radius)
        , m_pane(std::move(pane))
    {
        setObjectName(u"nodePanel"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        QLinearGradient fill(0, 0, width(), 0);
        const QColor pane = m_pane();
        fill.setColorAt(0, m_stripe);
        fill.setColorAt(0.02, m_stripe);
        fill.setColorAt(0.0201, pane);
        fill.setColorAt(1, pane);
        p.fillPath(box, fill);
    }

private:
    QColor m_stripe;
    qreal m_radius;
    std::function<QColor()> m_pane;
};

QList<DropDownItem> itemsOf(const QStringList &texts)
{
    QList<DropDownItem> items;
    for (const QString &t : texts)
        items.append({t, t});
    return items;
}

QWidget *titled(QWidget *field, const QString &caption)
{
    return new FormChildWithTitle(field, caption);
}

QWidget *numberField(const QString &caption, std::optional<double> value, bool isSigned,
                     std::function<void(double)> onNumber, const QString &missing)
{
    auto *field =
        new CustomTextField({.title = QString(),
                             .initvalue = numberText(value, missing),
                             .isNumberOnly = true,
                             .isSigned = isSigned,
                             .onChanged = [onNumber = std::move(onNumber)](const QString &text) {
                                 // A text that is no number keeps the number the node holds.
                                 if (const std::optional<double> n = numberOf(text))
                                     onNumber(*n);
                             }});
    field->setObjectName(caption);
    return titled(field, caption);
}

QWidget *dropDown(const QString &caption, const QStringList &options, const QString &current,
                  std::function<void(const QString &)> onChosen, const QString &hint)
{
    auto *list = new CustomDropDownList(
        hint.isEmpty() ? caption : hint, itemsOf(options),
        [onChosen = std::move(onChosen)](const QString &value, QWidget *) { onChosen(value); });
    list->setObjectName(caption);
    // As narrow as the pane is: a long font name does not widen the panel past it.
    if (auto *combo = list->findChild<QComboBox *>()) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(3);
        // Its hint (the caption) would set its narrowest width: a narrow pane cuts the hint.
        combo->setMinimumWidth(combo->fontMetrics().horizontalAdvance(u"XXXXX"_s));
    }
    // A stored option the list lacks shows no choice and stays in the node.
    list->setValue(options.contains(current) ? current : QString());
    return titled(list, caption);
}

QCheckBox *checkBox(const QString &caption, bool on, std::function<void(bool)> onToggled)
{
    auto *check = new QCheckBox(caption);
    check->setObjectName(caption);
    check->setChecked(on);
    QObject::connect(check, &QCheckBox::toggled, check, std::move(onToggled));
    return check;
}

QWidget *placeholderPicker(const QString &caption, const QList<TemplateValueModel> &catalogue,
                           const QString &value, std::function<void(const QString &key)> onChosen,
                           std::function<void()> onClear)
{
    auto *picker = new ValueDropDownSearch(
        catalogue, value, [onChosen = std::move(onChosen)](const TemplateValueModel &entry) {
            if (onChosen)
                onChosen(entry.key);
        });
    picker->setObjectName(u"valuePicker"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *clear = new RoundedIconButton({.icon = u":/assets/icons/refresh.svg"_s,
                                         .iconColor = roles.text,
                                         .bgColor = roles.raised,
                                         .splashColor = roles.primaryTint20,
                                         .onTap = std::move(onClear),
                                         .iconSize = 16,
                                         .padding = 8});
    clear->setObjectName(u"clearValue"_s);
    clear->setAccessibleName(u"Clear"_s);
    return titled(ui::widget(ui::row({ui::Item(picker).grow(1), clear})), caption);
}

namespace {
// The placeholder picker of a node's `value`, over the studio's catalogue.
QWidget *valuePicker(const QString &caption, const Node &node, StudioController *studio,
                     const Writer &writer)
{
    return placeholderPicker(
        caption, studio->valueList, node.value.value_or(QString()),
        [writer](const QString &key) { writer.write([key](Node &n) { n.value = key; }); },
        [writer] { writer.write([](Node &n) { n.value = QString(); }, false, true); });
}
} // namespace

// A colour row: the caption, the colour's text in small grey and its swatch; a tap on the
// swatch opens the wheel and writes what it answers.
class ColourRow : public QWidget
{
public:
    ColourRow(const QString &caption, const QString &text, std::function<void(QString)> onPicked,
              QColor blank = named_colours::defaultInk(), ColourReading reading = {})
        : m_text(text)
        , m_onPicked(std::move(onPicked))
        , m_blank(blank)
        , m_reading(std::move(reading))
    {
        if (!m_reading)
            m_reading = [](const QString &text) { return color_text::argb(text); };
        setObjectName(caption);
        auto *title = new CustomText(caption, CustomText::style(13, 500));
        CustomText::Style grey = CustomText::style(11, 400);
        grey.color = ThemeHelper::roles().muted;
        m_shown = new CustomText(text, grey);
        m_shown->setObjectName(u"colourText"_s);
        m_swatch = new TapArea;
        m_swatch->setObjectName(u"colourSwatch"_s);
        m_swatch->setFixedSize(22, 22);
        m_swatch->setCursor(Qt::PointingHandCursor);
        m_swatch->installEventFilter(this);
        QObject::connect(m_swatch, &TapArea::tapped, this, [this] { pick(); });
        ui::setLayout(this, ui::row({ui::Item(title).grow(1), m_shown, m_swatch}));
    }
    QString text() const { return m_text; }
    void show(const QString &text)
    {
        m_text = text;
        m_shown->setText(text);
        m_swatch->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_swatch && event->type() == QEvent::Paint) {
            QPainter p(m_swatch);
            p.setRenderHint(QPainter::Antialiasing);
            const std::optional<QRgb> argb = m_reading(m_text);
            p.setPen(QPen(ThemeHelper::roles().border, 1));
            // No colour yet: what the node prints without one (black for a text).
            p.setBrush(argb ? QColor::fromRgba(*argb) : m_blank);
            p.drawEllipse(QRectF(m_swatch->rect()).adjusted(1, 1, -1, -1));
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void pick() { startTask(picked(QPointer<ColourRow>(this), m_text, m_onPicked)); }
    static QCoro::Task<> picked(QPointer<ColourRow> row, QString seed,
                                std::function<void(QString)> onPicked)
    {
        const QString chosen = co_await showDesignerColorPicker(seed, row);
        if (onPicked)
            onPicked(chosen);
        if (row)
            row->show(chosen);
    }

    QString m_text;
    std::function<void(QString)> m_onPicked;
    QColor m_blank;
    ColourReading m_reading;
    CustomText *m_shown = nullptr;
    TapArea *m_swatch = nullptr;
};

QCoro::Task<> chooseCustomField(Writer writer, QPointer<QWidget> context)
{
    CustomFieldDialogs *dialogs = provided::find<CustomFieldDialogs>();
    if (!dialogs)
        co_return;
    const std::optional<CustomFieldWidgetModel> chosen =
        co_await dialogs->showSelectCustomFieldDialog(context);
    if (!chosen)
        co_return;
    const CustomFieldWidgetModel &field = *chosen;
    writer.write(
        [field](Node &n) {
            n.value = field.id.value_or(QString());
            n.customFieldTitle = field.title.value_or(QString());
            n.customFieldValueRef = field.ref.value_or(QString());
        },
        false, true);
}

// The custom field row: the chosen field's title, read only; a tap opens "Select Custom
// Fields". A chooser closed without a choice leaves the node's custom field as it was.
QWidget *customFieldRow(const Node &node, const Writer &writer, const QString &prefix)
{
    QString caption = prefix;
    if (node.customFieldValueRef)
        caption += u"("_s + node.customFieldValueRef->toUpper() + u")"_s;
    auto *field = new TapArea;
    field->setObjectName(u"customFieldValue"_s);
    field->setCursor(Qt::PointingHandCursor);
    field->setFocusPolicy(Qt::StrongFocus);
    const QString title = node.customFieldTitle.value_or(QString());
    CustomText::Style look = CustomText::style(13, 400, Qt::AlignLeft, 1);
    if (title.isEmpty())
        look.color = ThemeHelper::roles().muted;
    auto *shown = new CustomText(title.isEmpty() ? u"Select Custom Field Value"_s : title, look);
    ui::setLayout(field, ui::column({shown}), QMargins(10, 10, 10, 10));
    QObject::connect(field, &TapArea::tapped, field, [writer, field] {
        startTask(chooseCustomField(writer, QPointer<QWidget>(field)));
    });
    return titled(ui::bordered(field), caption);
}

void addTextControls(QVBoxLayout *column, const Node &node, StudioController *studio,
                     const Writer &writer, const TitleHandler &titleHandler, bool priceCode)
{
    // The tree shows the title as it is typed; the panel stays, so the field keeps its focus.
    auto *title = new CustomTextField({.title = QString(),
                                       .initvalue = node.title.value_or(QString()),
                                       .onChanged = [titleHandler](const QString &text) {
                                           if (titleHandler)
                                               titleHandler(text);
                                       }});
    title->setObjectName(u"nodeTitle"_s);
    column->addWidget(title);
    if (!priceCode) {
        column->addWidget(dropDown(
            u"Value Type"_s, {u"General"_s, u"Custom Field"_s}, node.valueType.value_or(QString()),
            [writer](const QString &v) {
                writer.write([v](Node &n) { n.valueType = v; }, false, true);
            },
            u"Select Value Type"_s));
    }
    if (!priceCode && node.valueType == u"Custom Field"_s)
        column->addWidget(customFieldRow(node, writer, u"C.F Value "_s));
    if (priceCode || node.valueType == u"General"_s)
        column->addWidget(
            valuePicker(priceCode ? u"Value"_s : u"General Value"_s, node, studio, writer));
    column->addWidget(ui::widget(ui::row(
        {ui::Item(
             numberField(u"Font Size"_s, node.fontSize, false,
                         [writer](double v) { writer.write([v](Node &n) { n.fontSize = v; }); }))
             .grow(1),
         ui::Item(numberField(u"Letter Spacing"_s, node.letterSpace, false, [writer](double v) {
             writer.write([v](Node &n) { n.letterSpace = v; });
         })).grow(1)})));
    QCheckBox *bold = checkBox(u"Bold"_s, node.isBold.value_or(false), [writer](bool on) {
        writer.write([on](Node &n) { n.isBold = on; }, true, true);
    });
    if (priceCode) {
        column->addWidget(bold);
    } else {
        QCheckBox *suffix =
            checkBox(u"Enable Suffix"_s, node.isTextSuffix.value_or(false), [writer](bool on) {
                writer.write([on](Node &n) { n.isTextSuffix = on; }, true, true);
            });
        column->addWidget(pair(bold, suffix));
    }
    column->addWidget(dropDown(
        u"Font"_s, PdfConfig::fontNameList(), node.textFont.value_or(u"Default"_s),
        [writer](const QString &v) { writer.write([v](Node &n) { n.textFont = v; }, true); }));
    column->addWidget(dropDown(
        u"Font Style"_s, PdfConfig::fontStyleList(), node.textStyle.value_or(u"Normal"_s),
        [writer](const QString &v) { writer.write([v](Node &n) { n.textStyle = v; }, true); }));
    column->addWidget(dropDown(
        u"Text Align"_s, PdfConfig::textAlignmentList(), node.textAlign.value_or(u"Default"_s),
        [writer](const QString &v) { writer.write([v](Node &n) { n.textAlign = v; }, true); }));
    column->addWidget(dropDown(
        u"Text Direction"_s, PdfConfig::textDirectionList(), node.textDirection.value_or(u"LTR"_s),
        [writer](const QString &v) { writer.write([v](Node &n) { n.textDirection = v; }, true); }));
    // A colour shows at once: the template is drawn again.
    column->addWidget(new ColourRow(
        u"Font Color"_s, node.textColor.value_or(QString()), [writer](const QString &colour) {
            writer.write([colour](Node &n) { n.textColor = colour; }, true);
            if (writer.studio)
                startTask(writer.studio->getData());
        }));
}

using DoubleField = std::optional<double> Node::*;
using FlagField = std::optional<bool> Node::*;

// A number field of `field`, written as typed (–) or rebuilding the panel (W).
QWidget *numberOfField(const QString &caption, const Node &node, DoubleField field,
                       const Writer &writer, bool isSigned = false, bool panel = false,
                       const QString &missing = QStringLiteral("0.0"))
{
    return numberField(
        caption, node.*field, isSigned,
        [writer, field, panel](double v) {
            writer.write([field, v](Node &n) { n.*field = v; }, false, panel);
        },
        missing);
}

QCheckBox *flagOf(const QString &caption, const Node &node, FlagField field, const Writer &writer,
                  std::function<void(Node &, bool)> alsoOn = {})
{
    return checkBox(caption, (node.*field).value_or(false), [writer, field, alsoOn](bool on) {
        writer.write(
            [field, on, alsoOn](Node &n) {
                n.*field = on;
                if (alsoOn)
                    alsoOn(n, on);
            },
            true, true);
    });
}

namespace {
// Two controls side by side while the pane is wide enough for both, one under the other in a
// narrow one (a third of a 700-wide window), so a panel never runs past its pane.
class SideBySide : public QWidget
{
public:
    SideBySide(QWidget *left, QWidget *right)
    {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(10);
        m_layout->addWidget(left, 1);
        m_layout->addWidget(right, 1);
    }
    QSize minimumSizeHint() const override
    {
        int width = 0;
        int height = 0;
        for (int i = 0; i < m_layout->count(); ++i) {
            const QSize child = m_layout->itemAt(i)->minimumSize();
            width = std::max(width, child.width());
            height += child.height();
        }
        return {width, height};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        choose();
        QWidget::resizeEvent(event);
    }
    void showEvent(QShowEvent *event) override
    {
        // Made into a pane already shown (a card made as it comes into view), the pair was laid
        // out before its controls showed: what fits is weighed again once they have.
        choose();
        QWidget::showEvent(event);
    }

private:
    void choose()
    {
        int needed = m_layout->spacing();
        for (int i = 0; i < m_layout->count(); ++i)
            needed += m_layout->itemAt(i)->minimumSize().width();
        const auto direction =
            width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_layout->direction() != direction) {
            m_layout->setDirection(direction);
            updateGeometry();
        }
    }

    QBoxLayout *m_layout;
};
} // namespace

QWidget *pair(QWidget *left, QWidget *right)
{
    return new SideBySide(left, right);
}

// The page flags of a container or a flexible node: "Fixed" on turns "Last Page" and "Tax Page"
// off; either of those on turns "Fixed" off; turning a flag off changes no other.
void addPageFlags(QVBoxLayout *column, const Node &node, const Writer &writer, QWidget *beside)
{
    column->addWidget(
        pair(beside, flagOf(u"Fixed"_s, node, &Node::fixed, writer, [](Node &n, bool on) {
                 if (on) {
                     n.isLastPage = false;
                     n.isTaxPage = false;
                 }
             })));
    const auto offFixed = [](Node &n, bool on) {
        if (on)
            n.fixed = false;
    };
    column->addWidget(pair(flagOf(u"Last Page"_s, node, &Node::isLastPage, writer, offFixed),
                           flagOf(u"Tax Page"_s, node, &Node::isTaxPage, writer, offFixed)));
}

QWidget *colourOf(const QString &caption, const Node &node, std::optional<QString> Node::*field,
                  const Writer &writer)
{
    return new ColourRow(caption, (node.*field).value_or(QString()),
                         [writer, field](const QString &colour) {
                             writer.write([field, colour](Node &n) { n.*field = colour; });
                             if (writer.studio)
                                 startTask(writer.studio->getData());
                         });
}

// A one-line text field written as typed; `numberRule` lets only a plain number be typed, but
// the text is stored as it stands (the empty text too).
QWidget *textOf(const QString &caption, const QString &text, bool numberRule,
                std::function<void(const QString &)> onText, const QString &hint)
{
    auto *field = new CustomTextField({.title = QString(),
                                       .initvalue = text,
                                       .isNumberOnly = numberRule,
                                       .onChanged = std::move(onText)});
    field->setObjectName(caption.isEmpty() ? hint : caption);
    if (!hint.isEmpty())
        field->input()->lineEdit()->setPlaceholderText(hint);
    return caption.isEmpty() ? static_cast<QWidget *>(field) : titled(field, caption);
}

QWidget *heightAndWidth(const Node &node, const Writer &writer, const QString &missing)
{
    return pair(numberOfField(u"Height"_s, node, &Node::height, writer, false, false, missing),
                numberOfField(u"Width"_s, node, &Node::width, writer, false, false, missing));
}

// "Alignment" over the stack options and, while it is "Custom", the signed offsets; the field
// holding the option is the stack's own or the container's.
void addStackAlignment(QVBoxLayout *column, const Node &node, const Writer &writer,
                       std::optional<QString> Node::*field)
{
    column->addWidget(dropDown(u"Alignment"_s, PdfConfig::stackAlignmentList(),
                               (node.*field).value_or(QString()),
                               [writer, field](const QString &v) {
                                   // The offsets show or hide with "Custom".
                                   writer.write([field, v](Node &n) { n.*field = v; }, true, true);
                               }));
    // Hidden with another option, the offsets stay in the node.
    if (node.*field == u"Custom"_s)
        column->addWidget(
            pair(numberOfField(u"X Axis"_s, node, &Node::stackXAlignment, writer, true),
                 numberOfField(u"Y Axis"_s, node, &Node::stackYAlignment, writer, true)));
}

void addMediaControls(QVBoxLayout *column, const Node &node, StudioController *studio,
                      const Writer &writer, const TitleHandler &titleHandler)
{
    const QString type = node.type.value_or(QString());
    const auto writeValue = [writer](const QString &text) {
        writer.write([text](Node &n) { n.value = text; });
    };
    if (type == u"stack"_s) {
        addStackAlignment(column, node, writer, &Node::stackAlignment);
    } else if (type == u"positioned"_s) {
        column->addWidget(
            pair(numberOfField(u"Left"_s, node, &Node::positionedLeft, writer, true, false, {}),
                 numberOfField(u"Right"_s, node, &Node::positionedRight, writer, true, false, {})));
        column->addWidget(pair(
            numberOfField(u"Top"_s, node, &Node::positionedTop, writer, true, false, {}),
            numberOfField(u"Bottom"_s, node, &Node::positionedBottom, writer, true, false, {})));
    } else if (type == u"opacity"_s) {
        // Stored as typed: the renderer reads a number from it, 0.5 when there is none.
        column->addWidget(textOf(u"Opacity"_s, node.value.value_or(u"0.5"_s), true, writeValue));
    } else if (type == u"qrcode"_s) {
        auto *url = new CustomTextField({.title = QString(),
                                         .initvalue = node.title.value_or(QString()),
                                         .onChanged = [titleHandler](const QString &text) {
                                             if (titleHandler)
                                                 titleHandler(text);
                                         }});
        url->setObjectName(u"URL"_s);
        column->addWidget(titled(url, u"URL"_s));
        column->addWidget(valuePicker(u"Value"_s, node, studio, writer));
        column->addWidget(heightAndWidth(node, writer, {}));
    } else if (type == u"image"_s) {
        const QString valueType = node.valueType.value_or(QString());
        column->addWidget(dropDown(
            u"Value Type"_s, {u"Logo"_s, u"General"_s, u"External Url"_s, u"Preset"_s}, valueType,
            [writer](const QString &v) {
                // The value stays: switching back shows it again.
                writer.write([v](Node &n) { n.valueType = v; }, false, true);
            },
            u"Select Value Type"_s));
        // Written as typed: made again at each keystroke, the field would lose the keyboard.
        if (valueType == u"External Url"_s)
            column->addWidget(
                textOf({}, node.value.value_or(QString()), false, writeValue, u"Paste URL Here"_s));
        else if (valueType == u"Preset"_s)
            column->addWidget(
                textOf({}, node.value.value_or(QString()), false, writeValue, u"Preset Name"_s));
        column->addWidget(heightAndWidth(node, writer, {}));
    } else if (type == u"icon"_s) {
        column->addWidget(heightAndWidth(node, writer, {}));
        const QStringList names = PdfConfig::iconNameList();
        // A node without an icon shows the first one and keeps none until another is chosen.
        column->addWidget(dropDown(u"Icon"_s, names, node.value.value_or(names.value(0)),
                                   [writer](const QString &v) {
                                       writer.write([v](Node &n) { n.value = v; }, true);
                                       if (writer.studio)
                                           startTask(writer.studio->getData());
                                   }));
    } else if (type == u"barcode"_s) {
        // "Value" and "Data" are the one field: a typed number and a chosen placeholder replace
        // each other.
        column->addWidget(textOf(u"Value"_s, node.value.value_or(QString()), true, writeValue));
        column->addWidget(valuePicker(u"Data"_s, node, studio, writer));
        column->addWidget(dropDown(u"Type"_s, PdfConfig::barcodeTypes(),
                                   node.barcodeType.value_or(u"Code128"_s),
                                   [writer](const QString &v) {
                                       writer.write([v](Node &n) { n.barcodeType = v; }, true);
                                       if (writer.studio)
                                           startTask(writer.studio->getData());
                                   }));
        column->addWidget(heightAndWidth(node, writer, {}));
        column->addWidget(flagOf(u"Show Text"_s, node, &Node::showBarcodeValue, writer));
    } else if (type == u"horizontalLine"_s) {
        column->addWidget(heightAndWidth(node, writer, {}));
        column->addWidget(colourOf(u"Color"_s, node, &Node::color, writer));
    }
}

void addLayoutControls(QVBoxLayout *column, const Node &node, const Writer &writer)
{
    const QString type = node.type.value_or(QString());
    if (type == u"rotation"_s) {
        column->addWidget(
            numberOfField(u"Angle"_s, node, &Node::angle, writer, false, false, u"0"_s));
    } else if (type == u"horizontalSpace"_s) {
        column->addWidget(
            numberOfField(u"Width"_s, node, &Node::width, writer, false, false, u"0"_s));
    } else if (type == u"verticalSpace"_s) {
        column->addWidget(
            numberOfField(u"Height"_s, node, &Node::height, writer, false, false, u"0"_s));
    } else if (type == u"row"_s || type == u"column"_s) {
        const bool row = type == u"row"_s;
        using TextField = std::optional<QString> Node::*;
        const TextField main = row ? &Node::xAlignment : &Node::yAlignment;
        const TextField cross = row ? &Node::yAlignment : &Node::xAlignment;
        column->addWidget(dropDown(row ? u"X-Axis"_s : u"Y-Axis"_s, PdfConfig::columnYAxisList(),
                                   (node.*main).value_or(QString()),
                                   [writer, main](const QString &v) {
                                       writer.write([main, v](Node &n) { n.*main = v; }, true);
                                   }));
        column->addWidget(dropDown(row ? u"Y-Axis"_s : u"X-Axis"_s, PdfConfig::columnXAxisList(),
                                   (node.*cross).value_or(QString()),
                                   [writer, cross](const QString &v) {
                                       writer.write([cross, v](Node &n) { n.*cross = v; }, true);
                                   }));
    } else if (type == u"flexible"_s) {
        auto *flex = new CustomTextField({.title = QString(),
                                          .initvalue = QString::number(node.flex.value_or(1)),
                                          .isNumberOnly = true,
                                          .onChanged = [writer](const QString &text) {
                                              // Only a whole number: "2.5" or an empty field keeps
                                              // the flex it has.
                                              bool ok = false;
                                              const qint64 n = text.toLongLong(&ok);
                                              if (ok)
                                                  writer.write([n](Node &node) { node.flex = n; });
                                          }});
        flex->setObjectName(u"Flex"_s);
        addPageFlags(column, node, writer, titled(flex, u"Flex"_s));
    } else if (type == u"container"_s) {
        // Written as typed: made again at each keystroke, the field would lose the keyboard.
        column->addWidget(pair(numberOfField(u"Height"_s, node, &Node::height, writer),
                               flagOf(u"Full Height"_s, node, &Node::fullHeight, writer)));
        column->addWidget(pair(numberOfField(u"Width"_s, node, &Node::width, writer),
                               flagOf(u"Full Width"_s, node, &Node::fullWidth, writer)));
        addPageFlags(column, node, writer,
                     numberOfField(u"Boarder Width"_s, node, &Node::boarderWidth, writer));
        const QList<std::tuple<QString, DoubleField, QString, DoubleField>> sides{
            {u"Padding Left"_s, &Node::leftPadding, u"Padding Right"_s, &Node::rightPadding},
            {u"Padding Top"_s, &Node::topPadding, u"Padding Bottom"_s, &Node::bottomPadding},
            {u"Margin Left"_s, &Node::leftMargin, u"Margin Right"_s, &Node::rightMargin},
            {u"Margin Top"_s, &Node::topMargin, u"Margin Bottom"_s, &Node::bottomMargin},
        };
        for (const auto &[a, fa, b, fb] : sides)
            column->addWidget(
                pair(numberOfField(a, node, fa, writer), numberOfField(b, node, fb, writer)));
        column->addWidget(numberOfField(u"Border Radius"_s, node, &Node::borderRadius, writer));
        column->addWidget(pair(flagOf(u"Left Border"_s, node, &Node::leftBorder, writer),
                               flagOf(u"Right Border"_s, node, &Node::rightBorder, writer)));
        column->addWidget(pair(flagOf(u"Top Border"_s, node, &Node::topBorder, writer),
                               flagOf(u"Bottom Border"_s, node, &Node::bottomBorder, writer)));
        column->addWidget(colourOf(u"Fill Color"_s, node, &Node::fillColor, writer));
        column->addWidget(colourOf(u"Boarder Color"_s, node, &Node::borderColor, writer));
        addStackAlignment(column, node, writer, &Node::alignment);
    }
}

// Asks, then removes the node with its subtree; the pane empties.
QCoro::Task<> deleteNode(QPointer<StudioController> studio, QString id, QString type,
                         QPointer<QWidget> context)
{
    const bool yes = co_await alertBox(u"Do you really want to delete "_s + type + u"?"_s,
                                       ConfirmType::general, context);
    if (!yes || !studio)
        co_return;
    studio->deleteWidget(id);
    studio->templateModel.refresh();
}

QLabel *widthWarning()
{
    auto *warning = new QLabel;
    warning->setObjectName(u"widthWarning"_s);
    warning->setWordWrap(true);
    QPalette look = warning->palette();
    look.setColor(QPalette::WindowText, ThemeHelper::roles().danger);
    warning->setPalette(look);
    return warning;
}

QWidget *stripedBox(QColor stripe, qreal radius, std::function<QColor()> pane)
{
    return new StripedBox(stripe, radius, std::move(pane));
}

void askHeadingTitle(const QString &caption, QWidget *context,
                     std::function<void(const QString &)> onTyped, std::function<void()> onAdd)
{
    auto *title = new CustomTextField({.title = u"Title"_s, .onChanged = std::move(onTyped)});
    title->setObjectName(u"newHeadTitle"_s);
    DialogFrame::show(caption, title, DialogFrame::atOnce([] { return true; }),
                      {.saveTitle = u"Add"_s, .then = std::move(onAdd)}, context);
}

QWidget *colourRow(const QString &caption, const QString &text,
                   std::function<void(QString)> onPicked, QColor blank, ColourReading reading)
{
    return new ColourRow(caption, text, std::move(onPicked), blank, std::move(reading));
}

} // namespace design_studio::edit_view

namespace design_studio {

std::optional<PanelLook> panelLookOf(const QString &type)
{
    static const QHash<QString, QString> captions{
        {u"text"_s, u"   Text"_s},
        {u"priceCode"_s, u"Price Code"_s},
        {u"rotation"_s, u"Rotation"_s},
        {u"horizontalSpace"_s, u"Horizontal Space"_s},
        {u"verticalSpace"_s, u"Vertical Space"_s},
        {u"row"_s, u"Row"_s},
        {u"column"_s, u"Column"_s},
        {u"container"_s, u"Container"_s},
        {u"flexible"_s, u"Flexible"_s},
        {u"stack"_s, u"Stack"_s},
        {u"positioned"_s, u"Positioned"_s},
        {u"opacity"_s, u"Opacity"_s},
        {u"qrcode"_s, u"QR Code"_s},
        {u"image"_s, u"Image"_s},
        {u"icon"_s, u"Icon"_s},
        {u"barcode"_s, u"Barcode"_s},
        {u"horizontalLine"_s, u"Horizontal Dash Line"_s},
        {u"table"_s, u"Table"_s},
        {u"taxTable"_s, u"Tax Table"_s},
        {u"gstPercentageBreakup"_s, u"GST Breakup (%)"_s},
    };
    const auto found = captions.constFind(type);
    if (found == captions.constEnd())
        return std::nullopt;
    return PanelLook{*found, named_colours::nodeAccent(type)};
}

QString numberText(std::optional<double> value, const QString &missing)
{
    if (!value)
        return missing;
    // The fewest decimals that read back as the number.
    QString text = QString::number(*value, 'f', 15);
    for (int decimals = 0; decimals <= 15; ++decimals) {
        const QString shorter = QString::number(*value, 'f', decimals);
        if (shorter.toDouble() == *value) {
            text = shorter;
            break;
        }
    }
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (!ok || text.isEmpty() || text == u"."_s || text == u"-"_s)
        return std::nullopt;
    return n;
}

QWidget *edit_view::panelFrame(const Node &node, StudioController *studio, const QString &caption,
                               QColor accent, QVBoxLayout **content)
{
    QWidget *box = stripedBox(accent, 8, [] { return ThemeHelper::roles().surface; });
    auto *column = new QVBoxLayout(box);
    // Narrow insets: the pane is a third of a 700-wide window.
    column->setContentsMargins(10, 10, 4, 10);
    column->setSpacing(10);
    auto *title = new CustomText(caption, CustomText::style(14, 600));
    title->setObjectName(u"panelCaption"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    QPointer<StudioController> guarded(studio);
    QPointer<QWidget> context(box);
    const QString type = node.type.value_or(QString());
    auto *remove = new RoundedIconButton(
        {.icon = u":/assets/icons/close.svg"_s,
         .iconColor = roles.danger,
         .bgColor = ThemeHelper::withOpacity(roles.danger, 0.12),
         .splashColor = ThemeHelper::withOpacity(roles.danger, 0.3),
         .onTap = [guarded, id = node.id, type,
                   context] { startTask(edit_view::deleteNode(guarded, id, type, context)); },
         .iconSize = 14,
         .padding = 6});
    remove->setObjectName(u"deleteNode"_s);
    remove->setAccessibleName(u"Delete"_s);
    column->addWidget(ui::widget(ui::row({ui::Item(title).grow(1), remove})));
    *content = column;
    return box;
}

QWidget *getEditWidgetFromJson(const TemplateWidgetModelV2 &node, StudioController *studio,
                               TitleHandler titleHandler)
{
    const QString type = node.type.value_or(QString());
    const std::optional<PanelLook> look = panelLookOf(type);
    if (!look || !studio)
        return nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *box = edit_view::panelFrame(node, studio, look->caption, look->accent, &column);
    const edit_view::Writer writer{studio, node.id};
    if (type == u"text"_s || type == u"priceCode"_s)
        edit_view::addTextControls(column, node, studio, writer, titleHandler,
                                   type == u"priceCode"_s);
    else
        edit_view::addLayoutControls(column, node, writer);
    edit_view::addMediaControls(column, node, studio, writer, titleHandler);
    addTableControls(column, node, studio);
    return box;
}

} // namespace design_studio
