#pragma once

#include "app/theme/theme_helper.h"
#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QVBoxLayout;

// The page of one document (a sale, a purchase, a voucher, a job sheet): blocks in one
// scrolling column under the title bar: its fields, headings with their buttons, the lines,
// tables of figures and of records, the tax summary. The page's builder adds them for the
// window's width class; they are made again when the document changes (rebuild()) and when the
// window crosses 768, so a block keeps no state of its own. The document's actions are the title
// bar's, which fold into one button on a small window.
//
//     page->setBuilder([c](DetailPage &page, bool small) {
//         page.addFields({{u"Basic Information"_s, {{{u"Invoice No"_s, sale.invoiceNo}, ...}}}});
//         page.addHeading(u"Items"_s, {pdfButton, excelButton});
//         page.addLines(grid, 50 * rows + 70);
//         page.addFigures({{u"Final"_s, {{{u"Total Quantity"_s, quantity}, ...}}}});
//     });
//     connect(&c->sale, &RxBase::changed, page, &DetailPage::rebuild);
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
    // field.
    struct FieldGroup
    {
        QString title;
        QList<QList<Field>> rows;
        int stretch = 1;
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

    using Builder = std::function<void(DetailPage &page, bool small)>;

    explicit DetailPage(const QString &title = {}, QWidget *parent = nullptr);

    void setBuilder(Builder build);
    // Makes the blocks again from the builder.
    void rebuild();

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
    // Any other block, across the page or placed by `alignment`.
    void addBlock(QWidget *block, Qt::Alignment alignment = {});

    // The value shown beside or under a label (fields and figures), as the user reads it; empty
    // when no block shows the label.
    QString fieldText(const QString &label) const;
    // The labels shown, in order.
    QStringList fieldLabels() const;
    QWidget *content() const { return m_content; }

private:
    void arrange(bool small);
    void note(const QString &label, const QString &value);
    QWidget *fieldCell(const Field &field) const;
    QWidget *fieldPanel(const FieldGroup &group) const;

    Builder m_build;
    QWidget *m_content = nullptr;
    QPointer<QWidget> m_blocks;
    QVBoxLayout *m_column = nullptr;
    QList<QPair<QString, QString>> m_shown;
    bool m_small = false;
    bool m_built = false;
};
