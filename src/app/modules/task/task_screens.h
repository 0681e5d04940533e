#pragma once

void registerTaskScreens();
