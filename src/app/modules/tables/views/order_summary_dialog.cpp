#include "app/modules/tables/views/order_summary_dialog.h"

#include "app/modules/tables/controllers/tables_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int cardWidth = 500;

// The tinted band at the card's top.
class OrderCardHeader : public QWidget
{
public:
    explicit OrderCardHeader(const QString &text, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        auto *title = new CustomText(text, CustomText::style(15, 700));
        ui::setLayout(this, ui::row({title, ui::stretch()}), {12, 10, 12, 10});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeHelper::roles().primaryTint20);
        painter.drawRoundedRect(rect(), 8, 8);
    }
};

class DashedRule : public QWidget
{
public:
    DashedRule() { setFixedHeight(9); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(ThemeHelper::roles().border, 1, Qt::DashLine));
        painter.drawLine(0, height() / 2, width(), height() / 2);
    }
};

// The card's own panel, drawn in the surface colour with a hairline edge.
class CardPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ThemeHelper::roles().hairline, 1));
        painter.setBrush(ThemeHelper::roles().surface);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

QString nameOf(const std::optional<UserModel> &user)
{
    return user ? user->name.value_or(QString()) : QString();
}

} // namespace

QString OrderSummaryCard::kotsText(const OrderModel &order)
{
    return u"Kots:  "_s + QString::number(order.kotNos.size());
}

QString OrderSummaryCard::timeText(const OrderModel &order)
{
    const bool dated = order.date && order.date->isValid();
    return u"Time: "_s +
           (dated ? formatting::date(order.date->dateTime().toLocalTime(), u"hh:mm a") : QString());
}

QString OrderSummaryCard::totalText(const OrderModel &order)
{
    return order.finalTotal ? formatting::amount(*order.finalTotal) : QString();
}

OrderSummaryCard::OrderSummaryCard(const OrderModel &order, QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(cardWidth);
    auto *panel = new CardPanel;
    const QString customer = order.customer ? order.customer->name.value_or(QString()) : QString();
    CustomText::Style total = CustomText::style(15, 600);
    total.color = ThemeHelper::roles().success;
    SaveButton::Options print;
    print.title = u"Print"_s;
    print.icon = u":/assets/icons/invoice.svg"_s;
    print.onTap = [order] { TablesController::printOrder(order); };
    print.isExpanded = true;
    m_print = new SaveButton(print);
    SaveButton::Options view;
    view.title = u"View"_s;
    view.icon = u":/assets/icons/chevron_right.svg"_s;
    view.onTap = [this, order] {
        CustomDialogue::closeWith(this, {});
        TablesController::viewOrder(order);
    };
    view.isExpanded = true;
    m_view = new SaveButton(view);
    const CustomText::Style line = CustomText::style(14, 400);
    ui::setLayout(
        panel,
        ui::column({new OrderCardHeader(u"Order No: "_s + order.orderNo.value_or(QString())),
                    ui::row({new CustomText(kotsText(order), line), ui::stretch(),
                             new CustomText(timeText(order), line)}),
                    ui::row({new CustomText(u"Customer:  "_s + customer, line), ui::stretch(),
                             new CustomText(u"Staff: "_s + nameOf(order.staff), line)}),
                    new DashedRule,
                    ui::row({ui::stretch(),
                             new CustomText(u"Total Amount: "_s, CustomText::style(14, 700)),
                             new CustomText(totalText(order), total)}),
                    ui::row({m_print, m_view})}),
        {12, 12, 12, 12});
    ui::setLayout(this, ui::column({panel}, 0));
}

int orderDialogInset(bool isSmall, bool isMedium)
{
    return isSmall ? 20 : isMedium ? 50 : 400;
}

CustomDialogue *showDialogBox(const QList<OrderModel> &orders, bool isSmall, bool isMedium,
                              QWidget *context)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    for (const OrderModel &order : orders)
        column->addWidget(new OrderSummaryCard(order), 0, Qt::AlignHCenter);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    const int inset = orderDialogInset(isSmall, isMedium);
    const int wanted = content->sizeHint().height() + 4;
    const auto box = [inset, wanted](QSize window) {
        return QSize(std::max(0, window.width() - 2 * inset),
                     std::min(wanted, std::max(0, window.height() - 48)));
    };
    return DialogFrame::present(scroll, {.box = box}, context);
}
