// Anchor for the non-GUI precompiled header.
