#pragma once

#include "app/core/rx.h"
#include "app/helpers/serial_queue.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <utility>

// A settings record of the session as a screen edits it, section by section. The session keeps
// the record the server last confirmed; the screen's changes go on a copy, `shown`, which its
// switches and inputs show. A save sends the section of the copy as it was at the moment of the
// change, one save of a section at a time (a change made meanwhile waits its turn, so the last
// reply cannot be that of an older change); the session takes the server's reply, and `shown`
// follows it. A refused or failed save puts the section back as the session holds it, and drops
// the changes of that section still waiting, which were made on top of it.
template<typename R>
class SettingsDraft
{
public:
    // Carries one section from one record into another.
    using Carry = std::function<void(R &to, const R &from)>;
    // Sends the section `key` of `edited`; true once the session took the server's record.
    using Send = std::function<QCoro::Task<bool>(QString key, R edited)>;

    SettingsDraft(Rx<R> &session, std::initializer_list<std::pair<QString, Carry>> sections,
                  Send send, QObject *owner)
        : shown(session())
        , m_session(&session)
        , m_send(std::move(send))
        , m_owner(owner)
    {
        for (const auto &[key, carry] : sections)
            m_sections[key] = Section{carry, std::make_unique<SerialQueue>(), 0, 0};
        QObject::connect(&session, &RxBase::changed, owner, [this] { followSession(); });
    }

    Rx<R> shown;
    // True while a save of any section waits for its turn or for the server.
    Rx<bool> isSaving{false};

    // Applies `change` to `shown` at once, then saves `key` after its earlier saves. True when
    // the server took it. The caller must be alive when this is awaited (it is its member).
    // The reference is the change's own parameter, not one of the coroutine's.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    QCoro::Task<bool> save(QString key, std::function<void(R &)> change)
    {
        QPointer<QObject> owner = m_owner;
        if (change)
            shown.update(change);
        const R snapshot = shown();
        Section &section = m_sections.at(key);
        const quint64 generation = section.generation;
        ++section.waiting;
        isSaving = true;
        SerialQueue::Turn turn = co_await section.queue->acquire();
        if (!owner)
            co_return false;
        bool saved = false;
        if (m_sections.at(key).generation == generation) {
            QCoro::Task<bool> sending = m_send(key, snapshot);
            saved = co_await std::move(sending);
            if (!owner)
                co_return false;
        }
        Section &after = m_sections.at(key);
        --after.waiting;
        if (!saved && after.generation == generation)
            ++after.generation;
        if (!saved || after.waiting == 0)
            takeFromSession(after);
        updateSaving();
        co_return saved;
    }

    // Whether a save of `key` is waiting for its turn or for the server.
    bool isSavingSection(const QString &key) const { return m_sections.at(key).waiting > 0; }

private:
    struct Section
    {
        Carry carry;
        std::unique_ptr<SerialQueue> queue;
        int waiting = 0;
        quint64 generation = 0;
    };

    // A new record in the session (a reply, a sign-in): shown as it is, except the sections
    // whose changes are still on their way to the server.
    void followSession()
    {
        R next = (*m_session)();
        for (const auto &[key, section] : m_sections) {
            if (section.waiting > 0)
                section.carry(next, shown());
        }
        shown.set(std::move(next));
    }

    void takeFromSession(const Section &section)
    {
        R next = shown();
        section.carry(next, (*m_session)());
        shown.set(std::move(next));
    }

    void updateSaving()
    {
        bool any = false;
        for (const auto &[key, section] : m_sections)
            any = any || section.waiting > 0;
        isSaving = any;
    }

    QPointer<Rx<R>> m_session;
    std::map<QString, Section> m_sections;
    Send m_send;
    QPointer<QObject> m_owner;
};
