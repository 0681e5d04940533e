#pragma once

#include "app/widgets/form_screen.h"

class ContainerWrapper;
class FormView;

// "/add-table": the panel "Table Information" with the name and the group side by side and the
// chairs below on a large window, all three stacked on a small one, over Cancel and Save. The Up
// and Down keys move between the fields.
class AddTableView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddTableView(QWidget *parent = nullptr);

    FormView *formView() const { return m_form; }
    ContainerWrapper *panel() const { return m_panel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FormView *m_form;
    ContainerWrapper *m_panel;
};
