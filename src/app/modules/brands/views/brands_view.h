#pragma once

#include "app/data/models/brand_model.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

class BrandsController;
class CustomDialogue;

namespace brands {
// The add or edit dialog over `context`, bound to the controller's name: Save keeps it open
// when the server refuses; however it closes, the controller's dialog state is cleared.
CustomDialogue *openBrandDialog(BrandsController *controller, QWidget *context);
} // namespace brands

// The brands as a grid: the position, the name and an "Edit" button that opens "Edit Brand";
// "Refresh" and "New Brand" in the title bar.
class BrandsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit BrandsView(QWidget *parent = nullptr);

    RecordGrid<BrandModel> *grid() const { return m_grid; }

private:
    RecordGrid<BrandModel> *m_grid;
};

// "/add-new-brand": the name and a description, saved as the add dialog saves.
class AddNewBrandView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddNewBrandView(QWidget *parent = nullptr);
};
