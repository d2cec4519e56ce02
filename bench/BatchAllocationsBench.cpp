// How many allocations the batch makes a line once it runs: malloc and its kin replaced by
// counting ones for the whole program (operator new, the C++ library and ICU all come through
// them). bench_batch_allocations FILE... answers each file's first 10,000 lines, then all of it,
// and prints the allocations a line beyond the first 10,000 (what the warm-up needs, such as a
// code unit's bytes asked for the first time, stays out; a batch's own buffers come in both).
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>

#include "cli/Batch.h"
#include "platform/rtl/Runtime.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<unsigned long long> allocations{0};

}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(memory, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    *memory = memalign(alignment, size);
    return *memory == nullptr ? ENOMEM : 0;
}
}

namespace {

constexpr std::size_t kWarmUpLines = 10000;

// The allocations of one whole batch over these bytes.
unsigned long long AllocationsOfBatch(const std::string& input, const bajty::TEncodingEnvironment& env) {
    const int in = memfd_create("bajty-bench-allocations", MFD_CLOEXEC);
    if (in < 0 || write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
    lseek(in, 0, SEEK_SET);
    const int out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const unsigned long long before = allocations.load();
    bajty::cli::RunBatch(in, out, env);
    const unsigned long long counted = allocations.load() - before;
    close(in);
    close(out);
    return counted;
}

std::string ReadFile(const char* path) {
    std::string bytes;
    if (FILE* file = std::fopen(path, "rb")) {
        char piece[1 << 16];
        for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, file)) > 0;) bytes.append(piece, got);
        std::fclose(file);
    }
    return bytes;
}

std::size_t EndOfLine(const std::string& text, std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines && end != std::string::npos; ++i) end = text.find('\n', end + (i != 0));
    return end == std::string::npos ? text.size() : end + 1;
}

}  // namespace

int main(int argc, char** argv) {
    bajty::rtl::SetDecimalSeparator(u',');
    bajty::rtl::SetAnsiCodePage(1250);
    const bajty::TEncodingEnvironment env = bajty::rtl::ProcessEnvironment();
    for (int i = 1; i < argc; ++i) {
        const std::string input = ReadFile(argv[i]);
        std::size_t lines = 0;
        for (const char c : input) lines += c == '\n';
        if (lines <= kWarmUpLines) {
            std::fprintf(stderr, "%s: more than %zu lines are needed\n", argv[i], kWarmUpLines);
            return 2;
        }
        const std::string prefix = input.substr(0, EndOfLine(input, kWarmUpLines));
        // The first batch of the process also makes what lasts (the heap's first region, say).
        (void)AllocationsOfBatch(prefix, env);
        const unsigned long long warmUp = AllocationsOfBatch(prefix, env);
        const unsigned long long all = AllocationsOfBatch(input, env);
        const double beyond = static_cast<double>(all) - static_cast<double>(warmUp);
        const double perLine = beyond / static_cast<double>(lines - kWarmUpLines);
        std::printf("%.6f a line (%llu in a batch of the first %zu lines, %llu in one of all %zu)\n", perLine, warmUp,
                    kWarmUpLines, all, lines);
    }
    return 0;
}
