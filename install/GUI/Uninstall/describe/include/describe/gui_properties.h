// The property set of one GUI description element: the values its property elements give
// (position, size, styles, colours, captions, images, list and file settings) and the table
// of style names that STYLE, EXSTYLE, MODE and image extensions are looked up in.
#pragma once

#include <cstdint>
#include <map>

#include <wx/colour.h>

#include "engine/foundation/std_string.h"

// What "Parsing GUI elements: " lines of the description's problems begin with.
inline constexpr const char kParsingPrefix[] = "Parsing GUI elements: ";
// Writes one such line to the debug log.
void LogParsingProblem(const CStdString& text);

struct GuiPoint {
  int x = 0;
  int y = 0;
  bool operator==(const GuiPoint&) const = default;
};

struct GuiRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const GuiRect&) const = default;
};

// The toolkit's default position and size, and its default frame style.
inline constexpr int kDefaultCoord = -1;
inline constexpr std::int32_t kDefaultFrameStyle = 0x20400E40;

class GuiProperties {
 public:
  // Colour kinds of SetColour, text kinds of SetCaption and image kinds of SetButtonImage.
  enum ColourKind {
    kBackground,
    kForeground,
    kButtonFace,
    kButtonFocus,
    kButtonShadow,
    kButtonOutline
  };
  enum TextKind { kTitle, kCaption, kSelected, kClicked, kSelectedClicked, kDisabled };
  enum ImageKind { kUpImage, kDownImage, kDisabledImage, kFocusImage };

  GuiProperties();

  // The values before an element's properties are applied; the main frame's style is the
  // default frame style, every other element's -1 (none given). The disabled caption, the
  // file, function, wildcard and image-folder fields and the list size are left alone.
  void Reset(bool main);

  // False, with its line, for fewer than two numbers.
  bool SetPosition(const CStdString& value);
  void SetSize(const CStdString& value);
  void SetButtonTextPosition(const CStdString& value);
  void SetButtonFocusRect(const CStdString& value);
  void SetColour(int kind, const CStdString& value);
  void SetCaption(int kind, const CStdString& value);
  void SetMaxSize(const CStdString& value);
  void SetSashPosition(const CStdString& value);
  void SetStyle(const CStdString& value);
  void SetExStyle(const CStdString& value);
  bool SetMode(const CStdString& value);
  // Pictures from the image folder, text files from the configuration or language folder.
  bool SetImage(const CStdString& value);
  void SetButtonImage(int kind, const CStdString& value);
  bool LoadTextFile(const CStdString& value);

  wxColour GetBackgroundColour() const { return backgroundColour; }
  wxColour GetForegroundColour() const { return foregroundColour; }
  wxColour GetButtonFaceColour() const { return buttonFaceColour; }
  wxColour GetButtonFocusColour() const { return buttonFocusColour; }
  wxColour GetButtonShadowColour() const { return buttonShadowColour; }
  wxColour GetButtonOutlineColour() const { return buttonOutlineColour; }

  // The table's value of a name, or false; names are upper case.
  bool FindStyleName(const CStdString& name, std::int32_t& value) const;

  CStdString disabledImage;
  CStdString downImage;
  CStdString upImage;
  CStdString focusImage;
  GuiPoint buttonTextPosition;
  GuiRect buttonFocusRect;
  CStdString title;
  wxColour backgroundColour;
  wxColour foregroundColour;
  GuiPoint position;
  GuiPoint size;  // x the width, y the height
  std::int32_t style = 0;
  std::int32_t exStyle = 0;
  CStdString imagePath;
  std::int32_t imageType = 0;
  CStdString caption;
  CStdString selectedCaption;
  CStdString clickedCaption;
  CStdString selectedClickedCaption;
  CStdString disabledCaption;
  int sashPosition = 0;
  int mode = 0;
  CStdString fileName;
  CStdString function;
  CStdString functionParms;
  CStdString wildcard;
  bool forceHtml = false;
  bool mouseOverFocus = false;
  int maxSize = 0;
  CStdString imageDir;
  CStdString imageException;
  int listSize = 0;
  wxColour buttonFaceColour;
  wxColour buttonFocusColour;
  wxColour buttonShadowColour;
  wxColour buttonOutlineColour;
  CStdString mask;
  bool focusDotOnly = false;
  bool skipHighlight = false;
  // Upper-case names, compared byte by byte; a name entered twice keeps its first value.
  std::map<CStdString, std::int32_t> styleNames;

 private:
  void BuildStyleNames();
  std::int32_t styleList(const CStdString& value) const;
};

// A Windows system colour (GetSysColor) as the toolkit's colour.
wxColour SystemColour(int index);
