// Draws a grid's choice cell: its value beside a drop-down button drawn in system colours.
#pragma once

#include <wx/dc.h>
#include <wx/grid.h>

class GridCellChoiceRenderer : public wxGridCellStringRenderer {
 public:
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int column,
            bool isSelected) override;
  wxGridCellRenderer* Clone() const override;
};
