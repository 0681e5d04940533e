#include "app/modules/hrm_myportal_dashboard/widgets/punch_response_widgets.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

using namespace Qt::StringLiterals;

namespace {

bool smallWindow()
{
    const QWidget *window = CustomDialogue::hostWindow(nullptr);
    return window && window->width() < 768;
}

void open(const QString &picture, const QString &title, const QString &text, const QString &button,
          double heightShare)
{
    const bool small = smallWindow();
    auto *view = new PunchResultView(picture, title, text, button);
    DialogFrame::present(
        view, {.box = small ? DialogFrame::share(0.9, heightShare) : DialogFrame::share(0.4, 0.55),
               .dismissible = false,
               .radius = 7,
               .background = [] {
                   return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                                : ThemeHelper::roles().surface;
               }});
}

} // namespace

PunchResultView::PunchResultView(const QString &picture, const QString &title, const QString &text,
                                 const QString &button, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"punchResult"_s);
    auto *image = new SvgPicture(picture, QSize(120, 120), this);
    auto *heading = new CustomText(title, CustomText::style(18, 600, Qt::AlignCenter, 2), this);
    heading->setObjectName(u"punchResultTitle"_s);
    auto *line = new CustomText(text, CustomText::style(14, 400, Qt::AlignCenter, 2), this);
    line->setObjectName(u"punchResultText"_s);
    m_button = new SaveButton(
        {.title = button, .onTap = [this] { CustomDialogue::closeWith(this, {}); }}, this);
    m_button->setObjectName(u"punchResultButton"_s);
    ui::setLayout(this, ui::column({ui::stretch(), ui::aligned(image, Qt::AlignHCenter), heading,
                                    line, ui::aligned(m_button, Qt::AlignHCenter), ui::stretch()},
                                   14));
}

void successCheckInDialog(const QString &message)
{
    if (smallWindow()) {
        // A reply without its words still says the punch was taken.
        open(u":/assets/svg/success_checkin.svg"_s,
             message.isEmpty() ? u"Punch Recorded"_s : message,
             u"You Have Successfully Made a Check of Your Present. Have A Nice Day"_s, u"OK"_s,
             0.41);
        return;
    }
    open(u":/assets/svg/success_checkin.svg"_s, u"Successfully Check In"_s,
         u"You Have Successfully Check out of your present Have a nice day"_s, u"OK"_s, 0.41);
}

void errorCheckInDialog(const QString &response)
{
    const QString text = response.isEmpty() ? u"Please try again later."_s : response;
    open(u":/assets/svg/qr_error_state.svg"_s,
         smallWindow() ? u"Punch Failed"_s : u"Oops! Something Went Wrong"_s, text, u"Retry"_s,
         0.45);
}
