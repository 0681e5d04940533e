#pragma once

void registerCrmContactsScreens();
