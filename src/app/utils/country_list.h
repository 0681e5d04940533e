#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The built-in country list: ISO 3166-1 alpha-2 codes with English names, sorted by name.
struct CountryEntry
{
    QString code;
    QString name;
};
const QList<CountryEntry> &countryList();
QStringList countryNames();
