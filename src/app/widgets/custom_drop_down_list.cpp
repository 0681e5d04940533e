#include "app/widgets/custom_drop_down_list.h"

#include "app/core/form_field.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The downward chevron at the end of the field: rounded, in the text colour at half opacity, or
// outlined (square ends) in the full text colour on the small screen.
class Chevron : public QWidget
{
public:
    Chevron(int size, QWidget *parent, bool outlined = false)
        : QWidget(parent)
        , m_size(size)
        , m_outlined(outlined)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(m_outlined ? ThemeHelper::textColor()
                            : ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.5),
                 m_size / (m_outlined ? 10.0 : 8.0));
        pen.setCapStyle(m_outlined ? Qt::SquareCap : Qt::RoundCap);
        pen.setJoinStyle(m_outlined ? Qt::MiterJoin : Qt::RoundJoin);
        painter.setPen(pen);
        const qreal s = m_size;
        painter.drawPolyline(
            QPolygonF{{s * 0.25, s * 0.38}, {s * 0.5, s * 0.63}, {s * 0.75, s * 0.38}});
    }

private:
    int m_size;
    bool m_outlined;
};

// An entry of the open list: the tint of the sheet's selection under the entry that has the keys
// (no frame around it), the text in the list's colour, room to point at it.
class DropDownEntryDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
            painter->fillRect(option.rect, option.palette.highlight());
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        plain.rect.adjust(8, 0, -8, 0);
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + 16, std::max(size.height(), 30)};
    }
};

// Rounds the corners of a combo box's open list: the list is a window of its own, so the
// corners are cut from the window, not only painted.
class RoundedPopup : public QObject
{
public:
    RoundedPopup(QWidget *popup, qreal radius)
        : QObject(popup)
        , m_radius(radius)
    {
        popup->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto *popup = static_cast<QWidget *>(watched);
            QPainterPath path;
            path.addRoundedRect(QRectF(popup->rect()), m_radius, m_radius);
            popup->setMask(QRegion(path.toFillPolygon().toPolygon()));
        }
        return false;
    }

    void setRadius(qreal radius) { m_radius = radius; }

private:
    qreal m_radius;
};

} // namespace

void CustomDropDownList::setPopupLook(const QString &variant, qreal radius)
{
    // The list's colours come from the theme's sheet by the variant; only the corners are cut
    // here.
    setThemeRole(m_combo, QStringLiteral("bare"), variant);
    // The combo box's own list delegate draws entries as menu items in the window's palette.
    if (!m_entryDelegate) {
        auto *delegate = new DropDownEntryDelegate(m_combo);
        m_combo->setItemDelegate(delegate);
        m_entryDelegate = delegate;
    }
    QWidget *popup = m_combo->view()->window();
    // The sheet's rules are taken when a widget is polished; a variant set later needs it again.
    for (QWidget *w :
         {static_cast<QWidget *>(m_combo), popup, static_cast<QWidget *>(m_combo->view())}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    if (m_popupShape)
        static_cast<RoundedPopup *>(m_popupShape)->setRadius(radius);
    else
        m_popupShape = new RoundedPopup(popup, radius);
}

CustomDropDownList::CustomDropDownList(const QString &hint, QList<DropDownItem> items,
                                       OnChanged onChanged, Options options, QWidget *parent)
    : QWidget(parent)
    , m_onChanged(std::move(onChanged))
    , m_options(std::move(options))
    , m_combo(new QComboBox)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    InputDecorationOptions decoration;
    decoration.verticalPadding = m_options.vPadding;
    decoration.fillColor = m_options.fillColor;
    decoration.borderEnabled = m_options.showBorder;
    decoration.suffixWidget = new Chevron(m_options.iconSize, nullptr);
    m_box = new DecoratedBox(
        m_combo, CommonInputDecoration::standardInputDecoration(hint, decoration), this);
    column->addWidget(m_box);
    m_combo->setPlaceholderText(hint);
    setPopupLook(QStringLiteral("dropDown"), 5);
    QFont font = m_combo->font();
    font.setPixelSize(13);
    m_combo->setFont(font);
    setFocusProxy(m_combo);

    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().warning;
    m_error = new CustomText({}, style, this);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->hide();
    column->addWidget(m_error);

    setItems(std::move(items));
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        const QString chosen = m_combo->itemData(index).toString();
        if (!m_error->isHidden())
            setErrorText(validator());
        if (m_onChanged)
            m_onChanged(chosen, m_options.nextFocus);
    });
    connect(m_combo, &QComboBox::currentIndexChanged, this,
            [this] { Q_EMIT valueChanged(value()); });
}

void CustomDropDownList::setItems(QList<DropDownItem> items)
{
    const QString kept = m_combo->count() ? value() : m_options.initialvalue.value_or(QString());
    m_items = std::move(items);
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    for (const DropDownItem &item : m_items)
        m_combo->addItem(item.text, item.value);
    m_combo->setCurrentIndex(-1);
    setValue(kept);
}

QString CustomDropDownList::value() const
{
    return m_combo->currentIndex() < 0 ? QString() : m_combo->currentData().toString();
}

void CustomDropDownList::setValue(const QString &value)
{
    m_combo->setCurrentIndex(value.isNull() ? -1 : m_combo->findData(value));
}

bool CustomDropDownList::hasChoice() const
{
    return m_combo->currentIndex() >= 0;
}

QString CustomDropDownList::validator() const
{
    return m_options.isRequired == true && !hasChoice() ? requiredChoiceMessage() : QString();
}

bool CustomDropDownList::validate()
{
    setErrorText(validator());
    return m_error->isHidden();
}

void CustomDropDownList::setErrorText(const QString &message)
{
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    m_box->setHasError(!message.isEmpty());
}

QString CustomDropDownList::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

namespace {

CustomDropDownList::Options largeListOptions(const CustomDropDownListMobile::MobileOptions &m)
{
    CustomDropDownList::Options o;
    o.initialvalue = m.initialvalue;
    o.isRequired = m.isRequired;
    o.nextFocus = m.nextFocus;
    o.iconSize = m.iconSize;
    return o;
}

} // namespace

InputDecoration CustomDropDownListMobile::decoration(const QString &hint,
                                                     const MobileOptions &options, bool dark)
{
    InputDecorationOptions o;
    o.contentPadding = options.hPadding;
    o.verticalPadding = options.vPadding;
    o.radius = options.radius;
    o.fillColor =
        options.fillColor.isValid() ? options.fillColor : ThemeHelper::roles(dark).surface;
    InputDecoration d;
    d.hintText = hint;
    d.options = o;
    d.dark = dark;
    d.labelText = options.labelText;
    d.labelFocusColor = ThemeHelper::colors().page(dark).primaryColor;
    // Not the grey of the standard hint: the text colour.
    d.ownHintColor = ThemeHelper::roles(dark).text;
    const QColor line = options.borderColor.isValid()
                            ? options.borderColor
                            : QColor::fromRgba(dark ? ThemeTone::hint : ThemeTone::hairlineLight);
    const qreal r = options.radius;
    d.ownBorders = std::array<DecorationBorder, 4>{
        DecorationBorder{line, 1, r}, DecorationBorder{d.labelFocusColor, 1, r},
        DecorationBorder{ThemeHelper::roles(dark).warning, 1, r}, DecorationBorder{line, 1, r}};
    return d;
}

CustomDropDownListMobile::CustomDropDownListMobile(const QString &hint, QList<DropDownItem> items,
                                                   OnChanged onChanged, MobileOptions options,
                                                   QWidget *parent)
    : CustomDropDownList(hint, std::move(items), std::move(onChanged), largeListOptions(options),
                         parent)
{
    InputDecoration look = decoration(hint, options, ThemeHelper::isDark());
    QWidget *rounded = box()->decoration().options.suffixWidget;
    look.options.suffixWidget = new Chevron(options.iconSize, nullptr, true);
    box()->setDecoration(std::move(look));
    delete rounded;
    setPopupLook(QStringLiteral("dropDownMobile"), options.radius);
    // The label floats once a choice is made.
    connect(this, &CustomDropDownList::valueChanged, box(), qOverload<>(&QWidget::update));
}
