#include "app/helpers/select_variation_view.h"

using namespace Qt::StringLiterals;

SelectVariationView::SelectVariationView(ProductModel product,
                                         QList<ProductVariationModel> candidates, OnChoose onChoose,
                                         QWidget *parent)
    : ScreenBase(product.name.value_or(u"Select Variation"_s), parent)
    , m_table(new RecordGrid<ProductVariationModel>(columns()))
{
    setBody(m_table);
    setGrid(m_table);
    m_table->setMode(RecordTableModel::Mode::select);
    m_table->setRecords(std::move(candidates));
    m_table->onRecordActivated(this,
                               [onChoose = std::move(onChoose)](const ProductVariationModel &line) {
                                   if (onChoose)
                                       onChoose(line);
                               });
    setDefaultFocus(m_table);
}

grid::RecordColumns<ProductVariationModel> SelectVariationView::columns()
{
    const Qt::Alignment end = Qt::AlignRight | Qt::AlignVCenter;
    grid::RecordColumns<ProductVariationModel> columns;
    columns
        .add({.title = u"Variation"_s, .field = u"variation"_s, .width = 40, .minWidth = 25},
             [](const ProductVariationModel &line) { return grid::gridValue(variationText(line)); })
        .add({.title = u"Batch"_s, .field = u"batchId"_s, .width = 20, .minWidth = 15},
             &ProductVariationModel::batchId)
        .add({.title = u"In Stock"_s,
              .field = u"inStock"_s,
              .type = grid::ColumnType::number,
              .width = 15,
              .minWidth = 10,
              .alignment = end},
             &ProductVariationModel::inStock)
        .add({.title = u"Price"_s,
              .field = u"salePriceInc"_s,
              .type = grid::ColumnType::number,
              .pattern = u"#,##0.00"_s,
              .width = 20,
              .minWidth = 12,
              .alignment = end},
             &ProductVariationModel::salePriceInc);
    return columns;
}

QString SelectVariationView::variationText(const ProductVariationModel &line)
{
    QStringList values;
    for (const auto *part : {&line.variation1, &line.variation2, &line.variation3}) {
        if (*part && (*part)->value && !(*part)->value->trimmed().isEmpty())
            values.append((*part)->value->trimmed());
    }
    return values.join(u" / "_s);
}

SelectVariationMobileView::SelectVariationMobileView(ProductModel product,
                                                     QList<ProductVariationModel> candidates,
                                                     OnChoose onChoose, QWidget *parent)
    : SelectVariationView(std::move(product), std::move(candidates), std::move(onChoose), parent)
{
    setBackVisible(true);
}
