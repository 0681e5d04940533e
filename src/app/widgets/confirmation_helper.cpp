#include "app/widgets/confirmation_helper.h"

#include "app/core/app_assets.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int popupWidth = 430; // 400 of content and 15 on either side

struct Popup
{
    QWidget *view;
    IconButtonV2 *yes;
    IconButtonV2 *no;
};

Popup popupView(const QString &message, std::function<void()> onYes, std::function<void()> onNo)
{
    initAppAssets();
    auto *view = new QWidget;
    view->setObjectName(u"confirmationPopup"_s);
    view->setFixedWidth(popupWidth);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(15, 20, 15, 20);
    column->setSpacing(0);
    column->addWidget(new SvgPicture(u":/assets/svg/success.svg"_s, QSize(100, 100), view), 0,
                      Qt::AlignHCenter);
    column->addSpacing(15);
    auto *text = new CustomText(message, CustomText::style(20, 500, Qt::AlignHCenter, 2), view);
    text->setObjectName(u"message"_s);
    column->addWidget(text);
    column->addSpacing(2);
    column->addWidget(new CustomText(u"Click Yes To Proceed"_s,
                                     CustomText::style(12, 300, Qt::AlignHCenter, 1), view));
    column->addSpacing(20);
    const auto [row, no, yes] = dialog_buttons::makeYesNoRow(view);
    column->addLayout(row);
    QObject::connect(no, &IconButtonV2::tapped, view, [onNo = std::move(onNo)] {
        if (onNo)
            onNo();
    });
    QObject::connect(yes, &IconButtonV2::tapped, view, [onYes = std::move(onYes)] {
        if (onYes)
            onYes();
    });
    return {view, yes, no};
}

CustomDialogue::Frame popupFrame(QWidget *view)
{
    CustomDialogue::Frame frame;
    frame.box = [view](QSize) { return QSize(popupWidth, view->heightForWidth(popupWidth)); };
    frame.radius = 10;
    frame.background = [] {
        return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
    };
    return frame;
}

// The popup's answer, read as it finishes: it is deleted before the awaiting coroutine resumes.
QCoro::Task<std::optional<bool>> answerOf(QWidget *view, QWidget *context, bool dismissible = true)
{
    auto answer = std::make_shared<std::optional<bool>>();
    CustomDialogue::Frame frame = popupFrame(view);
    frame.dismissible = dismissible;
    CustomDialogue *surface = CustomDialogue::open(context, view, std::move(frame));
    surface->setObjectName(u"confirmationPopupDialogue"_s);
    QObject::connect(surface, &QDialog::finished, surface, [surface, answer] {
        const QVariant value = surface->closeValue();
        if (value.isValid())
            *answer = value.toBool();
    });
    co_await awaitDialog(QPointer<QDialog>(surface));
    co_return *answer;
}

} // namespace

QCoro::Task<std::optional<bool>> ConfirmationHelper::confirmationPopup(QString message,
                                                                       std::function<void()> onYes,
                                                                       std::function<void()> onNo,
                                                                       QWidget *context)
{
    const Popup popup = popupView(message, std::move(onYes), std::move(onNo));
    co_return co_await answerOf(popup.view, context);
}

QCoro::Task<bool> ConfirmationHelper::confirmAndRun(QString message,
                                                    std::function<QCoro::Task<bool>()> call,
                                                    QWidget *context)
{
    auto running = std::make_shared<bool>(false);
    auto buttons = std::make_shared<QPair<QPointer<IconButtonV2>, QPointer<IconButtonV2>>>();
    auto view = std::make_shared<QPointer<QWidget>>();
    const auto onYes = [call = std::move(call), running, buttons, view] {
        if (*running)
            return;
        *running = true;
        for (IconButtonV2 *button : {buttons->first.data(), buttons->second.data()}) {
            if (button)
                button->setEnabled(false);
        }
        buttons->first->setLoading(true);
        QCoro::connect(call(), view->data(), [running, buttons, view](bool done) {
            *running = false;
            if (done) {
                CustomDialogue::closeWith(*view, true);
                return;
            }
            for (IconButtonV2 *button : {buttons->first.data(), buttons->second.data()}) {
                if (button)
                    button->setEnabled(true);
            }
            buttons->first->setLoading(false);
        });
    };
    const auto onNo = [running, view] {
        if (!*running)
            CustomDialogue::closeWith(*view, false);
    };
    const Popup popup = popupView(message, onYes, onNo);
    *view = popup.view;
    *buttons = {popup.yes, popup.no};
    // A press beside it would leave a call running with nobody to hear its answer.
    const std::optional<bool> answer = co_await answerOf(popup.view, context, false);
    co_return answer.value_or(false);
}

std::function<void()> ConfirmationHelper::yesThen(std::function<void()> then)
{
    return [then = std::move(then)] {
        CustomDialogue::closeWith(CustomDialogue::topmost(), true);
        if (then)
            then();
    };
}

std::function<void()> ConfirmationHelper::closeWithNo()
{
    return [] { CustomDialogue::closeWith(CustomDialogue::topmost(), false); };
}
