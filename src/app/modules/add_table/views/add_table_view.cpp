#include "app/modules/add_table/views/add_table_view.h"

#include "app/modules/add_table/controllers/add_table_controller.h"

using namespace Qt::StringLiterals;

AddTableView::AddTableView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddTableController>();
    build(c, c->form, &AddTableController::saveHandler,
          {.title = c->title(),
           .panelTitle = u"Table Information"_s,
           .panelNote = u"Please Fill Table Information, Required *"_s});
}
