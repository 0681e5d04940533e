#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

// The messages of the emptiness checks, shared by the form model and the editors so that a
// field says the same thing however it was built.
//
// "This field can't be empty", or with a name "This Mobile can't be empty". Only the empty
// text is empty: spaces are content.
QString emptyFieldMessage(const QString &fieldName = {});
// What a required choice says while nothing is chosen: "field required".
QString requiredChoiceMessage();

// One entry of a form, held by a controller: no widget knows of it and it knows of no widget.
// A builder reads its label, hint, required, read-only and enabled state and shows its error;
// an editor writes the value back through setVariantValue.
class FieldBase : public QObject
{
    Q_OBJECT
public:
    // Which editor shows the value.
    enum class Kind { text, amount, quantity, date, choice };

    FieldBase(Kind kind, QString label, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString label() const { return m_label; }
    QString hint() const { return m_hint; }
    bool isRequired() const { return m_required; }
    bool isReadOnly() const { return m_readOnly; }
    bool isEnabled() const { return m_enabled; }
    QString error() const { return m_error; }
    // The choices of a choice field, as (value, shown text).
    const QList<std::pair<QString, QString>> &choices() const { return m_choices; }
    // What typing may produce (a regular expression the whole text must match; empty: anything)
    // and the longest text (0: no limit).
    QString inputPattern() const { return m_inputPattern; }
    int maxLength() const { return m_maxLength; }
    // False keeps the editor out of the Tab and Enter chain (a value filled in for the user).
    bool isFocusable() const { return m_focusable; }

    FieldBase &setLabel(const QString &label);
    FieldBase &setHint(const QString &hint);
    FieldBase &setRequired(bool required);
    FieldBase &setReadOnly(bool readOnly);
    FieldBase &setEnabled(bool enabled);
    FieldBase &setChoices(QList<std::pair<QString, QString>> choices);
    FieldBase &setInput(const QString &pattern, int maxLength = 0);
    FieldBase &setFocusable(bool focusable);
    void setError(const QString &error);
    void clearError() { setError({}); }

    virtual QVariant variantValue() const = 0;
    virtual void setVariantValue(const QVariant &value) = 0;
    // Sets the error of the checks (empty when they pass) and answers whether they passed.
    virtual bool validate() = 0;
    // Back to the value it started with, without an error.
    virtual void reset() = 0;
    // True when the value differs from the one it started with (or was last reset to).
    virtual bool isDirty() const = 0;

Q_SIGNALS:
    void valueChanged();
    // Label, hint, required, read-only, enabled, choices or error.
    void stateChanged();

private:
    Kind m_kind;
    QString m_label;
    QString m_hint;
    QString m_error;
    QList<std::pair<QString, QString>> m_choices;
    QString m_inputPattern;
    int m_maxLength = 0;
    bool m_focusable = true;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_enabled = true;
};

template<typename T>
struct FieldTraits;
template<>
struct FieldTraits<QString>
{
    static bool isEmpty(const QString &v) { return v.isEmpty(); }
};
template<>
struct FieldTraits<double>
{
    static bool isEmpty(double) { return false; }
};
template<>
struct FieldTraits<std::optional<double>>
{
    static bool isEmpty(const std::optional<double> &v) { return !v.has_value(); }
};
template<>
struct FieldTraits<QDate>
{
    static bool isEmpty(const QDate &v) { return !v.isValid(); }
};

// A typed field. The checks are emptiness for a required field (the kit's message) and then the
// field's own validator, which answers the message of a failed check or the empty text.
template<typename T>
class Field : public FieldBase
{
public:
    using Validator = std::function<QString(const T &)>;

    Field(Kind kind, const QString &label, T initial = T{}, QObject *parent = nullptr)
        : FieldBase(kind, label, parent)
        , m_value(initial)
        , m_initial(std::move(initial))
    {}

    const T &value() const { return m_value; }
    const T &get() const { return m_value; }
    const T &operator()() const { return m_value; }
    Field &operator=(T value)
    {
        setValue(std::move(value));
        return *this;
    }
    void setValue(T value)
    {
        if (m_value == value)
            return;
        m_value = std::move(value);
        // A corrected field stops showing the old complaint at once.
        if (!error().isEmpty() && check().isEmpty())
            clearError();
        Q_EMIT valueChanged();
    }
    Field &setValidator(Validator validator)
    {
        m_validator = std::move(validator);
        return *this;
    }
    // The name the empty message uses ("This Mobile can't be empty"); none gives "field".
    Field &setFieldName(const QString &name)
    {
        m_fieldName = name;
        return *this;
    }

    QVariant variantValue() const override { return QVariant::fromValue(m_value); }
    void setVariantValue(const QVariant &value) override { setValue(value.template value<T>()); }
    bool validate() override
    {
        setError(check());
        return error().isEmpty();
    }
    void reset() override
    {
        clearError();
        setValue(m_initial);
    }
    // The value from now on counts as unchanged (after a save or a load).
    void markClean() { m_initial = m_value; }
    bool isDirty() const override { return !(m_value == m_initial); }

private:
    QString check() const
    {
        if (isRequired() && FieldTraits<T>::isEmpty(m_value))
            return kind() == Kind::choice ? requiredChoiceMessage()
                                          : emptyFieldMessage(m_fieldName);
        return m_validator ? m_validator(m_value) : QString();
    }

    T m_value;
    T m_initial;
    Validator m_validator;
    QString m_fieldName;
};

using TextField = Field<QString>;
using NumberField = Field<std::optional<double>>;
using DateField = Field<QDate>;

// The fields of one form, in the order they are shown.
class FormGroup
{
public:
    FormGroup() = default;
    explicit FormGroup(QList<FieldBase *> fields)
        : m_fields(std::move(fields))
    {}

    void add(FieldBase *field) { m_fields.append(field); }
    const QList<FieldBase *> &fields() const { return m_fields; }
    // Checks every field (so that each shows its own message) and answers whether all passed.
    bool validate() const;
    void reset() const;
    bool isDirty() const;
    // The first field whose check failed at the last validation, or nullptr.
    FieldBase *firstInvalid() const;

private:
    QList<FieldBase *> m_fields;
};
