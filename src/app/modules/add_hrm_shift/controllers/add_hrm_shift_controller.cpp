#include "app/modules/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/hrm_services.h"
#include "app/data/json/record_text.h"
#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

using hrm_shift_model::OverTimeTariff;

QString storedNumber(const std::optional<double> &value)
{
    return value ? AddHrmShiftController::decimalText(*value) : QString();
}

QString locationId(const MultiSelectItem &item)
{
    if (item.value.is_string()) {
        const boost::json::string &id = item.value.get_string();
        return QString::fromUtf8(id.data(), qsizetype(id.size()));
    }
    return {};
}

} // namespace

AddHrmShiftController::AddHrmShiftController(QObject *parent)
    : AddHrmShiftController(PageStack::arguments(routes::addHrmShift), parent)
{}

AddHrmShiftController::AddHrmShiftController(
    const std::optional<route_args::AddHrmShift> &arguments, QObject *parent)
    : QObject(parent)
{
    onInit(arguments);
    overtimeAllowed.load(shiftModel().isOvertimeAllowed.value_or(false));
    lateFeeDeduction.load(shiftModel().isDeductLateFee.value_or(false));
    const std::optional<OverTimeTariff> &tariff = shiftModel().overTimeTariff;
    ignoreEarlyEntry.load(tariff && tariff->ignoreBeforeIn.value_or(false));
    ignoreLateEntry.load(tariff && tariff->ignoreAfterOut.value_or(false));
    // The switches are the record's: they show and hide the panels of their rules.
    connect(&overtimeAllowed, &FieldBase::valueChanged, this, [this] {
        shiftModel.update([this](HrmShiftModel &s) { s.isOvertimeAllowed = overtimeAllowed(); });
    });
    connect(&lateFeeDeduction, &FieldBase::valueChanged, this, [this] {
        shiftModel.update([this](HrmShiftModel &s) { s.isDeductLateFee = lateFeeDeduction(); });
    });
    // A tariff's switches change nothing of a shift that has none.
    connect(&ignoreEarlyEntry, &FieldBase::valueChanged, this, [this] {
        shiftModel.update([this](HrmShiftModel &s) {
            if (s.overTimeTariff)
                s.overTimeTariff->ignoreBeforeIn = ignoreEarlyEntry();
        });
    });
    connect(&ignoreLateEntry, &FieldBase::valueChanged, this, [this] {
        shiftModel.update([this](HrmShiftModel &s) {
            if (s.overTimeTariff)
                s.overTimeTariff->ignoreAfterOut = ignoreLateEntry();
        });
    });
    // The numbers that must read as numbers say so under their fields.
    for (TextField *number : {&minWorkingHours, &xValue, &yValue}) {
        number->setValidator([](const QString &text) {
            bool ok = false;
            text.toDouble(&ok);
            return text.isEmpty() || ok ? QString() : u"Enter a valid number"_s;
        });
    }
}

void AddHrmShiftController::onInit(const std::optional<route_args::AddHrmShift> &arguments)
{
    if (!arguments)
        return;
    isEditing = true;
    const HrmShiftModel &record = arguments->shift;
    shiftModel = record;
    QList<MultiSelectItem> chosen;
    for (const QString &id : record.locations) {
        MultiSelectItem item;
        item.value = boost::json::string(id.toStdString());
        chosen.append(item);
    }
    selectedLocations.assign(chosen);
    name.load(record.name.value_or(QString()));
    inTime.load(record.inTime.value_or(QString()));
    outTime.load(record.outTime.value_or(QString()));
    lateMinutes.load(storedNumber(record.lateMinutesAllowed));
    breakMinutes.load(storedNumber(record.breakMinutesAllowed));
    minWorkingHours.load(storedNumber(record.minWorkingHours));
    cycle.load(record.overTimeTariff && record.overTimeTariff->cycle
                   ? QString::number(*record.overTimeTariff->cycle)
                   : QString());
    if (record.isDeductLateFee.value_or(false)) {
        xValue.load(storedNumber(record.xValue));
        yValue.load(storedNumber(record.yValue));
    }
}

QString AddHrmShiftController::title(bool small) const
{
    return isEditing() && !small ? u"Edit Shift"_s : u"Add Shift"_s;
}

QTime AddHrmShiftController::initialTime(const std::optional<QString> &stored)
{
    if (stored) {
        const QStringList parts = stored->split(u':');
        bool hourOk = false;
        bool minuteOk = false;
        if (parts.size() == 2) {
            const int hour = parts[0].toInt(&hourOk);
            const int minute = parts[1].toInt(&minuteOk);
            const QTime time(hour, minute);
            if (hourOk && minuteOk && time.isValid())
                return time;
        }
    }
    return QTime(10, 0);
}

QString AddHrmShiftController::timeText(QTime time)
{
    return QString::number(time.hour()) + u':' + QString::number(time.minute());
}

void AddHrmShiftController::setTime(bool isIn, QTime time)
{
    if (!time.isValid())
        return;
    const QString text = timeText(time);
    shiftModel.update([&](HrmShiftModel &s) { (isIn ? s.inTime : s.outTime) = text; });
    (isIn ? inTime : outTime).setValue(text);
}

void AddHrmShiftController::addOverTimeLine()
{
    if (amount().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter A Amount First"_s);
        return;
    }
    if (cycle().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Cycle Value To Proceed Next Step"_s);
        return;
    }
    bool ok = false;
    const double rate = amount().toDouble(&ok);
    if (!ok) {
        amount.setError(u"Enter a valid number"_s);
        return;
    }
    amount.clearError();
    shiftModel.update([rate](HrmShiftModel &s) {
        if (s.overTimeTariff)
            s.overTimeTariff->rates.append(rate);
    });
}

void AddHrmShiftController::removeOverTimeLine(qsizetype index)
{
    shiftModel.update([index](HrmShiftModel &s) {
        if (s.overTimeTariff && index >= 0 && index < s.overTimeTariff->rates.size())
            s.overTimeTariff->rates.removeAt(index);
    });
}

QString AddHrmShiftController::decimalText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_s) &&
        !text.contains(u"nan"_s))
        text += u".0"_s;
    return text;
}

QString AddHrmShiftController::infoText(qsizetype index) const
{
    const std::optional<OverTimeTariff> &tariff = shiftModel().overTimeTariff;
    if (!tariff || index < 0 || index >= tariff->rates.size())
        return {};
    const double every = cycle().isEmpty() ? 0.0 : cycle().toDouble();
    const double n = double(index + 1);
    return u"After "_s + decimalText(n * every) + u" Minutes - "_s +
           decimalText(n * tariff->rates.at(index));
}

bool AddHrmShiftController::readNumber(TextField &field, std::optional<double> &out)
{
    bool ok = false;
    const double value = field().toDouble(&ok);
    if (!ok) {
        field.setError(u"Enter a valid number"_s);
        return false;
    }
    out = value;
    return true;
}

QByteArray AddHrmShiftController::shiftJson() const
{
    return QByteArray::fromStdString(codec::encodeRecord(shiftModel()));
}

QCoro::Task<bool> AddHrmShiftController::save()
{
    if (!form.validate()) {
        const bool missing = name().isEmpty() || inTime().isEmpty() || outTime().isEmpty() ||
                             lateMinutes().isEmpty() || breakMinutes().isEmpty() ||
                             minWorkingHours().isEmpty();
        if (missing)
            snackbarV2(AlertType::error, u"Please Fill * Required Fields"_s);
        co_return false;
    }
    if (selectedLocations.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Location"_s);
        co_return false;
    }
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please wait while loading"_s);
        co_return false;
    }
    // Written into a copy first, so a refused check leaves the record as it was.
    HrmShiftModel shift = shiftModel();
    shift.name = name();
    shift.locations.clear();
    for (const MultiSelectItem &item : selectedLocations())
        shift.locations.append(locationId(item));
    shift.inTime = inTime();
    shift.outTime = outTime();
    if (!readNumber(lateMinutes, shift.lateMinutesAllowed) ||
        !readNumber(breakMinutes, shift.breakMinutesAllowed) ||
        !readNumber(minWorkingHours, shift.minWorkingHours))
        co_return false;
    if (shift.isDeductLateFee.value_or(false)) {
        if (xValue().isEmpty() || yValue().isEmpty()) {
            snackbarV2(AlertType::error, u"Please Fill X Value and Y Value"_s);
            co_return false;
        }
        if (!readNumber(xValue, shift.xValue) || !readNumber(yValue, shift.yValue))
            co_return false;
    }
    if (!shift.isOvertimeAllowed.value_or(false)) {
        shift.overTimeTariff = OverTimeTariff();
    } else {
        if (cycle().trimmed().isEmpty()) {
            snackbarV2(AlertType::error, u"Please Enter OverTime Cycle"_s);
            co_return false;
        }
        if (shift.overTimeTariff)
            shift.overTimeTariff->cycle = cycle().trimmed().toLongLong();
    }
    shiftModel = shift;
    const QByteArray body = shiftJson();
    const bool editing = isEditing();
    QPointer self(this);
    api::Result<bool> saved;
    {
        BusyCount::Hold busy(isLoading);
        // Two awaits kept out of one ?: : GCC 12 destroys such a result twice.
        if (editing)
            saved = co_await HrmServices::upateShift(body, shift.id.value_or(QString()));
        else
            saved = co_await HrmServices::createShift(body);
        if (!saved) {
            api::failureToast(saved.error(),
                              api::FailureToast::followedBy(editing ? hrm_failures::shiftUpdated
                                                                    : hrm_failures::shiftCreated));
        }
        if (!self)
            co_return false;
    }
    if (!saved || !*saved)
        co_return false;
    if (editing) {
        if (auto *list = Container::find<HrmShiftsController>())
            list->applySaved(shift);
    }
    PageStack::back();
    snackbarV2(AlertType::success,
               editing ? u"Shift Updated Successfully"_s : u"Shift Created Successfully"_s);
    co_return true;
}

QCoro::Task<> AddHrmShiftController::saveHandler()
{
    co_await save();
}
