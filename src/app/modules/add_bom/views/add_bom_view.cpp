#include "app/modules/add_bom/views/add_bom_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/line_card_list.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/tap_area.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Kind = AddBomController::Kind;

namespace {

// The focus goes back to the row's picker once the row emptied by a line added is drawn again.
constexpr int backToPickerMs = 200;
constexpr int shares[] = {1, 2, 4, 2, 2, 2};

QString quantityText(const BomLine &line)
{
    return formatting::plainNumber(line.quantity);
}

CustomText *text(const QString &shown, int size = 13, int weight = 400,
                 Qt::Alignment align = Qt::AlignLeft)
{
    return new CustomText(shown, CustomText::style(size, weight, align, 1));
}

QWidget *heading(const QString &title)
{
    auto *shown = text(title, 15, 500);
    shown->setObjectName(u"bomHeading"_s);
    return shown;
}

// The table's total under its Item and Qty columns, in the tables' proportions.
QWidget *totalRow(AddBomController *c, Kind kind, const QString &name)
{
    auto *label = text(u"Total"_s, 13, 500);
    auto *total = text(c->totalText(kind), 13, 500, Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(name);
    QObject::connect(&c->linesOf(kind), &RxBase::changed, total,
                     [c, kind, total] { total->setText(c->totalText(kind)); });
    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 4);
    const QList<QWidget *> cells{new QWidget, new QWidget, label, total, new QWidget, new QWidget};
    for (qsizetype i = 0; i < cells.size(); ++i)
        row->addWidget(cells.at(i), shares[i]);
    return ui::widget(row);
}

// A card's "Remove": the word in the warning colour on a light tint of it, 80 pixels wide.
QWidget *removeButton(std::function<void()> remove)
{
    auto *button = new TapArea;
    button->setObjectName(u"bomLineRemove"_s);
    button->setCursor(Qt::PointingHandCursor);
    CustomText::Style style = CustomText::style(13, 500, Qt::AlignCenter, 1);
    style.color = ThemeHelper::roles().warning;
    auto *fill = ui::roundedFill(
        [] {
            QColor tint = ThemeHelper::roles().warning;
            tint.setAlphaF(0.15);
            return tint;
        },
        6);
    ui::setLayout(fill, ui::column({new CustomText(u"Remove"_s, style)}, 0), QMargins(0, 6, 0, 6));
    ui::setLayout(button, ui::column({fill}, 0));
    button->setFixedWidth(80);
    QObject::connect(button, &TapArea::tapped, button, std::move(remove));
    return button;
}

SaveButton *saveButtonOf(AddBomController *c, SaveButton::Options options)
{
    const QPointer guarded(c);
    options.onTap = [guarded] {
        if (guarded)
            startTask(guarded->saveHandler());
    };
    auto *save = new SaveButton(options);
    save->setObjectName(u"bomSave"_s);
    // One press is one request: Save waits for the answer of the last.
    QObject::connect(&c->isLoading, &RxBase::changed, save,
                     [save, guarded] { save->setEnabled(guarded && !guarded->isLoading()); });
    return save;
}

} // namespace

QWidget *addBomPage(AddBomController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new AddBomLargeScreenView(guarded, parent); },
        [guarded](QWidget *parent) { return new AddBomSmallScreenView(guarded, parent); });
}

// ---- Large

AddBomLargeScreenView::AddBomLargeScreenView(AddBomController *c, QWidget *parent)
    : ScreenBase(c->title(), parent)
    , m_controller(c)
{
    setObjectName(u"addBomLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bindPicker<ProductDropDownSearch>(c->outProductController, PickerOptions{});
    m_header = new FormView({c->nameController, c->narrationController});
    m_header->setColumns(2);
    m_output =
        new FormView({c->outProductController, c->outQtyController, c->expensesPerUnitController});
    m_output->setColumns(4);
    m_header->setNextFocus(&c->narrationController, m_output->inputOf(&c->outProductController));

    m_raw = makeTable(Kind::rawMaterials);
    m_raw->setObjectName(u"rawMaterialsTable"_s);
    m_by = makeTable(Kind::byProducts);
    m_by->setObjectName(u"byProductsTable"_s);
    // The header's last field leads into the raw materials' entry row.
    m_output->setNextFocus(&c->expensesPerUnitController,
                           m_raw->cellInput(EntryTableBase::footLine, Column::item));

    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }});
    cancel->setObjectName(u"bomCancel"_s);
    m_save = saveButtonOf(c, {});

    auto *card = new QFrame;
    setThemeRole(card, u"card"_s);
    ui::setLayout(
        card,
        ui::column({m_header, m_output, heading(u"Raw Materials List"_s), ui::Item(m_raw).grow(1),
                    totalRow(c, Kind::rawMaterials, u"rawMaterialsTotal"_s),
                    heading(u"By-Products List"_s), ui::Item(m_by).grow(1),
                    totalRow(c, Kind::byProducts, u"byProductsTotal"_s)}),
        QMargins(12, 12, 12, 12));
    auto *body = ui::widget(ui::column({ui::Item(card).grow(1),
                                        ui::widget(ui::row({ui::stretch(), cancel, m_save}, 20))}),
                            ui::pagePadding(this));
    BusyOverlay::follow(body, c->isLoading);
    setBody(body);
    entry_screen::bindSaveKeys(this, [guarded = m_controller] {
        if (guarded)
            startTask(guarded->saveHandler());
    });
    setDefaultFocus(m_header->inputOf(&c->nameController));
}

EntryTable<BomLine> *AddBomLargeScreenView::table(Kind kind) const
{
    return kind == Kind::rawMaterials ? m_raw : m_by;
}

void AddBomLargeScreenView::confirm(Kind kind)
{
    if (!m_controller)
        return;
    // The row shows its emptied texts only once no cell of it holds the keys.
    QPointer<QWidget> typing = QApplication::focusWidget();
    if (typing && table(kind)->isAncestorOf(typing))
        typing->clearFocus();
    else
        typing.clear();
    if (!m_controller->confirmAddProductHandler(kind)) {
        // Refused: the keys stay where the user was typing.
        if (typing)
            typing->setFocus();
        return;
    }
    entry_screen::focusCellLater(table(kind), EntryTableBase::footLine, Column::item,
                                 backToPickerMs);
}

EntryTable<BomLine> *AddBomLargeScreenView::makeTable(Kind kind)
{
    AddBomController *c = m_controller;
    const auto cell = [](int column, EntryCell shape = {}) {
        shape.stretch = shares[column];
        return shape;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    EntryColumns<BomLine> rows;
    rows.widget(
        u"Sn"_s,
        [](qsizetype line) { return entry_screen::centredInCell(text(QString::number(line + 1))); },
        cell(sn));
    rows.shown(u"SKU"_s, &BomLine::sku, cell(sku, {.align = left}));
    rows.shown(u"Item"_s, &BomLine::productName, cell(item, {.align = left}));
    rows.shown(u"Qty"_s, &quantityText, cell(quantity));
    rows.shown(u"Unit"_s, &BomLine::unitName, cell(unit, {.align = left}));
    rows.widget(
        u"Action"_s,
        [this, kind](qsizetype line) {
            return entry_screen::removeLineCell([this, kind, line] {
                if (m_controller)
                    m_controller->removeProductHandler(kind, line);
            });
        },
        cell(action, {.headerIcon = u":/assets/icons/more.svg"_s}));

    EntryColumns<BomLine> entry;
    entry.shown(
        u"Sn"_s, [](const BomLine &) { return u"#"_s; }, cell(sn, {.align = Qt::AlignCenter}));
    entry.shown(u"SKU"_s, &BomLine::sku, cell(sku, {.align = left}));
    entry.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [this, kind](qsizetype, const ProductModel &product) {
            if (m_controller && m_controller->selectProductHandler(kind, product))
                table(kind)->focusCell(EntryTableBase::footLine, Column::quantity);
        },
        &BomLine::productName, cell(item));
    entry.text(u"Qty"_s, &BomLine::typedQuantity,
               cell(quantity, {.hint = u"1"_s,
                               .filter = EntryTableBase::numberFilter.toString(),
                               .onEnter = [this, kind](qsizetype) {
                                   confirm(kind);
                                   return true;
                               }}));
    entry.shown(u"Unit"_s, &BomLine::unitName, cell(unit, {.hint = u"Unit"_s, .align = left}));
    entry.widget(
        u"Action"_s,
        [this, kind](qsizetype) {
            return entry_screen::addLineCell(u":/assets/icons/done.svg"_s, [this, kind] {
                if (m_controller)
                    m_controller->confirmAddProductHandler(kind);
            });
        },
        cell(action));

    return new EntryTable<BomLine>(c->linesOf(kind), rows, c->entryOf(kind), entry,
                                   [guarded = m_controller, kind](qsizetype line) {
                                       if (guarded)
                                           guarded->removeProductHandler(kind, line);
                                   });
}

// ---- Small

AddBomSmallScreenView::AddBomSmallScreenView(AddBomController *c, QWidget *parent)
    : ScreenBase(u"Add Bill Of Material"_s, parent)
    , m_controller(c)
{
    setObjectName(u"addBomSmall"_s);
    bindPicker<ProductDropDownSearch>(c->outProductController, PickerOptions{});
    m_header = new FormView({c->nameController, c->narrationController, c->outProductController,
                             c->outQtyController, c->expensesPerUnitController});
    // The captions inside the fields, as labels, as the small voucher entry shows them.
    m_header->setSmallScreenLook(true);

    const auto listHead = [this](const QString &title, Kind kind, const QString &name) {
        RoundedIconButton::Options plus;
        plus.icon = u":/assets/icons/plus.svg"_s;
        plus.iconColor = ThemeHelper::roles().onPrimary;
        plus.bgColor = ThemeHelper::roles().primary;
        plus.onTap = [this, kind] { openSheet(kind); };
        auto *add = new RoundedIconButton(plus);
        add->setObjectName(name);
        return ui::widget(
            ui::row({ui::aligned(heading(title), Qt::AlignVCenter), ui::stretch(), add}));
    };

    auto *content = ui::widget(
        ui::column({m_header, listHead(u"Raw Materials"_s, Kind::rawMaterials, u"addRawMaterial"_s),
                    cardList(Kind::rawMaterials),
                    listHead(u"By Products"_s, Kind::byProducts, u"addByProduct"_s),
                    cardList(Kind::byProducts), ui::stretch()}),
        QMargins(10, 10, 10, 10));
    auto *scroll = ui::scrolling(content);

    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }, .isExpanded = true});
    cancel->setObjectName(u"bomCancel"_s);
    m_save = saveButtonOf(c, {.isExpanded = true});
    auto *bar = ui::widget(ui::row({ui::Item(cancel).grow(1), ui::Item(m_save).grow(1)}, 0));
    bar->setFixedHeight(LineCardList::barHeight);

    auto *body = ui::widget(ui::column({ui::Item(scroll).grow(1), bar}, 0));
    BusyOverlay::follow(body, c->isLoading);
    setBody(body);
    entry_screen::bindSaveKeys(this, [guarded = m_controller] {
        if (guarded)
            startTask(guarded->saveHandler());
    });
    setDefaultFocus(m_header->inputOf(&c->nameController));
}

// A card a line (its item, SKU, quantity and unit, and "Remove"), then the list's total; made
// again whenever the list changes.
QWidget *AddBomSmallScreenView::cardList(Kind kind)
{
    auto *host = new QWidget;
    host->setObjectName(kind == Kind::rawMaterials ? u"rawMaterialCards"_s : u"byProductCards"_s);
    auto *box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    const auto fill = [this, kind, box] {
        while (QLayoutItem *old = box->takeAt(0)) {
            delete old->widget();
            delete old;
        }
        if (!m_controller)
            return;
        const QList<BomLine> &lines = m_controller->linesOf(kind).get();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const BomLine &line = lines.at(i);
            auto *card = new QFrame;
            card->setObjectName(u"bomLineCard"_s);
            setThemeRole(card, u"card"_s);
            const auto pair = [](const QString &label, const QString &value) {
                return ui::widget(
                    ui::row({text(label, 13, 400), ui::stretch(), text(value, 13, 500)}));
            };
            auto *remove = removeButton([guarded = m_controller, kind, i] {
                if (guarded)
                    guarded->removeProductHandler(kind, i);
            });
            ui::setLayout(
                card,
                ui::column({pair(u"Item:"_s, line.productName), pair(u"Sku:"_s, line.sku()),
                            pair(u"Qty:"_s, quantityText(line)), pair(u"Unit:"_s, line.unitName()),
                            ui::aligned(remove, Qt::AlignRight)},
                           2),
                QMargins(12, 8, 12, 8));
            box->addWidget(card);
        }
        auto *total = text(m_controller->totalText(kind), 13, 500, Qt::AlignRight);
        total->setObjectName(u"bomCardsTotal"_s);
        box->addWidget(ui::widget(ui::row({text(u"Total Qty:"_s, 13, 500), ui::stretch(), total})));
    };
    fill();
    // Queued: a card's own "Remove" changes the list it stands in.
    connect(&m_controller->linesOf(kind), &RxBase::changed, host, fill, Qt::QueuedConnection);
    return host;
}

CustomDialogue *AddBomSmallScreenView::openSheet(Kind kind)
{
    if (!m_controller)
        return nullptr;
    AddBomController *c = m_controller;
    auto *picker = new ProductDropDownSearch(PickerOptions{.hintText = u"Select Product"_s});
    picker->setObjectName(u"bomSheetProduct"_s);
    picker->setText(c->entryOf(kind)().productName);
    auto *quantity = LineCardList::sheetFigure(
        c->entryOf(kind)().typedQuantity, u"Qty"_s, false,
        [c, kind](const QString &typed) { c->setEntryQuantity(kind, typed); });
    quantity->setObjectName(u"bomSheetQty"_s);
    auto *unitField = LineCardList::sheetFigure(c->entryOf(kind)().unitName(), u"Unit"_s, true);
    unitField->setObjectName(u"bomSheetUnit"_s);
    const QPointer guarded(c);
    const auto showRow = [guarded, kind, picker, quantity, unitField] {
        if (!guarded)
            return;
        const BomLine &row = guarded->entryOf(kind)();
        picker->setText(row.productName);
        if (quantity->text() != row.typedQuantity)
            quantity->setText(row.typedQuantity);
        unitField->setText(row.unitName());
    };
    connect(&c->entryOf(kind), &RxBase::changed, picker, showRow);
    picker->onSelected([guarded, kind, quantity](const ProductModel &product) {
        if (guarded && guarded->selectProductHandler(kind, product))
            quantity->lineEdit()->setFocus();
    });
    connect(quantity->lineEdit(), &QLineEdit::returnPressed, picker, [guarded, kind, picker] {
        if (!guarded || !guarded->confirmAddProductHandler(kind))
            return;
        QTimer::singleShot(backToPickerMs, picker, [picker] { picker->setFocus(); });
    });
    auto *body = ui::widget(
        ui::column({picker, ui::formRow(u"Qty"_s, quantity), ui::formRow(u"Unit"_s, unitField)}));
    const QString title = kind == Kind::rawMaterials ? u"Add Raw Material"_s : QString();
    CustomDialogue *sheet =
        DialogFrame::show(title, body, DialogFrame::atOnce([guarded, kind] {
                              return guarded && guarded->confirmAddProductHandler(kind);
                          }),
                          {.dismissible = false}, this);
    // However the sheet closes, the row it filled starts empty the next time.
    connect(body, &QObject::destroyed, c, [guarded, kind] {
        if (guarded)
            guarded->resetStaticProductHandler(kind);
    });
    return sheet;
}
