// The engine channel: the uninstaller's server against the engine's client, in threads of one
// process and from a second process.
#include "engine/foundation/ipc_handler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine_channel/engine_channel_client.h"
#include "engine_test_util.h"
#include "platform/testing/child_environment.h"

namespace {

using engine_channel::ChannelClient;
using engine_test::MachineWithLog;

constexpr DWORD kWaitMs = 1000;  // generous: a request takes about 10 ms

// The window side as a recorder.
class RecordingGui : public IpcHandler {
 public:
  ~RecordingGui() { Stop(); }
  bool IsBusy() override { return false; }
  void OnMessage(const IpcRequest& request) override {
    if (stopped_) late_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  std::vector<IpcRequest> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  std::atomic<bool> stopped_{false};
  std::atomic<bool> late_{false};

 private:
  std::mutex mutex_;
  std::vector<IpcRequest> requests_;
};

struct Expected {
  std::int32_t type;
  const char* text;
  std::int32_t value;
};

const Expected kRun[] = {
    {kIpcSetTotal, "", 1000},
    {kIpcStatusText, "%Uninstall.Removing%", 0},
    {kIpcRunAtExit, "C:\\x.exe /q", 0},
    {7, "", 0},  // unknown: acknowledged, and the window side decides to ignore it
};

void ExpectRun(const std::vector<IpcRequest>& seen) {
  ASSERT_EQ(seen.size(), std::size(kRun));
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].type, kRun[i].type) << i;
    EXPECT_EQ(seen[i].text, kRun[i].text) << i;
    EXPECT_EQ(seen[i].value, kRun[i].value) << i;
  }
}

TEST(IpcHandlerTest, RequestsFromAThread) {
  MachineWithLog m;
  RecordingGui gui;
  ASSERT_TRUE(gui.Initialize(IpcHandler::kServer));
  std::thread engine([] {
    ChannelClient client;
    ASSERT_TRUE(client.Open());
    for (const Expected& request : kRun)
      EXPECT_TRUE(client.Send(request.type, request.text, request.value, kWaitMs));
  });
  engine.join();
  ExpectRun(gui.Requests());
}

TEST(IpcHandlerTest, RequestsFromAnotherProcess) {
  MachineWithLog m;
  RecordingGui gui;
  ASSERT_TRUE(gui.Initialize(IpcHandler::kServer));
  const std::string program = std::string(QVX_TEST_PROGRAMS) + "/engine_tests_channel_client";
  const std::string command = platform::testing::OnTestMachine(
      program + " '0||1000' '3|%Uninstall.Removing%|0' '5|C:\\x.exe /q|0' '7||0'");
  EXPECT_EQ(std::system(command.c_str()), 0);
  ExpectRun(gui.Requests());
}

TEST(IpcHandlerTest, SeveralWritersTakeTurns) {
  MachineWithLog m;
  RecordingGui gui;
  ASSERT_TRUE(gui.Initialize(IpcHandler::kServer));
  std::vector<std::thread> engines;
  for (int writer = 0; writer < 4; ++writer) {
    engines.emplace_back([writer] {
      ChannelClient client;
      ASSERT_TRUE(client.Open());
      for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(client.Send(kIpcProgress, std::to_string(writer).c_str(), i, 5000));
    });
  }
  const std::string program = std::string(QVX_TEST_PROGRAMS) + "/engine_tests_channel_client";
  EXPECT_EQ(std::system(platform::testing::OnTestMachine(program + " '2|p|7' '2|p|8'").c_str()), 0);
  for (std::thread& engine : engines) engine.join();
  const auto seen = gui.Requests();
  ASSERT_EQ(seen.size(), 22u);
  // Each writer's requests arrive whole and in its own order.
  std::vector<int> next(4, 0);
  for (const IpcRequest& request : seen) {
    if (request.text == "p") continue;
    const int writer = std::atoi(request.text.c_str());
    EXPECT_EQ(request.value, next[writer]++);
  }
}

TEST(IpcHandlerTest, TextsAreCutAtTheFieldsEnd) {
  MachineWithLog m;
  RecordingGui gui;
  ASSERT_TRUE(gui.Initialize(IpcHandler::kServer));
  ChannelClient client;
  ASSERT_TRUE(client.Open());
  IpcBlock block{};
  block.type = kIpcStatusText;
  std::memset(block.text, 'a', 511);  // 511 characters, the NUL in the last byte
  EXPECT_TRUE(client.SendBlock(block, kWaitMs));
  std::memset(block.text, 'b', 512);  // no NUL at all
  block.value = 0x7FFFFFFF;
  EXPECT_TRUE(client.SendBlock(block, kWaitMs));
  // The client cuts longer texts itself.
  EXPECT_TRUE(client.Send(kIpcMessage, std::string(600, 'c').c_str(), -1, kWaitMs));
  const auto seen = gui.Requests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, std::string(511, 'a'));
  EXPECT_EQ(seen[1].text, std::string(511, 'b'));
  EXPECT_EQ(seen[1].value, 0x7FFFFFFF);
  EXPECT_EQ(seen[2].text, std::string(511, 'c'));
  EXPECT_EQ(seen[2].value, -1);
}

TEST(IpcHandlerTest, OneServerAtATime) {
  MachineWithLog m;
  RecordingGui first;
  ASSERT_TRUE(first.Initialize(IpcHandler::kServer));
  RecordingGui second;
  EXPECT_FALSE(second.Initialize(IpcHandler::kServer));
  // The first still serves.
  ChannelClient client;
  ASSERT_TRUE(client.Open());
  EXPECT_TRUE(client.Send(kIpcNewStep, "", 5, kWaitMs));
  EXPECT_EQ(first.Requests().size(), 1u);
  EXPECT_TRUE(second.Requests().empty());
}

TEST(IpcHandlerTest, ClientsNeedAServer) {
  MachineWithLog m;
  ChannelClient client;
  EXPECT_FALSE(client.Open());
  EXPECT_FALSE(client.Send(kIpcProgress, "", 1, 10));
  RecordingGui not_a_server;
  EXPECT_FALSE(not_a_server.Initialize(IpcHandler::kClient));
  RecordingGui server;
  ASSERT_TRUE(server.Initialize(IpcHandler::kServer));
  RecordingGui engine_side;
  EXPECT_TRUE(engine_side.Initialize(IpcHandler::kClient));
  EXPECT_NE(engine_side.GetBlock(), nullptr);
}

TEST(IpcHandlerTest, TeardownEndsTheListenerAndNothingRunsAfter) {
  MachineWithLog m;
  ChannelClient client;
  {
    RecordingGui gui;
    ASSERT_TRUE(gui.Initialize(IpcHandler::kServer));
    ASSERT_TRUE(client.Open());
    EXPECT_TRUE(client.Send(kIpcProgress, "", 1, kWaitMs));
    // The listener sees the switch at its next poll (10 ms). The bound only catches one that
    // no longer looks at it; a loaded machine stays far below it.
    const auto start = std::chrono::steady_clock::now();
    gui.Stop();
    gui.stopped_ = true;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // A request after teardown is not applied.
    EXPECT_FALSE(client.Send(kIpcProgress, "", 2, 50));
    EXPECT_FALSE(gui.late_);
    EXPECT_EQ(gui.Requests().size(), 1u);
  }
  // The names are free again for a new run.
  client.Close();
  RecordingGui next;
  EXPECT_TRUE(next.Initialize(IpcHandler::kServer));
}

}  // namespace
