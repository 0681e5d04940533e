#pragma once

#include "app/data/models/sale_model.h"
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/helpers/tax_helper.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// What the sales import makes of a workbook, apart from the screen and the server: the column
// letters its first rows offer, what each data row holds, and the sale a row becomes. Pure, so
// that it runs anywhere and is tested without a session.
namespace sale_rows {

// The letters of every column that holds a cell in the first row of a sheet, sheet by sheet,
// left to right, each once ("A", "B", "D", then "E" of the next sheet).
QStringList headerLetters(const QList<ImportedSheet> &sheets);
// The 0-based column of letters read as base 26 with A = 1 ("A" 0, "AA" 26); nothing for a text
// that is not letters.
std::optional<int> columnOf(const QString &letters);

// One data row as the import reads it.
struct Row
{
    enum class Kind {
        // Neither a customer nor a number, or a customer without a quantity: passed over.
        skipped,
        // A customer and a quantity that is no number (a text, a date, a truth value).
        missingQuantity,
        // A number without a customer.
        missingData,
        usable,
    };
    Kind kind = Kind::skipped;
    // The row as a spreadsheet program numbers it (the first data row is 2), sheet by sheet.
    int line = 0;
    QString customer;
    double quantity = 0;
};

// Every data row of every sheet (row 1 of each is its header), in order. A number is a cell
// holding one, also the last value of a formula; `csv` counts a text that reads as a finite
// number as one too, since a csv file carries no numbers of its own. A number that is not finite
// is no quantity.
QList<Row> readRows(const QList<ImportedSheet> &sheets, int customerColumn, int quantityColumn,
                    bool csv);

// What a row's sale is made with, taken from the screen and the session once per generation.
struct Settings
{
    QString business;
    QString location;
    std::optional<QString> financialYear;
    std::optional<DayRegisterModel> dayRegister;
    QString voucherSeries;
    QString gstType;          // "", "LGST", "IGST" or "Domestic"
    QString taxTreatmentMode; // "Inclusive" or "Exclusive"
    TaxHelpers::Regime regime;
    QDate day;
    // The hour and minute of the sales; seconds are 0.
    QTime time;
};

// The one line of a row's sale: the product's price stated the way the screen's tax treatment
// says, its tax for the quantity.
sale_model::ItemLine getItemLine(const ProductModel &product,
                                 const ProductVariationModel &variation, double quantity,
                                 const Settings &settings);

// Why a row's sale could not be made, for the screen to say.
enum class Refusal { none, noLines, noCustomer, nothingKept };

struct Built
{
    std::optional<SaleModel> sale;
    Refusal refusal = Refusal::none;
};

// The sale of a row: lines whose quantity is above 0 recomputed for the tax type, the tax block
// with one summary per tax code and rate and its tax lines per rate (SGST and CGST halves under
// LGST), the totals, and what every sale of the import shares.
Built getSaleModel(const SaleModel &rowSale, const Settings &settings);

} // namespace sale_rows
