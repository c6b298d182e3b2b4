// mkarchive FOLDER OUTPUT: packs every file below FOLDER into a resource
// archive, named by its path relative to FOLDER with '/' separators, in
// sorted order so that the same folder always gives the same bytes.
// mkarchive -l ARCHIVE: lists name, table size, flag and stored length.
// mkarchive -x ARCHIVE FOLDER: writes every entry below FOLDER.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/mkarchive/ArchiveListing.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace fs = std::filesystem;

namespace {

// Opens in binary mode so that no byte is translated. A path that cannot be opened throws here,
// before an empty result could pass for an empty file.
std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + p.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + p.string());
    return bytes;
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
}

// Opens output last, once every file is read and the archive is built in memory, so an unreadable
// file or an oversized archive leaves an existing output as it was.
int Pack(const fs::path& root, const fs::path& output) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files.push_back(e.path());
    // Directory iteration has no set order. Paths compare part by part, not as text: a/b comes
    // before a.txt, although '.' sorts before '/' as a character.
    std::sort(files.begin(), files.end());

    sweetshop::tools::ArchiveWriter writer;
    for (const fs::path& p : files)
        writer.Add(fs::relative(p, root).generic_string(), ReadFile(p));
    const std::vector<uint8_t> archive = writer.Build();
    WriteFile(output, archive);
    std::cout << files.size() << " entries, " << archive.size() << " bytes\n";
    return 0;
}

// The table size and the stored length are separate fields and may differ, so both are printed.
// The flag is cast because a uint8_t would print as a character.
int List(const fs::path& archive) {
    for (const auto& e : sweetshop::tools::ReadArchive(ReadFile(archive)))
        std::cout << e.name << '\t' << e.size << '\t' << int(e.flag) << '\t' << e.content.size()
                  << '\n';
    return 0;
}

// Parses the whole archive and checks all names before the first write, so one refused name leaves
// the folder untouched. If a name occurs twice, the later entry overwrites the earlier.
int Extract(const fs::path& archive, const fs::path& root) {
    const auto entries = sweetshop::tools::ReadArchive(ReadFile(archive));
    for (const auto& e : entries)
        if (!sweetshop::tools::IsSafeEntryName(e.name))
            throw std::runtime_error("refusing entry name \"" + e.name + "\"");
    for (const auto& e : entries) {
        const fs::path target = root / fs::path(e.name);
        // The archive holds no folder entries, only names with '/', so parents are made here.
        fs::create_directories(target.parent_path());
        WriteFile(target, e.content);
    }
    std::cout << entries.size() << " entries\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 2 && args[0] == "-l")
            return List(args[1]);
        if (args.size() == 3 && args[0] == "-x")
            return Extract(args[1], args[2]);
        // A leading '-' rules out packing, so -x with a single argument gives the usage text.
        if (args.size() == 2 && args[0].rfind('-', 0) != 0)
            return Pack(args[0], args[1]);
    } catch (const std::exception& e) {
        std::cerr << "mkarchive: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: mkarchive FOLDER OUTPUT | -l ARCHIVE | -x ARCHIVE FOLDER\n";
    return 2;
}
