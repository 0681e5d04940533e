#pragma once

void registerRepairStatusScreens();
