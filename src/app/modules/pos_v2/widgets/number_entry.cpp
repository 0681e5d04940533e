#include "app/modules/pos_v2/widgets/number_entry.h"

#include "app/widgets/form_editors.h"

#include <QLineEdit>

void pos_entry::numberEntry(QLineEdit *edit)
{
    if (!edit)
        return;
    edit->setValidator(new PrefixFilterValidator(amountFilter, edit));
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}
