#include "app/modules/pos/views/bill_to_form.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/responsive_widget.h"

#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

BillToForm::BillToForm(bool small, QWidget *parent)
    : QWidget(parent)
    , m_small(small)
{
    IconButtonV2::Options find;
    find.title = u"Search"_s;
    find.icon = u":/assets/icons/search.svg"_s;
    find.titleColor = ThemeHelper::roles().onPrimary;
    find.iconColor = ThemeHelper::roles().onPrimary;
    find.bgColor = ThemeHelper::roles().primary;
    find.showBorder = false;
    find.verticalPadding = 10;
    find.horizontalPadding = 14;
    find.onTap = [this] { search(); };
    m_search = new IconButtonV2(find, this);
    m_search->setObjectName(u"billToSearch"_s);
}

CustomInputFormField *BillToForm::addFieldAt(int place, TextField &text, pos_fields::Look look,
                                             const QString &name)
{
    CustomInputFormField *input = pos_fields::text(text, std::move(look));
    input->setObjectName(name);
    m_fields.insert(place, input);
    return input;
}

void BillToForm::focusAt(int place)
{
    if (QWidget *next = placeAt(place))
        next->setFocus(Qt::TabFocusReason);
}

void BillToForm::makeTreatment(std::function<QString()> current,
                               std::function<void(const QString &)> set)
{
    m_treatment = new CustomDropDownList(
        u"B2C/B2B"_s, {{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}},
        [current = std::move(current), set = std::move(set)](const QString &value, QWidget *) {
            if (!value.isEmpty() && value != current())
                set(value);
        });
    m_treatment->setObjectName(u"billToTreatment"_s);
}

void BillToForm::nameParts()
{
    m_state->setObjectName(u"billToState"_s);
    m_country->setObjectName(u"billToCountry"_s);
}

void BillToForm::search()
{
    if (m_phoneSearch)
        m_phoneSearch();
}

void BillToForm::save()
{
    dialog_keys::pressSave(this);
}

ui::Item BillToForm::captioned(QWidget *field, const QString &caption, int grow)
{
    return ui::Item(new FormChildWithTitle(field, caption)).grow(grow);
}

void BillToForm::layOutSmall(CustomInputFormField *phone, QWidget *name, QWidget *treatment,
                             QWidget *address, QWidget *pincode)
{
    auto *nameRow = ui::row({captioned(name, u"Name"_s, 3)});
    if (treatment)
        ui::addItems(nameRow, {captioned(treatment, u"Type"_s, 1)});
    ui::setLayout(this,
                  ui::column({ui::row({captioned(phone, u"Phone No"_s),
                                       ui::aligned(m_search, Qt::AlignBottom)}),
                              ui::widget(nameRow), new FormChildWithTitle(address, u"Address"_s),
                              new FormChildWithTitle(m_country, u"Country"_s),
                              new FormChildWithTitle(m_state, u"State"_s),
                              new FormChildWithTitle(pincode, u"Pincode"_s)},
                             ui::space::normal));
    startAt(phone);
}

void BillToForm::layOutLarge(CustomInputFormField *phone, QWidget *name, QWidget *treatment,
                             std::initializer_list<ui::Item> rows)
{
    auto *first = ui::row({captioned(phone, u"Phone No"_s), ui::aligned(m_search, Qt::AlignBottom),
                           captioned(name, u"Name"_s)});
    if (treatment)
        ui::addItems(first, {captioned(treatment, u"Tax Treatment"_s)});
    auto *column = ui::column({ui::widget(first)}, ui::space::normal);
    ui::addItems(column, rows);
    ui::setLayout(this, column);
    dialog_keys::bindSaveAndEscape(this);
    startAt(phone);
}

void BillToForm::startAt(CustomInputFormField *phone)
{
    QTimer::singleShot(0, phone, [phone] { phone->lineEdit()->setFocus(Qt::PopupFocusReason); });
}

CustomDialogue *showBillTo(const std::function<BillToForm *(bool small)> &make,
                           std::function<void()> then, QWidget *context)
{
    BillToForm *view = make(ResponsiveWidget::isSmallScreen(CustomDialogue::hostWindow(context)));
    return dialog_keys::showWide(u"Bill To"_s, view, std::move(then), context);
}
