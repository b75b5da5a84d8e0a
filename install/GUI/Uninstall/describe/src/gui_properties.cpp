#include "describe/gui_properties.h"

#include <cstdlib>
#include <vector>

#include <windows.h>

#include "describe/control_geometry.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"

namespace {

// The comma-separated numbers of a value; blanks before each are dropped.
std::vector<CStdString> Numbers(const CStdString& value) {
  std::vector<CStdString> tokens;
  StringTokenizer(value.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(tokens);
  return tokens;
}

// As strtol reads a decimal number: leading blanks and a sign, up to the first other character.
int Number(const CStdString& text) {
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

const wxColour kBlack(0, 0, 0);
const wxColour kWhite(255, 255, 255);

}  // namespace

void LogParsingProblem(const CStdString& text) {
  GetDebugLog() << kParsingPrefix << text << std::endl;
}

wxColour SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

GuiProperties::GuiProperties() {
  BuildStyleNames();
}

void GuiProperties::Reset(bool main) {
  disabledImage.Empty();
  downImage.Empty();
  upImage.Empty();
  focusImage.Empty();
  buttonTextPosition = {};
  buttonFocusRect = {};
  title.Empty();
  backgroundColour = kBlack;
  foregroundColour = kWhite;
  position = {kDefaultCoord, kDefaultCoord};
  size = {kDefaultCoord, kDefaultCoord};
  style = main ? kDefaultFrameStyle : -1;
  exStyle = 0;
  imagePath.Empty();
  caption.Empty();
  selectedCaption.Empty();
  clickedCaption.Empty();
  selectedClickedCaption.Empty();
  sashPosition = 0;
  mode = -1;
  forceHtml = false;
  mouseOverFocus = false;
  maxSize = 0;
  buttonFaceColour = SystemColour(COLOR_BTNFACE);
  buttonFocusColour = SystemColour(COLOR_3DDKSHADOW);
  buttonShadowColour = SystemColour(COLOR_BTNSHADOW);
  buttonOutlineColour = SystemColour(COLOR_BTNHIGHLIGHT);
  mask.Empty();
  focusDotOnly = false;
  skipHighlight = false;
}

bool GuiProperties::SetPosition(const CStdString& value) {
  std::vector<CStdString> numbers = Numbers(value);
  if (numbers.size() < 2) {
    LogParsingProblem("Position property is not defined correctly.");
    return false;
  }
  position = {Number(numbers[0]), Number(numbers[1])};
  return true;
}

void GuiProperties::SetSize(const CStdString& value) {
  std::vector<CStdString> numbers = Numbers(value);
  if (numbers.size() < 2)
    size = {kDefaultCoord, kDefaultCoord};
  else
    size = {Number(numbers[0]), Number(numbers[1])};
}

void GuiProperties::SetButtonTextPosition(const CStdString& value) {
  std::vector<CStdString> numbers = Numbers(value);
  if (numbers.size() < 2) {
    LogParsingProblem("Button Text Position property is not defined correctly.");
    return;
  }
  buttonTextPosition = {Number(numbers[0]), Number(numbers[1])};
}

void GuiProperties::SetButtonFocusRect(const CStdString& value) {
  std::vector<CStdString> numbers = Numbers(value);
  if (numbers.size() < 4) {
    LogParsingProblem("Button Focus Rect property is not defined correctly.");
    return;
  }
  buttonFocusRect = {Number(numbers[0]), Number(numbers[1]), Number(numbers[2]),
                     Number(numbers[3])};
}

void GuiProperties::SetColour(int kind, const CStdString& value) {
  std::vector<CStdString> numbers = Numbers(value);
  wxColour colour;
  if (numbers.size() >= 3) {
    // Each part keeps its low eight bits: 300 is 44, -1 is 255.
    colour = wxColour(static_cast<unsigned char>(Number(numbers[0]) & 0xFF),
                      static_cast<unsigned char>(Number(numbers[1]) & 0xFF),
                      static_cast<unsigned char>(Number(numbers[2]) & 0xFF));
  } else {
    static const int kDefaults[] = {
        -1, -1, COLOR_BTNFACE, COLOR_HIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    if (kind == kBackground)
      colour = kBlack;
    else if (kind == kForeground)
      colour = kWhite;
    else if (kind >= kButtonFace && kind <= kButtonOutline)
      colour = SystemColour(kDefaults[kind]);
  }
  switch (kind) {
    case kBackground:
      backgroundColour = colour;
      break;
    case kForeground:
      foregroundColour = colour;
      break;
    case kButtonFace:
      buttonFaceColour = colour;
      break;
    case kButtonFocus:
      buttonFocusColour = colour;
      break;
    case kButtonShadow:
      buttonShadowColour = colour;
      break;
    case kButtonOutline:
      buttonOutlineColour = colour;
      break;
    default:
      break;
  }
}

void GuiProperties::SetCaption(int kind, const CStdString& value) {
  CStdString text = value;
  text.TrimLeft();
  text = ResolveText(text);
  switch (kind) {
    case kTitle:
      title = text;
      break;
    case kCaption:
      caption = text;
      break;
    case kSelected:
      selectedCaption = text;
      break;
    case kClicked:
      clickedCaption = text;
      break;
    case kSelectedClicked:
      selectedClickedCaption = text;
      break;
    case kDisabled:
      disabledCaption = text;
      break;
    default:
      break;
  }
}

void GuiProperties::SetMaxSize(const CStdString& value) {
  maxSize = Number(value);
}

void GuiProperties::SetSashPosition(const CStdString& value) {
  sashPosition = Number(value);
  const float factor = GetScreenDpiFactor();
  if (IsOutsideDpiBand(factor)) sashPosition = ScaleByFactor(sashPosition, factor);
}
