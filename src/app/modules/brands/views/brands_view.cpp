#include "app/modules/brands/views/brands_view.h"

#include "app/modules/brands/controllers/brands_controller.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/list_screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

grid::RecordColumns<BrandModel> brandColumns()
{
    using namespace grid::look;
    using M = BrandModel;
    grid::RecordColumns<M> c;
    c.id(10).serial(10);
    c.add(u"Name"_s, &M::name, 60);
    c.actions(20, {grid::RowAction::edit()});
    return c;
}

// A dialog whose controller went with the session just closes.
QCoro::Task<bool> saveBrand(QPointer<BrandsController> controller)
{
    if (!controller)
        co_return true;
    co_return co_await controller->brandAddHandler();
}

} // namespace

namespace brands {

CustomDialogue *openBrandDialog(BrandsController *controller, QWidget *context)
{
    const QPointer<BrandsController> c(controller);
    auto *form = new FormView(controller->form);
    form->setMaxColumns(1);
    CustomDialogue *dialog = DialogFrame::show(
        controller->dialogTitle(), form, [c] { return saveBrand(c); },
        {.width = 420, .dismissible = false}, context);
    // Cancel, Esc and a save all end the dialog's edit; a refused save keeps it open.
    QObject::connect(dialog, &QObject::destroyed, controller, [c] {
        if (c)
            c->resetHandler();
    });
    return dialog;
}

} // namespace brands

BrandsView::BrandsView(QWidget *parent)
    : ScreenBase(u"Brands"_s, parent)
    , m_grid(new RecordGrid<BrandModel>(brandColumns(), this))
{
    auto *c = controller<BrandsController>();
    if (!c)
        return;
    const QPointer<BrandsController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getBarndsHandler();
    });
    addAction(u"New Brand"_s, u"plus"_s, [this, guarded] {
        if (guarded) {
            guarded->resetHandler();
            brands::openBrandDialog(guarded, this);
        }
    });
    bindList(this, m_grid, &c->brands, {.exports = false});
    m_grid->onAction(u"edit"_s, this, [this, guarded](const BrandModel &brand) {
        if (!guarded)
            return;
        const QList<BrandModel> &all = guarded->brands.get();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).id == brand.id) {
                guarded->editButtonHandler(i);
                brands::openBrandDialog(guarded, this);
                return;
            }
        }
    });
}

AddNewBrandView::AddNewBrandView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddNewBrandController>();
    if (!c)
        return;
    build(c, c->form, &AddNewBrandController::saveHandler,
          {.title = u"Add New Brand"_s, .columns = 1, .panelTitle = u"Brand Information"_s});
}
