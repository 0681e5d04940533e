#pragma once

#include "app/modules/subscription/models/user_device_model.h"

#include <QWidget>

class QToolButton;
class QMenu;

// The screen the sign-in check shows instead of the application when the server refuses this
// device: blocked, or not yet approved by an administrator. It explains what to do and offers
// the account menu; there is no way back into the application from here.
class DeviceUnauthorisedView : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceUnauthorisedView(UserDeviceModel device, QWidget *parent = nullptr);

    // "Device Blocked" or "Device Unauthorised".
    static QString headline(const UserDeviceModel &device);
    // The line under it; empty when the flags say neither blocked nor awaiting approval.
    static QString explanation(const UserDeviceModel &device);

    QToolButton *accountButton() const { return m_account; }
    QMenu *accountMenu() const { return m_menu; }

private:
    void refreshMenu();

    UserDeviceModel m_device;
    QToolButton *m_account;
    QMenu *m_menu;
};
