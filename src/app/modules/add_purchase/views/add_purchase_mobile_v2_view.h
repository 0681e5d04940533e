#pragma once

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

    TileGrid *cart() const { return m_cart; }
    QWidget *searchStrip() const { return m_search; }
    QAbstractButton *addButton() const { return m_add; }
    CustomText *totalText() const { return m_total; }
    QAbstractButton *saveButton() const { return m_save; }

    void openSearchPage();
    // The figures of line `line`.
    BottomSheetMobile *openLineSheet(qsizetype line);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *cartTile(qsizetype line);
    void showTotal();
    void placeAddButton();

    QPointer<AddPurchaseController> m_controller;
    QString m_symbol;
    QWidget *m_search = nullptr;
    TileGrid *m_cart = nullptr;
    QAbstractButton *m_add = nullptr;
    CustomText *m_total = nullptr;
    QAbstractButton *m_save = nullptr;
};
