#include "app/modules/layout/controllers/layout_controller.h"

#include "app/core/container.h"
#include "app/routes/navigation_controller.h"

#include <QVariantAnimation>

using namespace Qt::StringLiterals;

LayoutController::LayoutController(QObject *parent)
    : QObject(parent)
{
    onInit();
}

// One cycle goes up and back down, so the mark breathes instead of jumping back to 1.0.
void LayoutController::onInit()
{
    pulseController = new QVariantAnimation(this);
    pulseController->setDuration(2000);
    pulseController->setStartValue(1.0);
    pulseController->setKeyValueAt(0.5, 1.2);
    pulseController->setEndValue(1.0);
    pulseController->setLoopCount(-1);
    connect(pulseController, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { animation = value.toDouble(); });
    pulseController->start();
}

QString LayoutController::routeOfIndex(int index)
{
    switch (index) {
    case 0: return u"/dashboard"_s;
    case 1: return u"/sales"_s;
    case 2: return u"/inventry"_s;
    case 3: return u"/more"_s;
    default: return {};
    }
}

void LayoutController::indexHandler(int index)
{
    selectedIndex = index;
    const QString route = routeOfIndex(index);
    if (route.isEmpty())
        return;
    if (auto *navigation = Container::find<NavigationController>())
        navigation->navigateTo(route);
}
