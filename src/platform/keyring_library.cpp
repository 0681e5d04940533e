#include "platform/keyring_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace keyring {

const Library *library()
{
    return modules::openTable<Library>(u"orvane_keychain"_s, entryPoint,
                                       u"Logins cannot be remembered"_s);
}

} // namespace keyring
