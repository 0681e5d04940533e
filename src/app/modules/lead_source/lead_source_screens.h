#pragma once

void registerLeadSourceScreens();
