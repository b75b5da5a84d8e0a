// The "File" action: copies with their records and the version rule, wildcard and tree copies,
// the counting pass, merges, deletions (never of a drive root or of a path without a root),
// folder creation and copies at the next restart.
#include "engine/actions/file_action.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "action_line_fixture.h"
#include "engine/foundation/restart_handling.h"
#include "platform/testing/compressed_fixtures.h"
#include "platform/version_record.h"

namespace {

using action_test::ActionMachine;
using action_test::Fields;
using action_test::Make;
using action_test::Perform;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;

// Returns void because ASSERT_EQ leaves the function with a plain return. A failure therefore ends
// this helper and marks the test as failed, but the test itself runs on.
void SetVersion(const std::string& path, const std::string& file_version) {
  platform::version::VersionRecord record;
  record.strings = {{"FileVersion", file_version}};
  ASSERT_EQ(platform::version::SetFileRecord(path, record), 0u) << path;
}

// Counts back from the moment of the call, so two calls with the same hours give slightly
// different times.
void Age(const std::filesystem::path& host, int hours) {
  std::filesystem::last_write_time(
      host, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
}

// The fields are mode, source, destination, keep-compressed and record, with the version check
// sixth. A destination that ends in a backslash is a folder and takes the source's name; otherwise
// it is the new file's full name. Missing folders are created on the way.
TEST(FileActionTest, CopyWritesTheTargetAndRecordsItUnlessToldNot) {
  struct Case {
    const char* line;
    const char* written;  // below C:
    const char* recorded;
  } cases[] = {
      {"COPY,C:\\src\\a.dll,C:\\dst\\", "dst/a.dll", "[Comp_Files]\nC:\\dst\\a.dll=1\n"},
      {"COPY,C:\\src\\a.dll,C:\\dst\\b.dll", "dst/b.dll", "[Comp_Files]\nC:\\dst\\b.dll=1\n"},
      {"COPY,C:\\src\\a.dll,C:\\dst\\,,NotLogIt", "dst/a.dll", ""},
      {"copy,C:\\src\\a.dll,C:\\new\\deep\\,,LogIt,,extra", "new/deep/a.dll",
       "[Comp_Files]\nC:\\new\\deep\\a.dll=1\n"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    WriteHostFile(m.host("src/a.dll"), "A");
    ActionParams fields = Fields(c.line);
    FileAction action(fields);
    // The constructor takes every field out of the caller's list, even the seventh one of the last
    // case, which it has no use for.
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(action.mWeight, 1u) << c.line;
    EXPECT_TRUE(action.Perform()) << c.line;
    EXPECT_EQ(ReadHostFile(m.host(c.written)), "A") << c.line;
    EXPECT_EQ(m.Recorded(), c.recorded) << c.line;
  }
}

// The versions are compared first: a higher one in the target keeps it, a lower one is overwritten
// even when that file was written later. With equal versions the write time decides, and the
// target stays only if it is newer. The sixth field turns the check off when it is FALSE in any
// letter case; TRUE or nothing leaves it on.
TEST(FileActionTest, AnExistingNewerTargetStaysUnlessTheVersionCheckIsOff) {
  struct Case {
    const char* source_version;
    const char* target_version;
    int target_age_hours;  // the source is 10 hours old
    const char* p6;
    bool overwritten;
  } cases[] = {
      {"1.0", "2.0", 20, "", false},     {"1.0", "2.0", 20, "FALSE", true},
      {"1.0", "2.0", 20, "false", true}, {"2.0", "1.0", 1, "", true},
      {"1.0", "1.0", 1, "", false},      {"1.0", "1.0", 1, "FALSE", true},
      {"1.0", "1.0", 20, "", true},      {"1.0", "1.0", 10, "", true},
      {"1.0", "2.0", 20, "TRUE", false},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.source_version) + " over " + c.target_version + " " +
                             std::to_string(c.target_age_hours) + "h p6=" + c.p6;
    ActionMachine m;
    WriteHostFile(m.host("src/a.dll"), "new");
    WriteHostFile(m.host("dst/a.dll"), "old");
    SetVersion("C:\\src\\a.dll", c.source_version);
    SetVersion("C:\\dst\\a.dll", c.target_version);
    Age(m.host("src/a.dll"), 10);
    // Equal times have to be copied from file to file. Calling Age twice with 10 would make the
    // target, set a moment later, the newer one, and it would be kept where the case expects a
    // copy.
    if (c.target_age_hours == 10)
      std::filesystem::last_write_time(m.host("dst/a.dll"),
                                       std::filesystem::last_write_time(m.host("src/a.dll")));
    else
      Age(m.host("dst/a.dll"), c.target_age_hours);
    ActionParams fields = Fields(std::string("COPY,C:\\src\\a.dll,C:\\dst\\,,,") + c.p6);
    FileAction action(fields);
    // Keeping the newer target counts as success. Such a skipped copy isn't recorded, so the
    // uninstall list does not claim a file that was not written.
    EXPECT_TRUE(action.Perform()) << what;
    EXPECT_EQ(ReadHostFile(m.host("dst/a.dll")), c.overwritten ? "new" : "old") << what;
    EXPECT_EQ(m.Recorded(), c.overwritten ? "[Comp_Files]\nC:\\dst\\a.dll=1\n" : "") << what;
  }
}

// The read-only attribute must not follow the file to its target, where it would block a later
// overwrite or deletion. The source keeps its own attribute.
TEST(FileActionTest, ACopyOfAReadOnlySourceIsLeftWritable) {
  ActionMachine m;
  WriteHostFile(m.host("cd/a.txt"), "from a disc");
  ASSERT_TRUE(SetFileAttributesA("C:\\cd\\a.txt", FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(Perform<FileAction>("COPY,C:\\cd\\a.txt,C:\\dst\\"));
  EXPECT_EQ(ReadHostFile(m.host("dst/a.txt")), "from a disc");
  EXPECT_EQ(GetFileAttributesA("C:\\dst\\a.txt") & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_NE(GetFileAttributesA("C:\\cd\\a.txt") & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST(FileActionTest, AMissingSourceFailsWithItsLine) {
  ActionMachine m;
  ActionParams fields = Fields("COPY,C:\\src\\gone.dll,C:\\dst\\");
  FileAction action(fields);
  EXPECT_FALSE(action.Perform());
  EXPECT_TRUE(m.LogHas("FileAction::simpleCopy: could not copy file C:\\src\\gone.dll.\r\n"));
  EXPECT_EQ(m.Recorded(), "");
}

// Each found name is appended to the destination text as it stands. "C:\dst" and "a.inf" give
// C:\dsta.inf in the root, so a folder must be written with its closing backslash.
TEST(FileActionTest, AWildcardCopyCountsItsFilesAndGluesNamesToTheDestination) {
  struct Case {
    const char* destination;
    const char* a;  // where a.inf lands, below C:
    const char* recorded;
  } cases[] = {
      {"C:\\dst", "dsta.inf", "[Comp_Files]\nC:\\dsta.inf=1\nC:\\dstb.inf=1\nC:\\dstc.inf=1\n"},
      {"C:\\dst\\", "dst/a.inf",
       "[Comp_Files]\nC:\\dst\\a.inf=1\nC:\\dst\\b.inf=1\nC:\\dst\\c.inf=1\n"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    for (const char* name : {"a.inf", "b.inf", "c.inf", "d.txt"})
      WriteHostFile(m.host(std::string("src/") + name), name);
    // A folder whose name fits the pattern. It is neither counted nor copied, so the weight is 3,
    // and d.txt is left out by the pattern.
    std::filesystem::create_directories(m.host("src/sub.inf"));
    ActionParams fields = Fields(std::string("COPY,C:\\src\\*.inf,") + c.destination);
    FileAction action(fields);
    EXPECT_EQ(action.mWeight, 3u) << c.destination;
    EXPECT_TRUE(action.Perform()) << c.destination;
    EXPECT_EQ(ReadHostFile(m.host(c.a)), "a.inf") << c.destination;
    EXPECT_EQ(m.Recorded(), c.recorded) << c.destination;
  }
}

// The constructor already searches for the files to set the weight, and Perform searches again.
// The message is therefore logged twice, once by each.
TEST(FileActionTest, AWildcardThatMatchesNothingFailsAtConstructionAndWhenPerformed) {
  ActionMachine m;
  ActionParams fields = Fields("COPY,C:\\src\\*.inf,C:\\dst\\");
  FileAction action(fields);
  EXPECT_EQ(action.mWeight, 0u);
  EXPECT_FALSE(action.Perform());
  EXPECT_EQ(m.LogCount("FileAction::copySomeOrAllFilesFile: Source path is invalid: "
                       "C:\\src\\*.inf\r\n"),
            2);
}

// An expanded file gets its own full name, so a.dl_ becomes a.dll even when the line asks for
// b.dll; of the destination only the folder counts. With TRUE in the fourth field the file is
// copied byte for byte under its compressed name.
TEST(FileActionTest, ACompressedSourceIsExpandedUnderItsOwnNameUnlessKeptCompressed) {
  struct Case {
    const char* line;
    const char* written;  // below C:
    std::string content;
  } cases[] = {
      {"COPY,C:\\src\\a.dl_,C:\\dst\\", "dst/a.dll", "library"},
      {"COPY,C:\\src\\a.dl_,C:\\dst\\b.dll", "dst/a.dll", "library"},
      {"COPY,C:\\src\\a.dl_,C:\\dst\\,TRUE", "dst/a.dl_",
       platform::testing::SzddFile("library", 'l')},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    WriteHostFile(m.host("src/a.dl_"), platform::testing::SzddFile("library", 'l'));
    ActionParams fields = Fields(c.line);
    FileAction action(fields);
    EXPECT_TRUE(action.Perform()) << c.line;
    EXPECT_EQ(ReadHostFile(m.host(c.written)), c.content) << c.line;
    std::string recorded = c.written;
    // Each written path has exactly one slash, so replacing the first one is enough to get the
    // recorded form dst\a.dll.
    recorded.replace(recorded.find('/'), 1, "\\");
    EXPECT_EQ(m.Recorded(), "[Comp_Files]\nC:\\" + recorded + "=1\n") << c.line;
  }
}

// "C:\src\*" copies what is in the folder, "C:\src" copies the folder itself below the
// destination, and "C:\src\*.txt" walks the whole tree but takes only matching files at each
// level.
TEST(FileActionTest, ARecursiveCopyCopiesTheTreeOrTheFolderItself) {
  struct Case {
    const char* source;
    const char* destination;
    std::vector<std::string> written;  // below D:
    std::vector<std::string> absent;
  } cases[] = {
      {"C:\\src\\*",
       "D:\\dst\\",
       {"dst/top.txt", "dst/top.dll", "dst/sub/x.txt", "dst/sub/deep/y.txt"},
       {"dst/src"}},
      {"C:\\src",
       "D:\\dst\\",
       {"dst/src/top.txt", "dst/src/top.dll", "dst/src/sub/x.txt", "dst/src/sub/deep/y.txt"},
       {"dst/top.txt", "dst/sub"}},
      {"C:\\src\\*.txt",
       "D:\\dst\\",
       {"dst/top.txt", "dst/sub/x.txt", "dst/sub/deep/y.txt"},
       {"dst/top.dll"}},
  };
  for (const Case& c : cases) {
    ActionMachine m("[Drives]\nC=fixed\nD=fixed\n");
    WriteHostFile(m.host("src/top.txt"), "t");
    WriteHostFile(m.host("src/top.dll"), "d");
    WriteHostFile(m.host("src/sub/x.txt"), "x");
    WriteHostFile(m.host("src/sub/deep/y.txt"), "y");
    ActionParams fields = Fields(std::string("COPYRECURSIVE,") + c.source + "," + c.destination);
    FileAction action(fields);
    // The weight counts files and not folders: 4 for the first two sources and 3 for *.txt, where
    // top.dll drops out.
    EXPECT_EQ(action.mWeight, c.written.size()) << c.source;
    EXPECT_TRUE(action.Perform()) << c.source;
    const std::filesystem::path d = m.machine().drive('D');
    for (const std::string& file : c.written)
      EXPECT_TRUE(std::filesystem::is_regular_file(d / file)) << c.source << " " << file;
    for (const std::string& file : c.absent)
      EXPECT_FALSE(std::filesystem::exists(d / file)) << c.source << " " << file;
  }
}

// The two source forms go through different methods with their own messages. Each message is
// logged twice, by the counting pass of the constructor and by Perform.
TEST(FileActionTest, ARecursiveCopyOfAMissingSourceFails) {
  ActionMachine m;
  for (const char* source : {"C:\\nothing\\*", "C:\\nothing\\*.txt"}) {
    EXPECT_FALSE(Perform<FileAction>(std::string("COPYRECURSIVE,") + source + ",C:\\dst\\"))
        << source;
  }
  EXPECT_EQ(m.LogCount("FileAction::recursivelyCopyAllFiles: Source path is invalid: "
                       "C:\\nothing\\*\r\n"),
            2);
  EXPECT_EQ(m.LogCount("FileAction::recursivelyCopySomeFiles: Source path is invalid: "
                       "C:\\nothing\\*.txt\r\n"),
            2);
}

TEST(FileActionTest, CreateDirCreatesTheFoldersOfTheDirectoryPart) {
  struct Case {
    const char* path;
    const char* created;
    const char* absent;
  } cases[] = {
      {"C:\\A\\B", "A", "A/B"},
      {"C:\\A\\B\\", "A/B", nullptr},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    ActionParams fields = Fields(std::string("CREATEDIR,") + c.path);
    FileAction action(fields);
    EXPECT_EQ(action.mWeight, 0u);
    EXPECT_FALSE(std::filesystem::exists(m.host("A")));  // nothing at construction
    EXPECT_TRUE(action.Perform()) << c.path;
    EXPECT_TRUE(std::filesystem::is_directory(m.host(c.created))) << c.path;
    if (c.absent) {
      EXPECT_FALSE(std::filesystem::exists(m.host(c.absent))) << c.path;
    }
    EXPECT_EQ(m.Recorded(), "");
  }
  ActionMachine m;
  // Without a backslash the directory part is empty, which is why the logged path is empty too.
  EXPECT_FALSE(Perform<FileAction>("CREATEDIR,B"));
  EXPECT_TRUE(m.LogHas("FileAction::createPath: failed to create path .\r\n"));
}

// The destination is read, the source is laid over it, and the result is written back to the
// destination. A merge has no weight and is not recorded, since the file is not new.
TEST(FileActionTest, MergeLetsTheSourceWinAndKeepsTheDestinationsOtherKeys) {
  ActionMachine m;
  WriteHostFile(m.host("cfg/old.ini"),
                "; old comment\r\n[S]\r\nA=old\r\nB=kept\r\nline one\r\n[Old]\r\nX=1\r\n");
  WriteHostFile(m.host("cfg/new.ini"), "[S]\r\nA=new\r\nC=added\r\nline two\r\n[New]\r\nY=2\r\n");
  ActionParams fields = Fields("MERGE,C:\\cfg\\new.ini,C:\\cfg\\old.ini");
  FileAction action(fields);
  EXPECT_EQ(action.mWeight, 0u);
  EXPECT_TRUE(action.Perform());
  // A takes the source's value, B stays in its place and C is added at the end. The line without
  // "=" is replaced by the source's line, and the comment is lost in the rewriting. Sections keep
  // the destination's order with [New] last, and each one is followed by an empty line.
  EXPECT_EQ(ReadHostFile(m.host("cfg/old.ini")),
            "[S]\r\nA=new\r\nB=kept\r\nline two\r\nC=added\r\n\r\n[Old]\r\nX=1\r\n\r\n[New]\r\n"
            "Y=2\r\n\r\n");
  EXPECT_EQ(m.Recorded(), "");
  EXPECT_TRUE(
      m.LogHas("FileAction::mergeFiles: Merged file.. C:\\cfg\\new.ini with "
               "C:\\cfg\\old.ini\r\n"));
  EXPECT_TRUE(
      m.LogHas("FileAction::mergeFiles: Writing merged file to disk.. C:\\cfg\\old.ini\r\n"));
}

TEST(FileActionTest, MergeIntoAMissingFileWritesTheSourceAndAMissingSourceFails) {
  ActionMachine m;
  WriteHostFile(m.host("cfg/new.ini"), "[New]\r\nY=2\r\n");
  EXPECT_TRUE(Perform<FileAction>("MERGE,C:\\cfg\\new.ini,C:\\cfg\\fresh.ini"));
  // The missing destination counts as empty. The extra empty line at the end shows that the file
  // was written by the merge and not copied.
  EXPECT_EQ(ReadHostFile(m.host("cfg/fresh.ini")), "[New]\r\nY=2\r\n\r\n");

  WriteHostFile(m.host("cfg/old.ini"), "[Old]\r\nX=1\r\n");
  EXPECT_FALSE(Perform<FileAction>("MERGE,C:\\cfg\\gone.ini,C:\\cfg\\old.ini"));
  // Still without the empty line that a rewrite would add, so the failed merge did not write the
  // destination at all.
  EXPECT_EQ(ReadHostFile(m.host("cfg/old.ini")), "[Old]\r\nX=1\r\n");
  EXPECT_TRUE(
      m.LogHas("FileAction::mergeFiles: Could not merge files.. C:\\cfg\\gone.ini with "
               "C:\\cfg\\old.ini\r\n"));
}

// The choice depends on whether the destination exists. A merge rewrites the file with its closing
// empty line and records nothing; a copy leaves the bytes as they are and is recorded.
TEST(FileActionTest, CopyOrMergeMergesIntoAnExistingFileAndOtherwiseCopies) {
  ActionMachine m;
  WriteHostFile(m.host("cfg/new.ini"), "[S]\r\nA=new\r\n");
  WriteHostFile(m.host("cfg/old.ini"), "[S]\r\nB=old\r\n");
  EXPECT_TRUE(Perform<FileAction>("COPYORMERGE,C:\\cfg\\new.ini,C:\\cfg\\old.ini"));
  EXPECT_EQ(ReadHostFile(m.host("cfg/old.ini")), "[S]\r\nB=old\r\nA=new\r\n\r\n");
  EXPECT_EQ(m.Recorded(), "");

  EXPECT_TRUE(Perform<FileAction>("COPYORMERGE,C:\\cfg\\new.ini,C:\\out\\copy.ini"));
  EXPECT_EQ(ReadHostFile(m.host("out/copy.ini")), "[S]\r\nA=new\r\n");
  EXPECT_EQ(m.Recorded(), "[Comp_Files]\nC:\\out\\copy.ini=1\n");

  // The destination does not exist, so this goes the way of a copy, and the message names that
  // step.
  EXPECT_FALSE(Perform<FileAction>("COPYORMERGE,C:\\cfg\\gone.ini,C:\\out\\other.ini"));
  EXPECT_TRUE(
      m.LogHas("FileAction::copyOrMergeFiles: Failed to call simpleCopy() "
               "with..C:\\cfg\\gone.iniand C:\\out\\other.ini\r\n"));
}

TEST(FileActionTest, DeleteDirRemovesAFolderTreeButNeverADriveRoot) {
  ActionMachine m;
  WriteHostFile(m.host("Temp/X/a.txt"), "a");
  WriteHostFile(m.host("Temp/X/sub/b.txt"), "b");
  WriteHostFile(m.host("Temp/keep.txt"), "k");
  ActionParams tree = Fields("DELETEDIR,C:\\Temp\\X");
  FileAction remove_tree(tree);
  // The whole tree weighs 1, however many files it holds.
  EXPECT_EQ(remove_tree.mWeight, 1u);
  EXPECT_TRUE(remove_tree.Perform());
  EXPECT_FALSE(std::filesystem::exists(m.host("Temp/X")));
  EXPECT_TRUE(std::filesystem::exists(m.host("Temp/keep.txt")));

  ActionParams root = Fields("DELETEDIR,C:\\");
  FileAction remove_root(root);
  EXPECT_FALSE(remove_root.Perform());
  EXPECT_TRUE(std::filesystem::exists(m.host("Temp/keep.txt")));
  // The root is refused in the constructor as well as in Perform, hence two messages. The
  // constructor runs the same code for its counting pass, so the check has to stand before
  // anything is deleted in either.
  EXPECT_EQ(m.LogCount("FileAction::deleteDirectory: Attempt to delete root directory failed. "
                       "Aborting! C:.\r\n"),
            2);
}

// A path without a drive would be resolved against the current directory, so it is refused
// outright. The constructor goes through the same check, which is why the message is there once
// before Perform and twice after it.
TEST(FileActionTest, DeleteDirRefusesAPathWithoutARootAtConstructionToo) {
  struct Case {
    const char* path;
    const char* line;
  } cases[] = {
      {"\\Work", "FileAction::deleteDirectory: failed to delete directory Work.\r\n"},
      {"Work", "FileAction::deleteDirectory: failed to delete directory Work.\r\n"},
      {"", "FileAction::deleteDirectory: failed to delete directory .\r\n"},
      {"\\", "FileAction::deleteDirectory: failed to delete directory .\r\n"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    WriteHostFile(m.host("Work/a.txt"), "a");
    WriteHostFile(m.host("top.txt"), "t");
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    ActionParams fields = Fields(std::string("DELETEDIR,") + c.path);
    FileAction action(fields);
    EXPECT_EQ(m.LogCount(c.line), 1) << c.path;
    EXPECT_FALSE(action.Perform()) << c.path;
    EXPECT_EQ(m.LogCount(c.line), 2) << c.path;
    EXPECT_TRUE(std::filesystem::exists(m.host("Work/a.txt"))) << c.path;
    EXPECT_TRUE(std::filesystem::exists(m.host("top.txt"))) << c.path;
  }
}

// Only files are matched: dir.tmp fits the pattern but is neither counted, which leaves a weight
// of 2, nor removed.
TEST(FileActionTest, DeleteWithWildcardRemovesTheMatchingFilesOfARootedPattern) {
  ActionMachine m;
  for (const char* name : {"a.tmp", "b.tmp", "c.txt"})
    WriteHostFile(m.host(std::string("w/") + name), "x");
  std::filesystem::create_directories(m.host("w/dir.tmp"));
  ActionParams fields = Fields("DELETEWITHWILDCARD,C:\\w\\*.tmp");
  FileAction action(fields);
  EXPECT_EQ(action.mWeight, 2u);
  EXPECT_TRUE(std::filesystem::exists(m.host("w/a.tmp")));  // counting deletes nothing
  EXPECT_TRUE(action.Perform());
  EXPECT_FALSE(std::filesystem::exists(m.host("w/a.tmp")));
  EXPECT_FALSE(std::filesystem::exists(m.host("w/b.tmp")));
  EXPECT_TRUE(std::filesystem::exists(m.host("w/c.txt")));
  EXPECT_TRUE(std::filesystem::is_directory(m.host("w/dir.tmp")));
}

// A pattern needs a "*" as well as a drive, and its folder must exist. A plain file name is
// refused even though the file is there, so this mode can't stand in for DELETE.
TEST(FileActionTest, DeleteWithWildcardRefusesPatternsWithoutAWildcardOrARoot) {
  struct Case {
    const char* pattern;
    const char* line;
  } cases[] = {
      {"C:\\w\\a.tmp",
       "FileAction::deleteFilesWithWildCard: Can't find a wildcard(*) in path: C:\\w\\a.tmp\r\n"},
      {"\\*.*", "FileAction::deleteFilesWithWildCard: Source path is invalid: \\*.*\r\n"},
      {"*.*", "FileAction::deleteFilesWithWildCard: Source path is invalid: *.*\r\n"},
      {"w\\*.tmp", "FileAction::deleteFilesWithWildCard: Source path is invalid: w\\*.tmp\r\n"},
      {"C:\\none\\*.tmp",
       "FileAction::deleteFilesWithWildCard: Source path is invalid: C:\\none\\*.tmp\r\n"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    WriteHostFile(m.host("w/a.tmp"), "a");
    WriteHostFile(m.host("top.tmp"), "t");
    // From here "*.*" and "\*.*" would match top.tmp, and "w\*.tmp" would match w\a.tmp, so the
    // survival checks below are real ones.
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    ActionParams fields = Fields(std::string("DELETEWITHWILDCARD,") + c.pattern);
    FileAction action(fields);
    EXPECT_EQ(action.mWeight, 0u) << c.pattern;
    EXPECT_FALSE(action.Perform()) << c.pattern;
    EXPECT_EQ(m.LogCount(c.line), 2) << c.pattern;
    EXPECT_TRUE(std::filesystem::exists(m.host("w/a.tmp"))) << c.pattern;
    EXPECT_TRUE(std::filesystem::exists(m.host("top.tmp"))) << c.pattern;
  }
}

TEST(FileActionTest, DeleteRemovesAFileAndFailsForAMissingOne) {
  ActionMachine m;
  WriteHostFile(m.host("d/a.txt"), "a");
  ActionParams present = Fields("DELETE,C:\\d\\a.txt");
  FileAction remove(present);
  EXPECT_EQ(remove.mWeight, 1u);
  EXPECT_TRUE(remove.Perform());
  EXPECT_FALSE(std::filesystem::exists(m.host("d/a.txt")));
  // The same action is performed again after its file has gone. Deleting a missing file is a
  // failure, and the message gives the bare file name without its folder.
  EXPECT_FALSE(remove.Perform());
  EXPECT_TRUE(m.LogHas("FileAction::deleteFile: failed to delete file a.txt.\r\n"));
  EXPECT_EQ(m.Recorded(), "");
}

// The pattern names destination folders, and each one gets all the source files. The weight is
// files times folders: 2 by 3 is 6 for "*", and 2 by 2 is 4 for "t*".
TEST(FileActionTest, MultiCopyCopiesIntoEveryMatchingFolder) {
  struct Case {
    const char* pattern;
    std::vector<std::string> folders;  // below C:\Profiles
    uint32_t weight;
  } cases[] = {
      {"C:\\Profiles\\*", {"one", "two", "three"}, 6},
      // The first folder found counts as well when the pattern has no "\*".
      {"C:\\Profiles\\t*", {"two", "three"}, 4},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    WriteHostFile(m.host("src/a.dat"), "a");
    WriteHostFile(m.host("src/b.dat"), "b");
    for (const char* folder : {"one", "two", "three"})
      std::filesystem::create_directories(m.host(std::string("Profiles/") + folder));
    // Matches "t*" but is a file, so it must not count as a destination; with it the second weight
    // would be 6.
    WriteHostFile(m.host("Profiles/tfile"), "not a folder");
    ActionParams fields = Fields(std::string("MULTICOPY,C:\\src\\*.dat,") + c.pattern);
    FileAction action(fields);
    EXPECT_EQ(action.mWeight, c.weight) << c.pattern;
    EXPECT_TRUE(action.Perform()) << c.pattern;
    for (const std::string& folder : c.folders) {
      EXPECT_EQ(ReadHostFile(m.host("Profiles/" + folder + "/a.dat")), "a") << c.pattern;
      EXPECT_EQ(ReadHostFile(m.host("Profiles/" + folder + "/b.dat")), "b") << c.pattern;
    }
    // Two folders means the "t*" case, where "one" doesn't match and must stay empty.
    if (c.folders.size() == 2) {
      EXPECT_FALSE(std::filesystem::exists(m.host("Profiles/one/a.dat")));
    }
  }
}

TEST(FileActionTest, DelayedCopySchedulesTheReplacementAndRecordsIt) {
  ActionMachine m;
  WriteHostFile(m.host("src/a.dll"), "new");
  WriteHostFile(m.host("dst/a.dll"), "old");
  // Makes the target older than the source just written, so that keeping a newer file can't be the
  // reason why the old content is still there.
  Age(m.host("dst/a.dll"), 5);
  ActionParams fields = Fields("DELAYEDCOPY,C:\\src\\a.dll,C:\\dst\\");
  FileAction action(fields);
  EXPECT_EQ(action.mWeight, 0u);
  EXPECT_TRUE(action.Perform());
  EXPECT_EQ(ReadHostFile(m.host("dst/a.dll")), "old");  // replaced at the next restart
  EXPECT_TRUE(rebootRequired);
  // The record is written when the copy is scheduled, before the file has been replaced.
  EXPECT_EQ(m.Recorded(), "[Comp_Files]\nC:\\dst\\a.dll=1\n");
}

// As with COPY, the expanded file keeps its own name, so a.dll is recorded although the line says
// b.dll.
TEST(FileActionTest, DelayedCopyExpandsACompressedSourceFirst) {
  ActionMachine m;
  WriteHostFile(m.host("src/a.dl_"), platform::testing::SzddFile("library", 'l'));
  EXPECT_TRUE(Perform<FileAction>("DELAYEDCOPY,C:\\src\\a.dl_,C:\\dst\\b.dll"));
  EXPECT_TRUE(rebootRequired);
  EXPECT_EQ(m.Recorded(), "[Comp_Files]\nC:\\dst\\a.dll=1\n");

  EXPECT_FALSE(Perform<FileAction>("DELAYEDCOPY,C:\\src\\gone.dl_,C:\\dst\\"));
  // The text ends at "error:", so the test does not depend on what the message says after it.
  EXPECT_TRUE(
      m.LogHas("FileAction::delayedCopy: failed to uncompress file C:\\src\\gone.dl_ to "
               "temp; error:"));
}

// A mode that isn't known and a list without any field still give a complete object. It has no
// weight and fails when performed, so building one from a bad line does no harm by itself.
TEST(FileActionTest, AnUnknownModeOrNoFieldsGiveAnActionThatFails) {
  ActionMachine m;
  WriteHostFile(m.host("src/a.dll"), "A");
  for (const char* line : {"MOVE,C:\\src\\a.dll,C:\\dst\\", ""}) {
    // The empty line stands for a list with no fields at all, so it does not go through Fields.
    ActionParams fields = line[0] ? Fields(line) : ActionParams{};
    FileAction action(fields);
    EXPECT_EQ(action.mWeight, 0u) << line;
    EXPECT_FALSE(action.Perform()) << line;
  }
  EXPECT_FALSE(std::filesystem::exists(m.host("dst")));
}

// The fields after the destination take no part: the first action has TRUE, NotLogIt and FALSE,
// the second has none, and they are equal. The paths are compared without case, but GetDestination
// returns the text as it was written.
TEST(FileActionTest, EqualityIsModeSourceAndDestinationWithoutCase) {
  ActionMachine m;
  auto a = Make<FileAction>("COPY,C:\\Src\\a.dll,C:\\Dst\\,TRUE,NotLogIt,FALSE");
  EXPECT_TRUE(a->IsEqual(*Make<FileAction>("copy,c:\\src\\A.DLL,c:\\dst\\")));
  EXPECT_FALSE(a->IsEqual(*Make<FileAction>("DELAYEDCOPY,C:\\Src\\a.dll,C:\\Dst\\")));
  EXPECT_FALSE(a->IsEqual(*Make<FileAction>("COPY,C:\\Src\\a.dll,C:\\Other\\")));
  EXPECT_EQ(a->GetDestination(), "C:\\Dst\\");
}

}  // namespace
