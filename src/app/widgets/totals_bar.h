#pragma once

#include "app/core/rx.h"

#include <QWidget>

#include <functional>

class CustomText;
class QAbstractButton;

// The strip of figures under an entry table: "caption: value" pairs in columns of two
// ("Items: " over "Discount: ", "Tax: " over "Taxable Value: "), then at the right end the large
// total and the save control. Every value is read anew once its sources have changed (the lines
// they add up, the totals signal), so a total is never kept beside the lines it comes from;
// changes that come together (a line added and the totals signal) are read once, before the
// next paint.
class TotalsBar : public QWidget
{
    Q_OBJECT
public:
    struct Figure
    {
        QString caption; // empty: a blank place in its column
        std::function<QString()> value;
    };
    enum class Button {
        none,
        checkTile,  // a tile as high as the bar in the primary colour, with a white check mark
        saveButton, // the forms' "Save", 200 by 45
    };
    struct Parts
    {
        QList<Figure> figures;
        std::function<QString()> total = {}; // none: no large total
        Button button = Button::none;
        std::function<void()> onSave = {};
        // Runs before the values are read, so that figures which share a sum take it once.
        std::function<void()> prepare = {};
        // Set: the forms' "Cancel" of the save button's size stands before it.
        std::function<void()> onCancel = {};
    };

    TotalsBar(QList<const RxBase *> sources, Parts parts, QWidget *parent = nullptr);
    // Only figures, following one source.
    TotalsBar(const RxBase &source, QList<Figure> figures, QWidget *parent = nullptr);

    QString captionText(int figure) const;
    QString valueText(int figure) const;
    QString totalText() const;
    QAbstractButton *saveButton() const { return m_button; }
    QAbstractButton *cancelButton() const { return m_cancel; }

    // Reads the values now (a change not yet read is read at once).
    void refresh();

private:
    void scheduleRefresh();

    Parts m_parts;
    QList<CustomText *> m_values;
    QList<CustomText *> m_captions;
    CustomText *m_total = nullptr;
    QAbstractButton *m_button = nullptr;
    QAbstractButton *m_cancel = nullptr;
    bool m_refreshPending = false;
};

// The members of the bar family that the entry screens end in. Each reads its figures from a
// value source its screen binds to its controller, and draws them in its own way.
namespace entry_totals {

// What a member reads of its screen.
struct Source
{
    QList<const RxBase *> follows; // what redraws the bar: the lines, the totals signal
    std::function<qsizetype()> items;
    std::function<double()> discount = {};
    std::function<double()> tax = {};
    std::function<double()> grandTotal = {};
    std::function<double()> quantity = {};
    int decimalPoints = 2;
    // The currency symbol of the selected location, read when the total is drawn.
    std::function<QString()> currencySymbol = {};
};

// The sales return's: items, discount, tax, taxable value and the total, with the business's
// decimals; a check tile saves.
TotalsBar *salesReturn(Source source, std::function<void()> save, QWidget *parent = nullptr);
// The classic POS's: the same figures and tile; its discount is the bill's whole discount.
TotalsBar *classicPos(Source source, std::function<void()> save, QWidget *parent = nullptr);
// The purchase return's: items, tax and taxable value with exactly two decimals, the total with
// the business's; the forms' Save button saves.
TotalsBar *purchaseReturn(Source source, std::function<void()> save, QWidget *parent = nullptr);
// The expense purchase return's: the purchase return's figures with the business's decimals.
TotalsBar *expensePurchaseReturn(Source source, std::function<void()> save,
                                 QWidget *parent = nullptr);
// The purchase's: items over the quantity, tax over taxable value, with the business's
// decimals, the total, and the forms' Save button.
TotalsBar *purchase(Source source, std::function<void()> save, QWidget *parent = nullptr);
// The expense purchase's: items, tax over taxable value, with the business's decimals, the
// total, and the forms' Save button.
TotalsBar *expensePurchase(Source source, std::function<void()> save, QWidget *parent = nullptr);
// The stock adjustment's: only the number of lines, and the check tile.
TotalsBar *stockAdjustment(Source source, std::function<void()> save, QWidget *parent = nullptr);

// The stock transfer's: "Total Items :" over the lines, "Final:" with the symbol and the total
// at exactly two decimals, and the forms' Save button.
TotalsBar *stockTransfer(Source source, std::function<void()> save, QWidget *parent = nullptr);
// The stock transfer order's: "Total Items: " over "Total Quantity: " at exactly the source's
// decimals, then "Cancel" and "Save" of one size.
TotalsBar *stockTransferOrder(Source source, std::function<void()> save,
                              std::function<void()> cancel, QWidget *parent = nullptr);

// The grand total as the bars write it: the symbol, a blank, the amount and "/-".
QString totalText(const QString &symbol, double amount, int decimals);
// The sum of the numbers a line's texts hold (a blank one, or one that is no number yet, counts
// as 0), added as written: the tax of a purchase return's lines.
double textSum(const QStringList &texts);

} // namespace entry_totals
