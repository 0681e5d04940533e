#pragma once

void registerQuotationsScreens();
