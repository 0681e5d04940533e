#include "app/modules/sales/widgets/sale_card_parts.h"

#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/sales_constants.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/kept_shape.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/svg_picture.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int badgeHeight = 30;
constexpr int badgeGap = 3;

// A rounded box of one colour behind a card's content.
class CardBox : public QWidget
{
public:
    CardBox(int radius, std::function<QColor()> fill)
        : m_radius(radius)
        , m_fill(std::move(fill))
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor fill = m_fill();
        const int radius = m_radius;
        const QRectF box(rect());
        // Every card of a list has the same box: drawn once, then copied.
        kept_shape::paint(painter, QPoint(0, 0), size(),
                          u"cardBox|"_s + QString::number(radius) + u'|' +
                              kept_shape::colourKey(fill),
                          [&](QPainter &face) {
                              face.setRenderHint(QPainter::Antialiasing);
                              QPainterPath path;
                              path.addRoundedRect(box, radius, radius);
                              face.fillPath(path, fill);
                          });
    }

private:
    int m_radius;
    std::function<QColor()> m_fill;
};

} // namespace

QString sale_cards::amountText(double value)
{
    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(QString()) : QString();
    return symbol + formatting::money(value);
}

QString sale_cards::paymentText(const SaleModel &sale)
{
    if (sale.isPaid)
        return u' ' + amountText(sale.finalTotal);
    return u' ' + amountText(sale.dueAmount) + u" of  "_s + amountText(sale.finalTotal);
}

QLayout *sale_cards::customerLine(const SaleModel &sale, int nameSize)
{
    const QString name = sale.customer ? sale.customer->name.value_or(QString()) : QString();
    auto *text = new CustomText(name, CustomText::style(nameSize, 400, Qt::AlignLeft, 1));
    text->setObjectName(u"customerName"_s);
    AvatharWidget *avatar = AvatharHelper::getAvatharCustomSize(name, 20, 8);
    avatar->setObjectName(u"customerAvatar"_s);
    return ui::row({avatar, ui::Item(text).grow(1)}, ui::space::normal);
}

sale_cards::BadgeRow::BadgeRow(const SaleModel &sale, bool small, bool withTreatment,
                               QWidget *parent)
    : QWidget(parent)
    , m_small(small)
{
    setObjectName(u"badgeRow"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setSale(sale, withTreatment);
}

void sale_cards::BadgeRow::setSale(const SaleModel &sale, bool withTreatment)
{
    const QSize before = sizeHint();
    const bool small = m_small;
    m_badges.clear();
    if (sale.gstType && !sale.gstType->isEmpty())
        m_badges.append({sale.gstType->toUpper(), DocumentBadge::gstType, small ? 60 : 65});
    if (sale.isForOrder.value_or(false))
        m_badges.append({u"ORDER"_s, DocumentBadge::order, 90});
    if (sale.isForRepair.value_or(false))
        m_badges.append({u"REPAIR"_s, DocumentBadge::repair, 90});
    if (sale.isForProject.value_or(false))
        m_badges.append({u"PROJECT"_s, DocumentBadge::project, 90});
    if (sale.saleReturnTotal.value_or(0) > 0)
        m_badges.append({u"RETURN"_s, DocumentBadge::returned, 90});
    if (withTreatment && sale.taxData && sale.taxData->customerTreatment)
        m_badges.append({*sale.taxData->customerTreatment, DocumentBadge::treatment, 50});
    m_badges.append({SalesController::getLocationName(sale.location.value_or(QString())),
                     DocumentBadge::location, 90});
    setAccessibleName(texts().join(u", "_s));
    if (sizeHint() != before)
        updateGeometry();
    update();
}

QStringList sale_cards::BadgeRow::texts() const
{
    QStringList out;
    for (const Badge &b : m_badges)
        out.append(b.text);
    return out;
}

QSize sale_cards::BadgeRow::sizeHint() const
{
    int width = 0;
    for (const Badge &b : m_badges)
        width += b.width + badgeGap;
    return {width, badgeHeight};
}

void sale_cards::BadgeRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setFamily(u"Rubik"_s);
    font.setPixelSize(m_small ? 13 : 12);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    int x = 0;
    for (const Badge &b : m_badges) {
        if (x >= width())
            break;
        const BadgeLook look = ThemeHelper::badge(b.kind);
        const QRectF box(x, 0, b.width, badgeHeight);
        QPainterPath path;
        path.addRoundedRect(box, m_small ? 0 : 5, m_small ? 0 : 5);
        painter.fillPath(path, look.fill);
        painter.setPen(look.text);
        painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                         metrics.elidedText(b.text, Qt::ElideRight, b.width - 4));
        x += b.width + badgeGap;
    }
}

QWidget *sale_cards::badgeRow(const SaleModel &sale, bool small, bool withTreatment)
{
    return new BadgeRow(sale, small, withTreatment);
}

namespace {

std::function<QColor()> paymentColour(bool paid)
{
    return [paid] { return paid ? ThemeHelper::roles().settled : ThemeHelper::roles().danger; };
}

CustomText::Style paymentStyle(bool paid)
{
    CustomText::Style style = CustomText::style(13, 500, Qt::AlignLeft, 1);
    style.color = paymentColour(paid)();
    return style;
}

// The tick of a paid document in the payment's colour, the warning of one with something due
// in its own.
void showPaymentMark(SvgPicture *mark, bool paid, bool small)
{
    if (paid) {
        mark->setPicture(u":/assets/icons/verified.svg"_s, QSize(16, 16));
        mark->setTint(paymentColour(paid));
    } else {
        mark->setPicture(u":/assets/svg/error.svg"_s, small ? QSize(16, 16) : QSize(14, 14));
        mark->setTint({});
    }
}

} // namespace

QLayout *sale_cards::paymentLine(const SaleModel &sale, bool small)
{
    const bool paid = sale.isPaid;
    const CustomText::Style style = paymentStyle(paid);
    auto *icon = new SvgPicture(u":/assets/icons/payments.svg"_s, QSize(16, 16));
    icon->setObjectName(u"paymentIcon"_s);
    icon->setTint(paymentColour(paid));
    auto *amount = new CustomText(paymentText(sale), style);
    amount->setObjectName(u"paymentAmount"_s);
    auto *state = new CustomText(paid ? sales::paid.toString() : sales::due.toString(), style);
    state->setObjectName(u"paymentState"_s);
    SvgPicture *mark =
        paid ? new SvgPicture(u":/assets/icons/verified.svg"_s, QSize(16, 16))
             : new SvgPicture(u":/assets/svg/error.svg"_s, small ? QSize(16, 16) : QSize(14, 14));
    mark->setObjectName(u"paymentMark"_s);
    if (paid)
        mark->setTint(paymentColour(paid));
    return ui::row({icon, amount, ui::gap(5), state, mark, ui::stretch()}, 4);
}

QString sale_cards::dayText(const SaleModel &sale)
{
    return sale.saleDate.isValid() ? formatting::date(sale.saleDate.dateTime(), u"dd-MM-yyyy")
                                   : QString();
}

QLayout *sale_cards::information(const SaleModel &sale, bool small, const QString &number,
                                 bool withTreatment)
{
    auto *day = new CustomText(dayText(sale), CustomText::style(12, 400, Qt::AlignRight, 1));
    day->setObjectName(u"saleDate"_s);
    auto *label = new CustomText(u"Invoice No:"_s, CustomText::style(18, 400, Qt::AlignLeft, 1));
    auto *shown = new CustomText(number, CustomText::style(18, 500, Qt::AlignLeft, 1));
    shown->setObjectName(u"invoiceNo"_s);
    return ui::column({day, ui::row({label, ui::Item(shown).grow(1)}, 4), ui::gap(10),
                       customerLine(sale, 15), ui::gap(10), badgeRow(sale, small, withTreatment),
                       ui::gap(10), paymentLine(sale, small), ui::stretch()},
                      0);
}

QWidget *sale_cards::actionStrip(const QList<StripButton> &buttons, bool vertical)
{
    auto *strip = new CardBox(7, [] { return ThemeHelper::roles().primary; });
    strip->setObjectName(u"cardActions"_s);
    QBoxLayout *line = vertical ? static_cast<QBoxLayout *>(ui::column({}, 8))
                                : static_cast<QBoxLayout *>(ui::row({}, 0));
    if (!vertical)
        line->addStretch(1);
    for (const StripButton &button : buttons) {
        QColor iconColor = ThemeHelper::roles().onPrimary;
        if (button.dimmed)
            iconColor.setAlphaF(0.5F);
        auto *control = new RoundedIconButton({.icon = optionIconAsset(button.icon),
                                               .iconColor = iconColor,
                                               .bgColor = ThemeHelper::roles().primary,
                                               .splashColor = ThemeHelper::roles().primaryTint40,
                                               .onTap = button.onTap,
                                               .iconSize = 18,
                                               .padding = 4,
                                               .onLongPress = button.onLongPress});
        control->setObjectName(button.name);
        control->setAccessibleName(button.name);
        control->setToolTip(button.name);
        control->setEnabled(!button.dimmed);
        line->addWidget(control, 0, Qt::AlignCenter);
        if (!vertical)
            line->addStretch(1);
    }
    ui::setLayout(strip, line, vertical ? QMargins(10, 5, 10, 5) : QMargins(10, 4, 10, 4));
    return strip;
}

QWidget *sale_cards::card(QLayout *information, QWidget *strip, bool small)
{
    auto *box = new CardBox(7, [] { return ThemeHelper::roles().raised; });
    box->setObjectName(u"saleCard"_s);
    // The information's margins are its own layout's: one widget less in every card.
    information->setContentsMargins(small ? QMargins(10, 5, 10, 5) : QMargins(20, 10, 20, 10));
    if (small)
        ui::setLayout(box, ui::column({information, strip}, ui::space::tight), {4, 4, 4, 4});
    else
        ui::setLayout(box, ui::row({ui::Item(information).grow(1), strip}, ui::space::tight),
                      {4, 4, 4, 4});
    return box;
}

bool sale_cards::refill(QWidget *card, const SaleModel &sale, bool small, bool withTreatment)
{
    auto *day = card->findChild<CustomText *>(u"saleDate"_s);
    auto *name = card->findChild<CustomText *>(u"customerName"_s);
    auto *avatar = card->findChild<AvatharWidget *>(u"customerAvatar"_s);
    auto *badges = card->findChild<BadgeRow *>(u"badgeRow"_s);
    auto *icon = card->findChild<SvgPicture *>(u"paymentIcon"_s);
    auto *amount = card->findChild<CustomText *>(u"paymentAmount"_s);
    auto *state = card->findChild<CustomText *>(u"paymentState"_s);
    auto *mark = card->findChild<SvgPicture *>(u"paymentMark"_s);
    if (!day || !name || !avatar || !badges || !icon || !amount || !state || !mark)
        return false;
    day->setText(dayText(sale));
    const QString customer = sale.customer ? sale.customer->name.value_or(QString()) : QString();
    name->setText(customer);
    // A new avatar draws its colour anew, as a newly made card's does.
    avatar->setAvathar(AvatharHelper::tinted(customer, 20, 8, 500));
    badges->setSale(sale, withTreatment);
    const bool paid = sale.isPaid;
    // The colour tells paid from due (and a theme changed since the card was made).
    if (amount->style().color != paymentStyle(paid).color) {
        amount->setStyle(paymentStyle(paid));
        state->setStyle(paymentStyle(paid));
        icon->setTint(paymentColour(paid));
        showPaymentMark(mark, paid, small);
    }
    amount->setText(paymentText(sale));
    state->setText(paid ? sales::paid.toString() : sales::due.toString());
    return true;
}
