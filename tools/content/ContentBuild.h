#pragma once
// The content build: turns the content tree (one folder per resource set,
// each described by its "set.txt") into the packaged-assets folder the hosts
// read ("Data/" + one archive per set, loose sounds beside a directory-mode
// archive, and "filelist").
//
// set.txt, one statement a line, '#' starts a comment:
//   output NAME                 the packaged name: "razeduda", "load.dat", ...
//   mode archive|directory      directory: the game opens the set on a folder;
//                               its lists are "*.txt" and its sounds lie loose
//                               in NAME-without-extension/
//   image SLOT NAME WxH [shape=rect|round|ring|frame|none] [colour=RRGGBB]
//         [label=TEXT] [entry=FILE]
//                               (entry: stored as FILE, a picture the game
//                               opens by name, outside the image list)
//   anim SLOT NAME [frames=N] [layers=N] [size=WxH] [origin=centre|topleft]
//        [shape=..] [colour=..] [label=..] [sheet=IMAGESLOT]
//     part FRAME LAYER WxH [at=X,Y] [shape=..] [colour=..]
//                               (after an anim: its parts, in place of
//                               frames x layers parts of one size)
//   print SLOT X,Y,W,H font=FILE text=TEXT [size=PIXELS] [colour=..]
//                               (after image SLOT: TEXT in any script, shaped
//                               and drawn with FreeType, centred in the box;
//                               a relative FILE is under /usr/share/fonts/truetype)
//   draw rect|ellipse|text X,Y,W,H [options]    (after an image or anim, any
//   draw line X1,Y1,X2,Y2 [options]              number: drawn in order over
//   draw poly X,Y,X,Y,X,Y.. [options]            the picture, or over each
//                               part in its own frame; a picture with drawings
//                               has no plain shape)
//     fill=C line=C|dark width=N radius=R grad=C dir=down|right
//     frames=F,F.. (shown only there) layers=L,L.. (only on those layers'
//     parts) step=DX,DY (moved each frame)
//     fills=C,C.. (the fill frame by frame)
//     text=T size=PIXELS align=left|centre|right font=FILE (draw text; the
//     font defaults to the project's Japanese font; font=pixel is the
//     built-in 5 x 7 letters)
//   sound SLOT NAME SECONDS [tone=HERTZ]   (tone 0: silence)
//   text ENTRY FILE             a text entry: UTF-8, LF only, no mark
//   packed ENTRY FILE           a text entry stored through the framework's
//                               Huffman coder (as the game's server lists)
//   file ENTRY FILE             any entry, copied as it is
//   stamped NAME FILE           a packaged file of its own, beside the
//                               archives (a set of these alone needs no
//                               output): FILE's first line is an int32 stamp,
//                               the rest its text, written as the stamp and
//                               a length-prefixed text (the app-list form)
// A hand-made file replaces the generated one: img/SLOT.png, seb/SLOT.txt
// (an animation description) or seb/SLOT.seb, snd/NAME.ogg.
// Quoted values may hold blanks: label="new game".

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sweetshop::tools {

// A failure tied to a source: "file:line: message" (line 0: the whole file).
class ContentError : public std::runtime_error {
  public:
    ContentError(const std::filesystem::path& file, int line, const std::string& message);
    const std::filesystem::path& File() const { return file_; }
    int Line() const { return line_; }

  private:
    std::filesystem::path file_;
    int line_;
};

// Packaged files by their name below "Data/".
using PackagedFiles = std::map<std::string, std::vector<uint8_t>>;

// How pictures are drawn and what the build reports of them.
struct BuildOptions {
    // Slot, name and label printed on every picture: for developers only,
    // shipped pictures carry no identification.
    bool debugLabels = false;
    // Each text drawn into a picture: "OUTPUT SLOT label|print|draw TEXT".
    std::vector<std::string>* drawLog = nullptr;
    // Each picture's shape as the game relies on it: "OUTPUT img/N.png WxH"
    // and "OUTPUT seb/N.seb DIGEST" (the animation file's bytes: frames,
    // anchors, sizes and sheet places).
    std::vector<std::string>* geometry = nullptr;
    // One page a set, "NAME.png", showing every generated picture with its
    // slot: for reviewers, never packaged.
    PackagedFiles* contactSheets = nullptr;
};

// The files of one set folder.
PackagedFiles BuildSet(const std::filesystem::path& setFolder, const BuildOptions& options = {});

// Every set below root (folders holding a set.txt, in name order), top-level
// ".dat" and ".bytes" files scrambled with key, and "filelist".
PackagedFiles BuildContent(const std::filesystem::path& root, const std::vector<uint8_t>& key,
                           const BuildOptions& options = {});

// Writes files below output/Data, replacing output whole: the new tree is
// written beside it first, so a failure leaves the old one (or none).
void WriteAssets(const PackagedFiles& files, const std::filesystem::path& output);

// BuildContent then WriteAssets; on any failure nothing is left at output
// (an old tree too is removed, so no stale assets pass for new ones).
void RunContentBuild(const std::filesystem::path& root, const std::filesystem::path& output,
                     const std::vector<uint8_t>& key, const BuildOptions& options = {});

// The repeating XOR of the asset reader (its own inverse).
void Scramble(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& key);

}  // namespace sweetshop::tools
