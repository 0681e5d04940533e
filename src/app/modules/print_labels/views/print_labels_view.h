#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/screen_base.h"

#include "app/theme/theme_helper.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class EntryTableBase;
class CustomText;
class IconButtonV2;
class LabelListController;
struct EntryCell;
template<typename L>
class EntryColumns;
struct LabelLine;
class PermissionCheckerView;
class PrintLabelsController;
class ProductDropDownSearch;
class QAbstractButton;

// The parts both label screens are made of.
namespace label_screen {

// The screen for users who may print labels ("Print Label"; others see the access-denied
// page), `large` from 768 up and `small` below.
PermissionCheckerView *gate(std::function<QWidget *(QWidget *parent)> large,
                            std::function<QWidget *(QWidget *parent)> small);
// The layout shown now behind the gate, null while access is refused.
QWidget *layoutOf(const PermissionCheckerView *gate);
// A button of the screens' bars: a tap, and a long press when given.
IconButtonV2 *button(const QString &title, int width, std::function<void()> onTap,
                     const QString &icon = {}, std::function<void()> onLongPress = {});
// The system's printers as a sheet; a tap keeps the printer for the screen.
void getPrinters(QWidget *context, LabelListController *labels);
// The item's name as its hint, and the count: a whole number only, into the totals at once
// when `live`, else taken when printing.
void addLineColumns(EntryColumns<LabelLine> &columns, LabelListController *labels, bool live);
// The line's remove button, in `fill`.
void addRemoveColumn(EntryColumns<LabelLine> &columns, LabelListController *labels,
                     QColor ThemeRoles::*fill);

} // namespace label_screen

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
