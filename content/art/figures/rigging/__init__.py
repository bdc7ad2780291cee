"""Bones, clips and the geometry that turns drawings into trimmed sprites."""
