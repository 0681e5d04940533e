#pragma once

#include "app/widgets/form_screen.h"

class AddNewAccountController;
class FormView;

// The account form on a large window: the fields in pairs, Cancel and Save under them.
class AddNewAccountLargescreenView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddNewAccountLargescreenView(QWidget *parent = nullptr);

    FormView *formView() const { return m_form; }

private:
    FormView *m_form = nullptr;
};

// The account form on a small window: the fields stacked, the 56-pixel Cancel/Save bar.
class AddNewAccountMobileView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddNewAccountMobileView(QWidget *parent = nullptr);

    FormView *formView() const { return m_form; }

private:
    FormView *m_form = nullptr;
};

namespace add_new_account {
// The layout of the window's width class, inside the permission check of the form.
QWidget *guardedForm(QWidget *context = nullptr);
} // namespace add_new_account
