// Anchor for a precompiled header: a library needs one source.
