#include "app/helpers/account_logout_dialog.h"

#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

#include <QBoxLayout>
#include <QLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The small screens' buttons are plain boxes rather than the button set's: the two that do not
// confirm in near-black on a pale grey under either theme, the confirming one in white on green.
constexpr QRgb logoutPlainInk = 0xFF111111;
constexpr QRgb logoutPlainFill = 0xFFEEEEEE;

IconButtonV2 *logoutPlainBox(const QString &title, QColor ink, QColor fill, QWidget *parent)
{
    IconButtonV2::Options options;
    options.title = title;
    options.titleColor = ink;
    options.bgColor = fill;
    options.radius = 5;
    options.horizontalPadding = 25;
    options.verticalPadding = 10;
    options.showBorder = false;
    return new IconButtonV2(std::move(options), parent);
}

// The button set's buttons, 200 by 40, each giving way to its share of a narrow row.
template<typename Button>
Button *logoutSetButton(const QString &title, QWidget *parent)
{
    typename Button::Options options;
    options.title = title;
    options.width = 200;
    options.height = 40;
    auto *button = new Button(std::move(options), parent);
    button->setMinimumWidth(0);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

} // namespace

AccountLogoutView::AccountLogoutView(bool compact, QWidget *parent)
    : QWidget(parent)
{
    initAppAssets();
    setObjectName(u"accountLogoutView"_s);
    const Qt::Alignment questionAlign = compact ? Qt::AlignHCenter : Qt::AlignLeft;
    CustomText::Style questionStyle = CustomText::style(20, 500, questionAlign, 2);
    auto *question = new CustomText(u"Do you want to save this account?"_s, questionStyle, this);
    CustomText::Style noteStyle = CustomText::style(12, 400, Qt::AlignHCenter);
    noteStyle.color = ThemeHelper::roles().muted;
    auto *note = new CustomText(
        compact ? u"By saving your session,\n You will be able to login faster next time"_s
                : u"By saving your session.\n You will be able to login faster next time"_s,
        noteStyle, this);
    auto *picture = new SvgPicture(u":/assets/svg/exit_svg.svg"_s, QSize(72, 72), this);

    QBoxLayout *buttons = nullptr;
    if (compact) {
        m_cancel = logoutPlainBox(u"Cancel"_s, QColor::fromRgba(logoutPlainInk),
                                  QColor::fromRgba(logoutPlainFill), this);
        m_no = logoutPlainBox(u"No"_s, QColor::fromRgba(logoutPlainInk),
                              QColor::fromRgba(logoutPlainFill), this);
        m_yes = logoutPlainBox(u"Yes"_s, QColor(Qt::white), ThemeHelper::roles().success, this);
        buttons = ui::row(
            {ui::stretch(1), m_cancel, ui::stretch(1), m_no, ui::stretch(1), m_yes, ui::stretch(1)},
            0);
    } else {
        m_cancel = logoutSetButton<CancelButton>(u"Cancel"_s, this);
        m_no = logoutSetButton<SaveButton>(u"No"_s, this);
        m_yes = logoutSetButton<SaveButton>(u"Yes"_s, this);
        buttons = ui::row({ui::gap(ui::space::large), m_cancel, ui::gap(ui::space::normal), m_no,
                           ui::gap(ui::space::normal), m_yes, ui::gap(ui::space::large)},
                          0);
    }
    ui::setLayout(this,
                  ui::column({ui::gap(ui::space::large), ui::Item(picture, Qt::AlignHCenter),
                              ui::gap(ui::space::normal),
                              ui::widget(ui::column({question}, 0), QMargins(8, 8, 8, 8)), note,
                              ui::gap(40), buttons, ui::gap(ui::space::large)},
                             0),
                  QMargins());

    // The button set's own taps (a Cancel without an action would close the surface by itself).
    const auto onTap = [](QAbstractButton *button, std::function<void()> action) {
        if (auto *kit = qobject_cast<IconButtonV2 *>(button))
            kit->setOnTap(std::move(action));
    };
    onTap(m_cancel, [this] { CustomDialogue::closeWith(this, {}); });
    onTap(m_no, [this] { answer(false); });
    onTap(m_yes, [this] { answer(true); });
}

void AccountLogoutView::answer(bool keepAccountKey)
{
    // One logout per question: a second press while the first runs would log out twice.
    for (QAbstractButton *button : {m_cancel, m_no, m_yes})
        button->setEnabled(false);
    if (onAnswer)
        onAnswer(keepAccountKey);
    if (AppNavigator *navigator = PageStack::navigator()) {
        connect(navigator, &AppNavigator::currentRouteChanged, this, [this](const QString &route) {
            if (route == routes::auth)
                CustomDialogue::closeWith(this, {});
        });
    }
    if (auto *session = SessionState::instance())
        session->logoutV2(keepAccountKey);
}

CustomDialogue *AccountLogoutView::ask(QWidget *context, bool compact,
                                       std::function<void(bool keepAccountKey)> onAnswer)
{
    auto *view = new AccountLogoutView(compact);
    view->onAnswer = std::move(onAnswer);
    DialogSurface surface;
    surface.radius = 10;
    surface.dismissible = false;
    surface.background = [] {
        return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
    };
    QPointer<AccountLogoutView> shown(view);
    // As tall as the question needs at the width it is given.
    surface.box = [compact, shown](QSize window) {
        const int width = std::min(window.width(), compact ? window.width() * 9 / 10 : 500);
        const int height = shown ? shown->layout()->totalHeightForWidth(width) : 0;
        return QSize(width, std::min(window.height(), height));
    };
    CustomDialogue *dialog = DialogFrame::present(view, std::move(surface), context);
    // Nothing chosen yet: the first button would otherwise open in its focus green.
    view->setFocusPolicy(Qt::ClickFocus);
    view->setFocus();
    return dialog;
}
