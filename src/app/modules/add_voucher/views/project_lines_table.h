#pragma once

#include "app/data/models/transaction_model.h"
#include "app/helpers/project_dropdown_search.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/layout_builder.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

// The project split of an amount as a table of its lines, shared by the quick voucher and the
// expense form: both hold the same lines and entry row and take the same steps on them (C has
// projectLines, projectEntry, chooseProject, projectAmount, setProjectAmount,
// addProjectWiseLineHandler, removeProjectHandler and the projectLineAdded signal). A small
// window lists the lines and takes no new one.
namespace project_lines {

namespace detail {

using Line = transaction_model::ProjectLine;

inline constexpr int stretch[] = {1, 4, 2, 1};

inline CustomText *cellText(const QString &text)
{
    return new CustomText(text, CustomText::style(13, 500, Qt::AlignCenter));
}

inline QString projectName(const Line &line)
{
    return line.project ? line.project->name.value_or(QString()) : QString();
}

inline QWidget *lineButton(const QString &icon, const QColor &fill, const QString &name,
                           std::function<void()> onTap)
{
    auto *button = RoundedIconButton::lineAction(icon, fill, name, std::move(onTap));
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

} // namespace detail

template<typename C>
EntryTableBase *table(C *c, bool small)
{
    using namespace Qt::StringLiterals;
    using detail::Line;
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = detail::stretch[place++];
        return shape;
    };
    EntryColumns<Line> rows;
    rows.widget(
        u"S/n"_s, [](qsizetype line) { return detail::cellText(QString::number(line + 1)); },
        next());
    rows.shown(u"Project"_s, &detail::projectName,
               next({.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.shown(
        u"Amount"_s,
        [](const Line &line) {
            return line.amount ? formatting::amount(*line.amount, 2) : QString();
        },
        next());
    rows.widget(
        u"Remove"_s,
        [c](qsizetype line) {
            return detail::lineButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning,
                                      u"Remove project"_s,
                                      [c, line] { c->removeProjectHandler(line); });
        },
        next({.headerIcon = u":/assets/icons/delete.svg"_s}));
    if (small)
        return new EntryTable<Line>(typename EntryTable<Line>::FixedLines{}, c->projectLines, rows);

    place = 0;
    EntryColumns<Line> entry;
    entry.widget(
        u"S/n"_s, [](qsizetype) { return detail::cellText(u"#"_s); }, next());
    entry.template pickerFor<ProjectModel>(
        u"Project"_s,
        [] {
            return static_cast<SearchPicker<ProjectModel> *>(
                new ProjectDropDownSearch({.fillColor = ThemeHelper::roles().primaryTint10,
                                           .radius = 0,
                                           .borderEnabled = false}));
        },
        [c](qsizetype, const ProjectModel &project) { c->chooseProject(project); },
        [](const Line &line) { return detail::projectName(line); }, next());
    auto made = std::make_shared<QPointer<EntryTableBase>>();
    entry.text(
        u"Amount"_s, [c](const Line &) { return c->projectAmount(); },
        [c](qsizetype, const QString &typed) { c->setProjectAmount(typed); },
        next({.hint = u"1"_s,
              .filter = EntryTableBase::numberFilter.toString(),
              .onEnter = [made](qsizetype) {
                  if (*made)
                      (*made)->focusCell(EntryTableBase::footLine, 1);
                  return true;
              }}));
    entry.widget(
        u"Add"_s,
        [c](qsizetype) {
            return detail::lineButton(u":/assets/icons/done.svg"_s, ThemeHelper::roles().success,
                                      u"Add project"_s, [c] { c->addProjectWiseLineHandler(); });
        },
        next());
    auto *table = new EntryTable<Line>(c->projectLines, rows, c->projectEntry, entry,
                                       [c](qsizetype line) { c->removeProjectHandler(line); });
    *made = table;
    // The entry row takes the next project as soon as one is added.
    QObject::connect(c, &C::projectLineAdded, table, [table] {
        QTimer::singleShot(0, table, [table] { table->focusCell(EntryTableBase::footLine, 1); });
    });
    return table;
}

} // namespace project_lines
