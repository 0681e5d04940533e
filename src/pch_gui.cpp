// Anchor for the GUI precompiled header.
