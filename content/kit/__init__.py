"""What content sources draw and compose with: palette, canvas, panels and the animation builder."""
