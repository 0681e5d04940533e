#include "app/modules/mpin/views/mpin_view.h"

#include "app/core/app_config.h"

#include "app/core/container.h"
#include "app/modules/mpin/controllers/mpin_controller.h"
#include "app/modules/mpin/mpin_constants.h"
#include "app/modules/mpin/widgets/pin_field.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/modal_layer.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MpinView::MpinView(QWidget *parent)
    : QFrame(parent)
    , m_controller(Container::find<MpinController>())
{
    MpinLook::initAssets();
    setObjectName(u"MpinView"_s);
    // White in light mode, the dark panel colour in dark mode, from the theme's style sheet (a
    // palette set here would lose to it): the empty PIN cells are drawn against it.
    setSurface(this, 2);

    const auto *session = SessionState::instance();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 15, 20, 15);
    column->setSpacing(8);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    m_close = new QToolButton(this);
    m_close->setFixedSize(28, 28);
    m_close->setIcon(QIcon(u":/mpin/images/close.svg"_s));
    m_close->setIconSize(QSize(16, 16));
    m_close->setToolTip(u"Close"_s);
    setThemeRole(m_close, u"outlined"_s);
    closeRow->addWidget(m_close);
    column->addLayout(closeRow);

    // The business mark: the lock picture and the business name (the business logo is drawn by
    // the logo cache once the settings name one).
    const std::optional<QString> logoPath =
        session ? session->settings().logoPath : std::optional<QString>();
    if (logoPath && !logoPath->isEmpty()) {
        auto *logo = new QLabel(this);
        logo->setFixedSize(150, 80);
        logo->setAlignment(Qt::AlignCenter);
        logo->setPixmap(
            QPixmap(*logoPath).scaled(150, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        column->addWidget(logo, 0, Qt::AlignHCenter);
    } else {
        auto *lock = new SvgPicture(u":/mpin/images/lock_otp.svg"_s, QSize(52, 52), this);
        lock->setTint([] { return ThemeHelper::primaryColor(); });
        column->addWidget(lock, 0, Qt::AlignHCenter);
        column->addSpacing(10);
        CustomText::Style name = CustomText::style(15, 500, Qt::AlignHCenter, 2);
        name.color = ThemeHelper::roles().muted;
        column->addWidget(new CustomText(
            session ? session->business().name.value_or(QString()) : QString(), name, this));
    }

    const QString userName = session ? session->user().name.value_or(QString()) : QString();
    column->addWidget(new CustomText(u"Hello "_s + userName + u'!',
                                     CustomText::style(20, 500, Qt::AlignHCenter, 2), this));
    CustomText::Style titleStyle = CustomText::style(16, 500, Qt::AlignHCenter);
    titleStyle.color = ThemeHelper::primaryColor();
    m_title = new CustomText(u"Enter MPIN"_s, titleStyle, this);
    column->addWidget(m_title);
    column->addWidget(
        new CustomText(u"Enter Your 4 digit MPIN for security purpose. Do not share with anyone."_s,
                       CustomText::style(12, 300, Qt::AlignHCenter, 3), this));

    m_pin = new PinField(MpinController::pinLength, this);
    column->addWidget(m_pin, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    auto *pad = new QGridLayout;
    pad->setSpacing(6);
    const QStringList labels{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                             u"6"_s, u"7"_s, u"8"_s, u"9"_s};
    for (int i = 0; i < labels.size(); ++i)
        pad->addWidget(buildNumber(labels.at(i)), i / 3, i % 3);
    pad->addWidget(buildNumber(u"clear"_s, true), 3, 0);
    pad->addWidget(buildNumber(u"0"_s), 3, 1);
    pad->addWidget(buildNumber(u"submit"_s, false, true), 3, 2);
    column->addLayout(pad);
    column->addStretch();

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto *footer = new QHBoxLayout;
    // The claim is about the connection: over plain http it would be false, so it is left out.
    if (QUrl(AppConfig::current().baseUrl).scheme() == u"https"_s) {
        auto *shield = new SvgPicture(u":/mpin/images/shield.svg"_s, QSize(23, 23), this);
        shield->setTint([] { return ThemeHelper::roles().success; });
        footer->addWidget(shield);
        auto *secured = new QVBoxLayout;
        secured->setSpacing(0);
        secured->addWidget(new CustomText(u"Secured"_s, CustomText::style(12, 500), this));
        CustomText::Style small = CustomText::style(10, 400);
        small.color = ThemeHelper::roles().muted;
        secured->addWidget(new CustomText(u"SSL Encrypted"_s, small, this));
        footer->addLayout(secured);
    }
    footer->addStretch();
    auto *brand = new QVBoxLayout;
    brand->setSpacing(0);
    auto *logo = new SvgPicture(u":/assets/svg/brand_logo.svg"_s, QSize(30, 30), this);
    logo->setTint([] { return ThemeHelper::primaryColor(); });
    brand->addWidget(logo, 0, Qt::AlignRight);
    CustomText::Style version = CustomText::style(12, 400, Qt::AlignRight);
    version.color = ThemeHelper::roles().muted;
    brand->addWidget(new CustomText(u"Version "_s + MpinLook::appVersion, version, this));
    footer->addLayout(brand);
    column->addLayout(footer);

    connect(m_close, &QToolButton::clicked, this, [this] {
        if (m_controller)
            startTask(m_controller->onTapClose());
    });
    connect(m_pin, &PinField::digitTyped, this, [this](const QString &digit) {
        if (m_controller)
            m_controller->onTapNumber(digit);
    });
    connect(m_pin, &PinField::clearTyped, this, [this] {
        if (m_controller)
            m_controller->onTapClear();
    });

    if (!m_controller)
        return;
    const auto follow = [this] {
        m_close->setVisible(m_controller->isClosable());
        m_title->setText(!m_controller->isCreateMode()  ? u"Enter MPIN"_s
                         : m_controller->isConfirming() ? u"Confirm MPIN"_s
                                                        : u"Create MPIN"_s);
        m_pin->setFilled(int(m_controller->pinController().size()));
    };
    follow();
    rx::observe(this,
                {&m_controller->isClosable, &m_controller->isCreateMode,
                 &m_controller->isConfirming, &m_controller->pinController},
                follow);
    connect(&m_controller->pinController, &RxBase::changed, this, [this] {
        // Four digits complete the field: it lets the focus go.
        if (m_controller->pinController().size() == MpinController::pinLength)
            m_pin->clearFocus();
    });
    connect(m_controller, &MpinController::focusReleased, this, [this] { m_pin->clearFocus(); });
    connect(m_controller, &MpinController::focusRequested, this, [this] { m_pin->setFocus(); });
    connect(m_controller, &MpinController::closeRequested, this, &MpinView::goBack);
    // On small screens the number pad serves; elsewhere typed digits go straight in.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!ResponsiveWidget::isSmallScreen(this))
                m_pin->setFocus();
        },
        Qt::QueuedConnection);
}

QPushButton *MpinView::buildNumber(const QString &number, bool isClearButton, bool isSubmitButton)
{
    auto *button = new QPushButton(this);
    button->setObjectName(number);
    button->setMinimumSize(84, 40);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    setThemeRole(button, isSubmitButton ? u"pinSubmit"_s : u"pinKey"_s);
    if (isClearButton) {
        button->setIcon(QIcon(u":/mpin/images/backspace.svg"_s));
        button->setToolTip(u"Clear"_s);
        connect(button, &QPushButton::clicked, this, [this] {
            if (m_controller)
                m_controller->onTapClear();
        });
    } else if (isSubmitButton) {
        QSvgRenderer check(u":/mpin/images/check.svg"_s);
        button->setIcon(QIcon(QPixmap::fromImage(SvgPicture::render(
            check, QSizeF(22, 22), devicePixelRatioF(), ThemeHelper::roles().onPrimary))));
        button->setToolTip(u"Submit"_s);
        connect(button, &QPushButton::clicked, this, [this] {
            if (m_controller)
                startTask(m_controller->onTapSubmit());
        });
    } else {
        button->setText(number);
        connect(button, &QPushButton::clicked, this, [this, number] {
            if (m_controller)
                m_controller->onTapNumber(number);
        });
    }
    m_keys.append(button);
    return button;
}

QPushButton *MpinView::key(const QString &label) const
{
    for (QPushButton *button : m_keys) {
        if (button->objectName() == label)
            return button;
    }
    return nullptr;
}

// The pad sits either in a dialog (the passcode guard, the settings switch) or on a page of its
// own (the sign-in gate); going back closes whichever it is.
void MpinView::goBack()
{
    if (QDialog *dialog = modal_layer::surfaceOf(this)) {
        dialog->accept();
        return;
    }
    PageStack::back();
}

MpinController *MpinView::controller() const
{
    return m_controller;
}
