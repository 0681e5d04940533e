#include "app/modules/hrm_landing/controllers/attendance_stats.h"

#include <QSet>

namespace {

QString idOf(const std::optional<HrmUserModel> &user)
{
    return user && user->id ? *user->id : QString();
}

} // namespace

hrm_attendance::Tally hrm_attendance::tally(const QList<HrmUserModel> &staff,
                                            const QList<HrmAttendanceModel> &today)
{
    QSet<QString> present;
    present.reserve(today.size());
    for (const HrmAttendanceModel &record : today) {
        const QString id = idOf(record.user);
        if (!id.isEmpty() && !record.isAbsent.value_or(false))
            present.insert(id);
    }
    Tally out;
    for (const HrmUserModel &member : staff) {
        if (!present.contains(member.id.value_or(QString())))
            out.absent.append(member);
    }
    out.stats.present = present.size();
    out.stats.absent = out.absent.size();
    out.stats.leave = 0;
    out.stats.total = out.stats.present + out.stats.absent;
    return out;
}

QString hrm_attendance::percent(qint64 count, qint64 total)
{
    const double share = total > 0 ? double(count) * 100.0 / double(total) : 0.0;
    return QString::number(share, 'f', 1);
}
