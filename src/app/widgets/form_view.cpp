#include "app/widgets/form_view.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_date_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_mask_validator.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/picker/search_picker_base.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

CustomInputFormField::Options formTextOptions(const FieldBase &field)
{
    CustomInputFormField::Options o;
    o.hintText = field.hint();
    o.textAlign = Qt::AlignLeft;
    // A form's text field is one line: Enter walks the form, and the grid keeps its rows even.
    o.maxLine = 1;
    // The form model checks the fields; the editor only shows the message.
    o.required = false;
    return o;
}

// Enter in an editor that does not handle it (a check box, a picker of another make) moves the
// focus on, or submits from the last field.
class EnterMovesOn : public QObject
{
public:
    EnterMovesOn(QWidget *input, std::function<void()> onEnter)
        : QObject(input)
        , m_onEnter(std::move(onEnter))
    {
        input->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Alt+Enter is the screen's save, not a step to the next field.
        if (press->modifiers() & ~Qt::KeypadModifier)
            return false;
        m_onEnter();
        return true;
    }

private:
    std::function<void()> m_onEnter;
};

// While the builder shows a field's value in its editor, the editor's change signals are the
// builder's own echo and must not write back (a date-and-time shown to the minute would drop
// the seconds of a loaded value).
struct EchoGuard
{
    bool showing = false;
};

// The minute a moment shows as in a "dd-MM-yyyy HH:mm" field.
QDateTime toShownMinute(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    const QDateTime local = moment.toLocalTime();
    return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute()),
                     Qt::LocalTime);
}

QTime toShownMinute(const QTime &time)
{
    return time.isValid() ? QTime(time.hour(), time.minute()) : QTime();
}

// "HH:mm" as typed, or "H:m" as the clock used to write it; anything else is no time.
QTime timeOfText(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].size() != 2)
        return {};
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        return {};
    return QTime(hour, minute); // invalid beyond 23:59
}

// Makes the editor of each kind of field and ties it to the field both ways.
class EditorMaker final : public FieldVisitor
{
public:
    explicit EditorMaker(std::function<void()> submit)
        : m_submit(std::move(submit))
    {}

    FormView::Entry entry;

    void visit(TextField &field) override
    {
        CustomInputFormField::Options o = formTextOptions(field);
        o.maxLength = field.maxLength();
        if (!field.filter().isEmpty())
            o.inputformatter = new PrefixFilterValidator(field.filter());
        else if (!field.pieces().isEmpty())
            o.inputformatter = new PiecesFilterValidator(field.pieces());
        else if (!field.pattern().isEmpty())
            o.inputformatter = new QRegularExpressionValidator(QRegularExpression(field.pattern()));
        bindText(field, o);
    }

    void visit(MultiLineField &field) override
    {
        CustomInputFormField::Options o = formTextOptions(field);
        o.maxLength = field.maxLength();
        o.maxLine = field.lines() > 0 ? std::optional(field.lines()) : std::nullopt;
        bindText(field, o);
    }

    void visit(AmountField &field) override { bindDecimal(field, NumberEditor::Kind::amount); }
    void visit(QuantityField &field) override { bindDecimal(field, NumberEditor::Kind::quantity); }

    void visit(WholeNumberField &field) override
    {
        auto *editor = new WholeNumberEditor(formTextOptions(field), field.filter());
        editor->setNumber(field.value());
        QObject::connect(editor, &WholeNumberEditor::valueChanged, &field,
                         [&field, editor] { field.setValue(editor->number()); });
        QObject::connect(&field, &FieldBase::valueChanged, editor,
                         [&field, editor] { editor->setNumber(field.value()); });
        textEntry(editor);
    }

    void visit(DateField &field) override
    {
        auto *editor = dateEditor(field, false);
        const auto guard = std::make_shared<EchoGuard>();
        const auto show = [&field, editor, guard] {
            const bool stale =
                editor->date() != field.value() ||
                (!field.value().isValid() && !editor->text().isEmpty() && !field.isEntryInvalid());
            if (!stale)
                return;
            guard->showing = true;
            editor->setDate(field.value());
            guard->showing = false;
            field.setEntryInvalid(false);
        };
        show();
        QObject::connect(editor, &CustomInputFormField::textChanged, &field,
                         [&field, editor, guard](const QString &text) {
                             if (guard->showing)
                                 return;
                             takeMoment(field, text, editor->date());
                         });
        QObject::connect(&field, &FieldBase::valueChanged, editor, show);
        textEntry(editor);
    }

    void visit(DateTimeField &field) override
    {
        auto *editor = dateEditor(field, true);
        const auto guard = std::make_shared<EchoGuard>();
        const auto show = [&field, editor, guard] {
            const QDateTime shown = toShownMinute(field.value());
            const bool stale =
                editor->dateTime() != shown ||
                (!shown.isValid() && !editor->text().isEmpty() && !field.isEntryInvalid());
            if (!stale)
                return;
            guard->showing = true;
            editor->setText(editor->textOf(shown));
            guard->showing = false;
            field.setEntryInvalid(false);
        };
        show();
        QObject::connect(editor, &CustomInputFormField::textChanged, &field,
                         [&field, editor, guard](const QString &text) {
                             if (guard->showing)
                                 return;
                             const QDateTime typed = editor->dateTime();
                             // The same minute as the value keeps the value (and its seconds).
                             if (typed.isValid() && typed == toShownMinute(field.value())) {
                                 field.setEntryInvalid(false);
                                 return;
                             }
                             takeMoment(field, text, typed);
                         });
        QObject::connect(&field, &FieldBase::valueChanged, editor, show);
        // A field only chosen takes no typing, whatever the form says of its access.
        textEntry(editor, editor->isChosenOnly());
    }

    void visit(TimeField &field) override
    {
        CustomInputTimeFormField::Options o;
        o.required = false;
        auto *editor = new CustomInputTimeFormField(std::move(o));
        editor->box()->setDecoration([&] {
            InputDecoration d = editor->box()->decoration();
            d.hintText = field.hint();
            return d;
        }());
        const auto guard = std::make_shared<EchoGuard>();
        const auto show = [&field, editor, guard] {
            const QTime shown = toShownMinute(field.value());
            const bool stale =
                timeOfText(editor->text()) != shown ||
                (!shown.isValid() && !editor->text().isEmpty() && !field.isEntryInvalid());
            if (!stale)
                return;
            guard->showing = true;
            editor->setText(shown.isValid() ? timeFieldText(shown) : QString());
            guard->showing = false;
            field.setEntryInvalid(false);
        };
        show();
        QObject::connect(editor, &CustomInputFormField::textChanged, &field,
                         [&field, guard](const QString &text) {
                             if (guard->showing)
                                 return;
                             const QTime typed = timeOfText(text);
                             if (typed.isValid() && typed == toShownMinute(field.value())) {
                                 field.setEntryInvalid(false);
                                 return;
                             }
                             takeMoment(field, text, typed);
                         });
        QObject::connect(&field, &FieldBase::valueChanged, editor, show);
        textEntry(editor);
    }

    void visit(ChoiceField &field) override
    {
        const auto items = [&field] {
            QList<DropDownItem> list;
            for (const auto &[value, text] : field.choices())
                list.append({value, text});
            return list;
        };
        CustomDropDownList::Options o;
        o.initialvalue = field.value();
        auto *editor = new CustomDropDownList(
            field.hint(), items(),
            // The field may go before the editor (its controller is deleted first).
            [guarded = QPointer<ChoiceField>(&field)](const QString &value, QWidget *next) {
                if (guarded)
                    guarded->setValue(value);
                // Dropdowns leave the move to the form.
                if (next)
                    next->setFocus(Qt::TabFocusReason);
            },
            o);
        QObject::connect(&field, &FieldBase::valueChanged, editor,
                         [&field, editor] { editor->setValue(field.value()); });
        // Choices that arrive later (a list read from the server) reach the open editor.
        auto shown = std::make_shared<ChoiceField::Choices>(field.choices());
        QObject::connect(&field, &FieldBase::stateChanged, editor, [&field, editor, shown, items] {
            if (*shown == field.choices())
                return;
            *shown = field.choices();
            editor->setItems(items());
            editor->setValue(field.value());
        });
        entry.editor = editor;
        entry.input = editor->comboBox();
        entry.box = editor->box();
        entry.listLook = true;
        entry.showError = [editor](const QString &error) { editor->setErrorText(error); };
        entry.showAccess = [editor](bool readOnly, bool enabled) {
            editor->setEnabled(enabled);
            editor->comboBox()->setEnabled(enabled && !readOnly);
        };
        entry.chain = [editor](QWidget *next) { editor->setNextFocus(next); };
    }

    void visit(CheckField &field) override
    {
        auto *editor = new CustomCheckboxMobile(
            field.label(), field.value(), [guarded = QPointer<CheckField>(&field)](bool value) {
                if (guarded && !guarded->isReadOnly())
                    guarded->setValue(value);
            });
        QObject::connect(&field, &FieldBase::valueChanged, editor,
                         [&field, editor] { editor->setValue(field.value()); });
        entry.editor = editor;
        entry.input = editor;
        entry.captionInside = true;
        entry.showAccess = [editor](bool, bool enabled) { editor->setEnabled(enabled); };
        plainChain(editor);
    }

    void visit(PickerFieldBase &field) override
    {
        QWidget *made = field.createEditor();
        if (!made) {
            // Until a picker is given, the chosen record's display text, read-only.
            CustomInputFormField::Options o = formTextOptions(field);
            o.isStatic = true;
            o.initialValue = field.displayText();
            auto *editor = new CustomInputFormField(o);
            QObject::connect(&field, &FieldBase::valueChanged, editor,
                             [&field, editor] { editor->setText(field.displayText()); });
            textEntry(editor, true);
            return;
        }
        if (auto *text = qobject_cast<CustomInputFormField *>(made)) {
            textEntry(text);
            return;
        }
        if (auto *picker = qobject_cast<SearchPickerBase *>(made)) {
            pickerEntry(picker);
            return;
        }
        entry.editor = made;
        entry.input = made->focusProxy() ? made->focusProxy() : made;
        entry.showAccess = [made](bool, bool enabled) { made->setEnabled(enabled); };
        plainChain(entry.input);
    }

private:
    // The value of a date kind from its editor's text: empty, a real moment, or neither (the
    // field then has no value and says so when checked).
    template<typename F, typename V>
    static void takeMoment(F &field, const QString &text, const V &typed)
    {
        const bool unreadable = !text.isEmpty() && !typed.isValid();
        // Marked first, so that the emptied value is not shown back as an empty text.
        if (unreadable)
            field.setEntryInvalid(true, text);
        field.setValue(unreadable ? V() : typed);
        if (!unreadable)
            field.setEntryInvalid(false);
    }

    CustomInputDateFormField *dateEditor(const FieldBase &field, bool withTime)
    {
        CustomInputDateFormField::Options o;
        o.hintText = field.hint();
        o.textAlign = Qt::AlignLeft;
        o.isDateTime = withTime;
        o.required = false;
        if (const auto *day = dynamic_cast<const DateField *>(&field)) {
            o.firstDay = day->firstDay();
            o.lastDay = day->lastDay();
        }
        if (const auto *moment = dynamic_cast<const DateTimeField *>(&field))
            o.shownFormat = moment->shownFormat();
        return new CustomInputDateFormField(std::move(o));
    }

    template<typename F>
    void bindText(F &field, CustomInputFormField::Options o)
    {
        o.initialValue = field.value();
        auto *editor = new CustomInputFormField(o);
        QObject::connect(editor, &CustomInputFormField::textChanged, &field,
                         [&field](const QString &text) { field.setValue(text); });
        QObject::connect(&field, &FieldBase::valueChanged, editor, [&field, editor] {
            if (editor->text() != field.value())
                editor->setText(field.value());
        });
        textEntry(editor);
    }

    template<typename F>
    void bindDecimal(F &field, NumberEditor::Kind kind)
    {
        auto *editor = new NumberEditor(kind, formTextOptions(field), field.filter());
        editor->setNumber(field.value());
        QObject::connect(editor, &NumberEditor::valueChanged, &field,
                         [&field, editor] { field.setValue(editor->number()); });
        // A text that is no number yet ("."): the field has no value and says so when checked.
        QObject::connect(editor, &CustomInputFormField::textChanged, &field,
                         [&field, editor](const QString &text) {
                             field.setEntryInvalid(!text.isEmpty() && !editor->number());
                         });
        QObject::connect(&field, &FieldBase::valueChanged, editor,
                         [&field, editor] { editor->setNumber(field.value()); });
        textEntry(editor);
    }

    void textEntry(CustomInputFormField *editor, bool alwaysReadOnly = false)
    {
        entry.editor = editor;
        entry.input = editor->input();
        entry.box = editor->box();
        entry.showError = [editor](const QString &error) { editor->setErrorText(error); };
        entry.showAccess = [editor, alwaysReadOnly](bool readOnly, bool enabled) {
            editor->setEnabled(enabled);
            editor->setReadOnly(alwaysReadOnly || readOnly);
        };
        entry.chain = [editor, submit = m_submit](QWidget *next) {
            if (next) {
                editor->setNextFocus(next);
            } else if (editor->lineEdit()) {
                QObject::connect(editor->lineEdit(), &QLineEdit::returnPressed, editor, submit);
            }
        };
    }

    // A searchable picker is a text field to the form: its box takes the form's looks, the
    // message goes under it, and a choice hands the focus to the next field. Enter without a
    // choice is the picker's (it chooses the highlighted option or does nothing), so the last
    // field submits only through the form's button.
    void pickerEntry(SearchPickerBase *picker)
    {
        // Left-aligned like the form's other texts, whatever the member's own alignment.
        picker->lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entry.editor = picker;
        entry.input = picker->lineEdit();
        entry.box = picker->box();
        entry.showError = [picker](const QString &error) { picker->setErrorText(error); };
        entry.showAccess = [picker](bool readOnly, bool enabled) {
            picker->setEnabled(enabled);
            if (picker->isReadOnly() != readOnly)
                picker->setReadOnly(readOnly);
        };
        entry.chain = [picker](QWidget *next) { picker->setNextFocus(next); };
    }

    void plainChain(QWidget *input)
    {
        entry.chain = [input, submit = m_submit](QWidget *next) {
            QPointer<QWidget> target(next);
            new EnterMovesOn(input, [target, last = next == nullptr, submit] {
                if (last)
                    submit();
                else if (target)
                    target->setFocus(Qt::TabFocusReason);
            });
        };
    }

    std::function<void()> m_submit;
};

CustomText *sectionTitle(const QString &title, QWidget *row)
{
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    auto *text = new CustomText(title, CustomText::style(15, 500), row);
    text->setObjectName(u"formSectionTitle"_s);
    column->addWidget(text);
    auto *line = new QFrame(row);
    setThemeRole(line, u"divider"_s);
    column->addWidget(line);
    return text;
}

} // namespace

FormView::FormView(const FormGroup &group, QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(12);
    const QList<FormGroup::Section> sections = group.sections();
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const FormGroup::Section &section = sections.at(s);
        if (section.title.isEmpty()) {
            m_titleRows.append(nullptr);
            m_titles.append(nullptr);
        } else {
            auto *row = new QWidget(this);
            m_titleRows.append(row);
            m_titles.append(sectionTitle(section.title, row));
        }
        for (FieldBase *field : section.fields) {
            EditorMaker maker([self = QPointer<FormView>(this)] {
                if (self)
                    self->submit();
            });
            field->accept(maker);
            Entry e = std::move(maker.entry);
            e.field = field;
            e.section = int(s);
            e.frame = new FormChildWithTitle(e.editor, e.captionInside ? QString() : field->label(),
                                             !e.captionInside && field->showsRequiredMark(), this);
            if (e.box)
                e.standard = e.box->decoration();
            m_entries.append(std::move(e));
            follow(m_entries.last());
        }
    }
    // Enter walks the fields in their order and Enter in the last one submits; Tab the same.
    // Fields that take no focus are left out of both.
    QList<const Entry *> chain;
    for (const Entry &e : m_entries) {
        if (e.field->isFocusable())
            chain.append(&e);
        else
            e.input->setFocusPolicy(Qt::NoFocus);
    }
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QWidget *next = i + 1 < chain.size() ? chain.at(i + 1)->input : nullptr;
        if (i > 0)
            setTabOrder(chain.at(i - 1)->input, chain.at(i)->input);
        chain.at(i)->chain(next);
    }
    reflow(1);
}

FormView::~FormView() = default;

void FormView::follow(const Entry &entry)
{
    const auto apply = [this, entry] {
        const FieldBase *field = entry.field;
        applyLook(entry);
        if (entry.showAccess)
            entry.showAccess(field->isReadOnly(), field->isEnabled());
        if (entry.showError)
            entry.showError(field->error());
    };
    apply();
    connect(entry.field, &FieldBase::stateChanged, entry.frame, apply);
}

void FormView::applyLook(const Entry &entry) const
{
    const FieldBase *field = entry.field;
    if (entry.captionInside)
        return;
    // On the small screen the caption is the field's floating label, the mark included.
    entry.frame->setTitle(m_smallShown ? QString() : field->label());
    entry.frame->setRequired(!m_smallShown && field->showsRequiredMark());
    if (!entry.box)
        return;
    // A picker's spinner stays while its search is out.
    const std::optional<bool> loading = entry.box->decoration().options.isLoading;
    if (!m_smallShown) {
        InputDecoration standard = entry.standard;
        standard.options.isLoading = loading;
        entry.box->setDecoration(std::move(standard));
        return;
    }
    const QString label = field->label() + (field->showsRequiredMark() ? u" *"_s : QString());
    const bool dark = ThemeHelper::isDark();
    InputDecoration small;
    if (entry.listLook) {
        CustomDropDownListMobile::MobileOptions o;
        o.labelText = label;
        small = CustomDropDownListMobile::decoration(field->hint(), o, dark);
    } else {
        CustomInputFormFieldMobile::MobileOptions o;
        o.labelText = label;
        // Outlined, so that the field reads on a panel of the same white.
        o.showBorder = true;
        small = CustomInputFormFieldMobile::decoration(o, dark);
        // A picker without a hint of its field keeps its own ("Select Account").
        small.hintText = field->hint().isEmpty() ? entry.standard.hintText : field->hint();
    }
    // The editor keeps its own end widget (the arrow of a list, the calendar button).
    small.options.suffixWidget = entry.standard.options.suffixWidget;
    small.options.isLoading = loading;
    entry.box->setDecoration(std::move(small));
}

void FormView::setSmallScreenLook(bool enabled)
{
    m_smallLook = enabled;
    const bool shown = enabled && m_columns == 1;
    if (shown == m_smallShown)
        return;
    m_smallShown = shown;
    for (const Entry &e : m_entries)
        applyLook(e);
}

QWidget *FormView::editorOf(const FieldBase *field) const
{
    for (const Entry &e : m_entries) {
        if (e.field == field)
            return e.editor;
    }
    return nullptr;
}

QWidget *FormView::inputOf(const FieldBase *field) const
{
    for (const Entry &e : m_entries) {
        if (e.field == field)
            return e.input;
    }
    return nullptr;
}

QWidget *FormView::firstInput() const
{
    for (const Entry &e : m_entries) {
        if (e.input && e.field->isFocusable() && !e.field->isReadOnly() && e.field->isEnabled())
            return e.input;
    }
    return nullptr;
}

FormChildWithTitle *FormView::frameOf(const FieldBase *field) const
{
    for (const Entry &e : m_entries) {
        if (e.field == field)
            return e.frame;
    }
    return nullptr;
}

QList<QWidget *> FormView::editors() const
{
    QList<QWidget *> list;
    for (const Entry &e : m_entries)
        list.append(e.editor);
    return list;
}

QList<CustomText *> FormView::sectionTitles() const
{
    QList<CustomText *> list;
    for (CustomText *title : m_titles) {
        if (title)
            list.append(title);
    }
    return list;
}

void FormView::setSubmitAction(ActionBinding *action)
{
    m_submit = action;
}

void FormView::setNextFocus(const FieldBase *field, QWidget *next)
{
    for (const Entry &e : m_entries) {
        if (e.field == field && e.chain && next)
            e.chain(next);
    }
}

void FormView::submit()
{
    if (m_submit)
        m_submit->trigger();
}

int FormView::columnsForWidth(double width)
{
    switch (screenSizeClassForWidth(width)) {
    case ScreenSizeClass::small: return 1;
    case ScreenSizeClass::medium: return 2;
    case ScreenSizeClass::large:
    case ScreenSizeClass::extraLarge: break;
    }
    return 3;
}

void FormView::setMaxColumns(int columns)
{
    m_maxColumns = std::max(1, columns);
    if (m_columns > m_maxColumns)
        reflow(m_maxColumns);
}

void FormView::setColumns(int columns)
{
    m_fixedColumns = std::max(1, columns);
    m_maxColumns = m_fixedColumns;
    reflow(m_fixedColumns);
}

void FormView::reflow(int columns)
{
    columns = std::min(columns, m_maxColumns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    setSmallScreenLook(m_smallLook);
    // The same frames move to their new cells: nothing is rebuilt, no value or focus is lost.
    for (const Entry &e : m_entries)
        m_grid->removeWidget(e.frame);
    for (QWidget *row : m_titleRows) {
        if (row)
            m_grid->removeWidget(row);
    }
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    // Fewer fields than columns share the whole width: a lone field in a row of three would
    // take a third of it (the mobile number beside its dial code did).
    int units = 0;
    for (const Entry &e : m_entries)
        units += std::min(e.field->columnSpan(), columns);
    const int used = std::clamp(units, 1, columns);
    int row = 0;
    int column = 0;
    int section = -1;
    for (const Entry &e : m_entries) {
        if (e.section != section) {
            if (column > 0)
                ++row;
            column = 0;
            section = e.section;
            if (QWidget *title = m_titleRows.value(section))
                m_grid->addWidget(title, row++, 0, 1, used);
        }
        const int span = std::min(e.field->columnSpan(), used);
        if (column + span > used) {
            ++row;
            column = 0;
        }
        m_grid->addWidget(e.frame, row, column, 1, span, Qt::AlignTop);
        column += span;
    }
    for (int c = 0; c < used; ++c)
        m_grid->setColumnStretch(c, 1);
}

void FormView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // By the window's class, as every screen decides its layout, not by the form's own width
    // (a form in a 1366 px window is a little narrower than 1366 and still a large screen).
    const double window = windowWidthOf(this);
    reflow(m_fixedColumns > 0
               ? m_fixedColumns
               : columnsForWidth(std::isnan(window) ? event->size().width() : window));
}
