// The platform's shared library is made of its layers' object files; this file gives the library
// a source of its own.
namespace platform {
extern const char kLibraryName[] = "qvxwin32";
}
