#include "app/modules/bom_details/views/bom_details_view.h"

#include "app/modules/bom_details/controllers/bom_details_controller.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

namespace {

using C = BomDetailsController;

QString nameOf(const std::optional<ProductModel> &product)
{
    return product ? product->name.value_or(QString()) : QString();
}

QString unitOf(const std::optional<ProductModel> &product)
{
    return product && product->unit ? product->unit->name.value_or(QString()) : QString();
}

QString skuOf(const std::optional<ProductModel> &product)
{
    return product ? product->sku.value_or(QString()) : QString();
}

QList<DetailPage::Field> infoFields(const BillOfMaterialModel &bom)
{
    return {{u"Item:"_s, nameOf(bom.outProduct)},
            {u"Quantity:"_s, C::amountText(bom.outQty)},
            {u"Expenses/Unit:"_s, C::amountText(bom.expensesPerUnit)},
            {u"Total Expenses:"_s, C::amountText(bom.totalCost)}};
}

DetailPage::Table linesTable(const QList<BomProductLine> &lines)
{
    DetailPage::Table table{
        {u"Sn"_s, u"SKU"_s, u"Item"_s, u"Qty"_s, u"Unit"_s}, {1, 2, 4, 2, 2}, {}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const BomProductLine &line = lines.at(i);
        table.rows.append({{u"Sn"_s, QString::number(i + 1)},
                           {u"SKU"_s, skuOf(line.item)},
                           {u"Item"_s, nameOf(line.item)},
                           {u"Qty"_s, C::quantityText(line.quantity)},
                           {u"Unit"_s, unitOf(line.item)}});
    }
    table.rows.append({{}, {}, {u"Item"_s, u"Total"_s}, {u"Qty"_s, C::totalText(lines)}, {}});
    return table;
}

QWidget *totalQuantity(const QList<BomProductLine> &lines)
{
    auto *total = new CustomText(C::totalText(lines), CustomText::style(13, 500, Qt::AlignRight));
    total->setObjectName(u"bomTotalQty"_s);
    return ui::widget(ui::row(
        {new CustomText(u"Total Qty:"_s, CustomText::style(13, 500)), ui::stretch(), total}));
}

void addLineBlocks(DetailPage &page, const QList<BomProductLine> &lines)
{
    for (const BomProductLine &line : lines)
        page.addCard({.title = {},
                      .lines = {{u"Item:"_s, nameOf(line.item)},
                                {u"Sku:"_s, skuOf(line.item)},
                                {u"Qty:"_s, C::quantityText(line.quantity)},
                                {u"Unit:"_s, unitOf(line.item)}}});
    page.addBlock(totalQuantity(lines));
}

} // namespace

BomDetailsView::BomDetailsView(BomDetailsController *controller, QWidget *parent)
    : DetailPage(u"Bom Details"_s, parent)
    , m_controller(controller)
{
    setObjectName(u"bomDetails"_s);
    setBuilder([this](DetailPage &page, bool small) {
        if (!m_controller)
            return;
        small ? buildSmall(page) : buildLarge(page);
    });
    rebuild();
}

void BomDetailsView::buildLarge(DetailPage &page)
{
    const BillOfMaterialModel &bom = m_controller->bom();
    page.addHeading(u"Info"_s);
    page.addFields({{bom.name.value_or(QString()), {infoFields(bom)}}});
    page.addHeading(u"Raw Materials List"_s);
    page.addTable(linesTable(bom.rawMaterials));
    page.addHeading(u"By-Products List"_s);
    page.addTable(linesTable(bom.byproducts));
}

void BomDetailsView::buildSmall(DetailPage &page)
{
    const BillOfMaterialModel &bom = m_controller->bom();
    page.addHeading(u"Info"_s);
    page.addFields({{bom.name.value_or(QString()), {infoFields(bom)}}});
    page.addHeading(u"Raw Materials"_s);
    addLineBlocks(page, bom.rawMaterials);
    page.addHeading(u"By Products"_s);
    addLineBlocks(page, bom.byproducts);
}
