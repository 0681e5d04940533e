#include "app/widgets/custom_input_form_field.h"

#include "app/core/form_field.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/modal_layer.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

void focusNextInChain(QWidget *from)
{
    // Within the dialog or sheet the field is shown in, else its window.
    modal_layer::focusNext(modal_layer::scopeOf(from), from, true);
}

namespace {

// The editor of a field that may take more than one line: the text wraps at the width and the
// height follows the lines, up to the limit; Enter completes the editing instead of breaking the
// line.
class WrappingFieldEdit : public QPlainTextEdit
{
    Q_OBJECT
    // Drawn by the field itself, aligned as the text is (the editor's own is always at the left).
    Q_PROPERTY(QString placeholderText READ hint WRITE setHint)
    Q_PROPERTY(int hintPixelSize READ hintPixelSize WRITE setHintPixelSize)
public:
    WrappingFieldEdit(int maxLines, std::function<void()> onEnter)
        : m_maxLines(maxLines)
        , m_onEnter(std::move(onEnter))
    {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFrameShape(QFrame::NoFrame);
        document()->setDocumentMargin(1);
        connect(this, &QPlainTextEdit::textChanged, this, &WrappingFieldEdit::fitHeight);
    }

    // As tall as `lines` whatever it holds, up to its limit (a description's box of five).
    void setShownLines(int lines)
    {
        m_minLines = std::max(1, lines);
        fitHeight();
    }

    void setAlignment(Qt::Alignment align)
    {
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDefaultTextOption(option);
    }

    // The lines the text takes at the editor's present width.
    int wrappedLines() const
    {
        const qreal width = viewport()->width() - 2 * document()->documentMargin();
        if (width <= 0)
            return 1;
        int lines = 0;
        QTextOption option = document()->defaultTextOption();
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
            QTextLayout layout(b.text(), font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(width);
            layout.endLayout();
            lines += std::max(1, layout.lineCount());
        }
        return std::max(1, lines);
    }

    QString hint() const { return m_hint; }
    void setHint(const QString &hint)
    {
        m_hint = hint;
        viewport()->update();
    }

    int hintPixelSize() const { return m_hintSize; }
    void setHintPixelSize(int size)
    {
        m_hintSize = size;
        fitHeight();
        viewport()->update();
    }

    QSize sizeHint() const override { return {200, heightFor(shown())}; }
    QSize minimumSizeHint() const override { return {40, heightFor(1)}; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !(event->modifiers() & ~Qt::KeypadModifier)) {
            event->accept();
            m_onEnter();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QPlainTextEdit::resizeEvent(event);
        fitHeight();
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPlainTextEdit::paintEvent(event);
        if (m_hint.isEmpty() || !document()->isEmpty())
            return;
        QPainter painter(viewport());
        painter.setPen(palette().placeholderText().color());
        if (m_hintSize > 0) {
            QFont hintFont = font();
            hintFont.setPixelSize(m_hintSize);
            painter.setFont(hintFont);
        }
        const qreal margin = document()->documentMargin();
        painter.drawText(
            QRectF(viewport()->rect()).adjusted(margin, margin, -margin, -margin),
            int(document()->defaultTextOption().alignment() | Qt::AlignTop | Qt::TextWordWrap),
            m_hint);
    }

    void changeEvent(QEvent *event) override
    {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fitHeight();
    }

private:
    int shown() const { return limited(wrappedLines()); }
    int limited(int lines) const
    {
        lines = std::max(lines, m_minLines);
        return m_maxLines > 0 ? std::min(lines, std::max(m_maxLines, m_minLines)) : lines;
    }
    int heightFor(int lines) const
    {
        // The hint stands in the first line: a larger hint makes that line taller.
        QFont hintFont = font();
        if (m_hintSize > 0)
            hintFont.setPixelSize(m_hintSize);
        const int taller =
            std::max(0, QFontMetrics(hintFont).lineSpacing() - fontMetrics().lineSpacing());
        return int(std::ceil(lines * fontMetrics().lineSpacing() + taller +
                             2 * document()->documentMargin())) +
               2 * frameWidth();
    }
    void fitHeight()
    {
        // A scroll bar only once the text has outgrown the limit.
        const int lines = wrappedLines();
        setVerticalScrollBarPolicy(m_maxLines > 0 && lines > m_maxLines ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        const int height = heightFor(limited(lines));
        if (height != this->height()) {
            setFixedHeight(height);
            ensureCursorVisible();
        }
    }

    int m_maxLines;
    int m_minLines = 1;
    std::function<void()> m_onEnter;
    QString m_hint;
    int m_hintSize = 0; // 0: the font's
};

// The editor of a one-line field: its hint may be smaller or larger than the typed text.
class FieldLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int hintPixelSize READ hintPixelSize WRITE setHintPixelSize)
public:
    int hintPixelSize() const { return m_hintSize; }
    void setHintPixelSize(int size)
    {
        m_hintSize = size;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override { return withHint(QLineEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return withHint(QLineEdit::minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!text().isEmpty() || placeholderText().isEmpty() || m_hintSize <= 0 ||
            m_hintSize == font().pixelSize()) {
            QLineEdit::paintEvent(event);
            return;
        }
        // The line edit would draw the hint in its own font. The field is bare (the box draws
        // frame and fill), so an empty one is only its hint and, with the focus, the cursor.
        QPainter painter(this);
        QFont hintFont = font();
        hintFont.setPixelSize(m_hintSize);
        painter.setFont(hintFont);
        painter.setPen(palette().placeholderText().color());
        const QRect area = contentsRect().marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
        const QString shown =
            QFontMetrics(hintFont).elidedText(placeholderText(), Qt::ElideRight, area.width());
        painter.drawText(area, int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
        if (hasFocus() && !isReadOnly()) {
            const QRect cursor = cursorRect();
            painter.fillRect(QRect(cursor.center().x(), cursor.top(), 1, cursor.height()),
                             palette().text());
        }
    }

private:
    // A hint larger than the text makes the line taller.
    QSize withHint(QSize size) const
    {
        if (m_hintSize <= 0)
            return size;
        QFont hintFont = font();
        hintFont.setPixelSize(m_hintSize);
        const int taller = QFontMetrics(hintFont).height() - fontMetrics().height();
        return taller > 0 ? QSize(size.width(), size.height() + taller) : size;
    }

    int m_hintSize = 0; // 0: the font's
};

} // namespace

CustomInputFormField::CustomInputFormField(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    // As high as its lines and message need, however much room it is given.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    InputDecorationOptions decoration;
    decoration.hintFontSize = m_options.hintFontSize;
    decoration.contentPadding = m_options.contentPadding;
    decoration.verticalPadding = m_options.verticalPadding;
    decoration.fillColor = m_options.fillColor;
    decoration.radius = m_options.radius;
    decoration.borderEnabled = m_options.showBorder;
    decoration.suffixWidget = m_options.suffix;
    decoration.prefixIcon = m_options.prefixIcon;
    QWidget *editor = makeEditor();
    m_box = new DecoratedBox(
        editor, CommonInputDecoration::standardInputDecoration(m_options.hintText, decoration),
        this);
    column->addWidget(m_box);

    editor->setProperty("placeholderText", m_options.hintText);
    QFont font = editor->font();
    font.setPixelSize(m_options.inputsize);
    editor->setFont(font);
    if (m_options.inputformatter)
        m_options.inputformatter->setParent(editor);
    setReadOnly(m_options.isStatic);
    m_box->setEnabled(m_options.isEnable);
    setFocusProxy(editor);
    editor->installEventFilter(this);

    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().warning;
    m_error = new CustomText({}, style, this);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->hide();
    column->addWidget(m_error);

    const auto changed = [this](const QString &text) {
        m_box->update(); // a floating label follows the text
        if (m_options.onChanged)
            m_options.onChanged(text);
        Q_EMIT textChanged(text);
    };
    if (m_edit) {
        connect(m_edit, &QLineEdit::textChanged, this, changed);
        connect(m_edit, &QLineEdit::returnPressed, this, &CustomInputFormField::completeEditing);
        connect(m_edit, &QLineEdit::editingFinished, this, &CustomInputFormField::editingFinished);
        return;
    }
    m_lines->viewport()->installEventFilter(this);
    connect(m_lines, &QPlainTextEdit::textChanged, this, [this, changed] {
        const QString text = m_lines->toPlainText();
        if (text == m_accepted)
            return;
        // The same filter and length limit as a line edit's: an edit they refuse is undone.
        QString checked = text;
        int at = int(checked.size());
        const bool refused = (m_options.maxLength > 0 && text.size() > m_options.maxLength) ||
                             (m_options.inputformatter && m_options.inputformatter->validate(
                                                              checked, at) == QValidator::Invalid);
        if (refused) {
            const QSignalBlocker blocker(m_lines);
            m_lines->setPlainText(m_accepted);
            m_lines->moveCursor(QTextCursor::End);
            return;
        }
        m_accepted = text;
        changed(text);
    });
}

// A field that goes while its editor has the keys: the editor's focus-out, which its own
// destruction sends, must not reach this part of the field once it has gone.
CustomInputFormField::~CustomInputFormField()
{
    if (m_edit)
        m_edit->disconnect(this);
    if (m_lines)
        m_lines->disconnect(this);
}

QWidget *CustomInputFormField::makeEditor()
{
    if (m_options.maxLine == 1) {
        m_edit = new FieldLineEdit;
        m_edit->setText(m_options.initialValue);
        m_edit->setAlignment(m_options.textAlign | Qt::AlignVCenter);
        if (m_options.maxLength > 0)
            m_edit->setMaxLength(m_options.maxLength);
        if (m_options.inputformatter)
            m_edit->setValidator(m_options.inputformatter);
        return m_edit;
    }
    auto *lines =
        new WrappingFieldEdit(m_options.maxLine.value_or(0), [this] { completeEditing(); });
    m_lines = lines;
    lines->setAlignment(m_options.textAlign);
    m_accepted = m_options.initialValue;
    lines->setPlainText(m_accepted);
    return lines;
}

QWidget *CustomInputFormField::input() const
{
    return m_edit ? static_cast<QWidget *>(m_edit) : m_lines;
}

int CustomInputFormField::shownLines() const
{
    return m_lines ? static_cast<const WrappingFieldEdit *>(m_lines)->wrappedLines() : 1;
}

void CustomInputFormField::setShownLines(int lines)
{
    if (auto *wrapping = qobject_cast<WrappingFieldEdit *>(m_lines))
        wrapping->setShownLines(lines);
}

QString CustomInputFormField::text() const
{
    return m_edit ? m_edit->text() : m_lines->toPlainText();
}

void CustomInputFormField::setText(const QString &text)
{
    if (text == this->text())
        return;
    if (m_edit) {
        m_edit->setText(text);
        return;
    }
    // Set by the program, so not subject to the typing filter.
    m_accepted = text;
    m_lines->setPlainText(text);
    m_box->update();
    if (m_options.onChanged)
        m_options.onChanged(text);
    Q_EMIT textChanged(text);
}

void CustomInputFormField::setReadOnly(bool readOnly)
{
    m_options.isStatic = readOnly;
    if (m_edit)
        m_edit->setReadOnly(readOnly);
    else
        m_lines->setReadOnly(readOnly);
}

QString CustomInputFormField::validator() const
{
    if (text().isEmpty() && m_options.required != false)
        return emptyFieldMessage(m_options.fieldName);
    return {};
}

bool CustomInputFormField::validate()
{
    setErrorText(validator());
    return m_error->isHidden();
}

void CustomInputFormField::setErrorText(const QString &message)
{
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    m_box->setHasError(!message.isEmpty());
}

QString CustomInputFormField::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void CustomInputFormField::completeEditing()
{
    // The field may be deleted by what the callbacks start (a save that closes the screen).
    const QPointer<CustomInputFormField> self(this);
    const QString text = this->text();
    if (m_options.onEditingComplete)
        m_options.onEditingComplete(input(), m_options.nextfocusNode);
    else if (m_options.nextfocusNode)
        m_options.nextfocusNode->setFocus(Qt::TabFocusReason);
    else
        focusNextInChain(input());
    if (self && m_options.onFieldSubmitted)
        m_options.onFieldSubmitted(text);
}

bool CustomInputFormField::eventFilter(QObject *watched, QEvent *event)
{
    const bool onEditor = watched == m_edit || (m_lines && watched == m_lines->viewport());
    if (onEditor && event->type() == QEvent::MouseButtonPress && m_box->isEnabled()) {
        if (m_options.autoSelectValueOnFocus) {
            // After the editor has placed its cursor for the press, or it undoes the choice.
            QTimer::singleShot(0, input(), [edit = m_edit, lines = m_lines] {
                if (edit)
                    edit->selectAll();
                else
                    lines->selectAll();
            });
        }
        if (m_options.ontap)
            m_options.ontap();
    }
    if (m_lines && watched == m_lines && event->type() == QEvent::FocusOut)
        Q_EMIT editingFinished();
    // While the field has the focus a watcher sees every press, so that one outside takes the
    // focus away from it (a press on another field gives that one the focus anyway).
    if (watched == input() && event->type() == QEvent::FocusIn) {
        if (!m_outside)
            m_outside = new PressOutsideWatcher(this);
        qApp->installEventFilter(m_outside);
    } else if (watched == input() && event->type() == QEvent::FocusOut && m_outside) {
        qApp->removeEventFilter(m_outside);
    }
    return QWidget::eventFilter(watched, event);
}

void CustomInputFormField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_options.autofocus && !m_focused) {
        m_focused = true;
        input()->setFocus(Qt::OtherFocusReason);
    }
}

namespace {

CustomInputFormField::Options largeOptions(const CustomInputFormFieldMobile::MobileOptions &m)
{
    CustomInputFormField::Options o;
    o.textAlign = m.textAlign;
    o.inputformatter = m.inputformatter;
    o.maxLine = m.maxLine;
    o.isEnable = m.isEnable;
    o.isStatic = m.isStatic;
    o.autofocus = m.autofocus;
    o.required = m.required;
    o.onChanged = m.onChanged;
    o.ontap = m.ontap;
    o.hintFontSize = m.hintFontSize;
    o.prefixIcon = m.prefixIcon;
    // Enter hands the next node to the callback only; without one the focus moves on in the
    // focus chain whatever node was given.
    if (m.onEditingComplete)
        o.onEditingComplete = [callback = m.onEditingComplete, next = m.nextfocusNode](
                                  QWidget *field, QWidget *) { callback(field, next); };
    else
        o.onEditingComplete = [](QWidget *field, QWidget *) { focusNextInChain(field); };
    return o;
}

} // namespace

InputDecoration CustomInputFormFieldMobile::decoration(const MobileOptions &options, bool dark)
{
    InputDecorationOptions o;
    o.hintFontSize = options.hintFontSize;
    o.contentPadding = options.contentPadding;
    o.verticalPadding = options.contentPadding;
    o.radius = options.radius;
    o.prefixIcon = options.prefixIcon;
    o.fillColor = options.fillColor.isValid()
                      ? options.fillColor
                      : (dark ? QColor(Qt::transparent) : ThemeHelper::roles(false).surface);
    InputDecoration d;
    d.options = o;
    d.dark = dark;
    d.labelText = options.labelText;
    // The field is drawn as under a theme whose primary colour is this blue.
    const QColor primary = QColor::fromRgba(ThemeTone::accent);
    d.labelFocusColor = primary;
    const bool shown = options.showBorder == true;
    const QColor line = !shown
                            ? QColor(Qt::transparent)
                            : QColor::fromRgba(dark ? ThemeTone::hint : ThemeTone::hairlineLight);
    const QColor focused = !shown                                 ? QColor(Qt::transparent)
                           : options.focusedBorderColor.isValid() ? options.focusedBorderColor
                                                                  : primary;
    const qreal r = options.radius;
    // No error border of its own: the outline of the others in the colour of invalid fields.
    d.ownBorders = std::array<DecorationBorder, 4>{
        DecorationBorder{line, 1, r}, DecorationBorder{focused, 1, r},
        DecorationBorder{ThemeHelper::roles().warning, 1, r}, DecorationBorder{line, 1, r}};
    return d;
}

CustomInputFormFieldMobile::CustomInputFormFieldMobile(MobileOptions options, QWidget *parent)
    : CustomInputFormField(largeOptions(options), parent)
{
    InputDecoration look = decoration(options, ThemeHelper::isDark());
    if (!options.suffixIcon.isNull()) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("suffixIcon"));
        // In the text colour of the mode, as the field's other glyphs.
        QPixmap glyph = options.suffixIcon.pixmap(QSize(20, 20), devicePixelRatio());
        {
            QPainter painter(&glyph);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(glyph.rect(), ThemeHelper::textColor());
        }
        button->setIcon(QIcon(glyph));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        if (options.onSuffixTap)
            connect(button, &QToolButton::clicked, this,
                    [tap = std::move(options.onSuffixTap)] { tap(); });
        look.options.suffixWidget = button;
        m_suffix = button;
    }
    box()->setDecoration(std::move(look));
}

PressOutsideWatcher::PressOutsideWatcher(CustomInputFormField *field)
    : QObject(field)
    , m_field(field)
{}

bool PressOutsideWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        m_field->input()->hasFocus()) {
        // Inside when either the receiver or the widget under the pointer is: a press the
        // field ignores travels on to its parents, and a window laid over the field (a toast)
        // may be what is under the pointer while the press is the field's.
        const auto inside = [this](const QWidget *w) {
            return w && (w == m_field || m_field->isAncestorOf(w));
        };
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (!inside(static_cast<QWidget *>(watched)) && !inside(QApplication::widgetAt(at)))
            m_field->input()->clearFocus();
    }
    return false;
}

#include "custom_input_form_field.moc"
