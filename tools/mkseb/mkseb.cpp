// mkseb: writes a sprite-animation file from its text description, or dumps
// any sprite-animation file back to that text.
//
//   mkseb build <description.txt> <out.seb>
//   mkseb dump <file.seb>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/mkseb/SebFile.h"

int main(int argc, char** argv) {
    using namespace sweetshop::tools;
    // Without arguments mode stays empty, matches neither command and ends at the usage text.
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "build" && argc == 4) {
            std::ifstream in(argv[2]);
            if (!in)
                throw std::runtime_error(std::string("cannot read ") + argv[2]);
            // The extra parentheses keep this from being read as a function declaration; {} is the
            // end iterator.
            std::string text((std::istreambuf_iterator<char>(in)), {});
            // Parsing and writing to memory finish before the output is opened, so a faulty
            // description leaves an existing file alone.
            std::vector<uint8_t> bytes = WriteSeb(ParseSeb(text));
            std::ofstream out(argv[3], std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!out)
                throw std::runtime_error(std::string("cannot write ") + argv[3]);
            return 0;
        }
        if (mode == "dump" && argc == 3) {
            // Binary mode matters here, as text mode may translate bytes on some platforms.
            std::ifstream in(argv[2], std::ios::binary);
            if (!in)
                throw std::runtime_error(std::string("cannot read ") + argv[2]);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            // The full text exists before printing starts, so a damaged file gives an error and no
            // partial dump.
            std::cout << DumpSeb(ReadSeb(bytes));
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "mkseb: " << e.what() << "\n";
        return 1;
    }
    // Unknown modes and wrong argument counts end here with 2; failures while working return 1.
    std::cerr << "usage: mkseb build <description.txt> <out.seb>\n       mkseb dump <file.seb>\n";
    return 2;
}
