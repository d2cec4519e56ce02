// The requests of bajty-cli --batch, one a line, read from a descriptor in large pieces.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bajty::cli {

struct TRequestLine {
    // The line without its LF; valid until the next call of Next.
    std::string_view Text;
    // The line was longer than the memory could hold, or than 1 GiB: Text is empty, the line was
    // skipped whole as it came.
    bool OutOfMemory = false;
};

// Reads in time linear in the input's length, however long a line is. A UTF-8 byte-order mark
// at the very start of the input is not part of the first line; a last line without its LF
// is a line too.
class TBatchInput {
public:
    // beforeRead runs whenever the reader is about to wait for more input, so that the answers
    // made so far can go out first.
    TBatchInput(int descriptor, std::function<void()> beforeRead);

    // The next line, valid until the next call; nullptr at the end of the input. Raises TStreamError.
    const TRequestLine* Next();

private:
    bool Fill();
    void SkipMark();
    void Carry(const char* bytes, std::size_t size);
    const TRequestLine* Take(TRequestLine line);
    const TRequestLine* TakeCarried();
    void ReleaseCarried();

    int descriptor_;
    std::function<void()> beforeRead_;
    TRequestLine line_;
    std::unique_ptr<char[]> chunk_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    // A line begun in an earlier piece of the input.
    std::vector<char> carried_;
    bool carriedLost_ = false;
    bool carriedTaken_ = false;
    bool atStart_ = true;
    bool ended_ = false;
};

}  // namespace bajty::cli
