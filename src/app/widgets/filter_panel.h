#pragma once

#include "app/data/api/list_filter.h"

#include <QWidget>

#include <QList>

#include <functional>

class CustomDialogue;
class CustomText;
class DateFilterDropDown;

// The editor of a period field in any form: the period chooser (today, this week, this month,
// the financial year, a custom range of two dates) and the range chosen, "(01-06-2024 to
// 30-06-2024)", under it. The field holds the range; emptying it empties the chooser.
class PeriodEditor : public QWidget
{
    Q_OBJECT
public:
    explicit PeriodEditor(PeriodField &field, QWidget *parent = nullptr);

    DateFilterDropDown *chooser() const { return m_chooser; }
    CustomText *rangeText() const { return m_range; }

private:
    DateFilterDropDown *m_chooser;
    CustomText *m_range;
};

// Makes PeriodEditor the editor of `field` in every form that shows it.
void bindPeriod(PeriodField &field);

// A list's filter panel: the filter's fields on the form kit over Reset and Filter. It opens as
// the side sheet on a large window and a bottom sheet on a small one. Filter closes it and
// applies the fields (the list goes back to its first page); Reset closes it, empties the
// fields and loads the list without them.
CustomDialogue *openFilterPanel(const api::ListFilter &filter, QWidget *context = nullptr);
// The same panel over a form whose fields a controller turns into its query itself, with
// `below` under the fields (the chips of multi-select filters): Filter and Reset close the
// panel, then run their action. A period field of the form takes PeriodEditor once bindPeriod()
// was called on it.
CustomDialogue *openFilterPanel(const FormGroup &form, std::function<void()> onFilter,
                                std::function<void()> onReset, QWidget *context = nullptr,
                                const QList<QWidget *> &below = {});
