#include "app/helpers/shared_pref.h"

#include "app/utils/log.h"
#include "platform/json_preference_store.h"

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<PreferenceStore> &storeSlot()
{
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// Calls before init() are programming errors: they are logged and answered as "nothing
// stored" / "not saved" rather than crashing the application.
PreferenceStore *openStore(const QString &key)
{
    PreferenceStore *store = storeSlot().get();
    if (!store)
        writeLog(u"[ERROR] Preference \""_s + key + u"\" used before the store was opened"_s);
    return store;
}

void reportFailedWrite(const QString &key)
{
    // The value itself stays out of the log: some preferences hold whole documents.
    writeLog(u"[ERROR] Preference \""_s + key + u"\" could not be saved"_s);
}

} // namespace

QCoro::Task<bool> SharedPref::init()
{
    if (storeSlot())
        co_return true;
    auto store = std::make_unique<JsonPreferenceStore>();
    // A file that cannot be read is set aside by the store itself (and logged there); the
    // application starts from the defaults either way.
    store->load();
    storeSlot() = std::move(store);
    co_return true;
}

void SharedPref::useStore(std::unique_ptr<PreferenceStore> store)
{
    storeSlot() = std::move(store);
}

void SharedPref::close()
{
    storeSlot().reset();
}

bool SharedPref::isOpen()
{
    return storeSlot() != nullptr;
}

QCoro::Task<std::optional<QString>> SharedPref::readString(QString key)
{
    PreferenceStore *store = openStore(key);
    co_return store ? store->getString(key) : std::nullopt;
}

QCoro::Task<std::optional<bool>> SharedPref::readBool(QString key)
{
    PreferenceStore *store = openStore(key);
    co_return store ? store->getBool(key) : std::nullopt;
}

QCoro::Task<bool> SharedPref::writeString(QString key, QString value)
{
    PreferenceStore *store = openStore(key);
    const bool saved = store && store->setString(key, value);
    if (store && !saved)
        reportFailedWrite(key);
    co_return saved;
}

QCoro::Task<bool> SharedPref::writeBool(QString key, bool value)
{
    PreferenceStore *store = openStore(key);
    const bool saved = store && store->setBool(key, value);
    if (store && !saved)
        reportFailedWrite(key);
    co_return saved;
}
