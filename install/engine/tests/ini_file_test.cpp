// INI files: parsing rules, the three views of a section, keyless lines, writing back in the
// file's own encoding, and the straight single-value read.
#include "engine/foundation/ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/text_file.h"
#include "engine_test_util.h"
#include "platform/testing/faults.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;
using Pairs = std::vector<std::pair<CStdString, CStdString>>;

Pairs KeyWalk(IniSection* section) {
  Pairs pairs;
  CStdString key, value;
  for (section->Reset(); section->GetCurrentValue(key, value); section->Next())
    pairs.emplace_back(key, value);
  return pairs;
}

Pairs LineWalk(IniSection* section) {
  Pairs pairs;
  CStdString key, value;
  for (section->Reset(); section->GetCurrentValueWithDups(key, value); section->Next())
    pairs.emplace_back(key, value);
  return pairs;
}

struct ValueCase {
  const char* line;
  const char* key;
  const char* value;
};

TEST(IniFileTest, ValueLines) {
  const ValueCase cases[] = {
      {"Key   = \"a b\" ", "Key", "a b"}, {"e=\"\"", "e", ""},  {"q=\"open", "q", "\"open"},
      {"c=a ; note", "c", "a ; note"},    {"name", "name", ""}, {"s='x'", "s", "'x'"},
      {"t= \"a\"\"b\" ", "t", "a\"\"b"},  {"u==v", "u", "=v"},
  };
  MachineWithLog m;
  std::string text = "[S]\r\n";
  for (const auto& c : cases) text += std::string(c.line) + "\r\n";
  WriteHostFile(m.host("v.ini"), text);
  IniFile ini("C:\\v.ini");
  for (const auto& c : cases) EXPECT_EQ(ini.GetValue("s", c.key), c.value) << c.line;
}

TEST(IniFileTest, DuplicatesKeepTheLatestValueAndEveryLine) {
  MachineWithLog m;
  WriteHostFile(m.host("d.ini"), "[Sec]\nk=1\nK=2\nother=x\n[sec]\nk=3\n");
  IniFile ini("C:\\d.ini");
  ASSERT_EQ(ini.GetSections().size(), 1u);
  IniSection* section = ini.GetSection("SEC");
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(KeyWalk(section), (Pairs{{"k", "3"}, {"other", "x"}}));
  EXPECT_EQ(LineWalk(section), (Pairs{{"k", "1"}, {"K", "2"}, {"other", "x"}, {"k", "3"}}));
  EXPECT_EQ(LineWalk(section).size(), 4u);  // Reset starts the pass again
  section->RemoveValue("K");
  EXPECT_EQ(KeyWalk(section), (Pairs{{"other", "x"}}));
  EXPECT_EQ(LineWalk(section).size(), 4u);
}

TEST(IniFileTest, MalformedLinesAreLoggedWithTheirNumbers) {
  MachineWithLog m;
  WriteHostFile(m.host("bad.ini"), "orphan=1\n[A]\n=value\n  ; comment\n[ ]\nb=2\n[C\n\n#x\n[]\n");
  IniFile ini("C:\\bad.ini");
  EXPECT_TRUE(
      m.LogHas("IniFile::Read C:\\bad.ini [line 1]: Data found that does not belong to "
               "any section\r\n"));
  EXPECT_TRUE(m.LogHas("IniFile::Read C:\\bad.ini [line 3]: Could not parse name=value line\r\n"));
  EXPECT_TRUE(m.LogHas("IniFile::Read C:\\bad.ini [line 5]: Empty section\r\n"));
  EXPECT_TRUE(m.LogHas("IniFile::Read C:\\bad.ini [line 10]: Empty section\r\n"));
  ASSERT_EQ(ini.GetSections().size(), 1u);
  EXPECT_EQ(KeyWalk(ini.GetSection("a")), (Pairs{{"b", "2"}, {"[C", ""}}));
}

TEST(IniFileTest, KeylessLinesAreNumbered) {
  MachineWithLog m;
  WriteHostFile(m.host("k.ini"), "[Act]\nabc\nx=\ny=1\nz=\"\"\n[Act]\nsecond\n");
  IniFile ini("C:\\k.ini", true);
  IniSection* section = ini.GetSection("Act");
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(KeyWalk(section),
            (Pairs{{"KEY#001", "second"}, {"KEY#002", "x"}, {"y", "1"}, {"KEY#003", "z"}}));
  EXPECT_EQ(LineWalk(section).size(), 5u);
  EXPECT_EQ(IniFile::makeKeylessName(99), "KEY#099");
  EXPECT_EQ(IniFile::makeKeylessName(1000), "KEY#1000");
  ASSERT_TRUE(ini.Write("C:\\k2.ini"));
  EXPECT_EQ(ReadHostFile(m.host("k2.ini")), "[Act]\r\nsecond\r\nx\r\ny=1\r\nz\r\n\r\n");
}

TEST(IniFileTest, WritesBackInTheEncodingItRead) {
  MachineWithLog m;
  {
    TextFile file;
    ASSERT_TRUE(file.Open("C:\\w.ini", TextFile::kWrite, TextFile::kUtf16));
    file.WriteString("[Version]\nScriptVersion=10.5.0\n");
  }
  IniFile ini("C:\\w.ini");
  EXPECT_EQ(ini.GetEncoding(), TextFile::kUtf16);
  ini.SetValue("Version", "Extra", "a b");
  ASSERT_TRUE(ini.Write());
  EXPECT_EQ(ReadHostFile(m.host("w.ini")).substr(0, 2), "\xFF\xFE");
  IniFile again("C:\\w.ini");
  EXPECT_EQ(again.GetValue("version", "extra"), "a b");

  IniFile fresh;
  fresh.SetValue("S", "v", "\"quoted\"");
  fresh.SetValue("", "v", "x");
  fresh.SetValue("S", "", "x");
  EXPECT_TRUE(m.LogHas("IniFile::SetValue: section name cannot be empty\r\n"));
  EXPECT_TRUE(m.LogHas("IniFile::SetValue: value name cannot be empty\r\n"));
  EXPECT_FALSE(fresh.Write());
  EXPECT_TRUE(m.LogHas("IniFile::Write: empty file name!\r\n"));
  ASSERT_TRUE(fresh.Write("C:\\fresh.ini"));
  EXPECT_EQ(ReadHostFile(m.host("fresh.ini")), "[S]\r\nv=\"quoted\"\r\n\r\n");
}

TEST(IniFileTest, AFileThatCannotBeRewrittenKeepsItsContent) {
  MachineWithLog m;
  WriteHostFile(m.host("keep.ini"), "[A]\r\nx=1\r\n");
  IniFile ini("C:\\keep.ini");
  ini.SetValue("A", "y", "2");
  EXPECT_FALSE(ini.Write("C:\\no\\such\\folder.ini"));
  EXPECT_TRUE(m.LogHas("IniFile::Write: Failed to open C:\\no\\such\\folder.ini for writing.\r\n"));
  ASSERT_EQ(SetFileAttributesA("C:\\keep.ini", FILE_ATTRIBUTE_READONLY), TRUE);
  EXPECT_FALSE(ini.Write());
  EXPECT_EQ(ReadHostFile(m.host("keep.ini")), "[A]\r\nx=1\r\n");
  SetFileAttributesA("C:\\keep.ini", FILE_ATTRIBUTE_NORMAL);
  {
    platform::FaultScope fault("WriteFile", 1, ERROR_DISK_FULL);  // a full disk half-way
    EXPECT_FALSE(ini.Write());
  }
  EXPECT_EQ(ReadHostFile(m.host("keep.ini")), "[A]\r\nx=1\r\n");
  EXPECT_FALSE(std::filesystem::exists(m.host("keep.ini.new")));
  EXPECT_TRUE(ini.Write());
  EXPECT_EQ(ReadHostFile(m.host("keep.ini")), "[A]\r\nx=1\r\ny=2\r\n\r\n");
}

// The new file replaces the old one by a rename, which Windows refuses while any handle holds
// the old one open: the old file stays whole and nothing of the write is left beside it.
TEST(IniFileTest, AFileHeldOpenKeepsItsContent) {
  MachineWithLog m;
  const struct {
    const char* what;
    DWORD access;
    DWORD share;
  } cases[] = {
      {"read, sharing everything", GENERIC_READ,
       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
      {"read and write, sharing reading and writing", GENERIC_READ | GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteHostFile(m.host("held.ini"), "[A]\r\nx=1\r\n");
    IniFile ini("C:\\held.ini");
    ini.SetValue("A", "y", "2");
    HANDLE held =
        CreateFileA("C:\\held.ini", c.access, c.share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ini.Write());
    CloseHandle(held);
    EXPECT_EQ(ReadHostFile(m.host("held.ini")), "[A]\r\nx=1\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(m.host("")))
      EXPECT_EQ(entry.path().filename().string().find("held.ini.new"), std::string::npos)
          << entry.path();
    EXPECT_TRUE(m.LogHas("IniFile::Write: Failed to open C:\\held.ini for writing.\r\n"));
    // Once the file is let go, the same write goes through.
    ASSERT_TRUE(ini.Write());
    EXPECT_EQ(ReadHostFile(m.host("held.ini")), "[A]\r\nx=1\r\ny=2\r\n\r\n");
  }
}

TEST(IniFileTest, SectionsAddRemoveAndMerge) {
  MachineWithLog m;
  IniFile ini;
  EXPECT_FALSE(ini.AddSection(nullptr));
  EXPECT_TRUE(m.LogHas("IniFile::AddSection: attempted to add a NULL section!\r\n"));
  IniSection* a = ini.CreateSection("A");
  EXPECT_EQ(ini.CreateSection("a"), a);
  a->AddValue("a", "1");
  IniSection other("B");
  other.AddValue("a", "9");
  other.AddValue("B", "2");
  other.AddValue("c", "3");
  a->Merge(other, false);
  EXPECT_EQ(KeyWalk(a), (Pairs{{"a", "1"}, {"c", "3"}, {"B", "2"}}));  // map order: c, B, a
  a->Merge(other, true);
  EXPECT_EQ(ini.GetValue("A", "A"), "9");
  IniSection* kept = ini.RemoveSection("a", true);
  ASSERT_EQ(kept, a);
  delete kept;
  EXPECT_EQ(ini.GetSection("A"), nullptr);
  ini.CreateSection("Z");
  EXPECT_EQ(ini.RemoveSection("z", false), nullptr);
  EXPECT_TRUE(ini.GetSections().empty());
  EXPECT_EQ(ini.GetValue("none", "x"), "");
}

// Three sections of one name among others go one by one, each time leaving the next of the name
// to be found, and the name can be given again once all are gone.
TEST(IniFileTest, SectionsOfOneNameGoOneByOneAmongOthers) {
  IniFile ini;
  std::vector<IniSection*> same;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ini.AddSection(new IniSection("Other" + std::to_string(i))));
    same.push_back(new IniSection(i == 1 ? "SAME" : "same"));
    ASSERT_TRUE(ini.AddSection(same.back()));
  }
  for (IniSection* expected : same) {
    EXPECT_EQ(ini.GetSection("Same"), expected);
    EXPECT_EQ(ini.RemoveSection("sAME", true), expected);
    delete expected;
  }
  EXPECT_EQ(ini.GetSection("same"), nullptr);
  EXPECT_EQ(ini.RemoveSection("same", false), nullptr);
  IniSection* again = ini.CreateSection("Same");
  EXPECT_EQ(ini.GetSection("SAME"), again);
  for (int i = 0; i < 3; ++i) EXPECT_NE(ini.GetSection("other" + std::to_string(i)), nullptr);
}

// Sections are found by name through an index: the first of a name wins, the next of that
// name takes its place when it goes, and a section renamed while held is found by its name.
TEST(IniFileTest, TheFirstSectionOfANameIsFoundWhateverCameAndWent) {
  IniFile ini;
  auto* first = new IniSection("Dup");
  auto* second = new IniSection("DUP");
  ASSERT_TRUE(ini.AddSection(first));
  ASSERT_TRUE(ini.AddSection(second));
  EXPECT_EQ(ini.GetSection("dup"), first);
  EXPECT_EQ(ini.RemoveSection("Dup", true), first);
  delete first;
  EXPECT_EQ(ini.GetSection("Dup"), second);
  ini.RemoveSection("dup", false);
  EXPECT_EQ(ini.GetSection("Dup"), nullptr);

  IniSection* held = ini.CreateSection("Old");
  held->SetName("New");
  EXPECT_EQ(ini.GetSection("new"), held);
  EXPECT_EQ(ini.GetSection("Old"), nullptr);
  EXPECT_EQ(ini.CreateSection("NEW"), held);
  ini.DeleteAllSections();
  EXPECT_EQ(ini.GetSection("New"), nullptr);
  EXPECT_EQ(ini.CreateSection("New")->GetName(), "New");
}

TEST(IniFileTest, ReadingAMissingFileChangesNothing) {
  MachineWithLog m;
  IniFile ini;
  ini.SetValue("A", "x", "1");
  EXPECT_FALSE(ini.Read("C:\\missing.ini"));
  EXPECT_EQ(ini.GetValue("A", "x"), "1");
  WriteHostFile(m.host("empty.ini"), "");
  IniFile empty;
  EXPECT_TRUE(empty.Read("C:\\empty.ini"));
  EXPECT_TRUE(empty.GetSections().empty());
}

TEST(QuickReadIniStringTest, FirstMatchWins) {
  MachineWithLog m;
  WriteHostFile(m.host("q.ini"),
                "top=0\n[ S ]\nk=blank\n[S]\n   ; k=comment\nalone\nk = \"v 1\" \nk=2\n[s]\nk=3\n");
  struct {
    const char* section;
    const char* key;
    bool found;
    const char* value;
  } cases[] = {{"S", "K", true, "v 1"},        {"s", "alone", true, ""},
               {"S", "missing", false, "old"}, {" S ", "k", true, "blank"},
               {"", "top", false, "old"},      {"S", "", false, "old"}};
  for (const auto& c : cases) {
    CStdString value("old");
    EXPECT_EQ(QuickReadIniString("C:\\q.ini", c.section, c.key, value), c.found) << c.key;
    if (!c.found && c.value == std::string("old") && c.section[0] && c.key[0])
      EXPECT_EQ(value, "") << c.key;
    else
      EXPECT_EQ(value, c.value) << c.key;
  }
  CStdString value;
  EXPECT_FALSE(QuickReadIniString("C:\\none.ini", "S", "k", value));
  EXPECT_TRUE(m.LogHas("QuickReadIniString: could not open file C:\\none.ini for writing.\r\n"));
}

}  // namespace

namespace {

TEST(IniFileTest, OverlongPathsFailCleanly) {
  MachineWithLog m;
  const std::string path = "C:\\" + std::string(300, 'x') + "\\a.ini";
  IniFile ini(path.c_str());
  EXPECT_TRUE(ini.GetSections().empty());
  ini.SetValue("S", "k", "v");
  EXPECT_FALSE(ini.Write());
  CStdString value;
  EXPECT_FALSE(QuickReadIniString(path, "S", "k", value));
}

}  // namespace

// What an index of the file checks counts every value its sections were given while they were
// its own, a section's values from before it came included, and nothing of a copy or of a
// section taken out of it.
TEST(IniFileTest, TheValuesGivenAreCountedAsTheyAreGiven) {
  IniFile ini;
  IniSection* a = ini.CreateSection("A");
  a->AddValue("k", "1");
  a->AddValue("k", "2");
  EXPECT_EQ(ini.ValuesGiven(), 2u);
  EXPECT_EQ(ini.KeysGiven(), 1u);

  auto* brought = new IniSection("B");
  brought->AddValue("x", "1");
  ASSERT_TRUE(ini.AddSection(brought));
  EXPECT_EQ(ini.ValuesGiven(), 3u);
  EXPECT_EQ(ini.KeysGiven(), 2u);

  IniSection copy = *a;
  copy.AddValue("new", "1");
  EXPECT_EQ(ini.ValuesGiven(), 3u);

  IniSection* taken = ini.RemoveSection("B", true);
  taken->AddValue("y", "1");
  EXPECT_EQ(ini.ValuesGiven(), 3u);
  EXPECT_EQ(ini.KeysGiven(), 2u);
  IniFile other;
  ASSERT_TRUE(other.AddSection(taken));
  EXPECT_EQ(other.ValuesGiven(), 2u);
  taken->AddValue("z", "1");
  EXPECT_EQ(other.ValuesGiven(), 3u);
  EXPECT_EQ(ini.ValuesGiven(), 3u);

  ini.RemoveSection("A", false);
  EXPECT_EQ(ini.ValuesGiven(), 3u);
}
