"""Figures that do not stand on two legs."""
