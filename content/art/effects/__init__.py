"""Slashes, sparks, auras and the other short-lived pictures of a battle."""
