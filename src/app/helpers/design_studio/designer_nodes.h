#pragma once

#include "app/core/rx.h"
#include "app/data/models/invoice_value_model.h"
#include "app/data/models/template_model.h"
#include "app/helpers/template_helper/print_document.h"
#include "app/helpers/template_values/template_document.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace design_studio {

// What a new template starts with in either designer; an edited one keeps its own values.
TemplateModel newTemplateModel();

// The receipt engine reads the sample in place; a list of labels lends its first label.
std::optional<TemplateDocument> receiptDocumentOf(const TemplateHelper::PrintDocument &sample);

// What a designer was opened with: the template to edit, or the type and page format of a new
// one (none: the new template keeps its own).
struct DesignerOpening
{
    bool isEdit = false;
    TemplateModel templateModel;
    QString type;
    std::optional<QString> pageFormat;
};

template<typename Arguments>
std::optional<DesignerOpening> openingOf(const std::optional<Arguments> &arguments)
{
    if (!arguments)
        return std::nullopt;
    return DesignerOpening{arguments->isEdit, arguments->templateModel, arguments->type,
                           arguments->pageFormat};
}

// What both designers' controllers do to the template they design: they hold their own copy of
// it, edit, add, copy, paste, remove and move its nodes by their ids, and open, save and delete
// it. Every edit goes to the node of that copy with the id asked for, so the PDF, the preview
// and the saved body read what was edited, and the record the designer was opened with changes
// only on the server. The version-1 designer's nodes (`TemplateWidgetModel`) are the template's
// `widgetLines`, the version-2 studio's (`TemplateWidgetModelV2`) its `widgetLinesV2`; the node
// tree's rules of each version hold (node_tree.h). A designer's controller derives from it
// after the interface the previews find it by, which holds the selection.
template<typename Node>
class DesignerNodes
{
public:
    Rx<TemplateModel> templateModel;
    Rx<bool> isEdit{false};
    // The placeholder catalogue of the template's type, picked when the template is opened.
    QList<TemplateValueModel> valueList;

    QString templateType() const;
    bool isReceipt() const;
    // The template as last saved (or as opened): leaving with anything else asks first.
    bool hasUnsavedChanges() const;

    // Takes the template it was opened with, picks the placeholder catalogue and renders.
    QCoro::Task<> getTemplateInit();
    // Creates or updates the template on the server; a new one closes the designer once made.
    QCoro::Task<> saveButtonHandler();
    QCoro::Task<> templateDeleteHandler(QString id);

    // The template's node of `id`, or null.
    const Node *nodeById(const QString &id) const;
    // Makes the node of `id` the selected one and rebuilds the panel.
    void selectNode(const QString &id);
    // Changes the node of `id` in the template and, when it is the selected one, the selection.
    void editNode(const QString &id, const std::function<void(Node &)> &edit);
    // Changes the template's own settings; `publish` rebuilds its views.
    void editTemplate(const std::function<void(TemplateModel &)> &edit, bool publish = false);

    // Adds a node of the selected palette index to the children of `parentId` (the root for the
    // empty id), a receipt's node when `receiptNode`, renders when `render`, and resets the
    // index. False, with the reason told, when that node takes no children.
    bool addNode(const QString &parentId, bool receiptNode, bool render);
    // Puts the node of `id` in the session's copy buffer, so it can be pasted after the designer
    // was closed, into any template.
    void copyNode(const QString &id);
    bool pasteOptionActive(const Node &node) const;
    // Pastes the copied node, with new ids throughout, at the end of `id`'s children.
    bool pasteInto(const QString &id);
    // Removes the node of `id` with its subtree and clears the selection.
    void deleteWidget(const QString &id);
    // Moves a child of `parentId` (the root for the empty id) by the drop rule of node_tree.h.
    void dragIndexHandler(const QString &parentId, qsizetype oldIndex, qsizetype newIndex);

protected:
    // `owner` is the controller itself; `selected`, `copied` (a node waits to be pasted) and
    // `paletteIndex` are its own values, which this reads and sets.
    DesignerNodes(QObject *owner, TemplateModel initial, std::optional<DesignerOpening> opening,
                  Rx<Node> &selected, Rx<bool> &copied, Rx<qint64> &paletteIndex);
    virtual ~DesignerNodes() = default;

    // The controller's own: its refresh of the panel, its render, the nodes its palettes make
    // (overriding the previews' interface's functions of the same names too), and what keeps a
    // template from being saved (none unless it says).
    virtual void getRefresh() = 0;
    virtual QCoro::Task<> getData() = 0;
    virtual Node getWidget() = 0;
    virtual Node getWidgetPos() = 0;
    virtual std::optional<QString> saveRefusal() const { return std::nullopt; }

    // `node` as made by a palette; a tax table (`isHsnSummary`) turns the template's HSN summary
    // on.
    Node madeByPalette(Node node, bool isHsnSummary);

private:
    QList<Node> &nodes(TemplateModel &t) const;
    const QList<Node> &nodes(const TemplateModel &t) const;
    QByteArray body() const;
    void markSaved();

    QObject *m_owner;
    std::optional<DesignerOpening> m_opening;
    Rx<Node> &m_selected;
    Rx<bool> &m_copied;
    Rx<qint64> &m_paletteIndex;
    QByteArray m_savedBody;
};

extern template class DesignerNodes<TemplateWidgetModel>;
extern template class DesignerNodes<TemplateWidgetModelV2>;

} // namespace design_studio
