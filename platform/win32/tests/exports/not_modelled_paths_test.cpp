// The paths the partial functions do not model: each call answers as before and writes its one
// line to the debugger output, once however often it is taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aclapi.h"
#include "commctrl.h"
#include "objbase.h"
#include "platform/records/debug_output.h"
#include "platform/testing/spooler_testing.h"
#include "platform/testing/test_machine.h"
#include "sddl.h"
#include "setupapi.h"
#include "shellapi.h"
#include "shobjidl.h"
#include "wbemcli.h"
#include "windows.h"
#include "winspool.h"

namespace {

// Drives a table of Win32 calls down branches that the platform layer answers without modelling
// them, and checks both what the caller gets and what the debugger is told. Each table entry pairs
// the expected line with a closure that provokes it. The test runs the closure twice on a machine
// of its own and compares the collected texts with that one line. An entry must therefore write no
// other line, and must work a second time on the state its first run left behind.
struct Path {
  // Compared whole, so a number inside the text has to agree with the argument in the closure:
  // class 10, for example, is TokenStatistics.
  const char* line;
  std::function<void()> call;  // takes the path, and checks what the caller gets
};

// Lends the callback an empty list and a bitmap and releases both afterwards. A failed ASSERT
// inside the callback returns only from the callback, so the release still happens. Because the
// list is new each time, the first image added gets index 0.
void WithImageList(const std::function<void(HIMAGELIST, HBITMAP)>& use) {
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
  // The same 16 by 16 size as the list's images, so adding the bitmap yields exactly one image.
  // Its pixels are left unset, since no entry looks at them.
  HBITMAP bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
  ASSERT_TRUE(list && bitmap);
  use(list, bitmap);
  ImageList_Destroy(list);
  DeleteObject(bitmap);
}

// The Release balances the reference that SHGetDesktopFolder hands out, so callbacks must not
// release the folder themselves.
void WithDesktopFolder(const std::function<void(IShellFolder*)>& use) {
  IShellFolder* desktop = nullptr;
  ASSERT_EQ(SHGetDesktopFolder(&desktop), S_OK);
  use(desktop);
  desktop->Release();
}

// Built on the first call and kept for the life of the process. The closures capture nothing, so
// running one again depends only on the state of the machine.
const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = {
      {"qvxwin32: CreateFileMappingA: sections of files not modelled (ERROR_NOT_SUPPORTED)",
       [] {
         // CREATE_ALWAYS lets the second run open over the file left by the first, where
         // CREATE_NEW would fail.
         HANDLE file = CreateFileA("C:\\mapped.bin", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
         ASSERT_NE(file, INVALID_HANDLE_VALUE);
         // Needs a real file handle: INVALID_HANDLE_VALUE would ask for a section backed by the
         // paging file instead.
         EXPECT_EQ(CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, 16, nullptr), nullptr);
         // Read before CloseHandle, which may change the last error.
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
         CloseHandle(file);
       }},
      {"qvxwin32: FormatMessageA: message tables of modules not modelled "
       "(ERROR_MR_MID_NOT_FOUND)",
       [] {
         char text[64];
         // FORMAT_MESSAGE_IGNORE_INSERTS keeps this call away from the inserts path, which has a
         // line of its own in the next entry.
         EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  GetModuleHandleA(nullptr), 1, 0, text, sizeof text, nullptr),
                   0u);
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
       }},
      {"qvxwin32: FormatMessageA: inserts not modelled (the text as it is)",
       [] {
         char text[64];
         // Without FORMAT_MESSAGE_IGNORE_INSERTS the %1 asks for a replacement, but the text comes
         // through unchanged. The result 8 is the length of "%1 files" without its terminator.
         EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_STRING, "%1 files", 0, 0, text, sizeof text,
                                  nullptr),
                   8u);
         EXPECT_STREQ(text, "%1 files");
       }},
      {"qvxwin32: GetTokenInformation: class 10 not modelled (ERROR_INVALID_PARAMETER)",
       [] {
         HANDLE token = nullptr;
         ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
         BYTE data[128];
         DWORD size = 0;
         // The 128 bytes are more than TOKEN_STATISTICS needs, so the refusal comes from the class
         // and not from a short buffer.
         EXPECT_FALSE(GetTokenInformation(token, TokenStatistics, data, sizeof data, &size));
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
         CloseHandle(token);
       }},
      {"qvxwin32: RegSetKeySecurity: owner, group and audit list not modelled "
       "(left as they are)",
       [] {
         SECURITY_DESCRIPTOR descriptor;
         ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
         // The call still reports success, so the debugger line is the only sign that the owner
         // was not applied.
         EXPECT_EQ(RegSetKeySecurity(HKEY_CURRENT_USER, OWNER_SECURITY_INFORMATION, &descriptor),
                   ERROR_SUCCESS);
       }},
      {"qvxwin32: SetEntriesInAclA: audit entries not modelled (ERROR_INVALID_PARAMETER)",
       [] {
         PSID everyone = nullptr;
         ASSERT_TRUE(ConvertStringSidToSidA("S-1-1-0", &everyone));
         EXPLICIT_ACCESS_A entry{};
         entry.grfAccessPermissions = GENERIC_READ;
         // This mode makes it an audit entry rather than one that grants or denies access, which
         // is what selects the path.
         entry.grfAccessMode = SET_AUDIT_SUCCESS;
         entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
         // With TRUSTEE_IS_SID the string member carries a SID pointer, hence the cast. The SID
         // was allocated by the conversion above and goes back through LocalFree.
         entry.Trustee.ptstrName = static_cast<LPSTR>(everyone);
         PACL acl = nullptr;
         EXPECT_EQ(SetEntriesInAclA(1, &entry, nullptr, &acl),
                   static_cast<DWORD>(ERROR_INVALID_PARAMETER));
         LocalFree(everyone);
       }},
      {"qvxwin32: LoadImageA: icons and cursors from files not modelled (ERROR_NOT_SUPPORTED)",
       [] {
         EXPECT_EQ(LoadImageA(nullptr, "C:\\app.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
       }},
      {"qvxwin32: LoadBitmapA: system bitmaps not modelled (ERROR_RESOURCE_NAME_NOT_FOUND)",
       [] {
         // A null instance with an ordinal asks for one of the system's own bitmaps.
         EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(32754)), nullptr);  // OBM_CLOSE
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
       }},
      {"qvxwin32: ScrollWindow: scroll and clip rectangles not modelled (the whole client area)",
       [] {
         HWND window = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                       nullptr, nullptr, nullptr);
         ASSERT_NE(window, nullptr);
         const RECT part{0, 0, 50, 50};
         // A scroll rectangle that is not null takes the path. The call still gives TRUE, although
         // only a quarter of the window was asked for.
         EXPECT_TRUE(ScrollWindow(window, 0, 10, &part, nullptr));
         DestroyWindow(window);
       }},
      {"qvxwin32: SystemParametersInfoA: action 1 not modelled (ERROR_INVALID_PARAMETER)",
       [] {
         BOOL beep = TRUE;
         EXPECT_FALSE(SystemParametersInfoA(1, 0, &beep, 0));  // SPI_GETBEEP
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
       }},
      {"qvxwin32: MaskBlt: masks not modelled (ERROR_CALL_NOT_IMPLEMENTED)",
       [] {
         HDC dc = CreateCompatibleDC(nullptr);
         HBITMAP mask = CreateBitmap(1, 1, 1, 1, nullptr);
         // The mask handle is what matters here; the same context can serve as source and target
         // because nothing is to be drawn.
         EXPECT_FALSE(MaskBlt(dc, 0, 0, 1, 1, dc, 0, 0, mask, 0, 0, SRCCOPY));
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
         DeleteObject(mask);
         DeleteDC(dc);
       }},
      {"qvxwin32: DeviceCapabilitiesA: capability 6 not modelled (ERROR_NOT_SUPPORTED)",
       [] {
         namespace st = platform::spooler::testing;
         // Runs twice on one machine, so adding the same printer again has to return 0 as well.
         ASSERT_EQ(st::AddPrinter(st::TestPrinter{"Office", "Office Driver"}), 0u);
         ASSERT_EQ(st::SetPrinterPapers("Office",
                                        {platform::spooler::Paper{DMPAPER_A4, "A4", 2100, 2970}}),
                   0u);
         // The printer exists and has a paper, so the -1 is about the capability asked for and not
         // about an unknown name.
         EXPECT_EQ(DeviceCapabilitiesA("Office", "LPT1:", 6, nullptr, nullptr), -1);  // DC_BINS
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
       }},
      {"qvxwin32: ImageList_Add: masks not modelled (drawn opaque)",
       [] {
         WithImageList([](HIMAGELIST list, HBITMAP bitmap) {
           // The bitmap doubles as the mask, since a mask that is not null is enough to take the
           // path. The image is added all the same, at index 0.
           EXPECT_EQ(ImageList_Add(list, bitmap, bitmap), 0);
         });
       }},
      {"qvxwin32: ImageList_AddMasked: mask colours not modelled (drawn opaque)",
       [] {
         WithImageList([](HIMAGELIST list, HBITMAP bitmap) {
           EXPECT_EQ(ImageList_AddMasked(list, bitmap, RGB(255, 0, 255)), 0);
         });
       }},
      {"qvxwin32: ImageList_Replace: masks not modelled (drawn opaque)",
       [] {
         WithImageList([](HIMAGELIST list, HBITMAP bitmap) {
           // Added without a mask so that ImageList_Add writes no line and only the one from
           // ImageList_Replace remains.
           ASSERT_EQ(ImageList_Add(list, bitmap, nullptr), 0);
           EXPECT_TRUE(ImageList_Replace(list, 0, bitmap, bitmap));
         });
       }},
      {"qvxwin32: ImageList_Draw: icons not modelled (nothing drawn)",
       [] {
         WithImageList([](HIMAGELIST list, HBITMAP) {
           // Index -1 appends, giving image 0. The draw below then answers TRUE although the line
           // says nothing is drawn.
           ASSERT_EQ(ImageList_ReplaceIcon(list, -1, LoadIconA(nullptr, IDI_APPLICATION)), 0);
           HDC dc = CreateCompatibleDC(nullptr);
           EXPECT_TRUE(ImageList_Draw(list, 0, dc, 0, 0, ILD_NORMAL));
           DeleteDC(dc);
         });
       }},
      {"qvxwin32: ImageList_Draw: style 1 not modelled (ILD_NORMAL)",
       [] {
         WithImageList([](HIMAGELIST list, HBITMAP bitmap) {
           // A bitmap image, because an icon would lead to the icon line of the entry before.
           ASSERT_EQ(ImageList_Add(list, bitmap, nullptr), 0);
           HDC dc = CreateCompatibleDC(nullptr);
           EXPECT_TRUE(ImageList_Draw(list, 0, dc, 0, 0, ILD_TRANSPARENT));
           DeleteDC(dc);
         });
       }},
      {"qvxwin32: ImageList_LoadImageA: icons and cursors not modelled (NULL)",
       [] {
         EXPECT_EQ(ImageList_LoadImageA(nullptr, "ICONS", 16, 1, CLR_NONE, IMAGE_ICON, 0), nullptr);
       }},
      {"qvxwin32: SHAppBarMessage: message 0 not modelled (FALSE)",
       [] {
         APPBARDATA data{};
         data.cbSize = sizeof data;
         EXPECT_EQ(SHAppBarMessage(0, &data), 0u);  // ABM_NEW
       }},
      {"qvxwin32: SHGetDesktopFolder: IShellFolder::BindToStorage not modelled (E_NOTIMPL)",
       [] {
         WithDesktopFolder([](IShellFolder* desktop) {
           // Starts out pointing at itself, so the null check below proves that the failing call
           // cleared the result.
           void* storage = &storage;
           EXPECT_EQ(desktop->BindToStorage(nullptr, nullptr, IID_IUnknown, &storage), E_NOTIMPL);
           EXPECT_EQ(storage, nullptr);
         });
       }},
      {"qvxwin32: SHGetDesktopFolder: IShellFolder::CreateViewObject not modelled (E_NOTIMPL)",
       [] {
         WithDesktopFolder([](IShellFolder* desktop) {
           void* view = &view;
           EXPECT_EQ(desktop->CreateViewObject(nullptr, IID_IUnknown, &view), E_NOTIMPL);
           EXPECT_EQ(view, nullptr);
         });
       }},
      {"qvxwin32: SHGetDesktopFolder: IShellFolder::SetNameOf not modelled (E_NOTIMPL)",
       [] {
         WithDesktopFolder([](IShellFolder* desktop) {
           EXPECT_EQ(desktop->SetNameOf(nullptr, nullptr, nullptr, 0, nullptr), E_NOTIMPL);
         });
       }},
      {"qvxwin32: CoCreateInstance: classes other than the shell link not modelled "
       "(REGDB_E_CLASSNOTREG)",
       [] {
         // S_OK is expected on both runs, which works because CoUninitialize ends each one; an
         // initialisation left over would give S_FALSE.
         ASSERT_EQ(CoInitialize(nullptr), S_OK);
         void* locator = nullptr;
         EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWbemLocator, &locator),
                   REGDB_E_CLASSNOTREG);
         CoUninitialize();
       }},
      {"qvxwin32: SetupDiCallClassInstaller: DI_FUNCTION 2 not modelled (ERROR_DI_DO_DEFAULT)",
       [] {
         HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
         ASSERT_NE(set, INVALID_HANDLE_VALUE);
         // DIF_INSTALLDEVICE has the value 2 seen in the line. ERROR_DI_DO_DEFAULT tells the
         // caller to carry on with the default handling.
         EXPECT_FALSE(SetupDiCallClassInstaller(DIF_INSTALLDEVICE, set, nullptr));
         EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DI_DO_DEFAULT));
         SetupDiDestroyDeviceInfoList(set);
       }},
  };
  return paths;
}

// Comparing with a vector of one element catches a missing line, a repeated line and a stray line
// alike. A failed ASSERT in a closure leaves only that closure, so the remaining entries still
// run.
TEST(NotModelledPaths, EachTellsTheDebuggerOnce) {
  for (const Path& path : Paths()) {
    // Made anew for each entry, so that files, printers and debugger texts of one entry do not
    // reach the next.
    platform::testing::TestMachine machine;
    path.call();
    path.call();
    EXPECT_EQ(platform::debug_output::Texts(), std::vector<std::string>{path.line});
  }
}

}  // namespace
