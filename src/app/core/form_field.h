#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Named only by the picker field's editor hook; the core links no widget code.
class QWidget;

// The messages of the field checks, shared by the form model and the editors so that a field
// says the same thing however it was built.
//
// "This field can't be empty", or with a name "This Mobile can't be empty". Only the empty
// text is empty: spaces are content.
QString emptyFieldMessage(const QString &fieldName = {});
// What a required choice says while nothing is chosen: "field required".
QString requiredChoiceMessage();
// What a date or date-and-time field says while its text is not a whole, real day.
QString invalidDateMessage();
// What a time field says while its text is not a real time of day.
QString invalidTimeMessage();

class TextField;
class MultiLineField;
class AmountField;
class QuantityField;
class WholeNumberField;
class DateField;
class DateTimeField;
class TimeField;
class ChoiceField;
class CheckField;
class PickerFieldBase;

// Whoever builds something per kind of field (the form builder) visits the field: the kind is
// the field's class, so there is no tag to get wrong and no cast to make.
class FieldVisitor
{
public:
    virtual ~FieldVisitor() = default;
    virtual void visit(TextField &field) = 0;
    virtual void visit(MultiLineField &field) = 0;
    virtual void visit(AmountField &field) = 0;
    virtual void visit(QuantityField &field) = 0;
    virtual void visit(WholeNumberField &field) = 0;
    virtual void visit(DateField &field) = 0;
    virtual void visit(DateTimeField &field) = 0;
    virtual void visit(TimeField &field) = 0;
    virtual void visit(ChoiceField &field) = 0;
    virtual void visit(CheckField &field) = 0;
    virtual void visit(PickerFieldBase &field) = 0;
};

// The rules a field is declared with, after its label:
//
//     TextField pinCode{u"Pin Code"_s, rule::pattern(u"\\d{0,6}"_s), rule::maxLength(6)};
//     AmountField opening{u"Opening Balance"_s, rule::required, rule::twoDecimals()};
//
// Each kind takes the rules that make sense for it; another rule does not compile. A value of
// the field's own type among them is its start value.
namespace rule {
struct Required
{};
struct Marked
{};
struct ReadOnly
{};
struct Unfocusable
{};
struct Hint
{
    QString text;
};
struct Named
{
    QString name;
};
struct Span
{
    int columns;
};
struct Pattern
{
    QString expression;
    QString message;
};
struct Filter
{
    QString expression;
};
struct Pieces
{
    QString expression;
};
struct MaxLength
{
    int characters;
};
struct Lines
{
    int lines;
};
struct Invalid
{
    QString message;
};
struct Days
{
    QDate first;
    QDate last;
};
// A date and time chosen on the calendar and clock, never typed, and shown in this format
// ("dd-MM-yyyy h:mm AP" shows 5 March 2025 14:30 as "05-03-2025 2:30 PM").
struct ShownAs
{
    QString format;
};
struct Choices
{
    QList<std::pair<QString, QString>> choices;
};

// An empty value fails the form's check ("This field can't be empty", "field required").
inline constexpr Required required{};
// Carries the required mark but takes no part in the form's check: a value the screen's own save
// checks, with a message of its own and in an order of its own.
inline constexpr Marked marked{};
// Shown and focusable, not editable.
inline constexpr ReadOnly readOnly{};
// Left out of the Tab and Enter chain (a value filled in for the user).
inline constexpr Unfocusable unfocusable{};
inline Hint hint(QString text)
{
    return {std::move(text)};
}
// The name the empty message uses: "This Mobile can't be empty".
inline Named named(QString name)
{
    return {std::move(name)};
}
// Columns the field takes in the form's grid (fewer when the window has fewer).
inline Span span(int columns)
{
    return {columns};
}
// What the whole text may be: an edit that takes the text out of it is refused (a start of a
// match is let through while typing). With a message, a text that is not a whole match fails
// the form's check with it.
inline Pattern pattern(QString expression, QString message = {})
{
    return {std::move(expression), std::move(message)};
}
// Of what is typed only the start that matches remains: with "^\d+\.?\d{0,2}" typing 12.345
// leaves 12.34 and a letter changes nothing.
inline Filter filter(QString expression)
{
    return {std::move(expression)};
}
// The typing filter of money amounts: digits, at most one point, at most two decimals.
inline Filter twoDecimals()
{
    return {QStringLiteral("^\\d+\\.?\\d{0,2}")};
}
// The typing filter of numbers entered as typed: digits and at most one point, no sign.
inline Filter unsignedDecimal()
{
    return {QStringLiteral("^\\d*\\.?\\d*")};
}
// Of what is typed only the pieces that match remain, joined: with "-?[0-9.]" a minus stays
// only directly before a digit or a point, and a letter anywhere goes.
inline Pieces pieces(QString expression)
{
    return {std::move(expression)};
}
inline MaxLength maxLength(int characters)
{
    return {characters};
}
// The lines a multi-line field grows to before it scrolls.
inline Lines lines(int count)
{
    return {count};
}
// What a date or time field says while its text is no real date or time, in place of the
// kit's "Enter a valid date".
inline Invalid invalid(QString message)
{
    return {std::move(message)};
}
// The days a date field's calendar offers; it opens on today, kept within them.
inline Days days(QDate first, QDate last)
{
    return {first, last};
}
// (value, shown text) of each choice.
inline Choices choices(QList<std::pair<QString, QString>> list)
{
    return {std::move(list)};
}
} // namespace rule

namespace field_detail {
template<typename F, typename U>
struct Accepts;
} // namespace field_detail

// One entry of a form, held by a controller: it holds no widget. A builder reads its label,
// hint, required, read-only and enabled state and shows its error; the editor writes the value
// back through the typed field.
class FieldBase : public QObject
{
    Q_OBJECT
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    QString label() const { return m_label; }
    QString hint() const { return m_hint; }
    bool isRequired() const { return m_required; }
    // Shown with the required mark: required, or marked only.
    bool showsRequiredMark() const { return m_required || m_marked; }
    bool isReadOnly() const { return m_readOnly; }
    bool isEnabled() const { return m_enabled; }
    QString error() const { return m_error; }
    // False keeps the editor out of the Tab and Enter chain (a value filled in for the user).
    bool isFocusable() const { return m_focusable; }
    int columnSpan() const { return m_span; }
    // The name of the empty message; empty gives "field".
    QString fieldName() const { return m_fieldName; }

    void setLabel(const QString &label);
    void setHint(const QString &hint);
    void setRequired(bool required);
    void setReadOnly(bool readOnly);
    void setEnabled(bool enabled);
    void setFocusable(bool focusable) { m_focusable = focusable; }
    void setError(const QString &error);
    void clearError() { setError({}); }

    // The editor holds a text that makes no value of the kind (a half-typed or impossible date):
    // the value is empty meanwhile, and the form's check fails with the kind's message instead
    // of taking the field for empty.
    // `text` is what the editor holds, for a screen whose message depends on it (a date typed
    // only in part against one impossible as typed).
    void setEntryInvalid(bool invalid, const QString &text = {});
    bool isEntryInvalid() const { return m_entryInvalid; }
    // The editor's text while its entry makes no value; empty otherwise.
    QString entryText() const { return m_entryInvalid ? m_entryText : QString(); }

    virtual void accept(FieldVisitor &visitor) = 0;
    // Sets the error of the checks (empty when they pass) and answers whether they passed.
    bool validate();
    // Back to the value it started with (or was last loaded with), without an error.
    virtual void reset() = 0;
    // True when the value differs from the one it started with (or was last loaded with).
    virtual bool isDirty() const = 0;
    // The value from now on counts as unchanged (after a save).
    virtual void markClean() = 0;

Q_SIGNALS:
    // The value changed, or the editor is to show it again (after a reset or a load).
    void valueChanged();
    // Label, hint, required, read-only, enabled, choices or error.
    void stateChanged();

protected:
    explicit FieldBase(QString label);

    // The message of the failed check, or the empty text.
    virtual QString check() const = 0;
    // Drops a shown complaint once the value passes: a corrected field says so at once.
    void recheckShownError();
    // The message of an unreadable entry.
    virtual QString entryMessage() const { return QString(); }

    void take(rule::Required) { m_required = true; }
    void take(rule::Marked) { m_marked = true; }
    void take(rule::ReadOnly) { m_readOnly = true; }
    void take(rule::Unfocusable) { m_focusable = false; }
    void take(rule::Hint hint) { m_hint = std::move(hint.text); }
    void take(rule::Named named) { m_fieldName = std::move(named.name); }
    void take(rule::Span span) { m_span = std::max(1, span.columns); }

    bool m_entryInvalid = false;

private:
    QString m_entryText;
    QString m_label;
    QString m_hint;
    QString m_error;
    QString m_fieldName;
    int m_span = 1;
    bool m_focusable = true;
    bool m_required = false;
    bool m_marked = false;
    bool m_readOnly = false;
    bool m_enabled = true;
};

namespace field_detail {
template<typename T>
struct IsOptional : std::false_type
{};
template<typename T>
struct IsOptional<std::optional<T>> : std::true_type
{
    using Value = T;
};

// A start value given among the rules: the field's own type, or what its optional holds; a
// whole number takes any integer, a decimal any number. Nothing converts across kinds.
template<typename U, typename T>
constexpr bool startValueFor()
{
    using V = std::remove_cvref_t<U>;
    if constexpr (std::is_same_v<V, T>) {
        return true;
    } else if constexpr (IsOptional<T>::value) {
        using Held = typename IsOptional<T>::Value;
        if constexpr (std::is_same_v<Held, qint64>)
            return std::is_integral_v<V> && !std::is_same_v<V, bool>;
        else if constexpr (std::is_same_v<Held, double>)
            return std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;
        else
            return std::is_same_v<V, Held>;
    } else {
        return false;
    }
}

inline bool isEmptyValue(const QString &v)
{
    return v.isEmpty();
}
inline bool isEmptyValue(const QDate &v)
{
    return !v.isValid();
}
inline bool isEmptyValue(const QDateTime &v)
{
    return !v.isValid();
}
inline bool isEmptyValue(const QTime &v)
{
    return !v.isValid();
}
inline bool isEmptyValue(bool)
{
    return false;
}
template<typename T>
bool isEmptyValue(const std::optional<T> &v)
{
    return !v.has_value();
}
} // namespace field_detail

template<typename U, typename T>
concept StartValueFor = field_detail::startValueFor<U, T>();

namespace field_detail {
// Whether kind F takes U among its rules (or as its start value). A friend of every kind, so it
// may ask the kinds' protected rule takers.
template<typename F, typename U>
struct Accepts
{
    static constexpr bool value = requires(F & f, U &&u) { f.take(std::forward<U>(u)); };
};
} // namespace field_detail

// The rules of a kind's declaration: anything else (a rule of another kind, a start value of
// another type) does not compile.
template<typename F, typename... Rules>
concept RulesOf = (field_detail::Accepts<F, Rules>::value && ...);

// A field of one value type. The checks are, in order: an unreadable entry, emptiness for a
// required field, then the field's own validator, which answers the message of a failed check
// or the empty text.
template<typename T, typename Base = FieldBase>
class ValueField : public Base
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    using Value = T;
    using Validator = std::function<QString(const T &)>;

    const T &value() const { return m_value; }
    const T &operator()() const { return m_value; }
    ValueField &operator=(T value)
    {
        setValue(std::move(value));
        return *this;
    }
    void setValue(T value)
    {
        if (m_value == value)
            return;
        m_value = std::move(value);
        this->recheckShownError();
        Q_EMIT this->valueChanged();
    }
    // The value a load gives: shown as it is, unchanged from here, no error, no entry left over.
    void load(T value)
    {
        m_value = std::move(value);
        m_initial = m_value;
        this->m_entryInvalid = false;
        this->clearError();
        Q_EMIT this->valueChanged();
    }
    void setValidator(Validator validator) { m_validator = std::move(validator); }

    void reset() override
    {
        this->m_entryInvalid = false;
        this->clearError();
        m_value = m_initial;
        Q_EMIT this->valueChanged();
    }
    bool isDirty() const override { return !(m_value == m_initial); }
    void markClean() override { m_initial = m_value; }

protected:
    explicit ValueField(QString label)
        : Base(std::move(label))
    {}

    using Base::take;
    template<typename U>
    requires StartValueFor<U, T>
    void take(U &&start)
    {
        m_value = T(std::forward<U>(start));
        m_initial = m_value;
    }

    QString check() const override
    {
        if (this->isEntryInvalid())
            return this->entryMessage();
        if (this->isRequired() && field_detail::isEmptyValue(m_value))
            return emptyMessage();
        return m_validator ? m_validator(m_value) : QString();
    }
    virtual QString emptyMessage() const { return emptyFieldMessage(this->fieldName()); }

private:
    T m_value{};
    T m_initial{};
    Validator m_validator;
};

// One line of text.
class TextField final : public ValueField<QString>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<TextField, Rules...>
    explicit TextField(QString label, Rules &&...rules)
        : ValueField(std::move(label))
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;

    QString pattern() const { return m_pattern.expression; }
    QString filter() const { return m_filter; }
    QString pieces() const { return m_pieces; }
    int maxLength() const { return m_maxLength; }
    void setPattern(rule::Pattern pattern) { m_pattern = std::move(pattern); }

protected:
    using ValueField::take;
    void take(rule::Pattern pattern) { m_pattern = std::move(pattern); }
    void take(rule::Filter filter) { m_filter = std::move(filter.expression); }
    void take(rule::Pieces pieces) { m_pieces = std::move(pieces.expression); }
    void take(rule::MaxLength max) { m_maxLength = max.characters; }
    QString check() const override;

private:
    rule::Pattern m_pattern;
    QString m_filter;
    QString m_pieces;
    int m_maxLength = 0;
};

// Text over several lines; it wraps and grows (Shift+Enter starts a new line, Enter moves on).
class MultiLineField final : public ValueField<QString>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<MultiLineField, Rules...>
    explicit MultiLineField(QString label, Rules &&...rules)
        : ValueField(std::move(label))
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;

    int maxLength() const { return m_maxLength; }
    // 0: it grows with its text.
    int lines() const { return m_lines; }

protected:
    using ValueField::take;
    void take(rule::MaxLength max) { m_maxLength = max.characters; }
    void take(rule::Lines lines) { m_lines = lines.lines; }

private:
    int m_maxLength = 0;
    int m_lines = 0;
};

// A decimal: typed bare, shown formatted while the focus is elsewhere. Empty is no value; a text
// that reads as no number (a lone ".") fails the form's check under the field.
class DecimalField : public ValueField<std::optional<double>>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    // The typing filter; empty: the editor's own (a signed decimal).
    QString filter() const { return m_filter; }

protected:
    using ValueField::take;
    using ValueField::ValueField;
    void take(rule::Filter filter) { m_filter = std::move(filter.expression); }
    void take(rule::Invalid invalid) { m_invalid = std::move(invalid.message); }
    QString entryMessage() const override { return m_invalid; }

private:
    QString m_filter;
    QString m_invalid = QStringLiteral("Enter a valid number");
};

// Money, shown as "1,234.50".
class AmountField final : public DecimalField
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<AmountField, Rules...>
    explicit AmountField(QString label, Rules &&...rules)
        : DecimalField(std::move(label))
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;
};

// A quantity, shown plain ("18.0").
class QuantityField final : public DecimalField
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<QuantityField, Rules...>
    explicit QuantityField(QString label, Rules &&...rules)
        : DecimalField(std::move(label))
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;
};

// A whole number; empty is no value.
class WholeNumberField final : public ValueField<std::optional<qint64>>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<WholeNumberField, Rules...>
    explicit WholeNumberField(QString label, Rules &&...rules)
        : ValueField(std::move(label))
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;

    // The typing filter; empty: digits with an optional leading minus.
    QString filter() const { return m_filter; }

protected:
    using ValueField::take;
    void take(rule::Filter filter) { m_filter = std::move(filter.expression); }

private:
    QString m_filter;
};

// The date kinds share the message of a text that is no real date or time.
template<typename T>
class MomentField : public ValueField<T>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    QString invalidMessage() const { return m_invalid; }

protected:
    MomentField(QString label, QString invalid)
        : ValueField<T>(std::move(label))
        , m_invalid(std::move(invalid))
    {}
    using ValueField<T>::take;
    void take(rule::Invalid invalid) { m_invalid = std::move(invalid.message); }
    QString entryMessage() const override { return m_invalid; }

private:
    QString m_invalid;
};

// A day, typed "dd-MM-yyyy" or chosen on the calendar.
class DateField final : public MomentField<QDate>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<DateField, Rules...>
    explicit DateField(QString label, Rules &&...rules)
        : MomentField(std::move(label), invalidDateMessage())
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;
    // The days its calendar offers; invalid: the editor's own.
    QDate firstDay() const { return m_days.first; }
    QDate lastDay() const { return m_days.last; }

protected:
    using MomentField::take;
    void take(rule::Days days) { m_days = days; }

private:
    rule::Days m_days;
};

// A day and a time to the minute, typed "dd-MM-yyyy HH:mm" or chosen on the calendar and clock
// (with `rule::ShownAs`, only chosen).
class DateTimeField final : public MomentField<QDateTime>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<DateTimeField, Rules...>
    explicit DateTimeField(QString label, Rules &&...rules)
        : MomentField(std::move(label), invalidDateMessage())
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;
    // Empty: typed "dd-MM-yyyy HH:mm"; otherwise only chosen, and shown in this format.
    QString shownFormat() const { return m_shownFormat; }

protected:
    using MomentField::take;
    void take(rule::ShownAs shown) { m_shownFormat = std::move(shown.format); }

private:
    QString m_shownFormat;
};

// A time of day, typed "HH:mm" or chosen on the clock.
class TimeField final : public MomentField<QTime>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<TimeField, Rules...>
    explicit TimeField(QString label, Rules &&...rules)
        : MomentField(std::move(label), invalidTimeMessage())
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;
};

// One of fixed choices; the value is the chosen choice's value, empty while none is chosen.
class ChoiceField final : public ValueField<QString>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    using Choices = QList<std::pair<QString, QString>>;

    template<typename... Rules>
    requires RulesOf<ChoiceField, Rules...>
    explicit ChoiceField(QString label, Rules &&...rules)
        : ValueField(std::move(label))
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;

    // (value, shown text) of each choice.
    const Choices &choices() const { return m_choices; }
    void setChoices(Choices choices);

protected:
    using ValueField::take;
    void take(rule::Choices choices) { m_choices = std::move(choices.choices); }
    QString emptyMessage() const override { return requiredChoiceMessage(); }

private:
    Choices m_choices;
};

// On or off; never empty.
class CheckField final : public ValueField<bool>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    template<typename... Rules>
    requires RulesOf<CheckField, Rules...>
    explicit CheckField(QString label, Rules &&...rules)
        : ValueField(std::move(label))
    {
        (take(std::forward<Rules>(rules)), ...);
    }
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    using ValueField::operator=;
};

// What the form builder knows of a record picker: the text to show and the editor the picker's
// widgets make for it. The builder knows no picker.
class PickerFieldBase : public FieldBase
{
public:
    void accept(FieldVisitor &visitor) override { visitor.visit(*this); }
    // The chosen record's display text; empty while none is chosen.
    virtual QString displayText() const = 0;
    // A new editor from the field's factory, or null without one (the builder then shows the
    // display text, read-only).
    virtual QWidget *createEditor() = 0;

protected:
    using FieldBase::FieldBase;
};

// A record of kind R chosen in a picker. The field holds the record; its editor comes from a
// factory the view (or the picker kit) gives it, since the core makes no widget.
template<typename R>
class PickerField final : public ValueField<std::optional<R>, PickerFieldBase>
{
    template<typename, typename>
    friend struct field_detail::Accepts;

public:
    using Display = std::function<QString(const R &)>;
    using EditorFactory = std::function<QWidget *(PickerField &)>;

    template<typename... Rules>
    requires RulesOf<PickerField, Rules...> PickerField(QString label, Display display,
                                                        Rules &&...rules)
        : ValueField<std::optional<R>, PickerFieldBase>(std::move(label))
        , m_display(std::move(display))
    {
        (this->take(std::forward<Rules>(rules)), ...);
    }

    using ValueField<std::optional<R>, PickerFieldBase>::operator=;
    QString displayText() const override
    {
        const std::optional<R> &chosen = this->value();
        return chosen && m_display ? m_display(*chosen) : QString();
    }
    // The chosen record's id; empty while none is chosen or the record has none. Queries and
    // bodies send an id only when there is one.
    QString chosenId() const
    {
        const std::optional<R> &chosen = this->value();
        return chosen ? chosen->id.value_or(QString()) : QString();
    }
    void setEditorFactory(EditorFactory factory) { m_factory = std::move(factory); }
    QWidget *createEditor() override { return m_factory ? m_factory(*this) : nullptr; }

private:
    Display m_display;
    EditorFactory m_factory;
};

// A title shown above the fields that follow it in a form.
struct FormSection
{
    QString title;
};

// The fields of one form, in the order they are shown, with section titles between them.
class FormGroup
{
public:
    // A field, or the title of the section that starts there.
    class Item
    {
    public:
        Item(FieldBase &field)
            : m_field(&field)
        {}
        Item(FormSection section)
            : m_title(std::move(section.title))
        {}
        FieldBase *field() const { return m_field; }
        const QString &title() const { return m_title; }

    private:
        FieldBase *m_field = nullptr;
        QString m_title;
    };

    FormGroup() = default;
    FormGroup(std::initializer_list<Item> items);

    FormGroup &add(FieldBase &field);
    // The fields added after this come under `title`.
    FormGroup &addSection(const QString &title);

    const QList<FieldBase *> &fields() const { return m_fields; }
    // The sections in order: a title (empty for the fields before the first one) and the
    // fields under it. Empty sections are left out.
    struct Section
    {
        QString title;
        QList<FieldBase *> fields;
    };
    QList<Section> sections() const;

    // Checks every field (so that each shows its own message) and answers whether all passed.
    bool validate() const;
    void reset() const;
    bool isDirty() const;
    void markClean() const;
    // The first field whose check failed at the last validation, or nullptr.
    FieldBase *firstInvalid() const;

private:
    QList<FieldBase *> m_fields;
    // Section titles by the index of their first field.
    QList<std::pair<qsizetype, QString>> m_titles;
};
