#pragma once

#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/bill_to_form.h"

#include <QPointer>

class CustomDialogue;
class CustomInputFormField;
class QStackedWidget;

namespace pos {

// "Bill To" of the classic POS: the bill's customer looked up by phone or typed as a new one,
// its tax treatment (with GST) and its address. Every text is the controller's, so nothing typed
// is lost when it closes; Save closes it and settles the customer (save step 2). The small form
// stacks fewer fields.
class CustomerDialog : public BillToForm
{
    Q_OBJECT
public:
    CustomerDialog(PosController &controller, bool small, QWidget *parent = nullptr);

    CustomInputFormField *field(PosController::Focus place) const { return fieldAt(int(place)); }
    // True while the spinner stands in the treatment list's place.
    bool showsSpinner() const;
    QWidget *placeOf(PosController::Focus place) const { return placeAt(int(place)); }

private:
    QWidget *placeAt(int place) const override;
    void showTreatment();

    QPointer<PosController> m_controller;
    QStackedWidget *m_treatmentPlace = nullptr;
};

// Opens "Bill To" over `context`'s window. Its Save runs save step 2 once it has gone.
CustomDialogue *showCustomerDialog(PosController &controller, QWidget *context = nullptr);

} // namespace pos
