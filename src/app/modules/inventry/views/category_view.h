#pragma once

#include "app/data/models/category_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class InventryController;
class ListScreenBinding;
class TileGrid;

// The categories, pushed as a page from the menus and the small inventory list: for users who
// hold "Inventory Management" (the access-denied page with a back button for others), the grid
// from 768 wide and tiles below.
class CategoryView : public PermissionCheckerView
{
    Q_OBJECT
public:
    explicit CategoryView(QWidget *parent = nullptr);
};

// The categories in a grid paged here (25 a page until the user picks another size, which stays
// for the login), with an edit and a delete button per row; the title bar's refresh, exports,
// import from a spreadsheet and a new category. The page is covered while a delete or an
// import runs.
class CategoryLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CategoryLargeScreenView(QWidget *parent = nullptr);

    RecordGrid<CategoryModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }

private:
    QPointer<InventryController> m_controller;
    RecordGrid<CategoryModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

// The categories of a small window as tiles: the name, "UID: " and its code, and an edit button.
class CategoryMobileScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CategoryMobileScreenView(QWidget *parent = nullptr);

    TileGrid *tiles() const { return m_tiles; }

private:
    QPointer<InventryController> m_controller;
    TileGrid *m_tiles;
};

namespace inventry {
// The category form ("/add-category"): a new category, or the one of `id` (`isEdit`); the
// categories reload when it goes.
void openCategoryForm(InventryController *controller, bool isEdit, const QString &id);
} // namespace inventry
