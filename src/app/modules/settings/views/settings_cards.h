#pragma once

#include "app/widgets/tooggle_swich_card_v2.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

#include <QCoroTask>

class BusinessSettings;
class FormGroup;
class FormView;
class SaveButton;
class SettingsController;

namespace settings_cards {

// A switch card that shows a flag of the screen's business settings and moves with them; the
// flip goes to `onChanged` (which saves). Nothing but the card redraws.
TooggleSwichCardV2 *businessCard(SettingsController *controller, TooggleSwichCardOptions options,
                                 std::function<bool(const BusinessSettings &)> flag);
// A switch card of this device's own settings (the session's local record): it shows `value` and
// moves when that record changes; the flip goes to `onChanged`.
TooggleSwichCardV2 *deviceCard(SettingsController *controller, TooggleSwichCardOptions options,
                               std::function<bool(const SettingsController &)> value);
// Cards in rows of `columns`, 12 apart; a null entry keeps its place empty.
QWidget *grid(const QList<QWidget *> &cards, int columns);
// `widget` kept to its width at the right of a row (the Save of a section).
QWidget *atRight(QWidget *widget);

// A section's form and the Save that runs its handler (Enter in the last field too), both named
// `name` ("generalForm", "generalSave"); the small look on a small window, at most `columns`.
struct SectionForm
{
    FormView *form;
    SaveButton *save;
};
SectionForm sectionForm(SettingsController *controller, const FormGroup &group, const QString &name,
                        bool small, int columns, QCoro::Task<> (SettingsController::*save)());

} // namespace settings_cards
