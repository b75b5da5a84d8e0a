// winhlp32.exe, the WinHelp viewer: "winhlp32 [-k keyword] <file.hlp>". The machine has no
// help viewer; the launch record keeps the start with its command line, and the program ends
// at once.
int main() {
  return 0;
}
