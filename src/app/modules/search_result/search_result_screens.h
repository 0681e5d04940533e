#pragma once

void registerSearchResultScreens();
