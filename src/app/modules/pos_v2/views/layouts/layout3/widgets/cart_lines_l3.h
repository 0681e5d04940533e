#pragma once

class PosV2Controller;
class QWidget;
class TileGrid;

// The bill's lines as layout 3's small pages list them, one CartListItemTileL3 each with the
// product's picture, its name, the symbol and the line's unit price, and its quantity between
// minus and plus. A tap on a line opens its price sheet where `editPrice` says so; the scan view
// edits no prices.
TileGrid *cartLinesL3(PosV2Controller &controller, QWidget *page, bool editPrice);
