#include "app/helpers/repair_helpers.h"

#include "app/core/provided.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/theme/theme_helper.h"
#include "app/utils/color_text.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

QColor RepairHelpers::getSpareStatusColor(const QString &status) const
{
    if (status == u"Requested" || status == u"Returned By Technician")
        return QColor::fromRgba(0xFFF6761Au);
    if (status == u"Approved" || status == u"Allotted" || status == u"Used" ||
        status == u"Return Received")
        return QColor::fromRgba(0xFF3BCF88u);
    if (status == u"Rejected")
        return QColor::fromRgba(0xFFEB6363u);
    if (status == u"Received By Technician")
        return ThemeHelper::primaryColor();
    return QColor::fromRgba(0);
}

QColor RepairHelpers::getStatusColor(const std::optional<QString> &color) const
{
    const std::optional<quint32> argb = color ? color_text::argb(*color) : std::nullopt;
    return argb ? QColor::fromRgba(*argb) : QColor(Qt::white);
}

QColor RepairHelpers::getIndicatorColor(const QString &statusName,
                                        const QList<RepairStatusModel> &statuses) const
{
    const QColor fallback = QColor::fromRgba(0xFF043B87);
    if (statusName.isEmpty())
        return fallback;
    for (const RepairStatusModel &status : statuses) {
        if (status.name.value_or(QString()) != statusName)
            continue;
        const std::optional<quint32> argb = color_text::argb(status.color.value_or(QString()));
        return argb ? QColor::fromRgba(*argb) : fallback;
    }
    return fallback;
}

namespace {

// The message to the bot when it runs, else WhatsApp opened with it filled in.
bool handOn(const QString &recipient, const QString &message)
{
    if (isLocalWhatsappBotEnabled()) {
        if (WhatsappBot *bot = provided::find<WhatsappBot>())
            bot->sendMessage(recipient, message);
        return true;
    }
    const QString address = u"whatsapp://send?phone="_s + recipient + u"&text="_s +
                            QString::fromLatin1(QUrl::toPercentEncoding(message));
    // A WhatsApp that is not there would otherwise fail unseen.
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode))) {
        snackbarV2(AlertType::error, u"Could not launch"_s);
        return false;
    }
    return true;
}

} // namespace

QString RepairHelpers::addJobSheetMessage(const JobSheetModel &jobSheet,
                                          const QString &templateText,
                                          const LocationModel &location)
{
    return statusChangeMessage(jobSheet, templateText, location,
                               jobSheet.status.value_or(QString()));
}

QString RepairHelpers::statusChangeMessage(const JobSheetModel &jobSheet,
                                           const QString &templateText,
                                           const LocationModel &location, const QString &status)
{
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    const auto when = [](const std::optional<DateTimeValue> &at, const QString &none) {
        return at && at->isValid()
                   ? formatting::date(at->dateTime().toLocalTime(), u"yyyy-MM-dd hh:mm a")
                   : none;
    };
    const AccountModel customer = jobSheet.customer.value_or(AccountModel{});
    const std::optional<RepairDeviceModelModel> &model = jobSheet.deviceModel;
    const QList<std::pair<QString, QString>> replacements{
        {u"$&"_s, u"&"_s},
        {u"$customerName"_s, text(customer.name)},
        {u"$jobSheetNumber"_s, text(jobSheet.jobSheetNo)},
        {u"$businessName"_s, text(location.name)},
        {u"$businessPhoneNumber"_s,
         location.contactNo ? QString::number(*location.contactNo) : QString()},
        {u"$serviceType"_s, text(jobSheet.serviceType)},
        {u"$createdDate"_s, when(jobSheet.createdAt, QString())},
        {u"$expectedDeliveryDate"_s, when(jobSheet.expectedDeliveryDate, u"N/A"_s)},
        {u"$brand"_s, model && model->brand ? text(model->brand->name) : QString()},
        {u"$deviceModel"_s, model ? text(model->name) : QString()},
        {u"$device"_s, jobSheet.device ? text(jobSheet.device->name) : QString()},
        {u"$serialNumber"_s, text(jobSheet.serialNumber)},
        {u"$estimatedCost"_s,
         jobSheet.estimatedCost ? formatting::twoDecimals(*jobSheet.estimatedCost) : QString()},
        {u"$status"_s, status},
        {u"$condition"_s, text(jobSheet.conditionOfTheProduct)},
        {u"$complaint"_s, text(jobSheet.problemReportedByTheCustomer)},
        {u"$technicianName"_s, jobSheet.servicer ? text(jobSheet.servicer->name) : QString()},
        {u"$phone"_s, customer.phone ? QString::number(*customer.phone) : QString()},
        {u"<br>"_s, u"\n"_s},
    };
    QString message = templateText;
    for (const auto &[placeholder, value] : replacements)
        message.replace(placeholder, value);
    return message;
}

bool RepairHelpers::sendLocalWhatsAppMessageAddJobSheet(const JobSheetModel &jobSheet)
{
    if (!jobSheet.customer || !jobSheet.customer->phone)
        return false;
    const SessionState *session = SessionState::instance();
    if (!session)
        return false;
    const SettingsModel settings = session->settings();
    const auto notification = settings.repair ? settings.repair->repairNotification : std::nullopt;
    if (!notification || !notification->isAddJobSheetLocal.value_or(false))
        return false;
    const QString recipient = QString::number(*jobSheet.customer->phone);
    const QString message =
        addJobSheetMessage(jobSheet, notification->localTemplateAddJobSheet.value_or(QString()),
                           session->selectedLocation());
    if (recipient.size() <= 3)
        return false;
    return handOn(recipient, message);
}

bool RepairHelpers::sendLocalWhatsAppMessageStatusChange(const JobSheetModel &jobSheet,
                                                         const QString &status,
                                                         const QList<RepairStatusModel> &statuses)
{
    if (!jobSheet.customer || !jobSheet.customer->phone)
        return false;
    const SessionState *session = SessionState::instance();
    if (!session)
        return false;
    const SettingsModel settings = session->settings();
    const auto notification = settings.repair ? settings.repair->repairNotification : std::nullopt;
    if (!notification || !notification->isStatusChangeLocal.value_or(false))
        return false;
    const QString recipient = QString::number(*jobSheet.customer->phone);
    const auto master =
        std::find_if(statuses.cbegin(), statuses.cend(), [&status](const RepairStatusModel &s) {
            return s.name.value_or(QString()) == status;
        });
    if (master == statuses.cend() || !jobSheet.createdAt || !jobSheet.createdAt->isValid())
        return false;
    const QString message =
        statusChangeMessage(jobSheet, master->whatsappTemplateLocal.value_or(QString()),
                            session->selectedLocation(), status);
    if (recipient.size() <= 7)
        return false;
    return handOn(recipient, message);
}

QString getDateTimeDuration(const QDateTime &date, const QDateTime &now)
{
    const bool ahead = now < date;
    const qint64 spanMs = ahead ? now.msecsTo(date) : date.msecsTo(now);
    const qint64 totalSeconds = spanMs / 1000;
    const qint64 days = totalSeconds / 86400;
    const qint64 years = days / 365;
    const qint64 months = (days - 365 * years) / 30;
    const qint64 weeks = (days - 365 * years - 30 * months) / 7;
    const qint64 remainingDays = days - 365 * years - 30 * months - 7 * weeks;
    const std::array<std::pair<qint64, QString>, 7> units{{
        {years, u"year"_s},
        {months, u"month"_s},
        {weeks, u"week"_s},
        {remainingDays, u"day"_s},
        {(totalSeconds / 3600) % 24, u"hour"_s},
        {(totalSeconds / 60) % 60, u"minute"_s},
        {totalSeconds % 60, u"second"_s},
    }};
    for (const auto &[count, name] : units) {
        if (count >= 1)
            return QString::number(count) + u' ' + name + (count >= 2 ? u"s"_s : QString()) +
                   (ahead ? u" left"_s : u" ago"_s);
    }
    return u"Just Now"_s;
}

QColor RepairHelpers::checkValueColor(std::optional<bool> value)
{
    if (!value)
        return QColor::fromRgba(0xFF4B5563u);
    return QColor::fromRgba(*value ? 0xFF3BCF88u : 0xFFEB6363u);
}

QColor RepairHelpers::paymentColor(bool paid)
{
    return QColor::fromRgba(paid ? 0xFF3BCF88u : 0xFFEB6363u);
}
