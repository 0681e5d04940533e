#include "app/modules/notifications/views/notifications_view.h"

#include "app/core/app_config.h"
#include "app/core/toast_center.h"
#include "app/helpers/notification_service.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/ur_helper.h"
#include "app/modules/dashboard/widgets/dashboard_text.h"
#include "app/modules/notifications/controllers/notifications_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/error_handlers.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/settings_button.h"

#include <QPushButton>
#include <QScrollArea>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QPushButton *testButton(const QString &title, std::function<void()> act)
{
    auto *button = new QPushButton(title);
    button->setObjectName(title);
    setThemeRole(button, u"secondary"_s);
    QObject::connect(button, &QPushButton::clicked, button, std::move(act));
    return button;
}

QWidget *testButtons(bool small)
{
    const QString welcome = u"Welcome To Orvane"_s;
    auto *column = ui::column({}, ui::space::tight);
    column->addWidget(testButton(u"Test Notification"_s, [] {
        NotificationService::instance()->showNotification(u"Move On!"_s, u"Welcome Orvane"_s);
    }));
    if (!small) {
        column->addWidget(testButton(u"Test SnackBar Loading"_s, [] {
            snackbarV2(AlertType::loading, u"Work in progress"_s);
        }));
    }
    column->addWidget(
        testButton(u"Test SnackBar info"_s, [welcome] { snackbarV2(AlertType::info, welcome); }));
    column->addWidget(testButton(u"Test SnackBar warning"_s,
                                 [welcome] { snackbarV2(AlertType::warning, welcome); }));
    column->addWidget(
        testButton(u"Test SnackBar error"_s, [welcome] { snackbarV2(AlertType::error, welcome); }));
    column->addWidget(testButton(u"Test SnackBar success"_s,
                                 [welcome] { snackbarV2(AlertType::success, welcome); }));
    return ui::widget(column);
}

// The product's web site goes to the system's browser (this build has no web view of its own).
// A page that does not open is a fault of the set-up, not of the user: it goes to the log as an
// error nothing caught, and the screen says nothing.
QCoro::Task<> launchConfiguredPage()
{
    const QString page = AppConfig::current().webSiteUrl;
    QCoro::Task<bool> opening = openUrl(page);
    if (!co_await std::move(opening))
        throw std::runtime_error(QString(u"Could not launch "_s + page).toStdString());
}

QWidget *urlLauncherTile()
{
    auto *tile = new SettingsButtonV2({u"URl Launcher"_s, u":/assets/icons/link.svg"_s,
                                       ThemeHelper::roles().primary,
                                       [] { fireAndForget(launchConfiguredPage()); }});
    tile->setObjectName(u"urlLauncher"_s);
    return tile;
}

// The notifications of this run, newest first, redrawn as they come.
QWidget *notificationList()
{
    auto *list = new QWidget;
    list->setObjectName(u"notificationList"_s);
    NotificationService *service = NotificationService::instance();
    const auto build = [list, service] {
        if (QLayout *old = list->layout()) {
            while (QLayoutItem *item = old->takeAt(0)) {
                if (QWidget *w = item->widget())
                    w->deleteLater();
                delete item;
            }
            delete old;
        }
        auto *column = ui::column({}, ui::space::normal);
        if (service->shown().isEmpty()) {
            column->addWidget(shownText(u"No notifications yet"_s, 13, 400,
                                        ThemeHelper::roles().muted, u"noNotifications"_s));
        }
        for (const NotificationService::Shown &n : service->shown()) {
            auto *card = new QFrame;
            card->setObjectName(u"notification"_s);
            setThemeRole(card, u"card"_s);
            ui::setLayout(
                card,
                ui::column(
                    {ui::row({shownText(n.title, 14, 600, {}, u"notificationTitle"_s),
                              ui::stretch(),
                              shownText(formatting::date(n.at, u"dd-MM-yyyy hh:mm a"), 11, 400,
                                        ThemeHelper::roles().muted)}),
                     shownText(n.body, 13, 400, {}, u"notificationBody"_s, Qt::AlignLeft, 2)},
                    2),
                QMargins(14, 10, 14, 10));
            column->addWidget(card);
        }
        ui::setLayout(list, column);
    };
    QObject::connect(&service->shown, &RxBase::changed, list, build);
    build();
    return list;
}

QWidget *sampleStepper()
{
    const QColor green = ThemeHelper::roles().success;
    const QColor grey = ThemeHelper::roles().muted;
    const QList<StepItem> steps{
        {u"new"_s, u"New"_s, green.lighter(160)},
        {u"contacted"_s, u"Contacted"_s, green.lighter(135)},
        {u"interested"_s, u"Interested"_s, green.lighter(115)},
        {u"qualified"_s, u"Qualified"_s, green},
        {u"negotiation"_s, u"Negotiation/Lost"_s, grey},
        {u"won"_s, u"Won/Churned"_s, grey},
    };
    auto *stepper = new CustomStepper(steps, 3, {});
    stepper->setObjectName(u"sampleStepper"_s);
    stepper->setFixedHeight(70);
    return stepper;
}

QWidget *page(bool small, QWidget *parent)
{
    auto *column = ui::column({}, ui::space::large);
    if (isTestModeEnabled()) {
        column->addWidget(testButtons(small));
        if (small)
            column->addWidget(urlLauncherTile(), 0, Qt::AlignLeft);
    }
    column->addWidget(notificationList());
    if (!small)
        column->addWidget(sampleStepper());
    column->addStretch();
    return ui::scrolling(ui::widget(column, QMargins(16, 16, 16, 16)), parent);
}

} // namespace

NotificationsView::NotificationsView(QWidget *parent)
    : ScreenBase(u"Notification"_s, parent)
{
    setObjectName(u"notificationsView"_s);
    controller<NotificationsController>();
    setBody(screenLayouts([](QWidget *parent) { return page(false, parent); },
                          [](QWidget *parent) { return page(true, parent); }));
}
