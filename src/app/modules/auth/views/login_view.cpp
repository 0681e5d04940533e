#include "app/modules/auth/views/login_view.h"

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/widgets/auth_look.h"
#include "app/modules/auth/widgets/country_picker.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using ui::Item;

namespace {

void openSitePage(const QString &page)
{
    QString site = AppConfig::current().webSiteUrl;
    if (site.isEmpty())
        return;
    while (site.endsWith(u'/'))
        site.chop(1);
    QDesktopServices::openUrl(QUrl(site + page));
}

} // namespace

QWidget *buildTermsLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    CustomText::Style muted = CustomText::style(12, 400);
    muted.color = AuthLook::mutedText();
    row->addWidget(new CustomText(u"By Continuing, you agree to our "_s, muted, line));
    auto *terms = new QPushButton(u"Terms"_s, line);
    auto *privacy = new QPushButton(u"Privacy Policy."_s, line);
    for (QPushButton *link : {terms, privacy}) {
        setThemeRole(link, u"link"_s, u"small"_s);
        link->setCursor(Qt::PointingHandCursor);
    }
    row->addWidget(terms);
    row->addWidget(new CustomText(u" & "_s, muted, line));
    row->addWidget(privacy);
    row->addStretch();
    QObject::connect(terms, &QPushButton::clicked, line,
                     [] { openSitePage(u"/terms-of-service"_s); });
    QObject::connect(privacy, &QPushButton::clicked, line,
                     [] { openSitePage(u"/privacy-policy"_s); });
    return line;
}

QPushButton *buildBackButton(QWidget *parent)
{
    auto *back = new QPushButton(u"←"_s, parent);
    back->setObjectName(u"backButton"_s);
    back->setToolTip(u"Back"_s);
    back->setFixedSize(38, 38);
    back->setCursor(Qt::PointingHandCursor);
    setThemeRole(back, u"formSecondary"_s, u"icon"_s);
    QObject::connect(back, &QPushButton::clicked, parent, [] { PageStack::back(); });
    return back;
}

LoginWelcomePanel::LoginWelcomePanel(QWidget *parent)
    : QFrame(parent)
{
    initAppAssets();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 48, 48, 48);
    column->addStretch();
    auto *mark = new SvgPicture(u":/assets/svg/brand_logo.svg"_s, QSize(72, 72), this);
    column->addWidget(mark, 0, Qt::AlignLeft);
    column->addSpacing(20);
    CustomText::Style heading = CustomText::style(32, 600);
    heading.color = ThemeHelper::roles().onPrimary;
    column->addWidget(new CustomText(u"Welcome To Orvane"_s, heading, this));
    CustomText::Style line = CustomText::style(16, 400, Qt::AlignLeft, 3);
    line.color = ThemeHelper::withOpacity(ThemeHelper::roles().onPrimary, 220.0 / 255);
    column->addWidget(new CustomText(
        u"Unlock Efficiency with Orvane: Your Ultimate Accounting Solution"_s, line, this));
    column->addStretch(2);
}

void LoginWelcomePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, primary);
    gradient.setColorAt(1, primary.darker(150));
    painter.fillRect(rect(), gradient);
    // Soft rings stand in for the background picture.
    painter.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::roles().onPrimary, 28.0 / 255), 40));
    painter.drawEllipse(QPointF(width() * 0.85, height() * 0.15), width() * 0.3, width() * 0.3);
    painter.drawEllipse(QPointF(width() * 0.1, height() * 0.95), width() * 0.25, width() * 0.25);
}

LoginForm::LoginForm(AuthController *controller, bool large, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
    , m_large(large)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_heading = new CustomText(QString(), CustomText::style(large ? 28 : 22, 600), this);
    column->addWidget(m_heading);
    CustomText::Style caption = CustomText::style(13, 400);
    caption.color = AuthLook::mutedText();
    column->addWidget(new CustomText(u"Enter Your Mobile Number"_s, caption, this));

    auto *numberRow = new QHBoxLayout;
    numberRow->setSpacing(10);
    m_dialCode = new QPushButton(this);
    m_dialCode->setObjectName(u"dialCode"_s);
    setThemeRole(m_dialCode, u"formSecondary"_s, u"picker"_s);
    if (large)
        m_dialCode->setFixedWidth(100);
    else
        m_dialCode->setMinimumWidth(80);
    // The number is the controller's field; without a controller (a look-only form) a field
    // of the form's own stands in.
    TextField *phone = controller ? &controller->phoneController : new TextField(QString());
    if (!controller)
        phone->setParent(this);
    phone->setHint(u"Enter Mobile Number"_s);
    phone->setPattern(rule::pattern(u"[0-9]*"_s));
    auto *phoneForm = new FormView(FormGroup{*phone}, this);
    m_phone = qobject_cast<QLineEdit *>(phoneForm->inputOf(phone));
    m_phone->setObjectName(u"phone"_s);
    m_phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    numberRow->addWidget(m_dialCode, large ? 0 : 27);
    numberRow->addWidget(phoneForm, large ? 1 : 73);
    column->addLayout(numberRow);

    // Enter in the number and the button start the same single request.
    ActionBinding *proceed = ActionBinding::saveButton(
        u"Continue"_s, this, controller, [controller] { return controller->getOtp(); });
    m_continue = proceed->button();
    m_continue->setObjectName(u"continue"_s);
    phoneForm->setSubmitAction(proceed);

    QHBoxLayout *toggleRow = nullptr;
    if (controller && controller->userType() == u"orvane_user"_s) {
        toggleRow = new QHBoxLayout;
        CustomText::Style question = CustomText::style(13, 400);
        question.color = AuthLook::mutedText();
        m_toggleQuestion = new CustomText(QString(), question, this);
        m_toggle = new QPushButton(this);
        m_toggle->setObjectName(u"signUpToggle"_s);
        setThemeRole(m_toggle, u"link"_s);
        m_toggle->setCursor(Qt::PointingHandCursor);
        toggleRow->addWidget(m_toggleQuestion);
        toggleRow->addWidget(m_toggle);
        toggleRow->addStretch();
    }
    if (large) {
        column->addWidget(buildTermsLine(this));
        column->addWidget(m_continue);
        if (toggleRow)
            column->addLayout(toggleRow);
    } else {
        if (toggleRow)
            column->addLayout(toggleRow);
        column->addStretch();
        column->addWidget(buildTermsLine(this));
        column->addWidget(m_continue);
    }

    if (!controller)
        return;
    connect(m_dialCode, &QPushButton::clicked, this, &LoginForm::pickCountry);
    if (m_toggle)
        connect(m_toggle, &QPushButton::clicked, this, [this] {
            if (m_controller)
                m_controller->switchSignUp(!m_controller->isSignUp());
        });
    for (RxBase *value : {static_cast<RxBase *>(&controller->isSignUp),
                          static_cast<RxBase *>(&controller->countryCodeController)})
        connect(value, &RxBase::changed, this, &LoginForm::follow);
    follow();
    if (!large)
        QMetaObject::invokeMethod(m_phone, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

void LoginForm::follow()
{
    if (!m_controller)
        return;
    const bool signUp = m_controller->isSignUp();
    m_heading->setText(signUp ? (m_large ? u"Get Started Now"_s : u"Get Started With Orvane"_s)
                              : u"Hello, Welcome Back!"_s);
    m_dialCode->setText(m_controller->countryCodeController() + u"  ▾"_s);
    if (m_toggle) {
        m_toggleQuestion->setText(signUp ? u"Already have an account?"_s
                                         : u"Don't have an account?"_s);
        m_toggle->setText(signUp ? u"Sign In"_s : u"Sign Up"_s);
    }
}

QAbstractButton *LoginForm::continueButton() const
{
    return m_continue;
}

void LoginForm::pickCountry()
{
    auto *picker = new CountryPicker(window());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::accepted, this, [this, picker] {
        if (m_controller && !picker->chosenDialCode().isEmpty())
            m_controller->countryCodeController = picker->chosenDialCode();
    });
    picker->open();
}

QWidget *layOutLargeAuthPage(QFrame *page, const std::function<QWidget *(QWidget *)> &makeForm,
                             bool fullWidth)
{
    AuthLook::paint(page, AuthLook::surface());
    QWidget *form = makeForm(page);
    if (!fullWidth)
        form->setMaximumWidth(420);
    QWidget *right =
        ui::widget(ui::column({ui::aligned(buildBackButton(page), Qt::AlignLeft), ui::stretch(),
                               ui::aligned(form, Qt::AlignHCenter), ui::stretch(2)}),
                   {20, 20, 20, 20});
    ui::setLayout(page,
                  ui::row({Item(new LoginWelcomePanel(page)).grow(1), Item(right).grow(1)}, 0));
    return form;
}

// The small page is a screen of the kit without a title: its back arrow and Esc go back.
QWidget *layOutSmallAuthPage(QFrame *page, const std::function<QWidget *(QWidget *)> &makeForm)
{
    AuthLook::paint(page, AuthLook::surface());
    // Made under the page, so that the form made in it measures the window it is shown in.
    auto *screen = new ScreenBase(QString(), page);
    QWidget *form = makeForm(screen);
    screen->setBody(ui::widget(ui::column({form}), {16, 16, 16, 16}));
    ui::setLayout(page, ui::column({screen}));
    return form;
}

LoginLargeScreen::LoginLargeScreen(AuthController *controller, QWidget *parent)
    : QFrame(parent)
{
    // On a medium window the form takes the whole right half, with the margin only.
    const bool medium = ResponsiveWidget::isMediumScreen(this);
    m_form = static_cast<LoginForm *>(layOutLargeAuthPage(
        this, [controller](QWidget *at) { return new LoginForm(controller, true, at); }, medium));
}

LoginMobileView::LoginMobileView(AuthController *controller, QWidget *parent)
    : QFrame(parent)
{
    m_form = static_cast<LoginForm *>(layOutSmallAuthPage(
        this, [controller](QWidget *at) { return new LoginForm(controller, false, at); }));
}

LoginView::LoginView(QWidget *parent)
    : QFrame(parent)
{
    AuthLook::initAssets();
    setObjectName(u"LoginView"_s);
    QPointer<AuthController> controller = Container::find<AuthController>();
    if (!controller)
        controller = Container::put(new AuthController);
    ui::setLayout(
        this,
        ui::column({screenLayouts(
            [controller](QWidget *parent) { return new LoginLargeScreen(controller, parent); },
            [controller](QWidget *parent) { return new LoginMobileView(controller, parent); })}));
}

LoginForm *LoginView::form() const
{
    return findChild<LoginForm *>();
}
