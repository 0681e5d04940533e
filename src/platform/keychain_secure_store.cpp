#include "platform/keychain_secure_store.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QPromise>
#include <qt6keychain/keychain.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The availability probe writes and deletes this entry.
const QString probeKey = u"orvane.availability-probe"_s;

struct JobDeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

template<typename JobT>
using JobPtr = std::unique_ptr<JobT, JobDeleteLater>;

template<typename JobT>
JobPtr<JobT> makeJob(const QString &service, const QString &key)
{
    JobPtr<JobT> job(new JobT(service));
    // The job is ours to delete: a job that deleted itself on finishing could be gone before the
    // queued resumption of the awaiting coroutine, which would then never run.
    job->setAutoDelete(false);
    // qtkeychain can keep values in a plain settings file when no keyring is found; logins are
    // never to be written in clear, so that stays off whatever the library's default.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Set while start-up holds the keyring (KeychainSecureStore::hold).
std::optional<QPromise<void>> &keyringHold()
{
    static std::optional<QPromise<void>> hold;
    return hold;
}

// Starts the job and waits for its end. Job::start() only queues the work, so the finished
// signal cannot be missed between starting and awaiting.
QCoro::Task<void> run(QKeychain::Job *job)
{
    if (keyringHold())
        co_await keyringHold()->future();
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

} // namespace

// The operations below touch the store object only before their first wait (the job owns what
// it needs), so a store deleted while a job runs leaves nothing dangling.

void KeychainSecureStore::hold()
{
    if (keyringHold())
        return;
    keyringHold().emplace();
    keyringHold()->start();
}

void KeychainSecureStore::release()
{
    if (!keyringHold())
        return;
    keyringHold()->finish();
    keyringHold().reset();
}

KeychainSecureStore::KeychainSecureStore(QObject *parent)
    : KeychainSecureStore(defaultService.toString(), parent)
{}

KeychainSecureStore::KeychainSecureStore(QString service, QObject *parent)
    : SecureStore(parent)
    , m_service(std::move(service))
{}

// A missing entry is NotFound; every other failure (no keyring service, a locked keyring whose
// unlock was refused, a broken connection) is Unavailable with the library's description.
QCoro::Task<SecureStore::ReadResult> KeychainSecureStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(job.get());
    ReadResult result;
    switch (job->error()) {
    case QKeychain::NoError:
        result.status = Status::Ok;
        result.value = job->textData();
        break;
    case QKeychain::EntryNotFound: result.status = Status::NotFound; break;
    default:
        result.status = Status::Unavailable;
        result.error = job->errorString();
        break;
    }
    co_return result;
}

QCoro::Task<bool> KeychainSecureStore::write(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(job.get());
    co_return job->error() == QKeychain::NoError;
}

QCoro::Task<bool> KeychainSecureStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(job.get());
    co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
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
