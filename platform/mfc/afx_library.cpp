// The class library's shared library is made of its object files; this file gives the
// library a source of its own.
namespace afx {
extern const char kLibraryName[] = "qvxmfc";
}
