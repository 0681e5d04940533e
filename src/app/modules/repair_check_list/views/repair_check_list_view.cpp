#include "app/modules/repair_check_list/views/repair_check_list_view.h"

#include "app/helpers/master_screen.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/removable_chips.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

grid::RecordColumns<RepairCheckListModel> checkListColumns()
{
    using namespace grid::look;
    using M = RepairCheckListModel;
    return master_grid::columns<M>([](grid::RecordColumns<M> &c) {
        c.add(u"Name"_s, &M::name, 25, centre);
        c.add(
            u"CheckLists"_s, u"list"_s, 35, [](const M &m) { return m.checkLines.join(u','); },
            centre);
    });
}

// One kind of lines: its heading, its "Check Name" field with "+", and its chips.
QWidget *linesPanel(const QString &heading, const QString &key, FormGroup &form,
                    Rx<QStringList> &lines, std::function<void()> add,
                    std::function<void(qsizetype)> remove, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(key);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CustomText(heading, CustomText::style(14, 500), panel));
    auto *inner = new QWidget(panel);
    auto *innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(8, 8, 8, 8);
    innerColumn->setSpacing(10);
    auto *row = new QHBoxLayout;
    auto *field = new FormView(form, inner);
    field->setMaxColumns(1);
    row->addWidget(field, 1);
    auto *plus = new QPushButton(u"+"_s, inner);
    plus->setObjectName(key + u"Add"_s);
    plus->setAccessibleName(u"Add "_s + heading);
    plus->setFixedSize(50, 40);
    row->addSpacing(5);
    row->addWidget(plus, 0, Qt::AlignBottom);
    innerColumn->addLayout(row);
    auto *chips = new RemovableChips(inner);
    chips->setObjectName(key + u"Chips"_s);
    chips->setTexts(lines());
    QObject::connect(&lines, &RxBase::changed, chips,
                     [chips, &lines] { chips->setTexts(lines()); });
    QObject::connect(chips, &RemovableChips::removeRequested, panel,
                     [remove](int index) { remove(index); });
    QObject::connect(plus, &QPushButton::clicked, panel, [add] { add(); });
    // Enter in the field adds the check, as "+" does.
    if (auto *input = field->firstInput())
        QObject::connect(input, SIGNAL(returnPressed()), plus, SLOT(click()));
    innerColumn->addWidget(chips);
    column->addWidget(ui::bordered(inner));
    return panel;
}

} // namespace

namespace repair_check_list {

CustomDialogue *openCheckListDialog(const std::optional<RepairCheckListModel> &data,
                                    QWidget *context)
{
    auto *c = new AddRepairCheckListController(data);
    auto *body = new QWidget;
    body->setObjectName(u"checkListForm"_s);
    c->setParent(body);
    const QPointer<AddRepairCheckListController> guard(c);
    auto *name = new FormView(c->nameForm, body);
    name->setMaxColumns(1);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(name);
    column->addWidget(linesPanel(
        u"Diagnosis Checks"_s, u"checkLines"_s, c->checkLineForm, c->checkLines,
        [guard] {
            if (guard)
                guard->addCheckLine();
        },
        [guard](qsizetype at) {
            if (guard)
                guard->checkLinesDeleteHandler(at);
        },
        body));
    column->addWidget(linesPanel(
        u"Quality Checks"_s, u"qualityCheckLines"_s, c->qualityCheckLineForm, c->qualityCheckLines,
        [guard] {
            if (guard)
                guard->addQualityCheckLine();
        },
        [guard](qsizetype at) {
            if (guard)
                guard->qualityCheckDeleteHandler(at);
        },
        body));
    column->addStretch(1);
    return master_screen::showForm(c->title(), body, c,
                                   &AddRepairCheckListController::addCheckListHandler, context);
}

} // namespace repair_check_list

RepairCheckListView::RepairCheckListView(QWidget *parent)
    : ScreenBase(u"Check List"_s, parent)
{
    auto *c = controller<RepairCheckListController>();
    if (!c)
        return;
    m_grid = new MasterGrid<RepairCheckListModel>(checkListColumns(), &c->dataList, &c->pageSize);
    m_grid->setObjectName(u"checkListGrid"_s);
    master_screen::bind<RepairCheckListController, RepairCheckListModel>(
        this, m_grid, c, [this](const std::optional<RepairCheckListModel> &record) {
            repair_check_list::openCheckListDialog(record, this);
        });
}
