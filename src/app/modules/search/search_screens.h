#pragma once

void registerSearchScreens();
