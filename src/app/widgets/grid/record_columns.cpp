#include "app/widgets/grid/record_columns.h"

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
