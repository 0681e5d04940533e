#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class EntryTableBase;
class CustomText;
class PermissionCheckerView;
class PrintLabelsController;
class ProductDropDownSearch;
class QAbstractButton;

// "/print-labels" for users who may print labels ("Print Label"; others see the access-denied
// page): the large layout from 768 up, the small one below.
class PrintLabelsView : public QWidget
{
    Q_OBJECT
public:
    explicit PrintLabelsView(QWidget *parent = nullptr);

    PermissionCheckerView *gate() const { return m_gate; }
    // The layout shown now, null while access is refused.
    QWidget *layoutView() const;

private:
    PermissionCheckerView *m_gate;
};

// What both layouts of the label screen share: the product search, the label table over the
// controller's lines, the printer choice and the batch dialog a product of several batches asks.
class PrintLabelsPage : public ScreenBase
{
    Q_OBJECT
public:
    ProductDropDownSearch *search() const { return m_search; }
    EntryTableBase *table() const { return m_table; }
    QAbstractButton *printButton() const { return m_print; }
    PrintLabelsController *labels() const { return m_controller; }

    // The system's printers as a sheet; a tap keeps the printer for the label screen.
    void getPrinters();

protected:
    PrintLabelsPage(bool small, QWidget *parent);

    QPointer<PrintLabelsController> m_controller;
    ProductDropDownSearch *m_search;
    EntryTableBase *m_table;
    QAbstractButton *m_print = nullptr;

private:
    void chooseBatch(const ProductModel &product);
};

// The large layout: the prices of a line may be corrected for its labels, the totals follow
// every typed count, and "Print" asks which template to print with.
class PrintLabelsLargeView : public PrintLabelsPage
{
    Q_OBJECT
public:
    explicit PrintLabelsLargeView(QWidget *parent = nullptr);

    CustomText *totals() const { return m_totals; }
    // "Print Barcode?": the template, "No", "Yes" (prints, the dialog stays) and "Preview".
    void showPrintDialogue();

private:
    CustomText *m_totals;
};

// The small layout: the counts are taken when printing; "Print" prints at once with the chosen
// template, a long press previews.
class PrintLabelsMobileView : public PrintLabelsPage
{
    Q_OBJECT
public:
    explicit PrintLabelsMobileView(QWidget *parent = nullptr);
};
