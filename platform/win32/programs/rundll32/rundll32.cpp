// rundll32.exe: "rundll32 <dll>,<entry> <arguments>" runs an entry point of a DLL. The DLLs the
// system asks it for (printui.dll,PrintUIEntry for the test page) do their work in parts of
// Windows that the machine does not have; the start itself is what the launch record keeps, so
// the program ends at once, successfully, whatever the DLL.
int main() {
  return 0;
}
