#include "app/modules/import_sales_from_excel/views/import_sales_from_excel_view.h"

#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/import_sales_from_excel/import_sales_constants.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/tile_grid.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int errorLineHeight = 36;
// The log shows this many lines before it scrolls by itself.
constexpr int errorLinesShown = 4;

// One line of the error log: the warning colour's outline over its faint tint, the icon and the
// text in it.
class ErrorLine : public QWidget
{
public:
    explicit ErrorLine(const QString &text)
    {
        const QColor warning = ThemeHelper::roles().warning;
        CustomText::Style style = CustomText::style(13, 600, Qt::AlignLeft, 1);
        style.color = warning;
        auto *message = new CustomText(text, style);
        message->setObjectName(u"errorText"_s);
        auto *icon = new SvgPicture(u":/assets/icons/info.svg"_s, QSize(20, 20));
        icon->setTint([] { return ThemeHelper::roles().warning; });
        ui::setLayout(this, ui::row({icon, ui::Item(message).grow(1)}, ui::space::normal),
                      {10, 0, 10, 0});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor warning = ThemeHelper::roles().warning;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.setPen(QPen(warning, 1));
        warning.setAlphaF(0.1);
        painter.setBrush(warning);
        painter.drawPath(path);
    }
};

double sumOf(const SaleModel &sale, double (*term)(const sale_model::ItemLine &))
{
    double sum = 0;
    for (const sale_model::ItemLine &line : sale.itemLines.value_or(QList<sale_model::ItemLine>()))
        sum += term(line);
    return sum;
}

} // namespace

ImportSalesFromExcelView::ImportSalesFromExcelView(QWidget *parent)
    : ScreenBase(import_sales::title.toString(), parent)
{
    auto *c = controller<ImportSalesFromExcelController>();
    QPointer<QWidget> context(this);
    c->batchPicker = [context](ProductModel product, QList<ProductVariationModel> lines) {
        return selectVariationHandlerView(std::move(product), std::move(lines), context);
    };
    bindPicker<ProductDropDownSearch>(c->productController);
    m_first.add(c->dateController).add(c->voucherSeriesId).add(c->productController);
    if (isGSTEnabled())
        m_first.add(c->gstType);
    m_second.add(c->customerValueType).add(c->customerColumn).add(c->quantityColumn);
    setBody(
        screenLayouts([this](QWidget *parent) { return buildLarge(parent); },
                      [](QWidget *parent) { return new SwitchToDesktopModView(true, parent); }));
    bindBusy(c->isLoading);
}

QWidget *ImportSalesFromExcelView::buildLarge(QWidget *parent)
{
    auto *c = controller<ImportSalesFromExcelController>();
    m_choices = new FormView(m_first);
    m_choices->setObjectName(u"importChoices"_s);
    m_choices->setColumns(isGSTEnabled() ? 5 : 4);
    m_columnsForm = new FormView(m_second);
    m_columnsForm->setObjectName(u"importColumns"_s);
    m_columnsForm->setColumns(4);
    SaveButton::Options generateOptions;
    generateOptions.title = u"Generate"_s;
    generateOptions.icon = u":/assets/icons/refresh.svg"_s;
    generateOptions.onTap = [c] { c->genarateDataHandler(); };
    generateOptions.width = 160;
    auto *generate = new SaveButton(generateOptions);
    generate->setObjectName(u"generate"_s);
    m_generate = generate;
    QWidget *first = ui::bordered(ui::widget(ui::column({m_choices.data()}, 0), {12, 8, 12, 8}));
    QWidget *second = ui::bordered(ui::widget(
        ui::row({ui::Item(m_columnsForm.data()).grow(1), ui::aligned(generate, Qt::AlignBottom)}),
        {12, 8, 12, 12}));

    m_errors = new TileGrid;
    m_errors->setObjectName(u"errorLog"_s);
    m_errors->setSpacing(4);
    m_errors->setRowHeight([](qsizetype) { return errorLineHeight; });
    m_errors->follow<QString>(
        c->errorList, [](const QString &text, qsizetype) { return new ErrorLine(text); },
        TileGrid::Rebuild::onShrink);
    const auto fitErrors = [this, c] {
        const qsizetype shown = std::min<qsizetype>(c->errorList.size(), errorLinesShown);
        m_errors->setFixedHeight(int(shown * (errorLineHeight + 4)));
        m_errors->setVisible(shown > 0);
    };
    fitErrors();
    connect(&c->errorList, &RxBase::changed, m_errors, fitErrors);

    m_preview = new RecordGrid<SaleModel>(previewColumns());
    m_preview->setObjectName(u"importPreview"_s);
    // Every sale in one page, so that the closing row counts and sums them all.
    m_preview->setPageSize(0);
    m_preview->follow(&c->saleList);

    auto *cancel = new CancelButton;
    m_save = new SaveButton(SaveButton::Options{});
    m_save->setObjectName(u"save"_s);
    ActionBinding *save =
        ActionBinding::forHandler(m_save, c, &ImportSalesFromExcelController::saveSaleHandler);
    m_save->setOnTap([save] { save->trigger(); });

    QWidget *page =
        ui::widget(ui::column({first, second, m_errors.data(), ui::Item(m_preview.data()).grow(1),
                               ui::row({ui::stretch(), cancel, m_save.data()})},
                              ui::space::normal),
                   ui::pagePadding(this), parent);
    return page;
}

grid::RecordColumns<SaleModel> ImportSalesFromExcelView::previewColumns()
{
    using grid::GridColumn;
    using S = SaleModel;
    const auto centred = [](QString title, QString field, double width, bool amount,
                            grid::FooterKind footer = grid::FooterKind::none) {
        return GridColumn{.title = std::move(title),
                          .field = std::move(field),
                          .type = amount ? grid::ColumnType::number : grid::ColumnType::text,
                          .pattern = amount ? u"0.00"_s : QString(),
                          .width = width,
                          .minWidth = width,
                          .alignment = Qt::AlignCenter,
                          .footer = footer};
    };
    grid::RecordColumns<S> c;
    GridColumn serial = grid::serialColumn(5);
    serial.title = u"S.No"_s;
    serial.footer = grid::FooterKind::count;
    c.add(serial);
    c.add(centred(u"C.UID"_s, u"customId"_s, 10, false), [](const S &s) {
        return grid::gridValue(s.customer ? s.customer->customId.value_or(QString()) : QString());
    });
    c.add(centred(u"Customer"_s, u"customer"_s, 20, false), [](const S &s) {
        return grid::gridValue(s.customer ? s.customer->name.value_or(QString()) : QString());
    });
    c.add(centred(u"Quantity"_s, u"quantity"_s, 10, true, grid::FooterKind::sum), [](const S &s) {
        return grid::gridValue(sumOf(s, [](const sale_model::ItemLine &l) { return l.quantity; }));
    });
    c.add(centred(u"Unit Price"_s, u"unitPrice"_s, 15, true), [](const S &s) {
        return grid::gridValue(sumOf(s, [](const sale_model::ItemLine &l) { return l.unitPrice; }));
    });
    c.add(centred(u"Tax"_s, u"tax"_s, 15, true, grid::FooterKind::sum), [](const S &s) {
        return grid::gridValue(sumOf(s, [](const sale_model::ItemLine &l) { return l.itemTax; }));
    });
    c.add(centred(u"Sub Total"_s, u"subTotal"_s, 15, true, grid::FooterKind::sum), [](const S &s) {
        return grid::gridValue(
            sumOf(s, [](const sale_model::ItemLine &l) { return l.unitPrice * l.quantity; }));
    });
    return c;
}
