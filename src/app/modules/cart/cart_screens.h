#pragma once

void registerCartScreens();
