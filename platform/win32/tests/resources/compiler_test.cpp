// The resource compiler as the build runs it: good scripts compile, and a malformed one fails
// with the file and line of the fault.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test has its own folder, dir_, for its scripts, headers and out.cpp; TearDown removes it
// whole.
class CompilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qvxrc.XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so pattern holds the real folder name
    // from here on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // compiler reads it.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // Runs qvxrc on `script` (written as test.rc); its exit code, with stderr in *errors.
  int Compile(const std::string& script, std::string* errors) {
    Write("test.rc", script);
    // The single quotes keep paths with spaces whole. popen reads standard output alone, so 2>&1
    // is what brings the messages into the pipe.
    std::string command = std::string("'") + QVX_RC_PROGRAM + "' -I '" + QVX_RC_INCLUDE + "' -o '" +
                          (dir_ / "out.cpp").string() + "' '" + (dir_ / "test.rc").string() +
                          "' 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return -1;
    errors->clear();
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof(buffer), p)) errors->append(buffer, n);
    // The loop above has read to the end of the output, so the program cannot be stuck on a full
    // pipe while pclose waits for it.
    int status = pclose(p);
    // An end by a signal gives -1, so a crash is not taken for the exit code 1 of a refused
    // script.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() {
    std::ifstream in(dir_ / "out.cpp", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
};

TEST_F(CompilerTest, AGoodScriptBecomesASourceWithTheSection) {
  // ID(2) and ID(3) in the script become 102 and 103 through this macro. The function declaration
  // is C and no script statement, and must be passed over.
  Write("ids.h",
        "#define IDS_A 1\n#define BASE 100\n#define ID(n) (BASE + n)\nint ignored(void);\n");
  Write("data.bin", "xyz");
  std::string errors;
  ASSERT_EQ(Compile("#include \"ids.h\"\n#include <windows.h>\n"
                    "#ifdef NOT_DEFINED\nthis is not a statement\n#else\n"
                    "STRINGTABLE BEGIN IDS_A, \"a\" END\n#endif\n"
                    "/* a comment\n over lines */ ID(2) RCDATA \"data.bin\" // trailing\n"
                    "ID(3) DIALOG 0, 0, 10, 10 BEGIN CONTROL \"x\", 1, \"SysListView32\", "
                    "WS_TABSTOP, 0, 0, 5, 5 END\n",
                    &errors),
            0)
      << errors;
  std::string out = Output();
  EXPECT_NE(out.find("section(\".qvxrsrc\")"), std::string::npos);
  EXPECT_NE(out.find("qvx_resources["), std::string::npos);
}

TEST_F(CompilerTest, AMalformedScriptFailsWithFileAndLine) {
  struct Case {
    const char* script;
    // Counted from 1. For a duplicate it is the line of the second one, 4 for the string id; for a
    // missing #endif it is the line of the opening #ifdef.
    int line;
    const char* message;
  } cases[] = {
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"OK\" 1, 0, 0, 5, 5\nEND\n", 3, "expected ','"},
      {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  FANCYBUTTON \"OK\", 1, 0, 0, 5, 5\nEND\n", 3,
       "unknown control statement 'FANCYBUTTON'"},
      {"STRINGTABLE\nBEGIN\n  1 \"one\"\n  1 \"again\"\nEND\n", 4, "duplicate string id 1"},
      {"STRINGTABLE\nBEGIN\n  1 \"never closed\n", 3, "unterminated string"},
      {"\n\nIDB_X BITMAP \"missing.bmp\"\n", 3, "cannot open file 'missing.bmp'"},
      {"1 DIALOG 0, 0, 10, 10\nSTYLE 0x80000000L | NO_SUCH_STYLE\nBEGIN\nEND\n", 2,
       "undefined symbol 'NO_SUCH_STYLE'"},
      {"#include \"nowhere.h\"\n", 1, "cannot find include file 'nowhere.h'"},
      {"#ifdef X\n1 RCDATA BEGIN 1 END\n", 1, "#if without #endif"},
      {"1 RCDATA\nBEGIN\n  1, 2\n", 3, "missing END"},
      {"1 RCDATA BEGIN 1 END\n1 RCDATA BEGIN 2 END\n", 2, "duplicate resource 1"},
      {"1 ACCELERATORS BEGIN END\n", 1, "ACCELERATORS resources are not supported"},
      {"\n1 VERSIONINFO\nFILEVERSION 1,0,0,0\nBEGIN\n  BLOCK StringFileInfo\nEND\n", 5,
       "expected a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string errors;
    EXPECT_EQ(Compile(c.script, &errors), 1);
    std::string where = (dir_ / "test.rc").string() + "(" + std::to_string(c.line) + "): ";
    // rfind from position 0 matches at the very start or nowhere, so the location must be the
    // first thing printed.
    EXPECT_EQ(errors.rfind(where, 0), 0u) << errors;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    // The rows share one folder, and none of them may leave an output file in it.
    EXPECT_FALSE(fs::exists(dir_ / "out.cpp"));
  }
}

TEST_F(CompilerTest, AHeaderMacroThatIsNoScriptTextFailsOnlyWhereUsed) {
  Write("odd.h", "#define ODD(x) x @ 1\n#define FINE 7\n");
  std::string errors;
  EXPECT_EQ(Compile("#include \"odd.h\"\nFINE RCDATA BEGIN 1 END\n", &errors), 0) << errors;
  EXPECT_EQ(Compile("#include \"odd.h\"\n\nODD(2) RCDATA BEGIN 1 END\n", &errors), 1);
  EXPECT_EQ(errors.rfind((dir_ / "test.rc").string() + "(3): macro ODD", 0), 0u) << errors;
}

TEST_F(CompilerTest, AFaultInAnIncludedHeaderNamesTheHeader) {
  Write("bad.h", "#define A 1\n#if A +\n#endif\n");
  std::string errors;
  EXPECT_EQ(Compile("#include \"bad.h\"\n", &errors), 1);
  EXPECT_EQ(errors.rfind((dir_ / "bad.h").string() + "(2): bad #if expression", 0), 0u) << errors;
}

}  // namespace

TEST_F(CompilerTest, AFolderIsNoScript) {
  fs::create_directories(dir_ / "folder.rc");
  // Compile would write a test.rc and pass that, so the command is built here with the folder in
  // its place.
  std::string command = std::string("'") + QVX_RC_PROGRAM + "' -o '" + (dir_ / "out.cpp").string() +
                        "' '" + (dir_ / "folder.rc").string() + "' 2>&1";
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string errors;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof(buffer), p)) errors.append(buffer, n);
  const int status = pclose(p);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << errors;
  EXPECT_NE(errors.find("is a folder"), std::string::npos) << errors;
  EXPECT_FALSE(fs::exists(dir_ / "out.cpp"));
}
