#pragma once

#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class BottomSheetMobile;
class CustomDialogue;
class FormView;
class TileGrid;
class UsersController;
struct UserModel;

namespace users {

// The dialog that adds or edits the user of the controller's form, docked to the right edge.
// Cancel closes it and empties the form; a granted save closes it; any other way out keeps the
// form for the next opening.
CustomDialogue *addUserDialog(UsersController *controller, QWidget *context);

// "Allowed" or "Not Allowed" (also for a record without the flag).
QString loginText(const UserModel &user);

} // namespace users

// "/users" from 768 logical pixels of width: the users in a grid, searched by name or phone.
class UsersLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit UsersLargeScreenView(QWidget *parent = nullptr);

    RecordGrid<UserModel> *grid() const { return m_grid; }
    FormView *searchBox() const { return m_search; }

private:
    RecordGrid<UserModel> *m_grid;
    FormView *m_search = nullptr;
};

// "/users" below 768: a card per user; the search sits in a sheet behind the filter button.
class UsersMobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit UsersMobileView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }
    // The sheet of the search; it closes itself.
    BottomSheetMobile *openSearchSheet();

private:
    void showState();

    QPointer<UsersController> m_c;
    TileGrid *m_cards;
};
