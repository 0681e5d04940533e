#pragma once

#include "app/helpers/design_studio/designer_panes.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QSplitter;
class QVBoxLayout;
class ViewPills;
class InvoiceStudioController;
class LegacyDesignController;

namespace preview {
class Pane;
}

namespace invoice_studio {

class DesignCanvas;

// "Properties" (the designers' properties body) with the version-1 node panels.
class AppDesign : public design_studio::PropertiesBody
{
    Q_OBJECT
public:
    explicit AppDesign(LegacyDesignController *designer, QWidget *parent = nullptr);

protected:
    bool isRefreshing() const override;
    bool hasSelection() const override;
    QWidget *panel() override;
    QString kindLabel() const override;

private:
    QPointer<LegacyDesignController> m_designer;
};

} // namespace invoice_studio

// "/invoice-studio": a version-1 template's outline with "ADD NEW", "Save" and "Preview", its PDF
// or editable preview with the test print, and the selected node's properties, side by side at
// 0.3, 0.4 and 0.3 of the width. The designer is registered while the screen stands; leaving
// with changes not saved asks first.
class InvoiceStudioView : public ScreenBase
{
    Q_OBJECT
public:
    explicit InvoiceStudioView(QWidget *parent = nullptr);
    ~InvoiceStudioView() override;

    LegacyDesignController *designer() const { return m_designer; }
    InvoiceStudioController *studio() const { return m_studio; }
    invoice_studio::DesignCanvas *canvas() const { return m_canvas; }
    QSplitter *splitter() const { return m_split; }
    ViewPills *tabs() const { return m_tabs; }
    QWidget *middleShown() const;
    preview::Pane *previewPane() const { return m_middle->pane(); }
    QLabel *notSupported() const { return m_middle->notSupported(); }
    QPushButton *printButton() const { return m_print; }
    invoice_studio::AppDesign *properties() const { return m_properties; }

private:
    void showMiddle();
    void showPdf();
    void leave();

    QPointer<LegacyDesignController> m_designer;
    QPointer<InvoiceStudioController> m_studio;
    invoice_studio::DesignCanvas *m_canvas = nullptr;
    QSplitter *m_split = nullptr;
    ViewPills *m_tabs = nullptr;
    QWidget *m_centre = nullptr;
    design_studio::DesignerMiddle *m_middle = nullptr;
    QObject *m_interaction = nullptr;
    QPushButton *m_print = nullptr;
    invoice_studio::AppDesign *m_properties = nullptr;
    design_studio::LeaveQuestion m_leave;
    bool m_ownsDesigner = false;
};
