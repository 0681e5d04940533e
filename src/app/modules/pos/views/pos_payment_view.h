#pragma once

#include "app/modules/pos/controllers/pos_controller.h"

#include <QPointer>
#include <QWidget>

class CustomDialogue;
class CustomDropDownList;
class CustomInputFormField;
class CustomText;
class QRadioButton;
class SearchPickerBase;

// "Quick Sale": the sale's header details (project, sale person, e-way bill, date, invoice
// number, freight, tax type, the bill discount with its running totals, the purchase order and
// the delivery note, the note) and the ways to finish it: a due sale, a quick cash or bank sale,
// or on to the payments entry. Every value lives in the controller, so the dialog keeps nothing
// when it closes. Its keys (Alt+Enter, Alt+C, Alt+B, Alt+D, Esc) are its own.
class PosPaymentView : public QWidget
{
    Q_OBJECT
public:
    explicit PosPaymentView(PosController &controller, QWidget *parent = nullptr);

    // The widget of a place of the dialog; null for another's.
    QWidget *placeOf(PosController::Focus place) const;
    void moveTo(std::optional<PosController::FocusTarget> target);

    SearchPickerBase *projectPicker() const { return m_project; }
    SearchPickerBase *salePersonPicker() const { return m_salePerson; }
    CustomInputFormField *dateField() const { return m_date; }
    CustomInputFormField *invoiceNoField() const { return m_invoiceNo; }
    CustomInputFormField *freightField() const { return m_freight; }
    CustomDropDownList *taxTypeList() const { return m_tax; }
    QRadioButton *amountChoice() const { return m_amount; }
    QRadioButton *percentageChoice() const { return m_percentage; }
    CustomInputFormField *discountField() const { return m_discount; }
    // The box's figures as shown: "Sub Total :", "Discount :", "Total :".
    QString figureText(int row) const;

    // The dialog's actions, as its buttons and keys run them.
    void dueSale();
    void quickSale(const QString &kind);
    void proceed();

private:
    QWidget *firstRow();
    QWidget *secondRow();
    QWidget *discountPanel();
    QWidget *documentsColumn();
    void showFigures();
    void pickDate(CustomInputFormField *field, PosController::Focus next);
    // Enter in a field of the chain: the focus goes to the field after `key`.
    std::function<void()> chain(const QString &key);

    QPointer<PosController> m_controller;
    SearchPickerBase *m_project = nullptr;
    SearchPickerBase *m_salePerson = nullptr;
    CustomInputFormField *m_eWayBill = nullptr;
    CustomInputFormField *m_date = nullptr;
    CustomInputFormField *m_invoiceNo = nullptr;
    CustomInputFormField *m_freight = nullptr;
    CustomDropDownList *m_tax = nullptr;
    QRadioButton *m_amount = nullptr;
    QRadioButton *m_percentage = nullptr;
    CustomInputFormField *m_discount = nullptr;
    QList<CustomText *> m_figures;
    CustomInputFormField *m_purchaseOrderNo = nullptr;
    CustomInputFormField *m_purchaseOrderDate = nullptr;
    CustomInputFormField *m_deliveryNoteNo = nullptr;
    CustomInputFormField *m_deliveryNoteDate = nullptr;
    CustomInputFormField *m_saleNote = nullptr;
};

// Opens "Quick Sale" over the window, as large as it, closed only by its own controls; 100 ms
// later the project picker takes the keys.
CustomDialogue *showPosPaymentView(PosController &controller, QWidget *context = nullptr);
