#pragma once

void registerAddHrmDepartmentScreens();
