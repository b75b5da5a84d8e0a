/*
 * Draws a choice cell as text with a drop-down button at its right end. The button's lines and
 * arrow are all placed from s, the side of its square, and from its corner at bx, by.
 */
#include "windows/grid_cell_choice_renderer.h"

#include <algorithm>

#include <windows.h>

#include "describe/gui_properties.h"

void GridCellChoiceRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                                  int row, int column, bool isSelected) {
  wxGridCellRenderer::Draw(grid, attr, dc, rect, row, column, isSelected);
  // A cell of 100 by 20 gives s = 18, with the button 80 pixels from the left edge; a cell under 2
  // pixels gives 0, not a negative side.
  const int s = std::max(0, std::min(rect.width, rect.height) - 2);
  const int bx = rect.x + rect.width - s - 2;
  const int by = rect.y + 1;

  SetTextColoursAndFont(grid, attr, dc, isSelected);
  int horizontal = wxALIGN_LEFT, vertical = wxALIGN_TOP;
  attr.GetAlignment(&horizontal, &vertical);
  wxRect text = rect;
  // Keeps the text from running under the button.
  text.width -= s + 2;
  text.Deflate(1);
  grid.DrawTextRectangle(dc, grid.GetCellValue(row, column), text, horizontal, vertical);
  if (s < 4) return;

  const wxColour face = SystemColour(COLOR_BTNFACE);
  const wxColour edge = SystemColour(COLOR_BTNTEXT);
  dc.SetBrush(wxBrush(face));
  dc.SetPen(wxPen(face));
  dc.DrawRectangle(bx, by, s, s);
  dc.SetPen(wxPen(edge));
  dc.DrawLine(bx, by + s - 1, bx + s - 1, by + s - 1);
  dc.DrawLine(bx + s - 1, by + s - 1, bx + s - 1, by - 1);
  dc.SetPen(wxPen(SystemColour(COLOR_BTNSHADOW)));
  dc.DrawLine(bx + 1, by + s - 2, bx + s - 2, by + s - 2);
  dc.DrawLine(bx + s - 2, by + s - 2, bx + s - 2, by);
  dc.SetPen(wxPen(SystemColour(COLOR_BTNHIGHLIGHT)));
  dc.DrawLine(bx + s - 3, by + 1, bx + 1, by + 1);
  dc.DrawLine(bx + 1, by + 1, bx + 1, by + s - 2);
  // The arrow is 7 pixels wide and 4 high: for s = 18 it starts at (bx + 5, by + 7) with its tip
  // at (bx + 8, by + 10).
  const int ax = bx + (s - 7) / 2;
  const int ay = by + (s - 4) / 2;
  const wxPoint arrow[] = {{ax, ay}, {ax + 6, ay}, {ax + 3, ay + 3}};
  dc.SetBrush(wxBrush(edge));
  dc.SetPen(wxPen(edge));
  dc.DrawPolygon(3, arrow);
}

wxGridCellRenderer* GridCellChoiceRenderer::Clone() const {
  return new GridCellChoiceRenderer;
}
