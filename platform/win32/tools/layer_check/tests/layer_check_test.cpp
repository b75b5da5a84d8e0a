// The layer check over the objects of a small fixture (tests/fixture): what a layer may take
// from its declared layers, the library and a client, the headers it may include, and the
// reaches it names.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The built object of a fixture source ("base.cpp"), from the list the build writes.
std::string FixtureObject(const std::string& source) {
  std::ifstream in(QVX_LAYER_CHECK_FIXTURE_OBJECTS);
  for (std::string line; std::getline(in, line);) {
    // The name must match a whole last path component: "base.cpp" finds ".../base.cpp.o" but not
    // ".../database.cpp.o". The size test has to come first, since the unsigned subtraction would
    // otherwise wrap round on a short line and compare would throw.
    if (line.size() >= source.size() + 3 &&
        line.compare(line.size() - source.size() - 3, std::string::npos, "/" + source + ".o") == 0)
      return line;
  }
  // ADD_FAILURE marks the running test as failed but does not leave the function, so a value still
  // has to be returned.
  ADD_FAILURE() << "no object for " << source;
  return source;
}

// An object as the check names it: its path below its target's folder.
std::string Shown(const std::string& source) {
  const std::string object = FixtureObject(source);
  // Skips the five characters of ".dir/" and a "./" after them, so "x.dir/./base.cpp.o" gives
  // "base.cpp.o". This has to follow the same rule as Shown in layer_check.cpp, because expected
  // lines are compared whole with the program's output.
  size_t from = object.find(".dir/") + 5;
  if (object.compare(from, 2, "./") == 0) from += 2;
  return object.substr(from);
}

// `text` with each {source} replaced by the path of its object, each <source> by the object as
// the check names it, and $SOURCES by the fixture's folder.
std::string Filled(std::string text) {
  // Each round searches again from the start, through the path just put in as well, and the loop
  // ends once no opening bracket is left. Paths therefore must not hold "{" or "<", and each
  // opening bracket in a case needs its closing one.
  for (size_t open; (open = text.find_first_of("{<")) != std::string::npos;) {
    // In "object {base.cpp}" open is 7 and close is 16, so source takes the 8 characters between
    // them and the replacement covers 10, brackets included.
    const size_t close = text.find(text[open] == '{' ? '}' : '>', open);
    const std::string source = text.substr(open + 1, close - open - 1);
    text.replace(open, close - open + 1, text[open] == '{' ? FixtureObject(source) : Shown(source));
  }
  // Comes after the bracket loop, so the folder's path is not searched for brackets.
  for (size_t at; (at = text.find("$SOURCES")) != std::string::npos;)
    text.replace(at, 8, QVX_LAYER_CHECK_FIXTURE_SOURCES);
  return text;
}

// What one run of the program gave. exit_code stays -1 when the program could not be started, a
// value that no case expects. The set drops the order of the lines and any repeats.
struct Outcome {
  int exit_code = -1;
  std::set<std::string> lines;
};

// Runs the built program as a user would, through the shell, on a description written to a
// temporary file, and gathers what it prints on both streams.
Outcome Check(const std::string& description) {
  // The process id keeps test processes that run side by side apart. Cases within one process run
  // in turn and may use the same name.
  const fs::path file = fs::temp_directory_path() / ("layer_check_" + std::to_string(getpid()));
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the program opens it.
  std::ofstream(file) << Filled(description);
  // 2>&1 brings the error stream into the pipe as well; the MissingSource case expects a line that
  // the program writes there.
  const std::string command = std::string("'") + QVX_LAYER_CHECK_PROGRAM + "' --nm '" + QVX_NM +
                              "' '" + file.string() + "' 2>&1";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose gives a wait status, not the exit code, so the code has to be taken out with
  // WEXITSTATUS, and only after a normal exit. A shell ended by a signal counts as -1.
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) run.lines.insert(line);
  fs::remove(file);
  return run;
}

// One description and the result it must give. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores. The placeholders in description
// and lines stay unfilled until the test runs, so that a missing object is reported inside a test.
struct Case {
  const char* name;
  const char* what;
  std::string description;
  int exit_code;
  std::set<std::string> lines;
};

// googletest finds this function through the namespace of Case, so the two must stay together.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class LayerCheckTest : public ::testing::TestWithParam<Case> {};

// Compares the whole output, so a line too many fails just as a missing one does.
TEST_P(LayerCheckTest, NamesEachUndeclaredReach) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.what);
  Outcome run = Check(c.description);
  EXPECT_EQ(run.exit_code, c.exit_code);
  std::set<std::string> expected;
  // The expected lines go through Filled like the description, so both name the objects and
  // folders of this build.
  for (const std::string& line : c.lines) expected.insert(Filled(line));
  EXPECT_EQ(run.lines, expected);
}

// The first two cases differ in one declaration: with "layer top middle" top reaches middle and,
// through it, base; with "layer top base" middle is out of reach and fixture_middle becomes a
// fault. A case with faults also expects the "layer faults" line, whose number would show a
// repeated fault that the set of lines hides. In ClientInternals the four are one symbol and three
// includes. MissingSource expects the error alone, because the program prints its faults only
// after all units have been read.
INSTANTIATE_TEST_SUITE_P(
    Fixture, LayerCheckTest,
    ::testing::Values(
        Case{"DeclaredLayers",
             "declared layers and the layers they declare",
             "layer base\nobject {base.cpp}\n"
             "layer middle base\nobject {middle.cpp}\n"
             "layer top middle\nobject {top.cpp}\n"
             "library all\nobject {library.cpp}\n",
             0,
             {"the layers hold: 4 units, 4 objects"}},
        Case{"UndeclaredLayer",
             "a layer that calls a layer it does not declare",
             "layer base\nobject {base.cpp}\n"
             "layer middle base\nobject {middle.cpp}\n"
             "layer top base\nobject {top.cpp}\n",
             1,
             {"top reaches middle: fixture_middle (<top.cpp>)", "layer faults: 1"}},
        Case{"Cycle",
             "two layers that declare each other",
             "layer base middle\nobject {base.cpp}\n"
             "layer middle base\nobject {middle.cpp}\n",
             1,
             {"base declares middle, which reaches it again",
              "middle declares base, which reaches it again", "layer faults: 2"}},
        Case{"ReachUp",
             "a layer that calls up, to a layer above it and to the library",
             "layer base\nobject {base.cpp}\nobject {reach_up.cpp}\n"
             "layer middle base\nobject {middle.cpp}\n"
             "layer top middle\nobject {top.cpp}\n"
             "library all\nobject {library.cpp}\n",
             1,
             {"base reaches top: fixture_top (<reach_up.cpp>)",
              "base reaches all: fixture_library (<reach_up.cpp>)", "layer faults: 2"}},
        Case{"ClientInternals",
             "a client that takes internals and includes a header not named for it",
             "layer base\nobject {base.cpp}\n"
             "client user fixture::support\nobject {client.cpp}\n"
             "header platform/internal/allowed.h\n"
             "source $SOURCES/client_includes.txt\n",
             1,
             {"user reaches base: fixture::internals::Helper() (<client.cpp>)",
              "user includes platform/internal/reached.h ($SOURCES/client_includes.txt:3)",
              "user includes platform/indented.h ($SOURCES/client_includes.txt:4)",
              "user includes platform/angled.h ($SOURCES/client_includes.txt:5)",
              "layer faults: 4"}},
        Case{"LayerIncludes",
             "layers that include their own headers and those of the layers they reach",
             "layer base\nobject {base.cpp}\nheaders fixture/base/\n"
             "layer middle base\nobject {middle.cpp}\nheaders fixture/middle/\n"
             "layer top middle\nobject {top.cpp}\nheaders fixture/top/\n"
             "source $SOURCES/layer_includes.txt\n",
             0,
             {"the layers hold: 3 units, 3 objects"}},
        Case{"IncludeUp",
             "a layer that includes a header of a layer above it, naming that layer",
             "layer base\nobject {base.cpp}\nheaders fixture/base/\n"
             "source $SOURCES/base_includes.txt\n"
             "layer middle base\nobject {middle.cpp}\nheaders fixture/middle/\n"
             "layer top middle\nobject {top.cpp}\nheaders fixture/top/\n",
             1,
             {"base includes fixture/top/above.h, a header of top "
              "($SOURCES/base_includes.txt:4)",
              "layer faults: 1"}},
        Case{"MissingSource",
             "a layer source that cannot be read",
             "layer base\nobject {base.cpp}\nheaders fixture/base/\n"
             "source $SOURCES/no_such_file.txt\n",
             2,
             {"layer_check: cannot read $SOURCES/no_such_file.txt, a source of base"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
