#include "app/modules/pos/views/sale_payment_lines_view.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/payment_account_dropdown_search.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr int refocusMs = 100;
// The table's columns: position, account, amount, action.
constexpr int shares[] = {1, 4, 2, 1};

QWidget *tableRow(const QList<QWidget *> &cells, bool header)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    for (int i = 0; i < cells.size() && i < 4; ++i)
        row->addWidget(cells[i], shares[i]);
    QWidget *band = header ? ui::tintedBox(row) : ui::widget(row, {8, 4, 8, 4});
    band->setMinimumHeight(40);
    return band;
}

QWidget *iconButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap)
{
    return RoundedIconButton::lineAction(icon, fill, name, std::move(onTap));
}

// The frame's Save is the sale's: the save closes the dialog itself once its checks pass, and the
// dialog stays for a refused one.
QCoro::Task<bool> saveFromPayments(QPointer<PosController> owner)
{
    if (owner)
        co_await owner->saveSaleHandler();
    co_return false;
}

} // namespace

SalePaymentLinesView::SalePaymentLinesView(PosController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"salePaymentLinesView"_s);
    QPointer<PosController> owner(&controller);

    auto *account = new PaymentAccountDropDownSearch({});
    account->setObjectName(u"paymentAccount"_s);
    // The customer's own account first (an advance or a credit), then the cash and bank
    // accounts of the location.
    account->setSource([owner] {
        QList<AccountModel> offered;
        if (!owner)
            return offered;
        if (owner->selectedCustomer().id)
            offered.append(owner->selectedCustomer());
        if (const PaymentAccountListSource *source = provided::find<PaymentAccountListSource>())
            offered += source->paymentAccountList().get();
        return offered;
    });
    m_account = account;

    CustomInputFormField::Options amount;
    amount.hintText = u"1"_s;
    amount.maxLine = 1;
    amount.required = false;
    amount.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
    amount.onChanged = [this, owner](const QString &text) {
        if (owner && !m_clearing)
            owner->setPaymentAmountText(text);
    };
    amount.onEditingComplete = [this](QWidget *, QWidget *) { addLine(true); };
    m_amount = new CustomInputFormField(amount);
    m_amount->setObjectName(u"paymentAmount"_s);
    account->setNextFocus(m_amount->lineEdit());
    account->onSelected([owner](const AccountModel &chosen) {
        if (owner)
            owner->choosePaymentAccount(chosen);
    });
    // The picker shows what the controller holds: emptied once a line is added.
    connect(&controller.paymentAccountController, &FieldBase::valueChanged, account,
            [account, owner] {
                if (owner && account->text() != owner->paymentAccountController())
                    account->setText(owner->paymentAccountController());
            });
    connect(account, &SearchPickerBase::textEdited, this, [owner](const QString &text) {
        if (owner)
            owner->paymentAccountController.setValue(text);
    });

    m_rows = ui::column({}, 0);
    QWidget *done = iconButton(u":/assets/icons/done.svg"_s, ThemeHelper::roles().success,
                               u"Add payment"_s, [this] { this->done(); });
    done->setObjectName(u"paymentDone"_s);
    QWidget *header = tableRow({new CustomText(u"S/n"_s, CustomText::style(13, 600)),
                                new CustomText(u"Account"_s, CustomText::style(13, 600)),
                                new CustomText(u"Amount"_s, CustomText::style(13, 600)),
                                new CustomText(QString())},
                               true);
    QWidget *entry = tableRow(
        {new CustomText(u"#"_s, CustomText::style(13, 500)), account, m_amount, done}, false);
    QWidget *table =
        ui::bordered(ui::widget(ui::column({header, ui::widget(m_rows), entry, ui::stretch()}, 0)));

    m_usable = new CustomText(QString(), CustomText::style(15, 600));
    m_usable->setObjectName(u"amountUsable"_s);
    m_used = new CustomText(QString(), CustomText::style(15, 600));
    m_used->setObjectName(u"amountUsed"_s);
    ui::setLayout(
        this, ui::column({ui::Item(ui::scrolling(table)).grow(1),
                          ui::row({m_usable, ui::gap(ui::space::large), m_used, ui::stretch()})},
                         ui::space::normal));

    rx::observe(
        this, {&controller.salePayments, &controller.selectedCustomer, &controller.refreshTrigger},
        &SalePaymentLinesView::showLines);
    showLines();

    dialog_keys::onSave(this, [owner] {
        if (owner)
            startTask(owner->saveSaleHandler());
    });
    dialog_keys::onKey(this, QKeySequence(Qt::SHIFT | Qt::Key_Escape),
                       [this] { CustomDialogue::closeWith(this, {}); });
}

void SalePaymentLinesView::showLines()
{
    if (!m_controller)
        return;
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_rowTexts.clear();
    const QList<TransactionModel> &lines = m_controller->salePayments.get();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TransactionModel &line = lines[i];
        const QStringList texts{QString::number(i + 1), line.name.value_or(QString()),
                                line.amount ? m_controller->amountText(*line.amount) : QString()};
        m_rowTexts.append(texts);
        QWidget *remove = iconButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning,
                                     u"Remove payment"_s, [this, i] { removeLine(i); });
        QWidget *row = tableRow({new CustomText(texts[0], CustomText::style(13, 400)),
                                 new CustomText(texts[1], CustomText::style(13, 400)),
                                 new CustomText(texts[2], CustomText::style(13, 500)), remove},
                                false);
        row->setObjectName(u"paymentRow"_s);
        ui::addItems(m_rows, {row, ui::divider()});
    }
    m_usable->setText(u"Amount Usable: "_s + m_controller->amountText(m_controller->grandTotal()));
    m_used->setText(u"Amount Used: "_s + m_controller->amountText(m_controller->totalPaid()));
    m_account->refreshOptions();
}

QList<QStringList> SalePaymentLinesView::rowTexts() const
{
    return m_rowTexts;
}

QString SalePaymentLinesView::usableText() const
{
    return m_usable->text();
}

QString SalePaymentLinesView::usedText() const
{
    return m_used->text();
}

void SalePaymentLinesView::removeLine(qsizetype index)
{
    if (m_controller)
        m_controller->removePaymentLine(index);
}

void SalePaymentLinesView::addLine(bool pauseFirst)
{
    if (!m_controller)
        return;
    if (m_controller->addPaymentLine()) {
        // The field starts empty for the next line, which is no amount typed.
        m_clearing = true;
        m_amount->setText(QString());
        m_clearing = false;
    }
    // The next account is chosen from the picker; after Enter the keys rest a moment first.
    if (!pauseFirst) {
        m_account->lineEdit()->setFocus(Qt::TabFocusReason);
        return;
    }
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QTimer::singleShot(refocusMs, this,
                       [this] { m_account->lineEdit()->setFocus(Qt::TabFocusReason); });
}

void SalePaymentLinesView::done()
{
    addLine(false);
}

CustomDialogue *showSalePaymentLinesView(PosController &controller, QWidget *context)
{
    auto *view = new SalePaymentLinesView(controller);
    QPointer<PosController> owner(&controller);
    QPointer<SalePaymentLinesView> shown(view);
    CustomDialogue *dialog = DialogFrame::show(
        u"Payments Entry"_s, view, [owner] { return saveFromPayments(owner); },
        {.dismissible = false, .fillWindow = true}, context);
    QTimer::singleShot(refocusMs, view, [shown] {
        if (shown)
            shown->accountPicker()->lineEdit()->setFocus(Qt::TabFocusReason);
    });
    return dialog;
}
