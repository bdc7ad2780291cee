"""The battle maps."""
