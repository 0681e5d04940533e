#include "platform/keychain_secure_store.h"

#include "platform/keyring_library.h"

#include <QCoroFuture>
#include <QPromise>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The availability probe writes and deletes this entry.
const QString probeKey = u"orvane.availability-probe"_s;

// Set while start-up holds the keyring (KeychainSecureStore::hold).
std::optional<QPromise<void>> &keyringHold()
{
    static std::optional<QPromise<void>> hold;
    return hold;
}

// Runs one job and waits for its end. The library is asked for only here, after the hold: that
// is what loads the keyring module and the libraries under it.
QCoro::Task<keyring::Reply> run(KeychainSecureStore::LibrarySource library,
                                keyring::Operation operation, QString service, QString key,
                                QString value = {})
{
    if (const auto &hold = keyringHold())
        co_await hold->future();
    const keyring::Library *functions = library();
    if (!functions)
        co_return keyring::Reply{keyring::Reply::failed,
                                 {},
                                 u"the keyring cannot be used: a part of the program is missing"_s};
    auto promise = std::make_shared<QPromise<keyring::Reply>>();
    QFuture<keyring::Reply> reply = promise->future();
    promise->start();
    functions->start(operation, service, key, value, [promise](const keyring::Reply &done) {
        promise->addResult(done);
        promise->finish();
    });
    co_return co_await reply;
}

} // namespace

// The operations below touch the store object only before their first wait (the job owns what
// it needs), so a store deleted while a job runs leaves nothing dangling.

void KeychainSecureStore::hold()
{
    auto &held = keyringHold();
    if (held)
        return;
    held.emplace().start();
}

void KeychainSecureStore::release()
{
    auto &held = keyringHold();
    if (!held)
        return;
    held->finish();
    held.reset();
}

KeychainSecureStore::KeychainSecureStore(QObject *parent)
    : KeychainSecureStore(defaultService.toString(), parent)
{}

KeychainSecureStore::KeychainSecureStore(QString service, QObject *parent)
    : KeychainSecureStore(std::move(service), &keyring::library, parent)
{}

KeychainSecureStore::KeychainSecureStore(QString service, LibrarySource library, QObject *parent)
    : SecureStore(parent)
    , m_service(std::move(service))
    , m_library(library)
{}

// A missing entry is NotFound; every other failure (no keyring service, a locked keyring whose
// unlock was refused, a broken connection, no keyring module) is Unavailable with its
// description.
QCoro::Task<SecureStore::ReadResult> KeychainSecureStore::read(QString key)
{
    const keyring::Reply reply = co_await run(m_library, keyring::Operation::read, m_service, key);
    ReadResult result;
    switch (reply.outcome) {
    case keyring::Reply::ok:
        result.status = Status::Ok;
        result.value = reply.text;
        break;
    case keyring::Reply::notFound: result.status = Status::NotFound; break;
    case keyring::Reply::failed:
        result.status = Status::Unavailable;
        result.error = reply.error;
        break;
    }
    co_return result;
}

QCoro::Task<bool> KeychainSecureStore::write(QString key, QString value)
{
    const keyring::Reply reply =
        co_await run(m_library, keyring::Operation::write, m_service, key, value);
    co_return reply.outcome == keyring::Reply::ok;
}

QCoro::Task<bool> KeychainSecureStore::remove(QString key)
{
    const keyring::Reply reply =
        co_await run(m_library, keyring::Operation::remove, m_service, key);
    co_return reply.outcome != keyring::Reply::failed;
}

// Available means that logins can be kept, so the probe writes: a keyring that answers reads
// can still refuse every write (a locked collection whose unlock prompt cannot be shown, no
// default collection), and reads of missing keys then look like an empty store.
QCoro::Task<bool> KeychainSecureStore::isAvailable()
{
    const bool written = co_await write(probeKey, u"probe"_s);
    if (written)
        co_await remove(probeKey);
    co_return written;
}
