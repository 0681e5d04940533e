#pragma once

void registerDsrScreens();
