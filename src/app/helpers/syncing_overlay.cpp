#include "app/helpers/syncing_overlay.h"

#include <QPaintEvent>

SyncingOverlay::SyncingOverlay(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void SyncingOverlay::setBlurTarget(QWidget *content) { m_blurTarget = content; }
bool SyncingOverlay::isCovering() const { return false; }
bool SyncingOverlay::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}
void SyncingOverlay::paintEvent(QPaintEvent *event) { QWidget::paintEvent(event); }
void SyncingOverlay::refresh() {}
void SyncingOverlay::askLogout() {}
