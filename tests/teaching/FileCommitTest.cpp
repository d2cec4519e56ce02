// Writing files whole or not at all: what is left at each name and in each folder after a
// commit that worked and after one that failed, and how each refusal is worded.
#include "figures/FileCommit.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SpecialFiles.h"

namespace bajty::testing {
namespace {

namespace fs = std::filesystem;
using figures::CommitFiles;
using figures::TFileError;

class FileCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("bajty-commit-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        environment_.Set("LC_ALL", "C.UTF-8");
        environment_.Set("LANGUAGE", std::nullopt);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The names in a folder: no temporary file may be among them.
    std::set<std::string> Names(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    // The error a commit raised, or nothing.
    static std::optional<TFileError> Failure(const std::vector<figures::TOutputFile>& files) {
        try {
            CommitFiles(files);
        } catch (const TFileError& error) {
            return error;
        }
        return std::nullopt;
    }

    fs::path folder_;
    TScopedEnvironment environment_;
};

TEST_F(FileCommitTest, NewAndExistingFilesAreWrittenWholeWithTheirPermissionsKept) {
    Write(Path("sheet.html"), "old sheet");
    chmod(Path("sheet.html").c_str(), 0640);
    CommitFiles({{Path("sheet.html"), "new sheet"}, {Path("key.html"), std::string(1 << 20, 'k')}});
    EXPECT_EQ(Read(Path("sheet.html")), "new sheet");
    EXPECT_EQ(Read(Path("key.html")), std::string(1 << 20, 'k'));
    struct stat status {};
    ASSERT_EQ(stat(Path("sheet.html").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(folder_), (std::set<std::string>{"sheet.html", "key.html"}));
}

// The first file is written, the second cannot be: neither name changes, no temporary file stays.
TEST_F(FileCommitTest, AFailedSecondFileLeavesTheFirstAsItWas) {
    Write(Path("sheet.html"), "good sheet");
    const auto failure = Failure({{Path("sheet.html"), "new sheet"}, {Path("missing/key.html"), "key"}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Path(), Path("missing/key.html"));
    EXPECT_EQ(failure->ErrorNumber(), ENOENT);
    EXPECT_EQ(Read(Path("sheet.html")), "good sheet");
    EXPECT_EQ(Names(folder_), std::set<std::string>{"sheet.html"});
}

// A file grown past the limit of file sizes (ulimit -f): the write fails with EFBIG, the old
// file stays, the temporary file is gone. In a child, since the limit holds for the process.
TEST_F(FileCommitTest, AWriteTheSystemRefusesLeavesNothingBehind) {
    Write(Path("figure.pdf"), "good figure");
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto failure = Failure({{Path("figure.pdf"), std::string(100000, 'p')}});
        _exit(failure && failure->ErrorNumber() == EFBIG ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Read(Path("figure.pdf")), "good figure");
    EXPECT_EQ(Names(folder_), std::set<std::string>{"figure.pdf"});
}

// Names that hold no regular file are refused before anything is opened: a named pipe nobody
// reads would otherwise stop the program for ever.
TEST_F(FileCommitTest, NamesThatAreNoRegularFileAreRefusedWithTheirCause) {
    MakeNamedPipe(Path("pipe"));
    fs::create_directories(Path("folder"));
    Write(Path("file"), "a file");
    MakeLink(Path("to-null"), "/dev/null");
    const std::pair<std::string, std::string> cases[] = {
        {"", "soubor nelze zapsat: jméno souboru je prázdné"},
        {Path("pipe"), "soubor „" + Path("pipe") + "“ nelze zapsat: je to pojmenovaná roura, ne obyčejný soubor"},
        {Path("folder"), "soubor „" + Path("folder") + "“ nelze zapsat: Is a directory"},
        {"/dev/full", "soubor „/dev/full“ nelze zapsat: je to zařízení, ne obyčejný soubor"},
        {Path("to-null"), "soubor „" + Path("to-null") + "“ nelze zapsat: je to zařízení, ne obyčejný soubor"},
        {Path("file/x.pdf"), "soubor „" + Path("file/x.pdf") + "“ nelze zapsat: Not a directory"},
        {Path(std::string(300, 'n')), "soubor „" + Path(std::string(300, 'n')) + "“ nelze zapsat: File name too long"},
        {Path("a\x1B]0;x\x07.pdf") + "/",
         "soubor „" + Path("a‹U+001B›]0;x‹U+0007›.pdf") + "/“ nelze zapsat: No such file or directory"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        const auto failure = Failure({{name, "bytes"}});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Message(), message);
    }
    EXPECT_EQ(Read(Path("file")), "a file");
    EXPECT_EQ(Names(folder_), (std::set<std::string>{"pipe", "folder", "file", "to-null"}));
}

// A link put in the key's place (to the sheet) is replaced by the key; the sheet stays the sheet.
TEST_F(FileCommitTest, ALinkInAFilesPlaceIsReplacedNotWrittenThrough) {
    Write(Path("sheet.html"), "sheet");
    MakeLink(Path("key.html"), Path("sheet.html"));
    CommitFiles({{Path("key.html"), "key"}});
    EXPECT_EQ(Read(Path("sheet.html")), "sheet");
    EXPECT_EQ(Read(Path("key.html")), "key");
    EXPECT_FALSE(fs::is_symlink(Path("key.html")));
}

}  // namespace
}  // namespace bajty::testing
