// Starting bajty-teach: where it lies, and the one line said when it cannot be started.
#include "cli/TeachingStart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bajty::cli {

// Recognises a command line meant for bajty-teach and turns the running process into that program.
// main asks NamesTeachingOption before it parses any option, and on true returns what
// StartTeachingProgram gives, so the words are handed on unexamined. A successful execv does not
// come back; control reaches the line on standard error and status 1 only when no candidate path
// could be executed. main joins the help text after the general help, which is why it opens with
// an empty line.
const char* const TeachingUsage =
    "\n"
    "Materiál pro učitele:\n"
    "         bajty-cli [--separator Z] [--codepage N] --check POZICE TEXT BAJTY\n"
    "         bajty-cli [--separator Z] [--codepage N] --svg SOUBOR POZICE TEXT\n"
    "         bajty-cli [--separator Z] [--codepage N] --pdf SOUBOR POZICE TEXT\n"
    "         bajty-cli [--separator Z] [--codepage N] --all --pdf SOUBOR TEXT\n"
    "         bajty-cli [--separator Z] [--codepage N] --worksheet --seed N\n"
    "                   [--tasks K] [--positions SEZNAM] (--pdf LIST | --html LIST)\n"
    "                   --key KLÍČ\n"
    "\n"
    "  --check         zkontroluje BAJTY, které žák zapsal pro TEXT na pozici POZICE:\n"
    "                  na každý bajt jeden řádek s jeho bity a značkou ✓ nebo ✗,\n"
    "                  pod každým chybným bitem ^, potom nejpravděpodobnější chybu,\n"
    "                  nebo které bity se liší a co znamenají. BAJTY jsou v pořadí\n"
    "                  adres: „00 00 C0 3F“, „$0 $0 $C0 $3F“ nebo „0000C03F“; všechny\n"
    "                  bajty proměnné (u Char oba), u ShortString bajt délky a bajty\n"
    "                  znaků, u odkazů řetězec na haldě, na který odkaz ukazuje\n"
    "                  (hlavička řetězce, znaky a ukončovací nula). Návratový kód 0\n"
    "                  pro správnou odpověď, 1 pro chybnou, 2 pro chybný příkazový\n"
    "                  řádek (i pro TEXT, který typ odmítne).\n"
    "  --svg SOUBOR    nakreslí zobrazení TEXTU na pozici POZICE tak, jak ho ukazuje\n"
    "  --pdf SOUBOR    okno, se závorkami, které pojmenují každé pole bajtů, a pod\n"
    "                  ním český rozbor hodnoty, jako SVG či PDF k černobílému tisku.\n"
    "                  S --all: jedna stránka s TEXTEM ve všech typech proměnných.\n"
    "  --worksheet     zapíše pracovní list s K úlohami (bez --tasks 10, nejvýš 60)\n"
    "                  a klíč (--key) se všemi odpověďmi, obrázkem a rozborem každé\n"
    "                  úlohy. Totéž N v --seed dá tytéž soubory; --positions 13,15,3\n"
    "                  omezí úlohy na tyto pozice seznamu typů.\n"
    "  Každý soubor se zapíše celý, nebo vůbec: když zápis selže, soubor, který\n"
    "  už existoval, zůstane beze změny a program skončí kódem 1 s jedním řádkem\n"
    "  hlášení, který soubor nejde zapsat a proč.\n"
    "  Tyto volby provede program bajty-teach; bajty-cli ho pro ně sám spustí.\n";

namespace {

// write may take only part of the text, so done counts the bytes already out and the next call
// starts there. An error or a zero result ends the attempt silently.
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
    // readlink puts no terminating zero after the path, so the returned length alone tells where
    // it ends. A length of zero or less gives an empty list.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string directory(self, static_cast<std::size_t>(length));
    // Cuts from the last slash on: /usr/bin/bajty-cli leaves /usr/bin. The order of the list is
    // the order of trial, so a program lying beside this one wins.
    directory.erase(directory.rfind('/'));
    return {directory + "/bajty-teach", directory + "/../libexec/bajty/bajty-teach"};
}

}  // namespace

bool NamesTeachingOption(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // Words after "--" are operands, so a TEXT such as --svg placed there does not start the
        // other program. Before it, an exact match at any position is enough.
        if (argument == "--") return false;
        if (argument == "--check" || argument == "--worksheet" || argument == "--svg" || argument == "--pdf" ||
            argument == "--html" || argument == "--key" || argument == "--seed" || argument == "--tasks" ||
            argument == "--positions")
            return true;
    }
    return false;
}

int StartTeachingProgram(char** argv) {
    // Reported when no candidate passes the access test or there is none; a failed execv replaces
    // it with its own errno.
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
