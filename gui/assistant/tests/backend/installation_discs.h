// The installation discs of the tests: two discs, each with its marker (IDO_CD1_FILENAME,
// IDO_CD2_FILENAME) and, below the path of each application it holds (IDO_BUNDLED_APPn_PATH),
// its language folders as the CD's makers leave them: English and German with the companion
// program as their installer, French hidden, Dutch compressed and Finnish a file; application 2
// also has the Korean installer in its Korean folder, and application 5 its installer in its
// path. The Korean installer's batch file is written where that installer would leave it.
#pragma once

#include <string>
#include <vector>

#include "backend_fixture.h"
#include "platform/testing/compressed_marks.h"

namespace backend_testing {

class InstallationDiscsTest : public BackendTest {
 protected:
  using BackendTest::BackendTest;

  // The applications' installers as the demo product names them, and their parameters.
  struct App {
    int n;
    const char* path;
    const char* name;
    const char* parameter;
  };
  static constexpr App kApps[] = {{1, "fax\\", "faxsetup.exe", " /quiet"},
                                  {2, "ocr\\", "setup.exe", " /lang:"},
                                  {3, "photo\\", "photosetup.exe", " /s"},
                                  {4, "centre\\", "centresetup.exe", " /s"},
                                  {5, "media\\", "mediasetup.exe", " /s"}};
  static constexpr const char* kInstallers[] = {"English", "German"};

  // Writes the disc of `marker` at `root` (ending in a backslash) with applications `apps`.
  static void WriteDisc(const std::string& root, const std::string& marker,
                        const std::vector<int>& apps) {
    WriteFile(root + marker, "");
    for (int n : apps) {
      const App& app = kApps[n - 1];
      const std::string base = root + app.path;
      if (n == 5) {
        InstallCompanion(base + app.name);
        continue;
      }
      for (const char* language : kInstallers) InstallCompanion(base + language + "\\" + app.name);
      WriteFile(base + "French\\" + app.name, "");
      ::SetFileAttributesA((base + "French").c_str(), FILE_ATTRIBUTE_HIDDEN);
      WriteFile(base + "Dutch\\" + app.name, "");
      platform::files::MarkCompressed(base + "Dutch", true);
      WriteFile(base + "Finnish", "a file, not a folder");
      if (n == 2) InstallCompanion(base + "hangul\\hangulscan.exe");
    }
  }
  // The batch file that the Korean installer leaves in `folder` for the back-end to run: it
  // writes its two arguments to ran.txt beside it and ends with 9.
  static void WriteKoreanBatch(const std::string& folder) {
    WriteFile(folder + "\\hangul.bat",
              "@echo off\r\necho %1 %~2>\"" + folder + "\\ran.txt\"\r\nexit /b 9\r\n");
  }
  // The command line of application n's installer on the disc at `root`, in `language`'s
  // folder.
  static std::string DiscLine(const std::string& root, int n, const std::string& language) {
    const App& app = kApps[n - 1];
    if (n == 5) return root + app.path + app.name + app.parameter;
    return root + app.path + language + "\\" + app.name + app.parameter;
  }
};

}  // namespace backend_testing
