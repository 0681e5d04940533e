#include "platform/preference_store.h"

#include <boost/json/array.hpp>
#include <boost/json/string.hpp>

#include <cmath>

namespace {

boost::json::string toJson(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(utf8.constData(), std::size_t(utf8.size()));
}

QString fromJson(const boost::json::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const auto v = value(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return fromJson(v->get_string());
}

bool PreferenceStore::setString(const QString &key, const QString &text)
{
    return setValue(key, toJson(text));
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const
{
    const auto v = value(key);
    if (!v || !v->is_bool())
        return std::nullopt;
    return v->get_bool();
}

bool PreferenceStore::setBool(const QString &key, bool flag)
{
    return setValue(key, flag);
}

std::optional<qint64> PreferenceStore::getInt(const QString &key) const
{
    // A number past the signed range is read from the file as unsigned or decimal: not ours.
    const auto v = value(key);
    if (!v || !v->is_int64())
        return std::nullopt;
    return v->get_int64();
}

bool PreferenceStore::setInt(const QString &key, qint64 number)
{
    return setValue(key, std::int64_t(number));
}

std::optional<double> PreferenceStore::getDouble(const QString &key) const
{
    const auto v = value(key);
    if (!v || !v->is_number())
        return std::nullopt;
    return v->to_number<double>();
}

bool PreferenceStore::setDouble(const QString &key, double number)
{
    // JSON has no infinity or NaN; such a value could not be read back.
    if (!std::isfinite(number))
        return false;
    return setValue(key, number);
}

std::optional<QStringList> PreferenceStore::getStringList(const QString &key) const
{
    const auto v = value(key);
    if (!v || !v->is_array())
        return std::nullopt;
    QStringList list;
    list.reserve(qsizetype(v->get_array().size()));
    for (const boost::json::value &element : v->get_array()) {
        if (!element.is_string())
            return std::nullopt;
        list.append(fromJson(element.get_string()));
    }
    return list;
}

bool PreferenceStore::setStringList(const QString &key, const QStringList &list)
{
    boost::json::array array;
    array.reserve(std::size_t(list.size()));
    for (const QString &text : list)
        array.emplace_back(toJson(text));
    return setValue(key, array);
}
