#include "app/widgets/form_editors.h"

#include "app/utils/formatting.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

CustomInputFormField::Options withValidator(CustomInputFormField::Options options,
                                            QValidator *validator)
{
    options.inputformatter = validator;
    options.maxLine = 1;
    return options;
}

QValidator *numberValidator(const QString &typingFilter, const QString &fallback)
{
    if (!typingFilter.isEmpty())
        return new PrefixFilterValidator(typingFilter);
    return new QRegularExpressionValidator(QRegularExpression(fallback));
}

std::optional<double> readNumberText(QString text)
{
    text.remove(u',');
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

PrefixFilterValidator::PrefixFilterValidator(const QString &expression, QObject *parent)
    : QValidator(parent)
    , m_expression(expression)
{}

QString PrefixFilterValidator::kept(const QString &text) const
{
    const QRegularExpressionMatch match = m_expression.match(
        text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.captured(0) : QString();
}

QValidator::State PrefixFilterValidator::validate(QString &input, int &pos) const
{
    if (!m_active) {
        m_previous = input;
        m_endClosed = false;
        return Acceptable;
    }
    // The line edit asks again about the text it holds (to paint, to tell if it is acceptable).
    if (input == m_previous)
        return Acceptable;
    const bool appended =
        input.size() > m_previous.size() && pos == input.size() && input.startsWith(m_previous);
    if (m_endClosed && appended)
        return Invalid;
    m_endClosed = false;
    const QString keep = kept(input);
    if (keep.size() < input.size()) {
        const bool inserted = input.size() > m_previous.size();
        if (inserted && keep.size() < m_previous.size())
            return Invalid; // the line edit keeps what it had
        // The first key cut is one the expression takes elsewhere: the number ended there.
        if (appended && !kept(input.mid(keep.size(), 1)).isEmpty())
            m_endClosed = true;
        input = keep;
        pos = std::min(pos, int(input.size()));
    }
    m_previous = input;
    return Acceptable;
}

PiecesFilterValidator::PiecesFilterValidator(const QString &expression, QObject *parent)
    : QValidator(parent)
    , m_expression(expression)
{}

QString PiecesFilterValidator::kept(const QString &text) const
{
    QString kept;
    for (QRegularExpressionMatchIterator it = m_expression.globalMatch(text); it.hasNext();)
        kept += it.next().captured(0);
    return kept;
}

QValidator::State PiecesFilterValidator::validate(QString &input, int &pos) const
{
    const QString keep = kept(input);
    if (keep.size() < input.size()) {
        // The cursor stays after what was kept of the text before it.
        pos = int(kept(input.left(pos)).size());
        input = keep;
    }
    return Acceptable;
}

NumberEditor::NumberEditor(Kind kind, Options options, const QString &typingFilter, QWidget *parent)
    : CustomInputFormField(withValidator(std::move(options),
                                         numberValidator(typingFilter, u"-?[0-9,]*\\.?[0-9]*"_s)),
                           parent)
    , m_kind(kind)
    , m_prefixFilter(
          qobject_cast<PrefixFilterValidator *>(const_cast<QValidator *>(lineEdit()->validator())))
{
    m_value = readNumberText(text());
    lineEdit()->installEventFilter(this);
    connect(this, &CustomInputFormField::textChanged, this, [this](const QString &t) {
        if (m_showing)
            return;
        const std::optional<double> v = readNumberText(t);
        if (v != m_value) {
            m_value = v;
            Q_EMIT valueChanged();
        }
    });
    showValue();
}

QString NumberEditor::shownText(Kind kind, double value)
{
    return kind == Kind::amount ? formatting::money(value) : formatting::plainNumber(value);
}

void NumberEditor::setNumber(std::optional<double> value)
{
    if (value == m_value)
        return;
    m_value = value;
    showValue();
    Q_EMIT valueChanged();
}

void NumberEditor::showValue()
{
    m_showing = true;
    // The formatted text ("1,234.50") is the editor's own: a typing filter does not apply to it.
    if (m_prefixFilter)
        m_prefixFilter->setActive(false);
    if (!m_value)
        setText({});
    else if (lineEdit()->hasFocus())
        setText(formatting::plainNumber(*m_value));
    else
        setText(shownText(m_kind, *m_value));
    if (m_prefixFilter)
        m_prefixFilter->setActive(true);
    m_showing = false;
}

bool NumberEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Typed bare, shown formatted: the focus decides which.
    if (watched == lineEdit() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool result = CustomInputFormField::eventFilter(watched, event);
        showValue();
        return result;
    }
    return CustomInputFormField::eventFilter(watched, event);
}

WholeNumberEditor::WholeNumberEditor(Options options, const QString &typingFilter, QWidget *parent)
    : CustomInputFormField(
          withValidator(std::move(options), numberValidator(typingFilter, u"-?[0-9]*"_s)), parent)
{
    const auto read = [this](const QString &t) {
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        const std::optional<qint64> number = ok ? std::optional(v) : std::nullopt;
        if (number != m_value) {
            m_value = number;
            Q_EMIT valueChanged();
        }
    };
    read(text());
    connect(this, &CustomInputFormField::textChanged, this, read);
}

void WholeNumberEditor::setNumber(std::optional<qint64> value)
{
    if (value == m_value)
        return;
    setText(value ? QString::number(*value) : QString());
}
