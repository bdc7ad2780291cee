/*
 * Checks that settings survive a save and a reload by a second object on the same path, that files
 * which cannot be read as settings are moved aside under a free name, and that a failed save can
 * be repeated.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/services/Preferences.h"

namespace varnok {
namespace {

TEST(Preferences, KeepTheirValuesAndTypesBetweenRuns) {
    const TemporaryFolder folder;
    Preferences first(folder.Path() / "config/preferences.json");
    first.SetInt("BGM", 1);
    first.SetFloat("Zoom", 2);
    first.SetString("Name", "검객");
    first.SetInt("Gone", 1);
    first.DeleteKey("Gone");
    ASSERT_TRUE(first.Save());

    const Preferences second(folder.Path() / "config/preferences.json");
    EXPECT_EQ(second.GetInt("BGM"), 1);
    EXPECT_EQ(second.GetFloat("Zoom"), 2);
    EXPECT_EQ(second.GetString("Name"), "검객");
    // Zoom was stored as the float 2, so asking for an int yields the fallback -1, although 2 is a
    // whole number.
    EXPECT_EQ(second.GetInt("Zoom", -1), -1);
    EXPECT_FALSE(second.HasKey("Gone"));
}

TEST(Preferences, StartEmptyAndKeepEachDamagedFileAside) {
    const TemporaryFolder folder;
    // The first text breaks off inside an object; the second is valid JSON but not an object.
    for (const char* damaged : {R"({"BGM":)", "[]"}) {
        WriteFileAtomically(folder.Path() / "p", damaged);
        EXPECT_FALSE(Preferences(folder.Path() / "p").HasKey("BGM"));
    }
    EXPECT_EQ(ReadFile(folder.Path() / "p.damaged"), R"({"BGM":)");
    EXPECT_EQ(ReadFile(folder.Path() / "p.damaged-2"), "[]");
}

TEST(Preferences, AFailedSaveIsTriedAgain) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "config", "a file in the folder's place");
    Preferences preferences(folder.Path() / "config/p");
    preferences.SetInt("BGM", 1);
    EXPECT_FALSE(preferences.Save());
    std::filesystem::remove(folder.Path() / "config");
    // Nothing is set again in between, so the change must still be pending after the refused save.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(folder.Path() / "config/p").GetInt("BGM"), 1);
}

} // namespace
} // namespace varnok
