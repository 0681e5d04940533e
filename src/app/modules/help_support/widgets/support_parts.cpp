#include "app/modules/help_support/widgets/support_parts.h"

#include "app/core/app_config.h"
#include "app/helpers/layout_support.h"
#include "app/modules/dashboard/widgets/dashboard_text.h"
#include "app/modules/help_support/controllers/help_support_controller.h"
#include "app/modules/help_support/widgets/shake_widget.h"
#include "app/session/session_state.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace support {

QColor tone(QRgb light, int darkLevel)
{
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(darkLevel)
                                 : QColor::fromRgba(light);
}

QColor accent()
{
    return QColor::fromRgba(SupportTone::accent);
}

Box::Box(std::function<QColor()> fill, qreal radius, QWidget *parent)
    : QWidget(parent)
    , m_fill(std::move(fill))
    , m_radius(radius)
{}

void Box::setPattern(const QString &asset, qreal opacity)
{
    m_pattern = asset;
    m_patternOpacity = opacity;
}

void Box::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    if (m_topOnly) {
        shape.addRoundedRect(box.adjusted(0, 0, 0, m_radius), m_radius, m_radius);
        QPainterPath clip;
        clip.addRect(box);
        shape = shape.intersected(clip);
    } else {
        shape.addRoundedRect(box, m_radius, m_radius);
    }
    if (m_fill && m_to) {
        QLinearGradient fill(box.bottomLeft(), box.topRight());
        fill.setColorAt(0, m_fill());
        fill.setColorAt(1, m_to());
        p.fillPath(shape, fill);
    } else if (m_fill) {
        p.fillPath(shape, m_fill());
    }
    if (!m_pattern.isEmpty()) {
        p.save();
        p.setClipPath(shape);
        p.setOpacity(m_patternOpacity);
        p.drawPixmap(rect(), QPixmap(m_pattern));
        p.restore();
    }
    if (m_border) {
        p.setPen(QPen(m_border(), 1));
        p.drawPath(shape);
    }
}

namespace {

class Icon : public QWidget
{
public:
    Icon(QString name, std::function<QColor()> colour, int size)
        : m_name(std::move(name))
        , m_colour(std::move(colour))
    {
        setFixedSize(size, size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, layout_support::icon(m_name, m_colour(), width(), this));
    }

private:
    QString m_name;
    std::function<QColor()> m_colour;
};

QWidget *figureTile(const QString &figure)
{
    auto *tile = new Box(&accent, 6);
    tile->setObjectName(u"figureTile"_s);
    tile->setFixedSize(40, 40);
    ui::setLayout(tile,
                  ui::column({shownText(figure, 16, 600, ThemeHelper::roles().onPrimary,
                                        u"figure"_s, Qt::AlignCenter)}),
                  QMargins(0, 0, 0, 0));
    return tile;
}

QWidget *typeBox(const QString &iconName, const QString &title, int value, QButtonGroup *group,
                 bool shareWidth)
{
    auto *box = new Box([] { return tone(SupportTone::white, 3); }, 4);
    box->setObjectName(u"ticketType:"_s + title);
    box->setFixedHeight(46);
    if (!shareWidth)
        box->setFixedWidth(180);
    auto *radio = new QRadioButton;
    radio->setObjectName(u"ticketTypeRadio:"_s + title);
    radio->setAccessibleName(title);
    radio->setCursor(Qt::PointingHandCursor);
    group->addButton(radio, value);
    ui::setLayout(
        box,
        ui::row({ui::aligned(icon(
                                 iconName, [] { return ThemeHelper::textColor(); }, 20),
                             Qt::AlignVCenter),
                 ui::aligned(text(title, 14, 500), Qt::AlignVCenter), ui::stretch(), radio},
                8),
        QMargins(12, 0, 8, 0));
    return box;
}

QWidget *contactRow(const QString &title, const QString &value, const QString &iconName,
                    const QString &name)
{
    auto *mark = new Box([] { return tone(SupportTone::white, 3); }, 6);
    mark->setFixedSize(42, 42);
    ui::setLayout(mark, ui::column({ui::aligned(icon(iconName, &accent, 20), Qt::AlignCenter)}),
                  QMargins(0, 0, 0, 0));
    return ui::widget(ui::row(
        {ui::column({text(title, 14, 500), text(value, 13, 400, ThemeHelper::roles().muted, name)},
                    2),
         ui::stretch(), mark}));
}

} // namespace

QWidget *icon(const QString &name, std::function<QColor()> colour, int size)
{
    return new Icon(name, std::move(colour), size);
}

CustomText *text(const QString &shown, int size, int weight, const QColor &colour,
                 const QString &name, int maxLines)
{
    return shownText(shown, size, weight, colour, name, Qt::AlignLeft, maxLines);
}

QString userName()
{
    if (auto *session = SessionState::instance())
        return session->user().name.value_or(session->user().userName.value_or(QString()));
    return {};
}

QString initialsWords(const QString &name)
{
    return QStringList(AvatharHelper::initials(name).split(QString(), Qt::SkipEmptyParts))
        .join(u' ');
}

QWidget *greeting(int avatarDiameter, int avatarFont)
{
    const QString name = userName();
    auto *shownName = text(name, 14, 600, {}, u"greetingName"_s);
    // A long name gives way (cut with an ellipsis) rather than push the page; a usual one
    // shows whole.
    shownName->setMinimumWidth(std::min(shownName->sizeHint().width(), 160));
    shownName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QWidget *avatar =
        avatarDiameter > 0
            ? AvatharHelper::getAvatharCustomSize(initialsWords(name), avatarDiameter, avatarFont)
            : AvatharHelper::getAvathar(initialsWords(name));
    avatar->setObjectName(u"greetingAvatar"_s);
    auto *words = ui::column(
        {text(u"Hello  \U0001F44B"_s, 13, 400, ThemeHelper::roles().muted, u"hello"_s), shownName},
        2);
    auto *box = ui::widget(ui::row({ui::Item(words).grow(1), avatar}));
    box->setObjectName(u"greeting"_s);
    return box;
}

QString summaryHeading()
{
    return u"Lorem Ipsum"_s + QChar(0x00A0) + u"is simply dummy"_s;
}

QWidget *figureTiles()
{
    auto *picture = new SvgPicture(u":/assets/svg/lock_otp.svg"_s, QSize(60, 60));
    auto *row = ui::row({picture}, 20);
    for (const QString &figure : {u"5"_s, u"7"_s, u"2"_s, u"8"_s})
        row->addWidget(figureTile(figure), 0, Qt::AlignVCenter);
    row->addStretch();
    auto *box = ui::widget(row);
    box->setObjectName(u"figureTiles"_s);
    return box;
}

ShakeWidget *ticketTypeSelector(HelpSupportController *controller, bool shareWidth, QTimer *frames)
{
    auto *choice = new QWidget;
    choice->setObjectName(u"ticketTypeSelector"_s);
    auto *group = new QButtonGroup(choice);
    group->setExclusive(true);
    QWidget *supportBox = typeBox(u"support_agent"_s, u"Support"_s, HelpSupportController::support,
                                  group, shareWidth);
    QWidget *serviceBox =
        typeBox(u"settings"_s, u"Service"_s, HelpSupportController::service, group, shareWidth);
    if (shareWidth)
        ui::setLayout(choice,
                      ui::row({ui::Item(supportBox).grow(1), ui::Item(serviceBox).grow(1)}, 15));
    else
        ui::setLayout(choice, ui::row({supportBox, serviceBox, ui::stretch()}, 15));

    auto *shaking = new ShakeWidget(choice, frames);
    shaking->setObjectName(u"ticketTypeShake"_s);
    const auto follow = [group, controller] {
        if (QAbstractButton *chosen = group->button(controller->ticketType()))
            chosen->setChecked(true);
    };
    follow();
    shaking->startWith(controller->isShake(), controller->shakeKey());
    QObject::connect(group, &QButtonGroup::idClicked, controller,
                     [controller](int id) { controller->chooseTicketType(id); });
    // Redrawn whenever the shake or the type changes: only a new key moves it.
    rx::observe(shaking, {&controller->isShake, &controller->shakeKey, &controller->ticketType},
                [shaking, controller, follow] {
                    follow();
                    shaking->setShake(controller->isShake(), controller->shakeKey());
                });
    return shaking;
}

QWidget *contactPanel(bool outlined)
{
    auto *panel = new Box(
        [outlined] { return tone(outlined ? SupportTone::white : SupportTone::summary, 2); }, 6);
    panel->setObjectName(u"contactPanel"_s);
    if (outlined)
        panel->setBorder([] { return ThemeHelper::borderColor(); });
    auto *picture = new QLabel;
    picture->setPixmap(QPixmap(u":/assets/images/suppport_element_2.png"_s));
    picture->setScaledContents(true);
    picture->setFixedSize(106, 84);
    const AppConfig &config = AppConfig::current();
    auto *column = ui::column({ui::row({picture,
                                        ui::column({ui::stretch(), text(u"Contact Us"_s, 16, 600),
                                                    text(u"How to deposit money"_s, 13, 400,
                                                         ThemeHelper::roles().muted, {}, 2),
                                                    ui::stretch()},
                                                   4),
                                        ui::stretch()},
                                       12)},
                              12);
    if (!config.supportPhone.isEmpty()) {
        column->addWidget(ui::divider());
        column->addWidget(
            contactRow(u"Phone"_s, config.supportPhone, u"phone"_s, u"supportPhone"_s));
    }
    if (!config.supportEmail.isEmpty()) {
        column->addWidget(ui::divider());
        column->addWidget(
            contactRow(u"Email"_s, config.supportEmail, u"email"_s, u"supportEmail"_s));
    }
    ui::setLayout(panel, column, QMargins(16, 14, 16, 14));
    return panel;
}

QWidget *searchField(const QString &hint, bool centred)
{
    CustomInputFormField::Options options;
    options.hintText = hint;
    options.maxLine = 1;
    options.required = false;
    options.radius = 20;
    options.textAlign = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    options.prefixIcon = QIcon(layout_support::icon(u"search"_s, ThemeHelper::roles().muted, 18));
    options.fillColor = ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3)
                                              : QColor::fromRgba(SupportTone::white);
    auto *field = new CustomInputFormField(options);
    field->setObjectName(u"supportSearch"_s);
    return field;
}

QWidget *categoryChips(bool filledFirst)
{
    auto *row = ui::row({}, 10);
    for (int i = 0; i < 10; ++i) {
        const bool first = i == 0;
        auto *chip = new Box(
            [first, filledFirst] {
                if (first && filledFirst)
                    return accent();
                return filledFirst ? tone(SupportTone::chip, 3) : tone(SupportTone::white, 3);
            },
            16);
        chip->setObjectName(first ? u"chip:first"_s : u"chip"_s);
        if (first && !filledFirst)
            chip->setBorder(&accent);
        chip->setFixedHeight(32);
        CustomText *label =
            text(u"General "_s, 13, 500,
                 first && filledFirst ? ThemeHelper::roles().onPrimary : QColor(), u"chipText"_s);
        // A chip is as wide as its word: the row scrolls instead of cutting it.
        label->setMinimumWidth(label->sizeHint().width());
        ui::setLayout(chip, ui::row({ui::aligned(label, Qt::AlignVCenter)}),
                      QMargins(16, 0, 16, 0));
        row->addWidget(chip);
    }
    row->addStretch();
    auto *strip = ui::widget(row);
    auto *area = new QScrollArea;
    area->setObjectName(u"categoryChips"_s);
    area->setWidget(strip);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFixedHeight(32);
    area->viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);
    return area;
}

Box *banner(qreal radius)
{
    auto *box = new Box(&accent, radius);
    box->setObjectName(u"createTicketBanner"_s);
    box->setPattern(u":/assets/images/suport_elem1.png"_s, 0.1);
    return box;
}

} // namespace support

namespace support {

QWidget *backBox(std::function<void()> back)
{
    auto *button = new QToolButton;
    button->setObjectName(u"supportBack"_s);
    button->setAccessibleName(u"Back"_s);
    button->setToolTip(u"Back"_s);
    button->setCursor(Qt::PointingHandCursor);
    setThemeRole(button, u"outlined"_s);
    button->setFixedSize(35, 35);
    button->setIconSize(QSize(18, 18));
    const auto paintIcon = [button] {
        button->setIcon(
            QIcon(layout_support::icon(u"arrow_back"_s, ThemeHelper::textColor(), 18, button)));
    };
    paintIcon();
    layout_support::followTheme(button, paintIcon);
    QObject::connect(button, &QToolButton::clicked, button, std::move(back));
    return button;
}

} // namespace support

namespace support {

namespace {

class FilledButton : public QAbstractButton
{
public:
    FilledButton(const QString &title, std::function<QColor()> fill, std::function<QColor()> ink)
        : m_fill(std::move(fill))
        , m_ink(std::move(ink))
    {
        setText(title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        QFont look = font();
        look.setPixelSize(14);
        look.setWeight(QFont::Medium);
        setFont(look);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 40, 46}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = m_fill();
        if (isDown())
            fill = fill.darker(110);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
        if (hasFocus()) {
            p.setPen(QPen(m_ink(), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 4, 4);
        }
        p.setPen(m_ink());
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    std::function<QColor()> m_fill;
    std::function<QColor()> m_ink;
};

} // namespace

QAbstractButton *filledButton(const QString &title, std::function<QColor()> fill,
                              std::function<QColor()> ink)
{
    return new FilledButton(title, std::move(fill), std::move(ink));
}

} // namespace support
