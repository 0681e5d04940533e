#include "app/modules/expense/controllers/expense_controller.h"

#include "app/core/toast_center.h"
#include "app/theme/theme_helper.h"
#include "app/utils/decimal_sum.h"

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<api::Result<QList<ExpenseLineRow>>> noLines()
{
    co_return QList<ExpenseLineRow>{};
}

// Blank counts as nothing typed; a text that is no number (a lone ".") is refused rather than
// read as 0.
bool isNumberOrBlank(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

} // namespace

ExpenseController::ExpenseController(QObject *parent)
    : QObject(parent)
    // No server keeps expenses: the source is empty and never fails.
    , lines(&noLines, api::FailureToast::off(), this)
{}

grid::RecordColumns<ExpenseLineRow> ExpenseController::columns()
{
    using namespace grid::look;
    using R = ExpenseLineRow;
    grid::RecordColumns<R> c;
    c.id(0);
    c.add(u" Invoice"_s, u"invoice"_s, 9, &R::invoice, centre);
    c.add(u"Item Name"_s, u"itemName"_s, 28, &R::itemName);
    c.add(u"Price"_s, u"price"_s, 12, &R::price, money | right);
    c.add(u"Qty"_s, u"qty"_s, 12, &R::qty, right);
    c.add(u"Customer"_s, u"customer"_s, 25, &R::customer);
    c.add(u"Total"_s, u"total"_s, 12, &R::total, money | right, &ThemeRoles::success);
    return c;
}

ExpenseController::Totals ExpenseController::totals() const
{
    QList<double> qty, sale, net;
    for (const ExpenseLineRow &row : lines()) {
        qty.append(row.qty.value_or(0));
        sale.append(row.price.value_or(0) * row.qty.value_or(0));
        net.append(row.total.value_or(0));
    }
    Totals t;
    t.qty = decimal_sum::sum(qty);
    t.saleAmount = decimal_sum::sum(sale);
    t.net = decimal_sum::sum(net);
    t.discount = t.saleAmount - t.net;
    return t;
}

bool ExpenseController::search()
{
    if (!range.validate())
        return false;
    if (fromDate().isValid() && toDate().isValid() && toDate() < fromDate()) {
        snackbarV2(AlertType::error, u"From date must not be after To date"_s);
        return false;
    }
    lines.reload();
    return true;
}

QCoro::Task<bool> ExpenseController::saveHandler()
{
    if (!entry.validate())
        co_return false;
    for (const TextField *figure : {&amount, &amountPaid})
        if (!isNumberOrBlank((*figure)())) {
            snackbarV2(AlertType::error, u"Enter a valid number in "_s + figure->label());
            co_return false;
        }
    snackbarV2(AlertType::info, u"Saving expenses is not available yet"_s);
    co_return false;
}
