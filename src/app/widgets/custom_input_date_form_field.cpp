#include "app/widgets/custom_input_date_form_field.h"

#include "app/core/form_field.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_mask_validator.h"
#include "app/widgets/date_time_pickers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString calendarIcon = u":/assets/icons/calendar.svg"_s;
const QString clockIcon = u":/assets/icons/clock.svg"_s;

FieldClock orWallClock(FieldClock clock)
{
    if (clock)
        return clock;
    return [] { return QDateTime::currentDateTime(); };
}

// The round button over the right end of a field: the icon in the primary colour on nothing.
RoundedIconButton *fieldChooserButton(const QString &icon)
{
    RoundedIconButtonMobile::Options o;
    o.icon = icon;
    o.iconColor = ThemeHelper::roles().primary;
    o.bgColor = Qt::transparent;
    o.iconSize = 16;
    o.padding = 4;
    auto *button = new RoundedIconButtonMobile(std::move(o));
    // An accessory of the field: Tab and Enter walk from field to field, not onto it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

CustomInputFormField::Options dateFieldOptions(const CustomInputDateFormFieldOptions &options)
{
    CustomInputFormField::Options o;
    // A masked value of one line: the mask works on a line edit.
    o.maxLine = 1;
    o.initialValue = options.initialValue;
    o.hintText = options.hintText;
    o.autofocus = options.autofocus;
    o.textAlign = options.textAlign;
    o.inputsize = options.fontSize;
    o.fillColor = options.fillColor;
    o.required = options.required;
    o.suffix = fieldChooserButton(calendarIcon);
    o.contentPadding = 10;
    return o;
}

CustomInputFormField::Options timeFieldOptions(const CustomInputTimeFormFieldOptions &options)
{
    CustomInputFormField::Options o;
    o.maxLine = 1;
    o.initialValue = options.initialValue;
    o.required = options.required;
    o.suffix = fieldChooserButton(clockIcon);
    o.contentPadding = 10;
    return o;
}

RoundedIconButton *suffixOf(const CustomInputFormField *field)
{
    return qobject_cast<RoundedIconButton *>(field->box()->decoration().options.suffixWidget);
}

// Dates and times are typed as digits: a numeric keyboard where there is one.
void typedAsDigits(QLineEdit *edit)
{
    edit->setInputMethodHints(Qt::ImhPreferNumbers);
}

QDate dayOfText(const QString &text, bool isDateTime)
{
    if (text.size() != (isDateTime ? 16 : 10))
        return {};
    const std::optional<QDateTime> parsed = formatting::parseDate(text);
    return parsed ? parsed->date() : QDate();
}

} // namespace

CustomInputDateFormField::CustomInputDateFormField(Options options, QWidget *parent)
    : CustomInputFormField(dateFieldOptions(options), parent)
    , m_isDateTime(options.isDateTime)
    , m_shownFormat(options.isDateTime ? options.shownFormat : QString())
    , m_clock(orWallClock(std::move(options.clock)))
    , m_button(suffixOf(this))
    , m_firstDay(options.firstDay)
    , m_lastDay(options.lastDay)
{
    if (isChosenOnly()) {
        // Nothing to type: the text is what the choosers wrote, and a click on it chooses.
        lineEdit()->setReadOnly(true);
        lineEdit()->installEventFilter(this);
    } else {
        DateMaskValidator::attach(lineEdit(), m_isDateTime ? DateMaskValidator::Kind::dateTime
                                                           : DateMaskValidator::Kind::date);
        typedAsDigits(lineEdit());
    }
    m_date = dayOf(text());
    connect(this, &CustomInputFormField::textChanged, this, [this](const QString &t) {
        const QDate d = dayOf(t);
        if (d != m_date) {
            m_date = d;
            Q_EMIT dateChanged();
        }
    });
    connect(m_button, &QAbstractButton::clicked, this,
            [this] { QCoro::connect(choose(), this, [] {}); });
}

QDate CustomInputDateFormField::dayOf(const QString &text) const
{
    return isChosenOnly() ? dateTime().date() : dayOfText(text, m_isDateTime);
}

QString CustomInputDateFormField::textOf(const QDateTime &moment) const
{
    if (!moment.isValid())
        return {};
    // The C locale: "AM" and "PM" whatever the machine's language.
    return isChosenOnly() ? QLocale::c().toString(moment, m_shownFormat)
                          : dateTimeFieldText(moment.date(), moment.time());
}

bool CustomInputDateFormField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        lineEdit()->isEnabled()) {
        QCoro::connect(choose(), this, [] {});
        return true;
    }
    return CustomInputFormField::eventFilter(watched, event);
}

void CustomInputDateFormField::setDate(const QDate &date)
{
    if (date == m_date && (date.isValid() || text().isEmpty()))
        return;
    if (!date.isValid()) {
        setText({});
    } else if (m_isDateTime) {
        // The time already typed stays; a field without one starts the day at midnight.
        const QDateTime whole = dateTime();
        setText(textOf(QDateTime(date, whole.isValid() ? whole.time() : QTime(0, 0))));
    } else {
        setText(dateFieldText(date));
    }
    if (m_date != date) {
        m_date = date;
        Q_EMIT dateChanged();
    }
}

QDateTime CustomInputDateFormField::dateTime() const
{
    if (isChosenOnly())
        return QLocale::c().toDateTime(text(), m_shownFormat);
    if (!m_isDateTime || text().size() != 16)
        return {};
    return formatting::parseDate(text()).value_or(QDateTime());
}

QCoro::Task<void> CustomInputDateFormField::choose()
{
    const QPointer<CustomInputDateFormField> self(this);
    const QDateTime now = m_clock();
    if (isChosenOnly()) {
        const std::optional<QDate> day = co_await pickDate(lineEdit(), now.date());
        if (!self || !day)
            co_return;
        const std::optional<QTime> time = co_await pickTime(lineEdit(), now.time());
        if (!self || !time)
            co_return;
        setText(textOf(QDateTime(*day, *time)));
        co_return;
    }
    if (m_isDateTime) {
        co_await pickDateTime(lineEdit(), now);
        co_return;
    }
    const bool ranged = m_firstDay.isValid() && m_lastDay.isValid();
    const std::optional<QDate> day =
        co_await pickDate(lineEdit(), now.date(), ranged ? m_firstDay : pickDateFirst,
                          ranged ? m_lastDay : pickDateLast);
    if (!self || !day)
        co_return;
    setText(dateFieldText(*day));
}

CustomInputTimeFormField::CustomInputTimeFormField(Options options, QWidget *parent)
    : CustomInputFormField(timeFieldOptions(options), parent)
    , m_onChanged(std::move(options.onChanged))
    , m_clock(orWallClock(std::move(options.clock)))
    , m_button(suffixOf(this))
{
    DateMaskValidator::attach(lineEdit(), DateMaskValidator::Kind::time);
    typedAsDigits(lineEdit());
    connect(this, &CustomInputFormField::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty() && m_onChanged)
            m_onChanged(t);
    });
    connect(m_button, &QAbstractButton::clicked, this,
            [this] { QCoro::connect(choose(), this, [] {}); });
}

QCoro::Task<void> CustomInputTimeFormField::choose()
{
    const QPointer<CustomInputTimeFormField> self(this);
    const std::optional<QTime> time = co_await pickTime(lineEdit(), m_clock().time());
    if (!self || !time)
        co_return;
    // Zero-padded, as typed times are: 09:05, never 9:5.
    const QString shown = timeFieldText(*time);
    const bool same = shown == text();
    setText(shown);
    // A choice is reported even when it equals what was there.
    if (same && m_onChanged)
        m_onChanged(shown);
}

CustomInputDateFormFieldMobile::CustomInputDateFormFieldMobile(const QString &labelText,
                                                               const QString &initialValue,
                                                               FieldClock clock, QWidget *parent)
    : QWidget(parent)
    , m_label(labelText)
    , m_clock(orWallClock(std::move(clock)))
    , m_box(new QWidget(this))
    , m_edit(new QLineEdit(initialValue, m_box))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *row = new QHBoxLayout(m_box);
    // Room above for the floating label, 8 inside on every side, the button 10 in from the end.
    row->setContentsMargins(8, 14, 10, 8);
    row->setSpacing(6);
    setThemeRole(m_edit, u"bare"_s);
    m_edit->setAlignment(Qt::AlignCenter);
    typedAsDigits(m_edit);
    DateMaskValidator::attach(m_edit, DateMaskValidator::Kind::date);
    row->addWidget(m_edit, 1);

    const ThemeRoles roles = ThemeHelper::roles();
    RoundedIconButton::Options o;
    o.icon = calendarIcon;
    o.iconColor = roles.primary;
    o.bgColor = roles.primaryTint20;
    o.splashColor = roles.primary;
    m_button = new RoundedIconButton(std::move(o), m_box);
    m_button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    column->addWidget(m_box);

    CustomText::Style style = CustomText::style(12, 400);
    style.color = roles.warning;
    m_error = new CustomText({}, style, this);
    m_error->setObjectName(u"fieldError"_s);
    m_error->hide();
    column->addWidget(m_error);

    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    m_box->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &t) {
        updateLabel();
        Q_EMIT textChanged(t);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { focusNextInChain(m_edit); });
    connect(m_button, &QAbstractButton::clicked, this,
            [this] { QCoro::connect(choose(), this, [] {}); });
    updateLabel();
}

QString CustomInputDateFormFieldMobile::text() const
{
    return m_edit->text();
}

void CustomInputDateFormFieldMobile::setText(const QString &text)
{
    if (text != m_edit->text())
        m_edit->setText(text);
}

bool CustomInputDateFormFieldMobile::labelFloats() const
{
    return m_edit->hasFocus() || !m_edit->text().isEmpty();
}

void CustomInputDateFormFieldMobile::updateLabel()
{
    // Resting, the label reads as the empty field's text; floating, it is drawn on the edge.
    m_edit->setPlaceholderText(labelFloats() ? QString() : m_label);
    QPalette p = m_edit->palette();
    p.setColor(QPalette::PlaceholderText, ThemeHelper::roles().muted);
    m_edit->setPalette(p);
    update();
}

QString CustomInputDateFormFieldMobile::validator() const
{
    return m_edit->text().isEmpty() ? emptyFieldMessage({}) : QString();
}

bool CustomInputDateFormFieldMobile::validate()
{
    const QString message = validator();
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    update();
    return message.isEmpty();
}

QString CustomInputDateFormFieldMobile::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

QCoro::Task<void> CustomInputDateFormFieldMobile::choose()
{
    const QPointer<CustomInputDateFormFieldMobile> self(this);
    const std::optional<QDate> day = co_await pickDate(m_edit, m_clock().date());
    if (!self || !day)
        co_return;
    setText(dateFieldText(*day));
}

QRectF CustomInputDateFormFieldMobile::boxRect() const
{
    // The outline runs through the middle of the label's line, as a floating label's does.
    const QRect box = m_box->geometry();
    return QRectF(box).adjusted(0.5, 6.5, -0.5, -0.5);
}

void CustomInputDateFormFieldMobile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    const bool dark = ThemeHelper::isDark();
    const QRectF r = boxRect();
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    painter.fillPath(path, roles.dialog);
    QPen pen(dark ? roles.control : roles.hairline, 1);
    if (!m_error->isHidden())
        pen = QPen(roles.warning, 1);
    else if (m_edit->hasFocus())
        pen = QPen(roles.primary, 1);
    QFont font = m_edit->font();
    font.setPixelSize(11);
    const QFontMetricsF metrics(font);
    const QRectF label(r.left() + 12, r.top() - metrics.height() / 2,
                       metrics.horizontalAdvance(m_label) + 6, metrics.height());
    const bool floats = labelFloats();
    if (floats) {
        // The outline leaves a gap for the label that sits in it.
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(label.toAlignedRect())));
    }
    painter.setPen(pen);
    painter.drawPath(path);
    if (!floats)
        return;
    painter.setClipping(false);
    painter.setFont(font);
    painter.setPen(m_edit->hasFocus() ? roles.primary : roles.muted);
    painter.drawText(label, Qt::AlignCenter, m_label);
}

bool CustomInputDateFormFieldMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        updateLabel();
    return QWidget::eventFilter(watched, event);
}
