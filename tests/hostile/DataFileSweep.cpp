// The data files against what a hostile or careless user could put in the data folder, read by
// the real file reader into the real panel and list (offscreen): each either takes the file's text
// or refuses it with its report, at once, keeping what it held.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/rtl/TextFile.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Memo.h"
#include "tests/hostile/SweepTally.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/WindowTestSupport.h"

namespace bajty::testing {
namespace {

using namespace std::string_literals;

// What a control must do with the file: take it (with so many lines, when known), or raise a report
// that starts so.
struct TOutcome {
    // True when the control must take the file. Judge then asks only that no report is raised and
    // does not compare the text that was loaded.
    bool Loads;
    // Stays empty for a file that loads, where Judge never reads it. For a refusal it must not be
    // empty, because every report, even a missing one, starts with an empty string.
    std::u16string Report;
};

TOutcome Loads() { return {true, {}}; }
TOutcome Refused(std::u16string report) { return {false, std::move(report)}; }

struct TFileCase {
    // Joined with " in the panel" or " in the list" to name the case in a failure message.
    const char* Name;
    // Uses relative paths and must leave its file as data.txt, the name Judge loads; the missing
    // case leaves nothing there on purpose.
    std::function<void(TWorkingDirectory&)> Make;
    TOutcome Panel;
    TOutcome List;
};

// Ends at the opening quote, so neither the file's name nor the reason is pinned. Judge also uses
// it to recognise refusals that come before any text is read, after which even the list must be
// unchanged.
const std::u16string kCannotOpen = u"Cannot open file \"";

// Works by length and not up to a NUL, so the four bytes of "\r\0\n\0"s repeated a million times
// give 4,000,000 bytes. Reserving first avoids regrowing the string on the way.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// keeps: whether a refusal must leave the text as it was; the list alone keeps the items that
// fitted of a file it read and could not take whole.
TVerdict Judge(vcl::TStrings& strings, const TOutcome& outcome, const std::u16string& before, bool keeps) {
    TVerdict verdict;
    std::u16string report;
    try {
        // Must run in the directory the case was made in, because the name is relative.
        strings.LoadFromFile(u"data.txt");
    } catch (const Exception& error) {
        // An empty report stands for a load that succeeded in the checks below.
        report = error.Message();
    }
    if (outcome.Loads && !report.empty()) {
        verdict.HandledWell = false;
        verdict.Why = "refused: " + Utf16ToUtf8(report);
    } else if (!outcome.Loads && !report.starts_with(outcome.Report)) {
        // Also reached when the control took a file it had to refuse: the report is then empty and
        // does not start with the expected words.
        verdict.HandledWell = false;
        verdict.Why = "report \"" + Utf16ToUtf8(report) + "\", not \"" + Utf16ToUtf8(outcome.Report) + "\"";
    }
    // Goes by the expected report and not the one raised. A list that must answer "Unable to
    // insert a line" is therefore let off, while one that must answer "Cannot open file" is
    // compared like the panel.
    if (!outcome.Loads && (keeps || outcome.Report.starts_with(kCannotOpen)) && strings.Text() != before)
        verdict.Lost = 1;
    return verdict;
}

TEST(HostileSweep, DataFiles) {
    // Constructed before any case is made and destroyed last, so it spans every load. A plain read
    // of /dev/zero never ends, and opening a pipe that has no writer blocks.
    const THangGuard guard(120);
    // Both bounds are computed from the controls' capacities, so the boundary cases follow when a
    // capacity changes.
    const std::size_t panelBound = rtl::MostFileBytesFor(vcl::MemoCapacity);
    const std::size_t listBound = rtl::MostFileBytesFor(vcl::ComboBoxTextCapacity);
    // The plain letter cases bracket the limits: the list takes 524,288 in one line but not
    // 1,048,576, while the panel takes the latter but not 5,000,000. The list also refuses 32,768
    // short lines, only 98,304 bytes, so size alone does not decide there.
    const std::vector<TFileCase> cases = {
        {"missing", [](TWorkingDirectory&) {}, Refused(kCannotOpen), Refused(kCannotOpen)},
        {"a folder", [](TWorkingDirectory&) { mkdir("data.txt", 0700); }, Refused(kCannotOpen), Refused(kCannotOpen)},
        {"a named pipe", [](TWorkingDirectory&) { MakeNamedPipe("data.txt"); }, Refused(kCannotOpen),
         Refused(kCannotOpen)},
        {"a named pipe a writer holds open",
         [](TWorkingDirectory&) {
             // The pipe must exist before it is opened. On Linux O_RDWR does not wait for another
             // end, and with a writer present a reader finds no data yet instead of the end of the
             // file.
             MakeNamedPipe("data.txt");
             // Left open until the process ends, as another program would.
             [[maybe_unused]] const int writer = open("data.txt", O_RDWR | O_NONBLOCK);
         },
         Refused(kCannotOpen), Refused(kCannotOpen)},
        {"a link to /dev/zero", [](TWorkingDirectory&) { MakeLink("data.txt", "/dev/zero"); }, Refused(kCannotOpen),
         Refused(kCannotOpen)},
        {"a link to /dev/urandom", [](TWorkingDirectory&) { MakeLink("data.txt", "/dev/urandom"); },
         Refused(kCannotOpen), Refused(kCannotOpen)},
        {"a link to /dev/null", [](TWorkingDirectory&) { MakeLink("data.txt", "/dev/null"); }, Refused(kCannotOpen),
         Refused(kCannotOpen)},
        {"a link to /dev/tty", [](TWorkingDirectory&) { MakeLink("data.txt", "/dev/tty"); }, Refused(kCannotOpen),
         Refused(kCannotOpen)},
        {"a link to a named pipe",
         [](TWorkingDirectory&) {
             // Links as such are not refused, since the one to /proc/self/status loads; what the
             // link leads to decides.
             MakeNamedPipe("pipe");
             MakeLink("data.txt", "pipe");
         },
         Refused(kCannotOpen), Refused(kCannotOpen)},
        {"a dangling link", [](TWorkingDirectory&) { MakeLink("data.txt", "nowhere"); }, Refused(kCannotOpen),
         Refused(kCannotOpen)},
        {"a loop of links",
         [](TWorkingDirectory&) {
             // A symbolic link may be made before its target exists, so the two can point at each
             // other, and resolving either never reaches a file.
             MakeLink("data.txt", "other.txt");
             MakeLink("other.txt", "data.txt");
         },
         Refused(kCannotOpen), Refused(kCannotOpen)},
        {"a link to /proc/self/mem", [](TWorkingDirectory&) { MakeLink("data.txt", "/proc/self/mem"); },
         Refused(kCannotOpen), Refused(kCannotOpen)},
        {"a link to /proc/self/status, which tells no size",
         [](TWorkingDirectory&) { MakeLink("data.txt", "/proc/self/status"); }, Loads(), Loads()},
        {"a 2 GB sparse file", [](TWorkingDirectory&) { MakeSparseFile("data.txt", std::int64_t{2} << 30); },
         Refused(u"Text exceeds memo capacity"), Refused(u"Unable to insert a line")},
        {"zeros one byte beyond the panel's bound",
         [=](TWorkingDirectory&) { MakeSparseFile("data.txt", static_cast<off_t>(panelBound + 1)); },
         Refused(u"Text exceeds memo capacity"), Refused(u"Unable to insert a line")},
        {"zeros at the list's bound",
         [=](TWorkingDirectory&) { MakeSparseFile("data.txt", static_cast<off_t>(listBound)); }, Loads(), Loads()},
        {"5 million letters in one line",
         [](TWorkingDirectory& dir) { dir.Write("data.txt", std::string(5'000'000, 'a')); },
         Refused(u"Text exceeds memo capacity"), Refused(u"Unable to insert a line")},
        {"32,768 lines", [](TWorkingDirectory& dir) { dir.Write("data.txt", Repeated("x\r\n", 32768)); }, Loads(),
         Refused(u"Unable to insert a line")},
        {"a million CR LF in UTF-16",
         [](TWorkingDirectory& dir) { dir.Write("data.txt", "\xFF\xFE" + Repeated("\r\0\n\0"s, 1'000'000)); }, Loads(),
         Refused(u"Unable to insert a line")},
        {"a broken UTF-8 sequence after the mark",
         [](TWorkingDirectory& dir) {
             // C3 opens a two-byte sequence that the end of the file cuts off. The literal is
             // split because a, b and c are hex digits and would be read as part of the \xBF
             // escape.
             dir.Write("data.txt",
                       "\xEF\xBB\xBF"
                       "abc\xC3");
         },
         Loads(), Loads()},
        {"UTF-16 of an odd length",
         [](TWorkingDirectory& dir) {
             // After the little-endian mark come 61 00 62, one whole unit and half of another. The
             // s suffix keeps the NUL, and the split keeps the a out of the \xFE escape.
             dir.Write("data.txt",
                       "\xFF\xFE"
                       "a\0b"s);
         },
         Loads(), Loads()},
        {"a NUL first", [](TWorkingDirectory& dir) { dir.Write("data.txt", "\0text"s); }, Loads(), Loads()},
        {"a mark alone", [](TWorkingDirectory& dir) { dir.Write("data.txt", "\xFE\xFF"); }, Loads(), Loads()},
        {"empty", [](TWorkingDirectory& dir) { dir.Write("data.txt", ""); }, Loads(), Loads()},
        {"markup", [](TWorkingDirectory& dir) { dir.Write("data.txt", "<b>5</b><img src=\"/dev/zero\">"); }, Loads(),
         Loads()},
        {"half a megabyte in one line",
         [](TWorkingDirectory& dir) { dir.Write("data.txt", std::string(1 << 19, 'a')); }, Loads(), Loads()},
        {"a megabyte in one line", [](TWorkingDirectory& dir) { dir.Write("data.txt", std::string(1 << 20, 'a')); },
         Loads(), Refused(u"Unable to insert a line")},
    };
    for (const TFileCase& c : cases) {
        // A new directory for each case, so no pipe, link or file from an earlier one stands in
        // the way of data.txt.
        TWorkingDirectory dir;
        c.Make(dir);
        // Both controls are new for each case too, so text left by an earlier load cannot pass for
        // text that was kept.
        vcl::TMemo memo(nullptr);
        vcl::TComboBox combo(nullptr);
        // Neither control starts empty, otherwise one that cleared itself before refusing would
        // look unchanged.
        memo.Lines().SetText(u"předchozí nápověda");
        combo.Items().SetText(u"Boolean\nInteger");
        // Read back from the control instead of reusing the literal, so the form in which Text()
        // gives line ends cannot count as a loss.
        const std::u16string panelBefore = memo.Lines().Text();
        const std::u16string listBefore = combo.Items().Text();
        // Each case is recorded twice, once per control, with one held text at stake each time,
        // even where the file is expected to load.
        TSweepTally::Instance().Record("data files", std::string(c.Name) + " in the panel",
                                       Judge(memo.Lines(), c.Panel, panelBefore, true), 1);
        TSweepTally::Instance().Record("data files", std::string(c.Name) + " in the list",
                                       Judge(combo.Items(), c.List, listBefore, false), 1);
    }
}

}  // namespace
}  // namespace bajty::testing
