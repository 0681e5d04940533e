#include "app/helpers/field_placement_editor.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/reorder_list.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Group = FieldPlacement::Group;

QToolButton *smallButton(const QString &icon, const QString &name, const QString &tip)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(QIcon(u":/assets/icons/"_s + icon + u".svg"_s));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// How a field looks on the form, greyed: an input for a text or a number, an empty list for a
// choice, nothing for the other kinds.
QWidget *preview(const CustomFieldWidgetModel &field)
{
    const QString type = field.type.value_or(QString());
    if (type == u"text"_s || type == u"number"_s) {
        auto *input = new QLineEdit;
        input->setPlaceholderText(field.title.value_or(QString()));
        input->setEnabled(false);
        return input;
    }
    if (type == u"select"_s) {
        auto *list = new QComboBox;
        list->setPlaceholderText(field.title.value_or(QString()));
        list->setEnabled(false);
        return list;
    }
    return new CustomText(field.title.value_or(QString()), CustomText::style(13, 400));
}

// An unused field's card dragged onto a group: the press and the release are the card's, and a
// release over one of the groups places the field there.
class DragToGroup : public QObject
{
public:
    DragToGroup(QWidget *card, std::function<void(QPoint global)> dropped)
        : QObject(card)
        , m_dropped(std::move(dropped))
    {
        card->installEventFilter(this);
        card->setCursor(Qt::OpenHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            m_pressed = false;
            m_dropped(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        return false;
    }

private:
    std::function<void(QPoint)> m_dropped;
    bool m_pressed = false;
};

} // namespace

namespace field_placement {

// The two groups on the left (the fixed lines above the general one), the unused fields on the
// right; both follow the placement at once.
QWidget *editorBody(FieldPlacement *placement, const EditorLook &look,
                    std::function<void()> newField)
{
    auto *body = new QWidget;
    body->setObjectName(u"fieldEditor"_s);
    const QPointer<FieldPlacement> guard(placement);

    auto *general = new QFrame(body);
    general->setObjectName(u"generalGroup"_s);
    auto *additional = new QFrame(body);
    additional->setObjectName(u"additionalGroup"_s);
    additional->setMinimumHeight(50);
    auto *generalRows = new ReorderList(general);
    generalRows->setObjectName(u"generalLines"_s);
    auto *additionalRows = new ReorderList(additional);
    additionalRows->setObjectName(u"additionalLines"_s);
    QList<QWidget *> fixed;
    for (const QString &text : look.fixedLines) {
        auto *line = new QLineEdit(general);
        line->setObjectName(u"fixedLine"_s);
        line->setPlaceholderText(text + u" *"_s);
        line->setEnabled(false);
        fixed.append(line);
    }
    auto *generalColumn = new QVBoxLayout(general);
    generalColumn->setContentsMargins(0, 0, 0, 0);
    for (QWidget *line : fixed)
        generalColumn->addWidget(line);
    generalColumn->addWidget(generalRows);
    auto *additionalColumn = new QVBoxLayout(additional);
    additionalColumn->setContentsMargins(0, 0, 0, 0);
    additionalColumn->addWidget(additionalRows);
    additionalColumn->addSpacing(50);

    const auto rowsOf = [guard](Group group, ReorderList *list) {
        QList<std::pair<QWidget *, QWidget *>> rows;
        if (!guard)
            return rows;
        const QList<CustomFieldWidgetModel> lines = guard->lines(group)();
        for (const CustomFieldWidgetModel &line : lines) {
            auto *row = new QWidget;
            row->setObjectName(u"formLine"_s);
            row->setAccessibleName(line.title.value_or(QString()));
            row->setProperty("fieldId", line.id.value_or(QString()));
            row->setProperty("fieldType", line.type.value_or(QString()));
            auto *handle = smallButton(u"menu"_s, u"lineHandle"_s, u"Drag to reorder"_s);
            auto *remove = smallButton(u"minus"_s, u"removeLine"_s, u"Remove"_s);
            // The row's place is asked for when it is used: a dropped row keeps its widgets.
            QObject::connect(remove, &QToolButton::clicked, row, [guard, group, list, row] {
                if (guard)
                    guard->remove(group, list->indexOf(row));
            });
            ui::setLayout(row, ui::row({handle, ui::Item(preview(line)).grow(1), remove}));
            rows.append({row, handle});
        }
        return rows;
    };
    // A group whose rows already show its lines keeps them (after a drop the list has moved the
    // row itself); only a group that changed otherwise is made again.
    const auto follow = [guard, rowsOf](Group group, ReorderList *list) {
        if (!guard)
            return;
        const QList<CustomFieldWidgetModel> lines = guard->lines(group)();
        bool same = list->rowCount() == lines.size();
        for (qsizetype i = 0; same && i < lines.size(); ++i) {
            const QWidget *row = list->rowAt(i);
            same = row &&
                   row->property("fieldId").toString() == lines.at(i).id.value_or(QString()) &&
                   row->accessibleName() == lines.at(i).title.value_or(QString()) &&
                   row->property("fieldType").toString() == lines.at(i).type.value_or(QString());
        }
        if (!same)
            list->setRows(rowsOf(group, list));
    };
    const auto showGroups = [generalRows, additionalRows, follow] {
        follow(Group::general, generalRows);
        follow(Group::additional, additionalRows);
    };
    QObject::connect(generalRows, &ReorderList::moved, body, [guard](int from, int slot) {
        if (guard)
            guard->move(Group::general, from, slot);
    });
    QObject::connect(additionalRows, &ReorderList::moved, body, [guard](int from, int slot) {
        if (guard)
            guard->move(Group::additional, from, slot);
    });

    auto *unused = new QWidget(body);
    unused->setObjectName(u"unusedFields"_s);
    auto *unusedColumn = new QVBoxLayout(unused);
    unusedColumn->setContentsMargins(0, 0, 0, 0);
    const auto showUnused = [guard, unused, unusedColumn, general, additional, look] {
        while (QLayoutItem *item = unusedColumn->takeAt(0)) {
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        if (!guard)
            return;
        for (const CustomFieldWidgetModel &field : guard->unusedFields()) {
            auto *card = new QFrame(unused);
            card->setObjectName(u"unusedField"_s);
            card->setAccessibleName(field.title.value_or(QString()));
            CustomText::Style small = CustomText::style(12, 400);
            small.color = ThemeHelper::roles().muted;
            ui::setLayout(card,
                          ui::column({new CustomText(field.title.value_or(QString()),
                                                     CustomText::style(13, 500), card),
                                      new CustomText(look.typeText(field.type), small, card)},
                                     2),
                          {10, 6, 10, 6});
            new DragToGroup(card, [guard, field, general, additional](QPoint at) {
                if (!guard)
                    return;
                if (general->rect().contains(general->mapFromGlobal(at)))
                    guard->place(field, Group::general);
                else if (additional->rect().contains(additional->mapFromGlobal(at)))
                    guard->place(field, Group::additional);
            });
            unusedColumn->addWidget(ui::bordered(card));
        }
        unusedColumn->addStretch(1);
    };
    QObject::connect(&placement->generalFormLines, &RxBase::changed, body, showGroups);
    QObject::connect(&placement->additionalFormLines, &RxBase::changed, body, showGroups);
    QObject::connect(&placement->unusedFields, &RxBase::changed, body, showUnused);
    showGroups();
    showUnused();

    auto *create = new QPushButton(u"+ Custom Field"_s, body);
    create->setObjectName(u"newCustomField"_s);
    create->setFixedWidth(180);
    QObject::connect(create, &QPushButton::clicked, body, newField);
    auto *divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    QList<ui::Item> items;
    QWidget *chip = nullptr;
    if (!look.chip.isEmpty()) {
        chip = new CustomText(look.chip, CustomText::style(12, 500), body);
        chip->setObjectName(u"pipelineChip"_s);
    }
    ui::setLayout(
        body,
        ui::column({chip ? ui::Item(chip) : ui::gap(0),
                    new CustomText(look.generalHeading, CustomText::style(14, 600), body), general,
                    new CustomText(u"Additional Information"_s, CustomText::style(14, 600), body),
                    additional, divider, create,
                    new CustomText(u"Unused Fields"_s, CustomText::style(14, 600), body), unused,
                    ui::stretch()}));
    return body;
}

} // namespace field_placement
