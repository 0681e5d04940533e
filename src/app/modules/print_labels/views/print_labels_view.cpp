#include "app/modules/print_labels/views/print_labels_view.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/print_labels/controllers/print_labels_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/tap_area.h"
#include "platform/printing/system_printer_service.h"

#include <QScrollArea>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QString priceHint(double price)
{
    return formatting::amount(price, 2);
}

// One batch of the batch dialog: its sub-SKU, its stock in the product's unit, its variations.
QWidget *batchEntry(const ProductModel &product, const ProductVariationModel &batch,
                    std::function<void()> onTap)
{
    auto *entry = new TapArea;
    entry->setObjectName(u"batchEntry"_s);
    entry->setAccessibleName(batch.subSku.value_or(QString()));
    const QString unit = product.unit ? product.unit->shortName.value_or(QString()) : QString();
    auto *lines = ui::column(
        {ui::row({new CustomText(batch.subSku.value_or(QString()), CustomText::style(14, 600)),
                  ui::stretch(),
                  new CustomText(formatting::amount(batch.inStock.value_or(0)) + u' ' + unit)})},
        ui::space::tight);
    for (const auto *value : {&batch.variation1, &batch.variation2, &batch.variation3}) {
        if (!*value || (*value)->value.value_or(QString()).isEmpty())
            continue;
        const QString name = (*value)->id ? (*value)->id->name.value_or(QString()) : QString();
        auto *text = new CustomText(name + u": "_s + (*value)->value.value_or(QString()));
        ui::addItems(lines, {text});
    }
    ui::setLayout(entry, lines, {10, 8, 10, 8});
    QObject::connect(entry, &TapArea::tapped, entry, std::move(onTap));
    return entry;
}

} // namespace

namespace label_screen {

PermissionCheckerView *gate(ResponsiveWidget::Factory large, ResponsiveWidget::Factory small)
{
    return new PermissionCheckerView(
        {u"Print Label"_s}, [large = std::move(large), small = std::move(small)](QWidget *parent) {
            return new ResponsiveWidget(large, {}, small, parent);
        });
}

QWidget *layoutOf(const PermissionCheckerView *gate)
{
    auto *responsive = qobject_cast<ResponsiveWidget *>(gate->child());
    return responsive ? responsive->currentWidget() : nullptr;
}

IconButtonV2 *button(const QString &title, int width, std::function<void()> onTap,
                     const QString &icon, std::function<void()> onLongPress)
{
    auto *b = new IconButtonV2({.title = title,
                                .icon = icon,
                                .onTap = std::move(onTap),
                                .onTap2 = std::move(onLongPress)});
    b->setFixedSize(width, 40);
    b->setAccessibleName(title);
    return b;
}

void getPrinters(QWidget *context, LabelListController *labels)
{
    const QStringList printers = SystemPrinterService::printerNames();
    if (printers.isEmpty()) {
        snackbarV2(AlertType::error, u"Printer is not available/configured"_s);
        return;
    }
    QList<MenuOption> options;
    for (const QString &url : printers)
        options.append({url, u"print"_s, [c = QPointer(labels), url] {
                            if (c)
                                startTask(c->choosePrinter(url));
                        }});
    openOptionSheet(context, options);
}

void addLineColumns(EntryColumns<LabelLine> &columns, LabelListController *labels, bool live)
{
    columns.stop(u"Item"_s, {.stretch = 6, .hintOf = [labels](qsizetype line) {
                                 return labels->labelItems().value(line).item.itemName;
                             }});
    const EntryCell count{.stretch = 3, .hint = u"Qty"_s, .filter = u"^\\d*"_s};
    if (!live)
        columns.text(u" No of Labels"_s, &LabelLine::countText, count);
    else
        columns.text(
            u" No of Labels"_s, [](const LabelLine &line) { return line.countText; },
            [labels](qsizetype line, const QString &typed) { labels->setCountText(line, typed); },
            count);
}

void addRemoveColumn(EntryColumns<LabelLine> &columns, LabelListController *labels,
                     QColor ThemeRoles::*fill)
{
    columns.widget(u"Remove"_s,
                   [c = QPointer(labels), fill](qsizetype line) {
                       QWidget *remove = RoundedIconButton::lineAction(
                           u":/assets/icons/minus.svg"_s, ThemeHelper::roles().*fill,
                           u"Remove line"_s, [c, line] {
                               if (c)
                                   c->removeProductHandler(line);
                           });
                       return ui::widget(ui::row({ui::stretch(), remove, ui::stretch()}, 0));
                   },
                   {.stretch = 3, .headerIcon = u":/assets/icons/close.svg"_s});
}

} // namespace label_screen

PrintLabelsView::PrintLabelsView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"printLabelsView"_s);
    m_gate = label_screen::gate([](QWidget *parent) { return new PrintLabelsLargeView(parent); },
                                [](QWidget *parent) { return new PrintLabelsMobileView(parent); });
    ui::setLayout(this, ui::column({ui::Item(m_gate).grow(1)}, 0));
}

QWidget *PrintLabelsView::layoutView() const
{
    return label_screen::layoutOf(m_gate);
}

PrintLabelsPage::PrintLabelsPage(bool small, QWidget *parent)
    : ScreenBase(u"Print Labels"_s, parent)
    , m_controller(controller<PrintLabelsController>())
    , m_search(new ProductDropDownSearch)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addAction(u"Label Grid"_s, u"print"_s, [] { PageStack::push(routes::printLabelsV2); });
    PrintLabelsController *c = m_controller;
    m_search->setObjectName(u"labelProductSearch"_s);
    m_search->setFixedHeight(50);
    m_search->onSelected([this](const ProductModel &product) {
        if (m_controller && m_controller->selectProductHandler(product))
            m_search->setText({});
    });
    connect(c, &PrintLabelsController::batchChoiceNeeded, this, &PrintLabelsPage::chooseBatch);

    EntryColumns<LabelLine> columns;
    label_screen::addLineColumns(columns, c, !small);
    const auto price = [c, small](const QString &title, double BarcodeItemModel::*member,
                                  void (PrintLabelsController::*set)(qsizetype, const QString &),
                                  EntryColumns<LabelLine> &to) {
        // A typed price is the label's, and the field is new again when the table changes:
        // the price then shows as its hint.
        to.text(
            title, [](const LabelLine &) { return QString(); },
            [c, set](qsizetype line, const QString &typed) { (c->*set)(line, typed); },
            {.stretch = 3,
             .hintOf =
                 [c, member](qsizetype line) {
                     return priceHint(c->labelItems().value(line).item.*member);
                 },
             .filter = EntryTableBase::numberFilter.toString(),
             .readOnly = small});
    };
    price(u"MRP"_s, &BarcodeItemModel::mrpPrice, &PrintLabelsController::setMrpText, columns);
    price(u"Sale Price"_s, &BarcodeItemModel::salePrice, &PrintLabelsController::setSalePriceText,
          columns);
    label_screen::addRemoveColumn(columns, c, &ThemeRoles::danger);
    m_table = new EntryTable<LabelLine>(c->labelItems, columns);
    m_table->setObjectName(u"labelTable"_s);
    setDefaultFocus(m_search);
}

void PrintLabelsPage::getPrinters()
{
    label_screen::getPrinters(this, m_controller);
}

void PrintLabelsPage::chooseBatch(const ProductModel &product)
{
    auto *view = new QWidget;
    view->setObjectName(u"batchChoice"_s);
    auto *entries = new QWidget;
    auto *list = ui::column({}, 0);
    for (const ProductVariationModel &batch :
         product.variationLines.value_or(QList<ProductVariationModel>())) {
        // The dialog stays: several batches of one product are often labelled together.
        ui::addItems(list, {batchEntry(product, batch,
                                       [c = m_controller, product, batch] {
                                           if (c)
                                               c->addBatch(product, batch);
                                       }),
                            ui::divider()});
    }
    ui::addItems(list, {ui::stretch()});
    ui::setLayout(entries, list);
    ui::setLayout(view,
                  ui::column({new CustomText(u"Select From Batch Items For "_s +
                                                 product.name.value_or(QString()),
                                             CustomText::style(16, 600)),
                              ui::divider(), ui::Item(ui::scrolling(entries)).grow(1)}),
                  {16, 16, 16, 16});
    DialogFrame::present(view, {.box = DialogFrame::share(0.8, 0.9)}, this);
}

PrintLabelsLargeView::PrintLabelsLargeView(QWidget *parent)
    : PrintLabelsPage(false, parent)
    , m_totals(new CustomText({}, CustomText::style(14, 500, Qt::AlignCenter)))
{
    setObjectName(u"printLabelsLargeView"_s);
    PrintLabelsController *c = m_controller;
    m_search->setFixedWidth(450);
    m_totals->setObjectName(u"labelTotals"_s);
    m_totals->setFixedWidth(200);
    const auto showTotals = [this] {
        if (m_controller)
            m_totals->setText(m_controller->totalsText());
    };
    rx::observe(this, {&c->labelItems, &c->labelsChanged}, showTotals);
    showTotals();
    m_print = label_screen::button(
        u"Print"_s, 150, [this] { showPrintDialogue(); }, u":/assets/icons/print.svg"_s);
    auto *body = ui::widget(
        ui::column(
            {ui::row(
                 {new CustomText(u"Add Products To Generate Labels"_s, CustomText::style(18, 600)),
                  ui::stretch(), m_search}),
             ui::Item(ui::bordered(m_table)).grow(1),
             ui::row({label_screen::button(u"Printer Config"_s, 160, [this] { getPrinters(); }),
                      ui::stretch(), m_totals, ui::stretch(), m_print})}),
        ui::pagePadding(this));
    setBody(body);
}

void PrintLabelsLargeView::showPrintDialogue()
{
    if (!m_controller)
        return;
    QPointer<PrintLabelsController> c = m_controller;
    auto *heading = new CustomText(u"Print Barcode?"_s, CustomText::style(16, 600));
    auto *form = new FormView({c->templateField});
    auto *body = ui::widget(ui::column({heading, form}));
    CustomDialogue *dialog = DialogFrame::show(
        u"Alert"_s, body,
        [c]() -> QCoro::Task<bool> {
            if (c)
                co_await c->printHandler();
            co_return false;
        },
        {.width = 420,
         .saveTitle = u"Yes"_s,
         .dismissible = false,
         .buttons = {{u"Preview"_s,
                      [body, c] {
                          ui::closeSurface(body);
                          if (c)
                              c->startPrint2();
                      },
                      u"labelPreview"_s}}},
        this);
    if (auto *frame = dialog ? dialog->findChild<DialogFrame *>() : nullptr)
        frame->cancelButton()->setTitle(u"No"_s);
}

PrintLabelsMobileView::PrintLabelsMobileView(QWidget *parent)
    : PrintLabelsPage(true, parent)
{
    setObjectName(u"printLabelsMobileView"_s);
    addAction(u"Printer Config"_s, u"settings"_s, [this] { getPrinters(); },
              {.fold = u"settings"_s});
    m_print = label_screen::button(
        u"Print"_s, 150,
        [c = m_controller] {
            if (c)
                startTask(c->printHandler());
        },
        u":/assets/icons/print.svg"_s,
        [c = m_controller] {
            if (c)
                c->startPrint2();
        });
    auto *body = ui::widget(ui::column({new CustomText(u"Add products to generate Labels"_s,
                                                       CustomText::style(16, 600)),
                                        m_search, ui::Item(ui::bordered(m_table)).grow(1),
                                        ui::row({ui::stretch(), m_print, ui::stretch()})}),
                            ui::pagePadding(this));
    setBody(body);
}
