#include "app/modules/variations/views/variations_view.h"

#include "app/modules/variations/controllers/variations_controller.h"
#include "app/routes/page_stack.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/list_screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

grid::RecordColumns<VariationModel> variationColumns()
{
    using namespace grid::look;
    using M = VariationModel;
    grid::RecordColumns<M> c;
    c.id(10).serial(8);
    c.add(u"Name"_s, &M::name, 18);
    c.add(u"Item Lines"_s, u"itemLines"_s, 18,
          [](const M &master) { return master.itemLines.join(u','); });
    c.add(u"Id"_s, &M::uId, 18);
    c.add(u"Fixed"_s, u"isFixed"_s, 9,
          [](const M &master) { return master.isFixed.value_or(false) ? u"true"_s : u"false"_s; });
    c.actions(10, {grid::RowAction::edit()});
    return c;
}

} // namespace

VariationsView::VariationsView(QWidget *parent)
    : ScreenBase(u"Variations"_s, parent)
    , m_grid(new RecordGrid<VariationModel>(variationColumns(), this))
{
    auto *c = controller<VariationsController>();
    if (!c)
        return;
    const QPointer<VariationsController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    addAction(u"Add New"_s, u"plus"_s, [] { PageStack::push(addVariationPage.name); });
    bindList(this, m_grid, &c->variations, {.exports = false});
    m_grid->onAction(u"edit"_s, this, [](const VariationModel &master) {
        PageStack::push(addVariationPage, master);
    });
}

AddVariationView::AddVariationView(const std::optional<VariationModel> &edited, QWidget *parent)
    : FormScreen({}, parent)
    , m_controller(new AddVariationController(edited, this))
{
    build(m_controller, m_controller->form, &AddVariationController::saveHandler,
          {.title = u"Add New Variation"_s,
           .columns = 1,
           .focus = &m_controller->nameInput,
           .panelTitle = u"Variation Information"_s,
           .panelNote = u"Please Fill Variation Information, Required *"_s});
    connect(&m_controller->isFixed, &FieldBase::valueChanged, this, &AddVariationView::followFixed);
    followFixed();
}

void AddVariationView::followFixed()
{
    if (FormChildWithTitle *frame = formView()->frameOf(&m_controller->itemLinesInput))
        frame->setVisible(m_controller->isFixed());
}
