// Starting bajty-teach: where it lies, and the one line said when it cannot be started.
#include "cli/TeachingStart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bajty::cli {

const char* const TeachingUsage =
    "\n"
    "The teacher's material:\n"
    "       bajty-cli [--separator C] [--codepage N] --check POSITION TEXT BYTES\n"
    "       bajty-cli [--separator C] [--codepage N] --svg FILE POSITION TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --pdf FILE POSITION TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --all --pdf FILE TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --worksheet --seed N [--tasks K]\n"
    "                 [--positions LIST] (--pdf SHEET | --html SHEET) --key KEY\n"
    "\n"
    "  --check         checks a pupil's BYTES for TEXT at POSITION: one line per\n"
    "                  byte with its bits and a check mark, a ^ under each wrong\n"
    "                  bit, then in Czech the most likely mistake, or which bits\n"
    "                  differ and what they mean. BYTES are in address order, as\n"
    "                  \"00 00 C0 3F\", \"$0 $0 $C0 $3F\" or \"0000C03F\": every byte\n"
    "                  of the variable (both of a character), for a text with a\n"
    "                  length byte the length byte and the characters, for the\n"
    "                  references the heap string they point at (its header, the\n"
    "                  characters and the terminating zero). Exit status 0 when\n"
    "                  the answer is right, 1 when it is wrong, 2 for a bad command\n"
    "                  line (a TEXT the type refuses included).\n"
    "  --svg FILE      draws the display of TEXT at POSITION as the window shows it,\n"
    "  --pdf FILE      with brackets naming each field of the bytes and the Czech\n"
    "                  analysis of the value under it, as SVG or PDF, printable in\n"
    "                  black and white. With --all: one page of TEXT in every kind.\n"
    "  --worksheet     writes a sheet of K Czech tasks (default 10, at most 60) and\n"
    "                  its key with every answer, its diagram and its analysis. The\n"
    "                  same seed N gives the same files; --positions 13,15,3 keeps\n"
    "                  the tasks to those list positions.\n"
    "  These are carried out by bajty-teach, which bajty-cli starts for them.\n";

namespace {

void Say(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

// Beside this program (the build tree), or in libexec of its prefix (an installation).
std::vector<std::string> TeachingProgramPlaces() {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string directory(self, static_cast<std::size_t>(length));
    directory.erase(directory.rfind('/'));
    return {directory + "/bajty-teach", directory + "/../libexec/bajty/bajty-teach"};
}

}  // namespace

bool NamesTeachingOption(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") return false;
        if (argument == "--check" || argument == "--worksheet" || argument == "--svg" || argument == "--pdf" ||
            argument == "--html" || argument == "--key" || argument == "--seed" || argument == "--tasks" ||
            argument == "--positions")
            return true;
    }
    return false;
}

int StartTeachingProgram(char** argv) {
    int error = ENOENT;
    for (const std::string& place : TeachingProgramPlaces()) {
        if (access(place.c_str(), X_OK) != 0) continue;
        execv(place.c_str(), argv);
        error = errno;
    }
    Say("bajty-cli: cannot start bajty-teach, which carries out --check, --svg, --pdf and --worksheet: " +
        std::string(std::strerror(error)) + "\n");
    return 1;
}

}  // namespace bajty::cli
