#include "app/modules/users/views/users_view.h"

#include "app/core/container.h"
#include "app/helpers/multi_location_helper.h"
#include "app/modules/user_roles/controllers/user_roles_controller.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/modules/users/views/user_photo_box.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/kit_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// The hidden column the search reads: the name and the phone, nothing else of the user.
const QString searchKey = u"search"_s;

QString phoneText(const UserModel &user)
{
    return user.phone ? QString::number(*user.phone) : QString();
}

grid::RecordColumns<UserModel> userColumns()
{
    using namespace grid::look;
    using M = UserModel;
    grid::RecordColumns<M> c;
    c.id(10).serial(8);
    c.add(u"Name"_s, &M::name, 28);
    c.add(u"Mobile"_s, u"phone"_s, 20, &phoneText);
    c.add(u"Mail Id"_s, &M::mailId, 16);
    c.add(u"Login Allowed"_s, u"isLoginAllowed"_s, 16, &users::loginText, {}, &ThemeRoles::primary);
    c.add(
        u""_s, searchKey, 1,
        [](const M &user) {
            return QString(user.name.value_or(QString()) + u' ' + phoneText(user));
        },
        hidden);
    c.actions(12, {grid::RowAction::edit()});
    return c;
}

// A dialog whose controller went with the session just closes.
QCoro::Task<bool> saveUser(QPointer<UsersController> controller)
{
    if (!controller)
        co_return true;
    co_return co_await controller->addUserHandler();
}

QWidget *toggle(const QString &title, Rx<bool> &value, QWidget *owner)
{
    auto *button = new CustomToggleButtonV2(
        value(), [&value](bool on) { value = on; },
        CustomToggleButtonV2::Options{title, {}, 30, 60});
    QObject::connect(&value, &RxBase::changed, button,
                     [button, &value] { button->setValue(value()); });
    button->setParent(owner);
    return button;
}

QString locationsTitle(qsizetype count)
{
    return count ? u"Locations (%1)"_s.arg(count) : u"Locations"_s;
}

// The controller outlives the screen: the chooser opens over the screen while it stands.
std::function<QCoro::Task<std::optional<QString>>()> photoPicker(QWidget *screen)
{
    return [screen = QPointer<QWidget>(screen)] {
        return pickFile(u"Photo"_s, {u"png"_s, u"jpg"_s, u"jpeg"_s}, screen.data());
    };
}

void openEdit(UsersController *c, const UserModel &user, QWidget *context)
{
    c->editModeEnableHandller(user);
    users::addUserDialog(c, context);
}

} // namespace

namespace users {

QString loginText(const UserModel &user)
{
    return user.isLoginAllowed.value_or(false) ? u"Allowed"_s : u"Not Allowed"_s;
}

CustomDialogue *addUserDialog(UsersController *controller, QWidget *context)
{
    const QPointer<UsersController> c(controller);
    auto *body = new QWidget;
    auto *form = new FormView(controller->userForm, body);
    form->setObjectName(u"userForm"_s);
    form->setMaxColumns(2);
    if (auto *password = qobject_cast<QLineEdit *>(form->inputOf(&controller->passwordController)))
        password->setEchoMode(QLineEdit::Password);
    if (auto *phone = qobject_cast<QLineEdit *>(form->inputOf(&controller->phoneController)))
        phone->setInputMethodHints(Qt::ImhDigitsOnly);
    if (auto *mail = qobject_cast<QLineEdit *>(form->inputOf(&controller->mailIdController)))
        mail->setInputMethodHints(Qt::ImhEmailCharactersOnly);

    // The role picker offers the business's roles, loaded when the dialog first needs them.
    auto *roles = Container::find<UserRolesController>();
    if (!roles)
        roles = Container::put(new UserRolesController);
    const QPointer<UserRolesController> rolesShown(roles);
    const auto fillRoles = [c, rolesShown] {
        if (!c || !rolesShown)
            return;
        ChoiceField::Choices choices;
        for (const UserRoleModel &role : rolesShown->rolesList.get()) {
            const QString name = role.name.value_or(QString());
            choices.append({role.id.value_or(QString()), name.isEmpty() ? u"N/A"_s : name});
        }
        c->selectedRoleId.setChoices(choices);
    };
    QObject::connect(&roles->rolesList, &RxBase::changed, form, fillRoles);
    fillRoles();

    auto *locations = kitButton([&](IconButtonV2::Options &o) {
        o.title = locationsTitle(controller->selectedLocations.size());
        o.icon = u":/assets/icons/locations.svg"_s;
    });
    locations->setObjectName(u"locationsButton"_s);
    locations->setOnTap([c] {
        if (c)
            showMultiLocationFilter(c->selectedLocations, {});
    });
    QObject::connect(&controller->selectedLocations, &RxBase::changed, locations, [c, locations] {
        if (c)
            locations->setTitle(locationsTitle(c->selectedLocations.size()));
    });

    ui::setLayout(body,
                  ui::column({new UserPhotoBox(controller), form, locations,
                              toggle(u"Allow Login:"_s, controller->isLoginAllowed, body),
                              toggle(u"Service Staff:"_s, controller->isServiceStaff, body),
                              toggle(u"Service Advisor:"_s, controller->isServiceAdvisor, body),
                              ui::stretch()}));
    CustomDialogue *dialog = DialogFrame::show(
        controller->dialogTitle(), ui::scrolling(body), [c] { return saveUser(c); },
        {.dismissible = false, .dockedRight = true}, context);
    if (auto *frame = qobject_cast<DialogFrame *>(dialog->view())) {
        // Only Cancel ends the edit: the dialog closed otherwise keeps the form for next time.
        QObject::connect(frame->cancelButton(), &IconButtonV2::tapped, controller, [c] {
            if (c)
                c->resetForm();
        });
    }
    if (QWidget *first = form->firstInput())
        first->setFocus(Qt::OtherFocusReason);
    return dialog;
}

} // namespace users

UsersLargeScreenView::UsersLargeScreenView(QWidget *parent)
    : ScreenBase(u"Users"_s, parent)
    , m_grid(new RecordGrid<UserModel>(userColumns(), this))
{
    m_grid->setObjectName(u"usersGrid"_s);
    auto *c = controller<UsersController>();
    if (!c)
        return;
    const QPointer<UsersController> guarded(c);
    c->imagePicker = photoPicker(this);
    m_search = new FormView(c->searchForm);
    m_search->setColumns(1);
    m_search->setObjectName(u"usersSearch"_s);
    m_search->setMinimumWidth(360);
    addControl(m_search);
    addAction(u"New User"_s, u"person_add"_s, [this, guarded] {
        if (guarded)
            users::addUserDialog(guarded, this);
    });
    addAction(u"Roles"_s, u"lock"_s, [] { PageStack::push(routes::userRoles); });
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getUsers();
    });
    bindList(this, m_grid, &c->usersList, {.exports = false});
    bindBusy(c->isSaving);
    const auto search = [this, guarded] {
        if (!guarded)
            return;
        const QString text = guarded->searchController().trimmed();
        m_grid->setFilterRows(text.isEmpty()
                                  ? QList<grid::GridFilterRow>{}
                                  : QList<grid::GridFilterRow>{
                                        {searchKey, m_grid->conditionTitles().contains, text}});
    };
    connect(&c->searchController, &FieldBase::valueChanged, this, search);
    search();
    m_grid->onAction(u"edit"_s, this, [this, guarded](const UserModel &user) {
        if (guarded)
            openEdit(guarded, user, this);
    });
}

namespace {

QWidget *userCard(UsersController *c, const UserModel &user, QWidget *context)
{
    auto *card = new QFrame;
    card->setObjectName(u"userCard"_s);
    const auto line = [](const QString &label, const QString &value) {
        return ui::row(
            {new CustomText(label, CustomText::style(13, 500)),
             ui::Item(new CustomText(value, CustomText::style(13, 400, Qt::AlignLeft, 1))).grow(1)},
            ui::space::tight);
    };
    auto *edit = kitButton([&](IconButtonV2::Options &o) {
        o.bgColor = ThemeHelper::roles().warning;
        o.iconColor = ThemeHelper::roles().onPrimary;
        o.icon = u":/assets/icons/edit.svg"_s;
        o.showBorder = false;
    });
    edit->setObjectName(u"editUser"_s);
    const QPointer<UsersController> guarded(c);
    edit->setOnTap([guarded, user, context] {
        if (guarded)
            openEdit(guarded, user, context);
    });
    const bool allowed = user.isLoginAllowed.value_or(false);
    QWidget *badge =
        DetailPage::badge(users::loginText(user),
                          allowed ? ThemeHelper::roles().success : ThemeHelper::roles().danger,
                          true, {}, u"loginBadge"_s);
    QHBoxLayout *first = line(u"Name: "_s, user.name.value_or(QString()));
    ui::addItems(first, {edit});
    ui::setLayout(
        card,
        ui::column({first, line(u"Phone: "_s, phoneText(user)),
                    line(u"Mail Id: "_s, user.mailId.value_or(QString())),
                    ui::row({new CustomText(u"Login Allowed: "_s, CustomText::style(13, 500)),
                             badge, ui::stretch()},
                            ui::space::tight)},
                   ui::space::tight),
        {12, 10, 12, 10});
    return ui::bordered(card);
}

} // namespace

UsersMobileView::UsersMobileView(QWidget *parent)
    : ScreenBase(u"Users"_s, parent)
    , m_cards(new TileGrid)
{
    m_cards->setObjectName(u"userCards"_s);
    auto *c = controller<UsersController>();
    m_c = c;
    if (!c)
        return;
    const QPointer<UsersController> guarded(c);
    c->imagePicker = photoPicker(this);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getUsers();
    });
    addAction(u"Roles"_s, u"lock"_s, [] { PageStack::push(routes::userRoles); });
    addAction(u"Filter"_s, u"filter"_s, [this] { openSearchSheet(); });
    addAction(u"New User"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            users::addUserDialog(guarded, this);
    });
    m_cards->setColumns(1);
    m_cards->setSpacing(ui::space::normal);
    m_cards->setRowHeight([](qsizetype) { return 132; });
    m_cards->follow<UserModel>(
        c->shownList,
        [this, guarded](const UserModel &user, qsizetype) -> QWidget * {
            return guarded ? userCard(guarded, user, this) : nullptr;
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_cards);
    bindBusy(c->isSaving);
    connect(&c->usersList, &RxBase::changed, this, &UsersMobileView::showState);
    connect(&c->usersList.isLoading, &RxBase::changed, this, &UsersMobileView::showState);
    connect(&c->shownList, &RxBase::changed, this, &UsersMobileView::showState);
    connect(this, &ScreenBase::refreshRequested, c, &UsersController::getUsers);
    c->shownList.assign(c->shownUsers());
    showState();
}

void UsersMobileView::showState()
{
    if (!m_c)
        return;
    const api::RecordList<UserModel> &list = m_c->usersList;
    if (list.isLoading() && list.isEmpty())
        showLoading();
    else if (list.error() && list.isEmpty())
        showError(api::failureText(*list.error()));
    else if (m_c->shownList.isEmpty())
        showEmpty();
    else
        showContent();
}

BottomSheetMobile *UsersMobileView::openSearchSheet()
{
    const QPointer<UsersController> c(m_c);
    if (!c)
        return nullptr;
    auto *fields = new FormView(c->searchForm);
    fields->setColumns(1);
    auto *reset = new CancelButton(CancelButton::Options{u"Reset"_s, {}, {}, 200, 45, false});
    reset->setObjectName(u"searchReset"_s);
    auto *search = new CancelButton(CancelButton::Options{u"Search"_s, {}, {}, 200, 45, false});
    search->setObjectName(u"searchClose"_s);
    QWidget *buttons = ui::widget(ui::row({reset, search}), {16, 8, 16, 16});
    BottomSheetMobile *sheet =
        DialogFrame::sheet({ui::widget(ui::column({fields}), {16, 0, 16, 0}), buttons}, this);
    // The search applies as it is typed; the buttons only close the sheet, Reset after
    // emptying it and loading the list again.
    connect(reset, &IconButtonV2::tapped, buttons, [c, buttons] {
        ui::closeSurface(buttons);
        if (c)
            c->resetHandler();
    });
    connect(search, &IconButtonV2::tapped, buttons, [buttons] { ui::closeSurface(buttons); });
    return sheet;
}
