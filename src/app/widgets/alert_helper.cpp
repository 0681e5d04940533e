#include "app/widgets/alert_helper.h"

#include "app/utils/color_text.h"

#include "app/core/app_assets.h"
#include "app/data/models/theme_colors.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/modal_layer.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int alertWidth = 400;

// White in light mode, the theme's dark colour 2 in dark mode: the questions and side panels.
QColor panelBackground()
{
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
}

// The box of alertBox: illustration, message, warning line, No and Yes.
QWidget *alertView(const QString &message, const QString &subtitle, ConfirmType type)
{
    initAppAssets();
    auto *view = new QWidget;
    view->setObjectName(u"alertBox"_s);
    view->setFixedWidth(alertWidth);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(0);
    auto *picture = new SvgPicture(u":/"_s + confirmTypeAsset(type), QSize(100, 100), view);
    picture->setObjectName(u"illustration"_s);
    picture->setProperty("asset", confirmTypeAsset(type));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    auto *text = new CustomText(message, CustomText::style(22, 400, Qt::AlignHCenter, 2), view);
    text->setObjectName(u"message"_s);
    column->addWidget(text);
    auto *warning = new CustomText(subtitle, CustomText::style(13, 400, Qt::AlignHCenter, 2), view);
    warning->setObjectName(u"subtitle"_s);
    column->addWidget(warning);
    column->addSpacing(20);
    const auto [row, no, yes] = dialog_buttons::makeYesNoRow(view);
    column->addLayout(row);
    QObject::connect(no, &IconButtonV2::tapped, view, [view] {
        if (QDialog *surface = modal_layer::surfaceOf(view))
            surface->reject();
    });
    QObject::connect(yes, &IconButtonV2::tapped, view, [view] {
        if (QDialog *surface = modal_layer::surfaceOf(view))
            surface->accept();
    });
    return view;
}

} // namespace

QString confirmTypeText(ConfirmType type)
{
    switch (type) {
    case ConfirmType::success: return u"ConfirmType.success"_s;
    case ConfirmType::error: return u"ConfirmType.error"_s;
    case ConfirmType::addCustomer: return u"ConfirmType.addCustomer"_s;
    case ConfirmType::lock: return u"ConfirmType.lock"_s;
    case ConfirmType::general: break;
    }
    return u"ConfirmType.general"_s;
}

QString confirmTypeAsset(ConfirmType type)
{
    switch (type) {
    case ConfirmType::success: return u"assets/svg/success.svg"_s;
    case ConfirmType::error: return u"assets/svg/error_confirm.svg"_s;
    case ConfirmType::addCustomer: return u"assets/svg/addCustomer.svg"_s;
    case ConfirmType::lock: return u"assets/svg/lock_otp.svg"_s;
    case ConfirmType::general: break;
    }
    return u"assets/svg/leave_illu.svg"_s;
}

QCoro::Task<bool> alertBox(QString message, ConfirmType type, QWidget *context)
{
    return alertBox(std::move(message), u"Are you sure?, This action cannot be undone."_s, type,
                    context);
}

QCoro::Task<bool> alertBox(QString message, QString subtitle, ConfirmType type, QWidget *context)
{
    QWidget *view = alertView(message, subtitle, type);
    CustomDialogue::Frame frame;
    frame.box = [view](QSize) { return QSize(alertWidth, view->heightForWidth(alertWidth)); };
    frame.radius = 10;
    frame.background = panelBackground;
    CustomDialogue *surface = CustomDialogue::open(context, view, std::move(frame));
    surface->setObjectName(u"alertBoxDialogue"_s);
    const std::optional<int> result = co_await awaitDialog(QPointer<QDialog>(surface));
    co_return result &&*result == QDialog::Accepted;
}

bool isMobileScreen(QWidget *context)
{
    return ResponsiveWidget::isSmallScreen(CustomDialogue::hostWindow(context));
}

CustomDialogue *openFilterSideDialogue(QWidget *panel, bool isDismissable, QWidget *context)
{
    CustomDialogue::Frame frame;
    frame.background = panelBackground;
    if (isMobileScreen(context)) {
        frame.placement = CustomDialogue::Placement::bottom;
        frame.box = [](QSize window) {
            return QSize(window.width(), qRound(window.height() * 0.85));
        };
        frame.radius = 12;
        frame.topCornersOnly = true;
        frame.edgeLines = true;
        frame.dismissible = false;
    } else {
        frame.placement = CustomDialogue::Placement::rightEdge;
        frame.box = [](QSize window) { return QSize(window.width() / 3, window.height()); };
        frame.radius = 5;
        frame.dismissible = isDismissable;
    }
    const bool sheet = frame.placement == CustomDialogue::Placement::bottom;
    CustomDialogue *surface = CustomDialogue::open(context, panel, std::move(frame));
    surface->setObjectName(sheet ? u"sideSheet"_s : u"sidePanel"_s);
    return surface;
}

grid::GridStyle getPlutoTableStyle(const PlutoTableStyleOptions &options)
{
    const bool light = getThemeStatus();
    const QColor white(Qt::white);
    const QColor navy = QColor::fromRgba(ThemeTone::ink);
    const QColor primary = ThemeHelper::primaryColor();
    const QColor surface = light ? white : ThemeHelper::getDarkThemeColor(2);
    const QColor ink = light ? navy : white;
    const QColor divider = ThemeHelper::borderColor();
    QString family = loadGridFonts();
    if (family.isEmpty())
        family = u"Nunito Sans"_s;
    const auto nunito = [&family](QFont::Weight weight) {
        QFont font(family);
        font.setPixelSize(13);
        font.setWeight(weight);
        return font;
    };

    grid::GridStyle style;
    style.gridBackgroundColor = surface;
    style.activatedColor = ThemeHelper::withOpacity(primary, 0.1);
    style.checkedColor = ThemeHelper::withOpacity(primary, 0.2);
    style.iconColor = light ? ThemeHelper::withOpacity(navy, 0.5) : white;
    style.disabledIconColor = ink;
    style.menuBackgroundColor = light ? white : QColor::fromRgba(ThemeTone::darkDialog);
    style.gridBorderColor = divider;
    style.borderColor = divider;
    style.activatedBorderColor = QColor::fromRgba(ThemeTone::activeCellBorder);
    style.inactivatedBorderColor = light ? white : QColor::fromRgba(ThemeTone::darkDialog);
    style.columnTextStyle = nunito(QFont::Medium);
    style.columnTextColor = ink;
    style.cellTextStyle = nunito(QFont::Normal);
    style.cellTextColor = ink;
    style.rowHeight = qRound(options.rowHeight);
    style.gridBorderRadius = options.borderRadius;
    style.scaleMode = options.isScaleMode;
    style.escapeAction = CustomEscapeKeyAction();
    return style;
}

namespace {

QString colourText(const QColor &colour)
{
    return color_text::write(colour.rgba());
}

} // namespace

QCoro::Task<QString> showColorPicker(QString color, QWidget *context)
{
    // Untouched, the answer is the colour on show: the red an empty text starts at, not an empty
    // text that the caller would store as no colour at all.
    // A text that is no colour starts at that red as well, and is answered as the colour shown:
    // the wheel never hands back a text it could not show.
    const std::optional<quint32> given = color_text::argb(color);
    const QColor start = given ? QColor::fromRgba(*given) : QColor(0xFF, 0, 0);
    auto answer = std::make_shared<QString>(given ? color : colourText(start));

    auto *view = new QWidget;
    view->setObjectName(u"colorPicker"_s);
    QPalette tinted = view->palette();
    tinted.setColor(QPalette::Highlight, start);
    view->setPalette(tinted);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(12);
    column->addWidget(new CustomText(u"Pick a color!"_s, CustomText::style(18, 500), view));
    auto *wheel = new QColorDialog(start, view);
    wheel->setObjectName(u"colorWheel"_s);
    wheel->setWindowFlags(Qt::Widget);
    wheel->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    wheel->setCurrentColor(start);
    QObject::connect(wheel, &QColorDialog::currentColorChanged, view,
                     [answer](const QColor &picked) { *answer = colourText(picked); });
    column->addWidget(wheel, 1);
    SaveButton::Options select;
    select.title = u"Select"_s;
    select.width = 120;
    select.height = 40;
    auto *selectButton = new SaveButton(select, view);
    QObject::connect(selectButton, &IconButtonV2::tapped, view,
                     [view] { CustomDialogue::closeWith(view, true); });
    column->addWidget(selectButton, 0, Qt::AlignRight);

    CustomDialogue::Frame frame;
    frame.radius = 5;
    frame.dismissible = false;
    frame.box = [view](QSize window) {
        const QSize wanted = view->sizeHint().expandedTo(QSize(560, 420));
        return wanted.boundedTo(window);
    };
    CustomDialogue *surface = CustomDialogue::open(context, view, std::move(frame));
    surface->setObjectName(u"colorPickerDialogue"_s);
    co_await awaitDialog(QPointer<QDialog>(surface));
    co_return *answer;
}
