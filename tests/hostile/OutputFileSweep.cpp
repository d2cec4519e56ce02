// The teacher's files against a hostile or careless world: devices, full and read-only file
// systems, missing folders, folders and pipes in a file's place, limits on file size and memory,
// no fonts, two runs at once. Each case is judged by what must always hold: the exit status, a
// message that names the cause, every good file that was there left as it was, no file made by
// a failed run and no temporary file left behind.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/hostile/SweepTally.h"
#include "tests/support/SpecialFiles.h"

namespace bajty::testing {
namespace {

namespace fs = std::filesystem;

const char* const kGroup = "output files";

// A file that is missing or cannot be opened reads as an empty string. Sweep relies on that: a
// good file that was deleted differs from its former bytes and counts as lost.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The stream is a temporary, so the file is written out and closed
// before the function returns, and a run started next sees all of it. A failure to write is not
// reported.
void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A fresh folder for one case, removed with what it holds (a file system mounted there first).
class TPlace {
public:
    // The process number keeps test programs that run side by side apart, and the name keeps the
    // tests within one of them apart.
    explicit TPlace(const std::string& name)
        : folder_(fs::temp_directory_path() / ("bajty-output-" + std::to_string(getpid()) + "-" + name)) {
        // Clears what an earlier process with the same number may have left behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~TPlace() {
        // Must come before the removal: a mount point cannot be removed, and the files on a
        // read-only file system cannot be either. remove_all would then throw, and an exception
        // leaving a destructor ends the process. MNT_DETACH unmounts even while something there is
        // still in use.
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }
    // A copy would remove the folder a second time, possibly while the first object still uses it.
    TPlace(const TPlace&) = delete;
    TPlace& operator=(const TPlace&) = delete;

    // Gives a string, ready to stand as a command-line argument. Nothing is created, so a name
    // such as "missing/x.pdf" can stand for a path whose folder does not exist.
    std::string operator/(const std::string& name) const { return (folder_ / name).string(); }
    const fs::path& Folder() const { return folder_; }

    // A tmpfs of `kilobytes` here; false where the test may not mount one.
    bool MountSmall(unsigned kilobytes) {
        // Mounted over the folder itself, which hides whatever was written there before, so files
        // belong after this call. Mounting takes privileges that an ordinary user lacks; mounted_
        // then stays false and the destructor has nothing to unmount.
        mounted_ =
            mount("tmpfs", folder_.c_str(), "tmpfs", 0, ("size=" + std::to_string(kilobytes) + "k").c_str()) == 0;
        return mounted_;
    }
    bool MakeReadOnly() {
        // Works only on a file system mounted by MountSmall. Files needed for a case have to be
        // written before this call.
        return mounted_ && mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the file system until nothing more fits.
    void Fill() const {
        // If the filler cannot be opened the function does nothing.
        std::FILE* filler = std::fopen((folder_ / "filler").c_str(), "wb");
        const std::string block(1024, 'f');
        // The flush after each 1,024 bytes hands them to the system at once, so that a full disk
        // shows in the very step that met it and not later, when the buffer happens to be emptied.
        while (filler != nullptr && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {}
        if (filler != nullptr) std::fclose(filler);
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

struct TOutputCase {
    std::string Name;
    TCliCall Call;
    // Most cases are runs that fail at writing, so 1 is the default; faults in the command line
    // itself set 2.
    int ExitCode = 1;
    std::string Cause;                // what the message must say
    std::vector<std::string> Good;    // files there before, with content that must survive
    std::vector<std::string> Absent;  // files a failed run must not make
};

// The temporary files of the commit, in every folder the case wrote to.
std::size_t TemporaryFiles(const std::vector<fs::path>& folders) {
    std::size_t found = 0;
    for (const fs::path& folder : folders) {
        // With an error code a folder that is missing or cannot be read counts as holding nothing,
        // where the plain overload would throw. Folders inside the given ones are not searched.
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
            found += entry->path().filename().string().starts_with(".bajty-");
    }
    return found;
}

// Takes the good files' bytes, runs the program once, then looks at the files, the ending, the
// message, the files that must not exist and the temporary ones. All of these are looked at even
// after one has failed.
void Sweep(const TOutputCase& c, const std::vector<fs::path>& folders) {
    std::map<std::string, std::string> before;
    // Has to be read before the run, as it is the only record of what the files held.
    for (const std::string& good : c.Good) before[good] = Read(good);
    const TCliResult run = RunCli(c.Call);
    TVerdict verdict;
    // Unlike the judges of the command-line sweep this does not return from the function: a later
    // fault replaces the text of an earlier one, while HandledWell stays false.
    const auto fail = [&](std::string why) {
        verdict.HandledWell = false;
        verdict.Why = std::move(why) + " (exit " + std::to_string(run.ExitCode) + ", signal " +
                      std::to_string(run.Signal) + "): " + run.Err;
    };
    for (const auto& [path, bytes] : before)
        if (Read(path) != bytes) ++verdict.Lost;
    // Cause must not be empty. A cause that is not empty cannot be found in an empty message, so
    // back() is never reached on an empty string.
    if (run.Hung || run.Signal != 0)
        fail("ended by a signal or hung");
    else if (run.ExitCode != c.ExitCode)
        fail("wrong exit status");
    else if (run.Err.find(c.Cause) == std::string::npos || run.Err.back() != '\n')
        fail("the message does not name the cause \"" + c.Cause + "\"");
    // symlink_status does not follow links, so even a link that leads nowhere counts as something
    // the run made.
    for (const std::string& absent : c.Absent)
        if (fs::exists(fs::symlink_status(absent))) fail("a failed run made " + absent);
    if (const std::size_t left = TemporaryFiles(folders); left != 0)
        fail(std::to_string(left) + " temporary files left");
    // Changed files are counted in Lost and leave HandledWell as it is; the text is filled in only
    // if no other fault has given one.
    if (verdict.Lost != 0 && verdict.Why.empty()) verdict.Why = "a good file was changed";
    TSweepTally::Instance().Record(kGroup, c.Name, verdict, c.Good.size());
}

// The separator comes first, so Arguments[2] is the first argument the caller gave.
// OutputWithoutMemoryOrFonts names its cases by it.
TCliCall Call(std::vector<std::string> arguments) {
    TCliCall call;
    call.Arguments = {"--separator", ","};
    call.Arguments.insert(call.Arguments.end(), arguments.begin(), arguments.end());
    return call;
}

// Draws position 13 with the value 0,1, which can be read only with the comma that Call sets.
TCliCall Figure(const std::string& option, const std::string& path) { return Call({option, path, "13", "0,1"}); }
// A sheet and its key are asked for in one run, which is why the cases below list the one as
// absent when the other cannot be written. The fixed seed makes runs repeatable, and the test with
// two runs sets two different ones.
TCliCall HtmlSheet(const std::string& sheet, const std::string& key, const std::string& seed = "1") {
    return Call({"--worksheet", "--seed", seed, "--html", sheet, "--key", key});
}
TCliCall PdfSheet(const std::string& sheet, const std::string& key) {
    return Call({"--worksheet", "--seed", "1", "--pdf", sheet, "--key", key});
}

// Neither PDF, SVG nor HTML, so anything the program writes in its place differs from it.
const std::string kGoodBytes = "a good file from the lesson before\n";

TEST(HostileSweep, OutputNamesThatCannotTakeAFile) {
    TPlace place("names");
    Write(place / "file", kGoodBytes);
    // Opening a pipe for writing normally waits until somebody reads it. A run that simply opened
    // this one would hang, and Sweep would report it.
    MakeNamedPipe(place / "pipe");
    fs::create_directories(place / "folder");
    // 300 characters, where Linux file systems commonly allow 255 bytes in a name.
    const std::string tooLong = place / std::string(300, 'n');
    // Status 2 goes with faults that the command line shows by itself, an empty name or two names
    // for one file; the others only come to light at the path and give 1. The link in the last
    // case is made while the table is being built, so it is there before any run starts.
    const std::vector<TOutputCase> cases = {
        {"PDF to /dev/full", Figure("--pdf", "/dev/full"), 1, "„/dev/full“ nelze zapsat: je to zařízení", {}, {}},
        {"SVG to /dev/full", Figure("--svg", "/dev/full"), 1, "je to zařízení", {}, {}},
        {"a sheet to /dev/full",
         HtmlSheet("/dev/full", place / "key.html"),
         1,
         "je to zařízení",
         {},
         {place / "key.html"}},
        {"empty PDF name", Figure("--pdf", ""), 2, "za --pdf chybí jméno souboru", {}, {}},
        {"empty SVG name", Figure("--svg", ""), 2, "za --svg chybí jméno souboru", {}, {}},
        {"empty sheet name",
         HtmlSheet("", place / "key.html"),
         2,
         "za --html chybí jméno souboru",
         {},
         {place / "key.html"}},
        {"empty key name", HtmlSheet(place / "s.html", ""), 2, "za --key chybí jméno souboru", {}, {place / "s.html"}},
        {"a missing folder", Figure("--pdf", place / "missing/x.pdf"), 1, "No such file or directory", {}, {}},
        {"a folder as the file", Figure("--pdf", place / "folder"), 1, "Is a directory", {}, {}},
        {"a file as the folder", Figure("--pdf", place / "file/x.pdf"), 1, "Not a directory", {place / "file"}, {}},
        {"a name too long", Figure("--svg", tooLong), 1, "File name too long", {}, {}},
        {"a named pipe nobody reads", Figure("--pdf", place / "pipe"), 1, "pojmenovaná roura", {}, {}},
        {"a sheet into a named pipe",
         HtmlSheet(place / "pipe", place / "key.html"),
         1,
         "pojmenovaná roura",
         {},
         {place / "key.html"}},
        {"a link from the key to the sheet",
         [&] {
             MakeLink(place / "key-link.html", place / "file");
             return HtmlSheet(place / "file", place / "key-link.html");
         }(),
         2,
         "nesmějí zapisovat do téhož souboru",
         {place / "file"},
         {}},
    };
    // The inner folder is searched as well, because a run given a folder as its target might leave
    // its temporary file inside it.
    for (const TOutputCase& c : cases) Sweep(c, {place.Folder(), place.Folder() / "folder"});
}

TEST(HostileSweep, GoodFilesSurviveAFailedRemake) {
    TPlace place("remake");
    // The cases share these files. That works because each run has to leave them unchanged, and
    // Sweep reads them anew before every run.
    for (const char* name : {"good.pdf", "good.svg", "sheet.html", "sheet.pdf", "key.html"})
        Write(place / name, kGoodBytes);
    fs::create_directories(place / "folder");
    // The pairs are tried from both sides: a good sheet whose key cannot be written, and a good
    // key whose sheet cannot. Neither file may be replaced before both are known to be ready, or
    // an old key would be left beside a new sheet.
    const std::vector<TOutputCase> cases = {
        {"a refused value over a good PDF",
         Call({"--pdf", place / "good.pdf", "2", "abc"}),
         1,
         "is not a valid integer value",
         {place / "good.pdf"},
         {}},
        {"a refused value over a good SVG",
         Call({"--svg", place / "good.svg", "--pdf", place / "new.pdf", "13", "x"}),
         1,
         "is not a valid floating point value",
         {place / "good.svg"},
         {place / "new.pdf"}},
        {"a key in a missing folder",
         HtmlSheet(place / "sheet.html", place / "missing/key.html"),
         1,
         "No such file or directory",
         {place / "sheet.html"},
         {}},
        {"a PDF key that is a folder",
         PdfSheet(place / "sheet.pdf", place / "folder"),
         1,
         "Is a directory",
         {place / "sheet.pdf"},
         {}},
        {"a new sheet with its key into /dev/full",
         HtmlSheet(place / "new.html", "/dev/full"),
         1,
         "je to zařízení",
         {},
         {place / "new.html"}},
        {"a good key with its sheet in a missing folder",
         HtmlSheet(place / "missing/s.html", place / "key.html"),
         1,
         "No such file or directory",
         {place / "key.html"},
         {}},
    };
    for (const TOutputCase& c : cases) Sweep(c, {place.Folder()});
}

// ulimit -f: with SIGXFSZ as it comes (it ends the program) and ignored (writes fail with EFBIG).
TEST(HostileSweep, OutputPastTheFileSizeLimit) {
    TPlace place("fsize");
    for (const char* name : {"figure.pdf", "sheet.pdf", "sheet.html"}) Write(place / name, kGoodBytes);
    std::vector<TOutputCase> cases = {
        {"a PDF past ulimit -f 8",
         Figure("--pdf", place / "figure.pdf"),
         1,
         "File too large",
         {place / "figure.pdf"},
         {}},
        {"a PDF sheet past ulimit -f 8",
         PdfSheet(place / "sheet.pdf", place / "key.pdf"),
         1,
         "File too large",
         {place / "sheet.pdf"},
         {place / "key.pdf"}},
        {"an HTML sheet past ulimit -f 8",
         HtmlSheet(place / "sheet.html", place / "key.html"),
         1,
         "File too large",
         {place / "sheet.html"},
         {place / "key.html"}},
    };
    for (bool ignored : {false, true}) {
        // Taken by copy, since the name, limit and signal setting are changed here and the second
        // pass needs the cases as they were.
        for (TOutputCase c : cases) {
            c.Name += ignored ? ", SIGXFSZ ignored" : "";
            // 8,192 bytes, which is what ulimit -f 8 means in a shell that counts in blocks of
            // 1,024.
            c.Call.FileSizeLimit = 8 * 1024;
            // Both passes are judged alike: status 1 and "File too large". Sweep rejects a run
            // ended by a signal, so the first pass asks that the program outlive SIGXFSZ and still
            // report the cause.
            c.Call.IgnoreSigxfsz = ignored;
            Sweep(c, {place.Folder()});
        }
    }
}

TEST(HostileSweep, OutputToSmallAndReadOnlyFileSystems) {
    TPlace full("full");
    if (!full.MountSmall(64)) {
        std::printf("note: no tmpfs could be mounted (not root?): the full and read-only file systems are not tried\n");
        GTEST_SKIP();
    }
    // These have to be written before Fill, which leaves no room for them. Together they take
    // 12,000 of the 65,536 bytes.
    Write(full / "good.pdf", std::string(8000, 'g'));
    Write(full / "sheet.html", std::string(4000, 's'));
    full.Fill();
    // Creating an empty file can succeed on a full file system where writing to it does not, so
    // the absent files also show that no empty ones stay behind.
    const std::vector<TOutputCase> fullCases = {
        {"a good PDF re-made on a full disk",
         Figure("--pdf", full / "good.pdf"),
         1,
         "No space left on device",
         {full / "good.pdf"},
         {}},
        {"a new SVG on a full disk",
         Figure("--svg", full / "new.svg"),
         1,
         "No space left on device",
         {},
         {full / "new.svg"}},
        {"a PDF sheet on a full disk",
         PdfSheet(full / "s.pdf", full / "k.pdf"),
         1,
         "No space left on device",
         {},
         {full / "s.pdf", full / "k.pdf"}},
        {"an HTML sheet re-made on a full disk",
         HtmlSheet(full / "sheet.html", full / "key.html"),
         1,
         "No space left on device",
         {full / "sheet.html"},
         {full / "key.html"}},
    };
    for (const TOutputCase& c : fullCases) Sweep(c, {full.Folder()});

    TPlace readOnly("read-only");
    // The cases on the full file system are already recorded by now; only the read-only ones are
    // left out.
    if (!readOnly.MountSmall(256)) GTEST_SKIP();
    Write(readOnly / "good.pdf", kGoodBytes);
    // If the file system stayed writable the runs below would succeed and be judged as failures,
    // so the test stops here.
    ASSERT_TRUE(readOnly.MakeReadOnly());
    const std::vector<TOutputCase> readOnlyCases = {
        {"a good PDF on a read-only file system",
         Figure("--pdf", readOnly / "good.pdf"),
         1,
         "Read-only file system",
         {readOnly / "good.pdf"},
         {}},
        {"a sheet on a read-only file system",
         HtmlSheet(readOnly / "s.html", readOnly / "k.html"),
         1,
         "Read-only file system",
         {},
         {readOnly / "s.html", readOnly / "k.html"}},
    };
    for (const TOutputCase& c : readOnlyCases) Sweep(c, {readOnly.Folder()});
}

TEST(HostileSweep, OutputIntoAReadOnlyFolder) {
    if (geteuid() == 0) {
        std::printf("note: running as root, whom folder permissions do not stop: the read-only folder is not tried\n");
        GTEST_SKIP();
    }
    TPlace place("read-only-folder");
    Write(place / "good.pdf", kGoodBytes);
    // Only the folder loses its write permission; good.pdf keeps its own. What is refused is
    // making or renaming an entry in the folder, which is how a file is replaced by a temporary
    // one.
    chmod(place.Folder().c_str(), 0555);
    Sweep({"a good PDF in a read-only folder",
           Figure("--pdf", place / "good.pdf"),
           1,
           "Permission denied",
           {place / "good.pdf"},
           {}},
          {place.Folder()});
    // Given back before TPlace goes, since its destructor has to delete good.pdf from this folder.
    chmod(place.Folder().c_str(), 0755);
}

TEST(HostileSweep, OutputWithoutMemoryOrFonts) {
    TPlace place("resources");
    Write(place / "good.pdf", kGoodBytes);
    // A valid configuration that names no font folders, so fontconfig has no font to offer.
    Write(place / "empty.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    std::vector<TOutputCase> cases;
    // Each call is a copy because the environment is added to it. The figure, the --all output and
    // the sheet each have to report the missing font for themselves.
    for (TCliCall call : {Figure("--pdf", place / "good.pdf"), Call({"--all", "--pdf", place / "good.pdf", "0,1"}),
                          PdfSheet(place / "good.pdf", place / "key.pdf")}) {
        call.Environment.push_back({"FONTCONFIG_FILE", place / "empty.conf"});
        cases.push_back({"an empty font configuration: " + call.Arguments[2],
                         call,
                         1,
                         "písmo „DejaVu Sans“ se nenašlo",
                         {place / "good.pdf"},
                         {place / "key.pdf"}});
    }
    if (!UnderAddressSanitizer()) {
        for (TCliCall call :
             {Figure("--pdf", place / "good.pdf"), Figure("--svg", place / "new.svg"),
              Call({"--all", "--pdf", place / "good.pdf", "0,1"}), PdfSheet(place / "good.pdf", place / "key.pdf")}) {
            // 64 MiB, 67,108,864 bytes. The message expected is the same short one that the
            // start-up sweep of bajty-cli asks for, whatever was being drawn.
            call.AddressSpaceLimit = rlim_t{64} << 20;
            cases.push_back({"64 MiB of address space: " + call.Arguments[2],
                             call,
                             1,
                             "Out of memory.\n",
                             {place / "good.pdf"},
                             {place / "key.pdf", place / "new.svg"}});
        }
    } else {
        std::printf("note: under the sanitizer no address-space limit is tried\n");
    }
    for (const TOutputCase& c : cases) Sweep(c, {place.Folder()});
}

// What a command prints, read through a pipe.
std::string Output(const std::string& command) {
    // The command goes through the shell, so paths in it have to be quoted by the caller. If it
    // cannot be started, or prints only to standard error, the result is empty; its exit status is
    // not looked at.
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

// With only a few descriptors the fonts' files may not open: a run either writes a figure with
// its fonts and its words, or fails with a message and leaves the good file; only the loader may
// refuse the program before it starts (127).
TEST(HostileSweep, OutputWithFewDescriptors) {
    if (UnderAddressSanitizer()) GTEST_SKIP() << "the sanitizers' run-time needs descriptors of its own";
    TPlace place("descriptors");
    // The limit is one more than the highest descriptor allowed: 4 leaves a single one beside the
    // three standard streams, 10 leaves seven.
    for (rlim_t limit = 4; limit <= 10; ++limit) {
        // A file for each limit, so that a figure written under one cannot be taken for the result
        // of another.
        const std::string pdf = place / ("figure-" + std::to_string(limit) + ".pdf");
        Write(pdf, kGoodBytes);
        TCliCall call = Figure("--pdf", pdf);
        call.DescriptorLimit = limit;
        const TCliResult run = RunCli(call);
        TVerdict verdict;
        // After a refused run the path still holds plain text, for which pdffonts prints nothing
        // to standard output.
        const std::string fonts = Output("pdffonts '" + pdf + "' 2>/dev/null");
        // Status 0 alone is not enough: the fonts have to be in the figure and its words have to
        // be readable as text, so a figure drawn without them does not pass. This needs pdffonts
        // and pdftotext on the machine.
        const bool written = run.ExitCode == 0 && fonts.find("DejaVuSans") != std::string::npos &&
                             fonts.find("DejaVuSansMono") != std::string::npos &&
                             Output("pdftotext '" + pdf + "' - 2>/dev/null").find("Ukazatel") != std::string::npos;
        // A refusal counts only with the old bytes still in place.
        const bool refused = run.ExitCode == 1 && run.Err.starts_with("bajty-cli: ") && Read(pdf) == kGoodBytes;
        const bool loaderRefused = run.ExitCode == 127 && Read(pdf) == kGoodBytes;
        verdict.HandledWell = run.Signal == 0 && !run.Hung && (written || refused || loaderRefused) &&
                              TemporaryFiles({place.Folder()}) == 0;
        verdict.Why = "exit " + std::to_string(run.ExitCode) + ": " + run.Err + fonts;
        TSweepTally::Instance().Record(kGroup, "ulimit -n " + std::to_string(limit), verdict, 0);
    }
}

// Two runs make the same sheet and key at once, with different seeds, while a reader reads the
// key: each file is always whole, and the sheet and the key left are always of one run.
TEST(HostileSweep, TwoRunsWritingTheSameSheetAtOnce) {
    TPlace place("two-runs");
    const std::string sheet = place / "sheet.html";
    const std::string key = place / "key.html";
    // Takes the text from "zadání " up to the next tag: "zadání 2</p>" gives "zadání 2". Without
    // the word the result is empty, which the check below treats as a mismatch. Without a "<" the
    // length is larger than the text and substr stops at its end.
    const auto seedOf = [](const std::string& html) {
        const std::size_t at = html.find("zadání ");
        return at == std::string::npos ? std::string() : html.substr(at, html.find('<', at) - at);
    };
    // In the first round neither file exists yet; in the later ones both runs replace the files of
    // the round before.
    for (int round = 0; round < 8; ++round) {
        std::atomic<bool> running = true;
        // Not atomic, as only the reader changes it and it is looked at after reader.join().
        std::size_t halfRead = 0;
        std::thread reader([&] {
            while (running) {
                const std::string text = Read(key);
                // Empty text is not counted, because Read gives it also while the key does not
                // exist yet.
                halfRead += !text.empty() && !text.ends_with("</html>\n");
            }
        });
        TCliResult first;
        TCliResult second;
        std::thread one([&] { first = RunCli(HtmlSheet(sheet, key, "1")); });
        std::thread two([&] { second = RunCli(HtmlSheet(sheet, key, "2")); });
        one.join();
        two.join();
        // Has to be set before the reader is joined, as its loop ends on nothing else, and after
        // both runs have ended, so that it reads during all of their writing.
        running = false;
        reader.join();
        TVerdict verdict;
        const std::string sheetText = Read(sheet);
        const std::string keyText = Read(key);
        if (first.ExitCode != 0 || second.ExitCode != 0) {
            verdict.HandledWell = false;
            verdict.Why = "a run failed: " + first.Err + second.Err;
        } else if (halfRead != 0 || !sheetText.ends_with("</html>\n") || !keyText.ends_with("</html>\n")) {
            verdict.HandledWell = false;
            verdict.Why = "a file was read or left half-written";
        } else if (seedOf(sheetText).empty() || seedOf(sheetText) != seedOf(keyText)) {
            // A mixed pair counts as one lost file of the two at stake and leaves HandledWell
            // alone, since each file is whole by itself.
            verdict.Lost = 1;
            verdict.Why = "the sheet (" + seedOf(sheetText) + ") and the key (" + seedOf(keyText) + ") are of two runs";
        } else if (TemporaryFiles({place.Folder()}) != 0) {
            verdict.HandledWell = false;
            verdict.Why = "temporary files left";
        }
        TSweepTally::Instance().Record(kGroup, "two runs at once, round " + std::to_string(round + 1), verdict, 2);
    }
}

}  // namespace
}  // namespace bajty::testing
