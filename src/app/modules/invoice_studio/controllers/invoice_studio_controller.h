#pragma once

#include "app/core/rx.h"

#include <QObject>

// "/invoice-studio"'s own state: which tab the middle pane shows. Everything else of the
// screen lives in its designer (LegacyDesignController).
class InvoiceStudioController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // 0 the PDF, 1 the editable preview.
    Rx<qint64> selectedTab{0};
};
