#include "app/widgets/action_buttons_small_screen.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/navigation_back.h"

#include <QHBoxLayout>
#include <QPainter>

#include <array>

using namespace Qt::StringLiterals;

ActionButtonsSmallScreen::ActionButtonsSmallScreen(std::function<void()> onCancel,
                                                   std::function<void()> onSave, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"actionButtonsSmallScreen"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(5);
    m_cancel = dialog_buttons::makeCancelButton(u"Cancel"_s, this);
    m_save = dialog_buttons::makeSaveButton(u"Save"_s, this);
    for (IconButtonV2 *button : std::array<IconButtonV2 *, 2>{m_cancel, m_save}) {
        button->setFixedHeight(56);
        row->addWidget(button, 1);
    }
    connect(m_cancel, &IconButtonV2::tapped, this, [this, onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
        else
            navigateBack(this);
    });
    connect(m_save, &IconButtonV2::tapped, this, [onSave = std::move(onSave)] {
        if (onSave)
            onSave();
    });
}

// White in light mode, the dark colour 2 in dark mode, corners of radius 17.
void ActionButtonsSmallScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    p.drawRoundedRect(QRectF(rect()), 17, 17);
}
