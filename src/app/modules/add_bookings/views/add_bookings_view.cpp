#include "app/modules/add_bookings/views/add_bookings_view.h"

#include "app/helpers/product_dropdown_search.h"
#include "app/modules/add_bookings/controllers/add_bookings_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/totals_bar.h"

#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// After the quantity's Enter the focus rests a moment, then goes to the confirm button.
constexpr int confirmPauseMs = 200;
// The flex of the columns, by their place.
constexpr int stretchAt[] = {1, 2, 4, 2, 2};

QWidget *lineButton(const QString &icon, QColor ThemeRoles::*fill, const QString &name,
                    std::function<void()> onTap)
{
    auto *button =
        RoundedIconButton::lineAction(icon, ThemeHelper::roles().*fill, name, std::move(onTap));
    button->setObjectName(name);
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

QString skuOf(const BookingLine &line)
{
    return line.item ? line.item->sku.value_or(QString()) : QString();
}

QString nameOf(const BookingLine &line)
{
    return line.item ? line.item->name.value_or(QString()) : QString();
}

QString quantityOf(const BookingLine &line)
{
    return formatting::plainNumber(line.quantity);
}

} // namespace

AddBookingsView::AddBookingsView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addBookingsView"_s);
    m_body = new ResponsiveWidget(
        [](QWidget *parent) { return new AddBookingsLargeScreenView(parent); }, {},
        [](QWidget *parent) { return new AddBookingsSmallScreenView(parent); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body);
}

ScreenBase *AddBookingsView::currentScreen() const
{
    return qobject_cast<ScreenBase *>(m_body->currentWidget());
}

AddBookingsLargeScreenView::AddBookingsLargeScreenView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"addBookingsLarge"_s);
    AddBookingsController *c = controller<AddBookingsController>();
    m_controller = c;
    setTitle(c->title());
    connect(&c->isEdit, &RxBase::changed, this, [this] {
        if (m_controller)
            setTitle(m_controller->title());
    });

    // ---- Customer, date and status.
    c->customerController.setEditorFactory([this](PickerField<AccountModel> &field) {
        auto *picker =
            new CustomerDropDownSearch(QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
        attachPicker<AccountModel>(field, *picker);
        // The binding holds the picker's one selection callback: the focus follows its signal.
        connect(picker, &SearchPickerBase::chosen, this, [this] {
            // Once the picker has closed its options, on to the date.
            QTimer::singleShot(0, this, [this] {
                if (m_controller && m_header) {
                    if (QWidget *date = m_header->inputOf(&m_controller->dateController))
                        date->setFocus(Qt::TabFocusReason);
                }
            });
        });
        return picker;
    });
    m_header = new FormView({c->customerController, c->dateController, c->statusController});
    m_header->setColumns(3);

    // ---- The booked lines, and the entry row under them.
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchAt[place++];
        return shape;
    };
    EntryColumns<BookingLine> rows;
    rows.stop(u"Sn"_s, next({.hintOf = [](qsizetype line) { return QString::number(line + 1); }}));
    rows.shown(u"SKU"_s, &skuOf, next());
    rows.shown(u"Item"_s, &nameOf, next());
    rows.shown(u"Qty"_s, &quantityOf, next());
    rows.widget(
        u"Remove"_s,
        [this](qsizetype line) {
            return lineButton(u":/assets/icons/minus.svg"_s, &ThemeRoles::warning, u"Remove line"_s,
                              [this, line] {
                                  if (m_controller)
                                      m_controller->removeProductHandler(line);
                              });
        },
        next({.headerIcon = u":/assets/icons/more.svg"_s}));

    place = 0;
    EntryColumns<BookingLine> entry;
    entry.stop(u"Sn"_s, next({.hint = u"#"_s}));
    entry.text(u"SKU"_s, &BookingLine::sku, next());
    entry.pickerFor<ProductModel>(
        u"Item"_s,
        [] {
            return static_cast<SearchPicker<ProductModel> *>(
                new ProductDropDownSearch({.borderEnabled = false}));
        },
        [this](qsizetype, const ProductModel &product) {
            if (m_controller)
                m_controller->selectProductHandler(product);
        },
        &BookingLine::productName, next());
    entry.text(u"Qty"_s, &BookingLine::quantityText,
               next({.hint = u"1"_s,
                     .filter = EntryTableBase::numberFilter.toString(),
                     .onEnter = [this](qsizetype) {
                         confirmEntry();
                         return true;
                     }}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return lineButton(u":/assets/icons/done.svg"_s, &ThemeRoles::success, u"Confirm line"_s,
                              [this] {
                                  if (m_controller)
                                      m_controller->confirmAddProductHandler();
                              });
        },
        next());
    auto *table = new EntryTable<BookingLine>(c->itemLines, rows, c->staticLine, entry,
                                              [this](qsizetype line) {
                                                  if (m_controller)
                                                      m_controller->removeProductHandler(line);
                                              });
    table->setObjectName(u"bookingLines"_s);
    m_lines = table;

    auto *totals = new TotalsBar(c->itemLines, {{u"Total"_s, [this] {
                                                     return m_controller
                                                                ? m_controller->totalQuantityText()
                                                                : QString();
                                                 }}});
    totals->setObjectName(u"bookingTotal"_s);

    auto *cancel = new CancelButton(CancelButton::Options{});
    auto *save = new SaveButton(SaveButton::Options{});
    ActionBinding::bind(save, c, &AddBookingsController::onSaveHandler);
    auto *heading = new CustomText(u"Items Booked"_s, CustomText::style(16, 600));
    setBody(ui::widget(ui::column({m_header, heading, ui::Item(m_lines).grow(1), totals,
                                   ui::row({ui::stretch(), cancel, save})},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    bindBusy(c->isLoading);
    setDefaultFocus(m_header->inputOf(&c->customerController));
}

QWidget *AddBookingsLargeScreenView::entryInput(Entry cell) const
{
    return m_lines->cellInput(EntryTableBase::footLine, int(cell));
}

void AddBookingsLargeScreenView::confirmEntry()
{
    if (!m_controller)
        return;
    m_controller->confirmAddProductHandler();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // The confirm button, once the row has settled.
    QTimer::singleShot(confirmPauseMs, this, [this] {
        if (QWidget *confirm = entryInput(Entry::confirm)) {
            if (auto *button = confirm->findChild<RoundedIconButton *>())
                button->setFocus(Qt::TabFocusReason);
        }
    });
}

AddBookingsSmallScreenView::AddBookingsSmallScreenView(QWidget *parent)
    : ScreenBase(u"Add Booking"_s, parent)
{
    setObjectName(u"addBookingsSmall"_s);
    setBody(new SwitchToDesktopModView(true));
}
