#include "app/modules/pos_v2/widgets/payments/amount_input_section.h"

#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/widgets/number_entry.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>

using namespace Qt::StringLiterals;

CustomInputFormField *makeAmountReceivedField(PosV2Controller &controller, bool readOnly,
                                              int verticalPadding, QWidget *parent)
{
    CustomInputFormField::Options o;
    o.initialValue = controller.amountReceivedController.value();
    // The label stays inside the empty field and never floats: the hint is that label.
    o.hintText = u"Amount Received"_s;
    o.inputsize = 20;
    o.hintFontSize = 16;
    o.textAlign = Qt::AlignLeft;
    o.inputformatter = new PrefixFilterValidator(pos_entry::amountFilter);
    o.maxLine = 1;
    o.isStatic = readOnly;
    o.autofocus = true;
    o.required = false;
    o.verticalPadding = verticalPadding;
    o.suffix = new CustomText(entry_screen::currencySymbol(), CustomText::style(18, 600));
    auto *field = new CustomInputFormField(std::move(o), parent);
    field->setObjectName(u"amountReceived"_s);
    if (QLineEdit *edit = field->lineEdit()) {
        // The amount is the point of the panel: bold, in the colour of money taken.
        QFont font = edit->font();
        font.setBold(true);
        edit->setFont(font);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, ThemeHelper::roles().success);
        edit->setPalette(palette);
        // No on-screen system keyboard: the keypad is the keyboard.
        edit->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhPreferNumbers);
        QPointer<PosV2Controller> owner(&controller);
        QObject::connect(edit, &QLineEdit::textEdited, field, [owner](const QString &text) {
            if (!owner)
                return;
            owner->amountReceivedController.setValue(text);
            owner->balanceAmountHandler();
        });
        QObject::connect(&controller.amountReceivedController, &FieldBase::valueChanged, field,
                         [field, owner] {
                             if (owner && field->text() != owner->amountReceivedController())
                                 field->setText(owner->amountReceivedController());
                         });
        QObject::connect(&controller, &PosV2Controller::receivedCursorToEnd, edit,
                         [edit] { edit->end(false); });
    }
    return field;
}

AmountInputSection::AmountInputSection(PosV2Controller &controller, bool isMobile, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_isMobile(isMobile)
{
    setObjectName(u"amountInputSection"_s);
    // On a small screen the keypad alone edits the amount; larger ones grow the field with the
    // window.
    const QWidget *host = CustomDialogue::hostWindow(parent);
    const int padding = isMobile ? 15 : (host ? host->height() : 768) / 25;
    m_field = makeAmountReceivedField(controller, isMobile, padding, this);

    const ThemeRoles roles = ThemeHelper::roles();
    const int digitSize = isMobile ? 20 : 28;
    const auto key = [&](const QColor &fill, const QColor &ink, IconButtonV2::Options o) {
        o.size = digitSize;
        o.iconsize = digitSize;
        o.titleWeight = 500;
        o.verticalPadding = isMobile ? 8 : 14;
        auto *button = new IconButtonTo(fill, ink, ink, {}, std::move(o));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return button;
    };
    for (int digit = 0; digit <= 9; ++digit) {
        IconButtonV2::Options o;
        o.title = QString::number(digit);
        IconButtonV2 *button = key(roles.raised, roles.text, o);
        button->setObjectName(u"key"_s + QString::number(digit));
        connect(button, &IconButtonV2::tapped, this, [this, digit] { buildNumber(digit); });
        m_digits.append(button);
    }
    IconButtonV2::Options full;
    full.title = u"*"_s;
    m_full = key(roles.success, roles.onPrimary, full);
    m_full->setObjectName(u"keyFullAmount"_s);
    connect(m_full, &IconButtonV2::tapped, this, &AmountInputSection::buildFullAmount);
    IconButtonV2::Options back;
    back.icon = u":/assets/icons/backspace.svg"_s;
    back.onTap2 = [this] { clearAmount(); };
    m_back = key(roles.warning, roles.onPrimary, back);
    m_back->setObjectName(u"keyBackSpace"_s);
    connect(m_back, &IconButtonV2::tapped, this, &AmountInputSection::buildBackSpace);

    const auto &d = m_digits;
    auto *keypad = ui::column({ui::Item(ui::row({d[1], d[2], d[3]}, 6)).grow(1),
                               ui::Item(ui::row({d[4], d[5], d[6]}, 6)).grow(1),
                               ui::Item(ui::row({d[7], d[8], d[9]}, 6)).grow(1),
                               ui::Item(ui::row({m_full, d[0], m_back}, 6)).grow(1)},
                              6);
    ui::setLayout(this,
                  ui::column({m_field, ui::gap(ui::space::normal), ui::Item(keypad).grow(1)}, 0));
}

QLineEdit *AmountInputSection::amountInput() const
{
    return m_field->lineEdit();
}

void AmountInputSection::buildNumber(int digit)
{
    if (!m_controller)
        return;
    TextField &received = m_controller->amountReceivedController;
    const QString text = received();
    received.setValue(text == u"0" ? QString::number(digit) : text + QString::number(digit));
    m_controller->balanceAmountHandler();
}

void AmountInputSection::buildFullAmount()
{
    if (m_controller)
        fillReceivedWithBalance(*m_controller, 2);
}

void AmountInputSection::buildBackSpace()
{
    if (!m_controller)
        return;
    TextField &received = m_controller->amountReceivedController;
    const QString text = received();
    received.setValue(text.size() <= 1 ? u"0"_s : text.chopped(1));
    m_controller->balanceAmountHandler();
}

void AmountInputSection::clearAmount()
{
    if (m_controller)
        m_controller->amountReceivedController.setValue(u"0"_s);
}

void fillReceivedWithBalance(PosV2Controller &controller, int decimals)
{
    const double balance = controller.grandTotal() - controller.totalPaid();
    if (balance < 0) {
        snackbarV2(AlertType::error, u"Payments are full"_s);
        controller.amountReceivedController.setValue(u"0"_s);
        return;
    }
    controller.amountReceivedController.setValue(formatting::amount(balance, decimals));
    controller.balanceAmountHandler();
}
