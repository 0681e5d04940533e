#pragma once

#include "app/helpers/document_line.h"
#include "app/helpers/line_card_list.h"

#include <QPointer>

#include <QCoroTask>

class AddSalesReturnController;
class BottomSheetMobile;

// The small layout of the sales return, for touch: the cart as tiles with minus and plus, the
// product search page behind the search strip and the "+" button, a line's figures in a sheet,
// and the document's fields (customer, date, discount, tax type, invoice number) in the sheet
// that confirms the save.
class AddSaleReturnMobileViewView : public LineCardScreen
{
    Q_OBJECT
public:
    explicit AddSaleReturnMobileViewView(AddSalesReturnController &controller,
                                         QWidget *parent = nullptr);

    void openSearchPage();
    // The figures of cart line `line`.
    BottomSheetMobile *openLineSheet(qsizetype line);
    // The document's fields and "Confirm", which saves.
    BottomSheetMobile *openConfirmSheet();
    // A day and then a time of day, both picked: the return's date and time.
    QCoro::Task<> selectDateAndTime();

private:
    LineCardList::Card card(const DocumentLine &line) const;

    QPointer<AddSalesReturnController> m_controller;
    QString m_symbol;
};
