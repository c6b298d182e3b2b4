// mkarchive FOLDER OUTPUT: packs every file below FOLDER into a resource
// archive, named by its path relative to FOLDER with '/' separators, in
// sorted order so that the same folder always gives the same bytes.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/mkarchive/ArchiveWriter.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mkarchive FOLDER OUTPUT\n";
        return 2;
    }
    try {
        const fs::path root(argv[1]);
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file())
                files.push_back(e.path());
        std::sort(files.begin(), files.end());

        sweetshop::tools::ArchiveWriter writer;
        for (const fs::path& p : files) {
            std::ifstream in(p, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            if (!in.good() && !in.eof())
                throw std::runtime_error("cannot read " + p.string());
            writer.Add(fs::relative(p, root).generic_string(), std::move(bytes));
        }
        const std::vector<uint8_t> archive = writer.Build();
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        std::cout << files.size() << " entries, " << archive.size() << " bytes\n";
    } catch (const std::exception& e) {
        std::cerr << "mkarchive: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
