#include "app/modules/auth/views/verify_otp_view.h"

#include "app/core/container.h"
#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/views/login_view.h"
#include "app/modules/auth/widgets/auth_look.h"
#include "app/modules/auth/widgets/code_boxes.h"
#include "app/routes/page_stack.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/screen_layouts.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

VerifyOtpForm::VerifyOtpForm(AuthController *controller, bool large, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
{
    CustomText::Style muted = CustomText::style(14, 400);
    muted.color = AuthLook::mutedText();
    const QString number =
        controller ? controller->countryCodeController() + u' ' + controller->phoneController()
                   : QString();
    m_edit = new QPushButton(u"✎"_s, this);
    m_edit->setObjectName(u"editNumber"_s);
    m_edit->setToolTip(u"Edit"_s);
    setThemeRole(m_edit, u"link"_s, u"large"_s);

    m_boxes = new CodeBoxes(AuthController::otpLength, this);
    if (!large) {
        const QSizeF window = windowSizeOf(parent);
        if (window.width() == window.width())
            m_boxes->setBoxWidth(int(window.width() * 0.12));
    }
    m_countdown = new CustomText(QString(), CustomText::style(13, 500), this);
    m_resend = new QPushButton(u"⟳ Resend OTP"_s, this);
    m_resend->setObjectName(u"resendOtp"_s);
    setThemeRole(m_resend, u"link"_s);
    m_resend->setCursor(Qt::PointingHandCursor);

    // The sixth digit and the button start the same single check.
    ActionBinding *submit =
        ActionBinding::saveButton(u"Continue"_s, this, controller, &AuthController::submitOtp);
    m_continue = submit->button();
    m_continue->setObjectName(u"continue"_s);
    ui::setLayout(this,
                  ui::column({new CustomText(u"Confirm Your\nMobile Number"_s,
                                             CustomText::style(large ? 28 : 22, 600), this),
                              ui::row({new CustomText(number, muted, this), m_edit, ui::stretch()}),
                              ui::aligned(m_boxes, large ? Qt::AlignLeft : Qt::AlignHCenter),
                              ui::row({m_countdown, ui::stretch(), m_resend}),
                              large ? ui::gap(0) : ui::stretch(), m_continue},
                             14));

    connect(m_edit, &QPushButton::clicked, this, [] { PageStack::back(); });
    if (!controller)
        return;
    m_boxes->setText(controller->otpController());
    connect(m_boxes, &CodeBoxes::textEdited, this, [this](const QString &text) {
        if (m_controller)
            m_controller->otpController = text;
    });
    connect(m_boxes, &CodeBoxes::completed, submit, &ActionBinding::trigger);
    connect(m_resend, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->resendOtp();
    });
    connect(&controller->otpCountdown, &RxBase::changed, this, &VerifyOtpForm::follow);
    connect(&controller->otpController, &FieldBase::valueChanged, this, &VerifyOtpForm::follow);
    follow();
    QMetaObject::invokeMethod(m_boxes, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

void VerifyOtpForm::follow()
{
    if (!m_controller)
        return;
    const int left = m_controller->otpCountdown();
    m_countdown->setText(u"00:"_s + QString::number(left) + u" s"_s);
    m_resend->setVisible(left == 0);
    m_boxes->setText(m_controller->otpController());
}

QAbstractButton *VerifyOtpForm::continueButton() const
{
    return m_continue;
}

// A tap beside the boxes takes the focus away from them.
void VerifyOtpForm::mousePressEvent(QMouseEvent *event)
{
    m_boxes->clearFocus();
    QFrame::mousePressEvent(event);
}

VerifyOtpLargeView::VerifyOtpLargeView(AuthController *controller, QWidget *parent)
    : QFrame(parent)
{
    layOutLargeAuthPage(
        this, [controller](QWidget *at) { return new VerifyOtpForm(controller, true, at); });
}

VerifyOtpSmallScreenView::VerifyOtpSmallScreenView(AuthController *controller, QWidget *parent)
    : QFrame(parent)
{
    layOutSmallAuthPage(
        this, [controller](QWidget *at) { return new VerifyOtpForm(controller, false, at); });
}

VerifyOtpView::VerifyOtpView(QWidget *parent)
    : QFrame(parent)
    , m_controller(Container::find<AuthController>())
{
    setObjectName(u"VerifyOtpView"_s);
    QPointer<AuthController> controller = m_controller;
    ui::setLayout(
        this,
        ui::column({screenLayouts(
            [controller](QWidget *parent) { return new VerifyOtpLargeView(controller, parent); },
            [controller](QWidget *parent) {
                return new VerifyOtpSmallScreenView(controller, parent);
            })}));
}

VerifyOtpForm *VerifyOtpView::form() const
{
    return findChild<VerifyOtpForm *>();
}

void VerifyOtpView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_controller)
        m_controller->startCountdown();
}
