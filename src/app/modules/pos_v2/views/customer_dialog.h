#pragma once

#include "app/core/form_field.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CountryDropDownSearch;
class CustomDialogue;
class FormView;
class PosV2Controller;
class QKeyEvent;
class QLineEdit;
class SaveButton;
class StateDropdownSearch;

// The body of "Bill To": the customer of the bill typed or looked up by phone, its treatment (with
// GST) and its address. Every text lives in the controller, so nothing typed is lost when it
// closes.
class CustomerDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerDialog(PosV2Controller &controller, QWidget *parent = nullptr);

    QLineEdit *input(const FieldBase *field) const;
    // The "Type" list's field; its editor is left out without GST.
    ChoiceField &typeField() { return m_type; }
    bool showsType() const { return m_typeShown; }
    SaveButton *searchButton() const { return m_search; }
    CountryDropDownSearch *countryPicker() const { return m_country; }
    StateDropdownSearch *statePicker() const { return m_state; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void save();

    ChoiceField m_type{QStringLiteral("Type")};
    bool m_typeShown = false;
    bool m_keys = false; // Alt+Enter and Esc, on medium and large windows
    FormView *m_form = nullptr;
    SaveButton *m_search = nullptr;
    CountryDropDownSearch *m_country = nullptr;
    StateDropdownSearch *m_state = nullptr;
};

// Opens "Bill To" in the kit's dialog frame over `context`'s window: a sheet on a small window,
// otherwise a box 0.6 of the window wide that a tap beside it does not close. Save closes it and
// runs checkout step 2, or in direct mode the caller's action instead.
CustomDialogue *showCustomerDialog(PosV2Controller &controller, bool isDirect = false,
                                   std::function<void()> callBack = {}, QWidget *context = nullptr);

// The customer tab of the order options: the phone with its search, the customer's name and an
// e-mail.
class CustomerView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerView(PosV2Controller &controller, QWidget *parent = nullptr);

    QLineEdit *input(const FieldBase *field) const;
    SaveButton *searchButton() const { return m_search; }

private:
    FormView *m_form = nullptr;
    SaveButton *m_search = nullptr;
};
