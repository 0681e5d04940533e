#include "app/modules/business_registration/views/business_registration_view.h"

#include "app/core/container.h"
#include "app/helpers/account_button.h"
#include "app/modules/business_registration/controllers/business_registration_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/constants.h"
#include "app/utils/start_task.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor purple()
{
    return ThemeHelper::roles().brand;
}

// The account menu entries a user who is still registering cannot use: notifications, My
// Business, the business switch and the year switch (and, on small windows, the settings and
// the playground switch).
const QList<int> largeDisabledEntries{4, 3, 5, 6};
const QList<int> smallDisabledEntries{4, 3, 5, 6, 7, 8};

// The small window's sheet: white (#252525 in the dark theme) with the top corners rounded.
class RoundedTopSheet : public QWidget
{
public:
    explicit RoundedTopSheet(QWidget *parent)
        : QWidget(parent)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr int radius = 23;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius), radius, radius);
        p.fillPath(shape, ThemeHelper::roles().surface);
    }
};

QFrame *registrationDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    setThemeRole(line, u"divider"_s);
    return line;
}

CustomText *coloured(const QString &text, int size, int weight, QColor colour, QWidget *parent)
{
    CustomText::Style style = CustomText::style(size, weight);
    style.color = colour;
    return new CustomText(text, style, parent);
}

// The line edit of a text field's editor in a built form.
QLineEdit *inputOf(const FormView *form, const FieldBase *field)
{
    return qobject_cast<CustomInputFormField *>(form->editorOf(field))->lineEdit();
}

// A picker over a fixed list of names: typing offers the names that contain the text, ignoring
// case; choosing one runs `chosen`. Any typed text stays as it is.
QCompleter *containsCompleter(const QStringList &names, QLineEdit *edit)
{
    auto *completer = new QCompleter(names, edit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(10);
    edit->setCompleter(completer);
    return completer;
}

// Two steps, the first marked done once the second is active.
class Stepper : public QWidget
{
public:
    Stepper(BusinessRegistrationController &controller, QWidget *parent)
        : QWidget(parent)
        , m_controller(&controller)
    {
        setFocusPolicy(Qt::NoFocus);
        setFixedHeight(130);
        connect(&controller.currentStep, &RxBase::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_controller)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int step = m_controller->currentStep();
        const QStringList labels{u"Personal Information"_s,
                                 m_controller->getPageTitle() + u" Information"_s};
        const QColor primary = ThemeHelper::primaryColor();
        const QColor grey = ThemeHelper::roles().control;
        p.setPen(QPen(grey, 1.5));
        p.drawLine(QPointF(16, 42), QPointF(16, 88));
        for (int i = 0; i < 2; ++i) {
            const QRectF dot(4, 12 + i * 76, 24, 24);
            const bool done = i < step;
            const bool active = i == step;
            p.setPen(Qt::NoPen);
            p.setBrush(done ? ThemeHelper::roles().success : (active ? primary : grey));
            p.drawEllipse(dot);
            QFont f = appFont();
            f.setPixelSize(12);
            f.setWeight(QFont::Medium);
            p.setFont(f);
            p.setPen(ThemeHelper::roles().onPrimary);
            p.drawText(dot, Qt::AlignCenter, done ? u"\u2713"_s : QString::number(i + 1));
            f.setPixelSize(14);
            f.setWeight(active && i == 1 ? QFont::Medium : QFont::Normal);
            p.setFont(f);
            p.setPen(ThemeHelper::textColor());
            p.drawText(QRectF(40, dot.top(), width() - 40, 24), Qt::AlignVCenter | Qt::AlignLeft,
                       labels[i]);
        }
    }

private:
    QPointer<BusinessRegistrationController> m_controller;
};

// "How Can Help You" beside a question mark on a purple disc of 36; never takes the focus.
class HelpLink : public QAbstractButton
{
public:
    explicit HelpLink(QWidget *parent)
        : QAbstractButton(parent)
    {
        setObjectName(u"helpLink"_s);
        setText(u"How Can Help You"_s);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override
    {
        return {QFontMetrics(textFont()).horizontalAdvance(text()) + 10 + 36, 36};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(textFont());
        p.setPen(ThemeHelper::textColor());
        p.drawText(QRect(0, 0, width() - 46, height()), Qt::AlignVCenter | Qt::AlignRight, text());
        const QRectF disc(width() - 36, (height() - 36) / 2.0, 36, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(purple());
        p.drawEllipse(disc);
        QFont mark = textFont();
        mark.setPixelSize(18);
        mark.setWeight(QFont::DemiBold);
        p.setFont(mark);
        p.setPen(ThemeHelper::roles().onPrimary);
        p.drawText(disc, Qt::AlignCenter, u"?"_s);
    }

private:
    QFont textFont() const
    {
        QFont f = appFont();
        f.setPixelSize(13);
        return f;
    }
};

// "Back" and "Next" / "Submit".
QWidget *stepButtons(BusinessRegistrationController &controller, bool small, QWidget *parent)
{
    QPointer<BusinessRegistrationController> guard(&controller);
    CancelButton::Options backLook;
    backLook.title = u"Back"_s;
    backLook.isExpanded = small;
    backLook.onTap = [guard] {
        if (guard)
            guard->backHandler();
    };
    auto *back = new CancelButton(backLook, parent);
    back->setObjectName(u"backButton"_s);
    SaveButton::Options nextLook;
    nextLook.title = u"Next"_s;
    nextLook.isExpanded = small;
    nextLook.onTap = [guard] {
        if (guard)
            guard->nextHandler();
    };
    auto *next = new SaveButton(nextLook, parent);
    next->setObjectName(u"nextButton"_s);
    if (small) {
        back->setMinimumHeight(45);
        next->setMinimumHeight(45);
    }
    const int grow = small ? 1 : 0;
    QWidget *box = ui::widget(ui::row({small ? ui::gap(0) : ui::stretch(),
                                       ui::Item(back).grow(grow), ui::Item(next).grow(grow)}));
    const auto follow = [guard, back, next, small] {
        if (!guard)
            return;
        const bool second = guard->currentStep() == 1;
        back->setVisible(small || second);
        next->setTitle(second ? u"Submit"_s : u"Next"_s);
    };
    follow();
    QObject::connect(&controller.currentStep, &RxBase::changed, box, follow);
    return box;
}

// The form of the current step. Only the step shown is laid out (a hidden one takes no room), so
// the short personal step does not scroll over the blank height of the business step.
QWidget *stepForms(BusinessRegistrationController &controller, bool small, QWidget *parent)
{
    auto *forms = new QWidget(parent);
    auto *column = new QVBoxLayout(forms);
    column->setContentsMargins(0, 0, 0, 0);
    const QList<QWidget *> steps{new AddPersonalDataView(controller, small, forms),
                                 new AddBusinessDataView(controller, small, forms)};
    for (QWidget *step : steps)
        column->addWidget(step);
    QPointer<BusinessRegistrationController> guard(&controller);
    const auto follow = [guard, steps] {
        if (!guard)
            return;
        const int current = guard->currentStep();
        for (qsizetype i = 0; i < steps.size(); ++i)
            steps[i]->setVisible(i == current);
        if (QWidget *first =
                steps.value(current) ? steps[current]->findChild<QLineEdit *>() : nullptr)
            first->setFocus();
    };
    follow();
    QObject::connect(&controller.currentStep, &RxBase::changed, forms, follow);
    return forms;
}

} // namespace

BusinessRegistrationView::BusinessRegistrationView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"businessRegistrationView"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *controller = Container::find<BusinessRegistrationController>();
    if (!controller)
        controller = Container::put(new BusinessRegistrationController);
    QPointer<BusinessRegistrationController> guard(controller);
    layout->addWidget(new ResponsiveWidget(
        [guard](QWidget *parent) -> QWidget * {
            return guard ? new BusinessRegistarationLargeView(*guard, parent) : new QWidget(parent);
        },
        [guard](QWidget *parent) -> QWidget * {
            return guard ? new BusinessRegistarationLargeView(*guard, parent, true)
                         : new QWidget(parent);
        },
        [guard](QWidget *parent) -> QWidget * {
            return guard ? new BusinessRegistarationSmallView(*guard, parent) : new QWidget(parent);
        },
        this));
}

AddPersonalDataView::AddPersonalDataView(BusinessRegistrationController &controller,
                                         bool smallScreen, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"personalForm"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(smallScreen ? 20 : 12);
    if (!smallScreen) {
        column->addWidget(coloured(u"Personal Information"_s, 16, 500, purple(), this));
        column->addWidget(registrationDivider(this));
    }
    auto *form = new FormView(controller.personalForm, this);
    inputOf(form, &controller.phoneController)->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    inputOf(form, &controller.emailController)->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    column->addWidget(form);
    column->addStretch();
}

AddBusinessDataView::AddBusinessDataView(BusinessRegistrationController &controller,
                                         bool smallScreen, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    setObjectName(u"businessForm"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(smallScreen ? 20 : 12);
    if (!smallScreen) {
        column->addWidget(coloured(u"Business Information"_s, 16, 600, purple(), this));
        column->addWidget(registrationDivider(this));
    }
    // Hints only on small windows, where the captions are all a field has around it.
    const auto hint = [smallScreen](const QString &text) { return smallScreen ? text : QString(); };
    controller.businessNameController.setHint(hint(u"Enter Your Business Name"_s));
    controller.currencyController.setHint(u"Select Your Currency"_s);
    controller.taxNoController.setHint(hint(u"TAX Identification Number"_s));
    controller.countryController.setHint(u"Select Country"_s);
    controller.stateController.setHint(u"Select Sate"_s);
    controller.stateCodeController.setHint(hint(u"(auto)"_s));
    controller.addressController.setHint(hint(u"Enter Address"_s));
    controller.landmarkController.setHint(hint(u"Enter Land Mark"_s));
    controller.pinCodeController.setHint(hint(u"Enter Pin Code"_s));
    const auto followTax = [this, smallScreen] {
        if (m_controller)
            m_controller->taxNoController.setLabel(BusinessRegistrationController::taxTitle(
                m_controller->selectedCurrency(), smallScreen));
    };
    followTax();
    connect(&controller.selectedCurrency, &RxBase::changed, this, followTax);

    auto *form = new FormView(controller.businessForm, this);
    m_taxField = form->frameOf(&controller.taxNoController);
    inputOf(form, &controller.pinCodeController)->setInputMethodHints(Qt::ImhDigitsOnly);
    QLineEdit *country = inputOf(form, &controller.countryController);
    QLineEdit *state = inputOf(form, &controller.stateController);
    QLineEdit *address = inputOf(form, &controller.addressController);
    QCompleter *countries = containsCompleter(countryNames(), country);
    connect(countries, qOverload<const QString &>(&QCompleter::activated), this,
            [this, state](const QString &chosen) {
                if (m_controller)
                    m_controller->countryController = chosen;
                state->setFocus();
            });
    QCompleter *states = containsCompleter(indianStateList().values(), state);
    connect(states, qOverload<const QString &>(&QCompleter::activated), this,
            [this, address](const QString &chosen) {
                if (m_controller)
                    m_controller->chooseState(chosen);
                address->setFocus();
            });
    column->addWidget(form);
    column->addStretch();
}

BusinessRegistarationLargeView::BusinessRegistarationLargeView(
    BusinessRegistrationController &controller, QWidget *parent, bool medium)
    : QWidget(parent)
{
    initAppAssets();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new CustomAppBar(false, {}, this);
    auto *barRow = static_cast<QHBoxLayout *>(bar->layout());
    auto *title = getAppBarTitle(controller.getPageTitle() + u" Registration"_s, bar);
    title->setObjectName(u"pageTitle"_s);
    barRow->insertWidget(0, title, 0, Qt::AlignCenter);
    barRow->insertStretch(0, 1);
    // The bar's own trailing stretch balances the leading one, so the title sits in the middle;
    // a blank as wide as the account button balances the button.
    barRow->setStretch(barRow->count() - 1, 1);
    m_account = new AccountButtonLarge(largeDisabledEntries, 32, bar);
    m_account->setObjectName(u"accountButton"_s);
    barRow->addWidget(m_account);
    barRow->insertSpacing(0, 32);
    outer->addWidget(bar);

    auto *logo = new SvgPicture(u":/assets/logos/logo_icon.svg"_s, QSize(52, 52));
    logo->setObjectName(u"productLogo"_s);
    auto *help = new HelpLink(nullptr);
    connect(help, &QAbstractButton::clicked, help, [] { startTask(openWhatsAppNumber()); });
    const ui::Item footer =
        medium
            ? ui::Item(ui::column({ui::aligned(logo, Qt::AlignLeft), registrationDivider(nullptr),
                                   ui::aligned(help, Qt::AlignRight)},
                                  8))
            : ui::Item(ui::row({logo, ui::stretch(), help}));
    QWidget *left = ui::widget(
        ui::column({new CustomText(u"Get Started With Orvane"_s, CustomText::style(24, 500)),
                    new CustomText(u"Streamline Your Success: Quick and Easy Onboarding"_s,
                                   CustomText::style(13, 400)),
                    registrationDivider(nullptr), new Stepper(controller, nullptr), ui::stretch(),
                    footer},
                   8),
        {16, 16, 16, 16});

    auto *card = new QFrame;
    setSurface(card, 2, 15);
    ui::setLayout(card,
                  ui::column({ui::Item(stepForms(controller, false, card)).grow(1),
                              stepButtons(controller, false, card)},
                             16),
                  {20, 20, 20, 20});
    auto *body = new QFrame(this);
    setPageSurface(body);
    ui::setLayout(body, ui::row({ui::Item(left).grow(2), ui::Item(card).grow(3)}, 8), {8, 8, 8, 8});
    outer->addWidget(body, 1);
    BusyOverlay::follow(body, controller.isLoading);
}

BusinessRegistarationSmallView::BusinessRegistarationSmallView(
    BusinessRegistrationController &controller, QWidget *parent)
    : QWidget(parent)
{
    // Header, sheet and account button are placed by hand (resizeEvent): the sheet overlaps the
    // band's lower edge and the button sits over the band's corner.
    auto *page = new QFrame(this);
    page->setObjectName(u"registrationPage"_s);
    setPageSurface(page);
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(page);

    m_header = new QFrame(page);
    m_header->setObjectName(u"registrationHeader"_s);
    m_header->setAutoFillBackground(true);
    QPalette palette = m_header->palette();
    palette.setColor(QPalette::Window, purple());
    m_header->setPalette(palette);
    const QColor onBand = ThemeHelper::roles().onPrimary;
    ui::setLayout(
        m_header,
        ui::column({coloured(u"Get Started with Orvane"_s, 18, 600, onBand, m_header),
                    coloured(u"Set up your business in no time."_s, 12, 400, onBand, m_header),
                    ui::stretch()}),
        {20, 40, 20, 40});

    m_sheet = new RoundedTopSheet(page);
    m_sheet->setObjectName(u"registrationSheet"_s);
    // Each label has its look for either step; the step shows one of each pair.
    CustomText::Style done = CustomText::style(13, 500);
    done.color = ThemeHelper::withOpacity(ThemeHelper::roles().success, 0.8);
    CustomText::Style dark = CustomText::style(13, 500);
    dark.color = ThemeHelper::roles().text;
    CustomText::Style grey = CustomText::style(13, 500);
    grey.color = ThemeHelper::roles().control;
    auto *personalDone = new CustomText(u"\u2713 Personal"_s, done, m_sheet);
    personalDone->setObjectName(u"personalStepDone"_s);
    auto *personalActive = new CustomText(u"Personal"_s, dark, m_sheet);
    personalActive->setObjectName(u"personalStepActive"_s);
    auto *businessActive = new CustomText(u"Business"_s, dark, m_sheet);
    businessActive->setObjectName(u"businessStepActive"_s);
    auto *businessWaiting = new CustomText(u"Business"_s, grey, m_sheet);
    businessWaiting->setObjectName(u"businessStepWaiting"_s);
    auto *progress = new QProgressBar(m_sheet);
    progress->setObjectName(u"stepProgress"_s);
    progress->setTextVisible(false);
    progress->setFixedHeight(3);
    progress->setRange(0, 2);
    // The form scrolls inside the sheet; the step buttons stay in view below it.
    auto *formScroll = new QScrollArea(m_sheet);
    formScroll->setFrameShape(QFrame::NoFrame);
    formScroll->setWidgetResizable(true);
    formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formScroll->setObjectName(u"formScroll"_s);
    formScroll->setWidget(stepForms(controller, true, nullptr));
    formScroll->viewport()->setAutoFillBackground(false);
    formScroll->widget()->setAutoFillBackground(false);
    ui::setLayout(
        m_sheet,
        ui::column({ui::row({personalDone, personalActive, ui::stretch(), businessActive,
                             businessWaiting}),
                    progress, ui::Item(formScroll).grow(1), stepButtons(controller, true, m_sheet)},
                   14),
        {16, 20, 16, 20});
    QPointer<BusinessRegistrationController> guard(&controller);
    const auto follow = [guard, progress, personalDone, personalActive, businessActive,
                         businessWaiting] {
        if (!guard)
            return;
        const bool second = guard->currentStep() == 1;
        progress->setValue(second ? 2 : 1);
        personalDone->setVisible(second);
        personalActive->setVisible(!second);
        businessActive->setVisible(second);
        businessWaiting->setVisible(!second);
    };
    follow();
    connect(&controller.currentStep, &RxBase::changed, this, follow);

    m_account = new AccountButtonMobile(smallDisabledEntries, 28, page);
    m_account->setObjectName(u"accountButton"_s);
    BusyOverlay::follow(this, controller.isLoading);
}

void BusinessRegistarationSmallView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_header->setGeometry(0, 0, w, 200);
    const int sheetHeight = h * 4 / 5;
    m_sheet->setGeometry(0, h - sheetHeight, w, sheetHeight);
    m_account->move(w - 15 - m_account->width(), 15);
    m_account->raise();
}
