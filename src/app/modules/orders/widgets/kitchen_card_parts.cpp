#include "app/modules/orders/widgets/kitchen_card_parts.h"

#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

class Panel : public QWidget
{
public:
    Panel(std::function<QColor()> fill, int radius, bool roundTop, bool roundBottom)
        : m_fill(std::move(fill))
        , m_radius(radius)
        , m_top(roundTop)
        , m_bottom(roundBottom)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline(size(), m_radius, m_top, m_bottom), m_fill());
    }

private:
    // The panels of one card list are of a few sizes, and each card is made anew as it comes into
    // view: an outline is worked out once per size and kept.
    static QPainterPath outline(QSize size, int radius, bool roundTop, bool roundBottom)
    {
        static QCache<quint64, QPainterPath> outlines(256);
        const quint64 key = quint64(quint16(size.width())) << 48 |
                            quint64(quint16(size.height())) << 32 | quint64(quint16(radius)) << 16 |
                            (roundTop ? 2u : 0u) | (roundBottom ? 1u : 0u);
        if (const QPainterPath *known = outlines.object(key))
            return *known;
        const QRectF box{QPointF(), QSizeF(size)};
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        // Square again the corners that meet another panel.
        if (!roundTop)
            path.addRect(box.adjusted(0, 0, 0, -box.height() / 2));
        if (!roundBottom)
            path.addRect(box.adjusted(0, box.height() / 2, 0, 0));
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        outlines.insert(key, new QPainterPath(path));
        return path;
    }

    std::function<QColor()> m_fill;
    int m_radius;
    bool m_top;
    bool m_bottom;
};

class DashedRule : public QWidget
{
public:
    DashedRule() { setFixedHeight(9); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(ThemeHelper::roles().text, 1, Qt::CustomDashLine);
        pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.drawLine(QPointF(0, 4.5), QPointF(width(), 4.5));
    }
};

// The "You" chip: the signed-in user, on the chip's tint.
QWidget *youChip(int size, const QString &name)
{
    CustomText::Style style = CustomText::style(size, 500, Qt::AlignCenter, 1);
    style.color = ThemeHelper::kitchen(KitchenLook::you).text;
    auto *text = new CustomText(u"You"_s, style);
    text->setObjectName(name);
    QWidget *chip = kitchen_cards::panel(ui::column({text}, 0),
                                         [] { return ThemeHelper::kitchen(KitchenLook::you).fill; },
                                         10, true, true, {10, 2, 10, 2});
    chip->setObjectName(u"youChip"_s);
    return chip;
}

} // namespace

QString kitchen_cards::userIdOf(const std::optional<UserModel> &user)
{
    return user ? user->id.value_or(QString()) : QString();
}

QWidget *kitchen_cards::panel(QLayout *content, std::function<QColor()> fill, int radius,
                              bool roundTop, bool roundBottom, QMargins margins)
{
    auto *box = new Panel(std::move(fill), radius, roundTop, roundBottom);
    ui::setLayout(box, content, margins);
    return box;
}

QString kitchen_cards::timeText(const std::optional<DateTimeValue> &date, const QString &none)
{
    return date && date->isValid() ? formatting::date(date->dateTime(), u"hh:mm a") : none;
}

QString kitchen_cards::quantityText(const std::optional<double> &quantity)
{
    return formatting::plainNumber(quantity);
}

QLayout *kitchen_cards::personRow(const QString &label, const std::optional<UserModel> &person,
                                  bool isMine, int labelSize, int nameSize, const QString &name)
{
    auto *icon = new SvgPicture(u":/assets/icons/staff.svg"_s, QSize(16, 16));
    icon->setTint([] { return ThemeHelper::roles().text; });
    auto *caption = new CustomText(label, CustomText::style(labelSize, 400, Qt::AlignLeft, 1));
    QWidget *who = nullptr;
    if (isMine) {
        who = youChip(nameSize, name);
    } else {
        const QString text = person ? person->name.value_or(u"N/A"_s) : u"N/A"_s;
        auto *shown = new CustomText(text, CustomText::style(nameSize, 400, Qt::AlignRight, 1));
        shown->setObjectName(name);
        who = shown;
    }
    return ui::row({icon, caption, ui::stretch(), who}, ui::space::tight);
}

QWidget *kitchen_cards::dashedRule()
{
    return new DashedRule;
}

QLayout *kitchen_cards::itemRow(const QString &name, const QString &quantity, int size, int weight,
                                std::function<QColor()> colour)
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, 1);
    style.color = colour();
    auto *title = new CustomText(name, style);
    title->setObjectName(u"itemName"_s);
    auto *amount = new CustomText(quantity, CustomText::style(size, weight, Qt::AlignRight, 1));
    amount->setObjectName(u"itemQuantity"_s);
    return ui::row({ui::Item(title).grow(1), amount}, ui::space::normal);
}

QWidget *kitchen_cards::footBar(const QList<FootButton> &buttons, int height, int titleSize,
                                int titleWeight, std::function<QColor()> divider)
{
    auto *row = ui::row({}, divider ? 1 : 0);
    for (const FootButton &button : buttons) {
        IconButtonV2::Options look;
        look.title = button.title;
        look.size = titleSize;
        look.titleWeight = titleWeight;
        look.radius = 0;
        look.showBorder = false;
        auto *control = new IconButtonTo(button.fill, button.text, button.text, button.onTap, look);
        control->setObjectName(button.title);
        control->setAccessibleName(button.title);
        control->setFixedHeight(height);
        control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(control, 1);
    }
    // The dividers are the bar's own colour showing between the buttons.
    return divider ? panel(row, std::move(divider), 0, false, false, {}) : ui::widget(row);
}
