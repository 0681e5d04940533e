#pragma once

#include "app/widgets/form_screen.h"

// "/add-table": the panel "Table Information" with the name and the group side by side and the
// chairs below on a large window, all three stacked on a small one, over Cancel and Save.
class AddTableView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddTableView(QWidget *parent = nullptr);
};
