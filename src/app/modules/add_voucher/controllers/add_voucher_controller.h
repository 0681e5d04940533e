#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "app/modules/add_payment_voucher/shared/bill_wise_entry.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// One receipt from a party, or one payment to it, made from whatever page the user is on: a
// single line between the party and a cash or bank account, which may settle the party's open
// bills and be split over projects. Holds no widget: the side dialog shows these values and
// calls these handlers.
class AddVoucherController : public QObject
{
    Q_OBJECT
public:
    enum Kind { payment = 0, receipt = 1 };
    using ProjectLine = transaction_model::ProjectLine;

    explicit AddVoucherController(QObject *parent = nullptr);
    // Runs the opener's function, once, however the dialog closed.
    ~AddVoucherController() override;

    // The opening's arguments; the first fetch of the kind's bills starts.
    void setDataOnInit(int kind, const std::optional<AccountModel> &party, QString voucherId,
                       QString projectId, std::function<void()> onClosed = {});

    // ---- State
    // A fetch of bills or the post is running: a save waits for it.
    BusyCount isLoading;
    Rx<bool> ignoreUsageAlert{false};
    Rx<int> voucherKind{payment};
    int decimalPoints = 2;
    QString voucherId;
    QString projectId;

    // Never sent: the server numbers the voucher in its series.
    TextField voucherNoController{QStringLiteral("Voucher No (auto)"),
                                  rule::filter(QStringLiteral("^\\d*$"))};
    DateTimeField dateController{QStringLiteral("Date"), rule::required};
    PickerField<AccountModel> paymentAccount{QStringLiteral("Payment Account"), &accountName,
                                             rule::marked};
    // The party ("Account"), chosen in the dialog only when it was opened as a payment.
    PickerField<AccountModel> partyAccount{QStringLiteral("Account"), &accountName, rule::marked};
    // Kept as typed: the line carries the amount exactly as entered.
    TextField amountController{QStringLiteral("Amount"), rule::marked,
                               rule::filter(QStringLiteral("^\\d*\\.?\\d*$"))};
    TextField narrationController{QStringLiteral("Narration")};

    // The current kind's open bills, oldest first, each with what this voucher gives it.
    RxList<PendingBill> pendingBills;
    RxList<ProjectLine> projectLines;
    std::optional<ProjectModel> selectedProject;
    // The project entry row's amount, as typed.
    Rx<QString> projectAmount;
    // The entry row as its table shows it: the chosen project and the typed amount.
    Rx<ProjectLine> projectEntry;
    // The line of the last save attempt: its bills' amounts come back after a refused post.
    std::optional<TransactionModel> transactionLine;

    // ---- Bills
    // A kind's tab: its bills are asked for again (the other kind's are not shown meanwhile).
    void setKind(int kind);
    // Asks the server for the party's open bills of the current kind. Only the latest fetch
    // applies; a party without an id asks nothing.
    QCoro::Task<> getPendingDuesList();
    void setPaying(qsizetype index, const QString &typed);
    // What the bills are given, added up (blank is 0).
    double amountUsedZoz() const;
    // Spreads the amount over the bills oldest first, each up to its due.
    void autoFillZoz();
    // "Remaining 700.0 of 1000.0".
    QString billRemainingText() const;

    // ---- Projects
    void chooseProject(const std::optional<ProjectModel> &project);
    void setProjectAmount(const QString &typed);
    // What the chosen project is offered: the amount the other projects leave.
    void projectAmountHandler();
    bool addProjectWiseLineHandler();
    void removeProjectHandler(qsizetype index);
    double amountUsedProject() const;
    QString projectRemainingText() const;

    // ---- Saving
    // The number in "Amount"; none when its text is no number (blank is 0).
    std::optional<double> amount() const;
    // The voucher as it would be sent, or none with the refusal told.
    std::optional<VoucherModel> buildVoucher();
    // Posts it; true once the server took it (the dialog then closes).
    QCoro::Task<bool> saveHandler();

    QString savedMessage() const;

Q_SIGNALS:
    // The voucher was saved: the dialog closes.
    void saved();
    // The entry row's project was taken as a line: the keys go back to its picker.
    void projectLineAdded();

private:
    static QString accountName(const AccountModel &account)
    {
        return account.name.value_or(QString());
    }
    QString partyId() const;
    void showProjectEntry();
    QString savedPaying(const std::optional<QString> &billId) const;

    std::function<void()> m_onClosed;
    // The bills each kind last showed: those the server no longer sends stay listed in front.
    QList<PendingBill> m_lastOf[2];
    quint64 m_fetch = 0;
    // The party whose bills are listed.
    QString m_partyShown;
};
