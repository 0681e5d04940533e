#pragma once

#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVariant>

#include "app/widgets/grid/grid_types.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class DataGrid;
class QLineEdit;
class QToolButton;
class QMenu;
class GridTableView;
class RecordTableModel;
struct GridLaidLines;

// `widget` shown or hidden as setVisible does, but a child not hidden is left to show with its
// parent: showing a child of a grid not yet on screen styles it there and then, and Qt styles
// it all over again each time the grid's tree moves into a parent (a page is built apart and
// then placed), so the grid's parts would be styled several times before they are first seen.
void setVisibleLazily(QWidget *widget, bool visible);

// One cell of the filter row: the comparison (a menu of the eight, under the titles its grid
// names them by, plus whether the filter looks at every column) and the value typed.
class GridFilterField : public QWidget
{
    Q_OBJECT
public:
    explicit GridFilterField(grid::ConditionTitles titles = {}, QWidget *parent = nullptr);

    QString op() const { return m_op; }
    void setOp(const QString &op);
    bool allFields() const { return m_allFields; }
    void setAllFields(bool all);
    QString value() const;
    // Sets without announcing it.
    void setValue(const QString &value);
    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *operatorButton() const { return m_button; }

Q_SIGNALS:
    void edited();

private:
    void updateLook();

    QToolButton *m_button = nullptr;
    QLineEdit *m_edit = nullptr;
    QMenu *m_menu = nullptr;
    grid::ConditionTitles m_titles;
    QString m_op;
    bool m_allFields = false;
};

// The grid's column titles with the filter row beneath them. The filter fields live in the
// header's viewport, so they scroll sideways with their columns.
class GridFilterHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit GridFilterHeader(QWidget *parent = nullptr);

    void setFilterVisible(bool visible);
    bool isFilterVisible() const { return m_filterVisible; }
    // One field for each of these columns; the others have none. The fields are made when the
    // filter row is first shown (or a field is asked for): a grid that never filters, a detail
    // page's lines, makes none of their widgets and menus each time it is built.
    void setFilterColumns(const QList<int> &columns);
    // The comparisons' titles of the fields made from now on.
    void setConditionTitles(grid::ConditionTitles titles) { m_titles = std::move(titles); }
    // The field of `column`, made now with the others when they are still to be made.
    GridFilterField *field(int column);
    // The fields made so far.
    const QList<QPair<int, GridFilterField *>> &fields() const { return m_fields; }
    void placeFields();

    // The titles' height with the filter row's; the width is the sections' length, so no
    // section's text is measured for a height that is fixed.
    QSize sizeHint() const override;
    // Lays the sections out as a model reset asks (a new page of rows), repainting the titles
    // only when what they show changed: a page of other rows left them as they were, and
    // their style sheet's borders were a large share of the frame that shows the page.
    void doItemsLayout() override;

Q_SIGNALS:
    void filterEdited(int column, const QString &op, const QString &value, bool allFields);
    // The fields were made: the owner gives them the filters it holds.
    void fieldsMade();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int filterHeight() const;
    void makeFields();
    // Everything a section's paint reads: the sections in visual order with their places and
    // sizes, their titles and the other header data drawn, the sort indicator, the filter row.
    struct Look
    {
        QList<int> numbers;
        QVariantList data;
        bool operator==(const Look &) const = default;
    };
    Look look() const;
    // As last painted; none before the first paint.
    std::optional<Look> m_painted;

    bool m_filterVisible = false;
    QList<int> m_filterColumns;
    bool m_fieldsMade = false;
    QList<QPair<int, GridFilterField *>> m_fields;
    grid::ConditionTitles m_titles;
};

// The footer line under the grid's columns: "Total" under a label column, the sum of the page's
// values under a sum column, each beneath its column whether frozen or scrolled.
class GridFooter : public QFrame
{
    Q_OBJECT
public:
    GridFooter(GridTableView *view, RecordTableModel *model, QWidget *parent = nullptr);

    // The text under a column ("" when the column has no footer).
    QString text(int column) const;
    // Sums by field made with the rows now in the model (forgotten with them).
    void setSums(QHash<QString, double> sums);
    QSize sizeHint() const override;
    // What the owner writes under some columns in place of their kind's text (a report's sums
    // over every row its filters keep, on every page; a count of the records the rows came
    // from); nothing: the kind's own. Painted afresh; the owner calls update() when it changes.
    using TextSource = std::function<std::optional<QString>(const grid::GridColumn &column)>;
    void setTextSource(TextSource source);
    // Fields whose sum is drawn red below 0 and green otherwise (a total that nets returns
    // against sales), whatever their column's own colour.
    void setSignedFields(QStringList fields);
    // The colour the footer under a column is drawn in.
    QColor colour(int column) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GridTableView *m_view;
    RecordTableModel *m_model;
    // The footer texts of the rows on hand: a sum goes over every row (100,000 on a client
    // page), and the footer is painted with every frame the grid scrolls. Forgotten whenever
    // the model's rows or columns change.
    mutable QHash<int, QString> m_texts;
    QHash<QString, double> m_known;
    TextSource m_source;
    QStringList m_signed;
};

// A cell as the style draws it, over the row's tint (the model's background) where it has one:
// the grid's style sheet draws no item background of its own.
class GridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // The style's text rectangle inside a cell, as margins: the same for every cell of a size.
    QMargins textMargins(const QStyleOptionViewItem &opt, QStyle *style) const;
    using MarginsKey = std::tuple<const QWidget *, int, int, bool>;
    mutable std::map<MarginsKey, QMargins> m_margins;
    mutable std::shared_ptr<GridLaidLines> m_lines;
};

// Draws the cell of a row-action column as its round icon buttons, side by side in the cell's
// middle, and turns a click on one into pressed(). The button the keyboard is on
// (GridTableView::actionFocus) wears a ring while the grid has the focus.
class GridActionDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridActionDelegate(QList<grid::RowAction> actions, const GridTableView *view, QObject *parent);

    // Where button `action` stands in a cell.
    QRect buttonRect(const QRect &cell, int action) const;
    int buttonAt(const QRect &cell, QPoint point) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static constexpr int buttonSize = 30;
    static constexpr int buttonGap = 8;

Q_SIGNALS:
    void pressed(int row, int action);

private:
    // A button's face as last drawn, and the colours and pixel ratio it was drawn for.
    struct Face
    {
        QPixmap pixmap;
        QRgb fill = 0;
        QRgb glyph = 0;
        qreal dpr = 0;
    };

    const QPixmap &buttonFace(int action, const ThemeRoles &roles, qreal dpr) const;

    QList<grid::RowAction> m_actions;
    const GridTableView *m_view;
    mutable QList<Face> m_faces;
};

// Draws a cell of a pieces column (GridColumn::pieces) as its pieces, laid out in a row that
// follows the column's alignment, and turns a click on a piece that has a key into pressed().
// The pieces come from the row's record, found through the grid, whenever the cell is painted.
class GridPieceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridPieceDelegate(const grid::GridColumn &column, const DataGrid *grid, QObject *parent);

    // The pieces of a cell and where each stands in `cell`, in order.
    QList<grid::CellPiece> piecesOf(const QModelIndex &index) const;
    QList<QRect> layout(const QList<grid::CellPiece> &pieces, const QRect &cell,
                        const QFont &font) const;
    // True once for the index whose click pressed a piece: that click is no row tap.
    bool takeClick(const QModelIndex &index);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static constexpr int gap = 6;
    static constexpr int checkSize = 18;

Q_SIGNALS:
    void pressed(int row, const QString &key, const QRect &globalRect);

private:
    const QImage &iconImage(const grid::CellPiece &piece, QSize size, qreal dpr) const;

    std::function<QList<grid::CellPiece>(const void *, const QString &)> m_pieces;
    Qt::Alignment m_alignment;
    QPointer<const DataGrid> m_grid;
    QPersistentModelIndex m_took;
    mutable QHash<QString, QImage> m_icons;
    // The cells (column, row) that drew initials while their photo was on its way, by the
    // photo's address: its arrival repaints those cells alone, and only while they are in view.
    mutable QHash<QString, QList<QPoint>> m_awaitingPhotos;
    mutable std::shared_ptr<GridLaidLines> m_lines;
};
