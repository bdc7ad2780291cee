"""The clothes, heads and weapons from which two-legged figures are dressed."""
