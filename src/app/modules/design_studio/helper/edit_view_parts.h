#pragma once

#include "app/data/models/invoice_value_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/widgets/named_colours.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QVBoxLayout;
class QWidget;

// The pieces the node panels of the "Properties" pane are made of, shared by the panels of
// every node type: how a control writes the node, and its fields, lists, ticks and colour rows.
namespace design_studio::edit_view {

using Node = TemplateWidgetModelV2;

// The panel's writes go to the node of `id` in the studio's copy of the template.
struct Writer
{
    QPointer<StudioController> studio;
    QString id;

    void write(const std::function<void(Node &)> &edit, bool tree = false, bool panel = false) const
    {
        if (!studio)
            return;
        {
            // Only written: what follows the template or the selection is told below, as the
            // control says, so a keystroke rebuilds nothing.
            const QSignalBlocker quietTemplate(&studio->templateModel);
            const QSignalBlocker quietSelection(&studio->selectedWidget);
            studio->editNode(id, edit);
        }
        // T: the tree and the pane follow the template; W: the pane is made again.
        if (tree)
            studio->templateModel.refresh();
        if (panel)
            studio->selectedWidget.refresh();
    }
};

// `field` under its caption (the form row adds the colon).
QWidget *titled(QWidget *field, const QString &caption);
// A number field named `caption`: only a plain number can be typed ("^\d*\.?\d*", with a leading
// minus when signed); each text that is a number is handed on, any other keeps what is stored.
QWidget *numberField(const QString &caption, std::optional<double> value, bool isSigned,
                     std::function<void(double)> onNumber,
                     const QString &missing = QStringLiteral("0.0"));
// A drop-down of fixed options named `caption`; a `current` it lacks shows no choice.
QWidget *dropDown(const QString &caption, const QStringList &options, const QString &current,
                  std::function<void(const QString &)> onChosen, const QString &hint = {});
QCheckBox *checkBox(const QString &caption, bool on, std::function<void(bool)> onToggled);
// Two controls side by side, sharing the width.
QWidget *pair(QWidget *left, QWidget *right);
// A one-line text field handed every text as typed; `numberRule` lets only a plain number be
// typed. Without a caption it stands alone, named after its hint.
QWidget *textOf(const QString &caption, const QString &text, bool numberRule,
                std::function<void(const QString &)> onText, const QString &hint = {});
// The placeholder picker ("valuePicker") over `catalogue`, showing the label of `value`, with its
// clear button ("clearValue").
QWidget *placeholderPicker(const QString &caption, const QList<TemplateValueModel> &catalogue,
                           const QString &value, std::function<void(const QString &key)> onChosen,
                           std::function<void()> onClear);
// How a colour row reads its text for the swatch: the colour that prints, none for a text that
// names no colour. Unset, the studio's own reading: eight digits as written, so the unset
// "0x00FFFFFF" is see-through, as its PDF prints it.
using ColourReading = std::function<std::optional<QRgb>(const QString &text)>;
// A colour row named `caption`: the colour text, its swatch (`blank` while there is none) and
// the designers' colour picker behind it, whose answer is handed on and shown.
QWidget *colourRow(const QString &caption, const QString &text,
                   std::function<void(QString)> onPicked,
                   QColor blank = named_colours::defaultInk(), ColourReading reading = {});

// The warning under a receipt table's columns while their widths do not make a line
// ("widthWarning"): wrapped, in the theme's danger colour; its owner sets the text.
QLabel *widthWarning();

// The box of a node's panel ("nodePanel"): `stripe` over the first 2 % of its width, then the
// colour `pane` gives as it paints (a theme's, so it follows a change), corners of `radius`.
QWidget *stripedBox(QColor stripe, qreal radius, std::function<QColor()> pane);

// The dialog `caption` that names a new heading: one field "Title" ("newHeadTitle"), each text
// typed handed to `onTyped`, and "Add", which runs `onAdd`; closed any other way, nothing more.
void askHeadingTitle(const QString &caption, QWidget *context,
                     std::function<void(const QString &)> onTyped, std::function<void()> onAdd);

// The box of a node's panel: the accent's stripe, the caption and the delete button that asks
// first; the controls go into `content`.
QWidget *panelFrame(const Node &node, StudioController *studio, const QString &caption,
                    QColor accent, QVBoxLayout **content);
// The custom field row captioned `prefix` (with the field's ref in brackets): the chosen field's
// title, read only; a tap opens "Select Custom Fields", whose choice writes `value`,
// `customFieldTitle` and `customFieldValueRef`. Closed without a choice, nothing changes.
QWidget *customFieldRow(const Node &node, const Writer &writer, const QString &prefix);

} // namespace design_studio::edit_view
