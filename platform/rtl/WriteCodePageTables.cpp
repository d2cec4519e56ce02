// Writes the tables of every tabled code page, made from the native conversion (ICU and
// Windows' byte mappings), for the WebAssembly build: write_code_page_tables FOLDER
#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/CodePageTable.h"

int main(int argc, char** argv) {
    using namespace bajty::rtl;
    if (argc != 2) {
        std::cerr << "usage: write_code_page_tables FOLDER\n";
        return 2;
    }
    for (const std::uint32_t codePage : kTabledCodePages) {
        const auto table = MakeCodePageTable(TCodePageConversion(codePage));
        if (!table) {
            std::cerr << "code page " << codePage << " does not fit the tables\n";
            return 1;
        }
        const std::string path = std::string(argv[1]) + "/" + CodePageTableFileName(codePage);
        std::ofstream out(path, std::ios::binary);
        out << WriteCodePageTable(*table);
        out.close();
        if (!out) {
            std::cerr << "writing " << path << " failed\n";
            std::remove(path.c_str());
            return 2;
        }
    }
    return 0;
}
