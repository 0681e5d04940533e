#pragma once

#include "app/core/form_field.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/category_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// One row of the older expense page's table.
struct ExpenseLineRow
{
    std::optional<QString> id;
    QString invoice;
    QString itemName;
    std::optional<double> price;
    std::optional<double> qty;
    QString customer;
    std::optional<double> total;
};

// "/expense" and its entry page. No server keeps expenses, so the table loads empty, Search and
// Refresh ask nothing of the server and Save says saving is not available, keeping what was
// typed.
class ExpenseController : public QObject
{
    Q_OBJECT
public:
    explicit ExpenseController(QObject *parent = nullptr);

    // The entry page, pushed by the list's "Add Expense".
    static constexpr QStringView entryPage = u"expense-entry";

    api::RecordList<ExpenseLineRow> lines;
    DateField fromDate{QStringLiteral("From"), rule::days(QDate(2022, 1, 1), QDate(2030, 12, 31))};
    DateField toDate{QStringLiteral("To"), rule::days(QDate(2022, 4, 1), QDate(2030, 12, 31))};
    FormGroup range{fromDate, toDate};

    DateField date{QStringLiteral("Date")};
    // The server lists no expense categories: nothing can be picked here yet.
    PickerField<CategoryModel> category{QStringLiteral("Category"), [](const CategoryModel &c) {
                                            return c.name.value_or(QString());
                                        }};
    TextField amount{QStringLiteral("Amount"), rule::hint(QStringLiteral("Amount")),
                     rule::filter(QStringLiteral("^\\d*\\.?\\d*$"))};
    TextField refNo{QStringLiteral("RefNo"), rule::hint(QStringLiteral("RefNo"))};
    TextField narration{QStringLiteral("Narration"), rule::hint(QStringLiteral("Narration"))};
    TextField amountPaid{QStringLiteral("Amount Paid"), rule::hint(QStringLiteral("0.0")),
                         rule::filter(QStringLiteral("^\\d*\\.?\\d*$"))};
    ChoiceField account{QStringLiteral("Account"), rule::hint(QStringLiteral("Account")),
                        rule::choices({{QStringLiteral("cash"), QStringLiteral("Cash")}})};
    FormGroup entry{date, category, amount, refNo, narration, amountPaid, account};

    static grid::RecordColumns<ExpenseLineRow> columns();
    // Sums of the table, for the totals under it.
    struct Totals
    {
        double qty = 0;
        double discount = 0;
        double saleAmount = 0;
        double net = 0;
    };
    Totals totals() const;

    // A range that is no range is refused with a message naming the field; otherwise the table
    // is read again (from nothing: no server keeps expenses).
    bool search();
    // A typed amount that is no number is refused by name; otherwise the note that saving is
    // not available, and what was typed stays.
    QCoro::Task<bool> saveHandler();
};
