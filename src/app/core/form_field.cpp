#include "app/core/form_field.h"

#include <QRegularExpression>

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

QString invalidDateMessage()
{
    return u"Enter a valid date"_s;
}

QString invalidTimeMessage()
{
    return u"Enter a valid time"_s;
}

FieldBase::FieldBase(QString label)
    : m_label(std::move(label))
{}

void FieldBase::setLabel(const QString &label)
{
    if (label != m_label) {
        m_label = label;
        Q_EMIT stateChanged();
    }
}

void FieldBase::setHint(const QString &hint)
{
    if (hint != m_hint) {
        m_hint = hint;
        Q_EMIT stateChanged();
    }
}

void FieldBase::setRequired(bool required)
{
    if (required != m_required) {
        m_required = required;
        Q_EMIT stateChanged();
    }
}

void FieldBase::setReadOnly(bool readOnly)
{
    if (readOnly != m_readOnly) {
        m_readOnly = readOnly;
        Q_EMIT stateChanged();
    }
}

void FieldBase::setEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        Q_EMIT stateChanged();
    }
}

void FieldBase::setError(const QString &error)
{
    if (error != m_error) {
        m_error = error;
        Q_EMIT stateChanged();
    }
}

void FieldBase::setEntryInvalid(bool invalid, const QString &text)
{
    m_entryText = invalid ? text : QString();
    if (invalid == m_entryInvalid)
        return;
    m_entryInvalid = invalid;
    recheckShownError();
}

bool FieldBase::validate()
{
    setError(check());
    return m_error.isEmpty();
}

void FieldBase::recheckShownError()
{
    if (!m_error.isEmpty() && check().isEmpty())
        clearError();
}

QString TextField::check() const
{
    QString failed = ValueField::check();
    if (!failed.isEmpty() || m_pattern.message.isEmpty() || value().isEmpty())
        return failed;
    const QRegularExpression whole(QRegularExpression::anchoredPattern(m_pattern.expression));
    return whole.match(value()).hasMatch() ? QString() : m_pattern.message;
}

void ChoiceField::setChoices(Choices choices)
{
    m_choices = std::move(choices);
    Q_EMIT stateChanged();
}

FormGroup::FormGroup(std::initializer_list<Item> items)
{
    for (const Item &item : items) {
        if (item.field())
            add(*item.field());
        else
            addSection(item.title());
    }
}

FormGroup &FormGroup::add(FieldBase &field)
{
    m_fields.append(&field);
    return *this;
}

FormGroup &FormGroup::addSection(const QString &title)
{
    m_titles.append({m_fields.size(), title});
    return *this;
}

QList<FormGroup::Section> FormGroup::sections() const
{
    QList<Section> out;
    qsizetype from = 0;
    QString title;
    const auto close = [&](qsizetype to) {
        if (to > from)
            out.append({title, m_fields.mid(from, to - from)});
        from = to;
    };
    for (const auto &[at, next] : m_titles) {
        close(at);
        title = next;
    }
    close(m_fields.size());
    return out;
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

void FormGroup::markClean() const
{
    for (FieldBase *field : m_fields)
        field->markClean();
}

FieldBase *FormGroup::firstInvalid() const
{
    const auto it = std::find_if(m_fields.cbegin(), m_fields.cend(),
                                 [](const FieldBase *field) { return !field->error().isEmpty(); });
    return it == m_fields.cend() ? nullptr : *it;
}
