#include "app/modules/project_wise_entry/views/project_wise_entry_view.h"

#include "app/helpers/project_dropdown_search.h"
#include "app/modules/project_wise_entry/controllers/project_wise_entry_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int stretchOf[] = {1, 4, 2, 1};

QWidget *lineButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap)
{
    auto *button = RoundedIconButton::lineAction(icon, fill, name, std::move(onTap));
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

CustomText *cellText(const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    return new CustomText(text, CustomText::style(13, 500, align));
}

QString projectName(const transaction_model::ProjectLine &line)
{
    return line.project ? line.project->name.value_or(QString()) : QString();
}

// A line read from the server without an amount shows none.
QString amountOf(const transaction_model::ProjectLine &line)
{
    return line.amount ? formatting::amount(*line.amount, 2) : QString();
}

} // namespace

ProjectWiseEntryViewBase::ProjectWiseEntryViewBase(RxList<ProjectLine> &lines, double amount,
                                                   QWidget *parent)
    : ScreenBase(u"Project Wise Entry"_s, parent)
    , m_controller(new ProjectWiseEntryController(this))
    , m_amount(amount)
{
    m_controller->setDataOnInit(lines);
    setBackVisible(false);
}

QWidget *ProjectWiseEntryViewBase::foot(bool wide)
{
    CustomText::Style look = CustomText::style(16, 700, Qt::AlignCenter);
    m_remaining = new CustomText(QString(), look);
    m_remaining->setObjectName(u"projectRemaining"_s);
    const auto show = [this] { m_remaining->setText(m_controller->remainingText(m_amount)); };
    rx::observe(this, {&m_controller->projectLineList()}, show);
    show();
    CancelButtonOptions cancelLook;
    cancelLook.onTap = [this] { cancel(); };
    SaveButtonOptions saveLook;
    saveLook.onTap = [this] { save(); };
    if (wide) {
        cancelLook.width = 200;
        cancelLook.height = 45;
        saveLook.width = 200;
        saveLook.height = 45;
    }
    auto *cancelButton = new CancelButton(cancelLook);
    auto *saveButton = new SaveButton(saveLook);
    cancelButton->setObjectName(u"projectCancel"_s);
    saveButton->setObjectName(u"projectSave"_s);
    m_cancel = cancelButton;
    m_save = saveButton;
    QBoxLayout *buttons =
        wide ? ui::row({ui::stretch(), cancelButton, saveButton}, ui::space::large)
             : ui::row({ui::Item(cancelButton).grow(1), ui::Item(saveButton).grow(1)},
                       ui::space::normal);
    return ui::widget(ui::column({m_remaining, buttons}, ui::space::normal));
}

void ProjectWiseEntryViewBase::save()
{
    if (!m_controller->projectWiseSaveButtonHandler(m_amount))
        return;
    *m_saved = true;
    CustomDialogue::closeWith(this, true);
}

// The rows added or removed meanwhile stay the opener's: the split edits its list itself.
void ProjectWiseEntryViewBase::cancel()
{
    CustomDialogue::closeWith(this, false);
}

ProjectWiseEntryLargeView::ProjectWiseEntryLargeView(RxList<ProjectLine> &lines, double amount,
                                                     QWidget *parent)
    : ProjectWiseEntryViewBase(lines, amount, parent)
{
    setObjectName(u"projectWiseEntryLargeView"_s);
    ProjectWiseEntryController *c = m_controller;
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchOf[place++];
        return shape;
    };
    EntryColumns<ProjectLine> rows;
    rows.widget(
        u"S/n"_s, [](qsizetype line) { return cellText(QString::number(line + 1)); }, next());
    rows.shown(u"Project"_s, &projectName, next({.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.shown(u"Amount"_s, &amountOf, next());
    rows.widget(
        u"Remove"_s,
        [c](qsizetype line) {
            return lineButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning,
                              u"Remove project"_s,
                              [c, line] { c->removeProjectLineHandler(line); });
        },
        next({.headerIcon = u":/assets/icons/delete.svg"_s}));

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
        [c](const ProjectLine &) { return c->projectText(); }, next());
    entry.text(
        u"Amount"_s, [c](const ProjectLine &) { return c->amountText(); },
        [c](qsizetype, const QString &typed) { c->setAmountText(typed); },
        next({.hint = u"1"_s,
              .filter = EntryTableBase::numberFilter.toString(),
              .onEnter = [this](qsizetype) {
                  // The entry row is drawn again from the emptied line only in cells that do
                  // not hold the keys: the amount lets them go before the line is taken, or
                  // it would keep showing what was typed.
                  if (QWidget *focused = focusWidget())
                      focused->clearFocus();
                  m_controller->addProjectWiseLineHandler();
                  focusProject(refocusMs);
                  return true;
              }}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return lineButton(u":/assets/icons/done.svg"_s, ThemeHelper::roles().success,
                              u"Add project"_s, [this] {
                                  m_controller->addProjectWiseLineHandler();
                                  focusProject(0);
                              });
        },
        next());
    // The rows are the opener's list, which the controller holds from the start.
    auto &shown = const_cast<RxList<ProjectLine> &>(c->projectLineList());
    auto *table = new EntryTable<ProjectLine>(shown, rows, c->newProjectLine, entry, {});
    table->setObjectName(u"projectLines"_s);
    m_lines = table;

    auto *card = ui::bordered(
        ui::widget(ui::column({ui::Item(table).grow(1)}, 0),
                   {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal}));
    setBody(ui::widget(ui::column({ui::Item(card).grow(1), foot(true)}, ui::space::normal),
                       ui::pagePadding(this)));

    dialog_keys::onEscape(this, [this] { cancel(); });
    dialog_keys::onSave(this, [this] { save(); });
    // The dialog is shown in the turn this view is made, and its layer places the focus as it
    // opens: the cursor is taken to the project from where the layer put it.
    QTimer::singleShot(0, this, [this] { focusProject(refocusMs); });
}

// A late timer on a busy machine must not take the keys from a user who has moved on (picked a
// project and is typing its amount): the cursor goes to the project only if the focus is still
// where it was when the move was asked for, or nowhere. Where it is in the project already it
// stays as it is: the move would select what was typed there, for the next key to replace.
void ProjectWiseEntryLargeView::focusProject(int delayMs)
{
    const QPointer<QWidget> from = QApplication::focusWidget();
    QTimer::singleShot(delayMs, this, [this, from] {
        if (!m_lines)
            return;
        const int project = int(Column::project);
        QWidget *now = QApplication::focusWidget();
        QWidget *cell = m_lines->cellInput(EntryTableBase::footLine, project);
        if (cell && now && (now == cell || cell->isAncestorOf(now)))
            return;
        if (!now || now == from)
            m_lines->focusCell(EntryTableBase::footLine, project);
    });
}

ProjectWiseEntryMobileView::ProjectWiseEntryMobileView(RxList<ProjectLine> &lines, double amount,
                                                       QWidget *parent)
    : ProjectWiseEntryViewBase(lines, amount, parent)
{
    setObjectName(u"projectWiseEntryMobileView"_s);
    setTitleAlignment(Qt::AlignCenter);
    ProjectWiseEntryController *c = m_controller;
    m_project = new ProjectDropDownSearch;
    m_project->setObjectName(u"projectPicker"_s);
    m_project->onSelected([c](const ProjectModel &project) { c->chooseProject(project); });
    CustomInputFormFieldOptions amountLook;
    amountLook.hintText = u"1"_s;
    amountLook.maxLine = 1;
    amountLook.required = false;
    amountLook.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
    amountLook.onChanged = [c](const QString &typed) { c->setAmountText(typed); };
    auto *amountField = new CustomInputFormField(amountLook);
    amountField->setObjectName(u"projectAmount"_s);
    // A line taken empties both fields.
    rx::observe(this, {&c->amountText, &c->projectText}, [this, c, amountField] {
        if (amountField->text() != c->amountText())
            amountField->setText(c->amountText());
        if (c->projectText().isEmpty())
            m_project->clearChosen();
    });
    auto *add = lineButton(u":/assets/icons/done.svg"_s, ThemeHelper::roles().success,
                           u"Add project"_s, [c] { c->addProjectWiseLineHandler(); });
    auto *card = ui::bordered(ui::widget(
        ui::column({ui::formRow(u"Select Project"_s, m_project),
                    ui::row({ui::Item(ui::formRow(u"Amount"_s, amountField)).grow(1), add})},
                   ui::space::normal),
        {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal}));

    m_lines = new TileGrid;
    m_lines->setObjectName(u"projectLineList"_s);
    m_lines->setFrameShape(QFrame::NoFrame);
    m_lines->setRowHeight([](qsizetype) { return 48; });
    m_lines->follow<ProjectLine>(
        const_cast<RxList<ProjectLine> &>(c->projectLineList()),
        [c](const ProjectLine &line, qsizetype index) -> QWidget * {
            auto *remove =
                lineButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning,
                           u"Remove project"_s, [c, index] { c->removeProjectLineHandler(index); });
            return ui::widget(
                ui::row({ui::Item(cellText(projectName(line), Qt::AlignLeft | Qt::AlignVCenter))
                             .grow(1),
                         cellText(amountOf(line)), remove},
                        ui::space::normal),
                {ui::space::normal, 0, ui::space::normal, 0});
        },
        TileGrid::Rebuild::onEveryChange);

    setBody(
        ui::widget(ui::column({card, new CustomText(u"Project Lines"_s, CustomText::style(14, 600)),
                               ui::Item(m_lines).grow(1), foot(false)},
                              ui::space::normal),
                   ui::pagePadding(this)));
}
