#include "app/widgets/form_view.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_date_form_field.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_editors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Number = std::optional<double>;

CustomInputFormField::Options editorOptions(const FieldBase *field)
{
    CustomInputFormField::Options o;
    o.hintText = field->hint();
    o.textAlign = Qt::AlignLeft;
    o.maxLength = field->maxLength();
    // A form's text field is one line: Enter walks the form, and the grid keeps its rows even.
    o.maxLine = 1;
    if (!field->inputPattern().isEmpty())
        o.inputformatter =
            new QRegularExpressionValidator(QRegularExpression(field->inputPattern()));
    // The form model checks the fields; the editor only shows the message.
    o.required = false;
    return o;
}

DecoratedBox *decoratedBoxOf(QWidget *editor)
{
    if (auto *text = qobject_cast<CustomInputFormField *>(editor))
        return text->box();
    if (auto *list = qobject_cast<CustomDropDownList *>(editor))
        return list->box();
    return nullptr;
}

// The input part of an editor, which takes the focus.
QWidget *focusTarget(QWidget *editor)
{
    if (auto *text = qobject_cast<CustomInputFormField *>(editor))
        return text->input();
    if (auto *list = qobject_cast<CustomDropDownList *>(editor))
        return list->comboBox();
    return editor;
}

} // namespace

FormView::FormView(const FormGroup &group, QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(12);
    for (FieldBase *field : group.fields()) {
        QWidget *editor = makeEditor(field);
        auto *frame = new FormChildWithTitle(editor, field->label(), field->isRequired(), this);
        m_entries.append({field, editor, frame, decoratedBoxOf(editor)->decoration()});
        follow(m_entries.last());
    }
    // Enter walks the fields in their order and Enter in the last one submits; Tab the same.
    // Fields that take no focus are left out of both.
    QList<QWidget *> chain;
    for (const Entry &e : m_entries) {
        if (e.field->isFocusable())
            chain.append(e.editor);
        else
            focusTarget(e.editor)->setFocusPolicy(Qt::NoFocus);
    }
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QWidget *editor = chain.at(i);
        QWidget *next = i + 1 < chain.size() ? focusTarget(chain.at(i + 1)) : nullptr;
        if (i > 0)
            setTabOrder(focusTarget(chain.at(i - 1)), focusTarget(editor));
        if (auto *text = qobject_cast<CustomInputFormField *>(editor)) {
            if (next)
                text->setNextFocus(next);
            else
                connect(text->lineEdit(), &QLineEdit::returnPressed, this,
                        [this, text] { submitFrom(text); });
        } else if (auto *list = qobject_cast<CustomDropDownList *>(editor)) {
            list->setNextFocus(next);
        }
    }
    reflow(1);
}

QWidget *FormView::makeEditor(FieldBase *field)
{
    switch (field->kind()) {
    case FieldBase::Kind::amount:
    case FieldBase::Kind::quantity: {
        auto *typed = static_cast<Field<Number> *>(field);
        auto *editor = new NumberEditor(field->kind() == FieldBase::Kind::amount
                                            ? NumberEditor::Kind::amount
                                            : NumberEditor::Kind::quantity,
                                        editorOptions(field));
        editor->setNumber(typed->value());
        connect(editor, &NumberEditor::valueChanged, typed,
                [typed, editor] { typed->setValue(editor->number()); });
        connect(typed, &FieldBase::valueChanged, editor,
                [typed, editor] { editor->setNumber(typed->value()); });
        return editor;
    }
    case FieldBase::Kind::date: {
        auto *typed = static_cast<Field<QDate> *>(field);
        CustomInputDateFormField::Options o;
        o.hintText = field->hint();
        o.textAlign = Qt::AlignLeft;
        // The form model checks the fields; the editor only shows the message.
        o.required = false;
        auto *editor = new CustomInputDateFormField(std::move(o));
        editor->setDate(typed->value());
        connect(editor, &CustomInputDateFormField::dateChanged, typed,
                [typed, editor] { typed->setValue(editor->date()); });
        connect(typed, &FieldBase::valueChanged, editor, [typed, editor] {
            if (editor->date() != typed->value())
                editor->setDate(typed->value());
        });
        return editor;
    }
    case FieldBase::Kind::choice: {
        auto *typed = static_cast<Field<QString> *>(field);
        QList<DropDownItem> items;
        for (const auto &[value, text] : field->choices())
            items.append({value, text});
        CustomDropDownList::Options o;
        o.initialvalue = typed->value();
        auto *editor = new CustomDropDownList(
            field->hint(), items,
            // The field may go before the editor (its controller is deleted first).
            [typed = QPointer<Field<QString>>(typed)](const QString &value, QWidget *next) {
                if (typed)
                    typed->setValue(value);
                // Dropdowns leave the move to the form.
                if (next)
                    next->setFocus(Qt::TabFocusReason);
            },
            o);
        connect(typed, &FieldBase::valueChanged, editor,
                [typed, editor] { editor->setValue(typed->value()); });
        return editor;
    }
    case FieldBase::Kind::text: break;
    }
    auto *typed = static_cast<Field<QString> *>(field);
    CustomInputFormField::Options o = editorOptions(field);
    o.initialValue = typed->value();
    auto *editor = new CustomInputFormField(o);
    connect(editor, &CustomInputFormField::textChanged, typed,
            [typed](const QString &text) { typed->setValue(text); });
    connect(typed, &FieldBase::valueChanged, editor,
            [typed, editor] { editor->setText(typed->value()); });
    return editor;
}

void FormView::follow(const Entry &entry)
{
    const auto apply = [this, entry] {
        const FieldBase *field = entry.field;
        QWidget *editor = entry.editor;
        applyLook(entry);
        editor->setEnabled(field->isEnabled());
        if (auto *text = qobject_cast<CustomInputFormField *>(editor)) {
            text->setReadOnly(field->isReadOnly());
            text->setErrorText(field->error());
        } else if (auto *list = qobject_cast<CustomDropDownList *>(editor)) {
            list->comboBox()->setEnabled(field->isEnabled() && !field->isReadOnly());
            list->setErrorText(field->error());
        }
    };
    apply();
    connect(entry.field, &FieldBase::stateChanged, entry.frame, apply);
}

void FormView::applyLook(const Entry &entry) const
{
    const FieldBase *field = entry.field;
    // On the small screen the caption is the field's floating label, the mark included.
    entry.frame->setTitle(m_smallShown ? QString() : field->label());
    entry.frame->setRequired(!m_smallShown && field->isRequired());
    DecoratedBox *box = decoratedBoxOf(entry.editor);
    if (!m_smallShown) {
        box->setDecoration(entry.standard);
        return;
    }
    const QString label = field->label() + (field->isRequired() ? u" *"_s : QString());
    const bool dark = ThemeHelper::isDark();
    InputDecoration small;
    if (field->kind() == FieldBase::Kind::choice) {
        CustomDropDownListMobile::MobileOptions o;
        o.labelText = label;
        small = CustomDropDownListMobile::decoration(field->hint(), o, dark);
    } else {
        CustomInputFormFieldMobile::MobileOptions o;
        o.labelText = label;
        // Outlined, so that the field reads on a panel of the same white.
        o.showBorder = true;
        small = CustomInputFormFieldMobile::decoration(o, dark);
        small.hintText = field->hint();
    }
    // The editor keeps its own end widget (the arrow of a list).
    small.options.suffixWidget = entry.standard.options.suffixWidget;
    box->setDecoration(std::move(small));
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
    QWidget *editor = editorOf(field);
    return editor ? focusTarget(editor) : nullptr;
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

void FormView::setSubmitAction(ActionBinding *action)
{
    m_submit = action;
}

void FormView::submitFrom(QWidget *)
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

void FormView::reflow(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    setSmallScreenLook(m_smallLook);
    // The same frames move to their new cells: nothing is rebuilt, no value or focus is lost.
    for (const Entry &e : m_entries)
        m_grid->removeWidget(e.frame);
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    // Fewer fields than columns share the whole width: a lone field in a row of three would
    // take a third of it (the mobile number beside its dial code did).
    const int used = std::clamp(int(m_entries.size()), 1, columns);
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_grid->addWidget(m_entries.at(i).frame, int(i / used), int(i % used), Qt::AlignTop);
    for (int c = 0; c < used; ++c)
        m_grid->setColumnStretch(c, 1);
}

void FormView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // By the window's class, as every screen decides its layout, not by the form's own width
    // (a form in a 1366 px window is a little narrower than 1366 and still a large screen).
    const double window = windowWidthOf(this);
    reflow(columnsForWidth(std::isnan(window) ? event->size().width() : window));
}
