#include "platform/memory_secure_store.h"

#include <QPointer>

#include <QCoroTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

const QString unreachable = u"The secure store is unreachable (test double)"_s;

// Resumes on the next turn of the event loop.
QCoro::Task<void> nextTurn()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

QString operationName(MemorySecureStore::Operation operation)
{
    switch (operation) {
    case MemorySecureStore::Operation::Read: return u"read"_s;
    case MemorySecureStore::Operation::Write: return u"write"_s;
    case MemorySecureStore::Operation::Remove: return u"remove"_s;
    }
    return {};
}

} // namespace

void MemorySecureStore::failOperation(Operation operation, const QString &key, int succeedFirst)
{
    m_failures.append({operation, key, succeedFirst});
}

bool MemorySecureStore::begin(Operation operation, const QString &key)
{
    m_operations.append(operationName(operation) + u':' + key);
    if (!m_available)
        return true;
    bool fails = false;
    for (Failure &failure : m_failures) {
        if (failure.operation != operation || (!failure.key.isEmpty() && failure.key != key))
            continue;
        if (failure.succeedFirst > 0)
            --failure.succeedFirst;
        else
            fails = true;
    }
    return fails;
}

// The outcome is decided when the operation is asked, the entries change when it completes,
// like a request that is already on its way to the keyring.
QCoro::Task<SecureStore::ReadResult> MemorySecureStore::read(QString key)
{
    const bool fails = begin(Operation::Read, key);
    QPointer self(this);
    co_await nextTurn();
    ReadResult result;
    if (!self || fails) {
        result.error = unreachable;
        co_return result;
    }
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend()) {
        result.status = Status::NotFound;
    } else {
        result.status = Status::Ok;
        result.value = *it;
    }
    co_return result;
}

QCoro::Task<bool> MemorySecureStore::write(QString key, QString value)
{
    const bool fails = begin(Operation::Write, key);
    QPointer self(this);
    co_await nextTurn();
    if (!self || fails)
        co_return false;
    m_entries.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemorySecureStore::remove(QString key)
{
    const bool fails = begin(Operation::Remove, key);
    QPointer self(this);
    co_await nextTurn();
    if (!self || fails)
        co_return false;
    m_entries.remove(key);
    co_return true;
}

QCoro::Task<bool> MemorySecureStore::isAvailable()
{
    const bool available = m_available;
    QPointer self(this);
    co_await nextTurn();
    if (!self)
        co_return false;
    co_return available;
}
