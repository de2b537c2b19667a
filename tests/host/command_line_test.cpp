/*
 * Feeds argument lists to parseCommandLine and checks the HostSettings it fills or the one-line
 * error it leaves. The parse helper builds the argument array, so the tests list only what follows
 * the program name. Accepted values and refused ones meet at the range ends: units 17 to 32, parts
 * 1 to 8, channels 1 to 16.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace {

// Takes the list by value, so inserting the program name at index 0 leaves the caller's table
// alone. The count is read after the insert and includes that name.
bool parse(std::vector<const char*> arguments, HostSettings* settings, std::string* error) {
  arguments.insert(arguments.begin(), "tessaline");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), settings, error);
}

}  // namespace

TEST(CommandLineTest, DefaultsAndChoices) {
  HostSettings settings;
  std::string error;
  ASSERT_TRUE(parse({}, &settings, &error));
  EXPECT_FALSE(settings.headless);
  EXPECT_EQ(settings.graphicsDriver, vgaDriver);
  EXPECT_EQ(settings.graphicsMode, vgaHiMode);
  EXPECT_EQ(settings.midi.link, "virtual");

  struct Display {
    const char* name;
    int driver, mode;
  } displays[] = {{"ega", egaDriver, egaHiMode},
                  {"ega64", ega64Driver, ega64LoMode},
                  {"cga", cgaDriver, cgaHiMode},
                  {"hercules", hercDriver, hercMode}};
  for (const Display& d : displays) {
    ASSERT_TRUE(parse({"--display", d.name}, &settings, &error)) << error;
    EXPECT_EQ(settings.graphicsDriver, d.driver) << d.name;
    EXPECT_EQ(settings.graphicsMode, d.mode) << d.name;
  }

  ASSERT_TRUE(parse({"--headless", "--keys=k.txt", "--shots", "out", "--midi", "raw:/dev/snd/midiC1D0", "--midi-log",
                     "m.log", "--instrument-voice", "v.p01"},
                    &settings, &error))
      << error;
  EXPECT_TRUE(settings.headless);
  EXPECT_EQ(settings.keysPath, "k.txt");
  EXPECT_EQ(settings.shotsDirectory, "out");
  EXPECT_EQ(settings.midi.link, "raw:/dev/snd/midiC1D0");
  EXPECT_EQ(settings.midi.logPath, "m.log");
  EXPECT_EQ(settings.midi.instrumentVoicePath, "v.p01");
  // No call so far has named a unit, part or channel, so these three are the defaults.
  EXPECT_EQ(settings.midi.unit, 17);
  EXPECT_EQ(settings.midi.part, 1);
  EXPECT_EQ(settings.midi.channel, 1);

  // The upper end of each range is still accepted, with the value after a blank or after an equals
  // sign.
  ASSERT_TRUE(parse({"--midi", "jack:D-10", "--unit", "32", "--part=8", "--channel", "16"}, &settings, &error)) << error;
  EXPECT_EQ(settings.midi.link, "jack:D-10");
  EXPECT_EQ(settings.midi.unit, 32);
  EXPECT_EQ(settings.midi.part, 8);
  EXPECT_EQ(settings.midi.channel, 16);
}

TEST(CommandLineTest, BadArgumentsAreRefusedWithOneLine) {
  // Numbers are checked as text too: 2O ends in a letter, and 000000000017 is refused although it
  // spells 17. An empty value after = is a bad value, while an option with nothing after it needs
  // one. The last two rows are well-formed options refused for their combination.
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  } cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"--display", "svga"}, "bad value 'svga' for --display"},
      {{"--display"}, "option --display needs a value"},
      {{"--midi", "virtual:loud"}, "bad value 'virtual:loud' for --midi"},
      {{"--midi", "raw:"}, "bad value 'raw:' for --midi"},
      {{"--unit", "16"}, "bad value '16' for --unit"},
      {{"--unit", "33"}, "bad value '33' for --unit"},
      {{"--unit", "2O"}, "bad value '2O' for --unit"},
      {{"--unit", "000000000017"}, "bad value '000000000017' for --unit"},
      {{"--part", "0"}, "bad value '0' for --part"},
      {{"--part", "9"}, "bad value '9' for --part"},
      {{"--part", "-1"}, "bad value '-1' for --part"},
      {{"--channel", "0"}, "bad value '0' for --channel"},
      {{"--channel", "17"}, "bad value '17' for --channel"},
      {{"--channel="}, "bad value '' for --channel"},
      {{"--channel"}, "option --channel needs a value"},
      {{"--help=yes"}, "option --help takes no value"},
      {{"--headless"}, "--headless needs --keys SCRIPT"},
      {{"--keys", "k.txt"}, "--keys and --shots need --headless"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left by the row before cannot satisfy this one.
    HostSettings settings;
    std::string error;
    EXPECT_FALSE(parse(c.arguments, &settings, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}
