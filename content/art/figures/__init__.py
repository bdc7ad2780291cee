"""The hero, the foes and the pets: jointed figures, their clips and their portraits."""
