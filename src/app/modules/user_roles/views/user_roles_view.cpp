#include "app/modules/user_roles/views/user_roles_view.h"

#include "app/helpers/multi_location_helper.h"
#include "app/helpers/voucher_series_select_dropdown.h"
#include "app/modules/user_roles/controllers/add_new_role_controller.h"
#include "app/modules/user_roles/controllers/user_roles_controller.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/kit_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/tooggle_swich_card_v2.h"

#include <QGridLayout>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

QString orNa(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : u"N/A"_s;
}

void openEditor(UserRolesController *c, bool edit, std::optional<UserRoleModel> role)
{
    const QPointer<UserRolesController> guarded(c);
    PageStack::push(routes::addNewRole,
                    {.isEditMode = edit, .role = std::move(role), .callBack = [guarded] {
                         if (guarded)
                             guarded->getData();
                     }});
}

QWidget *roleTile(const UserRoleModel &role)
{
    auto *tile = new TapArea;
    tile->setObjectName(u"roleTile"_s);
    auto *icon = new SvgPicture(u":/assets/icons/chevron_right.svg"_s, QSize(20, 20));
    icon->setTint([] { return ThemeHelper::roles().muted; });
    auto *description =
        new CustomText(orNa(role.description), CustomText::style(12, 400, Qt::AlignLeft, 1));
    CustomText::Style muted = description->style();
    muted.color = ThemeHelper::roles().muted;
    description->setStyle(muted);
    ui::setLayout(
        tile,
        ui::row({ui::Item(ui::widget(ui::column(
                              {new CustomText(orNa(role.name),
                                              CustomText::style(15, 500, Qt::AlignLeft, 1)),
                               description},
                              ui::space::tight)))
                     .grow(1),
                 icon}),
        {14, 10, 14, 10});
    return ui::bordered(tile);
}

} // namespace

UserRolesView::UserRolesView(QWidget *parent)
    : ScreenBase(u"User Roles"_s, parent)
    , m_tiles(new TileGrid)
{
    m_tiles->setObjectName(u"roleTiles"_s);
    auto *c = controller<UserRolesController>();
    m_c = c;
    if (!c)
        return;
    const QPointer<UserRolesController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    addAction(u"New Role"_s, u"plus"_s, [guarded] {
        if (guarded)
            openEditor(guarded, false, std::nullopt);
    });
    m_tiles->setColumns(1);
    m_tiles->setSpacing(ui::space::normal);
    m_tiles->setRowHeight([](qsizetype) { return 68; });
    m_tiles->follow<UserRoleModel>(
        c->rolesList,
        [guarded](const UserRoleModel &role, qsizetype) -> QWidget * {
            QWidget *tile = roleTile(role);
            if (auto *tap = tile->findChild<TapArea *>()) {
                QObject::connect(tap, &TapArea::tapped, tap, [guarded, role] {
                    if (guarded)
                        openEditor(guarded, true, role);
                });
            }
            return tile;
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_tiles);
    connect(&c->rolesList, &RxBase::changed, this, &UserRolesView::showState);
    connect(&c->rolesList.isLoading, &RxBase::changed, this, &UserRolesView::showState);
    connect(this, &ScreenBase::refreshRequested, c, &UserRolesController::getData);
    showState();
}

void UserRolesView::showState()
{
    if (!m_c)
        return;
    const api::RecordList<UserRoleModel> &list = m_c->rolesList;
    if (list.isLoading() && list.isEmpty())
        showLoading();
    else if (list.error() && list.isEmpty())
        showError(api::failureText(*list.error()));
    else if (list.isEmpty())
        showEmpty();
    else
        showContent();
}

AddNewRoleView::AddNewRoleView(bool small, QWidget *parent)
    : ScreenBase(QString(), parent)
{
    auto *c = controller<AddNewRoleController>();
    m_c = c;
    if (!c)
        return;
    setTitle(c->title());
    const QPointer<AddNewRoleController> guarded(c);

    auto *fields = new FormView(c->form);
    fields->setObjectName(u"roleFields"_s);
    auto *locations = kitButton([&](IconButtonV2::Options &o) {
        o.title = u"Locations"_s;
        o.icon = u":/assets/icons/locations.svg"_s;
    });
    locations->setObjectName(u"roleLocations"_s);
    locations->setOnTap([guarded] {
        if (guarded)
            showMultiLocationFilter(guarded->selectedLocations, {});
    });
    auto *series = kitButton([&](IconButtonV2::Options &o) {
        o.title = u"Voucher Series"_s;
        o.icon = u":/assets/icons/numbers.svg"_s;
    });
    series->setObjectName(u"roleVoucherSeries"_s);
    series->setOnTap([guarded, this] {
        if (guarded)
            showVoucherSeriesSelectDropdown(&guarded->selectedVoucherSeries, {}, this);
    });
    auto *locationsField = ui::widget(ui::column(
        {new CustomText(u"Inventory Locations:"_s, CustomText::style(13, 500)), locations},
        ui::space::tight));

    QBoxLayout *top =
        small ? static_cast<QBoxLayout *>(ui::column({fields, locationsField}))
              : static_cast<QBoxLayout *>(ui::row({ui::Item(fields).grow(1), locationsField}));
    if (!small && c->isEditMode()) {
        auto *remove = kitButton([&](IconButtonV2::Options &o) {
            o.title = u"Delete"_s;
            o.titleColor = ThemeHelper::roles().onPrimary;
            o.bgColor = ThemeHelper::roles().danger;
            o.iconColor = ThemeHelper::roles().onPrimary;
            o.icon = u":/assets/icons/delete.svg"_s;
            o.showBorder = false;
        });
        remove->setObjectName(u"roleDelete"_s);
        ActionBinding::bind(remove, c, &AddNewRoleController::deleteAction);
        ui::addItems(top, {ui::aligned(remove, Qt::AlignBottom)});
    }
    fields->setMaxColumns(small ? 1 : 2);

    auto *search = new FormView(c->searchForm);
    search->setColumns(1);
    search->setObjectName(u"permissionSearch"_s);

    auto *groups = new QWidget;
    auto *groupsColumn = ui::column({}, ui::space::large);
    for (const auto &[group, items] : c->allPermissionGroups) {
        auto *cards = new QWidget;
        auto *grid = new QGridLayout(cards);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(ui::space::normal);
        const int columns = small ? 1 : 2;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const UserRoleItemModel &item = items.at(i);
            const QString name = item.name;
            TooggleSwichCardV2::Options options;
            options.title = item.name;
            options.description = item.description;
            options.value = c->isGranted(item.name);
            options.onChanged = [guarded, name](bool) {
                if (guarded)
                    guarded->handleOnTap(name);
            };
            auto *card = new TooggleSwichCardV2(options);
            card->setObjectName(u"permission"_s);
            m_cards.insert(item.name, card);
            grid->addWidget(card, int(i / columns), int(i % columns));
        }
        QWidget *panel = ui::titled(group, cards);
        m_panels.append({group, panel, grid});
        ui::addItems(groupsColumn, {panel});
    }
    ui::setLayout(groups, groupsColumn);
    connect(&c->editedRole, &RxBase::changed, this, [this, guarded] {
        if (!guarded)
            return;
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
            it.value()->setValue(guarded->isGranted(it.key()));
    });
    connect(&c->shownPermissionGroups, &RxBase::changed, this, &AddNewRoleView::showSearch);

    auto *cancel = dialog_buttons::makeCancelButton(u"Cancel"_s, this);
    connect(cancel, &IconButtonV2::tapped, this, [] { PageStack::back(); });
    auto *save = dialog_buttons::makeSaveButton(u"Save"_s, this);
    save->setObjectName(u"roleSave"_s);
    ActionBinding *saving = ActionBinding::bind(save, c, &AddNewRoleController::saveAction);
    fields->setSubmitAction(saving);
    QHBoxLayout *buttons = small ? ui::row({ui::Item(cancel).grow(1), ui::Item(save).grow(1)})
                                 : ui::row({ui::stretch(), cancel, save});

    auto *content =
        ui::widget(ui::column({top, series, ui::divider(), search, groups}), ui::pagePadding(this));
    m_pageLayouts = {groups->layout(), content->layout()};
    setBody(ui::scrolling(content));
    setFooter(ui::widget(buttons, {16, 8, 16, 12}));
    bindBusy(c->isSaving);
}

void AddNewRoleView::showSearch()
{
    if (!m_c)
        return;
    QSet<QString> shownNames;
    QSet<QString> shownGroupNames;
    for (const auto &[group, items] : m_c->shownPermissionGroups()) {
        shownGroupNames.insert(group);
        for (const UserRoleItemModel &item : items)
            shownNames.insert(item.name);
    }
    // The cards stay made; a keystroke only hides and shows them. Hiding costs little, but Qt
    // lays out every shown layout above a widget as it is shown, so a stroke that brought back a
    // hundred cards laid the whole page out a hundred times. When a stroke shows any card or
    // group again, the layouts from the grids up wait while the cards change, and then each is
    // laid out once, innermost first, as the one card shown last would have had them.
    bool showsAgain = false;
    for (auto it = m_cards.cbegin(); it != m_cards.cend() && !showsAgain; ++it)
        showsAgain = it.value()->isHidden() && shownNames.contains(it.key());
    for (qsizetype i = 0; i < m_panels.size() && !showsAgain; ++i)
        showsAgain =
            m_panels.at(i).panel->isHidden() && shownGroupNames.contains(m_panels.at(i).group);
    QList<QLayout *> paused;
    if (showsAgain) {
        for (const GroupPanel &p : std::as_const(m_panels))
            paused << p.grid << p.panel->layout();
        paused << m_pageLayouts;
    }
    for (QLayout *layout : std::as_const(paused))
        layout->setEnabled(false);
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        it.value()->setVisible(shownNames.contains(it.key()));
    for (const GroupPanel &p : std::as_const(m_panels))
        p.panel->setVisible(shownGroupNames.contains(p.group));
    if (!showsAgain)
        return;
    for (QLayout *layout : std::as_const(paused))
        layout->setEnabled(true);
    // A hidden panel is laid out when it is shown again.
    for (const GroupPanel &p : std::as_const(m_panels)) {
        if (!p.panel->isHidden()) {
            p.grid->activate();
            p.panel->layout()->activate();
        }
    }
    for (QLayout *layout : std::as_const(m_pageLayouts))
        layout->activate();
}

QStringList AddNewRoleView::shownGroups() const
{
    QStringList shown;
    for (const GroupPanel &p : m_panels) {
        if (!p.panel->isHidden())
            shown.append(p.group);
    }
    return shown;
}

QStringList AddNewRoleView::shownPermissions() const
{
    QStringList shown;
    if (!m_c)
        return shown;
    for (const auto &[group, items] : m_c->allPermissionGroups) {
        for (const UserRoleItemModel &item : items) {
            if (!m_cards.value(item.name)->isHidden())
                shown.append(item.name);
        }
    }
    return shown;
}
