#include "app/widgets/grid/record_columns.h"

#include <QHash>
#include <QThreadPool>

#include <algorithm>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

void grid::detail::applyLooks(GridColumn &column, look::Looks looks)
{
    using namespace look;
    if (looks & centre)
        column.alignment = Qt::AlignCenter;
    if (looks & right)
        column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    if (looks & (money | number)) {
        column.type = ColumnType::number;
        column.pattern = looks & money ? QStringLiteral("#,###.##") : QStringLiteral("#,###");
    }
    if (looks & date) {
        column.type = ColumnType::date;
        column.pattern = QStringLiteral("dd-MM-yyyy");
    }
    if (looks & paisa) {
        column.type = ColumnType::number;
        column.pattern = QStringLiteral("0.00");
    }
    if (looks & total)
        column.footer = FooterKind::sum;
    if (looks & totalLabel)
        column.footer = FooterKind::label;
    column.frozen = looks & frozen;
    column.hidden = looks & hidden;
    column.noMenu = looks & noMenu;
    column.noFilter = looks & noFilter;
}

// A local date-time through QDateTime looks the zone up again for each value, microseconds a
// time: a date column made that most of the time a report's 200,000 rows took to make. The
// offset from UTC holds all day except on a day the clocks change, so the last day met is kept
// with its offset, and a value within it is made at that offset: the same instant and the same
// wall-clock date and time, which is all a cell shows, sorts, filters and exports by.
QDateTime grid::detail::wallClock(const DateTimeValue &value)
{
    if (!value.isValid() || value.isUtc())
        return value.dateTime();
    struct Kept
    {
        qint64 from = 1;
        qint64 to = 0; // [from, to) in ms since the epoch
        int offset = 0;
    };
    // Every local day met so far on this thread, keyed by its number counted in local time:
    // records of a list come in any order of days, and a day looked up costs three local-time
    // conversions (each may read the zone again), where a kept one costs none.
    static thread_local QHash<qint64, Kept> days;
    static thread_local int lastOffset = 0;
    constexpr qint64 dayMs = qint64(24) * 3600 * 1000;
    const qint64 micro = value.toMicrosecondsSinceEpoch();
    const qint64 ms = micro >= 0 ? micro / 1000 : -((999 - micro) / 1000);
    const auto localDay = [](qint64 localMs) {
        return localMs >= 0 ? localMs / dayMs : -((dayMs - 1 - localMs) / dayMs);
    };
    const auto found = days.constFind(localDay(ms + qint64(lastOffset) * 1000));
    if (found != days.cend() && ms >= found->from && ms < found->to) {
        lastOffset = found->offset;
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, found->offset);
    }
    QDateTime local = value.dateTime();
    const QDate day = local.date();
    const qint64 from = QDateTime(day, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    const qint64 to = QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    // A day of 23 or 25 hours: the clocks change within it, and it is not kept.
    if (to - from != dayMs)
        return local;
    const int offset = local.offsetFromUtc();
    if (days.size() >= 20000) // a list over decades: start again rather than grow without end
        days.clear();
    days.insert(localDay(from + qint64(offset) * 1000), Kept{from, to, offset});
    lastOffset = offset;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}

void grid::detail::inParts(qsizetype count, qsizetype part,
                           const std::function<void(qsizetype, qsizetype)> &make)
{
    part = std::max<qsizetype>(1, part);
    const qsizetype parts = (count + part - 1) / part;
    if (parts <= 1) {
        if (count > 0)
            make(0, count);
        return;
    }
    // What the caller and its helpers share; a helper that starts after every part was taken
    // finds nothing to do and never touches `make`, which lives only as long as this call.
    struct Shared
    {
        std::atomic<qsizetype> next{0};
        qsizetype ended = 0;
        std::mutex lock;
        std::condition_variable allEnded;
        std::exception_ptr error;
        const std::function<void(qsizetype, qsizetype)> *make = nullptr;
    };
    auto shared = std::make_shared<Shared>();
    shared->make = &make;
    const auto work = [shared, count, part, parts] {
        for (qsizetype at = shared->next++; at < parts; at = shared->next++) {
            std::exception_ptr error;
            try {
                (*shared->make)(at * part, std::min(count, (at + 1) * part));
            } catch (...) {
                error = std::current_exception();
            }
            const std::lock_guard<std::mutex> hold(shared->lock);
            if (error && !shared->error)
                shared->error = error;
            if (++shared->ended == parts)
                shared->allEnded.notify_all();
        }
    };
    QThreadPool *pool = QThreadPool::globalInstance();
    const int helpers =
        int(std::min<qsizetype>(parts - 1, std::max(0, pool->maxThreadCount() - 1)));
    for (int h = 0; h < helpers; ++h) {
        if (!pool->tryStart(work))
            break;
    }
    work();
    std::unique_lock<std::mutex> hold(shared->lock);
    shared->allEnded.wait(hold, [&] { return shared->ended == parts; });
    if (shared->error)
        std::rethrow_exception(shared->error);
}
