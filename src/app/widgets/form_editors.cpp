#include "app/widgets/form_editors.h"

#include "app/utils/formatting.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

CustomInputFormField::Options withFilter(CustomInputFormField::Options options,
                                         const QString &pattern)
{
    options.inputformatter = new QRegularExpressionValidator(QRegularExpression(pattern));
    options.maxLine = 1;
    return options;
}

std::optional<double> readNumber(QString text)
{
    text.remove(u',');
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

NumberEditor::NumberEditor(Kind kind, Options options, QWidget *parent)
    : CustomInputFormField(withFilter(std::move(options), u"-?[0-9,]*\\.?[0-9]*"_s), parent)
    , m_kind(kind)
{
    m_value = readNumber(text());
    lineEdit()->installEventFilter(this);
    connect(this, &CustomInputFormField::textChanged, this, [this](const QString &t) {
        if (m_showing)
            return;
        const std::optional<double> v = readNumber(t);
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
    if (!m_value)
        setText({});
    else if (lineEdit()->hasFocus())
        setText(formatting::plainNumber(*m_value));
    else
        setText(shownText(m_kind, *m_value));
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
