// The reader of declared functions: what it takes for an export and what it passes over.
#include "declared_functions.h"

#include <gtest/gtest.h>

namespace {

using export_lists::DeclaredFunctions;

// One header text and the names the reader must find in it; an empty list means that nothing in
// the text may count as an export.
struct Case {
  // Printed when the case fails, as the only label that tells the cases apart.
  const char* what;
  const char* header;
  // In the order of declaration: the vectors are compared whole, so a name that is missing, extra,
  // repeated or out of place fails the case.
  std::vector<std::string> declared;
};

// Several cases put a real declaration after the text to be passed over, such as After behind two
// inline functions. This shows that the reader finds its place again once a body has ended. In the
// last case the brace inside the string literal must stay part of one token; taken as a block's
// start, it would swallow the rest and lose Braces.
const Case kCases[] = {
    {"declarations in an extern \"C\" block, over several lines and with comments",
     "extern \"C\" {\n"
     "// Opens it.\n"
     "HANDLE WINAPI CreateFileA(LPCSTR lpFileName, /* access */ DWORD dwDesiredAccess,\n"
     "                          DWORD dwShareMode);\n"
     "BOOL WINAPI CloseHandle(HANDLE hObject);\n"
     "}  // extern \"C\"\n",
     {"CreateFileA", "CloseHandle"}},
    {"one declaration with its own linkage, and one without WINAPI",
     "extern \"C\" BOOL WINAPI WinHelpA(HWND hWndMain, LPCSTR lpszHelp);\n"
     "extern \"C\" {\nvoid _splitpath(const char* path, char* drive);\n}\n",
     {"WinHelpA", "_splitpath"}},
    {"attributes before and after, and a variable argument list",
     "extern \"C\" {\n[[noreturn]] void WINAPI ExitProcess(UINT uExitCode);\n"
     "int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) __attribute__((format(printf, 2, "
     "3)));\n}\n",
     {"ExitProcess", "wsprintfA"}},
    {"functions of a namespace, by their own names",
     "namespace winsock {\ntypedef unsigned short u_short;\n"
     "int WINAPI gethostname(char* name, int namelen);\nu_short WINAPI htons(u_short v);\n}\n"
     "using winsock::htons;\n#define gethostname winsock::gethostname\n",
     {"gethostname", "htons"}},
    {"a default argument",
     "extern \"C\" {\nDWORD WINAPI Wait(HANDLE h, DWORD ms = 0xFFFFFFFF);\n}\n",
     {"Wait"}},
    {"inline functions and operators, which the header defines",
     "inline bool IsEqualGUID(REFGUID a, REFGUID b) {\n  return a.Data1 == b.Data1;\n}\n"
     "inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }\n"
     "extern \"C\" {\nBOOL WINAPI After(void);\n}\n",
     {"After"}},
    {"members of classes and structures",
     "struct IUnknown {\n  virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;\n"
     "  ULONG Count() const;\n};\n"
     "struct IShellFolder : IUnknown {\n  virtual HRESULT EnumObjects(HWND hwnd) = 0;\n};\n"
     "typedef struct tagX {\n  UINT(CALLBACK* lpfnHook)(HWND, UINT);\n  void Reset();\n} X;\n",
     {}},
    {"typedefs, pointers to functions, variables and constants",
     "typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);\n"
     "typedef DWORD(WINAPI* PTHREAD_START_ROUTINE)(LPVOID lpThreadParameter);\n"
     "extern int (*g_hook)(int);\n"
     "extern \"C\" const IID IID_IUnknown;\nextern long _timezone;\nextern char* _tzname[2];\n"
     "inline constexpr GUID GUID_DEVCLASS_NET = {0x4d36e972, 0xe325, 0x11ce, {0xbf, 0xc1}};\n",
     {}},
    {"macros, continued lines and handle declarations",
     "#define CreateWindowA(c, n) \\\n  CreateWindowExA(0, c, n)\n"
     "#define MAKEWORD(a, b) ((WORD)(((BYTE)(a)) | ((WORD)((BYTE)(b))) << 8))\n"
     "DECLARE_HANDLE(HMENU);\nstatic_assert(sizeof(WNDCLASSA) == 72);\n",
     {}},
    {"enumerations and a brace inside a string",
     "typedef enum _ACCESS_MODE { NOT_USED_ACCESS = 0, GRANT_ACCESS } ACCESS_MODE;\n"
     "enum class Kind : int { kOne, kTwo };\n"
     "extern \"C\" {\nint WINAPI Braces(const char* text = \"{\");\n}\n",
     {"Braces"}},
};

// Adding a construct to the headers that the reader has not met calls for a new row in the table,
// not a new test.
TEST(DeclaredFunctions, TakesDeclarationsAndPassesOverEverythingElse) {
  // Uses EXPECT, so one failing case does not hide the results of those after it.
  for (const Case& c : kCases) EXPECT_EQ(DeclaredFunctions(c.header), c.declared) << c.what;
}

}  // namespace
