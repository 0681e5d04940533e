#pragma once

#include "app/helpers/line_card_list.h"
#include "app/modules/purchases/shared/purchase_line.h"

#include <QPointer>
#include <QString>
#include <QStringView>

#include <functional>

class PurchaseEntryCore;
struct EntryFigure;
struct PurchaseLine;
class BottomSheetMobile;

// The small layout of the purchase entry (and of the expense purchase entry), for touch: the lines
// as cards with minus and plus, the product search page behind the search strip and the "+" button,
// a line's figures in a sheet, and Save, which leads to the payment page where the document's
// fields and payments are.
class AddPurchaseMobileV2View : public LineCardScreen
{
    Q_OBJECT
public:
    // What the two entries show and do differently.
    struct Options
    {
        QString addTitle;
        QString editTitle;
        // The pages behind the search strip and after Save.
        QStringView searchPage;
        // The line sheet also holds the MRP and the selling price.
        bool prices = true;
        // The figure under a card's name, after the currency symbol.
        EntryFigure PurchaseLine::*tileFigure = nullptr;
        // The total's decimals (the business's when -1) and what follows it.
        int totalDecimals = -1;
        QString totalSuffix;
        // The back of the title bar, and Save.
        std::function<void(QWidget *)> leave;
        std::function<void()> save;
    };

    AddPurchaseMobileV2View(PurchaseEntryCore &controller, Options options,
                            QWidget *parent = nullptr);

    void openSearchPage();
    // The figures of line `line`.
    BottomSheetMobile *openLineSheet(qsizetype line);

private:
    LineCardList::Card card(const PurchaseLine &line) const;

    QPointer<PurchaseEntryCore> m_controller;
    Options m_options;
    QString m_symbol;
};
