// Collects the face names the system offers for an encoding, in the order it reports them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <wx/fontenc.h>
#include <wx/fontenum.h>

#include "engine/foundation/std_string.h"

class FrontEndFontEnumerator : public wxFontEnumerator {
 public:
  // Lists the faces for the encoding into faceNames. Pango's faces serve every encoding, so
  // on this toolkit every face is listed whatever the encoding.
  void Enumerate(wxFontEncoding encoding);
  bool OnFacename(const wxString& facename) override;

  std::vector<CStdString> faceNames;

  // The faces a test's system offers for an encoding instead of the toolkit's; none: the
  // toolkit's own again.
  using FaceSource = std::function<std::vector<CStdString>(wxFontEncoding)>;
  static void SetFaceSourceForTest(FaceSource source);
};
