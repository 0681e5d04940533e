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

QWidget *popupView(const QString &message, std::function<void()> onYes, std::function<void()> onNo)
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
    return view;
}

} // namespace

QCoro::Task<std::optional<bool>> ConfirmationHelper::confirmationPopup(QString message,
                                                                       std::function<void()> onYes,
                                                                       std::function<void()> onNo,
                                                                       QWidget *context)
{
    QWidget *view = popupView(message, std::move(onYes), std::move(onNo));
    CustomDialogue::Frame frame;
    frame.box = [view](QSize) { return QSize(popupWidth, view->heightForWidth(popupWidth)); };
    frame.radius = 10;
    frame.background = [] {
        return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
    };
    // The answer is read as the popup finishes: it is deleted before this coroutine resumes.
    auto answer = std::make_shared<std::optional<bool>>();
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
