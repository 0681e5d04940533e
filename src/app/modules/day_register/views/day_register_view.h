#pragma once

#include "app/data/models/day_register_model.h"
#include "app/widgets/list_screen.h"

// "/day-register": the registers in a grid, with the period filter, the exports and an edit
// button per row that opens the register in the form.
class DayRegisterView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DayRegisterView(QWidget *parent = nullptr);

    RecordGrid<DayRegisterModel> *table() const { return m_table; }

private:
    RecordGrid<DayRegisterModel> *m_table;
};
