#pragma once

#include <QDialog>
#include <QFrame>
#include <QPointer>

class AuthController;
class BusyOverlay;
class LongPressButton;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class ResponsiveWidget;

// The card of saved logins: the product logo, one row per saved session and "Add Account".
// The large and small layouts differ in the card's height, where the kind chip sits and in the
// long press on "Add Account" (large only).
class UsersSessionCard : public QFrame
{
    Q_OBJECT
public:
    UsersSessionCard(AuthController *controller, bool large, QWidget *parent = nullptr);

    QListView *list() const { return m_list; }
    LongPressButton *addAccountButton() const { return m_add; }
    // Where the "more" control of a row is, in the list's coordinates.
    static QRect moreArea(const QRect &row);

private:
    void refresh();
    void openRename(int position);
    void fitHeight();

    QPointer<AuthController> m_controller;
    bool m_large;
    QListView *m_list;
    QStandardItemModel *m_model;
    LongPressButton *m_add;
};

class UsersSessionLargeScreenView : public UsersSessionCard
{
    Q_OBJECT
public:
    UsersSessionLargeScreenView(AuthController *controller, QWidget *parent = nullptr)
        : UsersSessionCard(controller, true, parent)
    {}
};

class UsersSessionSmallScreenView : public UsersSessionCard
{
    Q_OBJECT
public:
    UsersSessionSmallScreenView(AuthController *controller, QWidget *parent = nullptr)
        : UsersSessionCard(controller, false, parent)
    {}
};

// The rename dialog of a saved session: "Account name", "Remove" and "Save".
class SessionRenameDialog : public QDialog
{
    Q_OBJECT
public:
    SessionRenameDialog(AuthController *controller, int position, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *saveButton() const { return m_save; }

private:
    QLineEdit *m_name;
    QPushButton *m_remove;
    QPushButton *m_save;
};

// "Choose Your Platform" on small windows: which kind of account to log in.
class AccountKindSheet : public QDialog
{
    Q_OBJECT
public:
    AccountKindSheet(AuthController *controller, QWidget *parent = nullptr);

    QPushButton *erpTile() const { return m_erp; }
    QPushButton *hrmTile() const { return m_hrm; }

private:
    QPushButton *m_erp;
    QPushButton *m_hrm;
};

// The page of "/auth": the saved logins over a tinted background, covered by the busy overlay
// while the sign-in check (which starts after the first frame) or a change of the list runs.
class UsersSessionView : public QFrame
{
    Q_OBJECT
public:
    explicit UsersSessionView(QWidget *parent = nullptr);

    AuthController *controller() const;
    ResponsiveWidget *layouts() const { return m_layouts; }
    BusyOverlay *overlay() const { return m_overlay; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<AuthController> m_controller;
    ResponsiveWidget *m_layouts;
    BusyOverlay *m_overlay;
    bool m_started = false;
};
