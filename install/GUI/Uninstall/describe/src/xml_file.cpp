#include "describe/xml_file.h"

#include <expat.h>

#include <windows.h>

#include "engine/foundation/text_compare.h"

namespace {

constexpr int kBlockSize = 1024;

// The pending run of text, trimmed, goes to the open element. A run is one line, or the text
// between two references: the seams expat makes lose their white space.
void FlushText(XmlFile::State& state) {
  CStdString& run = state.pending;
  size_t first = 0, last = run.size();
  while (first < last && IsTextSpace(run[first])) ++first;
  while (last > first && IsTextSpace(run[last - 1])) --last;
  if (last > first && state.current) state.current->text += run.substr(first, last - first);
  run.clear();
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& state = *static_cast<XmlFile::State*>(data);
  FlushText(state);
  auto* element = new XmlElement;
  element->name = name;
  for (int i = 0; attributes[i] && attributes[i + 1]; i += 2)
    element->attributes[attributes[i]] = attributes[i + 1];
  element->parent = state.current;
  if (state.current)
    state.current->children.push_back(element);
  else if (!state.root)
    state.root = element;
  state.current = element;
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
  auto& state = *static_cast<XmlFile::State*>(data);
  FlushText(state);
  if (state.current) state.current = state.current->parent;
}

// A piece ends where expat cut it: at a line feed, at a reference, or at the end of the block
// read so far. A line end or a reference is a seam that loses its white space; a cut at the
// block's end is not, and the piece waits for the rest of its run.
void XMLCALL OnText(void* data, const XML_Char* text, int length) {
  auto& state = *static_cast<XmlFile::State*>(data);
  state.pending.append(text, static_cast<size_t>(length));
  const long long end = static_cast<long long>(XML_GetCurrentByteIndex(state.parser)) +
                        XML_GetCurrentByteCount(state.parser);
  if (end < state.fed) FlushText(state);
}

void DeleteTree(XmlElement* element) {
  if (!element) return;
  for (XmlElement* child : element->children) DeleteTree(child);
  delete element;
}

}  // namespace

int XmlElement::GetAttributes(StringMap& out) const {
  out = attributes;
  return static_cast<int>(out.size());
}

int XmlElement::GetChildren(std::vector<XmlElement*>& out) const {
  out = children;
  return static_cast<int>(out.size());
}

XmlFile::XmlFile(const CStdString& path) : path_(path) {
  parser_ = XML_ParserCreate(nullptr);
  if (!parser_) return;
  XML_SetStartElementHandler(parser_, OnStart);
  XML_SetEndElementHandler(parser_, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnText);
  state_.parser = parser_;
  XML_SetUserData(parser_, &state_);
  ready_ = true;
}

XmlFile::~XmlFile() {
  DeleteTree(state_.root);
  if (parser_) XML_ParserFree(parser_);
}

XmlElement* XmlFile::Parse() {
  if (!ready_) return nullptr;
  HANDLE file = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  for (;;) {
    void* buffer = XML_GetBuffer(parser_, kBlockSize);
    if (!buffer) break;
    DWORD count = 0;
    if (!ReadFile(file, buffer, kBlockSize, &count, nullptr)) count = 0;
    // Text mode: a CR before a LF is dropped, as the C library's text stream drops it.
    char* bytes = static_cast<char*>(buffer);
    DWORD kept = 0;
    for (DWORD i = 0; i < count; ++i) {
      if (bytes[i] == '\r' && i + 1 < count && bytes[i + 1] == '\n') continue;
      bytes[kept++] = bytes[i];
    }
    const bool last = count == 0;
    state_.fed += kept;
    if (XML_ParseBuffer(parser_, static_cast<int>(kept), last) == XML_STATUS_ERROR) break;
    if (last) break;
  }
  CloseHandle(file);
  FlushText(state_);
  return state_.root;
}
