// The shell link object: its settings written by IPersistFile::Save as a Shell Link file (read
// back here by a parser of the test's own), loaded again by IPersistFile::Load, and its errors.
#include <cstdint>
#include <cstring>

#include "shell_test_support.h"
#include "shobjidl.h"

namespace {

using shell_test::ShellTest;

// What the test's own reading of a Shell Link file finds.
struct Parsed {
  // Becomes true only when the walk ends on the terminal block, so a wrong length in an earlier
  // section shows up here.
  bool ok = false;
  std::uint32_t header_size = 0, flags = 0, show = 0;
  std::int32_t icon_index = 0;
  bool clsid_ok = false;
  std::string base_path, net_name, suffix;
  std::string description, relative, working, arguments, icon;
};

// Little-endian: starts at the highest byte and shifts down, so 4C 00 00 00 gives 0x4C. The cast
// keeps bytes above 0x7F from being sign-extended, and at() throws when the offset runs past the
// end of the file.
std::uint32_t U32(const std::string& b, size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b.at(at + i));
  return v;
}

// Stops at the first NUL, which suits the terminated texts in LinkInfo but not the counted strings
// that follow it.
std::string CStr(const std::string& b, size_t at) {
  return std::string(b.c_str() + at);
}

// Reads the header, the LinkInfo and the UTF-16 string data, as the format describes them.
Parsed Parse(const std::string& b) {
  Parsed p;
  if (b.size() < 0x4C) return p;
  p.header_size = U32(b, 0);
  static const unsigned char kClsid[16] = {0x01, 0x14, 0x02, 0, 0, 0, 0, 0,
                                           0xC0, 0,    0,    0, 0, 0, 0, 0x46};
  p.clsid_ok = std::memcmp(b.data() + 4, kClsid, 16) == 0;
  p.flags = U32(b, 20);
  p.icon_index = static_cast<std::int32_t>(U32(b, 56));
  p.show = U32(b, 60);
  size_t at = 0x4C;
  // The item-id list is skipped unread. Its 16-bit size does not count the size field itself,
  // hence the extra 2: a size of 20 moves the position from 0x4C to 0x62.
  if (p.flags & 0x1)
    at += 2 + (static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
  // Offsets inside LinkInfo count from its own start, so that start is kept while the position
  // moves on.
  if (p.flags & 0x2) {
    const size_t info = at;
    const std::uint32_t info_flags = U32(b, info + 8);
    if (info_flags & 1) p.base_path = CStr(b, info + U32(b, info + 16));
    if (info_flags & 2) {
      // Two steps: the field at 20 leads to the network block, and the field at 8 in that block
      // gives the name's offset from the block, not from LinkInfo.
      const size_t net = info + U32(b, info + 20);
      p.net_name = CStr(b, net + U32(b, net + 8));
    }
    // Read for local and network targets alike; the full target is the base path or share name
    // followed by this suffix.
    p.suffix = CStr(b, info + U32(b, info + 24));
    at += U32(b, info);
  }
  // The order is both that of the strings in the file and that of their flag bits, 0x4 for the
  // description up to 0x40 for the icon. Swapping two entries would put texts in the wrong fields.
  std::string* fields[] = {&p.description, &p.relative, &p.working, &p.arguments, &p.icon};
  for (int i = 0; i < 5; ++i) {
    if (!(p.flags & (0x4u << i))) continue;
    // Counts characters, not bytes, and no terminator follows: a count of 4 means 8 bytes to step
    // over.
    const size_t count =
        static_cast<unsigned char>(b.at(at)) | static_cast<unsigned char>(b.at(at + 1)) << 8;
    at += 2;
    // Keeps the low byte of each UTF-16 unit, which is enough only while the texts are ASCII.
    for (size_t c = 0; c < count; ++c) fields[i]->push_back(b.at(at + 2 * c));  // ASCII texts here
    at += 2 * count;
  }
  // The size test comes first so that U32 is not asked for bytes beyond the end.
  p.ok = at + 4 <= b.size() && U32(b, at) == 0;  // the terminal block
  return p;
}

// Holds one COM object through two interfaces, each with its own reference. SetUp opens COM but
// creates nothing; a test calls Create first, then Fill if it wants settings.
class ShellLinkTest : public ShellTest {
 protected:
  // S_OK, not S_FALSE, is required: it shows that no earlier initialisation is still open on this
  // thread.
  void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
  void TearDown() override {
    // Both interfaces go before COM is closed. The null checks cover a test that stopped before or
    // within Create.
    if (persist_) persist_->Release();
    if (link_) link_->Release();
    CoUninitialize();
    ShellTest::TearDown();
  }
  void Create() {
    ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                               reinterpret_cast<void**>(&link_)),
              S_OK);
    ASSERT_EQ(link_->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist_)), S_OK);
  }
  // The five texts all differ, so a setter or a saved field that mixes two of them up is noticed.
  // Needs Create to have run.
  void Fill() {
    ASSERT_EQ(link_->SetPath("C:\\Program Files\\Maker\\tool.exe"), S_OK);
    ASSERT_EQ(link_->SetArguments("/run \"x y\""), S_OK);
    ASSERT_EQ(link_->SetWorkingDirectory("C:\\Program Files\\Maker"), S_OK);
    ASSERT_EQ(link_->SetDescription("Maker's tool"), S_OK);
    ASSERT_EQ(link_->SetIconLocation("C:\\Program Files\\Maker\\icons.dll", 3), S_OK);
    ASSERT_EQ(link_->SetShowCmd(SW_SHOWMAXIMIZED), S_OK);
  }

  IShellLinkA* link_ = nullptr;
  IPersistFile* persist_ = nullptr;
};

TEST_F(ShellLinkTest, SaveWritesAShellLinkWithTheSettings) {
  Create();
  Write("C:\\Program Files\\Maker\\tool.exe", "MZ");
  Fill();
  ASSERT_TRUE(CreateDirectoryA("C:\\Menu", nullptr));
  ASSERT_EQ(persist_->Save(u"C:\\Menu\\Tool.LNK", TRUE), S_OK);
  Parsed p = Parse(Read("C:\\Menu\\Tool.LNK"));
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.header_size, 0x4Cu);
  EXPECT_TRUE(p.clsid_ok);
  // The mask leaves out bit 0x1, so an item-id list may be present or not, and it ignores the bits
  // above 0x80. The seven bits in between must all be set.
  EXPECT_EQ(p.flags & 0xFE, 0x80u | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40);
  // Joined because the split between base path and suffix is left open; only the whole must match.
  EXPECT_EQ(p.base_path + p.suffix, "C:\\Program Files\\Maker\\tool.exe");
  EXPECT_EQ(p.arguments, "/run \"x y\"");
  EXPECT_EQ(p.working, "C:\\Program Files\\Maker");
  EXPECT_EQ(p.description, "Maker's tool");
  EXPECT_EQ(p.icon, "C:\\Program Files\\Maker\\icons.dll");
  EXPECT_EQ(p.icon_index, 3);
  // Relative to the link's folder: one step up from C:\Menu to the root, then down to the target.
  EXPECT_EQ(p.relative, "..\\Program Files\\Maker\\tool.exe");
  EXPECT_EQ(p.show, static_cast<std::uint32_t>(SW_SHOWMAXIMIZED));
  // TRUE in Save makes the new file the object's current one and marks the settings as saved.
  EXPECT_EQ(persist_->IsDirty(), S_FALSE);
  LPOLESTR current = nullptr;
  ASSERT_EQ(persist_->GetCurFile(&current), S_OK);
  EXPECT_EQ(std::u16string(current), u"C:\\Menu\\Tool.LNK");
  // GetCurFile hands over a string from the task allocator, which the caller frees.
  CoTaskMemFree(current);
}

TEST_F(ShellLinkTest, UnsetTextsAreLeftOutOfTheFile) {
  Create();
  ASSERT_EQ(link_->SetPath("C:\\tool.exe"), S_OK);
  ASSERT_EQ(persist_->Save(u"C:\\bare.lnk", FALSE), S_OK);
  Parsed p = Parse(Read("C:\\bare.lnk"));
  ASSERT_TRUE(p.ok);
  // Bit 0x8 is not in the mask, since a relative path is still written from the target alone.
  EXPECT_EQ(p.flags & (0x4 | 0x10 | 0x20 | 0x40), 0u);
  EXPECT_EQ(p.base_path, "C:\\tool.exe");
  EXPECT_EQ(p.relative, ".\\tool.exe");
  EXPECT_EQ(p.show, static_cast<std::uint32_t>(SW_SHOWNORMAL));
  // Not remembered: the object has no file of its own yet.
  EXPECT_EQ(persist_->IsDirty(), S_OK);
  // A null name means the current file, and the save with FALSE left none.
  EXPECT_EQ(persist_->Save(nullptr, TRUE), E_INVALIDARG);
}

TEST_F(ShellLinkTest, LoadReadsBackWhatSaveWrote) {
  Create();
  Fill();
  ASSERT_EQ(persist_->Save(u"C:\\tool.lnk", TRUE), S_OK);

  // A second, empty object, so that the values read below can only have come from the file.
  IShellLinkA* other = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_ALL, IID_IShellLinkA,
                             reinterpret_cast<void**>(&other)),
            S_OK);
  IPersistFile* file = nullptr;
  ASSERT_EQ(other->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)), S_OK);
  // The name differs in case from the saved one and must find the same file.
  ASSERT_EQ(file->Load(u"c:\\TOOL.lnk", STGM_READ), S_OK);
  char text[MAX_PATH];
  WIN32_FIND_DATAA found;
  EXPECT_EQ(other->GetPath(text, MAX_PATH, &found, 0), S_OK);
  EXPECT_STREQ(text, "C:\\Program Files\\Maker\\tool.exe");
  EXPECT_STREQ(found.cFileName, "tool.exe");
  EXPECT_EQ(other->GetArguments(text, MAX_PATH), S_OK);
  EXPECT_STREQ(text, "/run \"x y\"");
  EXPECT_EQ(other->GetWorkingDirectory(text, MAX_PATH), S_OK);
  EXPECT_STREQ(text, "C:\\Program Files\\Maker");
  EXPECT_EQ(other->GetDescription(text, MAX_PATH), S_OK);
  EXPECT_STREQ(text, "Maker's tool");
  int icon = 0, show = 0;
  EXPECT_EQ(other->GetIconLocation(text, MAX_PATH, &icon), S_OK);
  EXPECT_STREQ(text, "C:\\Program Files\\Maker\\icons.dll");
  EXPECT_EQ(icon, 3);
  EXPECT_EQ(other->GetShowCmd(&show), S_OK);
  EXPECT_EQ(show, SW_SHOWMAXIMIZED);
  // A short buffer gets the start of the text.
  EXPECT_EQ(other->GetPath(text, 4, nullptr, 0), S_OK);
  // A size of 4 leaves room for three characters and the NUL.
  EXPECT_STREQ(text, "C:\\");
  file->Release();
  other->Release();
}

TEST_F(ShellLinkTest, ANetworkTargetRoundTripsThroughItsShare) {
  platform::testing::TestMachine network("[Shares]\nShare1=\\\\SRV\\tools\n");
  // S_FALSE because SetUp has already initialised COM on this thread. The call still counts, so
  // the CoUninitialize at the end of the test pairs with it.
  ASSERT_EQ(CoInitialize(nullptr), S_FALSE);
  Create();
  ASSERT_EQ(link_->SetPath("\\\\srv\\tools\\bin\\t.exe"), S_OK);
  ASSERT_EQ(persist_->Save(u"C:\\net.lnk", TRUE), S_OK);
  Parsed p = Parse(Read("C:\\net.lnk"));
  ASSERT_TRUE(p.ok);
  // The link was set with a lower-case server name; the file carries the spelling of the machine's
  // share instead.
  EXPECT_EQ(p.net_name, "\\\\SRV\\tools");
  EXPECT_EQ(p.suffix, "bin\\t.exe");
  // Empties the path so that GetPath below can only return what Load brought in.
  ASSERT_EQ(link_->SetPath(""), S_OK);
  ASSERT_EQ(persist_->Load(u"C:\\net.lnk", STGM_READ), S_OK);
  char text[MAX_PATH];
  EXPECT_EQ(link_->GetPath(text, MAX_PATH, nullptr, 0), S_OK);
  EXPECT_STREQ(text, "\\\\SRV\\tools\\bin\\t.exe");
  CoUninitialize();
}

TEST_F(ShellLinkTest, LoadRefusesWhatIsNoShellLinkAndKeepsTheSettings) {
  Create();
  Fill();
  ASSERT_EQ(persist_->Save(u"C:\\good.lnk", TRUE), S_OK);
  const std::string good = Read("C:\\good.lnk");
  std::string wrong_clsid = good;
  // Byte 5 lies within the class id, which follows the four bytes of header size.
  wrong_clsid[5] ^= 0x55;
  std::string wrong_size = good;
  // Changes the low byte of the header size from 76 to 77.
  wrong_size[0] = 0x4D;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "not a link at all, but long enough to hold a header of seventy-six bytes ......"},
      {"header only", good.substr(0, 0x4C)},
      {"cut in the strings", good.substr(0, good.size() - 12)},
      {"wrong clsid", wrong_clsid},
      {"wrong header size", wrong_size},
  };
  // One object goes through every case, so each refused load must leave the arguments from Fill in
  // place for the next. The text case is 79 bytes long and gets past a mere length check; the
  // header-only case has flags that promise sections which are not there.
  for (const auto& c : cases) {
    Write("C:\\bad.lnk", c.bytes);
    EXPECT_EQ(persist_->Load(u"C:\\bad.lnk", STGM_READ), E_FAIL) << c.name;
    char text[MAX_PATH];
    link_->GetArguments(text, MAX_PATH);
    EXPECT_STREQ(text, "/run \"x y\"") << c.name;
  }
  // A file that cannot be opened reports its Win32 error, unlike the plain E_FAIL for bad content.
  EXPECT_EQ(persist_->Load(u"C:\\missing.lnk", STGM_READ),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(persist_->Save(u"Q:\\nowhere.lnk", TRUE), HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND));
}

TEST_F(ShellLinkTest, InterfacesAndCreationErrors) {
  Create();
  // Starts non-null so that the check below shows the failed query clearing it.
  void* other = reinterpret_cast<void*>(1);
  const IID unknown_iid = {0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
  EXPECT_EQ(link_->QueryInterface(unknown_iid, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  IUnknown* a = nullptr;
  IUnknown* b = nullptr;
  // COM identity: asking any interface of an object for IUnknown must give the same pointer.
  ASSERT_EQ(link_->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&a)), S_OK);
  ASSERT_EQ(persist_->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&b)), S_OK);
  EXPECT_EQ(a, b);  // one object behind both interfaces
  a->Release();
  b->Release();
  CLSID clsid{};
  EXPECT_EQ(persist_->GetClassID(&clsid), S_OK);
  EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_ShellLink));
  EXPECT_EQ(link_->SetPath(nullptr), E_INVALIDARG);

  void* out = nullptr;
  // The class is offered in process only, so a request for a local server finds no registration.
  EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellLinkA, &out),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, unknown_iid, &out),
            E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // Closes the initialisation made by SetUp to reach the uninitialised error. It has to be opened
  // again below, or the CoUninitialize in TearDown would have no partner.
  CoUninitialize();
  EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, &out),
            CO_E_NOTINITIALIZED);
  CoInitialize(nullptr);
}

TEST_F(ShellLinkTest, ASetterFailsWhenTheTestSaysSo) {
  Create();
  // Fails the first call of the named method with this error; the second call goes through.
  platform::InjectFault("IShellLinkA::SetIconLocation", 1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(link_->SetIconLocation("C:\\i.ico", 0), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
  EXPECT_EQ(link_->SetIconLocation("C:\\i.ico", 0), S_OK);
  platform::InjectFault("IPersistFile::Save", 1, ERROR_DISK_FULL);
  EXPECT_EQ(persist_->Save(u"C:\\x.lnk", TRUE), HRESULT_FROM_WIN32(ERROR_DISK_FULL));
  // The injected failure must leave no file behind.
  EXPECT_FALSE(Exists("C:\\x.lnk"));
}

}  // namespace
