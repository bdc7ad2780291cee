#include <chrono>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "server/ServerOutput.h"
#include "tests/server/OutputPipe.h"

namespace varnok::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// Far past the time that a writer takes for a line that it can write.
constexpr auto kPatience = 10s;

/// What a descriptor holds up to its end, once every writer of it has gone.
std::string ReadToEnd(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

TEST(ServerOutput, AnOutputThatTakesNothingHoldsNoCallerUpAndCountsWhatItLeftOutOnceItTakesLinesAgain) {
    OutputPipe output;
    OutputPipe errors;
    const size_t fillers = output.Fill();
    ServerOutput lines(output.WriteEnd(), errors.WriteEnd());
    for (int line = 1; line <= 1005; ++line) {
        lines.Write(fmt::format("line {}", line));
    }
    // What it found in the pipe, then a thousand that waited, and the five that found no room.
    for (size_t filler = 0; filler < fillers; ++filler) {
        EXPECT_EQ(output.ReadLine() + '\n', OutputPipe::Filler());
    }
    std::vector<std::string> written;
    for (int line = 0; line < 1001; ++line) {
        written.push_back(output.ReadLine());
    }
    EXPECT_EQ(written[0], "line 1");
    EXPECT_EQ(written[999], "line 1000");
    EXPECT_EQ(written[1000], "5 lines were left out while the output took none");
}

TEST(ServerOutput, AStopGivesAnOutputThatTakesNothingUntilItsDeadlineAndSaysHowManyLinesAreLost) {
    OutputPipe output;
    OutputPipe errors;
    const size_t fillers = output.Fill();
    ServerOutput lines(output.WriteEnd(), errors.WriteEnd());
    lines.Write("one");
    lines.Write("two");
    lines.Write("three");
    const auto start = steady_clock::now();
    lines.Stop(start + 200ms);
    const auto took = steady_clock::now() - start;
    EXPECT_GE(took, 200ms);
    EXPECT_LT(took, kPatience);
    EXPECT_EQ(errors.ReadLine(), "The server stopped before its output took 3 lines, which are lost.");
    // Nothing more is written once it has stopped, now that the pipe has room.
    lines.Write("four");
    for (size_t filler = 0; filler < fillers; ++filler) {
        output.ReadLine();
    }
    EXPECT_EQ(output.ReadLine(1s), "");
}

TEST(ServerOutput, AnOutputWithoutAReaderSaysSoOnceAndEveryLineIsLeftOut) {
    OutputPipe output;
    OutputPipe errors;
    output.CloseReadEnd();
    {
        ServerOutput lines(output.WriteEnd(), errors.WriteEnd());
        for (const std::string line : {"one", "two", "three"}) {
            lines.Write(line);
        }
        lines.Stop(steady_clock::now() + kPatience);
    }
    errors.CloseWriteEnd();
    EXPECT_EQ(ReadToEnd(errors.ReadEnd()),
              "The server cannot write its output (Broken pipe): it leaves out the lines about players until it can, "
              "and goes on.\n"
              "The server stopped before its output took 3 lines, which are lost.\n");
}

TEST(ServerOutput, AFailedOutputThatCanBeWrittenAgainCountsWhatItLeftOutBeforeTheNextLine) {
    const TemporaryFolder folder;
    const std::string fifo = (folder.Path() / "output").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), S_IRUSR | S_IWUSR), 0);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ::close(reader);
    OutputPipe errors;
    ServerOutput lines(writer, errors.WriteEnd());
    lines.Write("one");
    EXPECT_THAT(errors.ReadLine(), testing::StartsWith("The server cannot write its output (Broken pipe)"));

    // A reader of the named pipe again, as when the program that reads the log is restarted.
    reader = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    lines.Write("two");
    EXPECT_EQ(OutputPipe::ReadLineOf(reader, kPatience), "1 line was left out while the output took none");
    EXPECT_EQ(OutputPipe::ReadLineOf(reader, kPatience), "two");
    lines.Stop(steady_clock::now() + kPatience);
    ::close(reader);
    ::close(writer);
}

} // namespace
} // namespace varnok::server
