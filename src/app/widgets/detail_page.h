#pragma once

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/screen_base.h"

#include <QCoroTask>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ActionBinding;
class BusyOverlay;
class QCheckBox;
class QVBoxLayout;

namespace api {
class SingleRecordBase;
}

// How a document's page follows its record (DetailPage::bindRecord). At namespace scope so that
// it can be a default argument inside the class.
struct DetailRecordOptions
{
    // The empty state's text, for a page opened on no record ("Id is required").
    QString emptyText = {};
    // Alt+R loads the record again, as Refresh does.
    bool reloadKey = false;
    // A page opened on no record shows its blocks made from the empty record (every panel in
    // its own empty state) instead of the empty state.
    bool blocksWhenEmpty = false;
};

// The page of one document (a sale, a purchase, a voucher, a job sheet): blocks in one
// scrolling column under the title bar: its fields, headings with their buttons, the lines,
// tables of figures and of records, the tax summary. The page's builder adds them for the
// window's width class; they are made again when the document changes (rebuild()) and when the
// window crosses 768, so a block keeps no state of its own. The page follows its controller's
// record (bindRecord) and offers the document's actions from one table (setActions), drawn into
// the title bar, the "Action" menu, a small window's sheet and the bar along its foot.
//
//     page->setBuilder([c](DetailPage &page, bool small) {
//         page.addFields({{u"Basic Information"_s, {{{u"Invoice No"_s, sale.invoiceNo}, ...}}}});
//         page.addHeading(u"Items"_s, {pdfButton, excelButton});
//         page.addLines(grid, 50 * rows + 70);
//         page.addFigures({{u"Final"_s, {{{u"Total Quantity"_s, quantity}, ...}}}});
//     });
//     page->bindRecord(c->sale, {.emptyText = u"Id is required"_s});
//     page->setActions({{u"Print"_s, u"print"_s, DetailPage::bar, {}, print}, ...});
class DetailPage : public ScreenBase
{
    Q_OBJECT
public:
    // A labelled value. Its colour is a theme role (the mode's text colour when none); with
    // `onTap` it is a link (the primary colour unless told, `icon` after it). `under` are smaller
    // labelled values under it ("Time" under "Date"). `make` draws the value instead of its text
    // (a switch, a status badge), at the right of its label; fieldText() still reads `value`.
    struct Field
    {
        QString label;
        QString value;
        QColor ThemeRoles::*colour = nullptr;
        std::function<void()> onTap = {};
        QString icon = {};
        std::vector<Field> under = {};
        int maxLines = 1;
        std::function<QWidget *()> make = {};
    };
    // A titled group of fields, in rows: on a large window panels side by side in the ratio of
    // their stretches, a row's fields side by side; on a small one a heading over a line per
    // field. With `leading`, a large window heads the panel with a bar in the table-header
    // colour holding `leading` on its left and the title on its right (a project's name and
    // "Project Info").
    struct FieldGroup
    {
        QString title;
        QList<QList<Field>> rows;
        int stretch = 1;
        std::optional<QString> leading = {};
    };
    // A figure of a totals table: its label over its value on a large window, beside it on a
    // small one. `make` draws the value instead of a text (a status badge).
    struct Figure
    {
        QString label;
        QString value;
        QColor ThemeRoles::*colour = nullptr;
        std::function<QWidget *()> make = {};
    };
    // Rows of figures under a title: on a large window each row is a tinted row of labels over a
    // row of values, tables side by side; on a small one a tinted box of label and value lines.
    struct FigureTable
    {
        QString title;
        QList<QList<Figure>> rows;
    };
    // Records as rows of fields under a tinted header row, the columns in the ratio of
    // `stretch`.
    struct Table
    {
        QStringList headers;
        QList<int> stretch;
        QList<QList<Field>> rows;
    };

    // A card of a small window's list (a document's line): its title with a note at its right
    // ("Qty : 2") over its lines of label and value; `folds` keeps the lines folded until the
    // card is tapped. Its lines are no fields: fieldText() does not read them; a line with
    // `onTap` is a link (`icon` after it). With `onEdit` the card ends its title row with an
    // edit button ("Edit", object name "lineCardEdit").
    struct Card
    {
        QString title;
        QString note = {};
        QList<Field> lines = {};
        bool folds = false;
        std::function<void()> onEdit = {};
    };

    // Where an action is offered; an action may stand in several places.
    enum Place : unsigned {
        // A button of a large window's title bar; of a small window's, beside its sheet's.
        bar = 1u << 0,
        smallBar = 1u << 1,
        // An entry of the large window's "Action" menu, at the end of the title bar.
        menu = 1u << 2,
        // An entry of the small window's sheet, opened from the bar's "more" button.
        sheet = 1u << 3,
        // A button along a small window's foot: its title on the primary colour, or with
        // `footIcon` its icon alone, half as wide.
        foot = 1u << 4,
        footIcon = 1u << 5,
    };
    // Whether an action applies to the document shown, asked whenever it changes and when the
    // action is chosen: a hidden action shows nowhere and does nothing (a return has no "Sale
    // Return"); a refusal keeps it offered (greyed in the title bar, its button's "greyed"
    // property set) and, chosen, shows its text as an error instead of running it.
    struct Guard
    {
        bool hidden = false;
        QString refusal = {};
    };
    // One action of the document: the one row of it the title bar, the menu, the sheet and the
    // foot are all drawn from. `run` is done at once; `task` is a coroutine run once at a time
    // however often it is chosen while it runs. `smallTitle` names it on a small window (its
    // sheet and foot) when that differs from its title (the menu's "Edit (POS)" is the sheet's
    // "Edit").
    struct Action
    {
        QString title;
        QString icon;
        unsigned where = bar;
        std::function<Guard()> guard = {};
        std::function<void()> run = {};
        std::function<QCoro::Task<>()> task = {};
        QString smallTitle = {};
    };
    using RecordOptions = DetailRecordOptions;

    using Builder = std::function<void(DetailPage &page, bool small)>;

    explicit DetailPage(const QString &title = {}, QWidget *parent = nullptr);

    void setBuilder(Builder build);
    // Makes the blocks again from the builder.
    void rebuild();

    // The page of `record`: made again whenever it changes, its first load shown as the loading
    // state, a failure with nothing shown yet as the error state with Retry (a record shown stays,
    // with the failure's toast), a later load under a busy layer, and the empty state with
    // `emptyText` while no record came (none was asked for, or the reply held none). "Refresh"
    // (first in the title bar, on both widths), Retry and the screen's refresh load it again. Call
    // it before setActions().
    void bindRecord(api::SingleRecordBase &record, RecordOptions options = {});
    // The document's actions, in their order in each place; their guards are asked again
    // whenever the bound record changes (and by updateActions()).
    void setActions(QList<Action> actions);
    void updateActions();
    // The "Action" menu's entries for the document shown, in order.
    QStringList actionMenuTitles() const;
    CustomPopMenuButton *actionMenu() const { return m_menu; }
    // A switch at the end of a large window's title bar following `value` ("Show Variations
    // Info:"); a toggle calls `toggled`, which sets the value.
    QCheckBox *addBarSwitch(const QString &title, const Rx<bool> &value,
                            std::function<void(bool)> toggled);

    // What the export of the document's lines writes: the lines as a grid shows them, made from
    // the records (a small window's cards show no grid), under the file's title.
    void setLinesExport(std::function<GridState()> lines, std::function<QString()> title);
    // Writes them without a totals line; the written file, empty when nothing was written.
    // `options` says where the file goes and what opens it (the system's viewer unless told).
    QCoro::Task<QString> exportLines(grid_export::ExportFormat format,
                                     grid::GridExportOptions options = {});
    // What an export button or action does: exportLines in `format`, started.
    std::function<void()> exporter(grid_export::ExportFormat format);

    // A document's status ("PAID") on a rounded ground: `filled` in its tone with the text over
    // it, else in its tone over a light tint of it; `size` fixes its size. The text is named
    // `name` for the tests.
    static QWidget *badge(const QString &text, QColor tone, bool filled, QSize size = {},
                          const QString &name = {});

    // The blocks, in the order the builder adds them.
    void addFields(QList<FieldGroup> groups);
    // The card addFields() adds, for the builder to place itself (a column of a row); its
    // fields count as shown.
    QWidget *fieldsCard(QList<FieldGroup> groups);
    void addHeading(const QString &title, QList<QWidget *> trailing = {});
    // The document's lines (a grid); `height` fixes its height, 0 lets it take its own.
    void addLines(QWidget *lines, int height = 0);
    void addFigures(QList<FigureTable> tables);
    void addTable(Table table);
    // A small window's card of a line, across the page.
    void addCard(Card card);
    // The same card as a widget of its own, for a block made later (a DeferredWidget's list).
    static QWidget *cardWidget(Card card);
    // Any other block, across the page or placed by `alignment`.
    void addBlock(QWidget *block, Qt::Alignment alignment = {});
    // Blocks side by side in columns of the given stretches (a large window's 3 : 2, a tabbed
    // pane beside an information panel): a column's blocks are those its `fill` adds while it
    // runs, each column from the top.
    struct Column
    {
        int stretch = 1;
        std::function<void()> fill;
    };
    void addColumns(QList<Column> columns);
    // A page whose blocks grow long (a history of hundreds of entries) keeps a rebuild's old
    // blocks, hidden, until the window has painted the frame that shows the new ones, and
    // deletes them only then: deleting thousands of widgets costs more than that frame, and the
    // event loop would do it before painting. Meanwhile the new blocks stand first among the
    // page's children, so that a search meets them first. Off by default: the old blocks go
    // with the loop's next deletions.
    void setOldBlocksGoAfterFrame(bool afterFrame) { m_afterFrame = afterFrame; }

    // The value shown beside or under a label (fields and figures), as the user reads it; empty
    // when no block shows the label.
    QString fieldText(const QString &label) const;
    // The labels shown, in order.
    QStringList fieldLabels() const;
    QWidget *content() const { return m_content; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placed
    {
        Action action;
        // The title bar's actions and the sheet's entry of it (ScreenBase's numbers), -1 for none.
        qsizetype barIndex = -1;
        qsizetype sheetIndex = -1;
        ActionBinding *binding = nullptr;
    };

    void arrange(bool small);
    void letGo(QWidget *blocks);
    void showRecordState();
    void choose(qsizetype index);
    bool offered(const Placed &placed) const;
    void drawFooter();
    void note(const QString &label, const QString &value);
    QWidget *fieldCell(const Field &field) const;
    QWidget *fieldPanel(const FieldGroup &group) const;

    Builder m_build;
    QPointer<api::SingleRecordBase> m_record;
    BusyOverlay *m_reloading = nullptr;
    RecordOptions m_recordOptions;
    QList<Placed> m_placed;
    QPointer<CustomPopMenuButton> m_menu;
    QList<QPair<QPointer<QCheckBox>, const Rx<bool> *>> m_switches;
    std::function<GridState()> m_exportLines;
    std::function<QString()> m_exportTitle;
    QWidget *m_content = nullptr;
    QPointer<QWidget> m_blocks;
    // The blocks of earlier builds, hidden, deleted once the window has painted the frame that
    // shows the new ones.
    QList<QPointer<QWidget>> m_letGo;
    QPointer<QWidget> m_watchedWindow;
    QVBoxLayout *m_column = nullptr;
    QList<QPair<QString, QString>> m_shown;
    bool m_small = false;
    bool m_afterFrame = false;
    bool m_built = false;
};
