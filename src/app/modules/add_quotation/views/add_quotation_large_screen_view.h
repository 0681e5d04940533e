#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddQuotationController;
class CustomText;
class EntryTableBase;
class FormView;
class QWidget;

// The large layout of the quotation entry: the price type in the title bar, the header of the
// quotation's fields, the entry line with "Add Product", the lines, and the footer's total with
// Cancel and Save. Enter walks each block's fields; Enter in the SKU looks the code up, Enter in
// the discount adds the line and goes back to the SKU.
class AddQuotationLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int focusPauseMs = 200;

    explicit AddQuotationLargeScreenView(AddQuotationController &controller,
                                         QWidget *parent = nullptr);

    // The customer's form; the day's and the tax type's stand beside it.
    FormView *header() const { return m_header; }
    FormView *dateForm() const { return m_dateForm; }
    FormView *taxForm() const { return m_taxForm; }
    FormView *entryLine() const { return m_entry; }
    EntryTableBase *lines() const { return m_lines; }
    CustomText *footer() const { return m_footer; }
    QWidget *saveButton() const { return m_save; }
    QWidget *addProductButton() const { return m_add; }

    // "Add Product": the entry line worked out and added, then the SKU for the next one.
    void addLine();

private:
    void focusSku(int delayMs = 0);

    QPointer<AddQuotationController> m_controller;
    FormView *m_header = nullptr;
    FormView *m_dateForm = nullptr;
    FormView *m_taxForm = nullptr;
    FormView *m_entry = nullptr;
    EntryTableBase *m_lines = nullptr;
    CustomText *m_footer = nullptr;
    QWidget *m_save = nullptr;
    QWidget *m_add = nullptr;
};
