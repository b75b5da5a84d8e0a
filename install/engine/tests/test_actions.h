// Helpers of the action tests: an action whose answers the test sets, which notes every call in
// a shared journal, and a GuiTransfer that records what it is told.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/gui_transfer.h"

namespace action_test {

class ScriptedAction : public Action {
 public:
  struct Answers {
    bool perform = true;
    bool stopOnFail = false;
    bool freeze = false;
  };
  ScriptedAction(std::string name, uint32_t weight, Answers answers,
                 std::vector<std::string>* journal)
      : mName(std::move(name)), mAnswers(answers), mJournal(journal) {
    mWeight = weight;
  }
  ~ScriptedAction() override { mJournal->push_back("~" + mName); }

  bool Perform() override {
    mJournal->push_back(mName);
    return mAnswers.perform;
  }
  bool IsFreezePoint() override { return mAnswers.freeze; }
  bool StopOnFail() override { return mAnswers.stopOnFail; }
  // Identity, not content: two actions with the same name and answers still differ.
  bool IsEqual(Action& other) override { return &other == this; }

  std::string mName;
  Answers mAnswers;

 private:
  std::vector<std::string>* mJournal;
};

class RecordingTransfer : public GuiTransfer {
 public:
  void SetTotal(uint32_t weight) override { calls.push_back("total " + std::to_string(weight)); }
  // Kept apart from calls, so the order between an advance and a status text is not recorded.
  void Advance(uint32_t weight) override { advances.push_back(weight); }
  void SetStatusText(CStdString text, int flag) override {
    calls.push_back("status " + std::string(text) + " " + std::to_string(flag));
  }
  void DisplayMessage(const CStdString& title, const CStdString& text) override {
    calls.push_back("message " + std::string(title) + ": " + std::string(text));
  }
  void SendRequest(int type, const CStdString& text, int value) override {
    calls.push_back("request " + std::to_string(type) + " " + std::string(text) + " " +
                    std::to_string(value));
  }

  std::vector<uint32_t> advances;
  std::vector<std::string> calls;
};

// Makes the recorder the process-wide transfer for the scope.
class TransferScope {
 public:
  explicit TransferScope(GuiTransfer* transfer) { SetGuiTransfer(transfer); }
  // Clears the transfer instead of restoring an earlier one, so after a nested scope ends the
  // outer one has none.
  ~TransferScope() { SetGuiTransfer(nullptr); }
  TransferScope(const TransferScope&) = delete;
  TransferScope& operator=(const TransferScope&) = delete;
};

}  // namespace action_test
