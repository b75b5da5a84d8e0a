// Requirement statements: their kinds, form and order, comparisons and evaluation.
#include "engine/components/cif_ext_req.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using Statements = std::vector<CStdString>;

TEST(CifExtReqTest, Comparisons) {
  // Versions compare number by number: 1.10 is above 1.9, 5.1 equals 5.01, and an empty part
  // counts as 0, but 1.2 is below 1.2.0 because it has fewer parts. With VER and NUM an empty side
  // fails, even for NE. Text ignores case and drops quotes on the right side only. HAS needs the
  // type LST. An unknown operator holds, while an unknown type fails.
  struct Case {
    const char *left, *op, *right;
    bool holds;
  } cases[] = {
      {"1.2", "EQ:VER", "1.2.0", false},
      {"1.2", "LT:VER", "1.2.0", true},
      {"1.2.0", "GTE:VER", "1.2", true},
      {"1.2", "LTE:VER", "1.2", true},
      {"5.1", "GT:VER", "5.01", false},
      {"1.10", "GT:VER", "1.9", true},
      {"2.0", "LT:VER", "10", true},
      {"1..3", "EQ:VER", "1.0.3", true},
      {"1.2.", "EQ:VER", "1.2", true},
      {"1.2", "NE:VER", "1.2.0", true},
      {"", "LT:VER", "1", false},
      {"007", "EQ:NUM", "7", true},
      {"12abc", "EQ:NUM", "12", true},
      {"abc", "EQ:NUM", "0", true},
      {"-3", "LT:NUM", "2", true},
      {"", "NE:NUM", "5", false},
      {"5", "NE:NUM", "", false},
      {"9", "GTE:NUM", "9", true},
      {"9", "GT:NUM", "9", false},
      {"x", "EQ:STR", "\"X\"", true},
      {"x", "EQ", "\"\"X\"\"", true},
      {"\"x\"", "EQ", "x", false},
      {"x", "NE", "X", false},
      {"abc", "LT", "abd", false},
      {"A|B|C", "HAS:LST", "b", true},
      {"A| B |C", "HAS:LST", "B", true},
      {"A|B|C", "HAS:LST", "D", false},
      {"A|B", "EQ:LST", "A|B", false},
      {"A|B", "HAS", "A|B", false},
      {"5", "HAS:NUM", "5", false},
      {"x", "EQ:STR:more", "X", true},  // three parts: compared as text
      {"x", " eq : str ", "X", true},
      {"a", "FOO", "b", true},  // an unknown operator holds
      {"a", "", "b", true},
      {"a", "EQ:BAD", "a", false},
  };
  for (const Case& c : cases) {
    // The comparison takes all its values as arguments, so a requirement without statements is
    // enough.
    CifExtReq req;
    EXPECT_EQ(req.compareValues({c.left, c.op, c.right}), c.holds)
        << c.left << " " << c.op << " " << c.right;
  }
}

TEST(CifExtReqTest, Kinds) {
  // Blanks before Error and its case do not matter, but a blank before the colon does. Other
  // statements need at least a value and an operator. A message in the fourth field makes a
  // statement carry its own result; an empty fourth field, as in "a,EQ,b,,label", leaves it plain.
  struct Case {
    const char* statement;
    int kind;
  } cases[] = {
      {"Error:Too old", CifExtReq::kError},
      {"  error:", CifExtReq::kError},
      {"ERROR:a, b", CifExtReq::kError},
      {"Error :Too old", CifExtReq::kInvalid},
      {"a", CifExtReq::kInvalid},
      {"a,", CifExtReq::kInvalid},
      {"a,EQ", CifExtReq::kPlain},
      {"a,EQ,b", CifExtReq::kPlain},
      {"a,EQ,b,,label", CifExtReq::kPlain},
      {"a,EQ,b,Too old", CifExtReq::kOwnResult},
      {"a,EQ,b,Too old:true,label,extra", CifExtReq::kOwnResult},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CifExtReq::classifyStatement(c.statement), c.kind) << c.statement;
}

TEST(CifExtReqTest, MalformedAndMisplacedStatements) {
  // Plain statements form a group that an error statement must close, and a statement with its own
  // result may not stand inside an open group or right before an error statement. The log names
  // the statement whose successor does not fit: after a,EQ,b, two error statements in a row are
  // reported at Error:x, not at Error:y.
  struct Case {
    Statements statements;
    std::string log;  // the lines after "CifExtReq::isValid: "
  } cases[] = {
      {{}, ""},
      {{"Error:Only"}, ""},
      {{"a,EQ,b", "c,NE,d", "Error:%Req.Old%:true", "e,EQ:NUM,1,Bad:false,L"}, ""},
      {{"a,EQ,b"}, "The statement is not in a valid sequence. ## a,EQ,b ##"},
      {{"a,EQ,b", "Error:x", "Error:y"}, "The statement is not in a valid sequence. ## Error:x ##"},
      {{"a,EQ,b,Own", "Error:x"}, "The statement is not in a valid sequence. ## a,EQ,b,Own ##"},
      {{"a,EQ,b", "c,EQ,d,Own"}, "The statement is not in a valid sequence. ## a,EQ,b ##"},
      {{"a"}, "The statement is invalid. ## a ##"},
      {{"a,EQ,b,m,l,x", "Error:x"},
       "The statement has a wrong number of parameters. ## a,EQ,b,m,l,x ##"},
      {{"Error:x,y"}, "The statement has a wrong number of parameters. ## Error:x,y ##"},
      {{"a,IS,b", "Error:x"},
       "The NON ERROR-statement contains an invalid comparison operator. ## a,IS,b ##"},
      {{"a,,b", "Error:x"},
       "The NON ERROR-statement contains an invalid comparison operator. ## a,,b ##"},
      {{"a,EQ:DATE,b", "Error:x"},
       "The NON ERROR-statement contains an invalid comparison type. ## a,EQ:DATE,b ##"},
      {{"a,EQ,b,Old:maybe"},
       "The NON ERROR-statement contains an invalid error type. ## a,EQ,b,Old:maybe ##"},
      // Every statement is checked, and reported, on its own.
      {{"a,EQ,b", "Error:x", "Error:y", "c,EQ,d"},
       "The statement is not in a valid sequence. ## Error:x ##\r\n"
       "CifExtReq::isValid: The statement is not in a valid sequence. ## c,EQ,d ##"},
  };
  for (const Case& c : cases) {
    // The log is compared as a whole, so each case needs an empty one.
    MachineWithLog m;
    CifExtReq req(c.statements);
    // A statement list is valid exactly when nothing was logged, so the expected text also gives
    // the expected answer.
    EXPECT_EQ(req.isValid(), c.log.empty()) << c.log;
    EXPECT_EQ(m.Log(), c.log.empty() ? "" : "CifExtReq::isValid: " + c.log + "\r\n");
  }
}

// The result is 0 when the requirement holds, -1 when it fails, and -2 when it fails with a
// message marked true.
struct Outcome {
  int result;
  std::string message;
  std::vector<std::string> labels;
};

Outcome Evaluate(const Statements& statements) {
  CifExtReq req(statements);
  Outcome outcome;
  // The evaluation has to come first, since it produces the message and the labels read below.
  outcome.result = req.IsExtReqSatisfied();
  CStdString message;
  const bool hasMessage = req.GetErrorMessage(message);
  // The returned flag must agree with the text: true for a message, false for none. The labels
  // follow the same rule.
  EXPECT_EQ(hasMessage, !message.empty());
  outcome.message = message;
  std::vector<CStdString> labels;
  const bool hasLabels = req.GetLabels(labels);
  EXPECT_EQ(hasLabels, !labels.empty());
  for (const CStdString& label : labels) outcome.labels.push_back(label);
  return outcome;
}

TEST(CifExtReqTest, Evaluation) {
  // A group holds with its first true comparison and skips the rest: 2 equals 2 gives L2, and L3
  // is not collected although 3 equals 3. The next group is then evaluated. A failure ends the
  // evaluation, so LATER is missing after "Too small", but labels gained earlier stay, as G1 does.
  // Blanks around a message and its true are removed.
  struct Case {
    const char* what;
    Statements statements;
    Outcome outcome;
  } cases[] = {
      {"no statements", {}, {0, "", {}}},
      {"an error statement alone", {"Error:Never"}, {-1, "Never", {}}},
      {"shown", {"Error: Never : TRUE"}, {-2, "Never", {}}},
      {"no message", {"Error:"}, {-1, "", {}}},
      {"the second of a group holds",
       {"1,EQ:NUM,2,,L1", "2,EQ:NUM,2,,L2", "3,EQ:NUM,3,,L3", "Error:Group"},
       {0, "", {"L2"}}},
      {"no comparison of a group holds",
       {"1,EQ:NUM,2,,L1", "5.0,GTE:VER,5.1", "Error:Needs 5.1:true"},
       {-2, "Needs 5.1", {}}},
      {"a held group passes over its error statement to the next group",
       {"a,EQ,a,,G1", "Error:First", "b,EQ,c", "Error:Second:false"},
       {-1, "Second", {"G1"}}},
      {"own result fails",
       {"1,GT:NUM,2,Too small:false,BIG", "a,EQ,a,,LATER", "Error:x"},
       {-1, "Too small", {}}},
      {"own result holds and is shown when not",
       {"2,GT:NUM,1,Too small:true,BIG"},
       {0, "", {"BIG"}}},
      {"own result shown", {"1,GT:NUM,2, Too small : true ,BIG"}, {-2, "Too small", {}}},
      {"a list holds an item", {"A|B|C,HAS:LST,b,,HASB", "Error:No B:true"}, {0, "", {"HASB"}}},
      {"escaped comma in a value", {"a\\,b,EQ,\"a\\,b\",,ESC", "Error:x"}, {0, "", {"ESC"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MachineWithLog m;
    const Outcome outcome = Evaluate(c.statements);
    EXPECT_EQ(outcome.result, c.outcome.result);
    EXPECT_EQ(outcome.message, c.outcome.message);
    EXPECT_EQ(outcome.labels, c.outcome.labels);
  }
}

TEST(CifExtReqTest, FailuresAreLogged) {
  MachineWithLog m;
  // The two failures take different ways: here the statement brings its own message, and in the
  // next line the closing error statement supplies it. The log shows a different method name for
  // each.
  EXPECT_EQ(CifExtReq({"1,EQ:NUM,2,Wrong:false"}).IsExtReqSatisfied(), -1);
  EXPECT_EQ(CifExtReq({"1,EQ:NUM,2", "Error:Closed"}).IsExtReqSatisfied(), -1);
  EXPECT_EQ(m.Log(),
            "CifExtReq::evaluateStatTokens: Wrong\r\n"
            "CifExtReq::IsExtReqSatisfied: Closed\r\n");
}

TEST(CifExtReqTest, LabelsGrowWithEveryEvaluation) {
  MachineWithLog m;
  CifExtReq req({"a,EQ,a,,ONE", "Error:x", "b,EQ,b,Fails:false,TWO"});
  EXPECT_EQ(req.IsExtReqSatisfied(), 0);
  // The second evaluation does not clear the labels of the first but adds ONE and TWO again.
  EXPECT_EQ(req.IsExtReqSatisfied(), 0);
  // GetLabels appends to the caller's list. The entry already there stays in front, followed by
  // two labels from each of the two evaluations, five entries in all.
  std::vector<CStdString> labels{"kept"};
  EXPECT_TRUE(req.GetLabels(labels));
  EXPECT_EQ(labels, (std::vector<CStdString>{"kept", "ONE", "TWO", "ONE", "TWO"}));
}

}  // namespace
