// PlaySound and sndPlaySound: the record of what would play, the search for a bare file name,
// each sound's length on the clock and SND_NOSTOP while an earlier one plays.
#include "controls_test_support.h"
#include "mmsystem.h"
#include "platform/testing/clock.h"
#include "platform/records/sound_record.h"

namespace {

class SoundsTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    PlaySoundA(nullptr, nullptr, 0);  // what an earlier test left playing in this process
  }
  // A wave of `ms` milliseconds, 8000 bytes a second, written through the machine.
  std::string WriteWave(const std::string& folder, const std::string& name, DWORD ms) {
    std::string wave = "RIFF";
    auto dword = [&wave](DWORD d) {
      for (int i = 0; i < 4; ++i) wave += static_cast<char>((d >> (8 * i)) & 0xFF);
    };
    auto word = [&wave](WORD w) {
      wave += static_cast<char>(w & 0xFF);
      wave += static_cast<char>(w >> 8);
    };
    DWORD data = ms * 8;
    dword(36 + data);
    wave += "WAVEfmt ";
    dword(16);
    word(1);      // PCM
    word(1);      // mono
    dword(8000);  // samples a second
    dword(8000);  // bytes a second
    word(1);
    word(8);
    wave += "data";
    dword(data);
    wave += std::string(data, '\x80');
    std::string path = folder + "\\" + name;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, wave.data(), static_cast<DWORD>(wave.size()), &written, nullptr);
    CloseHandle(file);
    return path;
  }
  std::string WindowsFolder() {
    char buffer[MAX_PATH];
    GetWindowsDirectoryA(buffer, MAX_PATH);
    return buffer;
  }
};

TEST_F(SoundsTest, BareNameIsFoundInTheWindowsFolderAndRecorded) {
  platform::clock::SetManual(true);
  std::string path = WriteWave(WindowsFolder(), "ding.wav", 1000);
  EXPECT_TRUE(PlaySoundA("ding.wav", nullptr, SND_FILENAME | SND_ASYNC));
  std::vector<platform::sound::SoundRecord> records = platform::sound::Read();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].api, "PlaySoundA");
  EXPECT_EQ(records[0].sound, "ding.wav");
  EXPECT_EQ(lstrcmpiA(records[0].file.c_str(), path.c_str()), 0) << records[0].file;
  EXPECT_EQ(records[0].flags, static_cast<DWORD>(SND_FILENAME | SND_ASYNC));
  EXPECT_EQ(records[0].length_ms, 1000u);
  EXPECT_TRUE(records[0].result);
}

TEST_F(SoundsTest, NoStopFailsWhileTheEarlierSoundPlays) {
  platform::clock::SetManual(true);
  WriteWave(WindowsFolder(), "chord.wav", 500);
  const DWORD flags = SND_FILENAME | SND_ASYNC | SND_NOSTOP;
  EXPECT_TRUE(PlaySoundA("chord.wav", nullptr, flags));
  platform::clock::Advance(300);
  EXPECT_FALSE(PlaySoundA("chord.wav", nullptr, flags));
  platform::clock::Advance(250);
  EXPECT_TRUE(PlaySoundA("chord.wav", nullptr, flags));
  // A NULL sound stops it, so the next one may start.
  EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
  EXPECT_TRUE(PlaySoundA("chord.wav", nullptr, flags));
  std::vector<platform::sound::SoundRecord> records = platform::sound::Read();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_FALSE(records[1].result);
  EXPECT_TRUE(records[3].result);
}

TEST_F(SoundsTest, MissingSoundsAndSndPlaySound) {
  EXPECT_FALSE(PlaySoundA("nothing.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT));
  // Without SND_NODEFAULT the default sound plays in its place.
  EXPECT_TRUE(PlaySoundA("nothing.wav", nullptr, SND_FILENAME | SND_ASYNC));
  std::string path = WriteWave(WindowsFolder(), "tada.wav", 10);
  EXPECT_TRUE(sndPlaySoundA(path.c_str(), SND_ASYNC));
  std::vector<platform::sound::SoundRecord> records = platform::sound::Read();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records[0].file.empty());
  EXPECT_FALSE(records[0].result);
  EXPECT_EQ(records[2].api, "sndPlaySoundA");
  EXPECT_EQ(records[2].length_ms, 10u);
  HMODULE winmm = LoadLibraryA("winmm.dll");
  ASSERT_NE(winmm, nullptr);
  EXPECT_NE(GetProcAddress(winmm, "PlaySoundA"), nullptr);
}

}  // namespace
