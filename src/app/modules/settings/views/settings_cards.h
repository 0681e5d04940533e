#pragma once

#include "app/widgets/tooggle_swich_card_v2.h"

#include <QList>
#include <QWidget>

#include <functional>

class BusinessSettings;
class SettingsController;
class QPushButton;

namespace settings_cards {

// A switch card that shows a flag of the screen's business settings and moves with them; the
// flip goes to `onChanged` (which saves). Nothing but the card redraws.
TooggleSwichCardV2 *businessCard(SettingsController *controller, TooggleSwichCardOptions options,
                                 std::function<bool(const BusinessSettings &)> flag);
// Cards in rows of `columns`, 12 apart; a null entry keeps its place empty.
QWidget *grid(const QList<QWidget *> &cards, int columns);
// `widget` kept to its width at the right of a row (the Save of a section).
QWidget *atRight(QWidget *widget);

} // namespace settings_cards
