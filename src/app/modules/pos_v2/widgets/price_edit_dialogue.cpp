#include "app/modules/pos_v2/widgets/price_edit_dialogue.h"

#include "app/core/container.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos_v2/controllers/pos_amounts.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/widgets/number_entry.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/title_strip.h"
#include "app/widgets/user_dropdown_search.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString mrpKey = u"unitMrp"_s;
const QString priceKey = u"unitPrice"_s;
const QString quantityKey = u"quantity"_s;
const QString discountTypeKey = u"lineDiscountType"_s;
const QString discountKey = u"lineDiscountInputController"_s;
const QString discountAmountKey = u"lineDiscountAmount"_s;
const QString noteKey = u"sellLineNote"_s;
constexpr int priceFormWidth = 400;

} // namespace

PriceEditDialogue::PriceEditDialogue(PosV2Controller &controller, qsizetype index, Variant variant,
                                     QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_index(index)
    , m_variant(variant)
{
    setObjectName(u"priceEditDialogue"_s);
    const bool isSheet = variant == Variant::sheet;
    const bool priceAllowed = controller.isItemSalePriceAlterationAllowed();
    const bool discountAllowed = controller.isDiscountAlterationAllowed();
    // The sheet keeps the MRP whatever the inventory setting says.
    m_mrpShown = isSheet || !isMrpDisabled();

    TextField *mrp = controller.dependencyField(mrpKey, index);
    TextField *price = controller.dependencyField(priceKey, index);
    TextField *quantity = controller.dependencyField(quantityKey, index);
    TextField *discount = controller.dependencyField(discountKey, index);
    TextField *note = controller.dependencyField(noteKey, index);
    if (!mrp || !price || !quantity || !discount || !note) {
        // No such line (it went while the dialog was asked for): nothing to edit.
        ui::setLayout(this, ui::column({}));
        return;
    }
    for (TextField *number : {mrp, price, quantity, discount})
        number->setHint(u"0.0"_s);
    mrp->setLabel(u"MRP"_s);
    price->setLabel(u"Sale Price"_s);
    quantity->setLabel(isSheet ? u"Qty"_s : u"Quantity"_s);
    discount->setLabel(u"Discount"_s);
    note->setLabel(u"Line Note"_s);
    note->setHint(u"Add IMEI / SN / Note..."_s);
    mrp->setEnabled(priceAllowed);
    price->setEnabled(priceAllowed);
    discount->setEnabled(discountAllowed);
    quantity->setEnabled(true);
    note->setEnabled(true);

    m_discountType.setChoices({{u"fixed"_s, u"Amount"_s}, {u"percentage"_s, u"Percentage"_s}});
    m_discountType.setLabel(QString());
    m_discountType.load(controller.dependency(discountTypeKey, index));
    m_discountType.setEnabled(discountAllowed);

    FormGroup prices;
    if (m_mrpShown)
        prices.add(*mrp);
    prices.add(*price);
    m_prices = new FormView(prices, this);
    m_prices->setMaxColumns(2);
    m_quantity = new FormView(FormGroup{*quantity}, this);
    m_quantity->setMaxColumns(1);
    m_discountForm = new FormView(FormGroup{m_discountType, *discount}, this);
    m_discountForm->setMaxColumns(1);
    m_note = new FormView(FormGroup{*note}, this);
    m_note->setMaxColumns(1);
    for (const QString &key : {mrpKey, priceKey, quantityKey, discountKey})
        pos_entry::numberEntry(input(key));
    // Enter walks the fields across the separate forms, as in one.
    ui::enterMovesOn(
        {input(mrpKey), input(priceKey), input(quantityKey), input(discountKey), input(noteKey)});

    CustomText::Style warningStyle = CustomText::style(13, 500);
    warningStyle.color = ThemeHelper::roles().danger;
    m_warning = new CustomText(u"Warning: Sale Price Is Lower Than Purchase Cost "_s, warningStyle);

    m_before = new CustomText(QString(), CustomText::style(14, 600));
    m_discount = new CustomText(QString(), CustomText::style(14, 600));
    m_after = new CustomText(QString(), CustomText::style(14, 600));
    m_percent = new SvgPicture(u":/assets/icons/percent.svg"_s, QSize(14, 14));
    auto *summary = ui::tintedBox(ui::column(
        {ui::row({new CustomText(u"Price Before :"_s), ui::stretch(), m_before}),
         ui::row({new CustomText(u"Discount :"_s), ui::stretch(), m_percent, m_discount}, 4),
         ui::row({new CustomText(u"Price After :"_s), ui::stretch(), m_after})},
        ui::space::tight));

    QWidget *staffRow = nullptr;
    if (!isSheet && isPOSLineWiseStaffEnabled()) {
        const UserListSource *found = provided::find<UserListSource>();
        m_staff = new UserDropDownSearch(found ? found->activeUsers() : QList<UserModel>{});
        m_staff->setObjectName(u"assignedStaff"_s);
        const std::optional<QString> staffId = controller.cartLines.at(index).staff;
        m_staff->setText(found && staffId ? found->userName(*staffId).value_or(QString())
                                          : QString());
        QPointer<PosV2Controller> owner(&controller);
        m_staff->onSelected([owner, index](const UserModel &user) {
            if (!owner || index >= owner->cartLines.size())
                return;
            sale_model::ItemLine line = owner->cartLines.at(index);
            line.staff = user.id;
            owner->cartLines.replace(index, std::move(line));
        });
        staffRow = ui::formRow(u"Assigned Staff"_s, m_staff);
    }

    m_done = dialog_buttons::makeSaveButton(u"Done"_s, this);
    m_done->setObjectName(u"priceDone"_s);
    connect(m_done, &IconButtonV2::tapped, this, &PriceEditDialogue::done);

    QPointer<PosV2Controller> owner(&controller);
    // The warning and the summary follow the typed sale price at once.
    connect(price, &FieldBase::valueChanged, this, [owner] {
        if (owner)
            owner->viewRefresh.refresh();
    });
    connect(discount, &FieldBase::valueChanged, this, [owner, index] {
        if (owner)
            owner->setProductLineDiscountHandler(index);
    });
    connect(&m_discountType, &FieldBase::valueChanged, this, [this, owner, index] {
        if (!owner || m_discountType.value() == owner->dependency(discountTypeKey, index))
            return;
        owner->setDependency(discountTypeKey, index, m_discountType.value());
        owner->setProductLineDiscountHandler(index);
    });
    connect(&controller.viewRefresh, &RxBase::changed, this, &PriceEditDialogue::showSummary);

    auto *content = m_content = new QWidget;
    auto *column = ui::column(
        {m_prices, m_warning, m_quantity, ui::divider(), m_discountForm, summary, ui::divider()});
    if (staffRow)
        ui::addItems(column, {staffRow});
    ui::addItems(column, {m_note, m_done, ui::stretch()});
    ui::setLayout(content, column, {16, 12, 16, 16});
    if (isSheet) {
        m_warning->hide();
        ui::setLayout(this, ui::column({content}));
    } else {
        content->setFixedWidth(priceFormWidth);
        ui::setLayout(this, ui::column({ui::scrolling(content)}));
        ArrowFocus::install(this);
    }
    showSummary();
}

QSize PriceEditDialogue::sizeHint() const
{
    if (!m_content || m_variant == Variant::sheet)
        return QWidget::sizeHint();
    // As tall as the column needs at its fixed width; the scroll bar gets room beside it.
    return {priceFormWidth + 16, m_content->minimumSizeHint().height()};
}

void PriceEditDialogue::focusFirstField()
{
    for (const QString &key : {mrpKey, priceKey, quantityKey}) {
        if (QLineEdit *edit = input(key); edit && edit->isEnabled()) {
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QLineEdit *PriceEditDialogue::input(QStringView key) const
{
    if (!m_controller || !m_prices)
        return nullptr;
    const FieldBase *field = m_controller->dependencyField(key, m_index);
    for (FormView *form : {m_prices, m_quantity, m_discountForm, m_note}) {
        if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field)))
            return edit;
    }
    return nullptr;
}

QWidget *PriceEditDialogue::discountTypeInput() const
{
    return m_discountForm ? m_discountForm->inputOf(&m_discountType) : nullptr;
}

void PriceEditDialogue::showSummary()
{
    if (!m_controller || !m_before)
        return;
    const PosV2Controller &c = *m_controller;
    const QString priceText = c.dependency(priceKey, m_index);
    const double price = pos_amounts::read(priceText).value_or(0);
    const double amount = pos_amounts::read(c.dependency(discountAmountKey, m_index)).value_or(0);
    m_before->setText(priceText);
    m_discount->setText(formatting::amount(amount));
    m_after->setText(formatting::amount(price - amount));
    m_percent->setVisible(c.dependency(discountTypeKey, m_index) == u"percentage");
    if (m_variant == Variant::dialog)
        m_warning->setVisible(c.isLowerThanPurchasePrice(m_index));
}

void PriceEditDialogue::done()
{
    QPointer<PosV2Controller> owner = m_controller;
    const qsizetype index = m_index;
    const bool isSheet = m_variant == Variant::sheet;
    ui::closeSurface(this);
    if (!owner)
        return;
    // Recomputing reports its own failure; the form closes all the same.
    owner->subTotalAmountHandler(index);
    if (isSheet)
        owner->viewRefresh.refresh();
}

CustomDialogue *showPriceEditDialogue(PosV2Controller &controller, qsizetype index,
                                      QWidget *context)
{
    QString name;
    if (index >= 0 && index < controller.cartLines.size()) {
        const auto &product = controller.cartLines.at(index).product;
        name = product ? product->name.value_or(QString()) : QString();
    }
    auto *view = new PriceEditDialogue(controller, index);
    auto *framed = ui::titled(name, view);
    const auto box = [view](QSize window) {
        // The form and the title band above it.
        const QSize wanted = view->sizeHint() + QSize(0, 56);
        return QSize(std::min(window.width(), wanted.width()),
                     std::min(window.height() - 40, wanted.height()));
    };
    CustomDialogue *dialog =
        DialogFrame::present(framed, {.box = box, .dismissible = false}, context);
    // The surface gives the focus to its first control as it opens; the form's own comes after.
    QTimer::singleShot(0, view, &PriceEditDialogue::focusFirstField);
    return dialog;
}

BottomSheetMobile *priceEditingBottomSheet(PosV2Controller &controller, qsizetype index,
                                           QWidget *context)
{
    auto *view = new PriceEditDialogue(controller, index, PriceEditDialogue::Variant::sheet);
    BottomSheetMobile *sheet = DialogFrame::sheet({view}, context, false);
    QTimer::singleShot(0, view, &PriceEditDialogue::focusFirstField);
    return sheet;
}
