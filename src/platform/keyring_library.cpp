#include "platform/keyring_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace keyring {

const Library *library()
{
    using Entry = const Library *(*)();
    static const Library *const opened = [] {
        const auto entry = reinterpret_cast<Entry>(
            modules::openEntry(u"orvane_keychain"_s, entryPoint, u"Logins cannot be remembered"_s));
        return entry ? entry() : nullptr;
    }();
    return opened;
}

} // namespace keyring
