#include "app/modules/cart/views/scan_product_cart_view.h"

#include "app/core/container.h"
#include "app/modules/cart/controllers/cart_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/scanner/scan_qr_code_view.h"

#include <QAbstractButton>

#include <QCoroTask>

using namespace Qt::StringLiterals;

ScanProductCartView::ScanProductCartView(QWidget *parent)
    : QWidget(parent)
    , m_controller(Container::find<CartController>())
{
    setObjectName(u"scanProductCartView"_s);
    m_scanner = new ScanQrCodeView({});
    m_scanner->setOnDetection(
        [this](const QList<std::optional<QString>> &codes) { handleDetection(codes); });
    ui::setLayout(this, ui::column({ui::Item(m_scanner).grow(1)}, 0), QMargins());
    if (!m_controller)
        return;
    CartController *c = m_controller;
    if (c->isTorchOn())
        m_scanner->setTorch(true);
    connect(m_scanner->torchButton(), &QAbstractButton::clicked, this, [this] {
        if (m_controller)
            m_controller->isTorchOn = m_scanner->torchOn();
    });
    BusyOverlay::follow(this, c->isLoading);
}

void ScanProductCartView::handleDetection(const QList<std::optional<QString>> &codes)
{
    // While a customer is being made, and while a code is being looked up, what the camera
    // sees is passed over: it shows the code again if it is still in view.
    if (!m_controller || m_controller->isLoading() || m_lookingUp)
        return;
    const QString code = codes.isEmpty() ? QString() : codes.first().value_or(QString());
    if (code.isEmpty())
        return;
    m_lookingUp = true;
    QPointer self(this);
    startTask(m_controller->searchProductWithSku(code), this, [self] {
        if (self)
            self->m_lookingUp = false;
    });
}
