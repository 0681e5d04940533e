#pragma once

// "/crm-landing": the CRM's landing with the pipelines' board.
void registerCrmLandingScreens();
