#include "app/widgets/grid/grid_parts.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/photo_circles.h"
#include "app/widgets/svg_picture.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCache>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace grid;

// Lines of cells' texts laid out (elided to their width when they do not fit). Shaping a text is
// most of what painting a grid costs, and a grid paints the same texts again at every scroll and
// repaint, so each delegate keeps its lines by text, font, width, alignment and elision, the
// least used going first.
struct GridLaidLines
{
    struct Line
    {
        QTextLayout layout;
        // The line's glyphs, taken once: drawing them as they are skips the layout's own
        // drawing, a third of a cell's paint.
        QList<QGlyphRun> runs;
        qreal width = 0;
        qreal height = 0;

        void draw(QPainter *painter, QPointF at) const
        {
            for (const QGlyphRun &run : runs)
                painter->drawGlyphRun(at, run);
        }
    };

    QCache<QString, Line> kept{2'048};
    QHash<QFont, QString> fontKeys;

    const Line &line(const QString &text, const QFont &font, int width, Qt::Alignment alignment,
                     Qt::LayoutDirection direction, Qt::TextElideMode elide)
    {
        QString &fontKey = fontKeys[font];
        if (fontKey.isEmpty())
            fontKey = font.key();
        const QString key = fontKey + u'\x1f' + QString::number(width) + u'\x1f' +
                            QString::number(int(alignment)) + u'\x1f' +
                            QString::number(int(direction)) + u'\x1f' +
                            QString::number(int(elide)) + u'\x1f' + text;
        if (const Line *found = kept.object(key))
            return *found;
        auto *laid = new Line;
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(direction);
        option.setAlignment(alignment);
        // A text that fits at the font's widest letter is left as it is without measuring it.
        const QFontMetrics metrics(font);
        const bool fits =
            elide == Qt::ElideNone || qint64(text.size()) * metrics.maxWidth() <= width;
        laid->layout.setText(fits ? text : metrics.elidedText(text, elide, width));
        laid->layout.setFont(font);
        laid->layout.setTextOption(option);
        laid->layout.beginLayout();
        QTextLine made = laid->layout.createLine();
        made.setLineWidth(width);
        laid->layout.endLayout();
        laid->width = made.naturalTextWidth();
        laid->height = made.height();
        laid->runs = laid->layout.glyphRuns();
        kept.insert(key, laid);
        // Just inserted, so still kept: the cache is larger than one.
        return *kept.object(key);
    }
};

namespace {

constexpr int filterRowHeight = 45;

// The filter row repaints with every frame its header repaints (a page shown, a tab's rows, a
// sort), and a line input or tool button painted through the application's style sheet costs
// hundreds of thousands of instructions a time, most of such a frame. While the user is not at
// it, a field's part is drawn from the picture of its last real paint, taken after that paint
// (never inside one); a change of what it shows (text, placeholder, size, focus, pointer,
// style, palette, font) paints for real again.
class IdlePaintPicture : public QObject
{
public:
    explicit IdlePaintPicture(QWidget *target)
        : QObject(target)
        , m_target(target)
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint: return drawnFromPicture();
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::ActivationChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::EnabledChange: m_picture = QPixmap(); break;
        default: break;
        }
        return false;
    }

private:
    struct Shown
    {
        QString text;
        QString placeholder;
        bool down = false;
        QSize size;
        qreal dpr = 1;
        bool operator==(const Shown &) const = default;
    };

    bool idle() const
    {
        if (m_target->hasFocus() || m_target->underMouse() || !m_target->isEnabled())
            return false;
        const auto *button = qobject_cast<const QToolButton *>(m_target);
        return !button || !button->isDown();
    }
    Shown shown() const
    {
        Shown now{.size = m_target->size(), .dpr = m_target->devicePixelRatioF()};
        if (const auto *edit = qobject_cast<const QLineEdit *>(m_target)) {
            now.text = edit->text();
            now.placeholder = edit->placeholderText();
        } else if (const auto *button = qobject_cast<const QToolButton *>(m_target)) {
            now.text = button->text();
            now.down = button->isDown();
        }
        return now;
    }
    bool drawnFromPicture()
    {
        if (m_taking || !idle())
            return false;
        if (!m_picture.isNull() && m_pictured == shown()) {
            QPainter painter(m_target);
            painter.drawPixmap(0, 0, m_picture);
            return true;
        }
        // Painted for real this time; the picture is taken once the event loop is free.
        if (!m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(
                this, [this] { takePicture(); }, Qt::QueuedConnection);
        }
        return false;
    }
    void takePicture()
    {
        m_pending = false;
        if (!m_target->isVisible() || !idle() || m_target->size().isEmpty())
            return;
        const Shown now = shown();
        QPixmap picture((QSizeF(now.size) * now.dpr).toSize());
        picture.setDevicePixelRatio(now.dpr);
        picture.fill(Qt::transparent);
        m_taking = true;
        // Its children (the input's clear button) paint themselves.
        m_target->render(&picture, {}, {}, QWidget::DrawWindowBackground);
        m_taking = false;
        m_picture = picture;
        m_pictured = now;
    }

    QWidget *m_target;
    QPixmap m_picture;
    Shown m_pictured;
    bool m_taking = false;
    bool m_pending = false;
};

// The filter fields write in the cells' font, which the grid's style gives the view the header
// heads. Left to inherit, they took the font of the titles above them, or the application's when
// a screen turned the row on before its grid was styled.
void writeInCellsFont(GridFilterHeader *header)
{
    const QWidget *view = header->parentWidget();
    const QFont cells = view ? view->font() : header->font();
    for (const auto &[column, field] : header->fields()) {
        if (QLineEdit *edit = field->lineEdit(); edit->font() != cells)
            edit->setFont(cells);
    }
}

// The view takes the cells' font from its style sheet when it is polished or restyled, which
// may come after the fields were made.
class CellsFontWatch : public QObject
{
public:
    CellsFontWatch(QWidget *view, GridFilterHeader *header)
        : QObject(header)
        , m_header(header)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            writeInCellsFont(m_header);
        return false;
    }

private:
    GridFilterHeader *m_header;
};

// The filter row's text field; kept in one place so that the shared input can replace it.
QLineEdit *makeFilterInput(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setClearButtonEnabled(true);
    // The whole height of its field, not the height its font would ask for.
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return edit;
}

// The filter row's comparison button; kept in one place so that the shared buttons can replace
// it.
QToolButton *makeFilterOperatorButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(u"▾"_s);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// A child not hidden is one made under a parent not yet shown, or shown already.
void setVisibleLazily(QWidget *widget, bool visible)
{
    if (visible && !widget->isHidden())
        return;
    widget->setVisible(visible);
}

GridFilterField::GridFilterField(ConditionTitles titles, QWidget *parent)
    : QWidget(parent)
    , m_titles(std::move(titles))
    , m_op(m_titles.contains)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_button = makeFilterOperatorButton(this);
    m_edit = makeFilterInput(this);
    new IdlePaintPicture(m_button);
    new IdlePaintPicture(m_edit);
    row->addWidget(m_button);
    row->addWidget(m_edit, 1);

    m_menu = new QMenu(this);
    auto *group = new QActionGroup(m_menu);
    for (const QString &op : m_titles.list()) {
        QAction *action = m_menu->addAction(op);
        action->setCheckable(true);
        action->setChecked(op == m_op);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, op] {
            setOp(op);
            if (!value().isEmpty())
                Q_EMIT edited();
        });
    }
    m_menu->addSeparator();
    QAction *all = m_menu->addAction(u"All"_s);
    all->setCheckable(true);
    connect(all, &QAction::toggled, this, [this](bool on) {
        if (on == m_allFields)
            return;
        setAllFields(on);
        if (!value().isEmpty())
            Q_EMIT edited();
    });
    m_button->setMenu(m_menu);
    connect(m_edit, &QLineEdit::textChanged, this, &GridFilterField::edited);
    updateLook();
}

void GridFilterField::setOp(const QString &op)
{
    const QStringList titles = m_titles.list();
    if (!titles.contains(op))
        return;
    m_op = op;
    for (QAction *action : m_menu->actions()) {
        if (titles.contains(action->text()))
            action->setChecked(action->text() == op);
    }
    updateLook();
}

void GridFilterField::setAllFields(bool all)
{
    m_allFields = all;
    for (QAction *action : m_menu->actions()) {
        if (action->text() == u"All") {
            const QSignalBlocker block(action);
            action->setChecked(all);
        }
    }
    updateLook();
}

QString GridFilterField::value() const
{
    return m_edit->text();
}

void GridFilterField::setValue(const QString &value)
{
    const QSignalBlocker block(m_edit);
    m_edit->setText(value);
}

void GridFilterField::updateLook()
{
    m_edit->setPlaceholderText(m_allFields ? m_op + u" (All)"_s : m_op);
    m_button->setToolTip(m_op);
}

GridFilterHeader::GridFilterHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    if (parent)
        new CellsFontWatch(parent, this);
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(30);
    connect(this, &QHeaderView::sectionResized, this, &GridFilterHeader::placeFields);
    connect(this, &QHeaderView::sectionMoved, this, &GridFilterHeader::placeFields);
    connect(this, &QHeaderView::geometriesChanged, this, &GridFilterHeader::placeFields);
}

int GridFilterHeader::filterHeight() const
{
    return m_filterVisible ? filterRowHeight : 0;
}

void GridFilterHeader::setFilterVisible(bool visible)
{
    m_filterVisible = visible;
    if (visible)
        makeFields();
    updateGeometry();
    // The view sizes its header only when it lays itself out; a header that grows or shrinks
    // later (the user showing the filters) asks for that itself.
    Q_EMIT geometriesChanged();
    placeFields();
    viewport()->update();
}

void GridFilterHeader::setFilterColumns(const QList<int> &columns)
{
    for (const auto &[column, field] : std::as_const(m_fields))
        delete field;
    m_fields.clear();
    m_filterColumns = columns;
    m_fieldsMade = false;
    if (m_filterVisible)
        makeFields();
    placeFields();
}

void GridFilterHeader::makeFields()
{
    if (m_fieldsMade)
        return;
    m_fieldsMade = true;
    for (const int column : std::as_const(m_filterColumns)) {
        auto *field = new GridFilterField(m_titles, viewport());
        connect(field, &GridFilterField::edited, this, [this, column, field] {
            Q_EMIT filterEdited(column, field->op(), field->value(), field->allFields());
        });
        m_fields.append({column, field});
    }
    placeFields();
    if (!m_fields.isEmpty())
        Q_EMIT fieldsMade();
}

GridFilterField *GridFilterHeader::field(int column)
{
    makeFields();
    for (const auto &[own, field] : std::as_const(m_fields)) {
        if (own == column)
            return field;
    }
    return nullptr;
}

void GridFilterHeader::placeFields()
{
    const int title = DataGrid::titleHeight;
    writeInCellsFont(this);
    for (const auto &[column, field] : std::as_const(m_fields)) {
        if (!m_filterVisible || column >= count() || isSectionHidden(column)) {
            field->hide();
            continue;
        }
        const int x = sectionViewportPosition(column);
        field->setGeometry(x + 5, title + 5, qMax(0, sectionSize(column) - 10),
                           filterRowHeight - 10);
        setVisibleLazily(field, true);
    }
}

QSize GridFilterHeader::sizeHint() const
{
    return {length(), DataGrid::titleHeight + filterHeight()};
}

void GridFilterHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const int below = filterHeight();
    painter->save();
    QHeaderView::paintSection(painter, rect.adjusted(0, 0, 0, -below), logicalIndex);
    painter->restore();
    if (below == 0)
        return;
    QRect filter = rect;
    filter.setTop(rect.bottom() - below + 1);
    painter->fillRect(filter, ThemeHelper::roles().surface);
    painter->setPen(ThemeHelper::borderColor());
    painter->drawLine(filter.topRight(), filter.bottomRight());
    painter->drawLine(filter.bottomLeft(), filter.bottomRight());
}

void GridFilterHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    m_painted = look();
}

void GridFilterHeader::doItemsLayout()
{
    QWidget *port = viewport();
    if (!m_painted || !port->updatesEnabled()) {
        QHeaderView::doItemsLayout();
        return;
    }
    // Whatever the layout would repaint is repainted below when it shows anything new; a
    // change with its own repaint (the sort indicator, a section resized) is not held back.
    port->setAttribute(Qt::WA_UpdatesDisabled, true);
    QHeaderView::doItemsLayout();
    port->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (look() != *m_painted)
        port->update();
}

GridFilterHeader::Look GridFilterHeader::look() const
{
    Look look;
    const QSize port = viewport()->size();
    look.numbers = {count(),
                    offset(),
                    length(),
                    port.width(),
                    port.height(),
                    int(m_filterVisible),
                    int(isSortIndicatorShown()),
                    sortIndicatorSection(),
                    int(sortIndicatorOrder()),
                    int(defaultAlignment()),
                    int(highlightSections()),
                    int(isEnabled())};
    const QAbstractItemModel *data = model();
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        look.numbers.append({logical, sectionViewportPosition(logical), sectionSize(logical),
                             int(isSectionHidden(logical))});
        if (!data)
            continue;
        for (const int role :
             {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::TextAlignmentRole),
              int(Qt::FontRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole)})
            look.data.append(data->headerData(logical, orientation(), role));
    }
    return look;
}

void GridFilterHeader::resizeEvent(QResizeEvent *event)
{
    QHeaderView::resizeEvent(event);
    placeFields();
}

GridFooter::GridFooter(GridTableView *view, RecordTableModel *model, QWidget *parent)
    : QFrame(parent)
    , m_view(view)
    , m_model(model)
{
    setThemeRole(this, u"gridFooter"_s);
    const auto forget = [this] {
        m_texts.clear();
        m_known.clear();
    };
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::columnsInserted, this, forget);
    connect(model, &QAbstractItemModel::columnsRemoved, this, forget);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                    roles.contains(Qt::EditRole)) {
                    m_texts.clear();
                    m_known.clear();
                }
            });
}

void GridFooter::setSums(QHash<QString, double> sums)
{
    m_known = std::move(sums);
    m_texts.clear();
}

void GridFooter::setTextSource(TextSource source)
{
    m_source = std::move(source);
    update();
}

void GridFooter::setSignedFields(QStringList fields)
{
    m_signed = std::move(fields);
    update();
}

QColor GridFooter::colour(int column) const
{
    const ThemeRoles roles = ThemeHelper::roles();
    const QList<GridColumn> &columns = m_model->columns();
    if (column < 0 || column >= int(columns.size()))
        return roles.text;
    const GridColumn &c = columns[column];
    if (m_signed.contains(c.field))
        return text(column).startsWith(u'-') ? roles.danger : roles.success;
    // A sum reads in its column's own colour where it has one (what is due stays orange under
    // its cells), else in the green of a total.
    return c.footerColor                 ? roles.*c.footerColor
           : c.textColor                 ? roles.*c.textColor
           : c.footer == FooterKind::sum ? roles.success
                                         : roles.text;
}

QSize GridFooter::sizeHint() const
{
    return {100, DataGrid::titleHeight};
}

QString GridFooter::text(int column) const
{
    const QList<GridColumn> &columns = m_model->columns();
    if (column < 0 || column >= int(columns.size()))
        return {};
    if (m_source) {
        if (std::optional<QString> own = m_source(columns[column]))
            return *own;
    }
    switch (columns[column].footer) {
    case FooterKind::none: return {};
    case FooterKind::label: return u"Total"_s;
    case FooterKind::count: return QString::number(countedRows(m_model->rows(), columns[column]));
    case FooterKind::fixed: return columns[column].footerText;
    case FooterKind::sum: {
        if (m_texts.isEmpty()) {
            // Every sum column at once: the first paint asks for all of them anyway.
            QList<int> sumColumns;
            QStringList fields;
            // Made with the rows (on their worker) where the grid had them, added up here if not.
            for (int c = 0; c < int(columns.size()); ++c) {
                if (columns[c].footer != FooterKind::sum)
                    continue;
                const auto known = m_known.constFind(columns[c].field);
                if (known != m_known.cend()) {
                    m_texts.insert(c, formatting::twoDecimals(*known));
                } else {
                    sumColumns.append(c);
                    fields.append(columns[c].field);
                }
            }
            const QHash<QString, double> sums = fieldSums(m_model->rows(), fields);
            for (qsizetype i = 0; i < sumColumns.size(); ++i)
                m_texts.insert(sumColumns[i], formatting::twoDecimals(sums.value(fields[i])));
        }
        return m_texts.value(column);
    }
    }
    return {};
}

void GridFooter::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont bold = font();
    bold.setWeight(QFont::Medium);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    const QList<GridColumn> &columns = m_model->columns();

    const auto xOf = [this](const QWidget *viewport) {
        return viewport->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    };
    const int scrolledX = xOf(m_view->viewport());
    const int frozenEdge = scrolledX + m_view->frozenWidth();
    const QHeaderView *header = m_view->horizontalHeader();
    const QHeaderView *frozenHeader = m_view->frozenView()->horizontalHeader();
    const int frozenX = xOf(m_view->frozenView()->viewport());

    // The scrolled columns first, clipped at the frozen ones; the frozen ones over them.
    for (const bool frozenPass : {false, true}) {
        painter.save();
        if (!frozenPass)
            painter.setClipRect(QRect(frozenEdge, 0, width() - frozenEdge, height()));
        for (int column = 0; column < int(columns.size()); ++column) {
            const GridColumn &c = columns[column];
            if (c.hidden || c.frozen != frozenPass || c.footer == FooterKind::none)
                continue;
            const QHeaderView *own = frozenPass ? frozenHeader : header;
            const int x = (frozenPass ? frozenX : scrolledX) + own->sectionViewportPosition(column);
            const QRect cell(x + 10, 0, own->sectionSize(column) - 20, height());
            painter.setPen(colour(column));
            painter.drawText(cell, Qt::AlignCenter,
                             metrics.elidedText(text(column), Qt::ElideRight, cell.width()));
        }
        painter.restore();
    }
}

QMargins GridCellDelegate::textMargins(const QStyleOptionViewItem &opt, QStyle *style) const
{
    const QWidget *widget = opt.widget;
    const MarginsKey key{widget, opt.rect.width(), opt.rect.height(),
                         bool(opt.state & QStyle::State_Selected)};
    if (const auto known = m_margins.find(key); known != m_margins.end())
        return known->second;
    // Column widths change as the window does: a few hundred sizes at most are kept.
    if (m_margins.size() > 512)
        m_margins.clear();
    QStyleOptionViewItem probe = opt;
    probe.text = u"0"_s;
    probe.features |= QStyleOptionViewItem::HasDisplay;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &probe, widget)
                           .adjusted(margin, 0, -margin, 0);
    const QMargins margins(text.left() - opt.rect.left(), text.top() - opt.rect.top(),
                           opt.rect.right() - text.right(), opt.rect.bottom() - text.bottom());
    m_margins.emplace(key, margins);
    return margins;
}

// The style lays a cell's text out four times (three rectangles it places by the text's size,
// then the elided line it draws), a third of a grid's frame. A cell of one line of text and
// nothing else (no check box, icon or focus frame) is drawn here with the same rectangle,
// elision, alignment and colour from one layout; any other cell is left to the style whole.
void GridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    if (const QVariant tint = index.data(Qt::BackgroundRole); tint.canConvert<QBrush>())
        painter->fillRect(option.rect, tint.value<QBrush>());
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    constexpr auto others = QStyleOptionViewItem::HasCheckIndicator |
                            QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    if ((opt.features & others) || (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        opt.text.isEmpty() || opt.text.contains(QChar::LineSeparator) || opt.text.contains(u'\n')) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    const QString text = std::exchange(opt.text, QString());
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    // Without text the style draws a cell's panel alone, and the grid's style sheet gives a
    // plain cell (not selected, under the pointer, tinted or alternate) none: asking it anyway
    // cost a fifth of a grid's frame in style-sheet look-ups.
    const bool plain = !(opt.state & (QStyle::State_Selected | QStyle::State_MouseOver)) &&
                       opt.backgroundBrush.style() == Qt::NoBrush &&
                       !(opt.features & QStyleOptionViewItem::Alternate);
    if (!plain)
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // Where the style puts a lone line of text does not depend on its length: one letter finds
    // the rectangle, once per cell size and view.
    const QRect textRect = option.rect.marginsRemoved(textMargins(opt, style));
    QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QColor colour = opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);

    // The style elides every line it draws, and so does the line laid out here.
    if (!m_lines)
        m_lines = std::make_shared<GridLaidLines>();
    const GridLaidLines::Line &line =
        m_lines->line(text, opt.font, textRect.width(),
                      QStyle::visualAlignment(opt.direction, opt.displayAlignment), opt.direction,
                      opt.textElideMode);
    // The layout aligns the line across; only the height places it, as the style does.
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                             QSizeF(line.width, line.height).toSize(), textRect);
    painter->save();
    painter->setPen(colour);
    line.draw(painter, QPointF(textRect.x(), placed.top()));
    painter->restore();
}

GridActionDelegate::GridActionDelegate(QList<RowAction> actions, const GridTableView *view,
                                       QObject *parent)
    : QStyledItemDelegate(parent)
    , m_actions(std::move(actions))
    , m_view(view)
    , m_faces(m_actions.size())
{}

QRect GridActionDelegate::buttonRect(const QRect &cell, int action) const
{
    const int count = int(m_actions.size());
    const int width = count * buttonSize + (count - 1) * buttonGap;
    const int left = cell.center().x() - width / 2 + action * (buttonSize + buttonGap);
    return {left, cell.center().y() - buttonSize / 2, buttonSize, buttonSize};
}

int GridActionDelegate::buttonAt(const QRect &cell, QPoint point) const
{
    for (int action = 0; action < int(m_actions.size()); ++action) {
        const QRect button = buttonRect(cell, action);
        const QPoint d = point - button.center();
        if (d.x() * d.x() + d.y() * d.y() <= (buttonSize / 2 + 2) * (buttonSize / 2 + 2))
            return action;
    }
    return -1;
}

// Every row's buttons are painted with every frame, so a cell costs the cell's background and
// one blit per button: the cell holds no text, so the model is not asked for one, and the faces
// are drawn only when the theme's colours or the screen's pixel ratio differ from last time.
void GridActionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem plain = option;
    plain.index = index;
    // The buttons show the focus themselves, not the cell.
    plain.state &= ~QStyle::State_HasFocus;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
    const ThemeRoles &roles = ThemeHelper::roles();
    const bool current = m_view && m_view->hasFocus() && m_view->currentIndex() == index;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    for (int action = 0; action < int(m_actions.size()); ++action) {
        const QRect round = buttonRect(option.rect, action);
        painter->drawPixmap(round.topLeft(), buttonFace(action, roles, dpr));
        if (current && m_view->actionFocus() == action) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(roles.text, 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QRectF(round).adjusted(-3, -3, 3, 3));
            painter->restore();
        }
    }
}

const QPixmap &GridActionDelegate::buttonFace(int action, const ThemeRoles &roles, qreal dpr) const
{
    const RowAction &a = m_actions[action];
    const QRgb fill = (a.fill ? roles.*a.fill : roles.primary).rgba();
    const QRgb glyph = roles.onPrimary.rgba();
    Face &face = m_faces[action];
    if (!face.pixmap.isNull() && face.fill == fill && face.glyph == glyph && face.dpr == dpr)
        return face.pixmap;
    QPixmap pixmap(QSize(buttonSize, buttonSize) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(fill));
    painter.drawEllipse(QRectF(0, 0, buttonSize, buttonSize));
    const QString asset =
        a.icon.startsWith(u":/"_s) ? a.icon : u":/assets/icons/"_s + a.icon + u".svg"_s;
    constexpr qreal icon = 16;
    const QImage image = SvgPicture::renderAsset(asset, {icon, icon}, dpr, roles.onPrimary);
    const qreal inset = (buttonSize - icon) / 2;
    painter.drawImage(QRectF(inset, inset, icon, icon), image);
    painter.end();
    face = {std::move(pixmap), fill, glyph, dpr};
    return face.pixmap;
}

bool GridActionDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int action = buttonAt(option.rect, mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && action >= 0) {
            Q_EMIT pressed(index.row(), action);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

namespace {

// The initials' circle of a photo piece as a picture, made once per look: a screenful of faces
// whose photos are still coming draws a picture each instead of shaping and filling the letters
// on every frame. Drawn on the window's thread only; the theme's colours and the font are in the
// key, so a change of theme makes new ones.
const QImage &lettersCircle(const QString &initials, QColor fill, QColor ink, QSize size, qreal dpr)
{
    static QCache<QString, QImage> made(2'000);
    const QString key = initials + u'|' + QString::number(fill.rgba()) + u'|' +
                        QString::number(ink.rgba()) + u'|' + QString::number(size.width()) + u'x' +
                        QString::number(size.height()) + u'@' + QString::number(dpr) + u'|' +
                        appFont().key();
    if (const QImage *kept = made.object(key))
        return *kept;
    auto *picture = new QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    picture->setDevicePixelRatio(dpr);
    picture->fill(Qt::transparent);
    QPainter painter(picture);
    Avathar letters;
    letters.initials = initials;
    letters.fill = fill;
    letters.ink = ink;
    letters.diameter = size.width();
    letters.fontSize = 14;
    letters.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    made.insert(key, picture);
    return *made.object(key);
}

} // namespace

GridPieceDelegate::GridPieceDelegate(const GridColumn &column, const DataGrid *grid,
                                     QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pieces(column.pieces)
    , m_alignment(column.alignment)
    , m_grid(grid)
{
    // A photo that arrives repaints the cells that waited for it, where they are still in view:
    // a list scrolled on past them repaints nothing.
    connect(&PhotoCircles::instance(), &PhotoCircles::ready, this, [this](const QString &url) {
        const QList<QPoint> cells = m_awaitingPhotos.take(url);
        if (cells.isEmpty() || !m_grid || !m_grid->view())
            return;
        GridTableView *main = m_grid->view();
        for (QTableView *view : {static_cast<QTableView *>(main), main->frozenView()}) {
            if (!view || !view->isVisible() || !view->model())
                continue;
            const QRect seen = view->viewport()->rect();
            for (const QPoint cell : cells) {
                const QRect rect = view->visualRect(view->model()->index(cell.y(), cell.x()));
                if (rect.intersects(seen))
                    view->viewport()->update(rect);
            }
        }
    });
}

QList<CellPiece> GridPieceDelegate::piecesOf(const QModelIndex &index) const
{
    if (!m_pieces || !m_grid)
        return {};
    return m_pieces(m_grid->recordOf(index.row()),
                    m_grid->model()->text(index.row(), index.column()));
}

QList<QRect> GridPieceDelegate::layout(const QList<CellPiece> &pieces, const QRect &cell,
                                       const QFont &font) const
{
    const QFontMetrics metrics(font);
    if (!m_lines)
        m_lines = std::make_shared<GridLaidLines>();
    // A text's width from its line, laid out once (the text piece draws that same line).
    const auto advance = [this, &font](const QString &text) {
        return qRound(
            m_lines->line(text, font, 0, Qt::AlignLeft, Qt::LeftToRight, Qt::ElideNone).width);
    };
    QList<QSize> sizes;
    int total = 0;
    for (const CellPiece &piece : pieces) {
        QSize size = piece.size;
        switch (piece.kind) {
        case CellPiece::Kind::text: size = {advance(piece.text), metrics.height()}; break;
        case CellPiece::Kind::icon:
            if (size.isEmpty())
                size = {16, 16};
            break;
        case CellPiece::Kind::chip:
            if (size.isEmpty())
                size = {advance(piece.text) + 16, metrics.height() + 8};
            break;
        case CellPiece::Kind::check: size = {checkSize, checkSize}; break;
        case CellPiece::Kind::photo:
            if (size.isEmpty())
                size = {40, 40};
            break;
        }
        sizes.append(size);
        total += size.width();
    }
    total += gap * int(std::max<qsizetype>(0, pieces.size() - 1));
    const QRect inner = cell.adjusted(6, 0, -6, 0);
    int x = inner.left();
    if (m_alignment & Qt::AlignHCenter)
        x = inner.left() + (inner.width() - total) / 2;
    else if (m_alignment & Qt::AlignRight)
        x = inner.right() - total;
    QList<QRect> rects;
    for (const QSize &size : std::as_const(sizes)) {
        rects.append(QRect(QPoint(x, cell.center().y() - size.height() / 2 + 1), size));
        x += size.width() + gap;
    }
    return rects;
}

// The pieces are made again with every paint of the cell: only the rows in view are painted,
// and an icon is drawn from its picture once per colour and size.
void GridPieceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem plain = option;
    plain.index = index;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
    const QList<CellPiece> pieces = piecesOf(index);
    if (pieces.isEmpty())
        return;
    const ThemeRoles &roles = ThemeHelper::roles();
    const QColor ink = m_grid ? m_grid->gridStyle().cellTextColor : roles.text;
    const QList<QRect> rects = layout(pieces, option.rect, option.font);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const CellPiece &piece = pieces[i];
        const QRect &rect = rects[i];
        const QColor colour = piece.colour.isValid() ? piece.colour : ink;
        switch (piece.kind) {
        case CellPiece::Kind::text: {
            painter->setPen(colour);
            if (!m_lines)
                m_lines = std::make_shared<GridLaidLines>();
            const GridLaidLines::Line &line = m_lines->line(
                piece.text, option.font, 0, Qt::AlignLeft, Qt::LeftToRight, Qt::ElideNone);
            line.draw(painter, QPointF(rect.x(), rect.top() + (rect.height() - line.height) / 2));
            break;
        }
        case CellPiece::Kind::icon:
            painter->drawImage(QRectF(rect), iconImage(piece, rect.size(), dpr));
            break;
        case CellPiece::Kind::chip:
            painter->setPen(Qt::NoPen);
            painter->setBrush(piece.fill);
            painter->drawRoundedRect(QRectF(rect), 5, 5);
            painter->setPen(colour);
            painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                              metrics.elidedText(piece.text, Qt::ElideRight, rect.width() - 8));
            break;
        case CellPiece::Kind::check: {
            const QRectF box = QRectF(rect).adjusted(1, 1, -1, -1);
            painter->setPen(QPen(piece.checked ? roles.primary : roles.muted, 1.5));
            painter->setBrush(piece.checked ? roles.primary : QColor(Qt::transparent));
            painter->drawRoundedRect(box, 3, 3);
            if (piece.checked) {
                painter->setPen(
                    QPen(roles.onPrimary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                const QPointF tick[] = {
                    box.topLeft() + QPointF(box.width() * 0.22, box.height() * 0.52),
                    box.topLeft() + QPointF(box.width() * 0.42, box.height() * 0.72),
                    box.topLeft() + QPointF(box.width() * 0.78, box.height() * 0.3)};
                painter->drawPolyline(tick, 3);
            }
            break;
        }
        case CellPiece::Kind::photo: {
            const QImage face = PhotoCircles::instance().circle(piece.icon, rect.width(), dpr);
            if (!face.isNull()) {
                painter->drawImage(QRectF(rect), face);
                break;
            }
            if (!PhotoCircles::instance().failed(piece.icon)) {
                QList<QPoint> &cells = m_awaitingPhotos[piece.icon];
                if (const QPoint cell(index.column(), index.row()); !cells.contains(cell))
                    cells.append(cell);
            }
            painter->drawImage(QRectF(rect),
                               lettersCircle(piece.text, piece.fill, colour, rect.size(), dpr));
            break;
        }
        }
    }
    painter->restore();
}

const QImage &GridPieceDelegate::iconImage(const CellPiece &piece, QSize size, qreal dpr) const
{
    const QString key = piece.icon + u'|' + QString::number(piece.colour.rgba()) + u'|' +
                        QString::number(size.width()) + u'x' + QString::number(size.height()) +
                        u'@' + QString::number(dpr);
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        const QString asset = piece.icon.startsWith(u":/"_s)
                                  ? piece.icon
                                  : u":/assets/icons/"_s + piece.icon + u".svg"_s;
        if (asset.endsWith(u".png"_s)) {
            // A picture (a pipeline's icon) is drawn as it is, scaled to the piece.
            QImage picture =
                QImage(asset).scaled(size * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(dpr);
            found = m_icons.insert(key, picture);
        } else {
            found = m_icons.insert(key,
                                   SvgPicture::renderAsset(asset, QSizeF(size), dpr, piece.colour));
        }
    }
    return *found;
}

bool GridPieceDelegate::takeClick(const QModelIndex &index)
{
    if (!m_took.isValid() || m_took != index)
        return false;
    m_took = QPersistentModelIndex();
    return true;
}

bool GridPieceDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QList<CellPiece> pieces = piecesOf(index);
        const QList<QRect> rects = layout(pieces, option.rect, option.font);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // A little beyond its edge still counts: a check box is small.
            if (mouse->button() != Qt::LeftButton || pieces[i].key.isEmpty() ||
                !rects[i].adjusted(-4, -4, 4, 4).contains(mouse->position().toPoint()))
                continue;
            m_took = index;
            const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
            const QRect global =
                view ? QRect(view->viewport()->mapToGlobal(rects[i].topLeft()), rects[i].size())
                     : rects[i];
            Q_EMIT pressed(index.row(), pieces[i].key, global);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
