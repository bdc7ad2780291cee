/*
 * Exercises the storage helpers: archives, files, settings, digests and encryption. The archive
 * exchange runs the 7z program through a shell, so 7z must be installed where the tests run. Tests
 * that write files do so in a TemporaryFolder of their own. Beside the round trips, the tests
 * check that altered or malformed data and wrong passwords are refused.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/AesUtil.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "base/ZipUtil.h"

namespace varnok {
namespace {

namespace fs = std::filesystem;

const std::string kChart = R"([{"name":"무공 武功","note":"long enough, long enough, long enough to be deflated"}])";

TEST(ZipUtil, ReadsOnlyTheNamedEntryAndOnlyWithItsPassword) {
    std::string archive = ZipUtil::MakeZip("Stage", kChart, "secret");
    EXPECT_EQ(ZipUtil::ReadZipEntry(archive, "Stage", "secret"), kChart);
    // Entry names are case-sensitive, and asking for a name that is not there is an ordinary
    // result rather than an exception.
    EXPECT_EQ(ZipUtil::ReadZipEntry(archive, "stage", "secret"), "");
    EXPECT_THROW(ZipUtil::ReadZipEntry(archive, "Stage", ""), ZipError);
    EXPECT_THROW(ZipUtil::ReadZipEntry(archive, "Stage", "wrong"), ZipError);
    EXPECT_THROW(ZipUtil::ReadZipEntry("not an archive", "Stage", ""), ZipError);
    // One changed bit is enough to make reading fail even with the right password.
    archive[80] ^= 1;
    EXPECT_THROW(ZipUtil::ReadZipEntry(archive, "Stage", "secret"), ZipError);
    EXPECT_EQ(ZipUtil::ReadZipEntry(ZipUtil::MakeZip("Stage", kChart, ""), "Stage", "unneeded"), kChart);
    EXPECT_EQ(ZipUtil::ReadZipEntry(ZipUtil::MakeZip("Stage", "[]", "secret"), "Stage", "secret"), "[]");
}

TEST(ZipUtil, ExchangesEncryptedArchivesWith7z) {
    const TemporaryFolder folder;
    const auto run7z = [&](std::string_view arguments) {
        // Because cd comes first, the log lands in the temporary folder, where the test reads it;
        // && leaves 7z out if cd fails.
        return std::system(fmt::format("cd '{}' && 7z -psecret {} >log", folder.Path().string(), arguments).c_str());
    };
    // The file holds 100,000 bytes beforehand, so the size check shows that WriteZipFile replaces
    // the old content and does not just write over its start.
    WriteFileAtomically(folder.Path() / "ours.zip", std::string(100'000, 'x'));
    ZipUtil::WriteZipFile(folder.Path() / "ours.zip", "Stage", kChart, "secret");
    EXPECT_LT(fs::file_size(folder.Path() / "ours.zip"), 1000U);

    ASSERT_EQ(run7z("l -slt ours.zip"), 0);
    EXPECT_THAT(ReadFile(folder.Path() / "log"), testing::HasSubstr("AES-256 Deflate"));
    ASSERT_EQ(run7z("x ours.zip"), 0);
    EXPECT_EQ(ReadFile(folder.Path() / "Stage"), kChart);
    ASSERT_EQ(run7z("a -tzip -mem=AES256 theirs.zip Stage"), 0);
    EXPECT_EQ(ZipUtil::ReadZipEntry(folder.Path() / "theirs.zip", "Stage", "secret"), kChart);

    std::string forged = ReadFile(folder.Path() / "theirs.zip");
    // PK\1\2 opens the central directory, which follows the data of the archive's single entry, so
    // the byte before it is the last of that data.
    forged[forged.rfind("PK\1\2") - 1] ^= 1; // The last byte of the authentication code.
    EXPECT_THROW(ZipUtil::ReadZipEntry(forged, "Stage", "secret"), ZipError);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "taken/key", "1", FileAccess::UserOnly);
    EXPECT_EQ(fs::status(folder.Path() / "taken/key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // By now "taken" is a folder, created for the key inside it, so a file cannot replace it. The
    // count of 1 then shows that no temporary file stayed beside it.
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "taken", "2"), fs::filesystem_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Settings, AFaultNamesTheFileAndTheKey) {
    EXPECT_FALSE(Settings::Get().tokenConstant.empty());
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "settings.json", R"({"tokenConstant": 5})");
    EXPECT_THAT([&] { Settings::Load(folder.Path() / "settings.json"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("settings.json: \"tokenConstant\"")));
}

TEST(Digest, MatchesTheStandardAndSaltsSecrets) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string stored = HashSecret("lantern", 10);
    // The salt makes equal secrets hash differently, so a check has to go through VerifySecret and
    // cannot compare two hashes.
    EXPECT_NE(stored, HashSecret("lantern", 10));
    EXPECT_TRUE(VerifySecret("lantern", stored));
    EXPECT_FALSE(VerifySecret("Lantern", stored));
    EXPECT_FALSE(VerifySecret("", ""));
}

TEST(AesUtil, DecryptsWhatItEncrypted) {
    const std::string cipherText = AesUtil::Encrypt(kChart, "key", "vector").value();
    // Key and vector may also be given as one text, joined by a dot.
    EXPECT_EQ(AesUtil::Decrypt(cipherText, "key.vector"), kChart);
    EXPECT_THROW(AesUtil::Decrypt(cipherText.substr(1), "key", "vector"), std::runtime_error);
    EXPECT_FALSE(AesUtil::Encrypt(kChart, ""));
}

} // namespace
} // namespace varnok
