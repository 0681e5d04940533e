#include "app/widgets/entry_table.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int cellGap = 8;
constexpr QMargins lineMargins{8, 4, 8, 4};
const char *const lineKey = "entryLine";
const char *const columnKey = "entryColumn";

qsizetype lineOf(const QObject *input)
{
    return input->property(lineKey).toLongLong();
}

int columnOf(const QObject *input)
{
    return input->property(columnKey).toInt();
}

// The editable text of a cell's input: a line edit, or a picker's.
QLineEdit *textOf(QWidget *input)
{
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        return edit;
    auto *picker = qobject_cast<SearchPickerBase *>(input);
    return picker ? picker->lineEdit() : nullptr;
}

} // namespace

EntryTableBase::EntryTableBase(QList<EntryColumn> columns, const RxBase &lines,
                               std::function<qsizetype()> count, std::function<void()> append,
                               std::function<void(qsizetype)> remove, QWidget *parent)
    : QWidget(parent)
    , m_columns(std::move(columns))
    , m_count(std::move(count))
    , m_append(std::move(append))
    , m_remove(std::move(remove))
    , m_lines(new TileGrid)
{
    m_lines->setRowHeight([](qsizetype) { return lineHeight; });
    auto *header = new QWidget;
    header->setObjectName(u"entryHeader"_s);
    QList<QWidget *> titles;
    for (const EntryColumn &column : m_columns) {
        auto *title = new CustomText(column.title, CustomText::style(13, 600));
        title->setParent(header);
        titles.append(title);
    }
    placeCells(header, titles);
    ui::setLayout(this, ui::column({header, ui::Item(m_lines).grow(1)}, 0));
    // The rows in view follow every change of their lines; a change of the number of lines
    // builds them anew (TileGrid::Rebuild::onCountChange).
    connect(&lines, &RxBase::changed, this, &EntryTableBase::refreshLines);
}

void EntryTableBase::placeCells(QWidget *row, const QList<QWidget *> &cells) const
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(lineMargins);
    layout->setSpacing(cellGap);
    for (int column = 0; column < int(m_columns.size()); ++column) {
        QWidget *cell = cells.value(column);
        const int width = m_columns[column].width;
        if (width > 0)
            cell->setFixedWidth(width);
        layout->addWidget(cell, width > 0 ? 0 : 1);
    }
}

QWidget *EntryTableBase::makeLine(qsizetype line)
{
    auto *row = new QWidget;
    QList<QWidget *> cells;
    for (int column = 0; column < int(m_columns.size()); ++column) {
        const EntryColumn &c = m_columns[column];
        QWidget *cell = nullptr;
        switch (c.kind) {
        case EntryColumn::Kind::shown: {
            auto *text = new CustomText(c.text(line), CustomText::style(13, 500, Qt::AlignRight));
            cell = text;
            break;
        }
        case EntryColumn::Kind::number: {
            auto *edit = new QLineEdit(c.text(line));
            edit->setValidator(new PrefixFilterValidator(numberFilter.toString(), edit));
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            connect(edit, &QLineEdit::textEdited, this,
                    [write = c.write, line](const QString &typed) { write(line, typed); });
            cell = edit;
            break;
        }
        case EntryColumn::Kind::picker: {
            SearchPickerBase *picker = c.picker(line);
            picker->setText(c.text(line));
            connect(picker, &SearchPickerBase::chosen, this, [this, line, column] {
                // After the picker has finished with its own keys.
                QMetaObject::invokeMethod(
                    this, [this, line, column] { moveOn(line, column); }, Qt::QueuedConnection);
            });
            cell = picker;
            break;
        }
        }
        cell->setProperty(lineKey, line);
        cell->setProperty(columnKey, column);
        if (QLineEdit *edit = textOf(cell)) {
            edit->setProperty(lineKey, line);
            edit->setProperty(columnKey, column);
            edit->installEventFilter(this);
        }
        cells.append(cell);
    }
    placeCells(row, cells);
    return row;
}

QWidget *EntryTableBase::cellInput(qsizetype line, int column) const
{
    QWidget *row = m_lines->tileAt(line);
    if (!row)
        return nullptr;
    for (QWidget *cell : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (cell->property(lineKey).isValid() && columnOf(cell) == column) {
            QLineEdit *edit = textOf(cell);
            return edit ? edit : cell;
        }
    }
    return nullptr;
}

void EntryTableBase::refreshLines()
{
    const qsizetype count = m_count();
    for (QWidget *row : m_lines->builtTiles()) {
        for (QWidget *cell : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QVariant at = cell->property(lineKey);
            // A row of a line that has gone is built anew with the next turn.
            if (!at.isValid() || lineOf(cell) >= count)
                continue;
            const QString text = m_columns[columnOf(cell)].text(lineOf(cell));
            QLineEdit *edit = textOf(cell);
            if (auto *shown = qobject_cast<CustomText *>(cell))
                shown->setText(text);
            else if (auto *picker = qobject_cast<SearchPickerBase *>(cell);
                     picker && !edit->hasFocus() && picker->text() != text)
                picker->setText(text);
            else if (edit && !picker && !edit->hasFocus() && edit->text() != text)
                edit->setText(text);
        }
    }
}

int EntryTableBase::nextEditable(int after) const
{
    for (int column = after + 1; column < int(m_columns.size()); ++column) {
        if (m_columns[column].kind != EntryColumn::Kind::shown)
            return column;
    }
    return -1;
}

void EntryTableBase::moveOn(qsizetype line, int column)
{
    const int next = nextEditable(column);
    if (next >= 0) {
        focusCell(line, next);
        return;
    }
    if (line + 1 >= m_count())
        m_append();
    focusCell(line + 1, nextEditable(-1));
}

void EntryTableBase::focusCell(qsizetype line, int column)
{
    // The rows of a change are built on the next turn: the focus goes there after them.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this), line, column] {
            if (!self || line < 0 || line >= self->m_count())
                return;
            self->m_lines->ensureVisible(line);
            if (QWidget *input = self->cellInput(line, column)) {
                input->setFocus(Qt::TabFocusReason);
                if (auto *edit = qobject_cast<QLineEdit *>(input))
                    edit->selectAll();
            }
        },
        Qt::QueuedConnection);
}

bool EntryTableBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->property(lineKey).isValid())
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const qsizetype line = lineOf(watched);
    const int column = columnOf(watched);
    // An open options list keeps its keys.
    for (QObject *up = watched; up; up = up->parent()) {
        if (auto *picker = qobject_cast<SearchPickerBase *>(up); picker && picker->overlayShown())
            return false;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: moveOn(line, column); return true;
    case Qt::Key_Up:
    case Qt::Key_Down: focusCell(line + (key->key() == Qt::Key_Down ? 1 : -1), column); return true;
    case Qt::Key_Delete:
        if (!edit || !edit->text().isEmpty())
            return false;
        m_remove(line);
        focusCell(std::min(line, m_count() - 1), column);
        return true;
    default: return false;
    }
}
