#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;
class SubscriptionController;

// The business page ("/subscription"): the session's business and the login devices, with the
// way to register another business or switch to one. Uses the registered controller, or
// registers one.
class SubscriptionView : public QWidget
{
    Q_OBJECT
public:
    explicit SubscriptionView(QWidget *parent = nullptr);
};

// Medium and large windows: the whole page gives way to a loading state while a list fetch or
// a device action runs.
class SubscriptionDetailsLargeView : public QWidget
{
    Q_OBJECT
public:
    explicit SubscriptionDetailsLargeView(SubscriptionController &controller,
                                          QWidget *parent = nullptr);

private:
    QPointer<SubscriptionController> m_controller;
    QStackedWidget *m_pages;
};

// Small windows: two tabs, the business and the devices.
class SubscriptionDetailsSmallView : public QWidget
{
    Q_OBJECT
public:
    explicit SubscriptionDetailsSmallView(SubscriptionController &controller,
                                          QWidget *parent = nullptr);

private:
    void showTab();

    QPointer<SubscriptionController> m_controller;
    class CustomText *m_title;
    QWidget *m_switchButton;
    QWidget *m_registerButton;
    QStackedWidget *m_body;
};
