#include "app/modules/day_register/views/day_register_view.h"

#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/day_register_constants.h"

using namespace Qt::StringLiterals;

DayRegisterView::DayRegisterView(QWidget *parent)
    : ScreenBase(day_register::listTitle.toString(), parent)
    , m_table(new RecordGrid<DayRegisterModel>(DayRegisterController::columns(), this))
{
    auto *c = controller<DayRegisterController>();
    bindList(this, m_table, &c->registers, {.filter = &c->filter});
    m_table->onAction(u"edit"_s, this, &DayRegisterController::editHandler);
}
