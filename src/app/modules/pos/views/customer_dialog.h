#pragma once

#include "app/modules/pos/controllers/pos_controller.h"

#include <QPointer>
#include <QWidget>

class CountryDropDownSearch;
class CustomDialogue;
class CustomDropDownList;
class CustomInputFormField;
class QStackedWidget;
class StateDropdownSearch;

namespace pos {

// "Bill To" of the classic POS: the bill's customer looked up by phone or typed as a new one,
// its tax treatment (with GST) and its address. Every text is the controller's, so nothing typed
// is lost when it closes; Save closes it and settles the customer (save step 2). The large form
// has Alt+Enter and Esc; the small one stacks fewer fields and has no keys.
class CustomerDialog : public QWidget
{
    Q_OBJECT
public:
    CustomerDialog(PosController &controller, bool small, QWidget *parent = nullptr);

    bool isSmall() const { return m_small; }
    CustomInputFormField *field(PosController::Focus place) const;
    CustomDropDownList *treatmentList() const { return m_treatment; }
    // True while the spinner stands in the treatment list's place.
    bool showsSpinner() const;
    QWidget *searchButton() const { return m_search; }
    CountryDropDownSearch *countryPicker() const { return m_country; }
    StateDropdownSearch *statePicker() const { return m_state; }
    QWidget *placeOf(PosController::Focus place) const;

    void save();

private:
    void search();
    void showTreatment();

    QPointer<PosController> m_controller;
    bool m_small;
    QMap<PosController::Focus, CustomInputFormField *> m_fields;
    CustomDropDownList *m_treatment = nullptr;
    QStackedWidget *m_treatmentPlace = nullptr;
    QWidget *m_search = nullptr;
    CountryDropDownSearch *m_country = nullptr;
    StateDropdownSearch *m_state = nullptr;
};

// Opens "Bill To" over `context`'s window: a sheet on a small window, else a box 60 % of the
// window wide that a press beside closes. Its Save runs save step 2 once it has gone.
CustomDialogue *showCustomerDialog(PosController &controller, QWidget *context = nullptr);

} // namespace pos
