#include "app/modules/add_expense/views/add_expense_form.h"

#include "app/helpers/project_dropdown_search.h"
#include "app/modules/add_expense/controllers/add_expense_controller.h"
#include "app/modules/add_expense_category/add_expense_category_screens.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using ProjectLine = transaction_model::ProjectLine;

constexpr int projectStretch[] = {1, 4, 2, 1};

CustomText *cellText(const QString &text)
{
    return new CustomText(text, CustomText::style(13, 500, Qt::AlignCenter));
}

QString projectName(const ProjectLine &line)
{
    return line.project ? line.project->name.value_or(QString()) : QString();
}

QWidget *lineButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap)
{
    auto *button = RoundedIconButton::lineAction(icon, fill, name, std::move(onTap));
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

EntryTableBase *projectTable(AddExpenseController *c, bool small)
{
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = projectStretch[place++];
        return shape;
    };
    EntryColumns<ProjectLine> rows;
    rows.widget(
        u"S/n"_s, [](qsizetype line) { return cellText(QString::number(line + 1)); }, next());
    rows.shown(u"Project"_s, &projectName, next({.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.shown(
        u"Amount"_s,
        [](const ProjectLine &line) {
            return line.amount ? formatting::amount(*line.amount, 2) : QString();
        },
        next());
    rows.widget(
        u"Remove"_s,
        [c](qsizetype line) {
            return lineButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning,
                              u"Remove project"_s, [c, line] { c->removeProjectHandler(line); });
        },
        next({.headerIcon = u":/assets/icons/delete.svg"_s}));
    if (small)
        return new EntryTable<ProjectLine>(EntryTable<ProjectLine>::FixedLines{}, c->projectLines,
                                           rows);
    place = 0;
    EntryColumns<ProjectLine> entry;
    entry.widget(
        u"S/n"_s, [](qsizetype) { return cellText(u"#"_s); }, next());
    entry.pickerFor<ProjectModel>(
        u"Project"_s,
        [] {
            return static_cast<SearchPicker<ProjectModel> *>(
                new ProjectDropDownSearch({.fillColor = ThemeHelper::roles().primaryTint10,
                                           .radius = 0,
                                           .borderEnabled = false}));
        },
        [c](qsizetype, const ProjectModel &project) { c->chooseProject(project); },
        [](const ProjectLine &line) { return projectName(line); }, next());
    auto table = std::make_shared<QPointer<EntryTableBase>>();
    entry.text(
        u"Amount"_s, [c](const ProjectLine &) { return c->projectAmount(); },
        [c](qsizetype, const QString &typed) { c->setProjectAmount(typed); },
        next({.hint = u"1"_s,
              .filter = EntryTableBase::numberFilter.toString(),
              .onEnter = [table](qsizetype) {
                  if (*table)
                      (*table)->focusCell(EntryTableBase::footLine, 1);
                  return true;
              }}));
    entry.widget(
        u"Add"_s,
        [c](qsizetype) {
            return lineButton(u":/assets/icons/done.svg"_s, ThemeHelper::roles().success,
                              u"Add project"_s, [c] { c->addProjectWiseLineHandler(); });
        },
        next());
    auto *made =
        new EntryTable<ProjectLine>(c->projectLines, rows, c->projectEntry, entry,
                                    [c](qsizetype line) { c->removeProjectHandler(line); });
    *table = made;
    QObject::connect(c, &AddExpenseController::projectLineAdded, made, [made] {
        QTimer::singleShot(0, made, [made] { made->focusCell(EntryTableBase::footLine, 1); });
    });
    return made;
}

} // namespace

namespace add_expense {

QWidget *formBody(AddExpenseController *c, bool small)
{
    bindPicker<CustomerDropDownSearch>(c->paymentAccount,
                                       QStringList{u"Cash-in-hand"_s, u"Bank Accounts"_s});
    auto *form = new FormView(c->form);
    form->setObjectName(u"addExpenseForm"_s);
    form->setColumns(small ? 1 : 2);
    if (small)
        form->setSmallScreenLook(true);

    IconButtonV2Options look;
    look.title = u"Add Expense Category"_s;
    look.icon = u":/assets/icons/plus.svg"_s;
    auto *addCategory = new IconButtonV2(look);
    addCategory->setObjectName(u"addExpenseCategoryButton"_s);
    QObject::connect(addCategory, &IconButtonV2::tapped, addCategory,
                     [addCategory] { add_expense_category::openDialog(addCategory); });

    EntryTableBase *table = projectTable(c, small);
    table->setObjectName(u"addExpenseProjects"_s);
    table->setFixedHeight(small ? 110 : 220);
    auto *panel =
        new CustomExpansionTile(u"Project Wise"_s, {table}, u"Tag Expense To Multiple Projects"_s);
    panel->setObjectName(u"addExpenseProjectPanel"_s);
    return ui::widget(ui::column(
        {form, ui::row({addCategory, ui::stretch()}, 0), panel, ui::stretch()}, ui::space::normal));
}

} // namespace add_expense
