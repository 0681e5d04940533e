// Compiled by CTest and never linked. Each ORVANE_MISMATCH case uses a field against its kind and
// must not compile; CTest looks for the compiler's complaint about the case's own line. Without
// a case the file compiles with the tests, so a refusal is the mismatch's and not a broken file.

#include "app/core/form_field.h"
#include "app/data/json/record_form.h"

struct MismatchRecord
{
    std::optional<QString> name;
    std::optional<double> amount;
    std::optional<DateTimeValue> day;
};

void declareFields()
{
    TextField name{QStringLiteral("Name")};
    AmountField amount{QStringLiteral("Amount"), rule::twoDecimals()};
    DateField day{QStringLiteral("Day")};
#if ORVANE_MISMATCH == 1
    AmountField text{QStringLiteral("Amount"), QStringLiteral("12")}; // mismatch 1: text amount
#elif ORVANE_MISMATCH == 2
    RecordForm<MismatchRecord> form{{amount, &MismatchRecord::name}}; // mismatch 2: amount text
#elif ORVANE_MISMATCH == 3
    day.setValue(QStringLiteral("01-04-2024")); // mismatch 3: a text as a date
#elif ORVANE_MISMATCH == 4
    DateField typed{QStringLiteral("Day"), rule::twoDecimals()}; // mismatch 4: an amount's rule
#elif ORVANE_MISMATCH == 5
    RecordForm<MismatchRecord> form{{day, &MismatchRecord::name}}; // mismatch 5: a date as text
#else
    RecordForm<MismatchRecord> form{{name, &MismatchRecord::name},
                                    {amount, &MismatchRecord::amount},
                                    {day, &MismatchRecord::day}};
    amount.setValue(12.5);
    day.setValue(QDate(2024, 4, 1));
    form.store();
#endif
}
