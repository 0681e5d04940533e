#include "app/modules/expense_report/controllers/expense_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/report_frame/report_columns.h"

using namespace Qt::StringLiterals;

namespace {

const QString amountPattern = u"#,###.##"_s;

QCoro::Task<api::Result<QList<VoucherModel>>> loadExpenses(api::Query query)
{
    using report_frame::queryValue;
    return ReportsServices::getExpenses(queryValue(query, u"from"_s), queryValue(query, u"to"_s));
}

grid::GridColumn amountColumn(Qt::Alignment alignment)
{
    grid::GridColumn amount =
        report_frame::figureColumn(u"Amount"_s, u"amount"_s, 0, amountPattern, true);
    amount.alignment = alignment;
    amount.textColor = &ThemeRoles::success;
    amount.footerColor = &ThemeRoles::success;
    // The cell reads the plain decimal; the pattern keeps the footer's and the workbook's
    // figures with their two places.
    amount.pieces = [](const void *record, const QString &) -> QList<grid::CellPiece> {
        const auto *voucher = static_cast<const VoucherModel *>(record);
        if (!voucher)
            return {};
        return {grid::CellPiece::label(
            ExpenseReportController::plainDecimal(voucher->finalTotal.value_or(0)),
            ThemeHelper::roles().success)};
    };
    return amount;
}

grid::GridValue amountOf(const VoucherModel &v)
{
    return grid::gridValue(v.finalTotal.value_or(0));
}

grid::GridValue dateOf(const VoucherModel &v)
{
    return v.date ? grid::gridValue(v.date->toLocal().dateTime().toString(u"dd-MM-yyyy"_s))
                  : grid::GridValue();
}

grid::GridValue narrationOf(const VoucherModel &v)
{
    return grid::gridValue(v.description.value_or(u"N/A"_s));
}

grid::GridValue numberOf(const VoucherModel &v)
{
    return v.voucherNo ? grid::gridValue(*v.voucherNo) : grid::GridValue();
}

grid::GridColumn serial(double width, bool pixels)
{
    grid::GridColumn sn = grid::serialColumn(width);
    sn.title = u"S.No"_s;
    sn.minWidth = width;
    sn.widthInPixels = pixels;
    sn.frozen = true;
    return sn;
}

} // namespace

const QStringList ExpenseReportController::viewPermissions{u"View All Reports"_s,
                                                           u"View DSR/DSEP"_s};

ExpenseReportController::ExpenseReportController(QObject *parent)
    : ExpenseReportController(QDate::currentDate(), parent)
{}

ExpenseReportController::ExpenseReportController(QDate today, QObject *parent)
    : ReportFrameController(today, parent)
    , expenses(&loadExpenses, api::FailureToast::followedBy(reports_failures::expenses))
    , selectedAccountGroup(u"Group"_s,
                           [](const AccountGroupModel &g) { return g.name.value_or(QString()); })
{
    setFilterForm(FormGroup{selectedAccountGroup, period});
    setResetRule({.emptiesPeriod = true});
}

void ExpenseReportController::resetOwnFilters()
{
    selectedAccountGroup.reset();
}

api::Query ExpenseReportController::query() const
{
    return {{u"from"_s, fromDate()}, {u"to"_s, toDate()}};
}

void ExpenseReportController::getReports()
{
    expenses.setParams(query());
}

std::optional<QString> ExpenseReportController::accountNames(const VoucherModel &voucher,
                                                             bool debit)
{
    if (!voucher.transactionLines || voucher.transactionLines->isEmpty())
        return std::nullopt;
    QStringList names;
    for (const TransactionModel &line : *voucher.transactionLines) {
        const std::optional<AccountModel> &account = debit ? line.to : line.from;
        names.append(account ? account->name.value_or(QString()) : QString());
    }
    return names.join(u", "_s);
}

QString ExpenseReportController::plainDecimal(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

grid::RecordColumns<VoucherModel> ExpenseReportController::getTableHead()
{
    using namespace report_frame;
    using V = VoucherModel;
    grid::RecordColumns<V> c;
    c.add(serial(20, false));
    grid::GridColumn date = textColumn(u"Date"_s, u"date"_s, 40, false, grid::FooterKind::label);
    date.minWidth = 40;
    c.add(date, dateOf);
    // Voucher numbers such as "PV/001" are texts: shown, sorted and filtered as written.
    c.add(textColumn(u"Voucher No"_s, u"voucherNo"_s, 0), numberOf);
    c.add(textColumn(u"Type"_s, u"type"_s, 0), [](const V &v) {
        return v.type ? grid::gridValue(v.type->toUpper()) : grid::GridValue();
    });
    c.add(textColumn(u"Dr Account"_s, u"drAccount"_s, 0), [](const V &v) {
        const std::optional<QString> names = accountNames(v, true);
        return names ? grid::gridValue(*names) : grid::GridValue();
    });
    c.add(textColumn(u"Cr Account"_s, u"crAccount"_s, 0), [](const V &v) {
        const std::optional<QString> names = accountNames(v, false);
        return names ? grid::gridValue(*names) : grid::GridValue();
    });
    c.add(textColumn(u"Narration"_s, u"narration"_s, 0), narrationOf);
    c.add(amountColumn(Qt::AlignRight), amountOf);
    return c;
}

grid::RecordColumns<VoucherModel> ExpenseReportController::getTableHeadMobile()
{
    using namespace report_frame;
    const auto pixels = [](grid::GridColumn column, double width) {
        column.width = width;
        column.minWidth = width;
        column.widthInPixels = true;
        return column;
    };
    grid::RecordColumns<VoucherModel> c;
    c.add(serial(100, true));
    c.add(pixels(textColumn(u"Date"_s, u"date"_s, 0, false, grid::FooterKind::label), 150), dateOf);
    c.add(pixels(textColumn(u"Voucher No"_s, u"voucherNo"_s, 0), 120), numberOf);
    c.add(pixels(textColumn(u"Narration"_s, u"narration"_s, 0), 120), narrationOf);
    c.add(pixels(amountColumn(Qt::AlignCenter), 120), amountOf);
    return c;
}

report_frame::Look ExpenseReportController::look()
{
    return {.title = u"Expense Report"_s,
            .paging = report_frame::Paging::paged,
            .exports = {.excelTitle = u"Expense Report"_s,
                        .totalFields = {u"amount"_s},
                        .pdfTitle = u"Expense Report"_s}};
}
