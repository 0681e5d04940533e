#pragma once

// What the shared pickers and other areas read of the lists that a session's long-lived
// controllers hold. The feature that owns the list (or, until it lands, its stand-in) provides it
// by interface (provided::provideBy<CategoryListSource, InventryController>()), and a reader asks
// provided::find<CategoryListSource>(), so no layer names another's feature. Nothing provided, or
// no controller registered, offers nothing.

#include "app/core/provided.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/account_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/table_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/voucher_series_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

class QLineEdit;
class QObject;
struct SaleModel;

class PriceGroupListSource
{
public:
    virtual ~PriceGroupListSource() = default;
    virtual const api::RecordList<PriceGroupModel> &priceGroupList() const = 0;
};

// The business's categories as the inventory loads them: get() is the list, `changed` follows
// it, and isLoading and error() tell of its load.
class CategoryListSource
{
public:
    virtual ~CategoryListSource() = default;
    virtual const api::RecordList<CategoryModel> &categoryList() const = 0;
    // Loads the list again (a form that added a category).
    virtual void reloadCategoryList() {}
};

// The business's variation masters as the session keeps them, for the product form's picker.
class VariationListSource
{
public:
    virtual ~VariationListSource() = default;
    virtual const api::RecordList<VariationModel> &variationList() const = 0;
};

// The CRM's lead sources, offered by select custom fields whose template is "Lead Sources".
class LeadSourceListSource
{
public:
    virtual ~LeadSourceListSource() = default;
    virtual QList<LeadSourceModel> leadSourceList() const = 0;
};

class TableListSource
{
public:
    virtual ~TableListSource() = default;
    // Every table, beside the grouping the board shows.
    virtual QList<TableModel> allTableList() const = 0;
};

class VoucherSeriesListSource
{
public:
    virtual ~VoucherSeriesListSource() = default;
    virtual const RxList<VoucherSeriesModel> &voucherSeriesList() const = 0;
};

// The shared product search of the inventory controller: every box that uses it shows the
// results of the last search any of them started.
class ProductSearchSource
{
public:
    virtual ~ProductSearchSource() = default;
    virtual const RxList<ProductModel> &productResults() const = 0;
    // Empties the results at once and searches `text` after a short pause; when the results
    // arrive, `field` gets its own text again so that its options are computed anew.
    virtual void searchProductHandler(const QString &text, QLineEdit *field) = 0;
};

// The inventory's two product lookups, for screens whose library cannot name its controller.
class ProductLookupSource
{
public:
    virtual ~ProductLookupSource() = default;
    // The products of a category matching a text; empty when the search fails or finds nothing.
    virtual QCoro::Task<QList<ProductModel>>
    searchProductWithCategoryHandler(QString text, QString categoryId) = 0;
    // The products of a code; nothing for an empty code or a failed search.
    virtual QCoro::Task<std::optional<QList<ProductModel>>>
    searchProductWithSkuHandler(QString sku) = 0;
};

// The cash and bank accounts of the selected location that payments are taken into.
class PaymentAccountListSource
{
public:
    virtual ~PaymentAccountListSource() = default;
    virtual const RxList<AccountModel> &paymentAccountList() const = 0;
};

// The business's users, for the staff pickers and the names of the users a record names.
class UserListSource
{
public:
    virtual ~UserListSource() = default;
    virtual const RxList<UserModel> &userList() const = 0;
    // The users a staff picker offers: not blocked (a user without the flag counts as blocked)
    // and either an administrator or assigned to the session's selected location, in list order.
    QList<UserModel> activeUsers() const;
    // Of those, the ones a job sheet can be given to (its servicer) and the ones who take it in
    // (its advisor).
    QList<UserModel> serviceStaff() const;
    QList<UserModel> serviceAdvisors() const;
    // The name of the user with the id; nothing when the list has no such user.
    std::optional<QString> userName(const QString &id) const;
};

// The orders board's page of orders, which the live order events change in place (a changed
// order to the top, a completed one out). Finding the source makes the board's controller when
// none is registered, which loads its first page.
class OrderListSource
{
public:
    virtual ~OrderListSource() = default;
    virtual api::PagedList<OrderModel> &orderList() = 0;
};

// The sales list's page of the location's sales (the session keeps it from sign-in): the
// dashboard shows its first sales as the recent ones.
class SalesListSource
{
public:
    virtual ~SalesListSource() = default;
    virtual api::PagedList<SaleModel> &salesList() = 0;
};
