#include "app/utils/country_list.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Codes Qt knows that are not ISO 3166-1 countries (regions, unions, reserved codes).
bool isCountryCode(const QString &code)
{
    static const QStringList notCountries{u"AC"_s, u"CP"_s, u"DG"_s, u"EA"_s, u"EU"_s,
                                          u"EZ"_s, u"IC"_s, u"QO"_s, u"TA"_s, u"UN"_s,
                                          u"XA"_s, u"XB"_s, u"XK"_s, u"ZZ"_s};
    return code.size() == 2 && code.at(0).isUpper() && code.at(1).isUpper() &&
           !notCountries.contains(code);
}

} // namespace

const QList<CountryEntry> &countryList()
{
    static const QList<CountryEntry> list = [] {
        QList<CountryEntry> out;
        for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
            const auto territory = QLocale::Territory(t);
            const QString code = QLocale::territoryToCode(territory);
            if (!isCountryCode(code))
                continue;
            const bool seen = std::any_of(out.cbegin(), out.cend(), [&code](const CountryEntry &e) {
                return e.code == code;
            });
            if (!seen)
                out.append({code, QLocale::territoryToString(territory)});
        }
        std::sort(out.begin(), out.end(), [](const CountryEntry &a, const CountryEntry &b) {
            return QString::localeAwareCompare(a.name, b.name) < 0;
        });
        return out;
    }();
    return list;
}

QStringList countryNames()
{
    QStringList names;
    for (const CountryEntry &entry : countryList())
        names.append(entry.name);
    return names;
}
