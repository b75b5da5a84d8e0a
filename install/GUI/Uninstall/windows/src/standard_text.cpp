#include "windows/standard_text.h"

#include "windows/language_fonts.h"

wxIMPLEMENT_CLASS(StandardText, wxTextCtrl);

StandardText::StandardText(wxWindow* parent, wxWindowID id, const CStdString& text,
                           const wxPoint& position, const wxSize& size, long style)
    : wxTextCtrl(parent, id, LanguageText(text), position, size, style, wxDefaultValidator,
                 "text") {}
