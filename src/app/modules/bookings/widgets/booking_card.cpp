#include "app/modules/bookings/widgets/booking_card.h"

#include "app/modules/bookings/controllers/bookings_controller.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

CustomText *line(const QString &text, int size, int weight, Qt::Alignment align,
                 const QString &name)
{
    auto *shown = new CustomText(text, CustomText::style(size, weight, align, 1));
    shown->setObjectName(name);
    return shown;
}

} // namespace

BookingCard::BookingCard(BookingModel booking, BookingsController *controller, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bookingCard"_s);
    const QString customer =
        booking.customer ? booking.customer->name.value_or(QString()) : QString();
    auto *information = ui::column(
        {ui::row(
             {line(booking.bookingId.value_or(QString()), 16, 500, Qt::AlignLeft, u"bookingId"_s),
              ui::stretch(),
              line(BookingsController::dateText(booking), 12, 400, Qt::AlignRight,
                   u"bookingDate"_s)}),
         line(customer, 15, 400, Qt::AlignLeft, u"customerName"_s),
         line(BookingsController::servicesText(booking), 13, 400, Qt::AlignLeft, u"services"_s),
         line(booking.status.value_or(QString()), 13, 500, Qt::AlignLeft, u"status"_s)},
        6);
    const QPointer<BookingsController> c(controller);
    const QString id = booking.id.value_or(QString());
    QWidget *strip = sale_cards::actionStrip({{u"Invoice"_s, u"invoice"_s,
                                               [c, id] {
                                                   if (c)
                                                       c->createSaleHandler(id);
                                               }},
                                              {u"Edit"_s, u"edit"_s,
                                               [c, booking] {
                                                   if (c)
                                                       c->editHandler(booking);
                                               }}},
                                             false);
    ui::setLayout(this, ui::column({sale_cards::card(information, strip, true)}, 0));
}
