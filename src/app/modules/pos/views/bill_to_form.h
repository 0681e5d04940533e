#pragma once

#include "app/helpers/country_dropdown_search.h"
#include "app/modules/pos/views/pos_fields.h"
#include "app/utils/country_list.h"
#include "app/utils/start_task.h"
#include "app/widgets/layout_builder.h"

#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <initializer_list>

class CustomDialogue;
class CustomDropDownList;
class CustomInputFormField;

// What the "Bill To" forms of the classic POS and the cart share over their controllers' texts:
// the Search of the phone typed, the tax treatment list (with GST), the country and state
// pickers, and the two layouts: a small one stacking the fields, a large one in rows with
// Alt+Enter and Esc. The cursor starts in the phone.
class BillToForm : public QWidget
{
    Q_OBJECT
public:
    bool isSmall() const { return m_small; }
    CustomDropDownList *treatmentList() const { return m_treatment; }
    QWidget *searchButton() const { return m_search; }
    CountryDropDownSearch *countryPicker() const { return m_country; }
    StateDropdownSearch *statePicker() const { return m_state; }

    // Presses the frame's Save, so a key and the button run the one handler once.
    void save();

protected:
    BillToForm(bool small, QWidget *parent);

    // The parts over `controller`'s texts: Search looks the phone up, the treatment list (only
    // with `gst`) hands a changed choice to the controller, and the country's choice moves on to
    // the state.
    template<typename C>
    void makeParts(C &controller, bool gst, PickerOptions stateOptions = {})
    {
        QPointer<C> owner(&controller);
        m_phoneSearch = [owner] {
            if (owner)
                startTask(owner->handlePhoneNumberSearch());
        };
        if (gst)
            makeTreatment([owner] { return owner ? owner->customerTreatment() : QString(); },
                          [owner](const QString &value) {
                              if (owner)
                                  owner->setCustomerTreatment(value);
                          });
        m_state = new StateDropdownSearch(controller.contact.stateController,
                                          controller.contact.stateCodeController,
                                          std::move(stateOptions));
        m_country = new CountryDropDownSearch(controller.contact.countryController, countryNames(),
                                              {}, PickerOptions{.nextFocus = m_state->lineEdit()});
        nameParts();
    }
    // The phone's Enter and the Search button's.
    void search();

    // A field of the form at `place` (the controller's Focus), bound to `text`.
    template<typename Focus>
    CustomInputFormField *addField(Focus place, TextField &text, pos_fields::Look look,
                                   const QString &name)
    {
        return addFieldAt(int(place), text, std::move(look), name);
    }
    CustomInputFormField *fieldAt(int place) const { return m_fields.value(place); }
    // What takes the cursor at `place`: the field's input, a picker's, the treatment list, the
    // frame's Save.
    virtual QWidget *placeAt(int place) const = 0;
    // The cursor to `place`, now or (as a field's Enter) later.
    void focusAt(int place);
    template<typename Focus>
    std::function<void()> toPlace(Focus place)
    {
        return [this, place] { focusAt(int(place)); };
    }

    // The small layout: the phone and Search, the name with the treatment as "Type" (`treatment`
    // stands in its place; none without GST), the address, country, state and pincode.
    void layOutSmall(CustomInputFormField *phone, QWidget *name, QWidget *treatment,
                     QWidget *address, QWidget *pincode);
    // The large layout: the phone, Search, the name and the "Tax Treatment" in the first row,
    // then `rows`.
    void layOutLarge(CustomInputFormField *phone, QWidget *name, QWidget *treatment,
                     std::initializer_list<ui::Item> rows);
    static ui::Item captioned(QWidget *field, const QString &caption, int grow = 1);

    CustomDropDownList *m_treatment = nullptr;

private:
    CustomInputFormField *addFieldAt(int place, TextField &text, pos_fields::Look look,
                                     const QString &name);
    void makeTreatment(std::function<QString()> current, std::function<void(const QString &)> set);
    void nameParts();
    void startAt(CustomInputFormField *phone);

    bool m_small;
    QMap<int, CustomInputFormField *> m_fields;
    std::function<void()> m_phoneSearch;
    QWidget *m_search = nullptr;
    CountryDropDownSearch *m_country = nullptr;
    StateDropdownSearch *m_state = nullptr;
};

// "Bill To" over `context`'s window: `make` builds the form for the window (a sheet on a small
// one, else a box 60 % of the window wide that a press beside closes); its Save closes it and
// then runs `then`, so that what follows shows over the screen.
CustomDialogue *showBillTo(const std::function<BillToForm *(bool small)> &make,
                           std::function<void()> then, QWidget *context);
