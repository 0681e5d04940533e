#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

class BottomSheetMobile;
class QWidget;

// Reads one barcode or QR code with the camera: the code, the one the user picks when a frame
// held several, or the empty text when nothing was taken (then "No Results Found, Please Try
// Again" has been shown). `context` is the caller's page: the sheet of choices opens over it.
QCoro::Task<QString> scanBarcodeHelper(QWidget *context);

namespace pos_helpers {

// The code to hand back for what one scan reported, asking with a sheet when there are several.
QCoro::Task<QString> chooseScannedCode(QWidget *context, QStringList codes);

// The sheet of a scan that read several codes, as the user sees it: window wide, 65 % of its
// height, "Select One Value To Continue" with a close button, and one tile per code in the
// scanner's order. Tests reach its parts by these object names.
inline constexpr char scanChoiceSheetName[] = "scanChoiceSheet";
inline constexpr char scanChoiceCloseName[] = "scanChoiceClose";
inline constexpr char scanChoiceTileName[] = "scanChoiceTile";

} // namespace pos_helpers
