#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/models/account_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/entry_save.h"
#include "app/modules/add_payment_voucher/shared/voucher_line.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

// What tells a payment voucher's entry from a receipt's: one value per kind, the entry core
// reads nothing else of it.
struct VoucherKind
{
    QString type;       // "payment", "receipt": the voucher lists' and the look-up's key
    QString seriesType; // "Payment Voucher": the series a new voucher is numbered in
    QString name;       // "Payment Voucher": the messages' subject
    // The voucher's own account pays out (a payment: it is each line's `from`), else it receives
    // (a receipt: each line's `to`, the line's account paying).
    bool paysOut = true;
    // A journal: no cash or bank account of its own, each line debits or credits its account,
    // and the two sides must balance.
    bool sides = false;
    QStringList addRights;
    QStringList editRights;
    QString largeTitle, largeEditTitle, smallTitle, smallEditTitle;
    QString accountCaption;      // the large layout's "Payment Account"
    QString numberCaption;       // "Voucher No (auto)", "Voucher No"
    QString smallAccountCaption; // "To Account", "From Account"
    bool accountMarked = true;   // the large layout marks the account required
    // The small layout's total at two decimals and a blank, not the business's decimals.
    bool smallTotalTwoDecimals = false;
    std::function<QCoro::Task<api::Result<bool>>(QByteArray)> post;
    std::function<QCoro::Task<api::Result<bool>>(QByteArray)> patch;
    // "Payments", "Receipts": the list the unanswered-save look-up names.
    QString listName;

    static const VoucherKind &payment();
    static const VoucherKind &receipt();
    static const VoucherKind &journal();
};

// The entry of a payment or a receipt voucher: the cash or bank account, the date, series and
// narration, and a line per account on the other side, typed in the entry row at the table's
// foot. Holds no widget: both layouts show these values and call these handlers. A line's
// splits come from its steps (project, bills, cost centres), which the entry is given; without
// them a line is added as typed.
class VoucherEntryController : public QObject
{
    Q_OBJECT
public:
    explicit VoucherEntryController(const VoucherKind &kind, QObject *parent = nullptr);
    // Runs the opener's function, once, whether the voucher was saved or not.
    ~VoucherEntryController() override;

    const VoucherKind &kind() const { return m_kind; }
    // Either right of the pair: to add a voucher of the kind, or to edit one.
    static QStringList getPermissions(const VoucherKind &kind, bool edit);
    QStringList permissions() const { return getPermissions(m_kind, isEdit()); }

    // The start from the route's arguments: a saved voucher to edit, or a new one numbered in
    // the default series of the kind; `onClose` is the opener's.
    void start(bool edit, const std::optional<VoucherModel> &voucher,
               std::function<void()> onClose);
    // The same from the arguments of the kind's route (a payment's, a receipt's, a journal's):
    // none is a new voucher.
    template<typename Arguments>
    void onInit(const std::optional<Arguments> &arguments)
    {
        if (arguments)
            start(arguments->isEdit, arguments->voucher, arguments->onClose);
        else
            start(false, std::nullopt, {});
    }

    // ---- State
    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    int decimalPoints = 2;
    // When the screen opened, to the minute: a new voucher's date.
    QDateTime openedAt;
    VoucherModel editVoucher;

    DateTimeField dateController{QStringLiteral("Date"), rule::required};
    ChoiceField voucherSeriesId{QStringLiteral("Voucher Series"),
                                rule::hint(QStringLiteral("Select Voucher Series"))};
    // Shows an edited voucher's number; nothing typed there is sent (the server numbers).
    TextField voucherNoController{QStringLiteral("Voucher No (auto)"), rule::readOnly};
    TextField descriptionController{QStringLiteral("Narration")};
    PickerField<AccountModel> paymentAccount;

    RxList<VoucherLine> lines;
    // The entry row: the line being typed, not yet among the lines.
    Rx<VoucherLine> entryLine;

    // The line's steps after it was added or edited (its project split, then its bills), and
    // the cost-centre split of a row (footLine for the entry row) when its amount is completed,
    // true when the keys go on to the row's narration (false: they stay on the amount). Unset:
    // no step (voucher_line_steps gives them).
    std::function<QCoro::Task<>(qsizetype line, double amount, bool adding)> lineSteps;
    std::function<QCoro::Task<bool>(qsizetype line)> costCentreStep;

    // ---- Lines
    // Adds the entry row as a line and clears its amount and narration (its account stays for
    // the next line), then runs the line's steps; false with the reason told when the row has
    // no account or no amount, or an amount that is no number.
    QCoro::Task<bool> addNewLinetHandler();
    // A line edited in place: its steps again.
    QCoro::Task<> editLinetHandler(qsizetype index);
    void removeHandler(qsizetype index);
    void setLineAccount(qsizetype index, const AccountModel &account);
    void setLineAmount(qsizetype index, const QString &typed);
    void setLineNarration(qsizetype index, const QString &typed);
    void setEntryAccount(const AccountModel &account);

    // The lines' amounts as typed, added up (a text that is no number counts as its last number).
    double grandTotal() const;
    // A journal's credit lines and its other lines, added up the same way.
    double totalCredit() const;
    double totalDebit() const;
    void setLineSide(qsizetype index, const QString &side);
    void setEntrySide(const QString &side);
    QString totalText() const;
    QString smallTotalText() const;
    // The location's currency symbol and short name (the amount cells' hint and header).
    static QString currencySymbol();
    // "Amount(INR.)"; a journal's "Amount (INR.)".
    QString amountCaption() const;
    QString largeTitle() const;
    QString smallTitle() const;

    // ---- Saving
    // The voucher as it would be sent, or the first refusal's text.
    std::optional<VoucherModel> buildVoucher(QString *refusal) const;
    // Sends the voucher; once the server took it, announces it, closes the screen and says so.
    // False when it was refused here or by the server: everything entered stays.
    QCoro::Task<bool> saveHandler();
    // The unanswered-save questions, answered by the tests themselves.
    std::function<QCoro::Task<bool>(VoucherModel, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

    static constexpr qsizetype footLine = -1;

Q_SIGNALS:
    // A line was added: the layout puts the keys back on the entry row.
    void lineAdded();

private:
    std::function<void()> m_offerSeries;

    const VoucherKind &m_kind;
    std::function<void()> m_onClose;
    std::optional<entry_save::Unanswered> m_unanswered;
};
