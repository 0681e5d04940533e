#pragma once

#include "app/core/form_field.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CustomDialogue;
class CustomText;
class FormView;
class IconButtonV2;
class PosV2Controller;
class QLineEdit;

// The bill discount's two inputs: "Amount" or "Percentage", and "Discount" (digits and one point,
// hint "0.0"), both on the controller's own values, so a change shows in every total at once.
// "Discount" is enabled only with "Sales Discount Alteration"; the type choice too unless
// `typeAlwaysEnabled`.
class BillDiscountForm : public QWidget
{
    Q_OBJECT
public:
    BillDiscountForm(PosV2Controller &controller, bool typeAlwaysEnabled,
                     QWidget *parent = nullptr);

    QLineEdit *discountInput() const;
    QWidget *typeInput() const;
    ChoiceField &discountType() { return m_type; }

private:
    QPointer<PosV2Controller> m_controller;
    ChoiceField m_type{QStringLiteral("Discount Type")};
    FormView *m_form = nullptr;
};

// "Apply Discount": the bill discount as an amount or a percentage. It takes effect with every
// keystroke (the totals read the controller's input directly), so "Confirm" and Enter only close.
class DiscountDialogue : public QWidget
{
    Q_OBJECT
public:
    explicit DiscountDialogue(PosV2Controller &controller, QWidget *parent = nullptr);

    QLineEdit *discountInput() const;
    QWidget *typeInput() const;
    ChoiceField &discountType();
    CustomText *subTotalShown() const { return m_subTotal; }
    CustomText *discountShown() const { return m_discount; }
    CustomText *totalShown() const { return m_total; }
    IconButtonV2 *confirmButton() const { return m_confirm; }

private:
    void showTotals();
    void close();

    QPointer<PosV2Controller> m_controller;
    BillDiscountForm *m_form = nullptr;
    CustomText *m_subTotal = nullptr;
    CustomText *m_discount = nullptr;
    CustomText *m_total = nullptr;
    IconButtonV2 *m_confirm = nullptr;
};

// What the bill discount dialogs are built of: their face on `view`, the "Apply Discount" strip
// over `form`, the summary box of "Sub Total :", "Discount :" and "Total :" with their amounts and
// the green "Confirm", whose tap and Enter in `input` run `confirm`, Arrow Up and Down walking it;
// and the surface 500 wide (or `width`) that a press beside leaves open, with the discount's input
// focused once it shows.
struct DiscountFace
{
    CustomText *subTotal;
    CustomText *discount;
    CustomText *total;
    IconButtonV2 *confirm;
};
DiscountFace layOutDiscount(QWidget *view, QWidget *form, QLineEdit *input,
                            std::function<void()> confirm);
CustomDialogue *openDiscountSurface(QWidget *view, QLineEdit *input, QWidget *context, int width);

// The dialog over `context`'s window, `width` wide (the large totals block asks for 500); a tap
// beside it does not close it.
CustomDialogue *showDiscountDialogue(PosV2Controller &controller, QWidget *context = nullptr,
                                     int width = 500);
