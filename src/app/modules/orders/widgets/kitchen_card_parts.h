#pragma once

#include "app/data/json/date_time_value.h"
#include "app/data/models/user_model.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QString>

#include <functional>
#include <optional>

class QLayout;
class QWidget;

// The pieces the order and kitchen-ticket cards are made of. A card keeps no state: it is made
// from its record each time it comes into view, and every look is read from the theme when it
// is painted, so a change of mode reaches the cards on screen.
namespace kitchen_cards {

// A panel of one colour behind `content`, its upper and lower corners rounded by `radius` where
// asked.
QWidget *panel(QLayout *content, std::function<QColor()> fill, int radius, bool roundTop,
               bool roundBottom, QMargins margins);

// The person's id, empty without one (the permission checks take empty text for "nobody").
QString userIdOf(const std::optional<UserModel> &user);

// "hh:mm a" of a local time; "N/A" (or `none`) without one.
QString timeText(const std::optional<DateTimeValue> &date,
                 const QString &none = QStringLiteral("N/A"));
// A quantity in its shortest form, whole numbers with ".0" ("2.0").
QString quantityText(const std::optional<double> &quantity);

// A user icon and `label` ("Added by") at the left; at the right the "You" chip when the person
// is the signed-in user, else the person's name, or "N/A". `name` is the object name of the
// right-hand text, for the tests. A row of the card's own layout, not a widget: a card is made
// anew each time it comes into view, and each widget less is one less to make, show and paint.
QLayout *personRow(const QString &label, const std::optional<UserModel> &person, bool isMine,
                   int labelSize, int nameSize, const QString &name);

// A dashed line across the card in the text colour.
QWidget *dashedRule();

// One item: its name at the left in `colour`, its quantity at the right; a row, as above.
QLayout *itemRow(const QString &name, const QString &quantity, int size, int weight,
                 std::function<QColor()> colour);

// A button of a card's foot: its title on a fill, square corners.
struct FootButton
{
    QString title;
    std::function<void()> onTap;
    QColor fill;
    QColor text;
};
// Equal buttons side by side, `height` high, with a thin divider of `divider` between them
// (none when unset).
QWidget *footBar(const QList<FootButton> &buttons, int height, int titleSize, int titleWeight,
                 std::function<QColor()> divider = {});

} // namespace kitchen_cards
