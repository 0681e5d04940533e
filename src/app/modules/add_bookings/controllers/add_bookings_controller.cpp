#include "app/modules/add_bookings/controllers/add_bookings_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/busy_guard.h"
#include "app/data/api/services/booking_services.h"
#include "app/data/json/codec.h"
#include "app/data/json/record_text.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QList<std::pair<QString, QString>> statusChoices()
{
    QList<std::pair<QString, QString>> choices;
    for (const QString &status : AddBookingsController::statusList)
        choices.append({status, status});
    return choices;
}

QString selectedLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id.value_or(QString()) : QString();
}

} // namespace

const QStringList AddBookingsController::statusList{u"Requested"_s, u"Confirmed"_s, u"Completed"_s,
                                                    u"Cancelled"_s};

AddBookingsController::AddBookingsController(QObject *parent)
    : QObject(parent)
    , customerController(u"Customer"_s,
                         [](const AccountModel &a) { return a.name.value_or(QString()); })
    , dateController(u"Date"_s)
    , statusController(u"Status"_s, rule::hint(u"Status"_s), rule::choices(statusChoices()))
{
    BookingModel fresh;
    fresh.status = statusList.first();
    booking.set(fresh);
    statusController.load(statusList.first());
    connect(&customerController, &FieldBase::valueChanged, this, [this] {
        booking.update([this](BookingModel &b) { b.customer = customerController(); });
    });
    connect(&statusController, &FieldBase::valueChanged, this,
            [this] { booking.update([this](BookingModel &b) { b.status = statusController(); }); });
    onInit(PageStack::arguments(routes::addBookings));
}

AddBookingsController::~AddBookingsController()
{
    // The opener's reload, whether the entry saved or was left.
    if (callBack)
        callBack();
}

void AddBookingsController::onInit(const std::optional<route_args::AddBookings> &arguments)
{
    if (!arguments)
        return;
    isEdit = arguments->isEdit;
    if (arguments->isEdit && arguments->booking) {
        const BookingModel &loaded = *arguments->booking;
        booking.set(loaded);
        customerController.load(loaded.customer);
        statusController.load(loaded.status.value_or(QString()));
        dateController.load(loaded.bookingDate && loaded.bookingDate->isValid()
                                ? loaded.bookingDate->toLocal().dateTime().date()
                                : QDate());
        QList<BookingLine> lines;
        for (const booking_model::ItemLine &line : loaded.itemLines)
            lines.append({line.item, line.quantity, {}, {}, {}});
        itemLines.assign(std::move(lines));
    }
    if (arguments->onClose)
        callBack = arguments->onClose;
    if (!arguments->isEdit)
        dateController.load(currentDate.date());
}

QString AddBookingsController::title() const
{
    return isEdit() ? u"Edit Booking"_s : u"Add Booking"_s;
}

void AddBookingsController::selectProductHandler(const ProductModel &product)
{
    staticLine.update([&](BookingLine &line) {
        line.item = product;
        line.productName = product.name.value_or(QString());
    });
}

bool AddBookingsController::confirmAddProductHandler()
{
    const BookingLine entry = staticLine();
    if (!entry.item) {
        snackbarV2(AlertType::warning, u"Please Select Item First"_s);
        return false;
    }
    double quantity = 1;
    const QString typed = entry.quantityText.trimmed();
    if (!typed.isEmpty()) {
        bool isNumber = false;
        quantity = typed.toDouble(&isNumber);
        if (!isNumber) {
            snackbarV2(AlertType::warning, u"Enter a valid quantity"_s);
            return false;
        }
    }
    // A line of nothing books nothing: the server would keep it as it is.
    if (!(quantity > 0)) {
        snackbarV2(AlertType::warning, u"Quantity must be above 0"_s);
        return false;
    }
    itemLines.append({entry.item, quantity, {}, {}, {}});
    resetStaticLine();
    return true;
}

void AddBookingsController::removeProductHandler(qsizetype index)
{
    if (index >= 0 && index < itemLines.size())
        itemLines.removeAt(index);
}

void AddBookingsController::resetStaticLine()
{
    staticLine.update([](BookingLine &line) {
        line.item.reset();
        line.productName.clear();
        line.quantityText.clear();
    });
}

QString AddBookingsController::totalQuantityText() const
{
    double total = 0;
    for (const BookingLine &line : itemLines())
        total += line.quantity.value_or(0);
    return formatting::plainNumber(total);
}

AddBookingsController::Built AddBookingsController::buildBooking() const
{
    if (dateController.isEntryInvalid())
        return {std::nullopt, u"The date \"%1\" is not a day"_s.arg(dateController.entryText())};
    if (!dateController().isValid())
        return {std::nullopt, u"Date is empty"_s};
    const std::optional<AccountModel> &customer = customerController();
    if (!customer || !customer->id || customer->id->isEmpty())
        return {std::nullopt, u"Please Select A Customer"_s};
    if (itemLines.isEmpty())
        return {std::nullopt, u"Items List Is Empty"_s};

    BookingModel record = booking();
    record.customer = customer;
    record.status = statusController();
    record.bookingDate =
        DateTimeValue::local(QDateTime(dateController(), QTime(0, 0), Qt::LocalTime));
    // A new booking is made at the location in use; an edited one stays where it was made.
    if (!isEdit() || !record.location || record.location->isEmpty())
        record.location = selectedLocationId();
    QList<booking_model::ItemLine> lines;
    for (const BookingLine &line : itemLines())
        lines.append({line.item, line.quantity});
    record.itemLines = std::move(lines);
    return {std::move(record), {}};
}

QCoro::Task<bool> AddBookingsController::saveHandler()
{
    if (isLoading())
        co_return false;
    Built built = buildBooking();
    if (!built.record) {
        snackbarV2(AlertType::error, built.refusal);
        co_return false;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    booking.set(*built.record);
    QByteArray body = QByteArray::fromStdString(codec::encodeRecord(*built.record));
    const bool editing = isEdit();
    // Awaited outside the conditional: GCC 12 frees a conditional's temporaries too early.
    QCoro::Task<api::Result<bool>> request =
        editing
            ? BookingServices::updateBoooking(std::move(body), built.record->id.value_or(QString()))
            : BookingServices::createBoooking(std::move(body));
    const api::Result<bool> saved = co_await std::move(request);
    if (!saved)
        api::failureToast(saved.error());
    if (!self || !saved || !*saved)
        co_return false;
    PageStack::back();
    snackbarV2(AlertType::success, editing ? u"Booking Updated"_s : u"Booking Added"_s);
    co_return true;
}

QCoro::Task<> AddBookingsController::onSaveHandler()
{
    co_await saveHandler();
}
