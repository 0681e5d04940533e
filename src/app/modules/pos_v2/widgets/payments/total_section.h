#pragma once

#include <QPointer>
#include <QWidget>

class CustomText;
class PosV2Controller;

// The bill's discount, tax, payment due, change return and total, in two decimals.
class TotalSection : public QWidget
{
    Q_OBJECT
public:
    TotalSection(PosV2Controller &controller, bool isMobile, QWidget *parent = nullptr);

    CustomText *discountValue() const { return m_discount; }
    CustomText *taxValue() const { return m_tax; }
    CustomText *paymentDueValue() const { return m_due; }
    CustomText *changeReturnValue() const { return m_change; }
    CustomText *totalValue() const { return m_total; }

private:
    void showTotals();

    QPointer<PosV2Controller> m_controller;
    CustomText *m_discount = nullptr;
    CustomText *m_tax = nullptr;
    CustomText *m_due = nullptr;
    CustomText *m_change = nullptr;
    CustomText *m_total = nullptr;
};
