#pragma once

#include "app/core/rx.h"

#include <QObject>

class QVariantAnimation;

// The layout page's own state: the bottom bar's selected destination and the pulse that the
// "Syncing Data" cover scales its mark with.
class LayoutController : public QObject
{
    Q_OBJECT
public:
    explicit LayoutController(QObject *parent = nullptr);

    // Starts the pulse; the constructor runs it, as the container's init step would.
    void onInit();
    // The bottom bar's selection: 0 "/dashboard", 1 "/sales", 2 "/inventry", 3 "/more" open in
    // the content area; any other index only changes the selection.
    void indexHandler(int index);

    // 1 second each way, repeating without end while the controller lives.
    QVariantAnimation *pulseController = nullptr;
    // The pulse's scale, 1.0 to 1.2 and back.
    Rx<double> animation{1.0};
    Rx<int> selectedIndex{0};

    // The route each bottom-bar destination opens.
    static QString routeOfIndex(int index);
};
