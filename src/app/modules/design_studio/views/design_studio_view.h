#pragma once

#include "app/helpers/design_studio/designer_panes.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class QLabel;
class ViewPills;
class QSplitter;
class QVBoxLayout;
class StudioController;

namespace preview {
class Pane;
}

namespace design_studio {

class WidgetTree;

// The properties of the selected node (the designers' properties body) with the studio's
// panels.
class AppDesign : public PropertiesBody
{
    Q_OBJECT
public:
    explicit AppDesign(StudioController *studio, QWidget *parent = nullptr);

protected:
    bool isRefreshing() const override;
    bool hasSelection() const override;
    QWidget *panel() override;
    QString kindLabel() const override;

private:
    QPointer<StudioController> m_studio;
};

} // namespace design_studio

// "/design-studio": the template's tree with Save and Preview, its PDF or editable preview, and
// the selected node's properties, side by side at 0.3, 0.4 and 0.3 of the width. Leaving with
// changes not saved asks first.
class DesignStudioView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DesignStudioView(QWidget *parent = nullptr);
    ~DesignStudioView() override;

    StudioController *studio() const { return m_studio; }
    design_studio::WidgetTree *tree() const { return m_tree; }
    QSplitter *splitter() const { return m_split; }
    ViewPills *tabs() const { return m_tabs; }
    // What the middle pane shows: the PDF, "Pdf Not Supports" or the preview pages.
    QWidget *middleShown() const;
    preview::Pane *previewPane() const { return m_middle->pane(); }
    QLabel *notSupported() const { return m_middle->notSupported(); }
    design_studio::AppDesign *properties() const { return m_properties; }

private:
    void showMiddle();
    void showPdf();
    void leave();

    QPointer<StudioController> m_studio;
    design_studio::WidgetTree *m_tree = nullptr;
    QSplitter *m_split = nullptr;
    ViewPills *m_tabs = nullptr;
    design_studio::DesignerMiddle *m_middle = nullptr;
    QObject *m_interaction = nullptr;
    design_studio::AppDesign *m_properties = nullptr;
    design_studio::LeaveQuestion m_leave;
};
