#pragma once

// The POS screen's controller for the route table.
void registerPosV2Screens();
