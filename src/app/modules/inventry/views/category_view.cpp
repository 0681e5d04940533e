#include "app/modules/inventry/views/category_view.h"

#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_constants.h"
#include "app/modules/inventry/views/inventry_view.h"
#include "app/modules/inventry/views/list_states.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

namespace inventry {

void openCategoryForm(InventryController *controller, bool isEdit, const QString &id)
{
    const QPointer<InventryController> guarded(controller);
    PageStack::push(routes::addCategory, {[guarded] {
                                              if (guarded)
                                                  guarded->getCategorys();
                                          },
                                          isEdit, id});
}

} // namespace inventry

namespace {

// On a small window the refresh keeps a button of its own and these two share one.
void addCategoryActions(ScreenBase *screen, InventryController *c)
{
    const QPointer<InventryController> guarded(c);
    screen->addAction(u"Import"_s, u"excel"_s,
                      [guarded] {
                          if (guarded)
                              startTask(guarded->importCategoriesHandler());
                      },
                      {.fold = u"more"_s});
    screen->addAction(u"New Category"_s, u"plus"_s,
                      [guarded] { inventry::openCategoryForm(guarded, false, {}); },
                      {.fold = u"more"_s});
}

void addRefresh(ScreenBase *screen, InventryController *c)
{
    const QPointer<InventryController> guarded(c);
    screen->addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getCategorys();
    });
}

// A category on a small window: its icon, name and code, and the button that edits it.
class CategoryTile : public QFrame
{
public:
    CategoryTile(const CategoryModel &category, InventryController *c)
    {
        setThemeRole(this, u"card"_s);
        auto *icon = new SvgPicture(u":/assets/icons/products.svg"_s, QSize(24, 24));
        icon->setTint([] { return ThemeHelper::roles().primary; });
        auto *name = new CustomText(category.name.value_or(QString()),
                                    CustomText::style(14, 600, Qt::AlignLeft, 1));
        CustomText::Style grey = CustomText::style(12, 400, Qt::AlignLeft, 1);
        grey.color = ThemeHelper::roles().muted;
        auto *code = new CustomText(u"UID: "_s + category.uId.value_or(QString()), grey);
        code->setObjectName(u"categoryCode"_s);
        RoundedIconButton::Options edit;
        edit.icon = u":/assets/icons/edit.svg"_s;
        edit.iconColor = ThemeHelper::roles().onPrimary;
        edit.bgColor = ThemeHelper::roles().warning;
        const QPointer<InventryController> guarded(c);
        const QString id = category.id.value_or(QString());
        edit.onTap = [guarded, id] { inventry::openCategoryForm(guarded, true, id); };
        auto *button = new RoundedIconButton(edit);
        button->setAccessibleName(u"Edit"_s);
        ui::setLayout(this,
                      ui::row({icon, ui::Item(ui::column({name, code}, 2)).grow(1), button},
                              ui::space::normal),
                      QMargins(12, 8, 12, 8));
    }
};

} // namespace

CategoryView::CategoryView(QWidget *parent)
    : PermissionCheckerView(
          {inventry::managePermission.toString()},
          [](QWidget *) {
              return screenLayouts(
                  [](QWidget *parent) { return new CategoryLargeScreenView(parent); },
                  [](QWidget *parent) { return new CategoryMobileScreenView(parent); });
          },
          true, {}, parent)
{}

CategoryLargeScreenView::CategoryLargeScreenView(QWidget *parent)
    : ScreenBase(inventry::categoriesTitle.toString(), parent)
    , m_controller(controller<InventryController>())
    , m_table(new RecordGrid<CategoryModel>(InventryController::categoryColumns(), this))
{
    InventryController *c = m_controller;
    const QPointer<InventryController> guarded(c);
    setBackVisible(true);
    addRefresh(this, c);
    m_table->setConditionTitles(InventryController::conditionTitles());
    m_table->setFilterRowVisible(true);
    m_table->setPageSize(c->categoryPageSize());
    // The grid takes the size chosen first (it connected first); the login keeps it.
    connect(m_table->pager(), &PaginationWidgetV2::pageChange, this, [this, guarded] {
        if (guarded)
            guarded->categoryPageSize = m_table->pageSize();
    });
    m_list = bindList(this, m_table, &c->categories);
    addCategoryActions(this, c);
    m_table->onAction(u"edit"_s, this, [guarded](const CategoryModel &category) {
        inventry::openCategoryForm(guarded, true, category.id.value_or(QString()));
    });
    m_table->onAction(u"delete"_s, this, [guarded](const CategoryModel &category) {
        if (guarded)
            startTask(guarded->deleteCategorys(category.id.value_or(QString())));
    });
    bindBusy(c->isLoading);
    setDefaultFocus(m_table->view());
}

CategoryMobileScreenView::CategoryMobileScreenView(QWidget *parent)
    : ScreenBase(inventry::categoriesTitle.toString(), parent)
    , m_controller(controller<InventryController>())
    , m_tiles(new TileGrid)
{
    InventryController *c = m_controller;
    const QPointer<InventryController> guarded(c);
    setBackVisible(true);
    addRefresh(this, c);
    addCategoryActions(this, c);
    m_tiles->setObjectName(u"categoryTiles"_s);
    m_tiles->viewport()->setAutoFillBackground(false);
    m_tiles->setSpacing(10);
    m_tiles->setRowHeight([](qsizetype) { return 64; });
    m_tiles->follow<CategoryModel>(
        c->categories,
        [guarded](const CategoryModel &category, qsizetype) -> QWidget * {
            return new CategoryTile(category, guarded);
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(ui::widget(ui::column({ui::Item(m_tiles).grow(1)}), ui::pagePadding(this)));
    followListStates(
        this, &c->categories, [guarded] { return !guarded || guarded->categories.isEmpty(); },
        [guarded] {
            if (guarded)
                guarded->getCategorys();
        });
    bindBusy(c->isLoading);
}
