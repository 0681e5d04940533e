#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>

class CustomText;
class IconButtonV2;
class PosV2Controller;
class QAbstractButton;
class TapArea;

// The foot of a bill in layouts 2 and 3: "Sub Total :", the bill discount (a tap on its row
// opens the discount dialog) and "Total Amount :", in the business's decimals, beside the arrow
// that moves the bill on with `onProceed`. The bar checks nothing itself: an empty bill shows
// zeros and the arrow still runs.
class BottomTotalAea : public QFrame
{
    Q_OBJECT
public:
    // The large screens of layouts 2 and 3 and the small screen of layout 2.
    enum class Look { layout2, layout3, layout2Small };

    BottomTotalAea(PosV2Controller &controller, Look look, std::function<void()> onProceed,
                   QWidget *parent = nullptr);

    Look look() const { return m_look; }
    CustomText *subTotalText() const { return m_subTotal; }
    CustomText *totalText() const { return m_total; }
    CustomText *totalLabel() const { return m_totalLabel; }
    CustomText *discountChip() const { return m_chip; }
    TapArea *discountRow() const { return m_discountRow; }
    QAbstractButton *proceedButton() const;
    // The background of the bar in the look and mode in effect.
    QColor background() const;

    static int heightOf(Look look) { return look == Look::layout2Small ? 90 : 120; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showAmounts();
    void openDiscount();

    QPointer<PosV2Controller> m_controller;
    Look m_look;
    QString m_symbol;
    CustomText *m_subTotal;
    CustomText *m_chip;
    CustomText *m_total;
    CustomText *m_totalLabel;
    TapArea *m_discountRow;
    IconButtonV2 *m_proceed;
};
