// Splitting the batch's input into lines, each byte looked at once.
#include "cli/BatchInput.h"

#include <bit>
#include <cstring>
#include <new>

#include "commandline/StandardStreams.h"

namespace bajty::cli {
namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 16;
// A power of two. No request can use a longer line: the heap holds no string beyond 1 GiB. Holding such a line
// only to answer that memory ran out would let an endless one, such as /dev/zero, take it all.
constexpr std::size_t kLongestLine = std::size_t{1} << 30;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

TBatchInput::TBatchInput(int descriptor, std::function<void()> beforeRead)
    : descriptor_(descriptor), beforeRead_(std::move(beforeRead)), chunk_(new char[kChunkSize]) {}

const TRequestLine* TBatchInput::Next() {
    if (carriedTaken_) ReleaseCarried();
    for (;;) {
        if (begin_ == end_) {
            if (!ended_ && Fill()) continue;
            ended_ = true;
            if (!carried_.empty() || carriedLost_) return TakeCarried();
            return nullptr;
        }
        const char* first = chunk_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* lineEnd = static_cast<const char*>(std::memchr(first, '\n', available));
        if (lineEnd == nullptr) {
            Carry(first, available);
            begin_ = end_;
            continue;
        }
        const auto length = static_cast<std::size_t>(lineEnd - first);
        begin_ += length + 1;
        if (carried_.empty() && !carriedLost_) return Take({std::string_view(first, length), false});
        Carry(first, length);
        return TakeCarried();
    }
}

bool TBatchInput::Fill() {
    beforeRead_();
    begin_ = 0;
    end_ = ReadSome(descriptor_, chunk_.get(), kChunkSize);
    if (atStart_) SkipMark();
    return end_ > 0;
}

void TBatchInput::SkipMark() {
    atStart_ = false;
    // A pipe may hand the mark over in pieces.
    while (end_ > 0 && end_ < kUtf8Mark.size() && kUtf8Mark.starts_with(std::string_view(chunk_.get(), end_))) {
        const std::size_t got = ReadSome(descriptor_, chunk_.get() + end_, kChunkSize - end_);
        if (got == 0) break;
        end_ += got;
    }
    if (std::string_view(chunk_.get(), end_).starts_with(kUtf8Mark)) begin_ = kUtf8Mark.size();
}

// A line too long for the memory is dropped as it comes, and answered as such.
void TBatchInput::Carry(const char* bytes, std::size_t size) {
    if (carriedLost_) return;
    try {
        const std::size_t needed = carried_.size() + size;
        if (needed > kLongestLine) throw std::bad_alloc();
        // Powers of two, so that the last step lands on the longest line and not beyond.
        if (needed > carried_.capacity()) carried_.reserve(std::bit_ceil(needed));
        carried_.insert(carried_.end(), bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        carriedLost_ = true;
        std::vector<char>().swap(carried_);
    }
}

const TRequestLine* TBatchInput::Take(TRequestLine line) {
    line_ = line;
    return &line_;
}

const TRequestLine* TBatchInput::TakeCarried() {
    carriedTaken_ = true;
    return Take({carriedLost_ ? std::string_view() : std::string_view(carried_.data(), carried_.size()), carriedLost_});
}

// The memory of one long line is not kept for the rest of the batch.
void TBatchInput::ReleaseCarried() {
    if (carried_.capacity() > 4 * kChunkSize)
        std::vector<char>().swap(carried_);
    else
        carried_.clear();
    carriedLost_ = false;
    carriedTaken_ = false;
}

}  // namespace bajty::cli
