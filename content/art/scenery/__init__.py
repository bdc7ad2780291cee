"""Maps, the lobby and the other backdrops."""
