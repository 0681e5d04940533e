#pragma once

#include "app/data/models/purchase_model.h"

#include <QPointer>
#include <QWidget>

class PurchaseListController;

// One voucher of a purchase list on a small window: its date, number, supplier, labels and
// what is paid or due, over a strip of view, print, edit and more (the sheet of every action).
// The card serves the purchase and the return lists alike; an edit started from it reloads the
// list that shows it when the entry screen closes.
class PurchaseCardMobile : public QWidget
{
    Q_OBJECT
public:
    PurchaseCardMobile(PurchaseModel purchase, PurchaseListController *controller,
                       QWidget *parent = nullptr);

    const PurchaseModel &purchase() const { return m_purchase; }
    // " ₹100.00" for a paid voucher, " ₹50.00 of  ₹100.00" for one with something due.
    static QString paymentText(const PurchaseModel &purchase);
    // The labels in order: the GST type in capitals, "RETURN" (something returned), the
    // location's name.
    static QStringList badgeTexts(const PurchaseModel &purchase);
    void openSheet();

private:
    PurchaseModel m_purchase;
    QPointer<PurchaseListController> m_controller;
};
