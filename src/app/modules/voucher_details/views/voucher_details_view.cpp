#include "app/modules/voucher_details/views/voucher_details_view.h"

#include "app/helpers/location_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_receipt.h"
#include "app/modules/voucher_details/controllers/voucher_details_controller.h"
#include "app/utils/formatting.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;

QString fixed2(std::optional<double> value)
{
    return value ? formatting::amount(*value, 2) : QString();
}

QString nameOf(const std::optional<AccountModel> &account)
{
    return account ? account->name.value_or(QString()) : QString();
}

QString dayText(const VoucherModel &v, QStringView pattern)
{
    return v.date && v.date->isValid() ? formatting::date(v.date->dateTime().toLocalTime(), pattern)
                                       : QString();
}

QString addedBy(const VoucherModel &v)
{
    return v.addedBy && v.addedBy->name ? *v.addedBy->name : u"N/A"_s;
}

// 500 reads "500.0", 1234.5 "1234.5": the shortest text that reads back as the amount.
QString shortestAmount(std::optional<double> value)
{
    if (!value)
        return {};
    QString text = QString::number(*value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

// The account a line's row names: a payment's receiving account, any other voucher's paying.
QString particulars(const VoucherModel &v, const TransactionModel &line)
{
    return v.type == u"payment" ? nameOf(line.to) : nameOf(line.from);
}

// The closing entry's account: a payment's paying account, a receipt's receiving one.
QString counterAccount(const VoucherModel &v)
{
    const QString kind = v.type.value_or(QString()).toLower();
    const QList<TransactionModel> lines = v.transactionLines.value_or(QList<TransactionModel>());
    if (lines.isEmpty())
        return {};
    if (kind == u"payment")
        return nameOf(lines.first().from);
    if (kind == u"receipt")
        return nameOf(lines.first().to);
    return {};
}

} // namespace

VoucherDetailsView::VoucherDetailsView(QWidget *parent)
    : DetailPage(u"Vocuher #"_s, parent)
    , m_controller(controller<VoucherDetailsController>())
{
    VoucherDetailsController *c = m_controller;
    setObjectName(u"voucherDetails"_s);
    setDefaultFocus(this);
    bindRecord(c->voucher, {.emptyText = u"No voucher to show: it was opened without its id"_s});
    // Nothing to act on until a voucher came.
    const auto loaded = [c] { return Guard{.hidden = !c->voucher.hasLoaded()}; };
    const auto type = [c] { return c->voucher().type.value_or(QString()); };
    setActions({
        {u"Edit"_s, u"edit"_s, bar | sheet, loaded, [c, type] { c->editButtonHandler(type()); }},
        {u"Print"_s, u"print"_s, bar | sheet, loaded, [this, c] { c->printHandler(this); }},
        {u"Print V2"_s, u"print"_s, bar, loaded, [c] { pushVoucherReceipt(c->voucher()); }},
        {u"Delete"_s,
         u"delete"_s,
         bar | sheet,
         loaded,
         {},
         [c, type] { return c->deleteHandler(type()); }},
    });
    BusyOverlay::follow(body(), c->isDeleting);
    setBuilder([this, c](DetailPage &page, bool small) {
        setTitle(small ? u"Voucher"_s
                       : u"Vocuher #"_s + c->voucher().voucherNo.value_or(QString()));
        small ? buildSmall(page) : buildLarge(page);
    });
}

QString VoucherDetailsView::billsText(const TransactionModel &line)
{
    QStringList parts;
    for (const transaction_model::BbbmLine &bill :
         line.bbbmLines.value_or(QList<transaction_model::BbbmLine>()))
        parts.append(bill.voucherNo + u": "_s + formatting::amount(bill.amountPaid, 2));
    return parts.join(u',');
}

QString VoucherDetailsView::projectsText(const TransactionModel &line)
{
    QStringList parts;
    for (const transaction_model::ProjectLine &share : line.projectLines)
        parts.append((share.project ? share.project->name.value_or(QString()) : QString()) +
                     u": "_s + fixed2(share.amount));
    return parts.join(u',');
}

QString VoucherDetailsView::linesHeading(const VoucherModel &voucher)
{
    const QString kind = voucher.type.value_or(QString()).toLower();
    QString word;
    if (kind == u"payment")
        word = u"Payment"_s;
    else if (kind == u"receipt")
        word = u"Receipt"_s;
    else if (kind == u"journal")
        word = u"Journal"_s;
    return word + u" Voucher"_s;
}

QList<QStringList> VoucherDetailsView::lineRows(const VoucherModel &v, bool bills)
{
    const QString type = v.type.value_or(QString());
    const QString kind = type.toLower();
    const int columns = bills ? 6 : 5;
    QList<QStringList> rows;
    for (const TransactionModel &line : v.transactionLines.value_or(QList<TransactionModel>())) {
        QStringList row{particulars(v, line), line.narration.value_or(QString())};
        if (bills)
            row.append(billsText(line));
        row.append(projectsText(line));
        row.append(VoucherDetailsController::isTypeDebit(line, type) ? fixed2(line.amount)
                                                                     : QString());
        row.append(VoucherDetailsController::isTypeCredit(line, type) ? fixed2(line.amount)
                                                                      : QString());
        rows.append(row);
        for (const transaction_model::CostCentreLine &centre : line.costCentreLines) {
            QStringList split{
                (centre.costCentre ? centre.costCentre->name.value_or(QString()) : QString()) +
                    u" > "_s + shortestAmount(centre.amount),
                centre.narration.value_or(QString())};
            while (split.size() < columns)
                split.append(QString());
            rows.append(split);
        }
    }
    QStringList closing;
    if (type == u"journal") {
        for (int i = 0; i < columns; ++i)
            closing.append(QString());
    } else {
        closing.append(counterAccount(v));
        while (closing.size() < columns - 2)
            closing.append(QString());
        closing.append(kind == u"receipt" ? fixed2(v.finalTotal) : QString());
        closing.append(kind == u"payment" ? fixed2(v.finalTotal) : QString());
    }
    rows.append(closing);
    return rows;
}

void VoucherDetailsView::buildLarge(DetailPage &page)
{
    VoucherDetailsController *c = m_controller;
    const VoucherModel &v = c->voucher();
    Field narrationField{u"Narration"_s, v.description.value_or(u"N/A"_s)};
    narrationField.maxLines = 2;
    Field account{c->debitAccountTypeName(), c->accountName()};
    account.maxLines = 2;
    page.addFields(
        {{u"Basic Information"_s,
          {{{u"Voucher No"_s, v.voucherNo.value_or(QString())},
            {u"Date"_s, dayText(v, u"dd-MM-yyyy hh:mm a")}},
           {{u"Reference No"_s, u"N/A"_s},
            {u"Type"_s, v.type.value_or(QString()).toUpper(), &ThemeRoles::primary}}},
          3},
         {u"Additional Information"_s,
          {{{u"GST Type"_s, u"N/A"_s},
            {u"Added By"_s, addedBy(v)},
            {u"Mode"_s, c->voucherMode(), &ThemeRoles::primary}},
           {{u"Location"_s, getLocationNameFromId(v.location.value_or(QString())),
             &ThemeRoles::primary},
            {u"Deposit Account"_s, u"N/A"_s},
            narrationField}},
          5},
         {u"Final"_s,
          {{account, {}}, {{}, {u"Total Amount"_s, fixed2(v.finalTotal), &ThemeRoles::primary}}},
          3}});

    page.addHeading(linesHeading(v));
    const bool bills = isZOZEnabled();
    Table table;
    table.headers = {u"Particulars"_s, u"Narration"_s};
    if (bills)
        table.headers.append(u"ZOZ"_s);
    table.headers.append({u"Project"_s, u"Debit"_s, u"Credit"_s});
    table.stretch = c->getTableColumnWidth();
    for (const QStringList &row : lineRows(v, bills)) {
        QList<Field> cells;
        for (const QString &text : row)
            cells.append({QString(), text});
        table.rows.append(cells);
    }
    page.addTable(std::move(table));

    if (v.type == u"journal") {
        const auto amount = [c](double value) {
            return formatting::amount(value, c->decimalPoints);
        };
        auto *grid = new QGridLayout;
        const QList<std::pair<QString, QString>> totals{
            {u"Debit Total ("_s + QString::number(c->totalDebitItem()) + u") item "_s,
             amount(c->getTotalDebitAmount())},
            {u"Credit Total ("_s + QString::number(c->totalCreditItem()) + u") item "_s,
             amount(c->getTotalCreditAmount())},
            {u"Total Amount"_s, v.finalTotal ? amount(*v.finalTotal) : QString()}};
        for (int i = 0; i < int(totals.size()); ++i) {
            CustomText::Style look = CustomText::style(14, i == 2 ? 600 : 500, Qt::AlignRight, 1);
            if (i == 2)
                look.color = ThemeHelper::roles().success;
            auto *caption = new CustomText(totals[i].first, CustomText::style(14, 500));
            caption->setObjectName(u"journalCaption"_s);
            auto *figure = new CustomText(totals[i].second, look);
            figure->setObjectName(u"journalTotal"_s);
            grid->addWidget(caption, i, 0);
            grid->addWidget(figure, i, 1);
        }
        QWidget *block = ui::widget(grid);
        block->setObjectName(u"journalTotals"_s);
        block->setFixedWidth(500);
        page.addBlock(block, Qt::AlignRight);
    }
}

void VoucherDetailsView::buildSmall(DetailPage &page)
{
    VoucherDetailsController *c = m_controller;
    const VoucherModel &v = c->voucher();
    page.addFields({{u"Basic Info"_s,
                     {{{u"Voucher No :"_s, v.voucherNo.value_or(QString())},
                       {u"Date :"_s, dayText(v, u"dd-MM-yyyy")},
                       {u"Reference No :"_s, u"N/A"_s},
                       {u"Type :"_s, v.type.value_or(QString()).toUpper(), &ThemeRoles::primary}}}},
                    {u"Additional Info"_s,
                     {{{u"GST Type :"_s, u"N/A"_s},
                       {u"Added By :"_s, addedBy(v)},
                       {u"Mode :"_s, c->voucherMode(), &ThemeRoles::primary},
                       {u"Deposit Account :"_s, u"N/A"_s},
                       {u"Location :"_s, getLocationNameFromId(v.location.value_or(QString())),
                        &ThemeRoles::primary},
                       {u"Narration :"_s, v.description.value_or(u"N/A"_s)}}}},
                    {u"Final"_s,
                     {{{c->debitAccountTypeName(), c->accountName()},
                       {u"Total Amount"_s, fixed2(v.finalTotal), &ThemeRoles::primary}}}}});

    page.addHeading(linesHeading(v));
    const bool bills = isZOZEnabled();
    const QString type = v.type.value_or(QString());
    for (const TransactionModel &line : v.transactionLines.value_or(QList<TransactionModel>())) {
        QList<Field> lines{{u"Narration:"_s, line.narration.value_or(u"N/A"_s)}};
        if (bills)
            lines.append({u"ZOZ:"_s, billsText(line)});
        lines.append({u"Project:"_s, projectsText(line)});
        lines.append({u"Debit :"_s, VoucherDetailsController::isTypeDebit(line, type)
                                        ? fixed2(line.amount)
                                        : QString()});
        lines.append({u"Credit :"_s, VoucherDetailsController::isTypeCredit(line, type)
                                         ? fixed2(line.amount)
                                         : QString()});
        page.addCard({.title = particulars(v, line), .lines = lines, .folds = true});
    }
    if (type != u"journal") {
        const QString kind = type.toLower();
        QList<Field> lines{{u"Narration:"_s, u"N/A"_s}};
        if (bills)
            lines.append({u"ZOZ:"_s, u"N/A"_s});
        lines.append({u"Project:"_s, u"N/A"_s});
        lines.append({u"Debit :"_s, kind == u"receipt" ? fixed2(v.finalTotal) : QString()});
        lines.append({u"Credit :"_s, kind == u"payment" ? fixed2(v.finalTotal) : QString()});
        page.addCard({.title = counterAccount(v), .lines = lines, .folds = true});
    }
}
