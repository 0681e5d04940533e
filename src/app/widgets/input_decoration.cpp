#include "app/widgets/input_decoration.h"

#include "app/data/theme/theme_data.h"
#include "app/data/theme/theme_helper.h"
#include "app/widgets/circular_progress.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

QColor InputDecoration::hintColor() const
{
    return QColor::fromRgba(ThemeTone::hint);
}

QColor InputDecoration::fillColor() const
{
    return options.fillColor.isValid() ? options.fillColor : QColor(Qt::transparent);
}

QColor InputDecoration::hoverColor() const
{
    return dark ? QColor::fromRgba(ThemeTone::hoverDark)
                : ThemeHelper::withOpacity(ThemeHelper::colors().page(false).primaryColor, 0.1);
}

DecorationBorder InputDecoration::fallbackBorder() const
{
    if (options.borderEnabled == false)
        return {QColor(Qt::transparent), 0, options.radius};
    const QColor colour = dark ? QColor::fromRgba(ThemeTone::fieldBorderDark)
                               : ThemeHelper::colors().page(false).borderColor;
    return {colour, 1, 5};
}

DecorationBorder InputDecoration::border(State state) const
{
    const bool shown = options.borderEnabled != false;
    switch (state) {
    case State::enabled:
        if (!shown)
            return {QColor(Qt::transparent), 0, options.radius};
        return {QColor::fromRgba(dark ? ThemeTone::fieldBorderDark : ThemeTone::fieldBorderLight),
                1, options.radius};
    case State::focused:
        return {ThemeHelper::colors().page(dark).primaryColor, 1.5, options.radius};
    case State::error: return {QColor::fromRgba(ThemeTone::error), 1.5, 5};
    case State::disabled:
        return {ThemeHelper::colors().page(ThemeHelper::isDark()).borderColor, 0, 5};
    }
    return fallbackBorder();
}

InputDecoration
CommonInputDecoration::standardInputDecoration(const QString &hintText,
                                               const InputDecorationOptions &options)
{
    InputDecoration d;
    d.hintText = hintText;
    d.options = options;
    d.dark = ThemeHelper::isDark();
    return d;
}

DecoratedBox::DecoratedBox(QWidget *editor, InputDecoration decoration, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_row(new QHBoxLayout(this))
    , m_prefix(new QLabel(this))
    , m_spinner(new CircularProgress(15, 2, this))
{
    setAttribute(Qt::WA_Hover);
    m_row->setSpacing(6);
    m_row->addWidget(m_prefix);
    editor->setParent(this);
    editor->installEventFilter(this);
    // The box draws the frame and the fill; the editor only its text.
    setThemeRole(editor, u"bare"_s);
    m_row->addWidget(editor, 1);
    m_row->addWidget(m_spinner);
    setFocusProxy(editor);
    setDecoration(std::move(decoration));
}

void DecoratedBox::setDecoration(InputDecoration decoration)
{
    m_decoration = std::move(decoration);
    applyDecoration();
}

void DecoratedBox::applyDecoration()
{
    const InputDecorationOptions &o = m_decoration.options;
    const int h = int(std::lround(o.contentPadding));
    const int v = int(std::lround(o.verticalPadding));
    m_row->setContentsMargins(h, v, h, v);
    m_prefix->setVisible(!o.prefixIcon.isNull());
    if (!o.prefixIcon.isNull())
        m_prefix->setPixmap(o.prefixIcon.pixmap(16, 16));
    if (m_suffix && m_suffix != o.suffixWidget)
        m_suffix->hide();
    m_suffix = o.suffixWidget;
    if (m_suffix) {
        m_suffix->setParent(this);
        m_row->addWidget(m_suffix);
        m_suffix->setVisible(!m_decoration.showsSpinner());
    }
    m_spinner->setVisible(m_decoration.showsSpinner());
    QPalette p = m_editor->palette();
    p.setColor(QPalette::PlaceholderText, m_decoration.hintColor());
    m_editor->setPalette(p);
    QFont f = m_editor->font();
    f.setPixelSize(int(std::lround(o.hintFontSize)));
    m_editor->setFont(f);
    update();
}

void DecoratedBox::setHasError(bool hasError)
{
    if (hasError == m_hasError)
        return;
    m_hasError = hasError;
    update();
}

InputDecoration::State DecoratedBox::state() const
{
    if (!isEnabled())
        return InputDecoration::State::disabled;
    if (m_hasError)
        return InputDecoration::State::error;
    if (m_editor->hasFocus())
        return InputDecoration::State::focused;
    return InputDecoration::State::enabled;
}

void DecoratedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const InputDecoration::State s = state();
    // A focused field with an error has no border of its own: the fallback border stands in.
    const DecorationBorder border = s == InputDecoration::State::error && m_editor->hasFocus()
                                        ? m_decoration.fallbackBorder()
                                        : m_decoration.border(s);
    const qreal w = border.width > 0 ? border.width : 1;
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    QPainterPath path;
    path.addRoundedRect(r, border.radius, border.radius);
    painter.fillPath(path, m_decoration.fillColor());
    if (m_hovered && s == InputDecoration::State::enabled)
        painter.fillPath(path, m_decoration.hoverColor());
    if (border.color.alpha() > 0) {
        painter.setPen(QPen(border.color, border.width));
        painter.drawPath(path);
    }
}

bool DecoratedBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

void DecoratedBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void DecoratedBox::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void DecoratedBox::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}
