"""The items that are worn and wielded: four rarities and eight sets of each kind."""
