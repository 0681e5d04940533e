#pragma once

void registerAddNewAccountScreens();
