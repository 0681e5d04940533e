#include "app/modules/auth/widgets/country_picker.h"

using namespace Qt::StringLiterals;

namespace {

// The countries the client's customers trade in most, India first.
QList<Country> signInCountries()
{
    return {
        {u"India"_s, u"IN"_s, u"+91"_s},         {u"United Arab Emirates"_s, u"AE"_s, u"+971"_s},
        {u"Saudi Arabia"_s, u"SA"_s, u"+966"_s}, {u"Qatar"_s, u"QA"_s, u"+974"_s},
        {u"Oman"_s, u"OM"_s, u"+968"_s},         {u"Kuwait"_s, u"KW"_s, u"+965"_s},
        {u"Bahrain"_s, u"BH"_s, u"+973"_s},      {u"Bangladesh"_s, u"BD"_s, u"+880"_s},
        {u"Nepal"_s, u"NP"_s, u"+977"_s},        {u"Sri Lanka"_s, u"LK"_s, u"+94"_s},
        {u"Maldives"_s, u"MV"_s, u"+960"_s},     {u"Singapore"_s, u"SG"_s, u"+65"_s},
        {u"Malaysia"_s, u"MY"_s, u"+60"_s},      {u"United Kingdom"_s, u"GB"_s, u"+44"_s},
        {u"United States"_s, u"US"_s, u"+1"_s},  {u"Canada"_s, u"CA"_s, u"+1"_s},
        {u"Australia"_s, u"AU"_s, u"+61"_s},     {u"Germany"_s, u"DE"_s, u"+49"_s},
        {u"Kenya"_s, u"KE"_s, u"+254"_s},        {u"South Africa"_s, u"ZA"_s, u"+27"_s}};
}

// A name, a country code or a dial code (with or without "+") finds the country.
bool countryMatches(const Country &country, QStringView typed)
{
    const QStringView needle = typed.trimmed();
    QString digits = needle.toString();
    digits.remove(u'+');
    return needle.isEmpty() || country.name.contains(needle, Qt::CaseInsensitive) ||
           country.code.compare(needle, Qt::CaseInsensitive) == 0 ||
           QStringView(country.dialCode).mid(1).startsWith(digits);
}

SearchPicker<Country> *countrySearch()
{
    auto *search = new SearchPicker<Country>(
        PickerKind::list,
        {.look = {.hint = u"Search.."_s,
                  .emptyCount = -1,
                  .cap = std::nullopt,
                  .focus = FocusHandOver::stays,
                  .textAlign = Qt::AlignLeft},
         .display = [](const Country &c) { return c.name; },
         .tile =
             [](const Country &c) {
                 return PickerTile{c.name, {}, c.dialCode};
             },
         .matches = &countryMatches,
         .search = {},
         .same = {}},
        {.autofocus = true, .presentation = PickerPresentation::embedded});
    search->setRecords(signInCountries());
    return search;
}

} // namespace

CountryPicker::CountryPicker(QWidget *parent)
    : PickerDialog(u"Select Country"_s, countrySearch(), parent)
    , m_search(static_cast<SearchPicker<Country> *>(picker()))
{}

QString CountryPicker::chosenDialCode() const
{
    return m_search->chosenRecord() ? m_search->chosenRecord()->dialCode : QString();
}
