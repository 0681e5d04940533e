#include "app/modules/auth/widgets/busy_overlay.h"

#include "app/data/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/svg_picture.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

BusyOverlay::BusyOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"busyOverlay"_s);
    setAttribute(Qt::WA_NoSystemBackground);
    auto *grid = new QGridLayout(this);
    auto *ring = new CircularProgress(64, 4, this);
    initAppAssets();
    auto *icon = new SvgPicture(u":/assets/svg/brand_logo.svg"_s, QSize(30, 30), this);
    icon->setTint([] { return ThemeHelper::primaryColor(); });
    grid->addWidget(ring, 0, 0, Qt::AlignCenter);
    grid->addWidget(icon, 0, 0, Qt::AlignCenter);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide();
}

void BusyOverlay::setBusy(bool busy)
{
    if (busy) {
        setGeometry(parentWidget()->rect());
        raise();
        show();
        setFocus();
    } else {
        hide();
    }
}

bool BusyOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BusyOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ThemeHelper::roles().busyVeil);
}
