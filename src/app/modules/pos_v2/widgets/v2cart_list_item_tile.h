#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include <functional>

class CustomText;
class QAbstractButton;
class QLineEdit;
class TextField;

struct V2cartListItemTileOptions
{
    QString name;
    QString price;
    QString cost;
    bool showCost = false;
    QStringList variationLabels; // the non-empty ones, in attribute order
    bool largeScreen = false;    // a leading icon and larger price
    std::function<void()> onTap;
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
    std::function<void()> onQuantityChanged;
};

// A cart line of the large and medium POS screens: name, variation labels, price and (on
// request) the purchase cost, with minus, an editable quantity and plus. The quantity is the
// line's own input: every keystroke goes into it before onQuantityChanged runs, and a change made
// elsewhere (plus, minus) shows without calling it again. The tile keeps nothing else: the
// screen sets the price and the cost line when they change, so a tile being typed into is never
// rebuilt under the cursor.
class V2cartListItemTile : public QFrame
{
    Q_OBJECT
public:
    using Options = V2cartListItemTileOptions;

    V2cartListItemTile(Options options, TextField &quantity, QWidget *parent = nullptr);

    void setPrice(const QString &price);
    void setShowCost(bool show);

    QString priceText() const;
    bool showsCost() const;
    QStringList labelTexts() const;
    QLineEdit *quantityEdit() const { return m_quantity; }
    QAbstractButton *minusButton() const { return m_minus; }
    QAbstractButton *plusButton() const { return m_plus; }

    // The height a tile of this many variation labels takes.
    static int heightFor(qsizetype labels, bool largeScreen);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Options m_options;
    CustomText *m_price;
    CustomText *m_cost;
    QList<CustomText *> m_labels;
    QLineEdit *m_quantity;
    QAbstractButton *m_minus;
    QAbstractButton *m_plus;
};
