#include "app/widgets/entry_table.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/modal_layer.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int cellGap = 8;
constexpr QMargins lineMargins{8, 4, 8, 4};
const char *const lineKey = "entryLine";
const char *const columnKey = "entryColumn";
// Set on a cell's edit by typing, cleared when the cell is left.
const char *const typedKey = "entryTyped";

qsizetype lineOf(const QObject *input)
{
    return input->property(lineKey).toLongLong();
}

int columnOf(const QObject *input)
{
    return input->property(columnKey).toInt();
}

// The editable text of a cell's input: a line edit, or a picker's (a cell with a note under it
// or a control beside it holds the one picker or line edit).
QLineEdit *textOf(QWidget *input)
{
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        return edit;
    auto *picker = qobject_cast<SearchPickerBase *>(input);
    if (!picker)
        picker = input->findChild<SearchPickerBase *>();
    if (picker)
        return picker->lineEdit();
    return input->findChild<QLineEdit *>();
}

SearchPickerBase *pickerOf(QWidget *cell)
{
    if (auto *picker = qobject_cast<SearchPickerBase *>(cell))
        return picker;
    return cell->findChild<SearchPickerBase *>();
}

// A row of the table on a fill of its own: the header on the table-header colour, the entry row
// on the primary colour's lightest tint, the lines on the page with a line under each.
class Band : public QWidget
{
public:
    enum class Look { header, foot, line };
    explicit Band(Look look)
        : m_look(look)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ThemeRoles &roles = ThemeHelper::roles();
        if (m_look == Look::header)
            painter.fillRect(rect(), roles.primaryTint20);
        else if (m_look == Look::foot)
            painter.fillRect(rect(), roles.primaryTint10);
        painter.fillRect(QRect(0, height() - 1, width(), 1), roles.border);
    }

private:
    Look m_look;
};

// The text under a cell's input: a batch's variation or a price's cost, one line each, on a
// shaded box; hidden while there is none.
class NoteBox : public QWidget
{
public:
    NoteBox(const QStringList &lines, QColor ThemeRoles::*role)
    {
        setObjectName(u"entryNote"_s);
        CustomText::Style style = CustomText::style(11, 400);
        if (role)
            style.color = ThemeHelper::roles().*role;
        m_text = new CustomText(QString(), style);
        ui::setLayout(this, ui::column({m_text}, 0), {6, 2, 6, 2});
        showLines(lines);
    }
    void showLines(const QStringList &lines)
    {
        const QString text = lines.join(u'\n');
        if (m_text->text() != text)
            m_text->setText(text);
        setVisible(!lines.isEmpty());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::roles().primaryTint10);
    }

private:
    CustomText *m_text;
};

// A cell's input with what stands around it: the note under it, the control beside it.
QWidget *framed(QWidget *input, const EntryColumn &column, qsizetype line)
{
    QWidget *cell = input;
    if (column.cell.note) {
        auto *note = new NoteBox(column.cell.note(line), column.cell.noteRole);
        cell = ui::widget(ui::column({input, note}, 2), {});
    }
    if (column.cell.beside) {
        QWidget *beside = column.cell.beside(line);
        beside->setFocusPolicy(Qt::NoFocus);
        cell = ui::widget(ui::row({ui::Item(cell).grow(1), beside}, 4), {});
    }
    return cell;
}

void applyReadOnly(QWidget *cell, QLineEdit *edit, const EntryColumn &column, qsizetype line)
{
    const bool readOnly =
        column.cell.readOnly || (column.cell.readOnlyOf && column.cell.readOnlyOf(line));
    if (SearchPickerBase *picker = pickerOf(cell)) {
        if (picker->isReadOnly() != readOnly)
            picker->setReadOnly(readOnly);
    } else if (edit && edit->isReadOnly() != readOnly) {
        edit->setReadOnly(readOnly);
    }
}

// Puts the line's own text into a cell: its typing filter judges what is typed, not the text
// the line holds (an MRP of digits shown with its decimals).
void showLineText(QLineEdit *edit, const QString &text)
{
    auto *filter =
        qobject_cast<PrefixFilterValidator *>(const_cast<QValidator *>(edit->validator()));
    if (filter)
        filter->setActive(false);
    edit->setText(text);
    if (filter)
        filter->setActive(true);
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
    , m_lineHeight([](qsizetype) { return lineHeight; })
    , m_lines(new TileGrid)
{
    // The table walks its own cells with the arrows, whatever the screen around it does.
    setProperty(ArrowFocus::ownKeysProperty, true);
    m_lines->setRowHeight(m_lineHeight);
    m_lines->setFrameShape(QFrame::NoFrame);
    auto *header = new Band(Band::Look::header);
    header->setObjectName(u"entryHeader"_s);
    QList<QWidget *> titles;
    for (const EntryColumn &column : m_columns) {
        QWidget *title = nullptr;
        if (!column.cell.headerIcon.isEmpty()) {
            auto *icon = new SvgPicture(column.cell.headerIcon, {16, 16});
            icon->setTint([] { return ThemeHelper::roles().text; });
            icon->setAccessibleName(column.title);
            title = ui::widget(ui::row({ui::stretch(), icon, ui::stretch()}, 0), {});
        } else {
            // A title stands where its cells put their text: a shown figure at the right unless
            // the column places it otherwise (a code at the left), typing at the left.
            Qt::Alignment align = Qt::AlignLeft;
            if (column.kind == EntryColumn::Kind::shown)
                align = column.cell.align ? column.cell.align & Qt::AlignHorizontal_Mask
                                          : Qt::AlignRight;
            title = new CustomText(column.title, CustomText::style(13, 600, align));
        }
        title->setParent(header);
        titles.append(title);
    }
    placeCells(header, titles);
    ui::setLayout(this, ui::column({header, ui::Item(m_lines).grow(1)}, 0));
    // The rows in view follow every change of their lines; a change of the number of lines
    // builds them anew (TileGrid::Rebuild::onCountChange).
    connect(&lines, &RxBase::changed, this, &EntryTableBase::refreshLines);
}

void EntryTableBase::setLineHeight(std::function<int(qsizetype)> height)
{
    m_lineHeight = std::move(height);
    m_lines->setRowHeight(m_lineHeight);
    fitLines();
}

void EntryTableBase::setFooter(QList<EntryColumn> columns, const RxBase &source)
{
    m_footColumns = std::move(columns);
    m_foot = makeRow(footLine);
    m_foot->setObjectName(u"entryFoot"_s);
    m_foot->setFixedHeight(lineHeight + 8);
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    // The entry row stands right under the last line; the lines scroll once they fill the room.
    layout->setStretchFactor(m_lines, 0);
    ui::addItems(layout, {m_foot, ui::stretch()});
    connect(&source, &RxBase::changed, this, [this] { refreshRow(m_foot, 1); });
    fitLines();
}

void EntryTableBase::fitLines()
{
    if (!m_foot)
        return;
    // No taller than the table can stand: a long voucher is not measured line by line.
    const int room = std::max(height(), window()->height());
    int needed = 0;
    const qsizetype count = m_count();
    for (qsizetype line = 0; line < count && needed <= room; ++line)
        needed += m_lineHeight(line);
    m_lines->setMaximumHeight(std::max(0, needed));
}

void EntryTableBase::placeCells(QWidget *row, const QList<QWidget *> &cells) const
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(lineMargins);
    layout->setSpacing(cellGap);
    for (int column = 0; column < int(m_columns.size()); ++column) {
        QWidget *cell = cells.value(column);
        if (!cell)
            continue;
        const EntryCell &shape = m_columns[column].cell;
        if (shape.width > 0)
            cell->setFixedWidth(shape.width);
        else
            cell->setMinimumWidth(0);
        layout->addWidget(cell, shape.width > 0 ? 0 : std::max(1, shape.stretch), Qt::AlignVCenter);
    }
}

void EntryTableBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitLines();
}

const QList<EntryColumn> &EntryTableBase::columnsOf(qsizetype line) const
{
    return line == footLine ? m_footColumns : m_columns;
}

QWidget *EntryTableBase::makeCell(qsizetype line, int column)
{
    const EntryColumn &c = columnsOf(line)[column];
    QWidget *cell = nullptr;
    switch (c.kind) {
    case EntryColumn::Kind::shown: {
        const Qt::Alignment align = c.cell.align ? c.cell.align : Qt::AlignRight;
        auto *value = new CustomText(c.text(line), CustomText::style(13, 500, align));
        if (!c.cell.note) {
            cell = value;
            break;
        }
        CustomText::Style noteLook = CustomText::style(11, 400, align);
        noteLook.color = ThemeHelper::roles().muted;
        auto *note = new CustomText(c.cell.note(line).join(u'\n'), noteLook);
        note->setObjectName(u"shownNote"_s);
        value->setObjectName(u"shownValue"_s);
        cell = ui::widget(ui::column({value, note}, 0));
        cell->setFocusPolicy(Qt::NoFocus);
        break;
    }
    case EntryColumn::Kind::number:
    case EntryColumn::Kind::text: {
        auto *edit = new QLineEdit(c.text(line));
        const bool number = c.kind == EntryColumn::Kind::number;
        const QString filter = number ? numberFilter.toString() : c.cell.filter;
        if (!filter.isEmpty())
            edit->setValidator(new PrefixFilterValidator(filter, edit));
        edit->setAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        edit->setPlaceholderText(c.cell.hintOf ? c.cell.hintOf(line) : c.cell.hint);
        edit->setEnabled(c.cell.enabled);
        if (c.write)
            connect(edit, &QLineEdit::textEdited, this,
                    [edit, write = c.write, edited = c.cell.onEdited, line](const QString &typed) {
                        edit->setProperty(typedKey, true);
                        write(line, typed);
                        if (edited)
                            edited(line);
                    });
        cell = framed(edit, c, line);
        applyReadOnly(cell, edit, c, line);
        break;
    }
    case EntryColumn::Kind::picker: {
        SearchPickerBase *picker = c.picker(line);
        picker->setText(c.text(line));
        connect(picker, &SearchPickerBase::chosen, this, [this, picker, line, column] {
            // After the picker has finished with its own keys: the cell shows what the line
            // holds (a refused choice leaves it as it was), and the keys move on.
            QMetaObject::invokeMethod(
                this,
                [this, guard = QPointer(picker), line, column] {
                    if (guard && (line == footLine || line < m_count()))
                        guard->setText(columnsOf(line)[column].text(line));
                    moveOn(line, column);
                },
                Qt::QueuedConnection);
        });
        picker->setEnabled(c.cell.enabled);
        cell = framed(picker, c, line);
        applyReadOnly(cell, nullptr, c, line);
        break;
    }
    case EntryColumn::Kind::widget: cell = c.widget(line); break;
    }
    cell->setProperty(lineKey, line);
    cell->setProperty(columnKey, column);
    if (!c.takesKeys() && c.kind == EntryColumn::Kind::shown)
        cell->setFocusPolicy(Qt::NoFocus);
    if (QLineEdit *edit = c.takesKeys() ? textOf(cell) : nullptr) {
        edit->setProperty(lineKey, line);
        edit->setProperty(columnKey, column);
        edit->installEventFilter(this);
    }
    return cell;
}

QWidget *EntryTableBase::makeRow(qsizetype line)
{
    auto *row = new Band(line == footLine ? Band::Look::foot : Band::Look::line);
    QList<QWidget *> cells;
    for (int column = 0; column < int(columnsOf(line).size()); ++column)
        cells.append(makeCell(line, column));
    placeCells(row, cells);
    return row;
}

QWidget *EntryTableBase::makeLine(qsizetype line)
{
    return makeRow(line);
}

QWidget *EntryTableBase::cellInput(qsizetype line, int column) const
{
    QWidget *row = line == footLine ? m_foot : m_lines->tileAt(line);
    if (!row)
        return nullptr;
    for (QWidget *cell : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (cell->property(lineKey).isValid() && columnOf(cell) == column) {
            // A cell disabled by a right still answers with its input, which shows it refused.
            const EntryColumn::Kind kind = columnsOf(line)[column].kind;
            const bool input =
                kind != EntryColumn::Kind::shown && kind != EntryColumn::Kind::widget;
            QLineEdit *edit = input ? textOf(cell) : nullptr;
            return edit ? edit : cell;
        }
    }
    return nullptr;
}

void EntryTableBase::refreshRow(QWidget *row, qsizetype count)
{
    for (QWidget *cell : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QVariant at = cell->property(lineKey);
        // A row of a line that has gone is built anew with the next turn.
        if (!at.isValid() || (lineOf(cell) != footLine && lineOf(cell) >= count))
            continue;
        const EntryColumn &column = columnsOf(lineOf(cell))[columnOf(cell)];
        if (column.kind == EntryColumn::Kind::widget)
            continue;
        const QString text = column.text(lineOf(cell));
        if (auto *shown = qobject_cast<CustomText *>(cell)) {
            shown->setText(text);
            continue;
        }
        if (column.kind == EntryColumn::Kind::shown) {
            if (auto *value = cell->findChild<CustomText *>(u"shownValue"_s))
                value->setText(text);
            if (auto *note = cell->findChild<CustomText *>(u"shownNote"_s))
                note->setText(column.cell.note(lineOf(cell)).join(u'\n'));
            continue;
        }
        if (column.cell.note) {
            if (auto *note = cell->findChild<QWidget *>(u"entryNote"_s))
                static_cast<NoteBox *>(note)->showLines(column.cell.note(lineOf(cell)));
        }
        QLineEdit *edit = textOf(cell);
        if (edit)
            applyReadOnly(cell, edit, column, lineOf(cell));
        // A hint of the line's own follows the line (a price shown as the hint of its field).
        if (edit && column.cell.hintOf && !pickerOf(cell))
            edit->setPlaceholderText(column.cell.hintOf(lineOf(cell)));
        if (!edit || edit->hasFocus())
            continue;
        if (SearchPickerBase *picker = pickerOf(cell)) {
            if (picker->text() != text && !picker->overlayShown())
                picker->setText(text);
        } else if (edit->text() != text) {
            showLineText(edit, text);
        }
    }
}

void EntryTableBase::refreshLines()
{
    const qsizetype count = m_count();
    for (QWidget *row : m_lines->builtTiles())
        refreshRow(row, count);
    fitLines();
}

int EntryTableBase::nextEditable(qsizetype line, int after) const
{
    const QList<EntryColumn> &columns = columnsOf(line);
    for (int column = after + 1; column < int(columns.size()); ++column) {
        if (columns[column].takesKeys())
            return column;
    }
    return -1;
}

int EntryTableBase::previousEditable(qsizetype line, int before) const
{
    const QList<EntryColumn> &columns = columnsOf(line);
    for (int column = std::min(before, int(columns.size())) - 1; column >= 0; --column) {
        if (columns[column].takesKeys())
            return column;
    }
    return -1;
}

void EntryTableBase::moveOn(qsizetype line, int column)
{
    const int next = nextEditable(line, column);
    if (next >= 0) {
        focusCell(line, next);
        return;
    }
    if (line == footLine)
        return;
    if (line + 1 < m_count()) {
        focusCell(line + 1, nextEditable(line + 1, -1));
    } else if (m_foot) {
        focusCell(footLine, nextEditable(footLine, -1));
    } else if (m_append) {
        m_append();
        focusCell(line + 1, nextEditable(line + 1, -1));
    }
}

// The arrows of a screen that walks every control: cell by cell in the Enter order, and out of
// the table at either end.
void EntryTableBase::step(qsizetype line, int column, bool forward)
{
    if (forward) {
        if (const int next = nextEditable(line, column); next >= 0)
            focusCell(line, next);
        else if (line != footLine && line + 1 < m_count())
            focusCell(line + 1, nextEditable(line + 1, -1));
        else if (line != footLine && m_foot)
            focusCell(footLine, nextEditable(footLine, -1));
        else
            leave(true);
        return;
    }
    const auto lastOf = [this](qsizetype at) { return previousEditable(at, INT_MAX); };
    if (const int previous = previousEditable(line, column); previous >= 0)
        focusCell(line, previous);
    else if (line == footLine && m_count() > 0)
        focusCell(m_count() - 1, lastOf(m_count() - 1));
    else if (line > 0)
        focusCell(line - 1, lastOf(line - 1));
    else
        leave(false);
}

// The focus chain holds the rows in the order they were built, not as they stand: the control
// before or after the table is found from the table's own place in the chain, passing over
// everything inside it.
void EntryTableBase::leave(bool forward)
{
    QWidget *scope = modal_layer::scopeOf(this);
    QWidget *at = this;
    for (int guard = 0; at && guard < 1000; ++guard) {
        at = ArrowFocus::step(scope, at, forward);
        if (at && !isAncestorOf(at)) {
            at->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void EntryTableBase::focusCell(qsizetype line, int column)
{
    // The rows of a change are built on the next turn: the focus goes there after them.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this), line, column] {
            if (!self || column < 0 || (line != footLine && (line < 0 || line >= self->m_count())))
                return;
            if (line != footLine)
                self->m_lines->ensureVisible(line);
            if (QWidget *input = self->cellInput(line, column)) {
                input->setFocus(Qt::TabFocusReason);
                if (auto *edit = qobject_cast<QLineEdit *>(input))
                    edit->selectAll();
            }
        },
        Qt::QueuedConnection);
}

void EntryTableBase::leftCell(QObject *edit)
{
    if (!edit->property(typedKey).toBool())
        return;
    edit->setProperty(typedKey, false);
    const qsizetype line = lineOf(edit);
    const QList<EntryColumn> &columns = columnsOf(line);
    const int column = columnOf(edit);
    // A line taken out meanwhile has nothing to work out.
    if (column < 0 || column >= columns.size() || (line != footLine && line >= m_count()))
        return;
    if (const auto &left = columns[column].cell.onLeft)
        left(line);
}

void EntryTableBase::settleTyping()
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused) && focused->property(lineKey).isValid())
        leftCell(focused);
}

bool EntryTableBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched->property(lineKey).isValid()) {
        leftCell(watched);
        return QWidget::eventFilter(watched, event);
    }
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
    if (key->modifiers() & ~(Qt::KeypadModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // What was typed is worked out before the cell's own Enter (a confirm reads it).
        leftCell(watched);
        const EntryColumn &c = columnsOf(line)[column];
        if (!c.cell.onEnter || !c.cell.onEnter(line))
            moveOn(line, column);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool down = key->key() == Qt::Key_Down;
        if (m_arrows == ArrowKeys::traversal) {
            step(line, column, down);
        } else if (line == footLine) {
            if (!down && m_count() > 0)
                focusCell(m_count() - 1, column);
        } else if (down && line + 1 >= m_count() && m_foot) {
            focusCell(footLine, column);
        } else {
            focusCell(line + (down ? 1 : -1), column);
        }
        return true;
    }
    case Qt::Key_Delete:
        if (line == footLine || !m_remove || !edit || !edit->text().isEmpty())
            return false;
        m_remove(line);
        focusCell(std::min(line, m_count() - 1), column);
        return true;
    default: return false;
    }
}
