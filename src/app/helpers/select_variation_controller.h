#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

class QWidget;

// The batch picker's state: the variations offered, those the small window's search leaves, and
// whether the user may see what they cost. It belongs to its dialog or page and ends with it.
class SelectVariationController : public QObject
{
    Q_OBJECT
public:
    explicit SelectVariationController(QObject *parent = nullptr);

    RxList<ProductVariationModel> filteredVariations;
    RxList<ProductVariationModel> allVariations;
    TextField variationSearchController;
    // "View Product Purchase Cost", read when the variations are set.
    bool canViewPurchaseCost = false;

    void setDataOnInit(QList<ProductVariationModel> variations);
    // The grid's columns, read with the cost right as it stands.
    grid::RecordColumns<ProductVariationModel> columns() const;
    // Narrows the cards to the variations whose sub-SKU or a value holds `text`, letter case
    // ignored; every variation for an empty text.
    void onChange(const QString &text);
    // Reads a code with the camera and searches for it; nothing read changes nothing.
    QCoro::Task<> scanBarcodeSku(QWidget *context);

    // "Size: L" for each value of the variation, then "Expires on: 05-03-2027" when it expires.
    static QStringList variationLines(const ProductVariationModel &variation);
    // The values of the variation that are present: (type's name, value).
    static QList<std::pair<QString, QString>> attributes(const ProductVariationModel &variation);
};
