#include "app/modules/pos/views/pos_fields.h"

#include "app/core/form_field.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/picker/picker_text.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace pos_fields {

CustomInputFormField *text(TextField &field, Look look)
{
    CustomInputFormField::Options o;
    o.hintText = look.hint;
    o.required = false;
    o.textAlign = Qt::AlignLeft;
    o.isStatic = look.isStatic;
    o.maxLine = look.lines;
    if (look.decimal)
        o.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
    else if (look.digits)
        o.inputformatter = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s));
    std::function<void()> enter = look.onEnter ? look.onEnter : look.onActivated;
    if (enter)
        o.onEditingComplete = [enter](QWidget *, QWidget *) { enter(); };
    if (look.onActivated)
        o.ontap = look.onActivated;
    auto *input = new CustomInputFormField(o);
    if ((look.decimal || look.digits) && input->lineEdit())
        input->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    followTextField(*input, field);
    return input;
}

} // namespace pos_fields
