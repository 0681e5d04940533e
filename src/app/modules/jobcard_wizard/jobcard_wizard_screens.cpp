#include "app/modules/jobcard_wizard/jobcard_wizard_screens.h"

#include "app/modules/jobcard_wizard/controllers/jobcard_wizard_controller.h"
#include "app/modules/jobcard_wizard/views/jobcard_wizard_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerJobcardWizardScreens()
{
    AppPages::provideScreen(
        routes::jobcardWizard,
        {.large = [](QWidget *parent) { return new JobcardWizardLargeView(parent); },
         .small = [](QWidget *parent) { return new JobcardWizardSmallView(parent); }},
        {ControllerKind::of<JobcardWizardController>()});
}
