#pragma once

void registerHrmDepartmentsScreens();
