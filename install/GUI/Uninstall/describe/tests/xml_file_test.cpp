#include "describe/xml_file.h"

#include <gtest/gtest.h>

#include <string>

#include "describe_test_util.h"

namespace {

using describe_test::DescribeMachine;

struct Read {
  CStdString root;
  int children = 0;
  CStdString text;  // of the element named `of`
  CStdString attribute;
  int attributes = 0;
};

// Reads `document` and describes its root and the first element named `of` below it.
Read ReadDocument(const DescribeMachine& m, const std::string& document, const char* of,
                  bool* null_root = nullptr) {
  m.Write(m.Host("doc.xml"), document);
  XmlFile file("C:\\doc.xml");
  XmlElement* root = file.Parse();
  Read read;
  if (null_root) *null_root = root == nullptr;
  if (!root) return read;
  read.root = root->GetName();
  std::vector<XmlElement*> children;
  read.children = root->GetChildren(children);
  const XmlElement* found = root->name == of ? root : nullptr;
  for (XmlElement* child : root->children)
    if (!found && child->name == of) found = child;
  if (found) {
    read.text = found->GetText();
    StringMap attributes;
    read.attributes = found->GetAttributes(attributes);
    if (attributes.count("x")) read.attribute = attributes["x"];
  }
  return read;
}

TEST(XmlFileTest, TreesAndTexts) {
  DescribeMachine m;
  struct Case {
    const char* name;
    std::string document;
    const char* of;
    const char* text;
    int attributes;
    const char* attribute;
    int root_children;
  } cases[] = {
      {"a later attribute of the same name without case wins", R"(<GUI><E x="1" X="2"/></GUI>)",
       "E", "", 1, "2", 1},
      {"lines are joined without their indentation",
       "<GUI>\n  <E>\n    Hello\n    World\n  </E>\n</GUI>", "E", "HelloWorld", 0, "", 1},
      {"a reference is a seam", "<GUI><E>A &amp; B</E></GUI>", "E", "A&B", 0, "", 1},
      {"blanks only give no text", "<GUI><E>   </E></GUI>", "E", "", 0, "", 1},
      {"text around a child goes to the parent", "<P>x<C/>y</P>", "P", "xy", 0, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Read read = ReadDocument(m, c.document, c.of);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.attributes, c.attributes);
    EXPECT_EQ(read.attribute, c.attribute);
    EXPECT_EQ(read.children, c.root_children);
  }
}

// A run of text that a 1024-byte block ends in the middle of is one run: its halves are joined
// before the run is trimmed, so the text is whole and keeps its inner blank.
TEST(XmlFileTest, TextCutAtABlockEndIsWhole) {
  DescribeMachine m;
  const std::string head = "<GUI><E>";
  std::string document = head + std::string(1020 - head.size(), ' ') + "first second</E></GUI>";
  Read read = ReadDocument(m, document, "E");
  EXPECT_EQ(read.text, "first second");
}

TEST(XmlFileTest, DocumentsOfWholeBlocksAndCutOffDocuments) {
  DescribeMachine m;
  // 2048 bytes: two full blocks and the empty final one.
  const std::string open = "<GUI><E>", close = "</E></GUI>";
  std::string body(2048 - open.size() - close.size(), 'a');
  Read whole = ReadDocument(m, open + body + close, "E");
  EXPECT_EQ(whole.text, body);

  Read cut = ReadDocument(m, "<GUI>\n<Window ID=\"W\">\n", "Window");
  EXPECT_EQ(cut.root, "GUI");
  EXPECT_EQ(cut.children, 1);

  Read nested_wrong = ReadDocument(m, "<GUI><A><B></A></B></GUI>", "A");
  EXPECT_EQ(nested_wrong.root, "GUI");
  EXPECT_EQ(nested_wrong.children, 1);

  Read undefined_entity = ReadDocument(m, "<GUI><A>x</A><B>&nothing;</B></GUI>", "A");
  EXPECT_EQ(undefined_entity.text, "x");
}

TEST(XmlFileTest, NothingToRead) {
  DescribeMachine m;
  bool null_root = false;
  ReadDocument(m, "", "GUI", &null_root);
  EXPECT_TRUE(null_root);
  ReadDocument(m, "<?xml version=\"1.0\"?>\n", "GUI", &null_root);
  EXPECT_TRUE(null_root);
  XmlFile missing("C:\\missing.xml");
  EXPECT_EQ(missing.Parse(), nullptr);
}

TEST(XmlFileTest, LatinOneArrivesAsUtf8) {
  DescribeMachine m;
  Read read = ReadDocument(m, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><E>caf\xE9</E>", "E");
  EXPECT_EQ(read.text, "caf\xC3\xA9");
}

}  // namespace
