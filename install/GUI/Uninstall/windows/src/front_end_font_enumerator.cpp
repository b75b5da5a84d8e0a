#include "windows/front_end_font_enumerator.h"

#include "engine/toolkit/wx_string.h"

namespace {

FrontEndFontEnumerator::FaceSource& TestSource() {
  static FrontEndFontEnumerator::FaceSource source;
  return source;
}

}  // namespace

void FrontEndFontEnumerator::SetFaceSourceForTest(FaceSource source) {
  TestSource() = std::move(source);
}

void FrontEndFontEnumerator::Enumerate(wxFontEncoding encoding) {
  if (TestSource()) {
    for (const CStdString& face : TestSource()(encoding)) faceNames.push_back(face);
    return;
  }
  // The toolkit lists faces of the system's own encoding only, and every face has it.
  EnumerateFacenames(wxFONTENCODING_SYSTEM, false);
}

bool FrontEndFontEnumerator::OnFacename(const wxString& facename) {
  faceNames.push_back(FromWxString(facename));
  return true;
}
