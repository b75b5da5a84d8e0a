// Fonts and text: CreateFont, TextOut, ExtTextOut, text extents and metrics, and DrawText's
// layout (alignment, word breaks, tabs, prefixes, ellipses, DT_CALCRECT).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gdi_objects.h"
#include "platform/testing/faults.h"
#include "text_engine.h"

namespace platform::gdi {
namespace {

// Draws and measures ANSI text on device contexts and creates the font objects that select its
// face. TextOutA and ExtTextOutA check their arguments and share TextOutCore, which measures,
// aligns, fills the background and then draws. DrawTextA first builds a list of lines (split,
// prefix-stripped, wrapped, shortened), then measures them, and only then opens the surface and
// paints, so a DT_CALCRECT call returns before any drawing. The font, colours, alignment,
// character spacing and current position come from the DC's state, and widths and metrics come
// from the text engine's cached Face, looked up from the selected font's LOGFONT.
const Face& FaceOfDC(const DC& dc) {
  return FaceOf(dc.state.font ? dc.state.font->logfont : DefaultFont()->logfont);
}

// A negative count means NUL-terminated text, and null text gives an empty view. The view borrows
// the caller's memory, so it must not outlive the call.
std::string_view Chars(LPCSTR text, int count) {
  if (!text) return {};
  if (count < 0) return std::string_view(text);
  return std::string_view(text, static_cast<size_t>(count));
}

// `r` is in surface coordinates; callers convert logical rectangles with ToSurface first.
void FillSurfaceRect(Drawing& drawing, const Rects& clip, const RECT& r, std::uint32_t pixel) {
  PaintClipped(drawing.surface(), clip, r, [&](int, int, std::uint32_t& p) { p = pixel; });
}

// Where TextOut puts the cell's top-left for the DC's alignment.
POINT AlignedOrigin(const DC& dc, const FaceMetrics& m, int x, int y, int width) {
  // TA_CENTER contains the TA_RIGHT bit and TA_BASELINE contains the TA_BOTTOM bit, so the wider
  // masks are compared whole and tested first; otherwise centred text would be treated as
  // right-aligned. With x = 100 and width 50, centred text starts at 75 and right-aligned text at
  // 50.
  UINT align = dc.state.text_align;
  if ((align & TA_CENTER) == TA_CENTER)
    x -= width / 2;
  else if (align & TA_RIGHT)
    x -= width;
  if ((align & TA_BASELINE) == TA_BASELINE)
    y -= m.ascent;
  else if (align & TA_BOTTOM)
    y -= m.height;
  return POINT{x, y};
}

// `dx`, when given, must hold one advance for each character of `text`. `rect` is in logical
// coordinates and matters only with ETO_OPAQUE or ETO_CLIPPED.
BOOL TextOutCore(HDC hdc, int x, int y, UINT options, const RECT* rect, std::string_view text,
                 const INT* dx) {
  Drawing drawing(hdc);
  // A DC with nothing to draw on still counts as success; only a missing DC makes the call fail.
  if (!drawing) return drawing.has_dc();
  DC& dc = drawing.dc();
  const Face& face = FaceOfDC(dc);
  const FaceMetrics& m = MetricsOf(face);
  // With TA_UPDATECP the caller's x and y are ignored, and text starts at the DC's current
  // position, which is moved on after drawing.
  bool update_cp = dc.state.text_align & TA_UPDATECP;
  if (update_cp) {
    x = dc.state.position.x;
    y = dc.state.position.y;
  }
  // Advances: given, or measured (each character's place is its prefix's width).
  std::vector<int> places;
  int width = 0;
  if (dx) {
    // Advances of 10, 12 and 8 give places 0, 10 and 22 and a total width of 30.
    for (size_t i = 0; i < text.size(); ++i) {
      places.push_back(width);
      width += dx[i];
    }
  } else {
    // The extra spacing is counted after each character, the last one included, as
    // GetTextExtentPoint32A does.
    width = TextWidth(face, text) + dc.state.char_extra * static_cast<int>(text.size());
  }
  POINT at = AlignedOrigin(dc, m, x, y, width);
  POINT s = dc.ToSurface(at.x, at.y);
  Rects clip = drawing.clip();
  std::uint32_t bk = ToPixel(dc, dc.state.bk_color);
  if (rect) {
    RECT r = dc.ToSurface(*rect);
    // The fill uses the clip as it was before ETO_CLIPPED narrows it; the text and its cell
    // background use the narrowed one.
    if (options & ETO_OPAQUE) FillSurfaceRect(drawing, clip, r, bk);
    if (options & ETO_CLIPPED) clip = IntersectRects(clip, r);
  }
  // An ETO_OPAQUE rectangle takes the place of the cell background, so text reaching outside that
  // rectangle gets no background there.
  if (dc.state.bk_mode == OPAQUE && !(rect && (options & ETO_OPAQUE)))
    FillSurfaceRect(drawing, clip, RECT{s.x, s.y, s.x + width, s.y + m.height}, bk);
  std::uint32_t color = ToPixel(dc, dc.state.text_color);
  if (dx) {
    for (size_t i = 0; i < text.size(); ++i)
      gdi::DrawText(drawing.surface(), clip, face, s.x + places[i], s.y, text.substr(i, 1), color);
  } else if (dc.state.char_extra) {
    int advance = 0;
    // Extra spacing has to go between characters, so they are drawn singly, each placed after the
    // widths and spacing of those before it.
    for (size_t i = 0; i < text.size(); ++i) {
      gdi::DrawText(drawing.surface(), clip, face, s.x + advance, s.y, text.substr(i, 1), color);
      advance += TextWidth(face, text.substr(i, 1)) + dc.state.char_extra;
    }
  } else {
    gdi::DrawText(drawing.surface(), clip, face, s.x, s.y, text, color);
  }
  SnapMono(drawing, RECT{s.x, s.y, s.x + width, s.y + m.height});
  // Only x moves. From position 100 with width 30, left-aligned text leaves 130 and right-aligned
  // text leaves 70, while centred text leaves the position alone.
  if (update_cp) {
    UINT align = dc.state.text_align;
    if ((align & TA_CENTER) != TA_CENTER)
      dc.state.position.x += (align & TA_RIGHT) ? -width : width;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// DrawText

struct Line {
  std::string text;
  // Counts bytes in `text` after the prefixes are removed; -1 means no underline.
  int underline = -1;  // index of the character with the prefix underline
};

// The stop distance in pixels. With DT_TABSTOP the character count is taken from bits 8 to 15 of
// the format, and zero falls back to 8. FaceOf keeps the average width at 1 or more, so the result
// is never zero and callers can divide by it.
int TabWidth(const FaceMetrics& m, UINT format) {
  int chars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xff) : 8;
  if (chars <= 0) chars = 8;
  return chars * m.ave_char_width;
}

// Width of a line, with tabs at their stops when expanded.
int LineWidth(const Face& face, const FaceMetrics& m, std::string_view text, UINT format) {
  if (!(format & DT_EXPANDTABS) || text.find('\t') == std::string_view::npos)
    return TextWidth(face, text);
  int tab = TabWidth(m, format), x = 0;
  size_t start = 0;
  while (true) {
    size_t t = text.find('\t', start);
    x += TextWidth(
        face, text.substr(start, t == std::string_view::npos ? std::string_view::npos : t - start));
    if (t == std::string_view::npos) break;
    // Moves to the next stop strictly to the right. With stops every 56 pixels, both 56 and 60 go
    // to 112, so a tab always takes up some width.
    x = (x / tab + 1) * tab;
    start = t + 1;
  }
  return x;
}

// Strips '&' prefixes: "&&" is one '&', "&x" underlines x.
Line StripPrefix(std::string_view text, UINT format) {
  Line line;
  if (format & DT_NOPREFIX) {
    line.text = std::string(text);
    return line;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        line.text += '&';
        ++i;
        continue;
      }
      // The index is taken before the character is appended, so "E&xit" becomes "Exit" with
      // underline 1. With several prefixes the last one wins, and a lone '&' at the end is
      // dropped.
      if (i + 1 < text.size()) line.underline = static_cast<int>(line.text.size());
      continue;
    }
    line.text += text[i];
  }
  // The markers are still removed from the text; only the underline is suppressed.
  if (format & DT_HIDEPREFIX) line.underline = -1;
  return line;
}

std::vector<Line> SplitLines(std::string_view text, UINT format) {
  std::vector<Line> lines;
  // Line breaks are not looked for here, so CR and LF stay in the text as ordinary characters.
  if (format & DT_SINGLELINE) {
    lines.push_back(StripPrefix(text, format));
    return lines;
  }
  size_t start = 0;
  // The loop runs one step past the last character so that the final segment is added too; empty
  // text therefore gives one empty line.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      lines.push_back(StripPrefix(text.substr(start, i - start), format));
      // CR LF is a single break. In "ab\r\ncd" the CR at 2 ends "ab", the LF is skipped and the
      // next line starts at 4.
      if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

// Breaks a line between words so that each piece fits `width` (a word wider than the
// rectangle stands alone, broken only for DT_EDITCONTROL).
std::vector<Line> WrapLine(const Face& face, const FaceMetrics& m, const Line& line, int width,
                           UINT format) {
  std::vector<Line> out;
  const std::string& t = line.text;
  size_t start = 0;
  while (true) {
    // The remainder fits, so it becomes the last piece. Underline indexes are rebased to the start
    // of the piece that holds the character.
    if (LineWidth(face, m, std::string_view(t).substr(start), format) <= width) {
      out.push_back(Line{t.substr(start), -1});
      if (line.underline >= static_cast<int>(start))
        out.back().underline = line.underline - static_cast<int>(start);
      break;
    }
    // The longest run of whole words that fits.
    size_t end = start, best = std::string::npos;
    // Tries one more word each time, measuring from the start of the piece. If "the quick" fits
    // but "the quick fox" does not, `best` ends at 9 and "fox" starts the next piece.
    while (end < t.size()) {
      size_t space = t.find(' ', end);
      size_t word_end = space == std::string::npos ? t.size() : space;
      if (LineWidth(face, m, std::string_view(t).substr(start, word_end - start), format) > width)
        break;
      best = word_end;
      if (space == std::string::npos) break;
      end = space + 1;
    }
    if (best == std::string::npos) {
      // Not even the first word fits.
      size_t space = t.find(' ', start);
      best = space == std::string::npos ? t.size() : space;
      if (format & DT_EDITCONTROL) {
        // Starts with one character already taken, so each piece consumes something and the outer
        // loop ends even when the width is zero.
        size_t n = start + 1;
        while (n < best && LineWidth(face, m, std::string_view(t).substr(start, n + 1 - start),
                                     format) <= width)
          ++n;
        best = n;
      }
    }
    Line piece{t.substr(start, best - start), -1};
    if (line.underline >= static_cast<int>(start) && line.underline < static_cast<int>(best))
      piece.underline = line.underline - static_cast<int>(start);
    out.push_back(piece);
    // Spaces at the break belong to neither piece, and trailing spaces alone do not create another
    // line.
    start = best;
    while (start < t.size() && t[start] == ' ') ++start;
    if (start >= t.size()) break;
  }
  return out;
}

// Drops characters from the end until the rest plus "..." fits. If nothing fits, the three dots
// remain, even when they are wider than `width`. An underline on a removed character is cleared,
// because its index would now point at a dot or past the end.
void Ellipsize(const Face& face, const FaceMetrics& m, Line& line, int width, UINT format) {
  if (LineWidth(face, m, line.text, format) <= width) return;
  std::string base = line.text;
  while (!base.empty() && LineWidth(face, m, base + "...", format) > width) base.pop_back();
  line.text = base + "...";
  if (line.underline >= static_cast<int>(base.size())) line.underline = -1;
}

// `x` and `top` are surface coordinates. The tab steps repeat those of LineWidth, so painted text
// ends where it was measured to end.
void DrawLine(Drawing& drawing, const Rects& clip, const Face& face, const FaceMetrics& m,
              const Line& line, int x, int top, UINT format, std::uint32_t color) {
  if (!(format & DT_EXPANDTABS) || line.text.find('\t') == std::string::npos) {
    // DT_PREFIXONLY skips the characters, but the underline below is still drawn.
    if (!(format & DT_PREFIXONLY))
      gdi::DrawText(drawing.surface(), clip, face, x, top, line.text, color);
  } else {
    int tab = TabWidth(m, format), advance = 0;
    size_t start = 0;
    std::string_view t = line.text;
    while (true) {
      size_t tpos = t.find('\t', start);
      std::string_view part =
          t.substr(start, tpos == std::string_view::npos ? std::string_view::npos : tpos - start);
      if (!(format & DT_PREFIXONLY))
        gdi::DrawText(drawing.surface(), clip, face, x + advance, top, part, color);
      advance += TextWidth(face, part);
      if (tpos == std::string_view::npos) break;
      advance = (advance / tab + 1) * tab;
      start = tpos + 1;
    }
  }
  if (line.underline >= 0 && line.underline < static_cast<int>(line.text.size())) {
    std::string_view t = line.text;
    // The underline spans the difference between the widths up to and through the character, so
    // tabs before it are accounted for. It is one pixel high.
    int from = LineWidth(face, m, t.substr(0, line.underline), format);
    int to = LineWidth(face, m, t.substr(0, line.underline + 1), format);
    int y = top + m.ascent + 1;
    FillSurfaceRect(drawing, clip, RECT{x + from, y, x + to, y + 1}, color);
  }
}

}  // namespace

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) {
  if (platform::TakeFault("CreateFontIndirectA")) return nullptr;
  if (!lplf) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto font = std::make_shared<Font>();
  font->logfont = *lplf;
  // The caller's name may fill the whole array; the forced terminator keeps the stored name a
  // valid C string.
  font->logfont.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(InsertObject(font));
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                         DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                         DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                         DWORD iPitchAndFamily, LPCSTR pszFaceName) {
  LOGFONTA lf{};
  lf.lfHeight = cHeight;
  lf.lfWidth = cWidth;
  lf.lfEscapement = cEscapement;
  lf.lfOrientation = cOrientation;
  lf.lfWeight = cWeight;
  lf.lfItalic = static_cast<BYTE>(bItalic);
  lf.lfUnderline = static_cast<BYTE>(bUnderline);
  lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
  lf.lfCharSet = static_cast<BYTE>(iCharSet);
  lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  lf.lfQuality = static_cast<BYTE>(iQuality);
  lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  // `lf` starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so the name stays terminated.
  // A null name leaves it empty, and FamilyFor then chooses by pitch and family.
  if (pszFaceName) std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  // Negative counts are refused here because Chars would read them as NUL-terminated text.
  if (c < 0 || (!lpString && c > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TextOutCore(hdc, x, y, 0, nullptr, Chars(lpString, c), nullptr);
}

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString,
                        UINT c, const INT* lpDx) {
  // Null text with a zero count is allowed, so a call can fill a rectangle with ETO_OPAQUE and
  // draw no characters.
  if (!lpString && c > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TextOutCore(hdc, x, y, options, lprect, Chars(lpString, static_cast<int>(c)), lpDx);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  if (!psizl || c < 0 || (!lpString && c > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const Face& face = FaceOfDC(*dc);
  // Five characters measuring 40 with a spacing of 2 give 50.
  psizl->cx = TextWidth(face, Chars(lpString, c)) + dc->state.char_extra * c;
  psizl->cy = MetricsOf(face).height;
  return TRUE;
}

BOOL WINAPI GetTextExtentPointA(HDC hdc, LPCSTR lpString, int c, LPSIZE lpsz) {
  return GetTextExtentPoint32A(hdc, lpString, c, lpsz);
}

BOOL WINAPI GetTextExtentExPointA(HDC hdc, LPCSTR lpszString, int cchString, int nMaxExtent,
                                  LPINT lpnFit, LPINT lpnDx, LPSIZE lpSize) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  if (cchString < 0 || (!lpszString && cchString > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const Face& face = FaceOfDC(*dc);
  std::string_view text = Chars(lpszString, cchString);
  int fit = 0;
  // Each step measures a whole prefix, so lpnDx receives running extents from the start of the
  // text, not single advances. `fit` ends as the longest prefix within nMaxExtent, and a negative
  // limit lets all characters fit.
  for (int i = 1; i <= cchString; ++i) {
    int w = TextWidth(face, text.substr(0, i)) + dc->state.char_extra * i;
    if (lpnDx) lpnDx[i - 1] = w;
    if (nMaxExtent < 0 || w <= nMaxExtent) fit = i;
  }
  if (lpnFit) *lpnFit = fit;
  if (lpSize) {
    lpSize->cx = TextWidth(face, text) + dc->state.char_extra * cchString;
    lpSize->cy = MetricsOf(face).height;
  }
  return TRUE;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  if (!lptm) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const LOGFONTA& lf = dc->state.font->logfont;
  const FaceMetrics& m = MetricsOf(FaceOfDC(*dc));
  *lptm = TEXTMETRICA{};
  lptm->tmHeight = m.height;
  lptm->tmAscent = m.ascent;
  lptm->tmDescent = m.descent;
  lptm->tmInternalLeading = m.internal_leading;
  lptm->tmExternalLeading = 0;
  lptm->tmAveCharWidth = m.ave_char_width;
  lptm->tmMaxCharWidth = m.max_char_width;
  // Matches FaceOf, which realises FW_DONTCARE as FW_NORMAL.
  lptm->tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
  lptm->tmDigitizedAspectX = 96;
  lptm->tmDigitizedAspectY = 96;
  lptm->tmFirstChar = 0x20;
  lptm->tmLastChar = 0xff;
  lptm->tmDefaultChar = 0x1f;
  lptm->tmBreakChar = 0x20;
  lptm->tmItalic = lf.lfItalic;
  lptm->tmUnderlined = lf.lfUnderline;
  lptm->tmStruckOut = lf.lfStrikeOut;
  // Low bit set means variable pitch in TEXTMETRIC, the opposite of its name.
  bool fixed = (lf.lfPitchAndFamily & 3) == FIXED_PITCH;
  lptm->tmPitchAndFamily = static_cast<BYTE>((lf.lfPitchAndFamily & 0xf0) | TMPF_TRUETYPE |
                                             TMPF_VECTOR | (fixed ? 0 : TMPF_FIXED_PITCH));
  lptm->tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
  return TRUE;
}

int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  const char* face = dc->state.font->logfont.lfFaceName;
  int length = static_cast<int>(strnlen(face, LF_FACESIZE));
  // A null buffer asks for the size needed, terminator included.
  if (!lpName) return length + 1;
  if (c <= 0) return 0;
  // Leaves room for the terminator: an 11-character name in an 8-byte buffer gives 7 characters
  // and a return value of 8.
  int n = std::min(length, c - 1);
  std::memcpy(lpName, face, static_cast<size_t>(n));
  lpName[n] = '\0';
  return n + 1;
}

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  if (!lprc || (!lpchText && cchText != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  std::string_view text = cchText < 0 ? std::string_view(lpchText)
                                      : std::string_view(lpchText, static_cast<size_t>(cchText));
  const Face& face = FaceOfDC(*dc);
  const FaceMetrics& m = MetricsOf(face);
  int line_height = m.height;
  RECT r = *lprc;
  // The subtraction is done in 64 bits so that extreme edges cannot overflow, and an inverted
  // rectangle counts as width 0.
  int width =
      static_cast<int>(std::clamp<long long>(static_cast<long long>(r.right) - r.left, 0, 1 << 30));

  std::vector<Line> lines;
  for (const Line& line : SplitLines(text, format)) {
    // DT_SINGLELINE overrides DT_WORDBREAK.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      for (Line& piece : WrapLine(face, m, line, width, format)) lines.push_back(std::move(piece));
    } else {
      lines.push_back(line);
    }
  }
  // Must come before the widths are taken, since alignment and DT_CALCRECT use the shortened text.
  if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))
    for (Line& line : lines) Ellipsize(face, m, line, width, format);

  int max_width = 0;
  // Runs parallel to `lines`; the paint loop reads both with the same index.
  std::vector<int> widths;
  for (const Line& line : lines) {
    widths.push_back(LineWidth(face, m, line.text, format));
    max_width = std::max(max_width, widths.back());
  }
  int total = line_height * static_cast<int>(lines.size());
  int top = r.top;
  // Vertical alignment applies to single lines only. A 16-pixel line in a rectangle from 10 to 50
  // is centred at 10 + (40 - 16) / 2 = 22.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = static_cast<int>(r.top + (static_cast<long long>(r.bottom) - r.top - line_height) / 2);
    else if (format & DT_BOTTOM)
      top = r.bottom - line_height;
  }
  // Only the right and bottom edges change, the left and top staying as anchors, and nothing is
  // painted.
  if (format & DT_CALCRECT) {
    lprc->right = lprc->left + max_width;
    lprc->bottom = lprc->top + total;
    return total;
  }

  Drawing drawing(hdc);
  // The layout height is still returned when the DC has nothing to draw on; 0 is kept for a
  // missing DC.
  if (!drawing) return drawing.has_dc() ? total : 0;
  Rects clip = drawing.clip();
  if (!(format & DT_NOCLIP)) clip = IntersectRects(clip, dc->ToSurface(r));
  std::uint32_t color = ToPixel(*dc, dc->state.text_color);
  std::uint32_t bk = ToPixel(*dc, dc->state.bk_color);
  for (size_t i = 0; i < lines.size(); ++i) {
    int x = r.left;
    if (format & DT_CENTER)
      x = r.left + (width - widths[i]) / 2;
    else if (format & DT_RIGHT)
      x = r.right - widths[i];
    POINT s = dc->ToSurface(x, top + line_height * static_cast<int>(i));
    // The background covers each line's own measured width, not the whole rectangle.
    if (dc->state.bk_mode == OPAQUE && !(format & DT_PREFIXONLY))
      FillSurfaceRect(drawing, clip, RECT{s.x, s.y, s.x + widths[i], s.y + line_height}, bk);
    DrawLine(drawing, clip, face, m, lines[i], s.x, s.y, format, color);
  }
  SnapMono(drawing, dc->ToSurface(r));
  // With these flags the result is the distance from the rectangle's top to the bottom of the
  // text: for the line centred at 22 above, 22 - 10 + 16 = 28.
  if (format & (DT_VCENTER | DT_BOTTOM)) return top - r.top + total;
  return total;
}

int WINAPI DrawTextExA(HDC hdc, LPSTR lpchText, int cchText, LPRECT lprc, UINT format,
                       void* lpdtp) {
  return DrawTextA(hdc, lpchText, cchText, lprc, format);
}

}  // extern "C"
