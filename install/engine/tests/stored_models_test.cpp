// A stored model list checked against the INF files found: which copy of an INF is chosen,
// which paths are stored and which names are cleared.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drivers_test_util.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/drivers/inf_file_list.h"

namespace {

using drivers_test::LoadLanguage;
using drivers_test::ReadText;
using drivers_test::SectionText;
using engine_test::MachineWithLog;

// The tests load a model list as INI text, hand it over with a list of INF paths and compare the
// sections afterwards as text. None of those INF files is created, so the choice rests on the
// folder and file names in the paths. FindInf picks one copy of a file for an operating system;
// ReconcileStoredModels stores the paths of INFs that are found and clears the entries of those
// that are not. ListOf keeps the order of its paths, because that order decides between copies of
// equal rank.
InfFileList ListOf(const std::vector<const char*>& paths) {
  InfFileList infs;
  for (const char* path : paths) infs.push_back(PathObject(path));
  return infs;
}

// The language has to be loaded before a test runs, since a folder named after it raises the rank
// of the INF copy inside.
class StoredModelsTest : public ::testing::Test {
 protected:
  // The language files' "%LANG%" is "English".
  StoredModelsTest() { LoadLanguage(m_, "en", "English"); }
  MachineWithLog m_;
};

TEST_F(StoredModelsTest, TheCopyOfAnInfChosen) {
  const char kOs2K[] = "C:\\Drv\\WIN_2000\\m.inf";
  const char kNeutral[] = "C:\\Drv\\Neutral\\m.inf";
  const char kLanguage[] = "C:\\Drv\\English\\M.INF";
  const char kOsX64[] = "C:\\Drv\\X64\\m.inf";
  const char kBoth[] = "C:\\Drv\\English\\X64\\m.inf";
  // A copy in both the language folder and the system folder beats a copy in one of them, and that
  // beats a neutral one. Between equals the later in the list wins. The system codes stand for
  // folder names: 2K matches WIN_2000, NT matches WIN_NT.40 and 95 matches Win_9x. M.INF shows
  // that file names match without regard to case.
  struct {
    std::vector<const char*> list;
    const char* os;
    const char* chosen;
  } cases[] = {
      {{kNeutral, kOs2K}, "2K", kOs2K},
      {{kOs2K, kNeutral}, "2K", kOs2K},
      // The OS copy first: the language copy; the language copy first: the OS copy.
      {{kOsX64, kLanguage}, "X64", kLanguage},
      {{kLanguage, kOsX64}, "X64", kOsX64},
      {{kNeutral, kBoth, kOsX64}, "X64", kBoth},
      {{kNeutral, "C:\\Drv\\WIN_NT.40\\m.inf"}, "NT", "C:\\Drv\\WIN_NT.40\\m.inf"},
      {{kNeutral, "C:\\Drv\\Win_9x\\m.inf"}, "95", "C:\\Drv\\Win_9x\\m.inf"},
      {{kNeutral, "C:\\Drv\\other.inf"}, "2K", kNeutral},
  };
  for (const auto& c : cases) {
    // A new object for each row keeps an earlier answer from passing for this one.
    PathObject chosen;
    EXPECT_TRUE(ListOf(c.list).FindInf("m.inf", c.os, chosen)) << c.chosen;
    EXPECT_EQ(chosen.GetFullPath(), c.chosen) << c.os;
  }
  PathObject untouched("C:\\Before\\x.inf");
  // Without a match the output argument keeps its old value, so callers have to look at the result
  // first.
  EXPECT_FALSE(ListOf({kNeutral, kOs2K}).FindInf("x.inf", "2K", untouched));
  EXPECT_EQ(untouched.GetFullPath(), "C:\\Before\\x.inf");
  EXPECT_FALSE(InfFileList().FindInf("m.inf", "2K", untouched));
}

TEST_F(StoredModelsTest, FoundInfsGetTheirPathsAndMissingOnesLoseTheirNames) {
  // The list also holds an empty manufacturer, one without a section and a model without a
  // section; the walk passes over all three.
  const std::string kList =
      "[Manufacturer]\n1=Acme\n2=\n3=Nobody\n[Acme]\n1=Both\n2=PclOnly\n3=Neither\n4=Unlisted\n"
      "[Both]\nStreams=PCL,PS\nPCLInf.2K=pcl.inf\nPSInf.2K=ps.inf\nPCLName=Both PCL\n"
      "PSName=Both PS\n"
      "[PclOnly]\nPCLInf.2K=pcl.inf\nPSInf.2K=gone.inf\nPCLName=P PCL\nPCL6Name=P PCL6\n"
      "PCL5Name=P PCL5\nPSName=P PS\n"
      "[Neither]\nPCLInf.2K=gone.inf\nPSInf.X64=gone.inf\nXLInf.2K=pcl.inf\nPCLName=N PCL\n"
      "pcl6name=N PCL6\nPSName=N PS\nOther=kept\n";
  IniFile target;
  ReadText(m_, target, kList);
  // pcl.inf is there twice, so the copy for 2K must be chosen over the neutral one. gone.inf is
  // not in the list.
  DriversIni::ReconcileStoredModels(
      target, ListOf({"C:\\Drv\\Neutral\\pcl.inf", "C:\\Drv\\WIN_2000\\pcl.inf",
                      "C:\\Drv\\WIN_2000\\ps.inf"}));
  // Path keys are new and go to the end of the section; existing lines keep their order.
  EXPECT_EQ(SectionText(target, "Both"),
            "Streams=PCL,PS\nPCLInf.2K=pcl.inf\nPSInf.2K=ps.inf\nPCLName=Both PCL\n"
            "PSName=Both PS\nPCLInfPath.2K=C:\\Drv\\WIN_2000\\pcl.inf\n"
            "PSInfPath.2K=C:\\Drv\\WIN_2000\\ps.inf\n");
  // Each stream is judged by itself: ps.inf's counterpart gone.inf is missing, so the PS name is
  // emptied while all three PCL names stay. Keys remain with an empty value and are not removed.
  EXPECT_EQ(SectionText(target, "PclOnly"),
            "PCLInf.2K=pcl.inf\nPSInf.2K=\nPCLName=P PCL\nPCL6Name=P PCL6\nPCL5Name=P PCL5\n"
            "PSName=\nPCLInfPath.2K=C:\\Drv\\WIN_2000\\pcl.inf\n");
  // An INF key of another stream finds its file but sets no flag and no path.
  EXPECT_EQ(SectionText(target, "Neither"),
            "PCLInf.2K=\nPSInf.X64=\nXLInf.2K=pcl.inf\nPCLName=\npcl6name=\nPSName=\n"
            "Other=kept\n");
}

TEST_F(StoredModelsTest, AStoredPathOfThisLanguageStays) {
  IniFile target;
  ReadText(m_, target,
           "[Printer]\n1=M\n[M]\nPCLInf.X64=m.inf\nPCLInfPath.X64=C:\\Old\\english\\m.inf\n"
           "PSInf.X64=m.inf\nPSInfPath.X64=C:\\Old\\m.inf\n");
  DriversIni::ReconcileStoredModels(target, ListOf({"C:\\Drv\\X64\\m.inf"}));
  // The stored path has a folder named after the current language, compared without regard to
  // case, so it outlasts the copy in the list. The PS path below has no such folder and is
  // replaced.
  EXPECT_EQ(target.GetValue("M", "PCLInfPath.X64"), "C:\\Old\\english\\m.inf");
  EXPECT_EQ(target.GetValue("M", "PSInfPath.X64"), "C:\\Drv\\X64\\m.inf");
}

TEST_F(StoredModelsTest, ListsWithoutManufacturersOrSections) {
  // In the second and third rows no manufacturer section leads to model M, so its missing INF goes
  // unnoticed and the section stays as it was. In the last row M comes after the entry that adds a
  // key to the list being walked, so its cleared INF shows that the walk went on.
  struct {
    const char* text;
    const char* model;
    const char* after;
  } cases[] = {
      // Without [Manufacturer] the manufacturer is "Printer".
      {"[Printer]\n1=M\n[M]\nPCLInf.2K=gone.inf\nPCLName=x\n", "M", "PCLInf.2K=\nPCLName=\n"},
      {"[Other]\n1=M\n[M]\nPCLInf.2K=gone.inf\n", "M", "PCLInf.2K=gone.inf\n"},
      {"[Manufacturer]\n1=Acme\n[M]\nPCLInf.2K=gone.inf\n", "M", "PCLInf.2K=gone.inf\n"},
      // A model listed under its own name gains a key while its list is walked.
      {"[Manufacturer]\n1=Self\n[Self]\n1=Self\nPCLInf.2K=m.inf\n2=M\n3=Other\n[M]\nPSInf.2K=gone."
       "inf\n",
       "M", "PSInf.2K=\n"},
  };
  for (const auto& c : cases) {
    IniFile target;
    ReadText(m_, target, c.text);
    DriversIni::ReconcileStoredModels(target, ListOf({"C:\\Drv\\m.inf"}));
    EXPECT_EQ(SectionText(target, c.model), c.after) << c.text;
  }
}

}  // namespace
