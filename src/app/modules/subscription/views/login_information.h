#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class SubscriptionController;
struct UserDeviceModel;
struct UserDevicesDataModel;

// The login devices of the business, one card per person, with the actions an administrator
// may take on each device. Follows the controller's cards as they change; never scrolls by
// itself (the page does).
class LoginInformation : public QWidget
{
    Q_OBJECT
public:
    LoginInformation(SubscriptionController &controller, bool smallScreen,
                     QWidget *parent = nullptr);

private:
    void rebuild();
    QWidget *largeCard(const UserDevicesDataModel &card);
    QWidget *smallCard(const UserDevicesDataModel &card);
    QWidget *actionsFor(const UserDeviceModel &device, QWidget *parent);

    QPointer<SubscriptionController> m_controller;
    bool m_small;
    QVBoxLayout *m_cards;
};
