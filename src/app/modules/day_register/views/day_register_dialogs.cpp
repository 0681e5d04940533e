#include "app/modules/day_register/views/day_register_dialogs.h"

#include "app/core/container.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The standard dialog's frame around the 300 by 150 body: its title above, the margins around.
constexpr int balanceDialogMargin = 24;
constexpr int balanceDialogTitleHeight = 44;

CustomDialogue *showBalanceDialog(DayRegisterBalanceView::Kind kind, QWidget *context)
{
    using Kind = DayRegisterBalanceView::Kind;
    if (!Container::isRegistered<DayRegisterController>()) {
        // Not tied to the page that asks (the POS screen leaves itself before the dialog shows)
        // but to the login: a balance typed here never reaches the next one.
        Container::put(new DayRegisterController, {.tag = {}, .permanent = false, .session = true});
    }
    QPointer controller = Container::find<DayRegisterController>();
    const QStringView title =
        kind == Kind::open ? day_register::openTitle : day_register::closeTitle;
    auto *heading = new CustomText(title.toString(), CustomText::style(18, 500));
    heading->setFixedHeight(balanceDialogTitleHeight - balanceDialogMargin / 2);
    auto *body = new DayRegisterBalanceView(kind, *controller);
    body->setFixedSize(day_register::dialogWidth, day_register::dialogHeight);
    QWidget *frame =
        ui::widget(ui::column({heading, body}), {balanceDialogMargin, balanceDialogMargin / 2,
                                                 balanceDialogMargin, balanceDialogMargin});
    frame->setObjectName(kind == Kind::open ? u"openDayRegisterDialog"_s
                                            : u"closeDayRegisterDialog"_s);
    // Runs once the dialog has gone, and only for Save (a close without a value calls nothing).
    const auto save = [controller, kind](const QVariant &) {
        if (controller)
            QCoro::connect(kind == Kind::open ? controller->openRegister()
                                              : controller->closeRegister(),
                           controller.data(), [] {});
    };
    return CustomDialogue::showDialogue(
        context, frame, save, day_register::dialogWidth + 2 * balanceDialogMargin,
        day_register::dialogHeight + balanceDialogTitleHeight + balanceDialogMargin);
}

} // namespace

DayRegisterBalanceView::DayRegisterBalanceView(Kind kind, DayRegisterController &controller,
                                               QWidget *parent)
    : QWidget(parent)
{
    const QString caption =
        (kind == Kind::open ? day_register::openingBalance : day_register::closingBalance)
            .toString();
    Rx<QString> &text = kind == Kind::open ? controller.openingBalanceController
                                           : controller.closingBalanceController;
    CustomInputFormField::Options look;
    look.initialValue = text();
    look.hintText = caption;
    look.maxLine = 1;
    look.fillColor = ThemeHelper::roles().raised;
    look.autofocus = true;
    look.autoSelectValueOnFocus = true;
    // The text lives in the controller, so it is there again the next time the dialog opens.
    QPointer<DayRegisterController> owner(&controller);
    look.onChanged = [owner, &text](const QString &typed) {
        if (owner)
            text = typed;
    };
    m_field = new CustomInputFormField(std::move(look), this);
    m_field->setObjectName(u"balanceField"_s);
    m_cancel = dialog_buttons::makeCancelButton(u"Cancel"_s, this);
    m_save = dialog_buttons::makeSaveButton(u"Save"_s, this);
    auto *label = new CustomText(caption, CustomText::style(14, 500));
    ui::setLayout(
        this,
        ui::column({ui::row({ui::aligned(label, Qt::AlignVCenter), ui::Item(m_field).grow(1)}),
                    ui::gap(25), ui::row({m_cancel, m_save}), ui::stretch()},
                   0));
    connect(m_cancel, &IconButtonV2::tapped, this,
            [this] { CustomDialogue::closeWith(this, QVariant()); });
    connect(m_save, &IconButtonV2::tapped, this, [this] { CustomDialogue::closeWith(this, true); });
}

CustomDialogue *showOpenDayRegisterDialog(QWidget *context)
{
    return showBalanceDialog(DayRegisterBalanceView::Kind::open, context);
}

CustomDialogue *showCloseDayRegisterDialog(QWidget *context)
{
    return showBalanceDialog(DayRegisterBalanceView::Kind::close, context);
}
