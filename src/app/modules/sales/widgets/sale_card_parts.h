#pragma once

#include "app/data/models/sale_model.h"
#include "app/theme/theme_helper.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLayout;

// The pieces every card of a sales document is made of (a sale, a return, a draft): the
// customer's line, the labels, the payment line, the strip of actions and the card's box. A
// card keeps no state: it is made from its record, or refilled with another record's, each time
// it comes into view.
namespace sale_cards {

// An amount as the cards show it: the selected location's currency symbol right before the
// amount, grouped, with two decimals ("₹1,200.00").
QString amountText(double value);
// What the payment line says: " ₹1,200.00" for a paid document, " ₹500.00 of  ₹1,200.00" for
// one with something due.
QString paymentText(const SaleModel &sale);

// The avatar with the customer's initials and the customer's name (empty without one). This and
// the payment line are rows of the card's own layout, not widgets: a list makes a card for each
// record it shows (where it has no card to refill), and each widget less is one less to make,
// show and paint.
QLayout *customerLine(const SaleModel &sale, int nameSize);
// The labels in their order, those that do not apply left out: the GST type in capitals,
// "ORDER", "REPAIR", "PROJECT", "RETURN" (a returned amount above 0), the customer treatment
// (when the tax block has one, even empty; a sale's card only, `withTreatment`) and the
// location's name. One widget draws them all: a list may make a page of cards at a scroll.
class BadgeRow : public QWidget
{
    Q_OBJECT
public:
    BadgeRow(const SaleModel &sale, bool small, bool withTreatment = true,
             QWidget *parent = nullptr);
    // The labels of another document.
    void setSale(const SaleModel &sale, bool withTreatment = true);
    // The labels' texts in their order, as the user reads them.
    QStringList texts() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Badge
    {
        QString text;
        DocumentBadge kind;
        int width;
    };
    QList<Badge> m_badges;
    bool m_small;
};
QWidget *badgeRow(const SaleModel &sale, bool small, bool withTreatment = true);
// Paid in green with the verified tick, or what is due of the total in red with the warning.
QLayout *paymentLine(const SaleModel &sale, bool small);
// The document's day, "dd-MM-yyyy"; empty without a date.
QString dayText(const SaleModel &sale);
// What a card of one document says, top to bottom: the day at the right, "Invoice No:" and
// `number` in large type, the customer's line, the labels and the payment line.
QLayout *information(const SaleModel &sale, bool small, const QString &number,
                     bool withTreatment = true);

// One control of a card's strip: a white icon on the primary colour; a long press runs its own
// action where it has one.
struct StripButton
{
    QString name;
    QString icon;
    std::function<void()> onTap;
    std::function<void()> onLongPress = {};
    // Shown at half strength and taking no press: a control the document does not offer.
    bool dimmed = false;
};
// Down the card's right side on a large window, across its foot on a small one.
QWidget *actionStrip(const QList<StripButton> &buttons, bool vertical);
// The card: the information beside the strip (large) or above it (small), in the card's box.
QWidget *card(QLayout *information, QWidget *strip, bool small);
// Makes the day, the customer's line, the labels and the payment line inside `card` show `sale`
// as newly made ones would; false when `card` lacks one of them.
bool refill(QWidget *card, const SaleModel &sale, bool small, bool withTreatment = true);

} // namespace sale_cards
