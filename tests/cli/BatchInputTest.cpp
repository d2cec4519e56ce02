// The batch's line reader on input that arrives in pieces: one packet of a socket per read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "cli/BatchInput.h"
#include "commandline/StandardStreams.h"

namespace bajty::cli {
namespace {

// The pieces as packets, each read on its own, then the end of the input; sent while they are read.
class TPieces {
public:
    // SOCK_SEQPACKET keeps packet boundaries; a stream socket could merge pieces and hide the
    // splits under test. No piece may be empty, as reading it returns 0 bytes, just like the end
    // of input.
    explicit TPieces(std::vector<std::string> pieces) {
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends_), 0);
        // Sending needs its own thread, since send blocks once the socket buffer is full and the
        // reader starts only after this constructor returns.
        sender_ = std::thread([this, pieces = std::move(pieces)] {
            // MSG_NOSIGNAL turns a closed reading end into a failed send instead of a SIGPIPE that
            // would kill the test program.
            for (const std::string& piece : pieces)
                if (send(ends_[1], piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size()))
                    break;
            shutdown(ends_[1], SHUT_WR);
        });
    }
    ~TPieces() {
        // A reader that stopped early must not leave the sender waiting.
        shutdown(ends_[0], SHUT_RD);
        // The sender still uses ends_[1], so both descriptors are closed only after it has
        // finished.
        sender_.join();
        close(ends_[0]);
        close(ends_[1]);
    }
    int Descriptor() const { return ends_[0]; }

private:
    int ends_[2] = {-1, -1};
    std::thread sender_;
};

std::vector<std::string> ReadAll(const std::vector<std::string>& pieces) {
    TPieces input(pieces);
    // Declared after the input, so the reader is destroyed before the descriptor it reads from is
    // closed.
    TBatchInput reader(input.Descriptor(), [] {});
    std::vector<std::string> lines;
    while (const auto line = reader.Next()) {
        EXPECT_FALSE(line->OutOfMemory);
        lines.emplace_back(line->Text);
    }
    return lines;
}

using TLines = std::vector<std::string>;

TEST(BatchInput, LinesAreWholeHoweverTheInputArrives) {
    struct Case {
        const char* Name;
        std::vector<std::string> Pieces;
        TLines Lines;
    };
    // The mark is EF BB BF, dropped only at the very start. With "half a mark" the reader cannot
    // decide after two bytes; the "a" that follows makes them part of the line.
    const Case cases[] = {
        {"one piece", {"a\nb\n"}, {"a", "b"}},
        {"split inside a line", {"2\t1", "23\n3\t", "4\n"}, {"2\t123", "3\t4"}},
        {"split at the line break", {"a", "\n", "b"}, {"a", "b"}},
        {"empty lines", {"\n\n", "\n"}, {"", "", ""}},
        {"a last line without its break", {"a\nb"}, {"a", "b"}},
        {"CR stays for the answer to judge", {"a\r\n"}, {"a\r"}},
        {"the mark in pieces",
         {"\xEF", "\xBB",
          "\xBF"
          "a\n"},
         {"a"}},
        {"the mark and nothing", {"\xEF\xBB", "\xBF"}, {}},
        {"half a mark",
         {"\xEF\xBB", "a\n"},
         {"\xEF\xBB"
          "a"}},
        {"a mark after the start",
         {"a\n\xEF\xBB\xBF"
          "b\n"},
         {"a",
          "\xEF\xBB\xBF"
          "b"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.Pieces), c.Lines) << c.Name;
}

TEST(BatchInput, ALineOverManyReadsIsReadWhole) {
    std::string line;
    for (int i = 0; i < 600000; ++i) line += static_cast<char>('a' + i % 26);
    std::vector<std::string> pieces;
    // Twelve pieces, with the only breaks in the last. As 50000 % 26 is 2, each starts two letters
    // further on, so swapped pieces would show.
    for (std::size_t at = 0; at < line.size(); at += 50000) pieces.push_back(line.substr(at, 50000));
    pieces.back() += "\nnext\n";
    EXPECT_EQ(ReadAll(pieces), (TLines{line, "next"}));
}

// Every answer made so far can go out before the reader waits for more input.
TEST(BatchInput, TheAnswersGoOutBeforeEachWait) {
    TPieces input({"a\nb\nc", "\nd\n"});
    std::vector<std::string> events;
    TBatchInput reader(input.Descriptor(), [&events] { events.push_back("read"); });
    while (const auto line = reader.Next()) events.emplace_back(line->Text);
    // The first read yields a and b but leaves c unfinished; the second completes c and brings d;
    // the third finds the end.
    EXPECT_EQ(events, (TLines{"read", "a", "b", "read", "c", "d", "read"}));
}

TEST(BatchInput, AReadThatFailsIsRaisedWithItsError) {
    // A directory opens for reading, but read on it fails with EISDIR, which gives a dependable
    // read error.
    const int folder = open("/", O_RDONLY | O_DIRECTORY);
    TBatchInput reader(folder, [] {});
    try {
        reader.Next();
        ADD_FAILURE() << "no error";
    } catch (const TStreamError& error) {
        EXPECT_EQ(error.Direction(), TStreamError::TDirection::Read);
        EXPECT_EQ(error.ErrorNumber(), EISDIR);
    }
    close(folder);
}

}  // namespace
}  // namespace bajty::cli
