"""What content sources draw and compose with: palette, canvas, panels, animation builder and synthesiser."""
