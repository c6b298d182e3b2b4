/*
 * Turns folders that each hold a set.txt into the packaged files of the game. ParseSet reads a
 * description into a SetDef and refuses bad lines; BuildSet then goes through it, takes a
 * hand-made file where the folder has one, draws or synthesises the rest, and packs the entries
 * into one archive with lists from slot to name. BuildContent joins all sets, scrambles certain
 * top-level files and adds a list of names. WriteAssets writes the result beside the target and
 * renames it into place. Faults in a description travel as ContentError, which carries the file
 * and line.
 */
#include "tools/content/ContentBuild.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "framework/resource/Compressor.h"
#include "tools/content/ArtRaster.h"
#include "tools/content/Drawing.h"
#include "tools/content/Lists.h"
#include "tools/content/TextRaster.h"
#include "tools/mkarchive/ArchiveWriter.h"
#include "tools/mkseb/SebFile.h"
#include "tools/oggclip/OggClip.h"

namespace fs = std::filesystem;

namespace sweetshop::tools {

ContentError::ContentError(const fs::path& file, int line, const std::string& message)
    : std::runtime_error(file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                         message),
      file_(file),
      line_(line) {}

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw ContentError(p, 0, "cannot read");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Reaching the end of the file does not set the bad bit, so this catches only a read that
    // broke off. An empty file gives an empty vector.
    if (in.bad())
        throw ContentError(p, 0, "cannot read");
    return bytes;
}

// ---- the description ----

struct Picture {
    // The size has no usable default here: an image takes it from its WxH word, and an anim is
    // given 32 x 32 before its options are read.
    int w = 0, h = 0;
    std::string shape = "rect";
    Rgba colour{200, 200, 200, 255};
    std::string label;
};

// The optional fields stay empty when the line does not give them. SheetPng then falls back to the
// animation's shape and colour, and AnimSeb to the position its origin implies.
struct Part {
    int frame = 0, layer = 0, w = 0, h = 0;
    std::optional<std::pair<int, int>> at;
    std::optional<std::string> shape;
    std::optional<Rgba> colour;
};

// The font is already a full path when it comes from ParseSet. The line is kept so that a failure
// while drawing, long after parsing, can still point at the statement.
struct PrintDef {
    TextBox box;
    std::string font, text;
    int size = 24, line = 0;
    Rgba colour{0, 0, 0, 255};
};

struct ImageDef {
    int slot = 0, line = 0;
    std::string name;
    std::string entry;  // a picture the game opens by name: that entry, not the image list
    Picture picture;
    std::vector<PrintDef> prints;
    std::vector<Shape> shapes;
};

struct AnimDef {
    int slot = 0, line = 0;
    std::string name;
    int frames = 1, layers = 1;
    Picture picture;  // default part size, shape, colour, label
    bool centred = false;
    // -1 asks BuildSet to take the next free slot after the images.
    int sheet = -1;
    std::vector<Part> parts;
    std::vector<Shape> shapes;  // over every part, in its own frame
};

struct SoundDef {
    int slot = 0, line = 0;
    std::string name;
    // Used only when the folder has no hand-made clip of that name.
    double seconds = 0, tone = 440;
};

struct EntryDef {
    std::string entry;
    fs::path file;
    // Asks for the CheckText pass before the bytes are used.
    bool text = false;
    int line = 0;
    bool packed = false;  // a text the game reads through the framework's expander
};

struct SetDef {
    fs::path folder, file;
    // Empty is allowed when the set makes only stamped or plain files.
    std::string output;
    // Changes the extension of the slot lists and lets the set have sounds. The archive is built
    // in both modes.
    bool directory = false;
    std::vector<ImageDef> images;
    std::vector<AnimDef> anims;
    std::vector<SoundDef> sounds;
    std::vector<EntryDef> entries;
    std::vector<EntryDef> stamped;  // packaged files of their own
    std::vector<EntryDef> plain;    // packaged files of their own, as written
};

// Turns words of one line into checked values, and throws a ContentError for that line when a word
// does not fit. It keeps a reference to the path, so it must not outlive it; ParseSet makes a new
// one for each line.
class LineReader {
  public:
    LineReader(const fs::path& file, int line) : file_(file), line_(line) {}
    [[noreturn]] void Fail(const std::string& m) const { throw ContentError(file_, line_, m); }

    int Int(const std::string& s, const char* what, int lo, int hi) const {
        size_t used = 0;
        long v = 0;
        try {
            v = std::stol(s, &used);
        } catch (const std::exception&) {
            // No digits and a number too large for long both throw. Setting used to 0 sends them
            // to the same message as trailing letters.
            used = 0;
        }
        // "12px" stops at used = 2 and is refused. An empty word needs its own test, since there
        // used and the length are both 0.
        if (used != s.size() || s.empty())
            Fail(std::string(what) + " is not a number: \"" + s + "\"");
        if (v < lo || v > hi)
            Fail(std::string(what) + " " + s + " outside " + std::to_string(lo) + ".." +
                 std::to_string(hi));
        return int(v);
    }
    double Number(const std::string& s, const char* what) const {
        size_t used = 0;
        double v = 0;
        try {
            v = std::stod(s, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stod also reads "inf" and "nan", which the finite test refuses.
        if (used != s.size() || !std::isfinite(v) || v < 0)
            Fail(std::string(what) + " is not a number of 0 or more: \"" + s + "\"");
        return v;
    }
    std::pair<int, int> Size(const std::string& s) const {
        const size_t x = s.find('x');
        if (x == std::string::npos)
            Fail("size must be WxH: \"" + s + "\"");
        // Splits at the first x, so "64x32" gives 64 and 32, while "64x32x8" fails because "32x8"
        // is no number.
        return {Int(s.substr(0, x), "width", 1, 4096), Int(s.substr(x + 1), "height", 1, 4096)};
    }
    std::pair<int, int> Point(const std::string& s) const {
        const size_t c = s.find(',');
        if (c == std::string::npos)
            Fail("position must be X,Y: \"" + s + "\"");
        // Both parts may be negative, since a sprite can start left of or above its origin.
        return {Int(s.substr(0, c), "x", -4096, 4096), Int(s.substr(c + 1), "y", -4096, 4096)};
    }
    Rgba Colour(const std::string& s) const {
        try {
            return ParseColour(s);
        } catch (const std::exception& e) {
            // ParseColour knows nothing of files; this adds the file and line to its message.
            Fail(e.what());
        }
    }
    std::string Shape(const std::string& s) const {
        static const std::set<std::string> kShapes = {"rect", "round", "ring", "frame", "none"};
        if (!kShapes.count(s))
            Fail("unknown shape \"" + s + "\"");
        return s;
    }
    // Accepts relative names with forward slashes, in which no part is empty, "." or "..", so a
    // name joined to the set's folder does not climb out of it by its spelling.
    static bool SafeEntry(const std::string& e) {
        if (e.empty() || e.front() == '/' || e.find('\\') != std::string::npos)
            return false;
        std::stringstream parts(e);
        std::string part;
        while (std::getline(parts, part, '/'))
            if (part.empty() || part == "." || part == "..")
                return false;
        // getline yields no empty part after a closing slash, so "a/" passes the loop and has to
        // be caught here.
        return e.back() != '/';
    }

  private:
    const fs::path& file_;
    int line_;
};

// Words of a line; a value may be quoted (key="two words").
std::vector<std::string> Split(const std::string& line, const LineReader& r) {
    std::vector<std::string> words;
    std::string word;
    // any records that a quote was seen, so that "" counts as an empty word instead of vanishing.
    // Quotes may open within a word: label="two words" becomes the single word label=two words.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any || !word.empty())
                words.push_back(word);
            word.clear();
            any = false;
        } else if (!quoted && c == '#') {
            // Outside quotes a # ends the line even in the middle of a word; what was gathered
            // before it is still kept as a word.
            break;
        } else {
            word += c;
        }
    }
    if (quoted)
        r.Fail("unclosed quote");
    if (any || !word.empty())
        words.push_back(word);
    return words;
}

// key=value options after the positional words.
std::map<std::string, std::string> Options(const std::vector<std::string>& words, size_t from,
                                           const std::set<std::string>& known,
                                           const LineReader& r) {
    std::map<std::string, std::string> out;
    for (size_t i = from; i < words.size(); ++i) {
        // Splits at the first equals sign, so the value may hold more of them: text=a=b has the
        // value a=b.
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos)
            r.Fail("expected key=value, found \"" + words[i] + "\"");
        const std::string key = words[i].substr(0, eq);
        if (!known.count(key))
            r.Fail("unknown option \"" + key + "\"");
        // emplace leaves an existing key alone and reports it, which is how a repeated option is
        // found.
        if (!out.emplace(key, words[i].substr(eq + 1)).second)
            r.Fail("option \"" + key + "\" given twice");
    }
    return out;
}

// Options that are not given leave the picture's defaults as they are. The keys have already been
// checked by Options.
void ApplyPicture(Picture& p, const std::map<std::string, std::string>& o, const LineReader& r) {
    if (auto it = o.find("shape"); it != o.end())
        p.shape = r.Shape(it->second);
    if (auto it = o.find("colour"); it != o.end())
        p.colour = r.Colour(it->second);
    if (auto it = o.find("label"); it != o.end())
        p.label = it->second;
}

std::vector<int> Numbers(const std::string& s, const LineReader& r) {
    std::vector<int> out;
    std::stringstream in(s);
    // An empty string gives an empty list, while "1,,2" fails because Int refuses the empty part
    // between the commas.
    for (std::string part; std::getline(in, part, ',');)
        out.push_back(r.Int(part, "coordinate", -4096, 4096));
    return out;
}

// The project's Japanese font, from a Debian package.
constexpr const char* kCaptionFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// Expects at least three words, which ParseSet has checked, since w[1] and w[2] are read without a
// test. Options belonging to another kind of shape are refused only for text.
Shape ParseShape(const std::vector<std::string>& w, const LineReader& r) {
    static const std::map<std::string, ShapeKind> kKinds = {{"rect", ShapeKind::Rect},
                                                            {"ellipse", ShapeKind::Ellipse},
                                                            {"poly", ShapeKind::Poly},
                                                            {"line", ShapeKind::Line},
                                                            {"text", ShapeKind::Text}};
    Shape s;
    const auto k = kKinds.find(w[1]);
    if (k == kKinds.end())
        r.Fail("unknown drawing \"" + w[1] + "\"");
    s.kind = k->second;
    s.coords = Numbers(w[2], r);
    const bool poly = s.kind == ShapeKind::Poly;
    // A polygon needs pairs, so at least six numbers and an even count. The other kinds take
    // exactly four.
    if (poly ? s.coords.size() < 6 || s.coords.size() % 2 != 0 : s.coords.size() != 4)
        r.Fail(poly ? "poly needs three or more X,Y points" : "expected four numbers");
    const auto o = Options(w, 3,
                           {"fill", "line", "width", "radius", "grad", "dir", "frames", "layers",
                            "step", "fills", "text", "size", "align", "font"},
                           r);
    if (auto it = o.find("fill"); it != o.end())
        s.fill = r.Colour(it->second);
    if (auto it = o.find("line"); it != o.end()) {
        // "dark" is a flag rather than a colour.
        if (it->second == "dark")
            s.darkEdge = true;
        else
            s.edge = r.Colour(it->second);
    }
    if (auto it = o.find("width"); it != o.end())
        s.width = r.Int(it->second, "width", 1, 256);
    if (auto it = o.find("radius"); it != o.end())
        s.radius = r.Int(it->second, "radius", 0, 2048);
    if (auto it = o.find("grad"); it != o.end())
        s.gradient = r.Colour(it->second);
    if (auto it = o.find("dir"); it != o.end()) {
        if (it->second != "down" && it->second != "right")
            r.Fail("dir must be down or right");
        s.gradientRight = it->second == "right";
    }
    if (auto it = o.find("frames"); it != o.end())
        for (int f : Numbers(it->second, r)) {
            if (f < 0)
                r.Fail("frames are 0 or more");
            s.frames.push_back(f);
        }
    if (auto it = o.find("layers"); it != o.end())
        for (int l : Numbers(it->second, r)) {
            if (l < 0)
                r.Fail("layers are 0 or more");
            s.layers.push_back(l);
        }
    if (auto it = o.find("step"); it != o.end()) {
        const auto st = Numbers(it->second, r);
        if (st.size() != 2)
            r.Fail("step must be DX,DY");
        s.stepX = st[0];
        s.stepY = st[1];
    }
    if (auto it = o.find("fills"); it != o.end()) {
        std::stringstream in(it->second);
        for (std::string c; std::getline(in, c, ',');)
            s.frameFills.push_back(r.Colour(c));
    }
    if (s.kind == ShapeKind::Text) {
        if (!o.count("text"))
            r.Fail("draw text needs text=");
        s.text = o.at("text");
        s.font = kCaptionFont;
        // "pixel" and absolute paths are kept as written; other names are looked up in the
        // system's truetype folder.
        if (auto it = o.find("font"); it != o.end())
            s.font = it->second == "pixel" || it->second.front() == '/'
                         ? it->second
                         : "/usr/share/fonts/truetype/" + it->second;
        if (auto it = o.find("size"); it != o.end())
            s.size = r.Int(it->second, "size", 4, 512);
        if (auto it = o.find("align"); it != o.end()) {
            if (it->second != "left" && it->second != "centre" && it->second != "right")
                r.Fail("align must be left, centre or right");
            // Only the first letter is stored: l, c or r.
            s.align = it->second[0];
        }
    } else if (o.count("text") || o.count("size") || o.count("align") || o.count("font")) {
        r.Fail("text options belong to draw text");
    }
    return s;
}

// Reads the file from top to bottom, and the order of lines matters: part adds to the latest anim,
// print to the latest image, and draw to whichever of the two came last. The first bad line ends
// the parse with an exception, so a returned set has passed the checks below.
SetDef ParseSet(const fs::path& folder) {
    SetDef set;
    set.folder = folder;
    set.file = folder / "set.txt";
    std::ifstream in(set.file, std::ios::binary);
    if (!in)
        throw ContentError(set.file, 0, "cannot read");
    std::string line;
    int number = 0;
    // Slots are unique within one kind only, so image 3 and anim 3 can stand side by side.
    std::set<int> imageSlots, animSlots, soundSlots;
    // Shared by the entry= names of images and by text, file and packed lines, which all end up in
    // the same archive.
    std::set<std::string> entryNames;
    int lastPicture = 0;  // what a draw line adds to: 1 the last image, 2 the last anim
    while (std::getline(in, line)) {
        ++number;
        const LineReader r(set.file, number);
        // getline removes only the line feed, so a carriage return would otherwise stick to the
        // last word.
        if (!line.empty() && line.back() == '\r')
            r.Fail("carriage return: content files are LF only");
        const auto w = Split(line, r);
        if (w.empty())
            continue;
        const std::string& kind = w[0];
        // Has to run before the words of a statement are read by index.
        auto need = [&](size_t n, const char* form) {
            if (w.size() < n)
                r.Fail(std::string("expected: ") + form);
        };
        if (kind == "output") {
            need(2, "output NAME");
            if (!set.output.empty())
                r.Fail("output given twice");
            if (w.size() != 2 || w[1].find('/') != std::string::npos ||
                !LineReader::SafeEntry(w[1]))
                r.Fail("output must be one plain file name");
            set.output = w[1];
        } else if (kind == "mode") {
            need(2, "mode archive|directory");
            if (w[1] != "archive" && w[1] != "directory")
                r.Fail("mode must be archive or directory");
            set.directory = w[1] == "directory";
        } else if (kind == "image") {
            need(4, "image SLOT NAME WxH [options]");
            ImageDef d;
            d.line = number;
            d.slot = r.Int(w[1], "slot", 0, 65535);
            d.name = w[2];
            std::tie(d.picture.w, d.picture.h) = r.Size(w[3]);
            const auto o = Options(w, 4, {"shape", "colour", "label", "entry"}, r);
            ApplyPicture(d.picture, o, r);
            if (auto it = o.find("entry"); it != o.end()) {
                if (!LineReader::SafeEntry(it->second) || it->second.find('/') != std::string::npos)
                    r.Fail("entry must be a plain file name");
                if (!entryNames.insert(it->second).second)
                    r.Fail("entry " + it->second + " given twice");
                d.entry = it->second;
            }
            if (!imageSlots.insert(d.slot).second)
                r.Fail("image slot " + w[1] + " given twice");
            // The move empties d, so everything that reads it comes first.
            set.images.push_back(std::move(d));
            lastPicture = 1;
        } else if (kind == "anim") {
            need(3, "anim SLOT NAME [options]");
            AnimDef d;
            d.line = number;
            d.slot = r.Int(w[1], "slot", 0, 65535);
            d.name = w[2];
            d.picture.w = d.picture.h = 32;
            const auto o = Options(
                w, 3, {"frames", "layers", "size", "origin", "shape", "colour", "label", "sheet"},
                r);
            ApplyPicture(d.picture, o, r);
            if (auto it = o.find("frames"); it != o.end())
                d.frames = r.Int(it->second, "frames", 1, 10000);
            if (auto it = o.find("layers"); it != o.end())
                d.layers = r.Int(it->second, "layers", 1, 1000);
            if (auto it = o.find("size"); it != o.end())
                std::tie(d.picture.w, d.picture.h) = r.Size(it->second);
            if (auto it = o.find("origin"); it != o.end()) {
                if (it->second != "centre" && it->second != "topleft")
                    r.Fail("origin must be centre or topleft");
                d.centred = it->second == "centre";
            }
            if (auto it = o.find("sheet"); it != o.end())
                d.sheet = r.Int(it->second, "sheet", 0, 65535);
            // Checked after the options, so a line with both faults reports the option first.
            if (!animSlots.insert(d.slot).second)
                r.Fail("anim slot " + w[1] + " given twice");
            set.anims.push_back(std::move(d));
            lastPicture = 2;
        } else if (kind == "part") {
            need(4, "part FRAME LAYER WxH [options]");
            if (set.anims.empty())
                r.Fail("part before any anim");
            AnimDef& a = set.anims.back();
            Part p;
            // The range comes from the anim line, so frames=4 allows frames 0 to 3 here.
            p.frame = r.Int(w[1], "frame", 0, a.frames - 1);
            p.layer = r.Int(w[2], "layer", 0, a.layers - 1);
            std::tie(p.w, p.h) = r.Size(w[3]);
            const auto o = Options(w, 4, {"at", "shape", "colour"}, r);
            if (auto it = o.find("at"); it != o.end())
                p.at = r.Point(it->second);
            if (auto it = o.find("shape"); it != o.end())
                p.shape = r.Shape(it->second);
            if (auto it = o.find("colour"); it != o.end())
                p.colour = r.Colour(it->second);
            // AnimSeb looks a part up by frame and layer, so a pair may name only one.
            for (const Part& q : a.parts)
                if (q.frame == p.frame && q.layer == p.layer)
                    r.Fail("part " + w[1] + " " + w[2] + " given twice");
            a.parts.push_back(p);
        } else if (kind == "print") {
            need(3, "print SLOT X,Y,W,H font=FILE text=TEXT [size=PIXELS] [colour=..]");
            const int slot = r.Int(w[1], "slot", 0, 65535);
            // The slot on a print line serves as a check: it has to match the latest image, and a
            // print that was moved under another one fails.
            if (set.images.empty() || set.images.back().slot != slot)
                r.Fail("print must follow its image");
            PrintDef p;
            p.line = number;
            std::vector<std::string> parts;
            std::stringstream box(w[2]);
            for (std::string part; std::getline(box, part, ',');)
                parts.push_back(part);
            if (parts.size() != 4)
                r.Fail("box must be X,Y,W,H");
            p.box = {r.Int(parts[0], "x", 0, 4096), r.Int(parts[1], "y", 0, 4096),
                     r.Int(parts[2], "width", 1, 4096), r.Int(parts[3], "height", 1, 4096)};
            const auto o = Options(w, 3, {"font", "text", "size", "colour"}, r);
            if (!o.count("font") || !o.count("text"))
                r.Fail("print needs font= and text=");
            // Fonts come from Debian packages: a relative name is looked up in
            // their folder.
            p.font = o.at("font");
            if (!p.font.empty() && p.font.front() != '/')
                p.font = "/usr/share/fonts/truetype/" + p.font;
            p.text = o.at("text");
            if (auto it = o.find("size"); it != o.end())
                p.size = r.Int(it->second, "size", 4, 512);
            if (auto it = o.find("colour"); it != o.end())
                p.colour = r.Colour(it->second);
            const Picture& pic = set.images.back().picture;
            // The box has to lie inside the image. In an image 100 wide, X = 60 with W = 40 just
            // fits, and W = 41 is refused.
            if (p.box.x + p.box.w > pic.w || p.box.y + p.box.h > pic.h)
                r.Fail("box outside the image");
            set.images.back().prints.push_back(std::move(p));
        } else if (kind == "draw") {
            need(3, "draw rect|ellipse|poly|line|text NUMBERS [options]");
            // Part and print lines leave lastPicture alone, so a draw after them still goes to the
            // same picture.
            if (lastPicture == 0)
                r.Fail("draw must follow its image or anim");
            auto& shapes = lastPicture == 1 ? set.images.back().shapes : set.anims.back().shapes;
            shapes.push_back(ParseShape(w, r));
        } else if (kind == "sound") {
            need(4, "sound SLOT NAME SECONDS [tone=HERTZ]");
            SoundDef d;
            d.line = number;
            d.slot = r.Int(w[1], "slot", 0, 65535);
            d.name = w[2];
            if (!LineReader::SafeEntry(d.name) || d.name.find('/') != std::string::npos ||
                d.name.find(',') != std::string::npos)
                r.Fail("sound name must be a plain file name");
            // ParseSet refuses capitals here instead of folding them, so the name in the
            // description is the name of the packaged file.
            for (char& c : d.name)
                if (c >= 'A' && c <= 'Z')
                    r.Fail("sound names are lower case: the set looks them up lower-cased");
            d.seconds = r.Number(w[3], "seconds");
            if (d.seconds > 600)
                r.Fail("a clip of more than ten minutes");
            const auto o = Options(w, 4, {"tone"}, r);
            if (auto it = o.find("tone"); it != o.end())
                d.tone = r.Number(it->second, "tone");
            if (!soundSlots.insert(d.slot).second)
                r.Fail("sound slot " + w[1] + " given twice");
            set.sounds.push_back(std::move(d));
        } else if (kind == "stamped") {
            need(3, "stamped NAME FILE");
            if (w.size() != 3)
                r.Fail("expected: stamped NAME FILE");
            if (w[1].find('/') != std::string::npos || !LineReader::SafeEntry(w[1]) ||
                !LineReader::SafeEntry(w[2]))
                r.Fail("stamped wants a plain packaged name and a file inside the set");
            set.stamped.push_back({w[1], folder / w[2], true, number});
        } else if (kind == "plain") {
            need(3, "plain NAME FILE");
            if (w.size() != 3)
                r.Fail("expected: plain NAME FILE");
            if (w[1].find('/') != std::string::npos || !LineReader::SafeEntry(w[1]) ||
                !LineReader::SafeEntry(w[2]))
                r.Fail("plain wants a plain packaged name and a file inside the set");
            set.plain.push_back({w[1], folder / w[2], true, number});
        } else if (kind == "text" || kind == "file" || kind == "packed") {
            need(3, "text|file|packed ENTRY FILE");
            if (w.size() != 3)
                r.Fail("expected: text|file|packed ENTRY FILE");
            if (!LineReader::SafeEntry(w[1]) || !LineReader::SafeEntry(w[2]))
                r.Fail("entry and file must be relative names inside the set");
            if (!entryNames.insert(w[1]).second)
                r.Fail("entry " + w[1] + " given twice");
            // text and packed entries are checked as UTF-8; file entries are taken as raw bytes.
            set.entries.push_back({w[1], folder / w[2], kind != "file", number, kind == "packed"});
        } else {
            r.Fail("unknown statement \"" + kind + "\"");
        }
    }
    if (set.output.empty() && set.stamped.empty() && set.plain.empty())
        throw ContentError(set.file, 0, "no output line");
    // Tested after the whole file is read, because the mode line may come after the sounds.
    if (!set.directory && !set.sounds.empty())
        throw ContentError(set.file, set.sounds.front().line,
                           "sounds are loose files: the set needs mode directory");
    return set;
}

// ---- drawing ----

Rgba Ink(Rgba c) {
    // The weights add up to 1000, so luma stays within 0 to 255. The default grey of 200 gives 200
    // and black ink; pure red gives 76 and white ink.
    const int luma = (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
    return luma > 140 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
}

// What a picture is drawn with and where its texts are noted.
struct DrawContext {
    // Holds references to BuildSet's options and set, so it must not outlive that call.
    const BuildOptions& options;
    const std::string& set;
    const fs::path& file;
    void Note(int slot, const char* source, const std::string& text) const {
        if (options.drawLog)
            options.drawLog->push_back(set + " " + std::to_string(slot) + " " + source + " " +
                                       text);
    }
};

void DrawPictureBox(Raster& r, int x, int y, int w, int h, const std::string& shape, Rgba colour) {
    // An eighth of the shorter side but at least 2: a 64 x 32 picture gets 4, an 8 x 8 one gets 2.
    const int t = std::max(2, std::min(w, h) / 8);
    if (shape == "rect")
        r.FillRect(x, y, w, h, colour);
    else if (shape == "round")
        r.FillEllipse(x, y, w, h, colour);
    else if (shape == "ring")
        r.StrokeEllipse(x, y, w, h, t, colour);
    else if (shape == "frame")
        r.StrokeRect(x, y, w, h, t, colour);
    // Half of each channel and fully opaque. The edge is drawn last and for all shapes, so "none"
    // shows nothing but its bounds.
    const Rgba edge{uint8_t(colour.r / 2), uint8_t(colour.g / 2), uint8_t(colour.b / 2), 255};
    r.StrokeRect(x, y, w, h, 1, edge);
}

// One picture: its drawings, or when it has none its shape in its colour
// with its bounds outlined, clipped to the rectangle.
void DrawPicture(Raster& r, int x, int y, int w, int h, const std::string& shape, Rgba colour,
                 const std::vector<Shape>& shapes, int frame, int layer, const DrawContext& ctx,
                 int slot, int line) {
    for (const Shape& s : shapes) {
        // An empty layer list means the drawing belongs to all layers. The frame is left to
        // DrawShape.
        if (!s.layers.empty() &&
            std::find(s.layers.begin(), s.layers.end(), layer) == s.layers.end())
            continue;
        try {
            DrawShape(r, s, x, y, w, h, frame);
        } catch (const std::exception& e) {
            // The line reported is that of the image or anim, not of the single draw statement.
            throw ContentError(ctx.file, line, e.what());
        }
        if (s.kind == ShapeKind::Text)
            ctx.Note(slot, "draw", s.text);
    }
    if (shapes.empty())
        DrawPictureBox(r, x, y, w, h, shape, colour);
}

// For developers only: slot, name and label over the picture. The block is
// centred, so it stays inside round shapes too; lines that do not fit are
// left out, the first (the slot number) kept longest.
void DrawLabels(Raster& r, int x, int y, int w, int h, const std::vector<std::string>& lines,
                Rgba ink, const DrawContext& ctx, int slot) {
    if (!ctx.options.debugLabels)
        return;
    // Noted before the fitting, so the log also has the lines that are left out below.
    for (const std::string& l : lines)
        ctx.Note(slot, "label", l);
    // A picture 32 high has room for (32 - 2) / 8 = 3 lines, and ty then starts at (32 - 24 + 1) /
    // 2 = 4.
    const int room = (h - 2) / Raster::kLineHeight;
    const int n = std::min(int(lines.size()), std::max(room, 0));
    int ty = y + (h - n * Raster::kLineHeight + 1) / 2;
    for (int i = 0; i < n; ++i) {
        // A line that is too wide keeps its left part: "F12 L3" needs 35 pixels and is cut to 30
        // in a picture 32 wide.
        const int tw = std::min(Raster::TextWidth(lines[size_t(i)]), w - 2);
        r.DrawText(x + (w - tw) / 2, ty, lines[size_t(i)], ink, tw, Raster::kGlyphHeight);
        ty += Raster::kLineHeight;
    }
}

// Over drawings the colour underneath is not known, so a fixed ink is used. Filled shapes get
// black or white against their colour; hollow ones have nothing behind the text and take the
// half-bright edge colour.
Rgba LabelInk(const std::string& shape, Rgba colour, bool drawn) {
    if (drawn)
        return {200, 0, 120, 255};
    if (shape == "rect" || shape == "round")
        return Ink(colour);
    return {uint8_t(colour.r / 2), uint8_t(colour.g / 2), uint8_t(colour.b / 2), 255};
}

Raster ImagePng(const ImageDef& d, const DrawContext& ctx) {
    Raster r(d.picture.w, d.picture.h);
    // An image counts as frame 0 and layer 0, so a drawing limited to other layers does not appear
    // on it.
    DrawPicture(r, 0, 0, d.picture.w, d.picture.h, d.picture.shape, d.picture.colour, d.shapes, 0,
                0, ctx, d.slot, d.line);
    std::vector<std::string> lines = {std::to_string(d.slot), d.name};
    if (!d.picture.label.empty())
        lines.push_back(d.picture.label);
    DrawLabels(r, 0, 0, d.picture.w, d.picture.h, lines,
               LabelInk(d.picture.shape, d.picture.colour, !d.shapes.empty()), ctx, d.slot);
    // Prints come after the labels and therefore lie on top of them.
    for (const PrintDef& p : d.prints) {
        try {
            DrawShapedText(r, p.font, p.text, p.box, p.size, p.colour);
        } catch (const std::exception& e) {
            throw ContentError(ctx.file, p.line, e.what());
        }
        ctx.Note(d.slot, "print", p.text);
    }
    return r;
}

// The position u, v is the part's top-left corner on the sheet, and AnimSeb copies it into the
// key.
struct Placed {
    Part part;
    int u = 0, v = 0;
};

// The animation's parts laid out on its sheet in rows at most 256 wide (or
// the widest part), so most sprites keep the loader's compact form.
struct Sheet {
    std::vector<Placed> placed;
    int width = 0, height = 0;
};

Sheet LayOut(const AnimDef& a) {
    std::vector<Part> parts = a.parts;
    // Without part lines, each frame of each layer gets a part of the default size. A single part
    // line turns this off, and only the listed parts exist.
    if (parts.empty())
        for (int l = 0; l < a.layers; ++l)
            for (int f = 0; f < a.frames; ++f)
                parts.push_back({f, l, a.picture.w, a.picture.h, {}, {}, {}});
    int rowMax = 256;
    // Widening the limit first means a part always fits an empty row, so the wrap below never
    // leaves an empty row behind.
    for (const Part& p : parts)
        rowMax = std::max(rowMax, p.w);
    Sheet s;
    int x = 0, y = 0, rowH = 0;
    for (const Part& p : parts) {
        // Five parts of 100 x 40 go two to a row, since 200 + 100 passes 256. They end in three
        // rows on a sheet 200 wide and 120 high.
        if (x + p.w > rowMax) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        s.placed.push_back({p, x, y});
        x += p.w;
        rowH = std::max(rowH, p.h);
        s.width = std::max(s.width, x);
    }
    // The last row is still open when the loop ends, so its height is added here.
    s.height = y + rowH;
    return s;
}

Raster SheetPng(const AnimDef& a, const Sheet& s, const DrawContext& ctx) {
    Raster r(s.width, s.height);
    for (const Placed& p : s.placed) {
        const std::string shape = p.part.shape.value_or(a.picture.shape);
        const Rgba colour = p.part.colour.value_or(a.picture.colour);
        DrawPicture(r, p.u, p.v, p.part.w, p.part.h, shape, colour, a.shapes, p.part.frame,
                    p.part.layer, ctx, a.slot, a.line);
        std::vector<std::string> lines = {std::to_string(a.slot), a.name};
        // The layer is named only when there is more than one, as in "F3 L1" against "F3".
        lines.push_back("F" + std::to_string(p.part.frame) +
                        (a.layers > 1 ? " L" + std::to_string(p.part.layer) : ""));
        if (!a.picture.label.empty())
            lines.push_back(a.picture.label);
        DrawLabels(r, p.u, p.v, p.part.w, p.part.h, lines,
                   LabelInk(shape, colour, !a.shapes.empty()), ctx, a.slot);
    }
    return r;
}

// Tells whether a sprite key has a value outside the byte-sized ranges. A part 256 wide is
// outside, and so is each sprite on a sheet whose slot is 128 or more. Keys without a picture do
// not count.
bool Extended(const SebKey& k) {
    auto out = [](int v, int lo, int hi) { return v < lo || v > hi; };
    return k.tex >= 0 &&
           (out(k.tex, -127, 127) || out(k.x, -128, 127) || out(k.y, -128, 127) ||
            out(k.u, 0, 255) || out(k.v, 0, 255) || out(k.w, 0, 255) || out(k.h, 0, 255));
}

SebFile AnimSeb(const SetDef& set, const AnimDef& a, const Sheet& s, int sheetSlot) {
    SebFile f;
    f.version = 1;
    f.frames = a.frames;
    f.layers.resize(size_t(a.layers));
    int extended = 0;
    for (int l = 0; l < a.layers; ++l)
        for (int fr = 0; fr < a.frames; ++fr) {
            SebKey k;
            k.frame = fr;
            // When no part matches, the key keeps its defaults apart from the frame number.
            const Placed* found = nullptr;
            for (const Placed& p : s.placed)
                if (p.part.frame == fr && p.part.layer == l)
                    found = &p;
            if (found) {
                const Part& p = found->part;
                k.tex = sheetSlot;
                k.u = found->u;
                k.v = found->v;
                k.w = p.w;
                k.h = p.h;
                // A centred part is shifted by half its size, rounded toward zero: one 33 wide
                // gets x = -16. An at= position wins over the origin.
                const auto at =
                    p.at.value_or(a.centred ? std::pair{-(p.w / 2), -(p.h / 2)} : std::pair{0, 0});
                k.x = at.first;
                k.y = at.second;
                extended += Extended(k) ? 1 : 0;
            }
            // every frame keyed: a layer absent from a frame is not interpolated into it
            f.layers[size_t(l)].push_back(k);
        }
    // Counted over all layers of the animation; 256 such sprites still pass.
    if (extended > 256)
        throw ContentError(set.file, a.line,
                           "more than 256 sprites outside the compact ranges; use smaller parts");
    return f;
}

std::string LowerName(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    return s;
}

void CheckText(const fs::path& file, const std::vector<uint8_t>& b) {
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        throw ContentError(file, 1, "byte-order mark: text entries have none");
    int line = 1;
    for (size_t i = 0; i < b.size();) {
        const uint8_t c = b[i];
        if (c == '\r')
            throw ContentError(file, line, "carriage return: text entries are LF only");
        if (c == '\n')
            ++line;
        // The lead byte gives the length: 0xC3 >> 5 is 6 for two bytes, 0xE3 >> 4 is 14 for three,
        // 0xF0 >> 3 is 30 for four. A continuation byte in this place gives 0 and is refused, as
        // is a sequence cut off by the end of the file.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > b.size())
            throw ContentError(file, line, "not UTF-8");
        for (size_t k = 1; k < n; ++k)
            if ((b[i + k] & 0xC0) != 0x80)
                throw ContentError(file, line, "not UTF-8");
        i += n;
    }
}

// Folds each byte in by xor and multiply, wrapping at 64 bits. Equal bytes give equal numbers, so
// a changed animation shows as a changed geometry line.
uint64_t Fnv(const std::vector<uint8_t>& b) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t c : b)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// "WxH" of a PNG from its header, "?" for anything else.
std::string PngSize(const std::vector<uint8_t>& b) {
    if (b.size() < 24)
        return "?";
    // PNG numbers are big-endian. The width follows 8 signature bytes and the 8 bytes of the first
    // chunk's length and type, so it starts at byte 16 and the height at byte 20.
    auto be = [&](size_t i) {
        return uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3];
    };
    return std::to_string(be(16)) + "x" + std::to_string(be(20));
}

// Every drawn picture of a set on one page, its slot printed above it, on a
// checker so transparent parts show.
Raster ContactSheet(const std::map<int, Raster>& drawn) {
    constexpr int kPage = 1024, kGap = 6, kLabel = Raster::kLineHeight + 2;
    // Points into the map of drawn pictures, which has to stay unchanged until the page is
    // finished.
    struct Tile {
        int slot, x, y;
        const Raster* r;
    };
    std::vector<Tile> tiles;
    int x = kGap, y = kGap, rowH = 0, width = 0;
    for (const auto& [slot, r] : drawn) {
        const int w = std::max(r.Width(), Raster::TextWidth(std::to_string(slot)));
        // The second test keeps a picture wider than the page from wrapping in an empty row; the
        // page grows to hold it instead.
        if (x + w + kGap > kPage && x > kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        tiles.push_back({slot, x, y, &r});
        x += w + kGap;
        rowH = std::max(rowH, r.Height() + kLabel);
        // x already includes the gap after the tile, so the right margin needs no extra term.
        width = std::max(width, x);
    }
    Raster page(width, y + rowH + kGap);
    page.FillRect(0, 0, page.Width(), page.Height(), {250, 250, 250, 255});
    for (const Tile& t : tiles) {
        page.DrawText(t.x, t.y, std::to_string(t.slot), {30, 30, 30, 255}, 64,
                      Raster::kGlyphHeight);
        const int top = t.y + kLabel;
        // The checker of 4 x 4 squares has to be set before the Blit, which blends the picture
        // over it.
        for (int v = 0; v < t.r->Height(); ++v)
            for (int u = 0; u < t.r->Width(); ++u)
                page.Set(t.x + u, top + v,
                         (u / 4 + v / 4) % 2 ? Rgba{205, 205, 205, 255} : Rgba{235, 235, 235, 255});
        page.Blit(*t.r, t.x, top);
    }
    return page;
}

}  // namespace

PackagedFiles BuildSet(const fs::path& folder, const BuildOptions& options) {
    const SetDef set = ParseSet(folder);
    const DrawContext ctx{options, set.output, set.file};
    // The map is ordered by name, so the archive's order does not depend on the order of lines in
    // the description.
    std::map<std::string, std::vector<uint8_t>> entries;  // archive entries
    std::map<int32_t, std::string> imgList, sebList, sndList;
    PackagedFiles out;

    // Looks for a hand-made file in the set's folder. Where one is found it takes the place of the
    // generated bytes, so art can be replaced slot by slot without touching the description.
    auto hand = [&](const fs::path& rel) -> std::optional<std::vector<uint8_t>> {
        const fs::path p = folder / rel;
        if (fs::is_regular_file(p))
            return ReadBytes(p);
        return std::nullopt;
    };

    // A stamped file: its first line an int32 stamp, the rest (without the
    // last line break) a length-prefixed UTF-8 text, all big-endian.
    for (const EntryDef& e : set.stamped) {
        std::vector<uint8_t> text = ReadBytes(e.file);
        CheckText(e.file, text);
        const auto lf = std::find(text.begin(), text.end(), uint8_t('\n'));
        const std::string first(text.begin(), lf);
        long long stamp = 0;
        size_t used = 0;
        try {
            stamp = std::stoll(first, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The number has to fill the whole line, so "12 a" is refused, as is a value that fits
        // long long but not int32.
        if (used == 0 || used != first.size() || stamp < INT32_MIN || stamp > INT32_MAX)
            throw ContentError(e.file, 1, "the first line must be an int32 stamp");
        std::vector<uint8_t> rest(lf == text.end() ? text.end() : lf + 1, text.end());
        // Only one line break is taken off; further empty lines at the end stay part of the text.
        if (!rest.empty() && rest.back() == '\n')
            rest.pop_back();
        std::vector<uint8_t> bytes;
        // Highest byte first: 258 is written as 0, 0, 1, 2.
        auto put32 = [&](uint32_t v) {
            for (int i = 3; i >= 0; --i)
                bytes.push_back(uint8_t(v >> (8 * i)));
        };
        put32(uint32_t(int32_t(stamp)));
        // The length counts bytes, not characters.
        put32(uint32_t(rest.size()));
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        out[e.entry] = std::move(bytes);
    }
    for (const EntryDef& e : set.plain) {
        std::vector<uint8_t> text = ReadBytes(e.file);
        CheckText(e.file, text);
        out[e.entry] = std::move(text);
    }
    // Without an output name there is no archive to fill, and the loose files are the whole
    // result.
    if (set.output.empty())
        return out;

    std::map<int, Raster> drawn;  // for the contact sheet
    // Encodes a picture before moving it away for the contact sheet. Hand-made files do not pass
    // through here, so the contact sheet shows generated pictures only.
    auto Keep = [&](int slot, Raster r) {
        auto png = EncodePng(r);
        if (options.contactSheets)
            drawn.emplace(slot, std::move(r));
        return png;
    };
    // Sheets are numbered from just after the highest image slot: with images 0 and 7 the first
    // sheet is 8.
    int nextSheet = 0;
    for (const ImageDef& d : set.images)
        nextSheet = std::max(nextSheet, d.slot + 1);
    for (const ImageDef& d : set.images) {
        const std::string entry = "img/" + std::to_string(d.slot) + ".png";
        auto bytes = hand(entry);
        // Such a picture is stored under its own name and left out of the slot list, but its
        // hand-made file is still looked for under img/ by slot.
        if (!d.entry.empty()) {
            entries[d.entry] = bytes ? *bytes : Keep(d.slot, ImagePng(d, ctx));
            continue;
        }
        entries[entry] = bytes ? *bytes : Keep(d.slot, ImagePng(d, ctx));
        imgList[d.slot] = entry;
    }
    for (const AnimDef& a : set.anims) {
        const std::string entry = "seb/" + std::to_string(a.slot) + ".seb";
        sebList[a.slot] = entry;
        // A finished .seb comes first, then a .txt description, then the generated animation. The
        // first two draw no sheet and use up no slot, so the pictures they refer to have to come
        // from the image lines or other sheets.
        if (auto bytes = hand(entry)) {
            entries[entry] = *bytes;
            continue;
        }
        if (fs::is_regular_file(folder / "seb" / (std::to_string(a.slot) + ".txt"))) {
            const fs::path p = folder / "seb" / (std::to_string(a.slot) + ".txt");
            const auto text = ReadBytes(p);
            try {
                entries[entry] = WriteSeb(ParseSeb(std::string(text.begin(), text.end())));
            } catch (const std::exception& e) {
                throw ContentError(p, 0, e.what());
            }
            continue;
        }
        const int sheetSlot = a.sheet >= 0 ? a.sheet : nextSheet++;
        // Earlier sheets are in the list too, so this also catches two animations that ask for the
        // same sheet slot.
        if (imgList.count(sheetSlot))
            throw ContentError(set.file, a.line,
                               "sheet slot " + std::to_string(sheetSlot) + " is an image already");
        const Sheet sheet = LayOut(a);
        const std::string sheetEntry = "img/" + std::to_string(sheetSlot) + ".png";
        auto sheetBytes = hand(sheetEntry);
        // A hand-made sheet replaces only the pixels. The keys still come from LayOut, so its
        // parts have to sit where LayOut puts them.
        entries[sheetEntry] = sheetBytes ? *sheetBytes : Keep(sheetSlot, SheetPng(a, sheet, ctx));
        imgList[sheetSlot] = sheetEntry;
        try {
            // A ContentError already names its line and passes through untouched; wrapping it
            // again would repeat the file in the message.
            entries[entry] = WriteSeb(AnimSeb(set, a, sheet, sheetSlot));
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentError(set.file, a.line, e.what());
        }
    }
    // The output name up to its last dot, or the whole name when it has none. It serves as the
    // folder of the sounds and the name of the contact sheet.
    const std::string base = set.output.substr(0, set.output.rfind('.'));
    for (const SoundDef& d : set.sounds) {
        const std::string name = d.name + ".ogg";
        auto bytes = hand("snd/" + name);
        // Sounds go beside the archive, not into it. A generated clip has 22050 samples a second,
        // so 0.5 seconds gives 11025.
        out[base + "/" + name] =
            bytes ? *bytes
                  : MakeOggClip(int64_t(std::llround(d.seconds * 22050)), 22050, 1, d.tone);
        sndList[d.slot] = LowerName(name);
    }
    for (const EntryDef& e : set.entries) {
        auto bytes = ReadBytes(e.file);
        // Runs before the packing below, since compressed bytes are no longer text.
        if (e.text)
            CheckText(e.file, bytes);
        if (e.packed) {
            // The list reader takes a line feed at the end for an empty line.
            if (!bytes.empty() && bytes.back() == '\n')
                throw ContentError(e.file, 0, "a packed list ends without a line feed");
            const core::ByteArray packed = tovel::vanta::util::Compressor::Compress(
                core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
            bytes.assign(packed.data(), packed.data() + packed.Length());
        }
        entries[e.entry] = std::move(bytes);
    }
    const char* ext = set.directory ? ".txt" : ".inf";
    // Has to run after all other entries are in, so that one carrying the list's own name is
    // refused instead of being overwritten. A set with no slots of a kind gets no list for it.
    auto list = [&](const char* name, const std::map<int32_t, std::string>& slots, ListKind k) {
        if (slots.empty())
            return;
        const std::string entry = std::string(name) + ext;
        if (entries.count(entry))
            throw ContentError(set.file, 0, "entry " + entry + " is the set's own list");
        try {
            const std::string text = WriteInfList(slots, k);
            entries[entry] = std::vector<uint8_t>(text.begin(), text.end());
        } catch (const std::exception& e) {
            throw ContentError(set.file, 0, e.what());
        }
    };
    list("img", imgList, ListKind::Image);
    list("seb", sebList, ListKind::Seb);
    list("snd", sndList, ListKind::Whole);

    if (options.contactSheets && !drawn.empty())
        (*options.contactSheets)[base + ".png"] = EncodePng(ContactSheet(drawn));
    ArchiveWriter writer;
    for (auto& [name, bytes] : entries) {
        // Pictures are logged by size and animations by hash; other entries are not logged.
        if (options.geometry && name.starts_with("img/"))
            options.geometry->push_back(set.output + " " + name + " " + PngSize(bytes));
        else if (options.geometry && name.starts_with("seb/"))
            options.geometry->push_back(set.output + " " + name + " " + std::to_string(Fnv(bytes)));
        writer.Add(name, bytes);
    }
    out[set.output] = writer.Build();
    return out;
}

void Scramble(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& key) {
    if (key.empty())
        return;
    // The key repeats over the data: with three key bytes, byte 4 uses key[1]. Applying the same
    // key twice gives the first bytes back. An empty key changes nothing and also has to be kept
    // from the remainder.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= key[i % key.size()];
}

PackagedFiles BuildContent(const fs::path& root, const std::vector<uint8_t>& key,
                           const BuildOptions& options) {
    std::vector<fs::path> folders;
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_directory() && fs::is_regular_file(e.path() / "set.txt"))
            folders.push_back(e.path());
    // A directory is listed in no fixed order; sorting makes each run take the sets, and report
    // the first fault, in the same order.
    std::sort(folders.begin(), folders.end());
    PackagedFiles all;
    for (const fs::path& f : folders)
        for (auto& [name, bytes] : BuildSet(f, options)) {
            // Assigning without this test would let a later set silently replace a file of an
            // earlier one.
            if (all.count(name))
                throw ContentError(f / "set.txt", 0, "packaged name " + name + " made twice");
            all[name] = std::move(bytes);
        }
    for (auto& [packaged, bytes] : all) {
        const std::string& name = packaged;  // lambdas may not capture a binding
        const bool top = name.find('/') == std::string::npos;
        auto ends = [&](const std::string& s) {
            return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
        };
        // Only names without a folder are scrambled, so sounds under a set's folder stay as they
        // are.
        if (top && (ends(".dat") || ends(".bytes")))
            Scramble(bytes, key);
    }
    // Made before the list itself is added, so it does not name itself. The map keeps the names
    // sorted.
    std::string list;
    for (const auto& [name, bytes] : all)
        list += name + "\n";
    all["filelist"] = std::vector<uint8_t>(list.begin(), list.end());
    return all;
}

void WriteAssets(const PackagedFiles& files, const fs::path& output) {
    const fs::path parent = output.has_parent_path() ? output.parent_path() : fs::path(".");
    fs::create_directories(parent);
    // The new tree is built in the target's own parent folder, so the final step is a rename and
    // not a copy. The process id keeps two runs from sharing a folder.
    const fs::path fresh =
        parent / (output.filename().string() + ".new-" + std::to_string(getpid()));
    const fs::path old = parent / (output.filename().string() + ".old-" + std::to_string(getpid()));
    fs::remove_all(fresh);
    try {
        for (const auto& [name, bytes] : files) {
            const fs::path p = fresh / "Data" / name;
            fs::create_directories(p.parent_path());
            std::ofstream o(p, std::ios::binary | std::ios::trunc);
            o.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            o.close();
            // Closing flushes the last bytes, so testing afterwards also catches a write that
            // fails only then.
            if (!o)
                throw std::runtime_error("cannot write " + p.string());
        }
        // A folder cannot be renamed over one that has files in it, so the old tree steps aside
        // first. It is deleted only once the new one is in place.
        if (fs::exists(output))
            fs::rename(output, old);
        fs::rename(fresh, output);
        fs::remove_all(old);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(fresh, ignored);
        // If the failure came between the two renames, the old tree is moved back. The calls here
        // take an error code, so trouble in the clean-up does not hide the first exception.
        if (!fs::exists(output, ignored) && fs::exists(old, ignored))
            fs::rename(old, output, ignored);
        throw;
    }
}

void RunContentBuild(const fs::path& root, const fs::path& output, const std::vector<uint8_t>& key,
                     const BuildOptions& options) {
    try {
        WriteAssets(BuildContent(root, key, options), output);
    } catch (...) {
        std::error_code ignored;
        // Any failure removes the output, including an earlier tree that WriteAssets left or put
        // back, so a failed build leaves no stale assets to be picked up.
        fs::remove_all(output, ignored);
        throw;
    }
}

}  // namespace sweetshop::tools
