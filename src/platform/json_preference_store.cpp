#include "platform/json_preference_store.h"

#include "app/utils/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

boost::json::string_view jsonKey(const QByteArray &utf8)
{
    return {utf8.constData(), std::size_t(utf8.size())};
}

} // namespace

QString JsonPreferenceStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           u"/preferences.json"_s;
}

JsonPreferenceStore::JsonPreferenceStore(QString filePath)
    : m_filePath(std::move(filePath))
{}

// A file that cannot be read as a JSON object (cut short, edited by hand, unreadable) is kept
// for support as "<name>.bad", replacing an older one, and the store starts from the defaults:
// the application must start whatever the file holds. The next change writes a fresh file.
JsonPreferenceStore::LoadResult JsonPreferenceStore::load()
{
    m_values.clear();
    QFile file(m_filePath);
    if (!file.exists())
        return LoadResult::NoFile;
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(file.errorString());
        return LoadResult::SetAside;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(
        boost::json::string_view(bytes.constData(), std::size_t(bytes.size())), error);
    if (error) {
        setAside(QString::fromStdString(error.message()));
        return LoadResult::SetAside;
    }
    if (!parsed.is_object()) {
        setAside(u"the file does not hold a JSON object"_s);
        return LoadResult::SetAside;
    }
    m_values = std::move(parsed.get_object());
    return LoadResult::Loaded;
}

void JsonPreferenceStore::setAside(const QString &reason)
{
    const QString badPath = m_filePath + u".bad"_s;
    QFile::remove(badPath);
    const bool renamed = QFile::rename(m_filePath, badPath);
    QString message = u"[WARNING] Preferences file "_s + m_filePath + u" could not be read ("_s +
                      reason + u"); "_s;
    if (renamed)
        message += u"it was renamed to "_s + badPath + u" and the defaults are used"_s;
    else
        message += u"it could not be set aside and the defaults are used"_s;
    writeLog(message);
}

std::optional<boost::json::value> JsonPreferenceStore::value(const QString &key) const
{
    const QByteArray utf8 = key.toUtf8();
    const auto it = m_values.find(jsonKey(utf8));
    if (it == m_values.end())
        return std::nullopt;
    return it->value();
}

bool JsonPreferenceStore::setValue(const QString &key, const boost::json::value &value)
{
    boost::json::object next = m_values;
    next[jsonKey(key.toUtf8())] = value;
    if (!save(next))
        return false;
    m_values = std::move(next);
    return true;
}

bool JsonPreferenceStore::contains(const QString &key) const
{
    return m_values.contains(jsonKey(key.toUtf8()));
}

bool JsonPreferenceStore::remove(const QString &key)
{
    const QByteArray utf8 = key.toUtf8();
    if (!m_values.contains(jsonKey(utf8)))
        return true;
    boost::json::object next = m_values;
    next.erase(jsonKey(utf8));
    if (!save(next))
        return false;
    m_values = std::move(next);
    return true;
}

bool JsonPreferenceStore::clear()
{
    const boost::json::object empty;
    if (!save(empty))
        return false;
    m_values.clear();
    return true;
}

// The whole object is written on every change; the file is small (texts and flags) and a
// partial update could not be atomic.
bool JsonPreferenceStore::save(const boost::json::object &contents) const
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = boost::json::serialize(contents);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
