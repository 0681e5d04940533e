#pragma once

#include "app/data/models/invoice_value_model.h"
#include "app/widgets/picker/search_picker.h"

#include <QList>
#include <QString>

#include <functional>

// The designers' placeholder picker over a catalogue: nothing is offered for an empty text; a
// typed text offers, in catalogue order, the entries whose label holds it (any case), each as
// its label over its sample, in a list at most 400 high. A choice shows the label and hands the
// entry on; the field starts on the label of the entry whose key is `value`.
class ValueDropDownSearch : public SearchPicker<TemplateValueModel>
{
public:
    ValueDropDownSearch(QList<TemplateValueModel> catalogue, const QString &value,
                        std::function<void(const TemplateValueModel &)> onChosen,
                        PickerOptions options = {}, QWidget *parent = nullptr);

    // The label the catalogue gives `key`; the key itself for one it does not hold.
    static QString labelOf(const QList<TemplateValueModel> &catalogue, const QString &key);
};
