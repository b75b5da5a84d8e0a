// cmd.exe on the machine: batch files run through "cmd /C", with the commands the system's
// batch files use, and the exit codes their callers read.
#include <string>
#include <vector>

#include "programs_fixture.h"

namespace programs_test {
namespace {

// Puts CR LF after each line, the last one included.
std::string Batch(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class CmdTest : public ProgramsTest {};

// The batch ends with 3 only if the checks pass and `goto done` skips `:failed`. A failed check
// jumps to the label and gives 1; running on past `exit /b 3` would give 2.
TEST_F(CmdTest, BatchCleansUpJumpsRunsAProgramAndExitsWithItsCode) {
  InstallExitCode();
  Write("C:\\work\\keep.txt", "keep");
  Write("C:\\work\\a.tmp", "a");
  Write("C:\\work\\b.tmp", "b");
  Write("C:\\work\\locked.tmp", "r");
  SetFileAttributesA("C:\\work\\locked.tmp", FILE_ATTRIBUTE_READONLY);
  Write("C:\\work\\tree\\sub\\deep.txt", "d");
  Write("C:\\work\\tree\\top.txt", "t");
  // `if errorlevel N` holds for N or more, so the test for 8 followed by the negated test for 7
  // pins the program's code to exactly 7.
  Write(
      "C:\\work\\job.bat",
      Batch({"@echo off", "rem the clean-up of an uninstall", "set TARGET=C:\\work",
             "del /F /Q \"%TARGET%\\*.tmp\"", "rd /s /q \"%TARGET%\\tree\"",
             "if exist \"%TARGET%\\tree\" goto failed",
             "if not exist \"%TARGET%\\keep.txt\" goto failed", "md \"%TARGET%\\made\\deeper\"",
             "\"C:\\tools\\exit_code.exe\" 7 \"%TARGET%\\ran.txt\"", "if errorlevel 8 goto failed",
             "if not errorlevel 7 goto failed", "echo level=%ERRORLEVEL%>\"%TARGET%\\level.txt\"",
             "goto done", ":failed", "exit /b 1", ":done", "exit /b 3", "exit /b 2"}));

  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\job.bat\""), 3u);

  EXPECT_FALSE(Exists("C:\\work\\a.tmp"));
  EXPECT_FALSE(Exists("C:\\work\\b.tmp"));
  EXPECT_FALSE(Exists("C:\\work\\locked.tmp")) << "/F deletes read-only files";
  EXPECT_FALSE(Exists("C:\\work\\tree"));
  EXPECT_EQ(Read("C:\\work\\keep.txt"), "keep");
  EXPECT_TRUE(Exists("C:\\work\\made\\deeper"));
  // The program wrote down its own command line: the variable is expanded and the quotes are kept.
  EXPECT_EQ(Read("C:\\work\\ran.txt"), "\"C:\\tools\\exit_code.exe\" 7 \"C:\\work\\ran.txt\"");
  EXPECT_EQ(Read("C:\\work\\level.txt"), "level=7\r\n");
}

TEST_F(CmdTest, DelWithoutForceLeavesReadOnlyFilesAndRdWithoutTreeOnlyEmptyFolders) {
  Write("C:\\work\\ro.txt", "r");
  SetFileAttributesA("C:\\work\\ro.txt", FILE_ATTRIBUTE_READONLY);
  Write("C:\\work\\full\\x.txt", "x");
  // Made through the host's file system because Write would leave a file in the folder, and this
  // one has to be empty for rmdir to take it.
  std::filesystem::create_directories(Host("C:\\work") / "empty");
  // The failing commands do not stop the batch, and the last line sets the exit code to 0 whatever
  // they left behind.
  Write("C:\\work\\job.bat",
        Batch({"@echo off", "del /q C:\\work\\ro.txt 2>nul", "rmdir C:\\work\\full 2>nul",
               "rmdir \"C:\\work\\empty\\\"", "erase C:\\work\\nothing.txt 2>nul", "exit /b 0"}));

  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\job.bat\""), 0u);

  EXPECT_TRUE(Exists("C:\\work\\ro.txt"));
  EXPECT_TRUE(Exists("C:\\work\\full\\x.txt"));
  EXPECT_FALSE(Exists("C:\\work\\empty"));
}

TEST_F(CmdTest, CallsLabelsWithArgumentsAndUsesTheBatchFolder) {
  Write("C:\\Program Files\\T\\keep.txt", "k");
  // Each check has an exit code of its own, 10 to 14, so a failure names its line. In the
  // subroutine `%1` gives one and `%~2` gives two words without quotes; `exit /b 4` there ends
  // just the call and leaves 4 as the error level. After it, `%1` is the batch's own argument
  // again.
  Write("C:\\Program Files\\T\\run me.bat",
        Batch({"@echo off", "call :sub one \"two words\"",
               "if not \"%RESULT%\"==\"one two words\" exit /b 10",
               "if not errorlevel 4 exit /b 11", "if /i not \"%1\"==\"ARG\" exit /b 12",
               "copy \"%~dp0keep.txt\" \"%~dp0copy.txt\" >nul",
               "move \"%~dp0copy.txt\" \"%~dp0moved.txt\" >nul",
               "if exist \"%~dp0copy.txt\" exit /b 13", "set RESULT=",
               "if defined RESULT exit /b 14", "echo %~nx0 in %~dp0>\"%~dp0where.txt\"",
               "exit /b 0", ":sub", "set RESULT=%1 %~2", "exit /b 4"}));

  // The launcher's form: the whole command line in quotes after /C.
  EXPECT_EQ(Run(kCmd + " /C \"\"C:\\Program Files\\T\\run me.bat\" arg\""), 0u);

  EXPECT_EQ(Read("C:\\Program Files\\T\\moved.txt"), "k");
  // `%~dp0` ends in a backslash, which is why the file names follow it directly in the batch and
  // the text ends with one here.
  EXPECT_EQ(Read("C:\\Program Files\\T\\where.txt"), "run me.bat in C:\\Program Files\\T\\\r\n");
}

TEST_F(CmdTest, CallsThatNeverReturnEndTheBatchAtWindowsDepth) {
  // The label calls itself and has no exit, so the nesting grows until the interpreter's limit
  // stops it.
  Write("C:\\work\\deep.bat", Batch({"@echo off", "call :a", "echo after>C:\\work\\after.txt",
                                     "exit /b 0", ":a", "call :a"}));
  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\deep.bat >C:\\work\\out.txt\""), 1u);
  EXPECT_FALSE(Exists("C:\\work\\after.txt"));  // every batch ends, not only the deepest
  const std::string out = Read("C:\\work\\out.txt");
  EXPECT_NE(out.find("******  B A T C H   R E C U R S I O N  exceeds STACK limits ******"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("******       B A T C H   PROCESSING IS   A B O R T E D      ******"),
            std::string::npos);
}

TEST_F(CmdTest, CaretsTildesAndLongLines) {
  // A caret at the very end of a batch or of /C escapes nothing.
  Write("C:\\work\\caret.bat", "^");
  // The file holds a lone caret without a line end, so nothing follows that it could escape.
  EXPECT_EQ(Run(kCmd + " /C C:\\work\\caret.bat"), 0u);
  EXPECT_EQ(Run(kCmd + " /C \"echo ^\""), 0u);
  // %~2 drops the quotes of its argument.
  Write("C:\\work\\tilde.bat",
        Batch({"@echo off", "if not \"%~2\"==\"second\" exit /b 5", "exit /b 0"}));
  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\tilde.bat first \"second\"\""), 0u);
  // A line longer than 8,191 characters does not run.
  Write("C:\\work\\long.bat",
        Batch({"@echo off", "echo " + std::string(8200, 'x') + ">C:\\work\\long.txt",
               "echo short>C:\\work\\short.txt"}));
  // The exit code is left unchecked; what matters is that the long line is refused with a message
  // on the error stream and that the line after it still runs.
  Run(kCmd + " /C \"C:\\work\\long.bat 2>C:\\work\\err.txt\"");
  EXPECT_FALSE(Exists("C:\\work\\long.txt"));
  EXPECT_TRUE(Exists("C:\\work\\short.txt"));
  EXPECT_NE(Read("C:\\work\\err.txt").find("The command line is too long."), std::string::npos);
}

TEST_F(CmdTest, JoinsBlocksAndElse) {
  // A is 1, so the else block runs and sets B. The brackets in the remark and in the echo must not
  // open a block, or the lines after them would be swallowed. In the last line `exit /b 1` ends
  // the batch before `||` can act on its code, so the result is 1 and not 22.
  Write("C:\\work\\job.bat",
        Batch({"@echo off", "set A=1", "if \"%A%\"==\"2\" (", "  exit /b 20", ") else (",
               "  set B=yes", ")", "if not \"%B%\"==\"yes\" exit /b 21",
               "rem a comment with ( in it", "echo sad :-( >nul", "set C=after",
               "if not \"%C%\"==\"after\" exit /b 23", "exit /b 1 || exit /b 22"}));
  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\job.bat\""), 1u);

  // The exit ends the command line before `&&` is looked at. In the next call both folder commands
  // succeed, so the chain reaches its exit.
  EXPECT_EQ(Run(kCmd + " /C exit /b 5 && exit /b 6"), 5u);
  EXPECT_EQ(Run(kCmd + " /C md C:\\x && rd C:\\x && exit /b 6"), 6u);
  EXPECT_FALSE(Exists("C:\\x"));
}

TEST_F(CmdTest, UnknownCommandGives9009AndTheMessage) {
  EXPECT_EQ(Run(kCmd + " /C nosuchprogram /x 2>C:\\err.txt"), 9009u);
  EXPECT_EQ(Read("C:\\err.txt"),
            "'nosuchprogram' is not recognized as an internal or external command,\r\n"
            "operable program or batch file.\r\n");
  // Inside a batch the code is also visible to the next line as `%ERRORLEVEL%`, which passes it
  // on.
  Write("C:\\work\\job.bat", Batch({"@echo off", "nosuchprogram", "exit /b %ERRORLEVEL%"}));
  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\job.bat\" 2>nul"), 9009u);
}

TEST_F(CmdTest, ProgramsExitCodeIsTheExitCodeOfCmd) {
  InstallExitCode();
  EXPECT_EQ(Run(kCmd + " /C C:\\tools\\exit_code.exe 42"), 42u);
  // Found on the PATH, without its extension.
  EXPECT_EQ(Run(kCmd + " /C set PATH=C:\\tools;%PATH% & exit_code 9"), 9u);
  EXPECT_EQ(Run(kCmd + " /C exit 4"), 4u);
}

TEST_F(CmdTest, RestartBatchRemovesItsFoldersAndItself) {
  // As the uninstaller writes it: one rmdir line per folder, in scheduling order, then the
  // batch file deletes itself; the RunOnce value runs it as cmd.exe /C "<bat>".
  std::filesystem::create_directories(Host("C:\\Program Files\\Q") / "A");
  Write("C:\\Program Files\\Busy\\left.txt", "still here");
  const std::string bat = "C:\\Documents and Settings\\Owner\\Local Settings\\Temp\\unsttmp0.bat";
  // The order matters: plain rmdir takes empty folders, so Q can go only after its subfolder A.
  // Busy still holds a file and stays.
  Write(bat, Batch({"rmdir \"C:\\Program Files\\Q\\A\\\"", "rmdir \"C:\\Program Files\\Q\\\"",
                    "rmdir \"C:\\Program Files\\Busy\\\"", "del \"" + bat + "\""}));

  // The result is 0 although one rmdir fails and the batch removes its own file while it is
  // running.
  EXPECT_EQ(Run(kCmd + " /C \"" + bat + "\" >nul 2>nul"), 0u);

  EXPECT_FALSE(Exists("C:\\Program Files\\Q"));
  EXPECT_TRUE(Exists("C:\\Program Files\\Busy\\left.txt")) << "rmdir leaves a full folder";
  EXPECT_FALSE(Exists(bat));
}

TEST_F(CmdTest, ErrorlevelWiderThanAByteIsTheExitCode) {
  // A code cut to one byte would come back as 112 for 70000 and as 0 for 256.
  Write("C:\\work\\job.bat", Batch({"@echo off", "exit /b 70000"}));
  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\job.bat\""), 70000u);
  EXPECT_EQ(Run(kCmd + " /C exit 256"), 256u);
  EXPECT_EQ(Run(kCmd + " /C exit 255"), 255u);
}

TEST_F(CmdTest, WholeFolderDeleteAsksAndAPipeAnswers) {
  Write("C:\\work\\a.txt", "a");
  Write("C:\\work\\b.txt", "b");
  // The prompt reads its answer from the pipe. Declining keeps the files but is not an error, so
  // the exit code is 0 as well.
  EXPECT_EQ(Run(kCmd + " /C echo n| del C:\\work\\*.* >nul"), 0u);
  EXPECT_TRUE(Exists("C:\\work\\a.txt"));
  // Naming the folder means the files in it, just as the `*.*` form does.
  EXPECT_EQ(Run(kCmd + " /C echo y| del C:\\work >nul"), 0u);
  EXPECT_FALSE(Exists("C:\\work\\a.txt"));
  EXPECT_FALSE(Exists("C:\\work\\b.txt"));
  EXPECT_TRUE(Exists("C:\\work")) << "DEL of a folder deletes its files only";
}

TEST_F(CmdTest, MissingLabelEndsTheBatch) {
  // The jump to an unknown label does not fall through to the next line: the result is 1, not the
  // 7 of the exit below it.
  Write("C:\\work\\job.bat", Batch({"@echo off", "goto nowhere", "exit /b 7"}));
  EXPECT_EQ(Run(kCmd + " /C \"C:\\work\\job.bat\" 2>C:\\err.txt"), 1u);
  EXPECT_EQ(Read("C:\\err.txt"), "The system cannot find the batch label specified - nowhere\r\n");
}

TEST_F(CmdTest, ABatchFileStartedAsAProgramRunsThroughTheInterpreter) {
  Write("C:\\my work\\job.cmd",
        Batch({"@echo off", "echo %1 %~2>\"C:\\my work\\args.txt\"", "exit /b 4"}));
  // The batch file itself is the command line, with no cmd.exe named. The second form differs in
  // case alone and must find the same file.
  for (const char* line : {"\"C:\\my work\\job.cmd\" C: \"C:\\my work\"",
                           "\"C:\\MY WORK\\JOB.CMD\" C: \"C:\\my work\""}) {
    EXPECT_EQ(Run(line), 4u) << line;
    EXPECT_EQ(Read("C:\\my work\\args.txt"), "C: C:\\my work\r\n") << line;
  }
}

}  // namespace
}  // namespace programs_test
