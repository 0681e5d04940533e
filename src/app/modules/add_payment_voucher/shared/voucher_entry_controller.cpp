#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"

#include "app/core/event_hub.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/voucher_events.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace voucher_line {

double round4(double value)
{
    return decimal_sum::rounded(value, 4);
}

} // namespace voucher_line

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QDateTime atTheMinute(const QDateTime &moment)
{
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute()));
}

// The kind's latest vouchers at the selected location, as its list asks for its first page.
QCoro::Task<api::Result<QList<VoucherModel>>> latestOfKind(QString type)
{
    api::Query query{{u"voucherType"_s, type}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}};
    api::Result<api::Page<VoucherModel>> page =
        co_await MasterServices::getPaymentVouchersV2(std::move(query));
    if (!page)
        co_return page.error();
    co_return page->records;
}

// A voucher as the unanswered-save rule tells it: its cash or bank account, total and lines.
entry_save::Mark voucherMark(const VoucherModel &voucher, bool paysOut)
{
    entry_save::Mark mark;
    const QList<TransactionModel> lines =
        voucher.transactionLines.value_or(QList<TransactionModel>{});
    if (!lines.isEmpty()) {
        // A journal line names its account as both sides: either tells it.
        const std::optional<AccountModel> &own = paysOut ? lines.first().from : lines.first().to;
        mark.party = own ? own->id.value_or(QString()) : QString();
    }
    mark.total = voucher.finalTotal.value_or(0);
    mark.lines = lines.size();
    if (voucher.createdAt && voucher.createdAt->isValid())
        mark.createdAt = voucher.createdAt->dateTime();
    return mark;
}

// "The cost centres of line 2 come to 60.00, not 100.00": a split of the line that no longer
// comes to its amount, both to four decimals.
std::optional<QString> splitRefusal(const VoucherLine &line, qsizetype index, int decimals)
{
    const double amount = voucher_line::round4(line.amount.value);
    const auto check = [&](const QString &what,
                           const QList<double> &shares) -> std::optional<QString> {
        const double total = voucher_line::round4(decimal_sum::sum(shares));
        if (total == amount)
            return std::nullopt;
        return u"The "_s + what + u" of line "_s + QString::number(index + 1) + u" come to "_s +
               formatting::amount(total, decimals) + u", not "_s +
               formatting::amount(amount, decimals);
    };
    if (!line.costCentreLines.isEmpty()) {
        QList<double> shares;
        for (const transaction_model::CostCentreLine &s : line.costCentreLines)
            shares.append(s.amount.value_or(0));
        if (std::optional<QString> off = check(u"cost centres"_s, shares))
            return off;
    }
    // Bills may take less than the line (the rest is paid on account), never more.
    if (line.isBbbmEnabled.value_or(false) && line.bbbmLines) {
        QList<double> paid;
        for (const transaction_model::BbbmLine &b : *line.bbbmLines)
            paid.append(b.amountPaid);
        const double total = voucher_line::round4(decimal_sum::sum(paid));
        if (total > amount)
            return u"The bills of line "_s + QString::number(index + 1) + u" come to "_s +
                   formatting::amount(total, decimals) + u", more than "_s +
                   formatting::amount(amount, decimals);
    }
    if (line.isProjectWiseEnabled.value_or(false)) {
        QList<double> shares;
        for (const transaction_model::ProjectLine &p : line.projectLines)
            shares.append(p.amount.value_or(0));
        if (std::optional<QString> off = check(u"projects"_s, shares))
            return off;
    }
    return std::nullopt;
}

entry_save::Sending<VoucherModel> voucherSending(const VoucherKind &kind, bool edit)
{
    entry_save::Sending<VoucherModel> how;
    how.edit = edit;
    auto send = edit ? kind.patch : kind.post;
    how.send = [send](VoucherModel voucher) -> QCoro::Task<api::Result<VoucherModel>> {
        const QByteArray body = QByteArray::fromStdString(voucherModelToJson(voucher));
        const api::Result<bool> taken = co_await send(body);
        if (!taken)
            co_return taken.error();
        co_return voucher;
    };
    const bool paysOut = kind.paysOut;
    how.mark = [paysOut](const VoucherModel &v) { return voucherMark(v, paysOut); };
    const QString type = kind.type;
    how.latest = [type] { return latestOfKind(type); };
    how.nameOf = [](const VoucherModel &v) { return v.voucherNo.value_or(QString()); };
    how.words = {u"voucher"_s, kind.name.toLower(), kind.listName.toLower() + u" list"_s};
    return how;
}

} // namespace

const VoucherKind &VoucherKind::payment()
{
    static const VoucherKind kind{
        .type = u"payment"_s,
        .seriesType = u"Payment Voucher"_s,
        .name = u"Payment Voucher"_s,
        .paysOut = true,
        .addRights = {u"Add All Vouchers"_s, u"Add Payment Vouchers"_s},
        .editRights = {u"Edit All Vouchers"_s, u"Edit Payment Vouchers"_s},
        .largeTitle = u"Add New Payment"_s,
        .largeEditTitle = u"Edit Payment"_s,
        .smallTitle = u"Add Payment Voucher"_s,
        .smallEditTitle = u"Edit Payment Voucher"_s,
        .accountCaption = u"Payment Account"_s,
        .numberCaption = u"Voucher No (auto)"_s,
        .smallAccountCaption = u"To Account"_s,
        .accountMarked = true,
        .smallTotalTwoDecimals = false,
        .post = &MasterServices::postPaymentVoucher,
        .patch = &MasterServices::patchPaymentVoucher,
        .listName = u"Payments"_s,
    };
    return kind;
}

const VoucherKind &VoucherKind::journal()
{
    static const VoucherKind kind{
        .type = u"journal"_s,
        .seriesType = u"Journal Voucher"_s,
        .name = u"Journal Voucher"_s,
        .paysOut = true,
        .sides = true,
        .addRights = {u"Add All Vouchers"_s, u"Add Journals"_s},
        .editRights = {u"Edit All Vouchers"_s, u"Edit Journals"_s},
        .largeTitle = u"Add New Journal"_s,
        .largeEditTitle = u"Edit Journal"_s,
        .smallTitle = u"Add New Journal"_s,
        .smallEditTitle = u"Edit Journal"_s,
        .accountCaption = QString(),
        .numberCaption = u"Voucher No"_s,
        .smallAccountCaption = QString(),
        .accountMarked = false,
        .smallTotalTwoDecimals = true,
        .post = &MasterServices::postJournalVoucher,
        .patch = &MasterServices::updateJournalVoucher,
        .listName = u"Journals"_s,
    };
    return kind;
}

const VoucherKind &VoucherKind::receipt()
{
    static const VoucherKind kind{
        .type = u"receipt"_s,
        .seriesType = u"Receipt Voucher"_s,
        .name = u"Receipt Voucher"_s,
        .paysOut = false,
        .addRights = {u"Add All Vouchers"_s, u"Add Receipt Vouchers"_s},
        .editRights = {u"Edit All Vouchers"_s, u"Edit Receipt Vouchers"_s},
        .largeTitle = u"Add New Receipt"_s,
        .largeEditTitle = u"Edit Receipt"_s,
        .smallTitle = u"Add New Receipt"_s,
        .smallEditTitle = u"Edit Receipt"_s,
        .accountCaption = u"Payment Account"_s,
        // Read-only as the payment's: the server numbers every voucher, so nothing typed here
        // would be sent.
        .numberCaption = u"Voucher No"_s,
        .smallAccountCaption = u"From Account"_s,
        .accountMarked = false,
        .smallTotalTwoDecimals = true,
        .post = &MasterServices::postReceiptVoucher,
        .patch = &MasterServices::patchReceiptVoucher,
        .listName = u"Receipts"_s,
    };
    return kind;
}

VoucherEntryController::VoucherEntryController(const VoucherKind &kind, QObject *parent)
    : QObject(parent)
    , openedAt(atTheMinute(QDateTime::currentDateTime()))
    , paymentAccount(kind.accountCaption, accountName)
    , m_kind(kind)
{
    if (const SessionState *session = SessionState::instance())
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    paymentAccount.setRequired(kind.accountMarked);
    voucherNoController.setLabel(kind.numberCaption);
    // The kind's series at the selected location that the user's role allows; an edited
    // voucher's own series stays offered even when the role no longer lists it.
    m_offerSeries = offerVoucherSeries(this, voucherSeriesId, m_kind.seriesType, false, [this] {
        return editVoucher.voucherSeries.value_or(QString());
    });
}

VoucherEntryController::~VoucherEntryController()
{
    if (const std::function<void()> onClose = std::exchange(m_onClose, {}))
        onClose();
}

QStringList VoucherEntryController::getPermissions(const VoucherKind &kind, bool edit)
{
    return edit ? kind.editRights : kind.addRights;
}

void VoucherEntryController::start(bool edit, const std::optional<VoucherModel> &voucher,
                                   std::function<void()> onClose)
{
    m_onClose = std::move(onClose);
    if (edit && voucher) {
        isEdit = true;
        editVoucher = *voucher;
        const VoucherModel &v = editVoucher;
        dateController.load(v.date && v.date->isValid() ? atTheMinute(v.date->dateTime())
                                                        : openedAt);
        descriptionController.load(v.description.value_or(QString()));
        voucherNoController.load(v.voucherNo.value_or(QString()));
        const QList<TransactionModel> stored =
            v.transactionLines.value_or(QList<TransactionModel>{});
        if (!stored.isEmpty() && !m_kind.sides) {
            const std::optional<AccountModel> &own =
                m_kind.paysOut ? stored.first().from : stored.first().to;
            if (own)
                paymentAccount.load(*own);
        }
        // Restored as stored, in order, opening none of the line steps: an amount keeps the
        // digits it was saved with (10.125 stays 10.125), so saving the edit unchanged sends
        // what the server holds.
        QList<VoucherLine> restored;
        for (const TransactionModel &t : stored) {
            VoucherLine line;
            line.account = m_kind.paysOut ? t.to : t.from;
            if (m_kind.sides)
                line.side = t.type.value_or(voucher_line::debit.toString());
            line.amount = EntryFigure(t.amount.value_or(0));
            line.narration = t.narration.value_or(QString());
            line.isBbbmEnabled = t.isBbbmEnabled;
            line.bbbmLines = t.bbbmLines;
            line.isProjectWiseEnabled = t.isProjectWiseEnabled;
            line.projectLines = t.projectLines;
            line.costCentreLines = t.costCentreLines;
            restored.append(std::move(line));
        }
        lines.assign(restored);
        // The entry row starts where the last line left off: its account and side.
        if (m_kind.sides && !restored.isEmpty())
            entryLine.update([&](VoucherLine &row) {
                row.account = restored.last().account;
                row.side = restored.last().side;
            });
        m_offerSeries();
        voucherSeriesId.load(v.voucherSeries.value_or(QString()));
        return;
    }
    dateController.load(openedAt);
    const std::optional<VoucherSeriesModel> series = getVoucherSeriesHelper(m_kind.seriesType);
    voucherSeriesId.load(series ? series->id.value_or(QString()) : QString());
}

// ---- Lines

QCoro::Task<bool> VoucherEntryController::addNewLinetHandler()
{
    const VoucherLine typed = entryLine();
    if (!typed.account || typed.amount.text.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, u"Please select a account and amount"_s);
        co_return false;
    }
    if (!typed.amount.isNumber()) {
        snackbarV2(AlertType::error, entry_screen::notANumber(u"Amount"));
        co_return false;
    }
    // A journal line moves something from one side to the other: nothing is no line.
    if (m_kind.sides && !(typed.amount.value > 0)) {
        snackbarV2(AlertType::error, u"Please select a account and amount"_s);
        co_return false;
    }
    const double amount = typed.amount.value;
    const qsizetype index = lines.size();
    lines.append(typed);
    entryLine.update([](VoucherLine &row) {
        const std::optional<AccountModel> account = row.account;
        const QString side = row.side;
        row = VoucherLine{};
        row.account = account;
        row.side = side;
    });
    Q_EMIT lineAdded();
    if (lineSteps) {
        QPointer self(this);
        co_await lineSteps(index, amount, true);
        if (!self)
            co_return true;
    }
    co_return true;
}

QCoro::Task<> VoucherEntryController::editLinetHandler(qsizetype index)
{
    if (index < 0 || index >= lines.size() || !lineSteps)
        co_return;
    co_await lineSteps(index, lines.at(index).amount.value, false);
}

void VoucherEntryController::removeHandler(qsizetype index)
{
    if (index >= 0 && index < lines.size())
        lines.removeAt(index);
}

void VoucherEntryController::setLineAccount(qsizetype index, const AccountModel &account)
{
    if (index >= 0 && index < lines.size())
        lines.update([&](QList<VoucherLine> &all) { all[index].account = account; });
}

void VoucherEntryController::setLineAmount(qsizetype index, const QString &typed)
{
    if (index >= 0 && index < lines.size())
        lines.update(
            [&](QList<VoucherLine> &all) { all[index].amount = all[index].amount.typed(typed); });
}

void VoucherEntryController::setLineNarration(qsizetype index, const QString &typed)
{
    if (index >= 0 && index < lines.size())
        lines.update([&](QList<VoucherLine> &all) { all[index].narration = typed; });
}

void VoucherEntryController::setLineSide(qsizetype index, const QString &side)
{
    if (index >= 0 && index < lines.size())
        lines.update([&](QList<VoucherLine> &all) { all[index].side = side; });
}

void VoucherEntryController::setEntrySide(const QString &side)
{
    entryLine.update([&](VoucherLine &row) { row.side = side; });
}

void VoucherEntryController::setEntryAccount(const AccountModel &account)
{
    entryLine.update([&](VoucherLine &row) {
        // The entry row's cost-centre split was made for its account: another account drops it.
        if (!row.account || row.account->id != account.id)
            row.costCentreLines.clear();
        row.account = account;
    });
}

double VoucherEntryController::grandTotal() const
{
    QList<double> amounts;
    for (const VoucherLine &line : lines.get())
        amounts.append(line.amount.value);
    return decimal_sum::sum(amounts);
}

// The sides follow every keystroke, as the lines' total does; the save checks them again from
// the amounts as they will be sent.
double VoucherEntryController::totalCredit() const
{
    QList<double> amounts;
    for (const VoucherLine &line : lines.get())
        if (line.isCredit())
            amounts.append(line.amount.value);
    return decimal_sum::sum(amounts);
}

double VoucherEntryController::totalDebit() const
{
    QList<double> amounts;
    for (const VoucherLine &line : lines.get())
        if (!line.isCredit())
            amounts.append(line.amount.value);
    return decimal_sum::sum(amounts);
}

QString VoucherEntryController::totalText() const
{
    return formatting::amount(grandTotal(), decimalPoints);
}

QString VoucherEntryController::smallTotalText() const
{
    // A receipt's is followed by a blank; a journal's, debits and credits together, is not.
    if (!m_kind.smallTotalTwoDecimals)
        return totalText();
    const QString amount = formatting::amount(grandTotal(), 2);
    return m_kind.sides ? amount : amount + u' ';
}

QString VoucherEntryController::currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(u"₹"_s) : u"₹"_s;
}

QString VoucherEntryController::amountCaption() const
{
    const SessionState *session = SessionState::instance();
    const QString shortName = session ? session->currency().shortName.value_or(u"INR"_s) : u"INR"_s;
    return (m_kind.sides ? u"Amount ("_s : u"Amount("_s) + shortName + u".)"_s;
}

QString VoucherEntryController::largeTitle() const
{
    return isEdit() ? m_kind.largeEditTitle : m_kind.largeTitle;
}

QString VoucherEntryController::smallTitle() const
{
    return isEdit() ? m_kind.smallEditTitle : m_kind.smallTitle;
}

// ---- Saving

std::optional<VoucherModel> VoucherEntryController::buildVoucher(QString *refusal) const
{
    const auto refuse = [refusal](QString text) {
        *refusal = std::move(text);
        return std::nullopt;
    };
    if (isLoading())
        return refuse(u"Please wait while loading"_s);
    const std::optional<AccountModel> &own = paymentAccount();
    if (m_kind.sides) {
        if (lines.isEmpty())
            return refuse(u"Please select a account and amount"_s);
        // Each side as it will be sent, its lines rounded first: what balances here balances on
        // the server, and a total computed from the last Enter can never slip through.
        QList<double> debit, credit;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const VoucherLine &line = lines.at(i);
            if (!line.amount.isNumber())
                return refuse(entry_screen::lineRefusal(u"Amount", i));
            (line.isCredit() ? credit : debit).append(voucher_line::round4(line.amount.value));
        }
        if (voucher_line::round4(decimal_sum::sum(debit)) !=
            voucher_line::round4(decimal_sum::sum(credit)))
            return refuse(u"Total Credit and Debit amounts should be equal"_s);
    } else if (!own || own->id.value_or(QString()).isEmpty() || lines.isEmpty()) {
        return refuse(u"Please select a payment account"_s);
    }
    const QDateTime date = dateController();
    if (!date.isValid()) {
        // A date typed in part asks for the rest; a whole one that is no real moment (the 31st
        // of February) is named, and nothing goes out.
        if (dateController.entryText().trimmed().size() < 16)
            return refuse(u"Please enter a date and time"_s);
        return refuse(u"Enter a valid date and time in Date"_s);
    }
    QList<TransactionModel> sent;
    QList<double> amounts;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const VoucherLine &line = lines.at(i);
        // A lone "." would go out as a silent 0: the line is named instead.
        if (!line.amount.isNumber())
            return refuse(entry_screen::lineRefusal(u"Amount", i));
        // A split made before the line's amount was changed no longer tells where the amount
        // went: the line is named until its split is made again.
        if (const std::optional<QString> off = splitRefusal(line, i, decimalPoints))
            return refuse(*off);
        TransactionModel t;
        t.amount = voucher_line::round4(line.amount.value);
        if (m_kind.sides) {
            // A journal line names its account on both sides and its side in `type`.
            t.name = line.account ? line.account->name.value_or(QString()) : QString();
            t.type = line.side;
            t.from = line.account;
            t.to = line.account;
        } else {
            t.name = own->name;
            t.from = m_kind.paysOut ? own : line.account;
            t.to = m_kind.paysOut ? line.account : own;
        }
        t.narration = line.narration;
        t.isBbbmEnabled = line.isBbbmEnabled.value_or(false);
        t.bbbmLines = line.bbbmLines.value_or(QList<transaction_model::BbbmLine>{});
        if (!m_kind.sides) {
            t.isProjectWiseEnabled = line.isProjectWiseEnabled.value_or(false);
            t.projectLines = line.projectLines;
        }
        t.costCentreLines = line.costCentreLines;
        if (!m_kind.sides || !line.isCredit())
            amounts.append(*t.amount);
        sent.append(std::move(t));
    }
    VoucherModel voucher;
    if (isEdit())
        voucher.id = editVoucher.id;
    voucher.location = api::selectedLocationId();
    voucher.description = descriptionController();
    voucher.date = DateTimeValue::local(atTheMinute(date));
    // The sum of the amounts as sent, so the voucher's total is always its lines' total (a
    // journal's: its debits, which its credits equal).
    voucher.finalTotal = voucher_line::round4(decimal_sum::sum(amounts));
    voucher.transactionLines = sent;
    voucher.voucherSeries = voucherSeriesId();
    return voucher;
}

QCoro::Task<bool> VoucherEntryController::saveHandler()
{
    const bool editing = isEdit();
    entry_save::Save<VoucherModel> save;
    save.build = [this](QString *refusal) { return buildVoucher(refusal); };
    save.sending = voucherSending(m_kind, editing);
    save.sending.askOpen = askOpenSaved;
    save.sending.askAgain = askCheckAgain;
    save.announce = [editing](const entry_save::Sent<VoucherModel> &sent) {
        EventHub::publish(VoucherSavedEvent{sent.document, editing});
    };
    save.message = m_kind.name + (editing ? u" has been updated"_s : u" has been saved"_s);
    const std::optional<entry_save::Sent<VoucherModel>> sent =
        co_await entry_save::save(this, isLoading, m_unanswered, std::move(save));
    co_return sent.has_value();
}
