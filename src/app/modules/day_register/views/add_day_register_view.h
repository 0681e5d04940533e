#pragma once

#include "app/widgets/form_screen.h"

class FormView;

// "/add-day-register": the register's two dates and two balances, in pairs on a large window
// and stacked on a small one, over the Save and Cancel bar of the layout.
class AddDayRegisterView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddDayRegisterView(QWidget *parent = nullptr);

    FormView *formView() const { return m_form; }

private:
    FormView *m_form;
};
