#pragma once

#include "app/helpers/line_card_list.h"
#include "app/modules/purchases/shared/purchase_line.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class AddPurchaseController;
class BottomSheetMobile;
class CustomText;
class QAbstractButton;
class TileGrid;

// The small layout of the purchase entry, for touch: the lines as cards with minus and plus, the
// product search page behind the search strip and the "+" button, a line's figures in a sheet,
// and Save, which leads to the payment page where the document's fields and payments are.
class AddPurchaseMobileV2View : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddPurchaseMobileV2View(AddPurchaseController &controller, QWidget *parent = nullptr);

    TileGrid *cart() const { return m_list->cart(); }
    QWidget *searchStrip() const { return m_list->searchStrip(); }
    QAbstractButton *addButton() const { return m_list->addButton(); }
    CustomText *totalText() const { return m_list->totalText(); }
    QAbstractButton *saveButton() const { return m_list->saveButton(); }

    void openSearchPage();
    // The figures of line `line`.
    BottomSheetMobile *openLineSheet(qsizetype line);

private:
    LineCardList::Card card(const PurchaseLine &line) const;

    QPointer<AddPurchaseController> m_controller;
    QString m_symbol;
    LineCardList *m_list = nullptr;
};
