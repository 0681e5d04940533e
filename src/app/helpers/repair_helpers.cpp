#include "app/helpers/repair_helpers.h"

#include "app/theme/theme_helper.h"
#include "app/utils/color_text.h"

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
