#pragma once

#include "app/data/api/paged_list.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

#include <coroutine>
#include <memory>

// What the controllers and screens of a master list loaded whole share (repair statuses, check
// lists, accessories, suggestions): a load other screens await, the record found by its id, and
// the grid's row buttons over it.
namespace master_list {

namespace detail {

// Resumes the awaiting coroutine on the turn after the list's load is over, or after the list
// has gone. One resumption whatever follows: the busy flag may change again before that turn.
class Settled
{
public:
    explicit Settled(api::ListBase *list)
        : m_list(list)
    {}
    bool await_ready() const { return !m_list || !m_list->isLoading(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        auto connections =
            std::make_shared<std::pair<QMetaObject::Connection, QMetaObject::Connection>>();
        const auto resume = [handle, connections] {
            // The first of the two to fire takes both away, so nothing resumes twice.
            if (!connections->first && !connections->second)
                return;
            QObject::disconnect(connections->first);
            QObject::disconnect(connections->second);
            connections->first = {};
            connections->second = {};
            QTimer::singleShot(0, QCoreApplication::instance(), [handle] { handle.resume(); });
        };
        api::ListBase *list = m_list.data();
        connections->first = QObject::connect(&list->isLoading, &RxBase::changed,
                                              QCoreApplication::instance(), [list, resume] {
                                                  if (!list->isLoading())
                                                      resume();
                                              });
        connections->second =
            QObject::connect(list, &QObject::destroyed, QCoreApplication::instance(), resume);
    }
    void await_resume() const {}

private:
    QPointer<api::ListBase> m_list;
};

} // namespace detail

// Loads `list` again and completes once that load is over (or the list has gone): true when it
// came back, false when it failed and the list kept what it held.
inline QCoro::Task<bool> reload(api::ListBase *list)
{
    QPointer guarded(list);
    list->reload();
    co_await detail::Settled(list);
    co_return guarded && !guarded->error();
}

// The first record of `records` whose `_id` is `id`; none for an empty id. A list reloaded while
// a question was open finds the record asked about, or none, never the one now at its place.
template<typename R>
std::optional<R> byId(const QList<R> &records, const std::optional<QString> &id)
{
    if (!id || id->isEmpty())
        return std::nullopt;
    for (const R &record : records) {
        if (record.id == id)
            return record;
    }
    return std::nullopt;
}

// The row buttons of a master grid over `list`: "edit" hands `edit` the list's record as it
// stands now, found by the row's id (nothing when the list no longer holds it), and "delete"
// hands `remove` the row's id. Each runs while `context` lives.
template<typename R, typename Grid, typename Edit, typename Remove>
void onRowButtons(Grid *grid, QObject *context, api::RecordList<R> *list, Edit edit, Remove remove)
{
    const QPointer<api::RecordList<R>> held(list);
    grid->onAction(QStringLiteral("edit"), context, [held, edit](const R &row) {
        if (!held)
            return;
        if (std::optional<R> found = byId(held->get(), row.id))
            edit(*found);
    });
    grid->onAction(QStringLiteral("delete"), context,
                   [remove](const R &row) { remove(row.id.value_or(QString())); });
}

} // namespace master_list
