#pragma once

#include <QString>

#include <functional>

// What the secure store needs of qtkeychain, built apart as the module "orvane_keychain"
// (src/platform/keychain_module) and opened at the first keyring job: qtkeychain brings
// libsecret, glib and gcrypt with it, none of which the first window needs. The module and the
// program share nothing but these plain types and one entry function.
namespace keyring {

enum class Operation { read, write, remove };

struct Reply
{
    enum Outcome { ok, notFound, failed };
    Outcome outcome = failed;
    QString text;  // the value, for a read that found one
    QString error; // the keyring's own description of a failure
};

struct Library
{
    // Starts one job on the calling thread's event loop, for `key` under `service` (`value` is
    // what a write stores), and calls `done` once from that loop when it ends. Jobs run in the
    // order they were started; none ever keeps a value outside the keyring.
    void (*start)(Operation operation, const QString &service, const QString &key,
                  const QString &value, std::function<void(const Reply &)> done);
};

// The module's one exported function, `extern "C" const Library *orvaneKeychainLibrary()`.
inline constexpr char entryPoint[] = "orvaneKeychainLibrary";

// The keyring's functions, from the module opened on the first call. Null when the module is
// missing, which is logged once: logins then cannot be remembered.
const Library *library();

} // namespace keyring
