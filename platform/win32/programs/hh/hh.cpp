// hh.exe, the HTML Help viewer: "hh <file.chm>[::/topic]". The machine has no help viewer;
// the launch record keeps the start with its command line, and the program ends at once.
int main() {
  return 0;
}
