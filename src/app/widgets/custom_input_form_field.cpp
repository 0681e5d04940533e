#include "app/widgets/custom_input_form_field.h"

#include "app/core/form_field.h"
#include "app/data/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

void focusNextInChain(QWidget *from)
{
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window()) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

CustomInputFormField::CustomInputFormField(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_edit(new QLineEdit)
{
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
    m_box = new DecoratedBox(
        m_edit, CommonInputDecoration::standardInputDecoration(m_options.hintText, decoration),
        this);
    column->addWidget(m_box);

    m_edit->setPlaceholderText(m_options.hintText);
    m_edit->setText(m_options.initialValue);
    m_edit->setAlignment(m_options.textAlign | Qt::AlignVCenter);
    QFont font = m_edit->font();
    font.setPixelSize(m_options.inputsize);
    m_edit->setFont(font);
    if (m_options.maxLength > 0)
        m_edit->setMaxLength(m_options.maxLength);
    if (m_options.inputformatter) {
        m_options.inputformatter->setParent(m_edit);
        m_edit->setValidator(m_options.inputformatter);
    }
    m_edit->setReadOnly(m_options.isStatic);
    m_box->setEnabled(m_options.isEnable);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);

    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().warning;
    m_error = new CustomText({}, style, this);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->hide();
    column->addWidget(m_error);

    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_options.onChanged)
            m_options.onChanged(text);
        Q_EMIT textChanged(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, &CustomInputFormField::completeEditing);
    connect(m_edit, &QLineEdit::editingFinished, this, &CustomInputFormField::editingFinished);
}

QString CustomInputFormField::text() const
{
    return m_edit->text();
}

void CustomInputFormField::setText(const QString &text)
{
    if (text != m_edit->text())
        m_edit->setText(text);
}

void CustomInputFormField::setReadOnly(bool readOnly)
{
    m_options.isStatic = readOnly;
    m_edit->setReadOnly(readOnly);
}

QString CustomInputFormField::validator() const
{
    if (m_edit->text().isEmpty() && m_options.required != false)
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
    const QString text = m_edit->text();
    if (m_options.onEditingComplete)
        m_options.onEditingComplete(m_edit, m_options.nextfocusNode);
    else if (m_options.nextfocusNode)
        m_options.nextfocusNode->setFocus(Qt::TabFocusReason);
    else
        focusNextInChain(m_edit);
    if (self && m_options.onFieldSubmitted)
        m_options.onFieldSubmitted(text);
}

bool CustomInputFormField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonPress && m_box->isEnabled()) {
        if (m_options.autoSelectValueOnFocus) {
            // After the line edit has placed its cursor for the press, or it undoes the choice.
            QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->selectAll(); });
        }
        if (m_options.ontap)
            m_options.ontap();
    }
    return QWidget::eventFilter(watched, event);
}

void CustomInputFormField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_options.autofocus && !m_focused) {
        m_focused = true;
        m_edit->setFocus(Qt::OtherFocusReason);
    }
}
