/*
 * Checks the base classes of the class library: runtime classes, exception macros, strings, files,
 * folder searches and times. The cases do not depend on each other; the one that counts deleted
 * exceptions sets the shared counter to 0 before it starts. Cases that use drive paths or a time
 * zone build a TestMachine first and keep it for the whole test, because the library calls after
 * it rely on its drives and settings.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "afx.h"
#include "platform/testing/test_machine.h"

using platform::testing::TestMachine;

namespace {

class CShape : public CObject {
  DECLARE_DYNCREATE(CShape)
};
IMPLEMENT_DYNCREATE(CShape, CObject)

class CCircle : public CShape {
  DECLARE_DYNCREATE(CCircle)
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

int g_deleted = 0;
class CCountedException : public CException {
 public:
  // Counting in the destructor shows when the macros or Delete really destroy the object.
  ~CCountedException() override { ++g_deleted; }
};

}  // namespace

TEST(RuntimeClasses, KindsCreationAndDowncasts) {
  CObject* made = RUNTIME_CLASS(CCircle)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CShape)));
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CCircle");
  EXPECT_EQ(DYNAMIC_DOWNCAST(CCircle, made), made);
  CShape shape;
  // The downcast asks for the object's real class, and a plain CShape is not a CCircle, so the
  // answer is null.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CCircle, &shape), nullptr);
  EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CException)));
  delete made;
}

TEST(Exceptions, CaughtExceptionsAreDeletedUnlessPassedOn) {
  g_deleted = 0;
  bool caught = false;
  TRY {
    THROW(new CCountedException);
  }
  CATCH(CCountedException, e) {
    caught = e != nullptr;
  }
  END_CATCH
  EXPECT_TRUE(caught);
  // END_CATCH has deleted the exception, so the handler must not delete it or keep the pointer.
  EXPECT_EQ(g_deleted, 1);

  try {
    // THROW_LAST sends the same object on, so the inner block must not delete it. The count stays
    // at 1 until the outer handler, now the owner, calls Delete.
    TRY {
      THROW(new CCountedException);
    }
    CATCH_ALL(e) {
      THROW_LAST();
    }
    END_CATCH_ALL
  } catch (CException* outer) {
    EXPECT_EQ(g_deleted, 1);  // passed on whole
    outer->Delete();
  }
  EXPECT_EQ(g_deleted, 2);

  TRY {
    AfxThrowNotSupportedException();
  }
  // A handler of the wrong class is passed over, and the next one in the chain is tried.
  CATCH(CFileException, e) {
    FAIL() << "not a file exception";
  }
  AND_CATCH(CNotSupportedException, e) {
    char text[64];
    EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
    EXPECT_STREQ(text, "An unsupported operation was attempted.");
  }
  END_CATCH
}

TEST(CStringTest, ClampedSubstringsSearchesAndEdits) {
  CString s("Hello, World");
  EXPECT_EQ(s.Mid(7), "World");
  EXPECT_EQ(s.Mid(7, 100), "World");
  EXPECT_EQ(s.Mid(50), "");
  // A negative start is moved to 0 and the count stays 2, which gives "He".
  EXPECT_EQ(s.Mid(-3, 2), "He");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Right(5), "World");
  EXPECT_EQ(s.Right(99), "Hello, World");
  EXPECT_EQ(s.Find('o'), 4);
  EXPECT_EQ(s.Find('o', 5), 8);
  EXPECT_EQ(s.Find("xyz"), -1);
  EXPECT_EQ(s.Find('o', 99), -1);
  EXPECT_EQ(s.ReverseFind('o'), 8);
  // The comma at 5 comes before the W at 7; the lowest position wins, whatever the order in the
  // set.
  EXPECT_EQ(s.FindOneOf(",W"), 5);

  CString r("aaaa");
  // Matches do not overlap and the result is not searched again: "aaaa" holds two, leaving "aa".
  EXPECT_EQ(r.Replace("aa", "a"), 2);
  EXPECT_EQ(r, "aa");
  CString t("  \tpad  ");
  EXPECT_EQ(t.Trim(), "pad");
  CString u("x\xE9");
  EXPECT_EQ(u.MakeUpper(), "X\xC9");
  EXPECT_EQ(u.MakeLower(), "x\xE9");
  EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
  EXPECT_LT(CString("abc").Compare("abd"), 0);

  CString tokens("a;b;;c");
  int start = 0;
  std::vector<std::string> seen;
  // The end is signalled by a negative start, not by an empty token. The empty field between the
  // two semicolons is skipped.
  for (CString token = tokens.Tokenize(";", start); start >= 0; token = tokens.Tokenize(";", start))
    seen.push_back(token.GetString());
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CStringTest, FormatGrowsAndBuffersRelease) {
  CString s;
  std::string long_text(5000, 'x');
  s.Format("%s-%d", long_text.c_str(), 42);
  // 5000 letters, a dash and two digits make 5003.
  EXPECT_EQ(s.GetLength(), 5003);
  EXPECT_EQ(s.Right(3), "-42");

  CString b;
  char* p = b.GetBuffer(16);
  std::strcpy(p, "abc");
  b.ReleaseBuffer();
  EXPECT_EQ(b, "abc");
  EXPECT_EQ(b.GetLength(), 3);
  p = b.GetBuffer(10);
  p[1] = 'X';
  // With a length given, the string is cut there: "aXc" becomes "aX". Without one, the length runs
  // to the terminator.
  b.ReleaseBuffer(2);
  EXPECT_EQ(b, "aX");
}

TEST(CFileTest, ReadWriteSeekAndErrors) {
  TestMachine machine;
  {
    CFile f("C:\\data.bin", 0x3041);  // create, keep what is there, share, write
    f.Write("hello", 5);
    f.SeekToEnd();
    f.Write(" world", 6);
    EXPECT_EQ(f.GetLength(), 11u);
  }
  CFile f;
  // The writing object has closed the file at the end of its block. The other spelling of the path
  // shows that case does not matter.
  ASSERT_TRUE(f.Open("c:\\DATA.BIN", CFile::modeRead));
  char buffer[32] = {};
  EXPECT_EQ(f.Read(buffer, sizeof buffer), 11u);
  EXPECT_STREQ(buffer, "hello world");
  EXPECT_EQ(f.Seek(6, CFile::begin), 6u);
  EXPECT_EQ(f.Read(buffer, 5), 5u);
  f.Close();

  CFileException error;
  // Open reports failure by returning FALSE and filling in the error, while the constructor below
  // throws.
  EXPECT_FALSE(f.Open("C:\\missing\\x.bin", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::badPath);
  bool thrown = false;
  TRY {
    CFile missing("C:\\nothing.bin", CFile::modeRead);
  }
  CATCH(CFileException, e) {
    thrown = true;
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e->m_lOsError, ERROR_FILE_NOT_FOUND);
  }
  END_CATCH
  EXPECT_TRUE(thrown);
}

TEST(CFileFindTest, ListsTheFolderOneAhead) {
  TestMachine machine;
  std::filesystem::create_directories(machine.drive('C') / "Lang");
  for (const char* name : {"en.nls", "de.nls", "readme.txt"})
    std::ofstream(machine.drive('C') / "Lang" / name) << "x";
  CFileFind find;
  ASSERT_TRUE(find.FindFile("C:\\Lang\\*.nls"));
  std::vector<std::string> found;
  BOOL more = TRUE;
  while (more) {
    // FindNextFile loads the current entry and tells whether another follows, so the entry that
    // comes with FALSE still counts.
    more = find.FindNextFile();
    found.push_back(find.GetFilePath().GetString());
    EXPECT_EQ(find.GetLength(), 1u);
  }
  // The search promises no order, so the names are sorted before comparing.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"C:\\Lang\\de.nls", "C:\\Lang\\en.nls"}));
  EXPECT_FALSE(find.FindFile("C:\\Lang\\*.xyz"));
}

TEST(CTimeTest, LocalPartsFollowTheMachinesTimeZone) {
  // The bias is UTC minus local time in minutes, so -60 turns midnight UTC into 01:00.
  TestMachine machine("[Locale]\nTimeZoneBias=-60\n");  // one hour ahead of UTC
  CTime t(static_cast<std::time_t>(86400 * 365));       // 1971-01-01 00:00 UTC
  EXPECT_EQ(t.GetYear(), 1971);
  EXPECT_EQ(t.GetHour(), 1);
  EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S %A %B"), "1971-01-01 01:00:00 Friday January");
  // The parts are read as local time, so 01:00 here is the same moment as t.
  CTime back(1971, 1, 1, 1, 0, 0);
  EXPECT_EQ(back.GetTime(), t.GetTime());
  EXPECT_EQ((t + CTimeSpan(1, 2, 0, 0) - t).GetTotalHours(), 26);
}
