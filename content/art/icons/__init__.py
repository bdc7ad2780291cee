"""Icons, all on a grid of 64 with an ink outline."""
