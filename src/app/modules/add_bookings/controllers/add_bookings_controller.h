#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/booking_model.h"
#include "app/modules/add_bookings/controllers/booking_line.h"
#include "app/routes/arguments/sales.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-bookings": one service booking while it is entered or changed: its customer, day and
// status, and the items booked with their quantities. Holds no widget. When the entry closes,
// saved or not, it runs what its opener handed over (the list loads again), so the list shows
// the server's state.
class AddBookingsController : public QObject
{
    Q_OBJECT
public:
    explicit AddBookingsController(QObject *parent = nullptr);
    ~AddBookingsController() override;

    // Start-up from the route's arguments (none: a new booking, the date left empty).
    void onInit(const std::optional<route_args::AddBookings> &arguments);

    static const QStringList statusList;

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    std::function<void()> callBack = [] {};
    const QDateTime currentDate = QDateTime::currentDateTime();
    // What is loaded for an edit, and written back with what the entry changed.
    Rx<BookingModel> booking;
    PickerField<AccountModel> customerController;
    DateField dateController;
    ChoiceField statusController;
    RxList<BookingLine> itemLines;
    Rx<BookingLine> staticLine;

    QString title() const;

    void selectProductHandler(const ProductModel &product);
    // The entry row into the booked lines (an empty quantity is 1); false, with the reason
    // shown, without a product, or with a quantity that is no number or not above 0.
    bool confirmAddProductHandler();
    void removeProductHandler(qsizetype index);
    // Empties the entry row's product and quantity; its SKU stays.
    void resetStaticLine();
    // The sum of the booked quantities ("3.0").
    QString totalQuantityText() const;

    // The booking as it would be sent, or the first refusal's text.
    struct Built
    {
        std::optional<BookingModel> record;
        QString refusal;
    };
    Built buildBooking() const;
    // Checks and sends the booking; once the server took it the entry closes and says so.
    // False when it was refused here or by the server: the entry keeps what was entered.
    QCoro::Task<bool> saveHandler();
    // "Save" as its button runs it, once at a time.
    QCoro::Task<> onSaveHandler();
};
