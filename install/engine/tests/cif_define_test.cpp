// The define table of a component information file: stored, built-in and mutable defines, the
// install folder, and references that cannot be resolved.
#include "engine/components/cif_define.h"

#include <gtest/gtest.h>

#include "cif_test_util.h"
#include "engine/foundation/built_in_variables.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/system_path.h"

namespace {

using cif_test::ReadCif;
using cif_test::Value;
using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

class CifDefineTest : public ::testing::Test {
 protected:
  // The product data is static and would otherwise give its key to the next test.
  ~CifDefineTest() override { ProductIni::Clear(); }
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper; the
  // calling test goes on.
  void SetProductKey(const char* key) {
    WriteHostFile(m_.host("Pkg/config/product.ini"),
                  std::string("[GENERAL]\nProductKey=") + key + "\n");
    ASSERT_TRUE(ProductIni::Read("C:\\Pkg\\config\\product.ini"));
  }
  MachineWithLog m_;
};

// Only INSTALL_DIR loses its trailing backslash, so that $INSTALL_DIR$\bin becomes C:\P\bin with a
// single one. OTHER keeps its own, and GetInstallDir gives the same shortened folder.
TEST_F(CifDefineTest, InstallDirLosesOneTrailingBackslash) {
  auto file = ReadCif(m_,
                      "[Defines]\nINSTALL_DIR=C:\\P\\\nOTHER=C:\\Q\\\n"
                      "[Comp]\nDir=$INSTALL_DIR$\\bin\nOther=$OTHER$\n");
  EXPECT_EQ(Value(*file, "Comp", "Dir", "Comp"), "C:\\P\\bin");
  EXPECT_EQ(Value(*file, "Comp", "Other", "Comp"), "C:\\Q\\");
  EXPECT_EQ(file->GetInstallDir("Comp"), "C:\\P");
}

TEST_F(CifDefineTest, CurrentComponentMakesADefineMutable) {
  CifDefine table(StringMap{{"BIN", "$CURRENT_COMP$\\bin"}}, nullptr);
  CStdString expression = "$CURRENT_COMP$\\bin";
  // Without a component the expression cannot be settled yet, so the call succeeds and leaves the
  // marker instead of a value.
  EXPECT_TRUE(table.getDefine("BIN", expression, ""));
  EXPECT_EQ(expression, kMutableDefine);
  CStdString value;
  // The table evaluates the define again for the component at hand, so one stored expression can
  // give each component its own value.
  EXPECT_TRUE(table.GetDefine("Parent.Child#First", "$BIN$", value));
  EXPECT_EQ(value, "First\\bin");

  auto file = ReadCif(m_,
                      "[Defines]\nBIN=$CURRENT_COMP$\\bin\nDEEP=<GetToken, $BIN$|x, 0, |>\n"
                      "[Comp]\nPath=$BIN$\nDeep=$DEEP$\nName=$CURRENT_COMP$\n");
  // The part after # names the component; without it the part after the last dot does, and without
  // a dot the whole text.
  struct Case {
    const char *component, *path, *name;
  } cases[] = {
      {"Parent.Child#First", "First\\bin", "First"},
      {"Parent.Child", "Child\\bin", "Child"},
      {"Solo", "Solo\\bin", "Solo"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Value(*file, "Comp", "Path", c.component), c.path) << c.component;
    // DEEP is mutable only through BIN. Once BIN is First\bin, token 0 of First\bin|x is that same
    // path, so the expected value is again the path.
    EXPECT_EQ(Value(*file, "Comp", "Deep", c.component), c.path) << c.component;
    EXPECT_EQ(Value(*file, "Comp", "Name", c.component), c.name) << c.component;
  }
  EXPECT_EQ(m_.Log(), "");
}

TEST_F(CifDefineTest, InstallDirWithoutOwnValue) {
  // The key becomes the last folder of the default below Program Files, used when neither the
  // defines nor the script give a folder.
  SetProductKey("Varo Suite");
  const std::string programFiles = GetSystemPath(SystemPath::kProgramFiles).GetDirectory();
  // For Parent.Child#One the script is asked for [Child], then [Parent], then [Install]. In the
  // second case [Child] exists but has no InstallDir, so the search moves on to [Parent].
  struct Case {
    const char* what;
    const char* script;  // null: no install-script file
    const char* installDir;
  } cases[] = {
      {"the innermost component",
       "[Child]\nInstallDir=C:\\Child\\\n[Parent]\nInstallDir=C:\\Parent\n"
       "[Install]\nInstallDir=C:\\All\n",
       "C:\\Child"},
      {"an outer component", "[Child]\nOther=1\n[Parent]\nInstallDir=C:\\Parent\n", "C:\\Parent"},
      {"the whole install", "[Install]\nInstallDir=C:\\All\\\n", "C:\\All"},
      {"a script without folders", "[Install]\nOther=1\n", nullptr},
      {"no script", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new script for each case keeps sections of the previous one from answering. It is declared
    // before the file that receives its address, so it also outlives it.
    IniFile script;
    if (c.script) {
      WriteHostFile(m_.host("Pkg/uninstall.isf"), c.script);
      ASSERT_TRUE(script.Read("C:\\Pkg\\uninstall.isf"));
    }
    auto file = ReadCif(m_, "[Defines]\nINSTALL_DIR=\n[Comp]\nDir=$INSTALL_DIR$\n",
                        c.script ? &script : nullptr);
    const std::string expected =
        c.installDir ? std::string(c.installDir) : programFiles + "\\Varo Suite";
    EXPECT_EQ(Value(*file, "Comp", "Dir", "Parent.Child#One"), expected);
    // The define and the direct question must agree on the folder.
    EXPECT_EQ(file->GetInstallDir("Parent.Child#One"), expected);
  }
}

TEST_F(CifDefineTest, SelfReferenceFailsInsteadOfOverflowing) {
  // The first file refers to itself directly, the second in a circle through another define and a
  // function call: A needs B, and B needs A for its token.
  const char* files[] = {
      "[Defines]\nA=$A$x\n[Comp]\nV=$A$\n",
      "[Defines]\nA=$B$x\nB=<GetToken, $A$, 0>\n[Comp]\nV=$A$\n",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    MachineWithLog m;
    auto file = ReadCif(m, text);  // InitDefines answers true all the same
    EXPECT_TRUE(file->DefinesReady());
    EXPECT_TRUE(m.LogHas(" -- could not be resolved for $"));
    // A define that could not be resolved is not replaced by empty text; its reference stays in
    // the value as written.
    EXPECT_EQ(Value(*file, "Comp", "V", "Comp"), "$A$");
  }
  // The exact message is checked for the direct case on a machine of its own. It quotes the
  // expression as written, without any of the added x.
  MachineWithLog m;
  ReadCif(m, files[0]);
  EXPECT_TRUE(m.LogHas(
      "CifDefine::resolveStrDefine: String define -- $A$x -- could not be resolved for $A$\r\n"));
}

// A define whose failure is not passed on (the install folder's own expression, read again as a
// built-in) and that names itself several times with added text doubles its work and its text at
// every level: the whole evaluation has a bound, not only each step.
TEST_F(CifDefineTest, SelfReferenceWithAddedTextIsBoundedAsAWhole) {
  // In the first file each level turns one reference into four, so three levels already make 64
  // references and the added letters besides. A limit on depth alone would not hold that growth.
  const char* files[] = {
      "[Defines]\nINSTALL_DIR=$INSTALL_DIR$$INSTALL_DIR$$INSTALL_DIR$$INSTALL_DIR$x\n"
      "[Comp]\nV=$INSTALL_DIR$\n",
      "[Defines]\nINSTALL_DIR=<GetToken, $INSTALL_DIR$$INSTALL_DIR$$INSTALL_DIR$x|y, 0, |>\n"
      "A=<ExistFile, $INSTALL_DIR$\\$INSTALL_DIR$>\n[Comp]\nV=$A$\nW=$INSTALL_DIR$\n",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    MachineWithLog m;
    auto file = ReadCif(m, text);
    EXPECT_LE(Value(*file, "Comp", "V", "Comp").size(), kMaxDefineText);
    EXPECT_LE(Value(*file, "Comp", "W", "Comp").size(), kMaxDefineText);
    EXPECT_LE(file->GetInstallDir("Comp").size(), kMaxDefineText);
    EXPECT_TRUE(m.LogHas(" -- could not be resolved for $INSTALL_DIR$"));
    // The messages quote the text being resolved, so the log could grow along with it and needs a
    // limit too.
    EXPECT_LT(m.Log().size(), 64u * 1024);
  }
}

// The built-in defines enter the table only after the file's own defines have all succeeded. BAD
// fails, so $WINDOWS_DIR$ has no value and becomes empty text.
TEST_F(CifDefineTest, AFailedDefineStoresNoBuiltInDefines) {
  auto file = ReadCif(m_,
                      "[Defines]\nBAD=<ReadReg, HKLM, Software\\None, V, StopOnFail>\n"
                      "[Comp]\nWin=$WINDOWS_DIR$\n");
  EXPECT_TRUE(m_.LogHas("<ReadReg> define function failed for(HKLM, Software\\None, V)"));
  EXPECT_EQ(Value(*file, "Comp", "Win", "Comp"), "");

  MachineWithLog m;
  // In a table that succeeds, the built-in value replaces a define of the same name: D:\Elsewhere
  // gives way to the real Windows folder.
  auto good = ReadCif(m, "[Defines]\nWINDOWS_DIR=D:\\Elsewhere\n[Comp]\nWin=$WINDOWS_DIR$\n");
  EXPECT_EQ(Value(*good, "Comp", "Win", "Comp"), "C:\\WINDOWS");
}

// Define expressions see every built-in variable; section values only the table.
TEST_F(CifDefineTest, WhichNamesAnswerWhere) {
  const std::string user = GetBuiltInVariable("USERNAME");
  // With an empty user name, Who and Direct would both be empty and the test could not tell them
  // apart.
  ASSERT_FALSE(user.empty());
  auto file = ReadCif(m_,
                      "[Defines]\nWHO=$USERNAME$\nGAP=a$NOPE$b\nSTRAY=50$ and $A$\nA=alpha\n"
                      "[Comp]\nWho=$WHO$\nDirect=$USERNAME$\nGap=$GAP$\nStray=$STRAY$\n"
                      "Pair=$A$$A$\nSingle=100$\nLoose=50$ and $A$\n");
  // Dollar signs pair up from the left. In "50$ and $A$" the first pair encloses " and ", an
  // unknown name that becomes empty, which leaves 50 and A$. A single dollar sign, as in 100$, has
  // no partner and stays.
  struct Case {
    const char* key;
    std::string value;
  } cases[] = {
      {"Who", user},          {"Direct", ""},     {"Gap", "ab"},     {"Stray", "50A$"},
      {"Pair", "alphaalpha"}, {"Single", "100$"}, {"Loose", "50A$"},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(*file, "Comp", c.key, "Comp"), c.value) << c.key;
}

// A value that brings its own reference back is not replaced without end.
TEST_F(CifDefineTest, ScriptFolderThatNamesItself) {
  IniFile script;
  // The defines have no INSTALL_DIR, so the folder comes from the script, and its value is the
  // very reference being resolved. DIR therefore fails, and $DIR$ stays in the section value.
  WriteHostFile(m_.host("Pkg/uninstall.isf"), "[Install]\nInstallDir=$INSTALL_DIR$\n");
  ASSERT_TRUE(script.Read("C:\\Pkg\\uninstall.isf"));
  auto file =
      ReadCif(m_, "[Defines]\nDIR=<GetToken, $INSTALL_DIR$, 0>\n[Comp]\nDir=$DIR$\n", &script);
  EXPECT_EQ(Value(*file, "Comp", "Dir", "Comp"), "$DIR$");
  EXPECT_TRUE(m_.LogHas(" -- could not be resolved for $INSTALL_DIR$"));
}

// Text references take the file's language while the table is built; commas in their texts
// are kept from splitting define function calls.
TEST_F(CifDefineTest, TextReferencesInTheFilesLanguage) {
  WriteHostFile(m_.host("Pkg/Config/NLS/en.nls"), "[Comp]\nTitle=Printer, Driver\n");
  WriteHostFile(m_.host("Pkg/Config/NLS/de.nls"), "[Comp]\nTitle=Drucker, Treiber\n");
  ASSERT_TRUE(NlsFile::InitializeFromFiles(PathObject("C:\\Pkg\\Config\\NLS\\x"), "en"));
  const char* text =
      "[Defines]\nWHOLE=%Comp.Title%\nPLAIN=The %Comp.Title%\n"
      "SECOND=<GetToken, %Comp.Title%|x, 0, |>\n"
      "[Comp]\nWhole=$WHOLE$\nPlain=$PLAIN$\nSecond=$SECOND$\nDirect=%Comp.Title%\n";
  // An empty language keeps the current one, en. The comma comes back as \, because a bare one
  // would split the call in SECOND: "Driver|x" would become the index and 0 the separator.
  struct Case {
    const char* language;
    const char* title;
  } cases[] = {{"", "Printer\\, Driver"}, {"de", "Drucker\\, Treiber"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    engine_test::WriteHostFile(m_.host("Pkg/Config/comp.cif"), text);
    // The file is set up step by step here because SetLanguage has to come after Read and before
    // InitDefines, which resolves the text references.
    CifFile file(true);
    ASSERT_TRUE(file.Read(cif_test::kCifPath));
    file.SetLanguage(c.language);
    ASSERT_TRUE(file.InitDefines(nullptr));
    // The language is shared by all text lookups, so the file's own language may apply only while
    // its table is built.
    EXPECT_EQ(NlsFile::GetLanguage(), "en");  // switched back
    EXPECT_EQ(Value(file, "Comp", "Whole", "Comp"), c.title);
    EXPECT_EQ(Value(file, "Comp", "Plain", "Comp"), std::string("The ") + c.title);
    EXPECT_EQ(Value(file, "Comp", "Second", "Comp"), c.title);
    EXPECT_EQ(Value(file, "Comp", "Direct", "Comp"), "%Comp.Title%");  // values keep them
  }
}

}  // namespace
