#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/modules/add_bom/controllers/bom_line.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace route_args {
struct AddBom;
}

// "/add-bom": one bill of materials while it is entered or edited. The page works on a copy of
// the opener's record, so a save that fails leaves the opener's bill as it was; the opener's
// reload (`callback`) runs when the page goes, saved or not.
class AddBomController : public QObject
{
    Q_OBJECT
public:
    // The two lists of a bill, each with its entry row.
    enum class Kind { rawMaterials, byProducts };

    explicit AddBomController(QObject *parent = nullptr);
    ~AddBomController() override;

    void onInit(const std::optional<route_args::AddBom> &arguments);

    // ---- State
    Rx<bool> isEdit{false};
    // A save under way: Save is disabled meanwhile, so one press sends one request.
    Rx<bool> isLoading{false};
    std::function<void()> callback;
    // The header values not typed here (id, business, number, cost) and the output product as
    // it goes to the server.
    BillOfMaterialModel bom;

    TextField nameController{QStringLiteral("Name"), rule::marked};
    TextField narrationController{QStringLiteral("Narration")};
    PickerField<ProductModel> outProductController{
        QStringLiteral("Item"), [](const ProductModel &p) { return p.name.value_or(QString()); },
        rule::marked, rule::hint(QStringLiteral("Select Product")), rule::span(2)};
    QuantityField outQtyController{QStringLiteral("Quantity"), rule::marked,
                                   std::optional<double>(1.0)};
    // Shown plain, as the quantity is ("12.5"), not as money.
    QuantityField expensesPerUnitController{QStringLiteral("Expenses/Unit"),
                                            std::optional<double>(0.0)};

    RxList<BomLine> rawMaterials;
    RxList<BomLine> byproducts;
    Rx<BomLine> rawMaterialStaticProduct;
    Rx<BomLine> byProductStaticProduct;

    QString title() const;

    // ---- Lines
    // The output product: the bill keeps a reduced copy of it and its unit whole. A combo
    // product is accepted here.
    void chooseOutProduct(const ProductModel &product);
    // The product into the kind's entry row with its SKU, "1" and its unit; a combo product is
    // refused, the row keeping what it held.
    bool selectProductHandler(Kind kind, const ProductModel &product);
    // The entry row as a line at the end of its list, then the row emptied; refused with a
    // message naming the list when the row has no product or its quantity is no number.
    bool confirmAddProductHandler(Kind kind);
    void resetStaticProductHandler(Kind kind);
    void removeProductHandler(Kind kind, qsizetype index);
    void setEntryQuantity(Kind kind, const QString &typed);

    RxList<BomLine> &linesOf(Kind kind);
    Rx<BomLine> &entryOf(Kind kind);
    // The sum of the list's quantities, "0.0" for none.
    QString totalText(Kind kind) const;

    // ---- Saving
    // The request body, or the refusal (a toast's text; an empty one when a field shows its
    // own under it).
    std::optional<QByteArray> buildBody(QString *refusal);
    // Checks, sends and, once the server took it, closes the page and says so.
    QCoro::Task<bool> saveHandler();

private:
    bool m_loading = false;
};
