#include "app/core/form_field.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString emptyFieldMessage(const QString &fieldName)
{
    return u"This "_s + (fieldName.isEmpty() ? u"field"_s : fieldName) + u" can't be empty"_s;
}

QString requiredChoiceMessage()
{
    return u"field required"_s;
}

FieldBase::FieldBase(Kind kind, QString label, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_label(std::move(label))
{}

FieldBase &FieldBase::setLabel(const QString &label)
{
    if (label != m_label) {
        m_label = label;
        Q_EMIT stateChanged();
    }
    return *this;
}

FieldBase &FieldBase::setHint(const QString &hint)
{
    if (hint != m_hint) {
        m_hint = hint;
        Q_EMIT stateChanged();
    }
    return *this;
}

FieldBase &FieldBase::setRequired(bool required)
{
    if (required != m_required) {
        m_required = required;
        Q_EMIT stateChanged();
    }
    return *this;
}

FieldBase &FieldBase::setReadOnly(bool readOnly)
{
    if (readOnly != m_readOnly) {
        m_readOnly = readOnly;
        Q_EMIT stateChanged();
    }
    return *this;
}

FieldBase &FieldBase::setEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        Q_EMIT stateChanged();
    }
    return *this;
}

FieldBase &FieldBase::setChoices(QList<std::pair<QString, QString>> choices)
{
    m_choices = std::move(choices);
    Q_EMIT stateChanged();
    return *this;
}

FieldBase &FieldBase::setInput(const QString &pattern, int maxLength)
{
    m_inputPattern = pattern;
    m_maxLength = maxLength;
    return *this;
}

FieldBase &FieldBase::setFocusable(bool focusable)
{
    m_focusable = focusable;
    return *this;
}

void FieldBase::setError(const QString &error)
{
    if (error != m_error) {
        m_error = error;
        Q_EMIT stateChanged();
    }
}

bool FormGroup::validate() const
{
    bool ok = true;
    for (FieldBase *field : m_fields)
        ok = field->validate() && ok;
    return ok;
}

void FormGroup::reset() const
{
    for (FieldBase *field : m_fields)
        field->reset();
}

bool FormGroup::isDirty() const
{
    return std::any_of(m_fields.cbegin(), m_fields.cend(),
                       [](const FieldBase *field) { return field->isDirty(); });
}

FieldBase *FormGroup::firstInvalid() const
{
    const auto it = std::find_if(m_fields.cbegin(), m_fields.cend(),
                                 [](const FieldBase *field) { return !field->error().isEmpty(); });
    return it == m_fields.cend() ? nullptr : *it;
}
