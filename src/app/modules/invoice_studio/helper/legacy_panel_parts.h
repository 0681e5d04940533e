#pragma once

#include "app/data/models/template_widget_model.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LegacyDesignController;
struct TemplateValueModel;
class QCheckBox;
class QVBoxLayout;
class QWidget;

// The pieces the version-1 designer's node panels are made of: where a control's edit goes and
// the fields, lists, ticks and colour rows that write it. Made in legacy_table_panel.cpp, beside
// the table panels that use most of them.
namespace invoice_studio::panel {

using Node = TemplateWidgetModel;

// A control's writes go to the node of `id` in the designer's copy or, with `within`, to a node
// inside it (a table's style node or column); when `within` finds none the edit is dropped and
// the control's effects still run. `redraw` tells the views of the template, `reselect` builds
// the panel again.
struct Writer
{
    QPointer<LegacyDesignController> designer;
    QString id;
    std::function<Node *(Node &)> within = {};

    void write(const std::function<void(Node &)> &edit, bool redraw = false,
               bool reselect = false) const;
    // The same node's style node of `key`.
    Writer style(const QString &key) const;
    // The same table's column (or a heading group's column) of `columnId`.
    Writer column(const QString &columnId) const;
};

// A colour row's effects after the pick: the preview is rendered again and the colour rows are
// drawn again; `redraw` tells the template's views too; `quiet` only stores the colour.
struct ColourEffects
{
    bool redraw = false;
    bool quiet = false;
};

using DoubleField = std::optional<double> Node::*;
using FlagField = std::optional<bool> Node::*;
using TextField = std::optional<QString> Node::*;

// A decimal field of `field`; `missing` is what an unset value shows ("0.0", "0", or "null" as a
// grey hint; empty for none).
QWidget *numberOf(const QString &caption, const Node &shown, DoubleField field,
                  const Writer &writer, const QString &missing = QStringLiteral("0.0"),
                  bool reselect = false);
// A tick of `field` shown `on`; ticking redraws and builds the panel again. `also` changes what
// goes with it.
QCheckBox *flagOf(const QString &caption, bool on, FlagField field, const Writer &writer,
                  std::function<void(Node &, bool)> also = {});
QCheckBox *flagOf(const QString &caption, const Node &shown, FlagField field, const Writer &writer,
                  std::function<void(Node &, bool)> also = {});
// A colour row of `field`: "null" while unset, `blank` the swatch of no colour.
QWidget *colourOf(const QString &caption, const Node &shown, TextField field, const Writer &writer,
                  ColourEffects effects, std::optional<QColor> blank = std::nullopt);
// A drop-down of `options` on `field` showing `current`; a choice redraws (and, with `recolour`,
// draws the colour rows again).
QWidget *choice(const QString &caption, const QStringList &options, const QString &current,
                TextField field, const Writer &writer, bool redraw = true, bool recolour = false);
// A one-line text field of `field`, stored as typed.
QWidget *textFieldOf(const QString &caption, const Node &shown, TextField field,
                     const Writer &writer);
// A receipt line's printer styles, in four rows: "Height" and "Width", "Font Type" and
// "Text Bold", "Alignment" and "Under Line", "Reverse" and "Turn 90". `unsetTicked` shows the
// three printer flags ticked while unset, as the stored format reads them.
QList<QWidget *> receiptStyleRows(const Node &shown, const Writer &writer,
                                  bool unsetTicked = false);
// A caption in the panel's heading style.
QWidget *heading(const QString &text);
QWidget *divider();

// The box of a node's panel: a stripe of the type's colour, its header (bold when `boldHeader`)
// and the delete button that asks first; the controls go into `content`. `faded` lays the box's
// light colour at 60 %.
struct Look
{
    QString header;
    QRgb stripe;
    bool boldHeader = false;
    bool faded = false;
};
QWidget *frame(const Node &node, LegacyDesignController *designer, const Look &look,
               QVBoxLayout **content);
// The value a picker over `catalogue` starts with: the node's own when the catalogue names it,
// else none (the node keeps what it holds).
QString knownValue(const QList<TemplateValueModel> &catalogue, const Node &node);

} // namespace invoice_studio::panel
