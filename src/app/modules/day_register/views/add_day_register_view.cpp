#include "app/modules/day_register/views/add_day_register_view.h"

#include "app/modules/day_register/controllers/add_day_register_controller.h"
#include "app/widgets/form_view.h"

AddDayRegisterView::AddDayRegisterView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddDayRegisterController>();
    setTitle(c->title());
    m_form = new FormView(c->form);
    m_form->setMaxColumns(2);
    m_form->setSmallScreenLook(true);
    setForm(m_form);
    onSave(c, &AddDayRegisterController::saveHandler);
    m_form->setSubmitAction(saveAction());
    bindBusy(c->isLoading);
    setDefaultFocus(m_form->inputOf(&c->openingDate));
}
