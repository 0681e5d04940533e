#include "app/widgets/custom_text_field.h"

#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/form_child_with_title.h"

#include <QVBoxLayout>

NumberPrefixValidator::NumberPrefixValidator(bool isSigned, QObject *parent)
    : QValidator(parent)
    , m_signed(isSigned)
{}

QString NumberPrefixValidator::numberPrefix(const QString &text, bool isSigned)
{
    qsizetype end = 0;
    if (isSigned && text.startsWith(u'-'))
        end = 1;
    bool point = false;
    for (; end < text.size(); ++end) {
        const QChar c = text.at(end);
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
    }
    return text.left(end);
}

QValidator::State NumberPrefixValidator::validate(QString &input, int &pos) const
{
    const QString kept = numberPrefix(input, m_signed);
    if (kept.size() != input.size()) {
        input = kept;
        pos = std::min(pos, int(kept.size()));
    }
    return Acceptable;
}

CustomTextField::CustomTextField(Options options, QWidget *parent)
    : QWidget(parent)
{
    CustomInputFormField::Options field;
    field.initialValue =
        options.isNumberOnly
            ? NumberPrefixValidator::numberPrefix(options.initvalue, options.isSigned)
            : options.initvalue;
    field.textAlign = Qt::AlignLeft;
    field.maxLine = 1;
    field.required = false;
    if (options.isNumberOnly)
        field.inputformatter = new NumberPrefixValidator(options.isSigned);
    // A key the number rule refuses leaves the text as it was: the handler hears only changes.
    field.onChanged = [last = field.initialValue,
                       changed = std::move(options.onChanged)](const QString &text) mutable {
        if (text == last)
            return;
        last = text;
        if (changed)
            changed(text);
    };
    m_input = new CustomInputFormField(std::move(field));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (options.title.isEmpty())
        column->addWidget(m_input);
    else
        column->addWidget(new FormChildWithTitle(m_input, options.title));
}

QString CustomTextField::text() const
{
    return m_input->text();
}

void CustomTextField::setText(const QString &text)
{
    m_input->setText(text);
}

void CustomTextField::setErrorText(const QString &message)
{
    m_input->setErrorText(message);
}
