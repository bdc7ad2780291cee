"""What every drawing shares: the palette, SVG shapes, the brush, and the build that turns topics into files."""
