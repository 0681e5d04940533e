#pragma once

void registerLeadDetailScreens();
