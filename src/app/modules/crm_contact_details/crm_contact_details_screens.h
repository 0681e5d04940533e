#pragma once

void registerCrmContactDetailsScreens();
