#pragma once

#include "app/core/form_field.h"

#include <QPointer>
#include <QWidget>

class BottomSheetMobile;
class CustomDialogue;
class CustomText;
class FormView;
class IconButtonV2;
class PosV2Controller;
class QLineEdit;
class UserDropDownSearch;

// A cart line's MRP, sale price, quantity, discount and note, edited in place in the
// controller's per-line inputs: what is typed is in the cart at once, and "Done" recomputes the
// line's subtotal and tax. The dialog of the large layouts and the sheet of the small ones are
// the same form; the sheet always offers the MRP, captions the quantity "Qty", has no cost
// warning, no staff and no arrow keys.
class PriceEditDialogue : public QWidget
{
    Q_OBJECT
public:
    enum class Variant { dialog, sheet };

    PriceEditDialogue(PosV2Controller &controller, qsizetype index,
                      Variant variant = Variant::dialog, QWidget *parent = nullptr);

    qsizetype index() const { return m_index; }
    // The editor of one per-line input ("unitMrp", "unitPrice", "quantity",
    // "lineDiscountInputController", "sellLineNote"); null when the form leaves it out.
    QLineEdit *input(QStringView key) const;
    QWidget *discountTypeInput() const;
    ChoiceField &discountType() { return m_discountType; }
    bool showsMrp() const { return m_mrpShown; }
    // Shown while the typed sale price is below the line's purchase cost.
    CustomText *costWarning() const { return m_warning; }
    CustomText *priceBefore() const { return m_before; }
    CustomText *discountShown() const { return m_discount; }
    CustomText *priceAfter() const { return m_after; }
    // Shown while the discount is a percentage.
    QWidget *percentIcon() const { return m_percent; }
    UserDropDownSearch *staffPicker() const { return m_staff; }
    IconButtonV2 *doneButton() const { return m_done; }

    // The first number field that may be changed takes the keyboard (once the surface is up).
    void focusFirstField();

    // The whole form, however much of it the scrolling column shows.
    QSize sizeHint() const override;

private:
    void showSummary();
    void done();

    QPointer<PosV2Controller> m_controller;
    qsizetype m_index;
    Variant m_variant;
    bool m_mrpShown = true;
    ChoiceField m_discountType{QStringLiteral("Discount Type")};
    QWidget *m_content = nullptr;
    FormView *m_prices = nullptr;
    FormView *m_quantity = nullptr;
    FormView *m_discountForm = nullptr;
    FormView *m_note = nullptr;
    CustomText *m_warning = nullptr;
    CustomText *m_before = nullptr;
    CustomText *m_discount = nullptr;
    CustomText *m_after = nullptr;
    QWidget *m_percent = nullptr;
    UserDropDownSearch *m_staff = nullptr;
    IconButtonV2 *m_done = nullptr;
};

// The large layouts' price dialog for the cart line at `index`, titled with its product's name;
// a tap beside it does not close it.
CustomDialogue *showPriceEditDialogue(PosV2Controller &controller, qsizetype index,
                                      QWidget *context = nullptr);

// The small layouts' price sheet for the cart line at `index`; a tap beside it does not close it.
// Returns once it is shown.
BottomSheetMobile *priceEditingBottomSheet(PosV2Controller &controller, qsizetype index,
                                           QWidget *context = nullptr);
