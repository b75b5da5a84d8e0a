// The define functions of component information files, and the forms of define expressions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <windows.h>

#include "engine/components/cif_define.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/system_path.h"
#include "engine_test_util.h"
#include "platform/modules.h"
#include "platform/version_record.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

// Keeps getDefine's return flag together with the text it leaves behind, because the two are
// independent: a call can succeed with an empty text, and a failed one can still leave text.
struct Result {
  bool ok;
  std::string value;
  // Compares flag and text in one step, so {true, ""} and {false, ""} are different results.
  bool operator==(const Result& other) const = default;
};

// GoogleTest finds this operator through the argument's namespace and prints mismatches with it.
// The quotes keep empty text and outer blanks visible.
std::ostream& operator<<(std::ostream& out, const Result& r) {
  return out << (r.ok ? "ok " : "failed ") << '"' << r.value << '"';
}

// An expression and what it evaluates to.
struct Case {
  const char* expression;
  Result result;
};

// getDefine edits its text argument in place, so the same string carries the expression in and the
// value out. The text is returned even on failure; callers that care only about the flag clear it
// themselves.
Result Eval(CifDefine& table, const char* expression, const char* component = "") {
  CStdString text = expression;
  const bool ok = table.getDefine("X", text, component);
  return {ok, text};
}

// Builds a new table for each call, so nothing stored by one expression can answer the next. The
// component stays empty, which the mutable cases below depend on.
Result Eval(const char* expression, IniFile* script = nullptr, const StringMap& defines = {}) {
  CifDefine table(defines, script);
  return Eval(table, expression);
}

TEST(CifDefineFunctionsTest, ExpressionForms) {
  // The value contains commas on purpose. Token 2 of x,y,z is z, which shows that $L$ still counts
  // as one parameter after it is replaced; splitting after the replacement would have made y the
  // index.
  const StringMap defines{{"L", "x,y,z"}};
  const Case cases[] = {
      {"<Foo, A, B>", {true, "Foo, A, B"}},
      {"<>", {true, ""}},
      {"<  GetToken, a|b|c, 1, | >", {true, "b"}},
      {"  <GetToken, a|b|c, 1, |>", {true, "b"}},
      {"<GetToken, a|b|c, 3, |>", {true, ""}},
      {"<GetToken, a|b|c, -1, |>", {true, ""}},
      {"<GetToken, a| b|c, 1, |>", {true, "b"}},
      {"<GetToken, $L$, 2>", {true, "z"}},  // no separator: commas
      {"<GetToken, , 0, |>", {true, ""}},
      {"<gettoken, a|b, x, |, ignored>", {true, "a"}},
      {"<SetLabel, 5.1, GTE:VER, 5.01>", {true, "TRUE"}},
      {"<SetLabel, a, LT, b>", {true, "FALSE"}},
      {"<SetLabel, a, FOO, b>", {true, "TRUE"}},
      {"plain $L$ text", {true, "plain x,y,z text"}},
      {"<ReadReg, HKLM>", {false, ""}},
      {"<ReadIni, a, b>", {false, ""}},
      {"<ExistFile>", {false, ""}},
      {"<VerifyHostName, a>", {false, ""}},
      {"<GetLanguageDir, a, b>", {false, ""}},
  };
  for (const Case& c : cases) {
    // A machine for each case, in place before the expression is evaluated.
    MachineWithLog m;
    Result r = Eval(c.expression, nullptr, defines);
    // Only the flag matters for a failed case here, so the leftover text is dropped before
    // comparing. The ReadReg cases do compare it.
    if (!r.ok) r.value.clear();
    EXPECT_EQ(r, c.result) << c.expression;
  }
  // A separate machine, so the exact log comparison sees the line of this single call and none
  // from the loop.
  MachineWithLog m;
  Eval("<ReadIni, a, b>");
  EXPECT_EQ(m.Log(),
            "CifDefine::getDefine: Wrong number of parms for <ReadIni> define function.\r\n");
}

// The fourth parameter decides what a missing value gives. SetOnFail answers with the fifth
// parameter, or with nothing if there is none; NoStopOnFail answers with empty text and ignores D;
// StopOnFail makes the call fail.
TEST(CifDefineFunctionsTest, ReadReg) {
  MachineWithLog m;
  ASSERT_TRUE(engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\X", "Name", "Value"));
  // A REG_DWORD has to come back as decimal text, so this number is expected as "42".
  const DWORD number = 42;
  ASSERT_TRUE(engine_test::SetRegValue(HKEY_LOCAL_MACHINE, "Software\\X", "Count", REG_DWORD,
                                       &number, sizeof(number)));
  const Case cases[] = {
      {"<ReadReg, HKLM, Software\\X, Name>", {true, "Value"}},
      {"<ReadReg, HKLM, Software\\X, Count, StopOnFail>", {true, "42"}},
      {"<ReadReg, HKLM, Software\\X, V, SetOnFail, D>", {true, "D"}},
      {"<ReadReg, HKLM, Software\\X, V, SetOnFail>", {true, ""}},
      {"<ReadReg, HKLM, Software\\X, V, NoStopOnFail, D>", {true, ""}},
      {"<ReadReg, HKLM, Software\\X, V, StopOnFail, D>",
       {false, "<ReadReg, HKLM, Software\\X, V, StopOnFail, D>"}},
  };
  // The text is compared for the failing case too: a failed call leaves the expression as it was
  // written.
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.result) << c.expression;
  // The message lists the root, key and value name only; the failure mode and the default D are
  // not part of it.
  EXPECT_TRUE(m.LogHas(
      "CifDefine::getDefine: <ReadReg> define function failed for(HKLM, Software\\X, V)\r\n"));
}

TEST(CifDefineFunctionsTest, ReadIniExistFileAndExistReg) {
  MachineWithLog m;
  WriteHostFile(m.host("Pkg/a.ini"), "[S]\nK=v\nEmpty=\n");
  ASSERT_TRUE(engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\X", "Name", "Value"));
  // An empty third parameter of ExistReg asks about the key alone, just as leaving it out does.
  // With a name, the value itself must exist: Name is there, Gone is not, although the key is the
  // same.
  const Case cases[] = {
      {"<ReadIni, C:\\Pkg\\a.ini, S, K>", {true, "v"}},
      {"<ReadIni, C:\\Pkg\\a.ini, S, Missing, NoStopOnFail>", {true, ""}},
      {"<ReadIni, C:\\Pkg\\none.ini, S, K>", {true, ""}},
      {"<ExistFile, C:\\Pkg\\a.ini>", {true, "TRUE"}},
      {"<ExistFile, C:\\Pkg\\b.ini>", {true, "FALSE"}},
      {"<ExistReg, HKLM, Software\\X>", {true, "TRUE"}},
      {"<ExistReg, HKLM, Software\\X, >", {true, "TRUE"}},
      {"<ExistReg, HKLM, Software\\X, Name>", {true, "TRUE"}},
      {"<ExistReg, HKLM, Software\\X, Gone>", {true, "FALSE"}},
      {"<ExistReg, HKLM, Software\\Y>", {true, "FALSE"}},
      {"<ReadFileVer, C:\\Pkg\\a.ini>", {true, ""}},
      {"<GetPrinterInfo, Model, InfFile>", {true, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.result) << c.expression;
  // A missing file, key, value or version without StopOnFail is an ordinary answer and logs
  // nothing. This has to be checked before the failing calls below add their lines.
  EXPECT_EQ(m.Log(), "");

  // The same kind of miss as above, but StopOnFail turns it into a failure with a log line.
  EXPECT_FALSE(Eval("<ReadIni, C:\\Pkg\\a.ini, S, Missing, StopOnFail>").ok);
  EXPECT_FALSE(Eval("<GetPrinterInfo, Model, Other, StopOnFail>").ok);
  // Both lines are compared exactly, including the blank before the parenthesis that the ReadIni
  // message has and the GetPrinterInfo message has not.
  EXPECT_EQ(m.Log(),
            "CifDefine::getDefine: <ReadIni> define function failed for (C:\\Pkg\\a.ini, S, "
            "Missing)\r\n"
            "CifDefine::getDefine: <GetPrinterInfo> define function failed for(Model, Other)\r\n");
}

// The INF file of a printer model and stream, from the package's driver inventory.
TEST(CifDefineFunctionsTest, PrinterInfFile) {
  MachineWithLog m;
  // The driver inventory is shared by the whole process, so whatever an earlier test loaded is
  // dropped first.
  DriversIni::Reset();
  WriteHostFile(m.host("Config/Drivers.ini"),
                "[Printer]\n1=M1\n[M1]\nStreams=PCL, PS\nDefaultDriver=PCL\nPCLName=M1 PCL\n"
                "PSName=M1 PS\nPCL.INF=m1.inf\nPS.INF=m1ps.inf\n");
  ASSERT_TRUE(DriversIni::Initialize("C:\\Config\\Drivers.ini"));
  const StringMap defines{{"STREAM", "PS"}};
  // Without a stream the model's DefaultDriver decides: PCL leads to PCL.INF and so to m1.inf.
  // With $STREAM$ replaced by PS the answer is m1ps.inf. The word InfFile is matched without
  // regard to case, and an unknown model gives empty text unless StopOnFail is set.
  const Case cases[] = {
      {"<GetPrinterInfo, M1, InfFile>", {true, "m1.inf"}},
      {"<GetPrinterInfo, M1, inffile, StopOnFail, $STREAM$>", {true, "m1ps.inf"}},
      {"<GetPrinterInfo, M2, InfFile, NoStopOnFail, PCL>", {true, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression, nullptr, defines), c.result);
  EXPECT_EQ(Eval("<GetPrinterInfo, M2, InfFile, StopOnFail>").ok, false);
  EXPECT_TRUE(m.LogHas("<GetPrinterInfo> define function failed for(M2, InfFile)"));
  // Leaves no inventory behind for later tests in the same process.
  DriversIni::Reset();
}

TEST(CifDefineFunctionsTest, FileVersion) {
  MachineWithLog m;
  WriteHostFile(m.host("Pkg/tool.dll"), "x");
  platform::version::VersionRecord record;
  // The commas of the version string come back as periods while the blanks stay, so "5, 1, 2600,
  // 0" is expected as "5. 1. 2600. 0".
  record.strings = {{"FileVersion", "5, 1, 2600, 0"}};
  ASSERT_EQ(platform::version::SetFileRecord("C:\\Pkg\\tool.dll", record), 0u);
  const StringMap defines{{"DIR", "C:\\Pkg"}};
  // The reference inside the path must be replaced before the file is looked up, or the record set
  // for the full path would not be found.
  EXPECT_EQ(Eval("<ReadFileVer, $DIR$\\tool.dll>", nullptr, defines),
            (Result{true, "5. 1. 2600. 0"}));
  // A file that does not exist has no version, which is an empty answer and not a failure.
  EXPECT_EQ(Eval("<ReadFileVer, C:\\Pkg\\none.dll>"), (Result{true, ""}));
}

TEST(CifDefineFunctionsTest, ReadIsf) {
  MachineWithLog m;
  IniFile script;
  script.SetValue("A", "K", "1");
  script.SetValue("B", "Other", "x");
  script.SetValue("C", "K", "2");
  script.SetValue("S", "X", "1");
  script.SetValue("S", "Y", "0");
  script.SetValue("S", "Z", "");
  script.SetValue("S", "W", " 00 ");
  // Sections are read from left to right and their values joined with |, so A|C gives 1|2. A
  // section without the key drops what was collected: A|B|C collects 1, loses it at B and ends
  // with 2. AllKeyNames leaves out Y (0) and Z (empty) but keeps W, since " 00 " is not the text
  // 0. AllKeys keeps the 0 and skips only the empty value.
  const Case cases[] = {
      {"<ReadIsf, A|B, K>", {true, ""}},  // B's miss clears A's value
      {"<ReadIsf, A|C, K>", {true, "1|2"}},
      {"<ReadIsf, A|B|C, K>", {true, "2"}},
      {"<ReadIsf, A|None|C, K>", {true, "2"}},
      {"<ReadIsf, S, AllKeyNames>", {true, "X|W"}},
      {"<ReadIsf, S, AllKeys>", {true, "1|0| 00 "}},
      {"<ReadIsf, B, AllKeyNames|x>", {true, ""}},
      {"<ReadIsf, A|B, K, StopOnFail>", {false, ""}},
      {"<ReadIsf, None, K, StopOnFail>", {false, ""}},
  };
  for (const Case& c : cases) {
    Result r = Eval(c.expression, &script);
    if (!r.ok) r.value.clear();
    EXPECT_EQ(r, c.result) << c.expression;
  }
  // The message names the section that missed, not the whole list: A|B is reported as B.
  EXPECT_TRUE(m.LogHas("CifDefine::getDefine: <ReadIsf> define function failed for (B, K)\r\n"));
  EXPECT_TRUE(m.LogHas("CifDefine::getDefine: <ReadIsf> define function failed for (None, K)\r\n"));
  // Without an install script nothing is read, whatever the parameters.
  EXPECT_EQ(Eval("<ReadIsf, A, K, StopOnFail>"), (Result{true, ""}));
  EXPECT_EQ(Eval("<ReadIsf>"), (Result{true, ""}));
}

// The filter of AllKeyNames must work the same for a script read from a file, where Z= is a key
// with an empty value, as for one filled through SetValue.
TEST(CifDefineFunctionsTest, AllKeyNamesOfSetKeys) {
  MachineWithLog m;
  WriteHostFile(m.host("Pkg/uninstall.isf"), "[S]\nX=1\nY=0\nZ=\n");
  IniFile script;
  ASSERT_TRUE(script.Read("C:\\Pkg\\uninstall.isf"));
  EXPECT_EQ(Eval("<ReadIsf, S, AllKeyNames>", &script), (Result{true, "X"}));
}

// Without a component, a parameter that needs one makes the whole call mutable.
TEST(CifDefineFunctionsTest, MutableParameters) {
  MachineWithLog m;
  // The reference stands in different positions, down to the last parameter of GetPrinterInfo
  // behind an empty one. In the VerifyHostName call the unknown $NOPE$ beside it does not change
  // the outcome.
  const char* mutableCalls[] = {
      "<ReadReg, HKLM, $CURRENT_COMP$, V>",
      "<ReadIni, $CURRENT_COMP$.ini, S, K>",
      "<ReadFileVer, $CURRENT_COMP$>",
      "<ExistFile, $CURRENT_COMP$>",
      "<ExistReg, HKLM, Software\\$CURRENT_COMP$>",
      "<SetLabel, $CURRENT_COMP$, EQ, x>",
      "<GetToken, $CURRENT_COMP$, 0>",
      "<GetPrinterInfo, M, InfFile, , $CURRENT_COMP$>",
      "<ShortName, $CURRENT_COMP$>",
      "<VerifyHostName, $CURRENT_COMP$, $NOPE$>",
  };
  // Being mutable counts as success: the flag is true and the marker replaces the entire call, not
  // just the parameter.
  for (const char* call : mutableCalls)
    EXPECT_EQ(Eval(call), (Result{true, kMutableDefine})) << call;

  // ReadIsf needs its own check with a script, since without one it answers with empty text before
  // the parameter matters.
  IniFile script;
  script.SetValue("S", "K", "v");
  EXPECT_EQ(Eval("<ReadIsf, $CURRENT_COMP$, K>", &script), (Result{true, kMutableDefine}));

  // The same reference with a component given is resolved at once. Outer.Inner yields its
  // innermost part Inner, and EQ then ignores case, so inner matches.
  CifDefine table({}, nullptr);
  EXPECT_EQ(Eval(table, "<GetToken, $CURRENT_COMP$|x, 0, |>", "Outer.Inner"),
            (Result{true, "Inner"}));
  EXPECT_EQ(Eval(table, "<SetLabel, $CURRENT_COMP$, EQ, inner>", "Outer.Inner"),
            (Result{true, "TRUE"}));
}

TEST(CifDefineFunctionsTest, ShortNameIsTheLongPath) {
  MachineWithLog m;
  WriteHostFile(m.host("Program Files/Long Folder/file.txt"), "x");
  EXPECT_EQ(Eval("<ShortName, C:\\Program Files\\Long Folder\\file.txt>"),
            (Result{true, "C:\\Program Files\\Long Folder\\file.txt"}));
  EXPECT_EQ(m.Log(), "");
  // When the path lookup fails, the call still succeeds and hands back the path it was given. Only
  // the log tells the two cases apart.
  EXPECT_EQ(Eval("<ShortName, C:\\Missing\\file.txt>"), (Result{true, "C:\\Missing\\file.txt"}));
  EXPECT_TRUE(m.LogHas("CifDefine::getDefine: GetShortPathName failed with code "));
}

TEST(CifDefineFunctionsTest, LanguageFolder) {
  struct Case {
    std::vector<std::string> folders;
    const char* chosen;
  } cases[] = {
      {{"de", "en", "fr"}, "en"},
      {{"fr", "de"}, "de"},
  };
  for (const Case& c : cases) {
    // A new machine for each case, because the en folder of the first case would otherwise decide
    // the second one too.
    MachineWithLog m;
    for (const std::string& folder : c.folders)
      WriteHostFile(m.host("Pkg/Docs/" + folder + "/readme.txt"), "x");
    // A plain file beside the folders must not be taken for a language.
    WriteHostFile(m.host("Pkg/Docs/file.txt"), "not a folder");
    EXPECT_EQ(Eval("<GetLanguageDir, C:\\Pkg\\Docs>"), (Result{true, c.chosen})) << c.chosen;
  }
}

// The resolver stand-in in the installation's shared folder, as the package installs it.
class VerifyHostNameTest : public ::testing::Test {
 protected:
  // The hosts are written in capitals and asked for in small letters, so matching has to ignore
  // case. Two names have chosen lengths, 32 and 41 characters, for the buffer tests. The machine
  // is initialised before the body runs, so the install root is looked up with it in place.
  VerifyHostNameTest()
      : m_("[Hosts]\nPRINTSRV=10.0.0.5\n"
           "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345=10.0.0.6\n"
           "A-VERY-LONG-HOST-NAME-OF-THE-PRINT-SERVER=10.0.0.7\n") {
    PathObject folder = GetSystemPath(SystemPath::kInstallRoot);
    folder.AppendDirectory("Common");
    folder.AppendDirectory("x64");
    folder_ = folder.GetDirectory();
  }
  // The host path of a Windows path on drive C.
  std::filesystem::path Host(const std::string& windows) const {
    // Cuts off the three characters of "C:\" without checking them, so the path must start with a
    // drive and a backslash: C:\Pkg\a becomes Pkg/a.
    std::string rest = windows.substr(3);
    for (char& c : rest)
      if (c == '\\') c = '/';
    return m_.host(rest);
  }
  // Puts a built module into the folder under a DLL name. Modules with different behaviour can
  // thus take the same default name, and a test picks one by its build name.
  void Install(const char* built, const char* name = "nethcp.dll") {
    const std::filesystem::path target = Host(folder_ + "\\" + name);
    // copy_file does not create missing folders, so they have to exist first.
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(
        std::filesystem::path(QVX_OUTSIDE_DIR) / (std::string(built) + ".so"), target,
        std::filesystem::copy_options::overwrite_existing);
  }
  MachineWithLog m_;
  std::string folder_;
};

TEST_F(VerifyHostNameTest, NameOfTheAddress) {
  // Host relies on this prefix when it cuts the path.
  ASSERT_EQ(folder_.substr(0, 3), "C:\\");
  Install("nethcp");
  // The address is turned into a name and compared with the first parameter. If they match, the
  // address is the answer; if not, as with other, the first parameter comes back unchanged.
  const Case cases[] = {
      {"<VerifyHostName, printsrv, 10.0.0.5>", {true, "10.0.0.5"}},
      {"<VerifyHostName, other, 10.0.0.5>", {true, "other"}},
      {"<VerifyHostName, printsrv, $NOPE$>", {true, "printsrv"}},  // no address
      // Longer than the first buffer: asked again with the size it needs.
      {"<VerifyHostName, a-very-long-host-name-of-the-print-server, 10.0.0.7>", {true, "10.0.0.7"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.result) << c.expression;
  // Neither a name that differs nor a missing address is logged; only the failed lookup below is.
  EXPECT_EQ(m_.Log(), "");

  // An address that is not among the hosts makes the lookup itself fail. The call still succeeds
  // with the given name, and the error code goes to the log.
  EXPECT_EQ(Eval("<VerifyHostName, printsrv, 10.9.9.9>"), (Result{true, "printsrv"}));
  EXPECT_EQ(m_.Log(), "ResolveHostName failed with error code : 11001\r\n");
}

// Nothing is installed here, so the search for *hcp.dll finds no file. The given name is still a
// valid answer, and the log names the folder searched.
TEST_F(VerifyHostNameTest, NoResolver) {
  EXPECT_EQ(Eval("<VerifyHostName, printsrv, 10.0.0.5>"), (Result{true, "printsrv"}));
  EXPECT_EQ(m_.Log(), "Can't locate *hcp.dll in : " + folder_ + "\r\n");
}

// The found file is loaded by its path; files of the same name along the search order are not.
TEST_F(VerifyHostNameTest, TheFoundFileIsLoaded) {
  Install("nethcp");
  // Puts unloadable files of the same name into the program folder and the system folder, which
  // LoadLibrary searches for a bare name.
  for (const std::string& other : {platform::modules::ProgramFolder() + "\\nethcp.dll",
                                   std::string("C:\\WINDOWS\\system32\\nethcp.dll")})
    WriteHostFile(Host(other), "not a module");
  // Proves that the two files really get in the way. If the bare name loaded the right module, the
  // last expectation would say nothing about loading by path.
  HMODULE bare = LoadLibraryA("nethcp.dll");
  EXPECT_EQ(bare, nullptr);  // the name alone finds another file first
  if (bare) FreeLibrary(bare);
  EXPECT_EQ(Eval("<VerifyHostName, printsrv, 10.0.0.5>"), (Result{true, "10.0.0.5"}));
}

// A resolver that fills the buffer to its end without a terminating zero.
TEST_F(VerifyHostNameTest, AnswerReadWithinItsBuffer) {
  Install("nethcp_unterminated");
  // The name has 32 characters. Getting the address back means that all of them were compared and
  // nothing behind the buffer was added to the name.
  EXPECT_EQ(Eval("<VerifyHostName, abcdefghijklmnopqrstuvwxyz012345, 10.0.0.6>"),
            (Result{true, "10.0.0.6"}));
  EXPECT_EQ(Eval("<VerifyHostName, printsrv, 10.0.0.5>"), (Result{true, "10.0.0.5"}));
}

TEST_F(VerifyHostNameTest, ModuleWithoutTheFunction) {
  // The name fits the pattern *hcp.dll, so the file is found, but its text cannot be loaded as a
  // module. The call falls back to the given name.
  WriteHostFile(Host(folder_ + "\\brokenhcp.dll"), "not a module");
  EXPECT_EQ(Eval("<VerifyHostName, printsrv, 10.0.0.5>"), (Result{true, "printsrv"}));
}

}  // namespace
