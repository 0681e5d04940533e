#pragma once

#include <QString>
#include <QStringList>

#include <boost/json/value.hpp>

#include <optional>

// The device's key-value preference store. Values are JSON values; the typed accessors read
// back only a value of their own type (a flag stored under a key is not a text), so a caller
// never gets a silently converted value.
//
// Every change is saved before the setter returns. A setter returns false when the change could
// not be saved, and then the store still holds the previous value: what it answers is always
// what is on disk.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;

    std::optional<QString> getString(const QString &key) const;
    bool setString(const QString &key, const QString &value);
    std::optional<bool> getBool(const QString &key) const;
    bool setBool(const QString &key, bool value);
    // Whole numbers only; a value stored as a decimal is not read back as a whole number.
    std::optional<qint64> getInt(const QString &key) const;
    bool setInt(const QString &key, qint64 value);
    // Any number. Infinity and NaN cannot be stored: the setter returns false.
    std::optional<double> getDouble(const QString &key) const;
    bool setDouble(const QString &key, double value);
    // A list whose elements are all texts.
    std::optional<QStringList> getStringList(const QString &key) const;
    bool setStringList(const QString &key, const QStringList &value);

    virtual std::optional<boost::json::value> value(const QString &key) const = 0;
    virtual bool setValue(const QString &key, const boost::json::value &value) = 0;
    virtual bool contains(const QString &key) const = 0;
    // Removing a key that is not there succeeds without saving.
    virtual bool remove(const QString &key) = 0;
    virtual bool clear() = 0;
};
