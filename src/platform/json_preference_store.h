#pragma once

#include "platform/preference_store.h"

#include <boost/json/object.hpp>

// The preference store as one JSON object in a file, by default "preferences.json" in the
// application-data folder. Each change rewrites the whole file through a temporary file that
// replaces it in one step, so a crash mid-write leaves the previous file whole.
//
// Not shared between processes: one running application owns the file.
class JsonPreferenceStore : public PreferenceStore
{
public:
    enum class LoadResult {
        NoFile, // first start: nothing stored yet
        Loaded,
        SetAside, // the file could not be read as a JSON object; it was renamed to "<name>.bad"
    };

    static QString defaultFilePath();

    explicit JsonPreferenceStore(QString filePath = defaultFilePath());

    // Reads the file into memory, replacing what the store held. Call once before use.
    LoadResult load();
    QString filePath() const { return m_filePath; }

    std::optional<boost::json::value> value(const QString &key) const override;
    bool setValue(const QString &key, const boost::json::value &value) override;
    bool contains(const QString &key) const override;
    bool remove(const QString &key) override;
    bool clear() override;

private:
    // Writes the given contents; the store adopts them only when this succeeds.
    bool save(const boost::json::object &contents) const;
    void setAside(const QString &reason);

    QString m_filePath;
    boost::json::object m_values;
};
