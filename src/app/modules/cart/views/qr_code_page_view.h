#pragma once

#include "app/widgets/screen_base.h"

class CustomText;
class IconButtonV2;
class QrCodeBox;

// The page the cart's checkout ends on: the QR of a UPI payment of the cart's total to the
// business (or, without the business's UPI id, where to set one), and the customer and the
// amount the payment is for. It shows the cart as it is whenever it is opened.
class QrCodePageView : public ScreenBase
{
    Q_OBJECT
public:
    explicit QrCodePageView(QWidget *parent = nullptr);

    QrCodeBox *code() const { return m_code; }
    CustomText *note() const { return m_note; }
    CustomText *nameShown() const { return m_name; }
    CustomText *phoneShown() const { return m_phone; }
    CustomText *amountShown() const { return m_amount; }
    IconButtonV2 *payButton() const { return m_pay; }
    // The link the QR holds, empty without a UPI id.
    QString paymentLink() const { return m_link; }

private:
    QrCodeBox *m_code;
    CustomText *m_note;
    CustomText *m_name;
    CustomText *m_phone;
    CustomText *m_amount;
    IconButtonV2 *m_pay;
    QString m_link;
};
