#include "app/helpers/expense_category_dropdown_search.h"

#include "app/helpers/picker_sources.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

ProductSearchSource *productSearch()
{
    return provided::find<ProductSearchSource>();
}

QList<ProductModel> sharedResults()
{
    const ProductSearchSource *source = productSearch();
    return source ? source->productResults()() : QList<ProductModel>{};
}

PickerMember<ProductModel> expenseCategoryMember()
{
    return {.look = {.hint = u"Select Category"_s,
                     .emptyCount = 0,
                     .cap = std::nullopt,
                     .outline = true,
                     .darkSurfaceTiles = true,
                     .elevation = 1},
            .display = [](const ProductModel &p) { return p.name.value_or(QString()); },
            .tile =
                [](const ProductModel &p) {
                    const QString stock =
                        p.isStockManaged
                            ? formatting::plainNumber(p.inStock) + u' ' +
                                  (p.unit ? p.unit->shortName.value_or(QString()) : QString())
                            : QString();
                    return PickerTile{p.name.value_or(QString()),
                                      ExpenseCategoryDropDownSearch::subtitleFor(p), stock};
                },
            // Every result of the search is offered: the server has matched them.
            .matches = [](const ProductModel &, QStringView) { return true; },
            .search = {},
            .same = {}};
}

} // namespace

ExpenseCategoryDropDownSearch::ExpenseCategoryDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, expenseCategoryMember(), std::move(options), parent)
{
    setSource(&sharedResults);
    ProductSearchSource *source = productSearch();
    if (!source)
        return;
    // The results arrive after the pause; they show without another keystroke.
    connect(&source->productResults(), &RxBase::changed, this, [this] { refreshOptions(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (ProductSearchSource *search = productSearch())
            search->searchProductHandler(text, lineEdit());
    });
}

QString ExpenseCategoryDropDownSearch::subtitleFor(const ProductModel &product)
{
    QString sku = u'(' + product.sku.value_or(QString()) + u')';
    if (product.isVariable || !product.variationLines || product.variationLines->isEmpty())
        return sku;
    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(QString()) : QString();
    return symbol + formatting::plainNumber(product.variationLines->first().salePriceInc) + u' ' +
           sku;
}
