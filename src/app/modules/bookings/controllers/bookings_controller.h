#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/booking_model.h"
#include "app/data/models/sale_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <optional>

// "/bookings": a page of the business's service bookings, shown as a grid, as cards on a small
// window, or on the month calendar; a booking opened for editing, a new one, and a booking
// turned into a sale at the point of sale. Holds no widget.
class BookingsController : public QObject
{
    Q_OBJECT
public:
    explicit BookingsController(QObject *parent = nullptr);

    // 0 the grid, 1 the calendar (large and medium windows).
    Rx<int> viewMode{0};
    // The first day of the month the calendar shows; invalid until the calendar first shows,
    // which picks it (calendarStart).
    Rx<QDate> calendarMonth;
    api::PagedList<BookingModel> bookings;

    static grid::RecordColumns<BookingModel> columns();
    // What a booking's cells show: its date "dd/MM/yyyy hh:mm a" ("N/A" without one), and the
    // names of the booked products joined by "," ("N/A" for a line without a product).
    static QString dateText(const BookingModel &booking);
    static QString servicesText(const BookingModel &booking);

    // The page again (refresh, and the entry's close).
    void getData();
    void toggleViewMode();
    // The month the calendar opens on: this month, or, when no booking of the page falls in it,
    // the month of the page's first dated booking.
    QDate calendarStart() const;
    // The calendar's month moved by `months` (from its start when none is shown yet).
    void moveCalendar(int months);
    void calendarToday();
    // The bookings of the page on `day`, in page order.
    QList<BookingModel> bookingsOn(QDate day) const;
    // The entry: a new booking, or this one to edit; the list loads again when it closes.
    void newBookingHandler();
    void editHandler(const BookingModel &booking);

    // The sale a booking becomes: its customer, a line per booked line at the batch of the
    // selected location (or one valid everywhere), priced at its sale price, a missing
    // quantity as 1. None when a line has no product or its product no batches.
    static std::optional<SaleModel> saleOf(const BookingModel &booking);
    // "Invoice": the point of sale, afresh, on the sale of the booking with this id; nothing
    // (and no message) when it makes no sale.
    void createSaleHandler(const QString &bookingId);
};
