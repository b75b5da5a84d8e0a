// The GUI description's XML reader: one file read through expat into a tree of elements, each
// with its tag, its attributes (names without case), its trimmed text and its children.
#pragma once

#include <vector>

#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class XmlElement {
 public:
  XmlElement() = default;
  // An element never owns its children: the file that built the tree deletes it whole.
  ~XmlElement() = default;
  XmlElement(const XmlElement&) = default;
  XmlElement& operator=(const XmlElement&) = default;

  CStdString GetName() const { return name; }
  CStdString GetText() const { return text; }
  // Replace the given container by a copy; the count.
  int GetAttributes(StringMap& out) const;
  int GetChildren(std::vector<XmlElement*>& out) const;

  CStdString name;
  StringMap attributes;
  CStdString text;
  XmlElement* parent = nullptr;
  std::vector<XmlElement*> children;
};

struct XML_ParserStruct;

class XmlFile {
 public:
  explicit XmlFile(const CStdString& path);
  ~XmlFile();
  XmlFile(const XmlFile&) = delete;
  XmlFile& operator=(const XmlFile&) = delete;

  // Reads the file once; the root, or null without a parser, a readable file or a start tag.
  // After a parse error the elements read before it are the tree.
  XmlElement* Parse();
  bool IsReady() const { return ready_; }

  // What the parser's handlers work on.
  struct State {
    XmlElement* current = nullptr;
    XmlElement* root = nullptr;
    // Character data since the last tag: expat may cut a run of text at a block's end, so the
    // pieces are joined before they are trimmed.
    CStdString pending;
    XML_ParserStruct* parser = nullptr;
    long long fed = 0;  // bytes handed to the parser so far
  };

 private:
  CStdString path_;
  XML_ParserStruct* parser_ = nullptr;
  State state_;
  bool ready_ = false;
};
