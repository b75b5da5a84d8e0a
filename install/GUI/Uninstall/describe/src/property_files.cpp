// The properties that name files: IMAGE and the four button images (pictures of the image
// folder, tested here and loaded when the controls are made) and TEXTFILE (a whole text file
// as the caption).
#include <windows.h>

#include "describe/config_folders.h"
#include "describe/gui_properties.h"
#include "describe/text_files.h"

namespace {

CStdString ExtensionOf(const CStdString& value) {
  const int point = value.ReverseFind('.');
  CStdString extension = point < 0 ? CStdString("BMP") : value.Mid(point + 1);
  return extension.MakeUpper();
}

bool FileFound(const CStdString& path) {
  WIN32_FIND_DATAA data{};
  HANDLE search = FindFirstFileA(path.c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

CStdString InImageFolder(const CStdString& value) {
  PathObject path = GetImageFolder();
  path.SetFileName(value.c_str());
  return path.GetFullPath();
}

}  // namespace

bool GuiProperties::SetImage(const CStdString& value) {
  const CStdString extension = ExtensionOf(value);
  std::int32_t type = 0;
  if (!FindStyleName(extension, type)) {
    LogParsingProblem("Image format not supported: " + extension + "(Filename: " + value + ")");
    return false;
  }
  imageType = type;
  imagePath = InImageFolder(value);
  if (FileFound(imagePath)) return true;
  LogParsingProblem("Image file not found: " + imagePath);
  imagePath.Empty();
  return false;
}

void GuiProperties::SetButtonImage(int kind, const CStdString& value) {
  const CStdString extension = ExtensionOf(value);
  std::int32_t type = 0;
  if (FindStyleName(extension, type))
    imageType = type;
  else
    LogParsingProblem("Image format not supported: " + extension + "(Filename: " + value + ")");
  const CStdString path = InImageFolder(value);
  if (!FileFound(path)) {
    LogParsingProblem("Image file not found: " + path);
    return;
  }
  switch (kind) {
    case kUpImage:
      upImage = path;
      break;
    case kDownImage:
      downImage = path;
      break;
    case kDisabledImage:
      disabledImage = path;
      break;
    case kFocusImage:
      focusImage = path;
      break;
    default:
      break;
  }
}

bool GuiProperties::LoadTextFile(const CStdString& value) {
  PathObject path(value);
  bool found = path.HasDirectory();
  if (!found) {
    path.SetFileName(value.c_str());
    found = FindFileInDirectories(
        path, {GetConfigFolder().GetDirectory(), GetLanguageFolder().GetDirectory()});
  }
  if (found) {
    caption.Empty();
    if (ReadTextFile(path, caption)) return true;
  }
  LogParsingProblem("Text file not found:" + value);
  return false;
}
