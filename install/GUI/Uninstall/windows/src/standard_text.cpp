#include "windows/standard_text.h"

#include "engine/toolkit/wx_string.h"

wxIMPLEMENT_CLASS(StandardText, wxTextCtrl);

StandardText::StandardText(wxWindow* parent, wxWindowID id, const CStdString& text,
                           const wxPoint& position, const wxSize& size, long style)
    : wxTextCtrl(parent, id, ToWxString(text), position, size, style, wxDefaultValidator, "text") {}
