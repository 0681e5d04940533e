#pragma once

#include "app/helpers/line_card_list.h"
#include "app/modules/purchases/shared/purchase_line_sheet.h"

#include <QPointer>

#include <QCoroTask>

class BottomSheetMobile;
class PurchaseEntryCore;
class SaveButton;

// The small layout both purchase-family returns share, for touch: the lines as cards with minus
// and plus (lines come from the search page), a line's figures in a sheet, and Save, which asks
// the return's fields in a confirm sheet each return lays out itself from the parts below.
class ReturnCardScreen : public LineCardScreen
{
    Q_OBJECT
public:
    BottomSheetMobile *openLineSheet(qsizetype line);
    virtual BottomSheetMobile *openConfirmationSheet() = 0;
    // The calendar from the return's date: a picked day becomes its date.
    QCoro::Task<> selectDateAndTime();

protected:
    struct Shape
    {
        // The screen's, the cards', the total's and Save's names.
        QString name;
        QString cartName;
        QString totalName;
        QString saveName;
        // Back goes through the entry's leave question.
        void (*leave)(QWidget *context) = nullptr;
        std::function<void()> openSearch;
        purchase_line_sheet::Shape lineSheet;
    };
    ReturnCardScreen(PurchaseEntryCore &entry, Shape shape, QWidget *parent);

    // What every confirm sheet opens with: the supplier (picked from the accounts), and the date
    // beside the reference.
    QList<QWidget *> confirmHead();

private:
    QPointer<PurchaseEntryCore> m_entry;
    purchase_line_sheet::Shape m_lineSheet;
};
