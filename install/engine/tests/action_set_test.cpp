// Running the actions of a component section: progress, stops, freezing and resuming.
#include "engine/components/action_set.h"

#include <gtest/gtest.h>

#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "test_actions.h"

namespace {

using action_test::RecordingTransfer;
using action_test::ScriptedAction;
using action_test::TransferScope;
using engine_test::MachineWithLog;
using Journal = std::vector<std::string>;

class ActionSetTest : public ::testing::Test {
 protected:
  ActionSetTest() { ResetUninstallLog(); }
  ~ActionSetTest() override { ResetUninstallLog(); }

  ScriptedAction* Add(const char* name, uint32_t weight, ScriptedAction::Answers answers = {}) {
    auto* action = new ScriptedAction(name, weight, answers, &journal_);
    set_.Add(action);
    return action;
  }

  MachineWithLog m_;
  Journal journal_;
  ActionSet set_;
  RecordingTransfer transfer_;
};

TEST_F(ActionSetTest, FreezeAndResume) {
  TransferScope scope(&transfer_);
  Add("ok", 1);
  Add("fails", 2, {.perform = false});
  ScriptedAction* freezes = Add("freezes", 3, {.freeze = true});
  ASSERT_EQ(set_.GetWeight(), 6u);

  EXPECT_EQ(set_.Thaw("C", false), ActionSet::kFrozen);
  EXPECT_EQ(set_.GetState(), ActionSet::kFrozen);
  EXPECT_EQ(set_.GetFrozenPosition(), 2u);
  EXPECT_EQ(transfer_.advances, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(journal_, (Journal{"ok", "fails", "freezes"}));

  // The freeze point itself runs again; it now finds what it waited for.
  freezes->mAnswers.freeze = false;
  journal_.clear();
  EXPECT_EQ(set_.Thaw("C", true), ActionSet::kDone);
  EXPECT_EQ(journal_, Journal{"freezes"});
  EXPECT_EQ(transfer_.advances, (std::vector<uint32_t>{1, 2, 3, 3}));
  EXPECT_TRUE(transfer_.calls.empty());
  EXPECT_EQ(m_.Log(), "");
}

TEST_F(ActionSetTest, FreezeWhileResumingFailsButRunsTheRest) {
  Add("first", 1);
  Add("waits", 1, {.freeze = true});
  Add("last", 1);
  ASSERT_EQ(set_.Thaw("C", false), ActionSet::kFrozen);
  ASSERT_EQ(set_.GetFrozenPosition(), 1u);

  journal_.clear();
  EXPECT_EQ(set_.Thaw("C", true), ActionSet::kFailed);
  EXPECT_EQ(journal_, (Journal{"waits", "last"}));
  EXPECT_EQ(m_.Log(),
            "ActionSet::Thaw: Cannot freeze an action while it is thawing.\r\n"
            "\tComponent name: C\r\n"
            "\tAction number: 1\r\n");
  EXPECT_EQ(set_.GetFrozenPosition(), 1u);
}

TEST_F(ActionSetTest, StopOnFailEndsTheRun) {
  TransferScope scope(&transfer_);
  Add("ok", 4);
  Add("stops", 5, {.perform = false, .stopOnFail = true});
  Add("never", 6);
  EXPECT_EQ(set_.Thaw("C", false), ActionSet::kFailed);
  EXPECT_EQ(journal_, (Journal{"ok", "stops"}));
  EXPECT_EQ(transfer_.advances, std::vector<uint32_t>{4});
}

TEST_F(ActionSetTest, FailuresThatDoNotEndTheRunAreCounted) {
  Add("ok", 1);
  ScriptedAction* fails = Add("fails", 1, {.perform = false});
  Add("also fails", 1, {.perform = false});
  EXPECT_EQ(set_.Thaw("C", false), ActionSet::kDone);
  EXPECT_EQ(set_.GetFailedCount(), 2u);
  // Each run counts its own.
  fails->mAnswers.perform = true;
  EXPECT_EQ(set_.Thaw("C", false), ActionSet::kDone);
  EXPECT_EQ(set_.GetFailedCount(), 1u);
}

// The stop flag is asked only after a failure.
TEST_F(ActionSetTest, StopFlagOfASucceedingActionIsNotAsked) {
  Add("ok", 1, {.stopOnFail = true});
  Add("also", 1);
  EXPECT_EQ(set_.Thaw("C", false), ActionSet::kDone);
  EXPECT_EQ(journal_, (Journal{"ok", "also"}));
}

TEST_F(ActionSetTest, WithoutTransferTheRunIsTheSame) {
  Add("ok", 1);
  Add("fails", 2, {.perform = false});
  Add("freezes", 3, {.freeze = true});
  EXPECT_EQ(set_.Thaw("C", false), ActionSet::kFrozen);
  EXPECT_EQ(set_.GetFrozenPosition(), 2u);
  EXPECT_TRUE(transfer_.advances.empty());
}

TEST_F(ActionSetTest, ResumingBeyondTheEndPerformsNothing) {
  Add("a", 1);
  Add("b", 1);
  Add("c", 1, {.freeze = true});
  ASSERT_EQ(set_.Thaw("C", false), ActionSet::kFrozen);
  set_.DeleteAll();
  EXPECT_EQ(set_.GetState(), ActionSet::kFrozen);
  EXPECT_EQ(set_.GetFrozenPosition(), 2u);
  Add("only", 1);
  journal_.clear();
  EXPECT_EQ(set_.Thaw("C", true), ActionSet::kDone);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(ActionSetTest, EmptySetMakesTheComponentCurrent) {
  TransferScope scope(&transfer_);
  EXPECT_EQ(set_.GetWeight(), 0u);
  EXPECT_EQ(set_.Thaw("C", false), ActionSet::kDone);
  EXPECT_TRUE(transfer_.advances.empty());
  EXPECT_TRUE(transfer_.calls.empty());
  EXPECT_EQ(GetUninstallLog().mCurrentComponent, "C");

  ScriptedAction logging("logging", 0, {}, &journal_);
  logging.LogItem(UninstallLog::kFile, "", "C:\\a");
  EXPECT_TRUE(GetUninstallLog().HasItem(UninstallLog::kFile, "C", "C:\\a"));

  ScriptedAction silent("silent", 0, {}, &journal_);
  silent.mLogging = false;
  silent.LogItem(UninstallLog::kFile, "", "C:\\b");
  silent.LogItem(UninstallLog::kFile, "D", "C:\\b");
  EXPECT_FALSE(GetUninstallLog().HasItem(UninstallLog::kFile, "C", "C:\\b"));
  EXPECT_FALSE(GetUninstallLog().HasItem(UninstallLog::kFile, "D", "C:\\b"));
}

TEST_F(ActionSetTest, CountWeightAndDeletion) {
  Add("a", 7);
  Add("b", 0);
  Add("c", 5);
  EXPECT_EQ(set_.GetCount(), 3u);
  EXPECT_EQ(set_.GetWeight(), 12u);
  set_.DeleteAll();
  EXPECT_EQ(journal_, (Journal{"~a", "~b", "~c"}));
  EXPECT_EQ(set_.GetCount(), 0u);
  EXPECT_EQ(set_.GetWeight(), 0u);
}

TEST_F(ActionSetTest, DestroyingTheSetDestroysItsActions) {
  {
    ActionSet set;
    set.Add(new ScriptedAction("x", 1, {}, &journal_));
    set.Add(new ScriptedAction("y", 1, {}, &journal_));
  }
  EXPECT_EQ(journal_, (Journal{"~x", "~y"}));
}

class StopAt : public ActionOperator {
 public:
  explicit StopAt(std::string name) : mName(std::move(name)) {}
  bool Apply(Action* action) override {
    seen.push_back(static_cast<ScriptedAction*>(action)->mName);
    return seen.back() != mName;
  }
  std::string mName;
  Journal seen;
};

TEST_F(ActionSetTest, ForEachStopsAfterTheFirstFalse) {
  Add("a", 1);
  Add("b", 1);
  Add("c", 1);
  struct Case {
    const char* stop;
    Journal seen;
  } cases[] = {{"a", {"a"}}, {"b", {"a", "b"}}, {"none", {"a", "b", "c"}}};
  for (const Case& c : cases) {
    StopAt op(c.stop);
    set_.ForEach(op);
    EXPECT_EQ(op.seen, c.seen) << c.stop;
  }
  EXPECT_TRUE(journal_.empty());  // walking performs nothing
}

}  // namespace
