#pragma once

// The version-2 studio's property panels on a bench of their own, for the panel tests: a started,
// seeded session, a studio holding the template a case gives (registered as the one the panels
// find) and the panel the case builds, shown; a case leaves nothing behind for the next.

#include "app/core/container.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/widgets/custom_dialogue.h"
#include "support/session_fixture.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>

struct PanelBench
{
    std::unique_ptr<SessionFixture> session;
    QPointer<StudioController> studio;
    std::unique_ptr<QWidget> panel;

    // False when the session did not start.
    bool start()
    {
        session = std::make_unique<SessionFixture>();
        if (!session->start())
            return false;
        session->seed();
        return true;
    }
    // A studio of `t` with the node of `selected` chosen, in place of the one before and its
    // panel.
    StudioController *hold(const TemplateModel &t, const QString &selected)
    {
        panel.reset();
        Container::remove<DesignStudioController>({}, true);
        delete studio;
        studio = new StudioController(route_args::DesignStudio{.isEdit = true, .templateModel = t});
        Container::put<DesignStudioController>(studio.data());
        studio->templateModel.set(t);
        studio->selectNode(selected);
        return studio;
    }
    // `made` as the panel, shown at `size`; false when there is none.
    bool show(QWidget *made, QSize size)
    {
        panel.reset(made);
        if (!panel)
            return false;
        panel->resize(size);
        panel->show();
        return true;
    }
    void close()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        panel.reset();
        Container::remove<DesignStudioController>({}, true);
        delete studio;
        session.reset();
    }
};
