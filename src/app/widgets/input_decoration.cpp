#include "app/widgets/input_decoration.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/circular_progress.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

using namespace Qt::StringLiterals;

QColor InputDecoration::hintColor() const
{
    return ownHintColor.isValid() ? ownHintColor : QColor::fromRgba(ThemeTone::hint);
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
    if (ownBorders)
        return (*ownBorders)[std::size_t(State::enabled)];
    if (options.borderEnabled == false)
        return {QColor(Qt::transparent), 0, options.radius};
    const QColor colour = dark ? QColor::fromRgba(ThemeTone::fieldBorderDark)
                               : ThemeHelper::colors().page(false).borderColor;
    return {colour, 1, 5};
}

DecorationBorder InputDecoration::border(State state) const
{
    if (ownBorders)
        return (*ownBorders)[std::size_t(state)];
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
    m_row->setContentsMargins(h, v + labelInset(), h, v);
    if (labelIsHint()) {
        // The label stands in for the hint until the field has the focus.
        m_editor->setProperty("placeholderText",
                              m_editor->hasFocus() ? m_decoration.labelText : QString());
    }
    m_prefix->setVisible(!o.prefixIcon.isNull());
    if (!o.prefixIcon.isNull())
        m_prefix->setPixmap(o.prefixIcon.pixmap(16, 16));
    // A decoration set again with the same end widget (a restyle) leaves it where it is.
    if (m_suffix != o.suffixWidget) {
        if (m_suffix)
            m_suffix->hide();
        m_suffix = o.suffixWidget;
        if (m_suffix) {
            m_suffix->setParent(this);
            m_row->addWidget(m_suffix);
        }
    }
    if (m_suffix)
        m_suffix->setVisible(!m_decoration.showsSpinner());
    m_spinner->setVisible(m_decoration.showsSpinner());
    QPalette p = m_editor->palette();
    p.setColor(QPalette::PlaceholderText, m_decoration.hintColor());
    m_editor->setPalette(p);
    const int hintSize = int(std::lround(o.hintFontSize));
    // An editor that draws its hint in a size of its own keeps the size of its typed text.
    if (m_editor->metaObject()->indexOfProperty("hintPixelSize") >= 0) {
        m_editor->setProperty("hintPixelSize", hintSize);
    } else {
        QFont f = m_editor->font();
        f.setPixelSize(hintSize);
        m_editor->setFont(f);
    }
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

QString DecoratedBox::editorText() const
{
    for (const char *name : {"text", "plainText", "currentText"}) {
        const QVariant text = m_editor->property(name);
        if (text.isValid())
            return text.toString();
    }
    return {};
}

bool DecoratedBox::labelIsHint() const
{
    // Never a combo box: clearing its placeholder while nothing is chosen chooses the first entry.
    return !m_decoration.labelText.isEmpty() && m_decoration.hintText.isEmpty() &&
           !qobject_cast<QComboBox *>(m_editor);
}

int DecoratedBox::labelInset() const
{
    return m_decoration.labelText.isEmpty() ? 0 : 7;
}

bool DecoratedBox::labelFloats() const
{
    // A hint of its own shows inside the empty field, so the label stays up.
    return m_editor->hasFocus() || !editorText().isEmpty() || !m_decoration.hintText.isEmpty();
}

void DecoratedBox::paintLabel(QPainter &painter, const QRectF &frame, QPainterPath &border) const
{
    const bool floats = labelFloats();
    QFont font = m_editor->font();
    font.setPixelSize(floats ? 12 : 15);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(m_decoration.labelText);
    QRectF at;
    if (floats) {
        at = QRectF(frame.left() + m_decoration.options.contentPadding,
                    frame.top() - metrics.height() / 2, width, metrics.height());
        // The border gives way to the label.
        QPainterPath gap;
        gap.addRect(at.adjusted(-4, 0, 4, 0));
        border = border.subtracted(gap);
    } else {
        const QRect editor = m_editor->geometry();
        at = QRectF(editor.left(), editor.center().y() - metrics.height() / 2 + 1, width,
                    metrics.height());
    }
    const bool focusColour =
        floats && m_editor->hasFocus() && m_decoration.labelFocusColor.isValid();
    painter.setFont(font);
    painter.setPen(focusColour ? m_decoration.labelFocusColor : QColor::fromRgba(ThemeTone::hint));
    painter.drawText(at, Qt::AlignLeft | Qt::AlignVCenter, m_decoration.labelText);
}

void DecoratedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const InputDecoration::State s = state();
    // A field in error keeps the orange outline while the user is typing the correction.
    const DecorationBorder border = m_decoration.border(s);
    const qreal w = border.width > 0 ? border.width : 1;
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2 + labelInset(), -w / 2, -w / 2);
    QPainterPath path;
    path.addRoundedRect(r, border.radius, border.radius);
    painter.fillPath(path, m_decoration.fillColor());
    if (m_hovered && s == InputDecoration::State::enabled)
        painter.fillPath(path, m_decoration.hoverColor());
    QPainterPath outline;
    outline.addRoundedRect(r, border.radius, border.radius);
    if (!m_decoration.labelText.isEmpty()) {
        // Stroked first and cut afterwards, so that the gap is a clean break in the line.
        const QPen pen(border.color, border.width > 0 ? border.width : 1);
        QPainterPathStroker stroker(pen);
        outline = stroker.createStroke(outline);
        paintLabel(painter, r, outline);
        if (border.color.alpha() > 0)
            painter.fillPath(outline, border.color);
        return;
    }
    if (border.color.alpha() > 0) {
        painter.setPen(QPen(border.color, border.width));
        painter.drawPath(outline);
    }
}

bool DecoratedBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (labelIsHint())
            m_editor->setProperty("placeholderText", event->type() == QEvent::FocusIn
                                                         ? m_decoration.labelText
                                                         : QString());
        update();
    }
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
