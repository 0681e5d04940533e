#include "app/modules/bookings/controllers/bookings_controller.h"

#include "app/data/api/services/booking_services.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

BookingsController::BookingsController(QObject *parent)
    : QObject(parent)
    , bookings([](api::Query query) { return BookingServices::getBoookings(std::move(query)); }, {})
{
    // A failed page keeps the rows shown; the list tells the client's text.
    getData();
}

grid::RecordColumns<BookingModel> BookingsController::columns()
{
    using namespace grid::look;
    using M = BookingModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(5);
    c.add(
        u"Customer"_s, u"customer"_s, 10,
        [](const M &b) { return b.customer ? b.customer->name.value_or(QString()) : QString(); },
        frozen);
    c.add(u"Id"_s, &M::bookingId, 10, frozen);
    c.add(u"Date"_s, u"date"_s, 15, &dateText, centre);
    c.add(u"Services"_s, u"services"_s, 15, &servicesText, centre);
    c.add(u"Status"_s, &M::status, 15, centre);
    c.actions(30, {{u"invoice"_s, u"invoice"_s, &ThemeRoles::success, u"Invoice"_s},
                   grid::RowAction::edit()});
    return c;
}

QString BookingsController::dateText(const BookingModel &booking)
{
    if (!booking.bookingDate || !booking.bookingDate->isValid())
        return u"N/A"_s;
    return formatting::date(booking.bookingDate->dateTime(), u"dd/MM/yyyy hh:mm a");
}

QString BookingsController::servicesText(const BookingModel &booking)
{
    QStringList names;
    for (const booking_model::ItemLine &line : booking.itemLines) {
        const std::optional<QString> name = line.item ? line.item->name : std::nullopt;
        names.append(name ? *name : u"N/A"_s);
    }
    return names.join(u',');
}

void BookingsController::getData()
{
    bookings.reload();
}

void BookingsController::toggleViewMode()
{
    viewMode = viewMode() == 0 ? 1 : 0;
}

namespace {

QDate bookingDay(const BookingModel &booking)
{
    return booking.bookingDate && booking.bookingDate->isValid()
               ? booking.bookingDate->toLocal().dateTime().date()
               : QDate();
}

QDate monthOf(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

QDate BookingsController::calendarStart() const
{
    const QDate thisMonth = monthOf(QDate::currentDate());
    QDate first;
    for (const BookingModel &booking : bookings()) {
        const QDate day = bookingDay(booking);
        if (!day.isValid())
            continue;
        if (monthOf(day) == thisMonth)
            return thisMonth;
        if (!first.isValid())
            first = monthOf(day);
    }
    return first.isValid() ? first : thisMonth;
}

void BookingsController::moveCalendar(int months)
{
    const QDate shown = calendarMonth().isValid() ? calendarMonth() : calendarStart();
    calendarMonth = shown.addMonths(months);
}

void BookingsController::calendarToday()
{
    calendarMonth = monthOf(QDate::currentDate());
}

QList<BookingModel> BookingsController::bookingsOn(QDate day) const
{
    QList<BookingModel> found;
    for (const BookingModel &booking : bookings()) {
        if (bookingDay(booking) == day)
            found.append(booking);
    }
    return found;
}

void BookingsController::newBookingHandler()
{
    const QPointer<BookingsController> self(this);
    PageStack::push(routes::addBookings, {false, std::nullopt, [self] {
                                              if (self)
                                                  self->getData();
                                          }});
}

void BookingsController::editHandler(const BookingModel &booking)
{
    const QPointer<BookingsController> self(this);
    PageStack::push(routes::addBookings, {true, booking, [self] {
                                              if (self)
                                                  self->getData();
                                          }});
}

std::optional<SaleModel> BookingsController::saleOf(const BookingModel &booking)
{
    const SessionState *session = SessionState::instance();
    const std::optional<QString> here = session ? session->selectedLocation().id : std::nullopt;
    QList<sale_model::ItemLine> lines;
    for (const booking_model::ItemLine &booked : booking.itemLines) {
        if (!booked.item || !booked.item->variationLines || booked.item->variationLines->isEmpty())
            return std::nullopt;
        const QList<ProductVariationModel> &batches = *booked.item->variationLines;
        const auto at =
            std::find_if(batches.cbegin(), batches.cend(), [&](const ProductVariationModel &v) {
                return !v.location || v.location == here.value_or(QString());
            });
        const ProductVariationModel variation =
            at != batches.cend() ? *at : ProductVariationModel{};
        const double price = variation.salePriceInc.value_or(0);
        sale_model::ItemLine line;
        line.product = booked.item;
        line.variationId = variation;
        line.quantity = booked.quantity.value_or(1);
        line.unitPriceBeforeDiscount = price;
        line.unitPrice = price;
        line.unitPriceIncTax = price;
        line.unitPriceExcTax = price;
        line.unitMrp = variation.mrpInc.value_or(0);
        line.lineDiscountType = u"fixed"_s;
        line.lineDiscountAmount = 0;
        line.itemTax = 0;
        line.sellLineNote = QString();
        lines.append(std::move(line));
    }
    SaleModel sale;
    sale.customer = booking.customer;
    sale.isSaleReturn = false;
    sale.status = u"final"_s;
    sale.isQuotation = false;
    sale.paymentStatus = u"due"_s;
    sale.isPaid = false;
    sale.itemLines = std::move(lines);
    sale.amoundPaid = 0;
    sale.saleType = QString();
    sale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    return sale;
}

void BookingsController::createSaleHandler(const QString &bookingId)
{
    const QList<BookingModel> &page = bookings();
    const auto booking = std::find_if(page.cbegin(), page.cend(),
                                      [&](const BookingModel &b) { return b.id == bookingId; });
    if (booking == page.cend())
        return;
    if (std::optional<SaleModel> sale = saleOf(*booking)) {
        route_args::PosV2 arguments;
        arguments.sale = std::move(*sale);
        AppPages::pushAfresh(routes::posV2, std::move(arguments));
    }
}
