#pragma once

void registerJobcardWizardScreens();
