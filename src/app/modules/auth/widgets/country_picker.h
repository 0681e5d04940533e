#pragma once

#include "app/widgets/picker/picker_dialog.h"

// A country the sign-in offers, with its dial code.
struct Country
{
    QString name;
    QString code; // ISO 3166 alpha-2
    QString dialCode;
    bool operator==(const Country &) const = default;
};

// "Select Country": a searchable list of countries with their dial codes. Choosing one closes
// the sheet with the code ("+91"); dismissing it chooses nothing.
class CountryPicker : public PickerDialog
{
    Q_OBJECT
public:
    explicit CountryPicker(QWidget *parent = nullptr);

    QString chosenDialCode() const;
    SearchPicker<Country> *search() const { return m_search; }

private:
    SearchPicker<Country> *m_search;
};
