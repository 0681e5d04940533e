#pragma once

#include "app/data/models/product_variation_model.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <optional>

class AddVariationController;

// The masters as a table: "S/n", "Name", "Item Lines", "Id", "Fixed" and an edit button that
// opens the edit page; "Refresh" and "Add New" in the title bar.
class VariationsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit VariationsView(QWidget *parent = nullptr);

    RecordGrid<VariationModel> *grid() const { return m_grid; }

private:
    RecordGrid<VariationModel> *m_grid;
};

// The panel "Variation Information": the name, the "Fixed" switch and, while it is on, the
// values; the page makes its own controller from the master it was opened with.
class AddVariationView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddVariationView(const std::optional<VariationModel> &edited,
                              QWidget *parent = nullptr);

    AddVariationController *addController() const { return m_controller; }

private:
    void followFixed();

    AddVariationController *m_controller;
};
