#pragma once

void registerRepairBundleDetailsScreens();
