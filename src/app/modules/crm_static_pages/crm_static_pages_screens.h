#pragma once

void registerCrmStaticPagesScreens();
