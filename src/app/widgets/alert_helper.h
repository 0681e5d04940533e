#pragma once

#include "app/widgets/grid/grid_style.h"

#include <QCoroTask>
#include <QString>

class CustomDialogue;
class QWidget;

// The illustration at the top of alertBox. `general`, the default, asks before leaving or
// discarding something.
enum class ConfirmType { success, error, addCustomer, lock, general };

// "ConfirmType." followed by the value's name.
QString confirmTypeText(ConfirmType type);
// The asset the value shows ("assets/svg/...").
QString confirmTypeAsset(ConfirmType type);

// Asks "Are you sure?" under `message`: true when the user presses Yes; false for No and for a
// press beside the box. `context` names the window (the active one when null).
QCoro::Task<bool> alertBox(QString message, ConfirmType type = ConfirmType::general,
                           QWidget *context = nullptr);
// The same question with a subtitle of its own in place of "Are you sure?": one that says what
// the answers do, where Yes is the harmless one.
QCoro::Task<bool> alertBox(QString message, QString subtitle,
                           ConfirmType type = ConfirmType::general, QWidget *context = nullptr);

// True while the window is narrower than 768 logical pixels.
bool isMobileScreen(QWidget *context = nullptr);

// Opens a form or filter panel and returns at once. From 768 up it stands on the right edge, a
// third of the window wide and as high as it, and a press beside it closes it when
// `isDismissable`; below 768 it is a sheet 85 % of the window high that only its own buttons
// close. The panel closes itself (its Cancel, close or back control).
CustomDialogue *openFilterSideDialogue(QWidget *panel, bool isDismissable = true,
                                       QWidget *context = nullptr);

// Lets the user pick a colour on a wheel, starting at `color` (hex text, e.g. "0xFF3BCF88"; red
// when empty). Completes once the dialog has closed with "0xFF" and six upper-case hex digits:
// the colour picked, or the colour shown when nothing was touched.
QCoro::Task<QString> showColorPicker(QString color, QWidget *context = nullptr);

// The look of every data grid in the theme and mode in force, made anew at each call.
grid::GridStyle getPlutoTableStyle(const PlutoTableStyleOptions &options = {});
