#include "platform/keyring_library.h"

#include <qt6keychain/keychain.h>

namespace {

QKeychain::Job *newJob(keyring::Operation operation, const QString &service, const QString &value)
{
    switch (operation) {
    case keyring::Operation::read: return new QKeychain::ReadPasswordJob(service);
    case keyring::Operation::write: {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setTextData(value);
        return job;
    }
    case keyring::Operation::remove: break;
    }
    return new QKeychain::DeletePasswordJob(service);
}

keyring::Reply replyOf(QKeychain::Job *job)
{
    keyring::Reply reply;
    switch (job->error()) {
    case QKeychain::NoError:
        reply.outcome = keyring::Reply::ok;
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job))
            reply.text = read->textData();
        break;
    case QKeychain::EntryNotFound: reply.outcome = keyring::Reply::notFound; break;
    default:
        reply.outcome = keyring::Reply::failed;
        reply.error = job->errorString();
        break;
    }
    return reply;
}

void start(keyring::Operation operation, const QString &service, const QString &key,
           const QString &value, std::function<void(const keyring::Reply &)> done)
{
    QKeychain::Job *job = newJob(operation, service, value);
    // Deleted below once its reply is taken, not by the library as it finishes.
    job->setAutoDelete(false);
    // qtkeychain can keep values in a plain settings file when no keyring is found; logins are
    // never to be written in clear, so that stays off whatever the library's default.
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job *finished) {
                         finished->deleteLater();
                         done(replyOf(finished));
                     });
    // Only queues the work: the job ends on a later turn of the event loop, in start order.
    job->start();
}

constexpr keyring::Library functions{&start};

} // namespace

extern "C" __attribute__((visibility("default"))) const keyring::Library *orvaneKeychainLibrary()
{
    return &functions;
}
