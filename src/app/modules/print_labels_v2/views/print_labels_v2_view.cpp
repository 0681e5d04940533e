#include "app/modules/print_labels_v2/views/print_labels_v2_view.h"

#include "app/core/container.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/print_labels/views/print_labels_view.h"
#include "app/modules/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"
#include "platform/printing/system_printer_service.h"

#include <QLineEdit>
#include <QScrollArea>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using print_labels_v2::GridOptions;

using label_screen::button;

PrintLabelsV2View::PrintLabelsV2View(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"printLabelsV2View"_s);
    m_gate =
        label_screen::gate([](QWidget *parent) { return new PrintLabelsV2LargeView(parent); },
                           [](QWidget *parent) { return new PrintLabelsV2MobileView(parent); });
    ui::setLayout(this, ui::column({ui::Item(m_gate).grow(1)}, 0));
}

QWidget *PrintLabelsV2View::layoutView() const
{
    return label_screen::layoutOf(m_gate);
}

PrintLabelsV2LargeView::PrintLabelsV2LargeView(QWidget *parent)
    : ScreenBase(u"Print Labels V2"_s, parent)
    , m_controller(controller<PrintLabelsV2Controller>())
    , m_search(new ProductDropDownSearch)
    , m_totals(new CustomText({}, CustomText::style(14, 500, Qt::AlignCenter)))
{
    setObjectName(u"printLabelsV2LargeView"_s);
    PrintLabelsV2Controller *c = m_controller;
    m_search->setObjectName(u"labelProductSearch"_s);
    m_search->setFixedHeight(50);
    m_search->onSelected([this](const ProductModel &product) {
        if (m_controller && m_controller->selectProductHandler(product))
            m_search->setText({});
    });

    EntryColumns<LabelLine> columns;
    label_screen::addLineColumns(columns, c, true);
    const auto price = [c](double BarcodeItemModel::*member) {
        return EntryCell{.stretch = 3,
                         .hintOf =
                             [c, member](qsizetype line) {
                                 return formatting::amount(c->labelItems().value(line).item.*member,
                                                           2);
                             },
                         .readOnly = true};
    };
    columns.stop(u"MRP"_s, price(&BarcodeItemModel::mrpPrice));
    columns.stop(u"Sale Price"_s, price(&BarcodeItemModel::salePrice));
    label_screen::addRemoveColumn(columns, c, &ThemeRoles::warning);
    m_table = new EntryTable<LabelLine>(c->labelItems, columns);
    m_table->setObjectName(u"labelTable"_s);

    m_totals->setObjectName(u"labelTotals"_s);
    m_totals->setFixedWidth(200);
    const auto showTotals = [this] {
        if (m_controller)
            m_totals->setText(m_controller->totalsText());
    };
    rx::observe(this, {&c->labelItems, &c->labelsChanged}, showTotals);
    showTotals();

    m_print = button(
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
    auto *more = button(u"More Options"_s, 160, [c = m_controller] {
        if (c)
            c->showOptions.set(!c->showOptions());
    });
    m_more = more;
    m_options = makeOptions();
    rx::observe(this, {&c->showOptions}, [this, more] {
        if (!m_controller)
            return;
        const bool open = m_controller->showOptions();
        m_options->setVisible(open);
        const ThemeRoles &roles = ThemeHelper::roles();
        more->setColors(open ? roles.successStrong : QColor(), open ? roles.onPrimary : QColor());
    });
    m_options->setVisible(c->showOptions());

    setBody(ui::widget(
        ui::column(
            {new CustomText(u"Add products to generate Labels"_s, CustomText::style(20, 600)),
             m_search, ui::Item(ui::bordered(m_table)).grow(1), m_options,
             ui::row({more, ui::stretch(), m_totals, ui::stretch(), m_print})}),
        ui::pagePadding(this)));
    setDefaultFocus(m_search);
}

QWidget *PrintLabelsV2LargeView::makeOptions()
{
    PrintLabelsV2Controller *c = m_controller;
    auto *panel = new QWidget;
    panel->setObjectName(u"labelOptions"_s);
    const auto field = [this, c](const QString &caption, QString GridOptions::*option, int width) {
        auto *edit = new QLineEdit(c->options().*option);
        edit->setObjectName(caption);
        edit->setAccessibleName(caption);
        edit->setFixedWidth(width - 10);
        connect(edit, &QLineEdit::textEdited, this, [c = QPointer(c), option](const QString &text) {
            if (c)
                c->setOption(option, text);
        });
        // The stored texts come after the screen is made, the first time it opens.
        rx::observe(edit, {&c->options}, [edit, c = QPointer(c), option] {
            if (c && !edit->hasFocus() && edit->text() != c->options().*option)
                edit->setText(c->options().*option);
        });
        auto *box =
            ui::widget(ui::column({new CustomText(caption, CustomText::style(12, 500)), edit}, 2));
        box->setFixedWidth(width);
        return box;
    };
    const auto toggle = [c](const QString &caption, bool GridOptions::*option, int width) {
        auto *t = new CustomToggleButton(
            caption, c->options().*option,
            [c = QPointer(c), option](bool on) {
                if (c)
                    c->setSwitch(option, on);
            },
            8);
        t->setObjectName(caption);
        t->setFixedWidth(width);
        rx::observe(t, {&c->options}, [t, c = QPointer(c), option] {
            if (c && t->value() != c->options().*option)
                t->setValue(c->options().*option);
        });
        return t;
    };
    auto *printer = button(u"Printer Config"_s, 160, [this] { getPrinters(); });
    const auto wrapRow = [](std::initializer_list<ui::Item> items) {
        return ui::row(items, ui::space::tight);
    };
    ui::setLayout(
        panel,
        ui::column(
            {wrapRow({ui::stretch(), field(u"Font Size"_s, &GridOptions::fontSize, 100),
                      field(u"Max Lines"_s, &GridOptions::maxLines, 100),
                      field(u"Barcode Height"_s, &GridOptions::barcodeHeight, 100),
                      field(u"Label Height"_s, &GridOptions::labelHeight, 100),
                      field(u"Label Width"_s, &GridOptions::labelWidth, 100),
                      toggle(u"P.Title"_s, &GridOptions::showPriceTitle, 130),
                      toggle(u"MRP"_s, &GridOptions::showMrp, 140),
                      toggle(u"Sale Price"_s, &GridOptions::showSalePrice, 180), ui::stretch()}),
             wrapRow({ui::stretch(), printer,
                      field(u"NO.of Item Per Page"_s, &GridOptions::itemsPerPage, 200),
                      field(u"NO.of Item Per Row"_s, &GridOptions::itemsPerRow, 200),
                      field(u"Horizontal Padding"_s, &GridOptions::horizontalPadding, 200),
                      field(u"Vertical Padding"_s, &GridOptions::verticalPadding, 200),
                      ui::stretch()})},
            ui::space::tight));
    return panel;
}

QLineEdit *PrintLabelsV2LargeView::optionField(const QString &name) const
{
    return m_options->findChild<QLineEdit *>(name);
}

void PrintLabelsV2LargeView::getPrinters()
{
    label_screen::getPrinters(this, m_controller);
}

PrintLabelsV2MobileView::PrintLabelsV2MobileView(QWidget *parent)
    : ScreenBase(u"PrintLabelsV2"_s, parent)
{
    setObjectName(u"printLabelsV2MobileView"_s);
    auto *picture = new SvgPicture(u":/assets/svg/swith_desktop.svg"_s, {120, 120});
    auto *disc = ui::roundedFill([] { return ThemeHelper::roles().primaryTint10; }, 90);
    disc->setFixedSize(180, 180);
    ui::setLayout(disc, ui::column({ui::Item(picture, Qt::AlignCenter)}, 0));
    auto *back = button(u"Back"_s, 100, [this] { goBack(); });
    auto *panel = ui::roundedFill([] { return ThemeHelper::roles().surface; }, 12);
    ui::setLayout(panel,
                  ui::column({ui::Item(disc, Qt::AlignHCenter),
                              new CustomText(u"Switch Desktop for Full Functionality"_s,
                                             CustomText::style(16, 600, Qt::AlignCenter)),
                              new CustomText(u"Desktop Delivers Full Functionality"_s,
                                             CustomText::style(11, 300, Qt::AlignCenter)),
                              ui::Item(back, Qt::AlignHCenter)}),
                  {24, 24, 24, 24});
    setBody(ui::widget(ui::column({ui::stretch(), ui::Item(panel, Qt::AlignCenter), ui::stretch()}),
                       ui::pagePadding(this)));
}
