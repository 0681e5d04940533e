#pragma once

#include "app/modules/pos/controllers/pos_controller.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomDropDownList;
class CustomInputFormField;
class EntryTableBase;
class IconButtonV2;
class LocationDropDown;
class SearchPickerBase;
class TotalsBar;

// The classic keyboard point of sale at every width: the top bar (logo, location, price mode,
// price group, the till's "Close", the sales list, a new product, the account menu), the header
// of the sale (date, voucher series, customer, tax type), the lines with the entry row at their
// foot, and the totals bar that saves. Enter moves along the controller's focus chain; the arrows
// walk every control; Page Up opens the drawer, Page Down shows the costs, Alt+Enter saves. At a
// width too small for the table it scrolls sideways.
class PosLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sku, item, qty, mrp, price, discount, tax, subTotal, action };
    // The pause after a line is added or confirmed before the focus moves on.
    static constexpr int focusPauseMs = 200;

    explicit PosLargeScreenView(PosController &controller, QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    TotalsBar *totals() const { return m_totals; }
    // The table's column of `column`; -1 for the MRP while the business hides it.
    int column(Column column) const;
    // The widget of a place of the screen (a line's cell only while its row is built); null for
    // a place of a dialog.
    QWidget *placeOf(PosController::FocusTarget target) const;
    // Gives the keys to a place, at once or after the pause; no place: the next control.
    void moveTo(std::optional<PosController::FocusTarget> target, bool afterPause,
                QWidget *from = nullptr);

    CustomInputFormField *dateField() const { return m_date; }
    SearchPickerBase *customerPicker() const { return m_customer; }
    CustomDropDownList *taxTypeList() const { return m_tax; }
    CustomDropDownList *vatTypeList() const { return m_vat; }
    CustomDropDownList *salePriceList() const { return m_salePrice; }
    CustomDropDownList *voucherSeriesList() const { return m_series; }
    SearchPickerBase *priceGroupPicker() const { return m_priceGroup; }
    LocationDropDown *locationList() const { return m_location; }
    IconButtonV2 *closeButton() const { return m_close; }
    QWidget *addCustomerButton() const { return m_addCustomer; }
    // The note dialog of the entry row (`line` -1) or of a line.
    void setSellLineNoteHandler(bool isEntry, qsizetype line);

private:
    QWidget *topBar();
    QWidget *header();
    QWidget *table();
    // Enter in an amount cell: the controller's step, then the focus where the chain says.
    bool submit(bool isEntry, qsizetype line, const QString &key);
    void addEntryLine();
    void addCustomer();

    QPointer<PosController> m_controller;
    bool m_mrpShown = true;
    CustomInputFormField *m_date = nullptr;
    CustomDropDownList *m_series = nullptr;
    SearchPickerBase *m_customer = nullptr;
    QWidget *m_addCustomer = nullptr;
    CustomDropDownList *m_tax = nullptr;
    CustomDropDownList *m_vat = nullptr;
    CustomDropDownList *m_salePrice = nullptr;
    SearchPickerBase *m_priceGroup = nullptr;
    LocationDropDown *m_location = nullptr;
    IconButtonV2 *m_close = nullptr;
    EntryTableBase *m_lines = nullptr;
    TotalsBar *m_totals = nullptr;
};
