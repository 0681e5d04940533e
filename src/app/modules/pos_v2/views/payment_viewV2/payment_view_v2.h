#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class CustomDialogue;
class IconButtonV2;
class PosV2Controller;
class QHBoxLayout;
class QVBoxLayout;

// The payment panel: its tab bar over the open tab's view (`paymentTabIndex`: 0 quick pay,
// 1 multi pay, 2 extra details, 3 order mode). A small screen shows the "Payment" bar and the
// tabs "Order Mode" (in order mode), "Quick Pay", "Multi Pay", "Extra"; larger screens only
// "Quick Pay" and "Extra", and an index set elsewhere to 1 or 3 shows its view with no tab open.
class PaymentViewV2 : public QWidget
{
    Q_OBJECT
public:
    PaymentViewV2(PosV2Controller &controller, bool isSmall, QWidget *parent = nullptr);

    // The view of the order-mode tab; the order feature sets it, and without it the tab is empty.
    static void setOrderModeView(std::function<QWidget *(PosV2Controller &)> factory);

    // The tabs shown, in order, with the index each one opens.
    struct Tab
    {
        IconButtonV2 *button = nullptr;
        int index = 0;
    };
    const QList<Tab> &tabs() const { return m_tabs; }
    // The view of the open tab.
    QWidget *currentView() const;
    // The small panel's "Payment" bar; null on larger screens.
    QWidget *titleBar() const { return m_titleBar; }

private:
    void showTab();

    QPointer<PosV2Controller> m_controller;
    bool m_isSmall;
    QList<Tab> m_tabs;
    QWidget *m_titleBar = nullptr;
    QHBoxLayout *m_tabBar = nullptr;
    QVBoxLayout *m_body = nullptr;
    QList<QWidget *> m_views; // by tab index, made when first opened
};

// Opens the panel over `context`'s window: the whole window on a small one, otherwise a dialog
// with rounded corners and a margin of 50 (none on a medium window) that a tap beside it does
// not close; Esc closes it. Closing it keeps the bill and the open tab.
CustomDialogue *showPaymentViewV2(PosV2Controller &controller, QWidget *context = nullptr);
