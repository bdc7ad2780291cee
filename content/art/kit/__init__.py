"""The pieces that screens are built from: panels, buttons, bars and ornaments."""
