#pragma once

void registerProjectsViewScreens();
