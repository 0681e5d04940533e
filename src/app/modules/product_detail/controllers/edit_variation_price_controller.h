#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_variation_model.h"

#include <QObject>

#include <QCoroTask>

// The batch price dialog: one batch's sub-SKU, MRP and sale price and its prices per price
// group, or a new batch of the product ("Create Variation"). It lives as long as its dialog, so
// each opening starts afresh; nothing reaches the server before Save.
class EditVariationPriceController : public QObject
{
    Q_OBJECT
public:
    using GroupLine = product_variation_model::PriceGroupLines;

    EditVariationPriceController();

    Rx<bool> isLoading{false};
    ProductVariationModel variationItem;

    TextField subSkuInput{QStringLiteral("Sub Sku"), rule::named(QStringLiteral("Sub Sku"))};
    TextField batchInput{QStringLiteral("Batch"), rule::readOnly};
    TextField purchasePriceInput{QStringLiteral("Purchase Price"), rule::readOnly};
    TextField mrpInput{QStringLiteral("MRP"), rule::required, rule::named(QStringLiteral("MRP")),
                       rule::filter(QStringLiteral("^[0-9.]*"))};
    TextField salePriceInput{QStringLiteral("Sale Price"), rule::required,
                             rule::named(QStringLiteral("Sale Price")),
                             rule::filter(QStringLiteral("^[0-9.]*"))};
    FormGroup form{subSkuInput, batchInput, purchasePriceInput, mrpInput, salePriceInput};

    PickerField<PriceGroupModel> selectedPriceGroup;
    TextField priceAmountInput{QStringLiteral("Amount"), rule::hint(QStringLiteral("Amount")),
                               rule::filter(QStringLiteral("^[0-9.]*"))};
    FormGroup groupForm{selectedPriceGroup, priceAmountInput};
    RxList<GroupLine> priceGroupLines;

    bool isNew() const { return variationItem.id.value_or(QString()).isEmpty(); }
    QString title() const;

    void setData(const ProductVariationModel &line);
    // The add button: the picked group at the typed amount, once per group.
    void addButtonHandler();
    void addPriceGroupHandler();
    void removePriceGroupLine(qsizetype index);
    // The request body, keys in the server's order; the prices as typed.
    QByteArray body() const;
    // True once the batch is saved (the dialog then closes).
    QCoro::Task<bool> saveHandler();

    // The group's title, "N/A" for an id of no loaded group.
    static QString getPriceGroupNameFromId(const QString &id);
};
