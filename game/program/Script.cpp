/*
 * Turns a text script into input for, and checks on, a game run by the headless host. Load reads
 * the file and Parse makes one or more Lines of a row; Attach then hands the host a frame routine
 * that calls Advance. Advance runs the steps from next_ on: those that need no time follow one
 * another within a frame, the others return and are taken up again at resumeAt_ or at the next
 * frame. The waiting steps share the counter waited_, so it has to be zero again when one of them
 * succeeds. A failure is kept by Fail, stops the steps and ends in a quit request.
 */
#include "game/program/Script.h"

#include <charconv>
#include <chrono>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/net/Http.h"
#include "game/boot/HttpForm.h"
#include "game/boot/SubFormBase.h"
#include "game/making/OwnedItems.h"
#include "game/making/RecipeBox.h"
#include "game/persons/FloorShared.h"
#include "game/program/WorldValues.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/Sweets.h"
#include "game/travel/TripWindows.h"
#include "game/windows/SubForm.h"
#include "host/headless/HeadlessHost.h"

namespace game::program {

namespace {

using tovel::vanta::ui::Dialog;

// Reads a whole word as a decimal number from min to max, both included. "12x", an empty word and
// a number too large for an int are refused, and out is written only on success, so a default set
// by the caller survives a refusal.
bool Int(const std::string& s, int& out, int min, int max) {
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < min || v > max)
        return false;
    out = v;
    return true;
}

const std::map<std::string, host::KeyCode>& Keys() {
    using K = host::KeyCode;
    // Built at the first call and shared from then on, so an iterator from one call may be
    // compared with end() from another, as Parse does.
    static const std::map<std::string, K> keys = {
        {"select", K::Return},  {"up", K::UpArrow},       {"down", K::DownArrow},
        {"left", K::LeftArrow}, {"right", K::RightArrow}, {"back", K::Escape},
        {"pound", K::Hash},     {"star", K::Asterisk},    {"0", K::Keypad0},
        {"1", K::Keypad1},      {"2", K::Keypad2},        {"3", K::Keypad3},
        {"4", K::Keypad4},      {"5", K::Keypad5},        {"6", K::Keypad6},
        {"7", K::Keypad7},      {"8", K::Keypad8},        {"9", K::Keypad9},
    };
    return keys;
}

// The soft keys as the keypad reads them: with meta keys on, the shifts
// stand for the first two.
host::KeyCode SoftKey(int n) {
    using K = host::KeyCode;
    // Asked when the step runs rather than while parsing, so the setting in force at that frame
    // decides which key is sent.
    const bool meta = tovel::vanta::ui::IApplication::IsMetaKeyEnable();
    switch (n) {
        case 1:
            return meta ? K::LeftShift : K::Z;
        case 2:
            return meta ? K::RightShift : K::X;
        case 3:
            return K::F11;
        // Parse lets only 1 to 4 through, so this is the fourth soft key.
        default:
            return K::F12;
    }
}

// In frames; also the default limit for the waits on a world value or a window.
constexpr int DEFAULT_FORM_WAIT = 3000;
// Allowed for each week of a clock advance that names no limit of its own: two months are 8 weeks
// and get 40000 frames.
constexpr int DEFAULT_WEEK_FRAMES = 5000;
constexpr int DEFAULT_BACK_PRESSES = 20;
constexpr int FORMID_GAME = state::AppData::FORMID_GAME;
constexpr int FORMID_SUB = state::AppData::FORMID_SUB;
// Frames between two keys of the clock's run: a window takes a few frames
// to open and close.
constexpr int CLOSE_KEY_GAP = 8;
// CloseTop's cycle on one window: three selects, one back, then selects again.
constexpr int SELECTS_BEFORE_BACK = 3;
// How long the wanted form must wait for its second look in a back until form step.
constexpr int SETTLE_FRAMES = 15;
// The frames a game keeps after a close or terminate request before the script ends the run
// itself.
constexpr int CLOSING_FRAMES = 60;

// Takes exactly six hex digits, without a prefix: "FF8000" becomes 0xFF8000, red in the high byte.
// The length is tested first because the conversion alone would accept fewer digits.
bool Hex(const std::string& s, uint32_t& out) {
    if (s.size() != 6)
        return false;
    uint32_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    out = v;
    return true;
}

// The comparison must stand as a word of its own, since Parse splits rows at blanks only:
// "week>=3" is a single word and is refused.
bool ReadOp(const std::string& s, Script::Op& out) {
    using Op = Script::Op;
    static const std::map<std::string, Op> ops = {{"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt},
                                                  {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge}};
    const auto it = ops.find(s);
    if (it == ops.end())
        return false;
    out = it->second;
    return true;
}

bool Holds(int64_t v, Script::Op op, int64_t want) {
    using Op = Script::Op;
    switch (op) {
        case Op::Eq:
            return v == want;
        case Op::Ne:
            return v != want;
        case Op::Lt:
            return v < want;
        case Op::Le:
            return v <= want;
        case Op::Gt:
            return v > want;
        case Op::Ge:
            return v >= want;
    }
    // Reached only by a value outside the enumeration; such a comparison does not hold.
    return false;
}

// NAME or NAME.N of the world values: the table's index and N.
bool ReadWorldName(const std::string& s, int& world, int& index) {
    // Without a dot find gives npos, and substr(0, npos) is then the whole name.
    const size_t dot = s.find('.');
    const WorldValue* v = FindWorldValue(std::string_view(s).substr(0, dot));
    if (!v)
        return false;
    index = 0;
    // A dot must be there exactly when the value has places to choose from. A value with maxIndex
    // 0 is named bare and read with index 0; one with places needs NAME.N, N from 1 to maxIndex.
    if ((dot == std::string::npos) != (v->maxIndex == 0))
        return false;
    if (dot != std::string::npos && !Int(s.substr(dot + 1), index, 1, v->maxIndex))
        return false;
    // The table index is the distance from the first entry, which relies on FindWorldValue
    // pointing into the very table WorldValues gives.
    world = int(v - WorldValues().data());
    return true;
}

// The parts of a world comparison: NAME OP VALUE.
bool ReadComparison(const std::vector<std::string>& w, size_t at, Script::Line& l) {
    int64_t value = 0;
    // The size is tested first, so the words at, at + 1 and at + 2 exist when they are read.
    // Further words are the caller's to judge. A refusal may leave l half filled, which does no
    // harm while the caller drops the line.
    if (w.size() < at + 3 || !ReadWorldName(w[at], l.world, l.a) || !ReadOp(w[at + 1], l.op))
        return false;
    const std::string& v = w[at + 2];
    const auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size())
        return false;
    l.value = value;
    // The name as written, kept for the failure messages.
    l.text = w[at];
    return true;
}

// l.world was checked by ReadWorldName, so a line must have come through ReadComparison before it
// is read here.
int64_t ReadWorld(const Script::Line& l) {
    return WorldValues()[size_t(l.world)].read(l.a);
}

// For names written in this code only: the lookup's result is used without a null test, so the
// name has to be in the table and to take no index.
int64_t World(std::string_view name) {
    return FindWorldValue(name)->read(0);
}

// The window kinds that are paged with select. TalksUntilWindow presses only on these unless any
// window was asked for, and BackUntilForm sends them select in place of back.
bool IsTalk(int64_t kind) {
    using W = boot::SubFormBase;
    return kind == W::TYPE_TALK || kind == W::TYPE_TALK_AND_GO_SHOP ||
           kind == W::TYPE_TALK_AND_CLERK || kind == W::TYPE_TALK_AND_SAMPLING ||
           kind == W::TYPE_TALK_INSTALL_BONUS;
}

// The game clock's place counted in weeks.
int64_t ClockWeeks() {
    // Twelve months of four weeks: year 1, month 2, week 3 is (12 + 2) * 4 + 3 = 59. Only
    // differences between two such numbers are used, so it makes no odds whether months and weeks
    // count from 0 or 1.
    return (World("year") * 12 + World("month")) * 4 + World("week");
}

std::string ClockText() {
    return "year " + std::to_string(World("year")) + " month " + std::to_string(World("month")) +
           " week " + std::to_string(World("week"));
}

}  // namespace

// Appends to steps and does not empty it first. At the first bad row it stops with error as "row
// number: reason", leaving the steps of the rows before it in place, so a caller must not run them
// after false.
bool Script::Parse(const std::string& text, std::vector<Line>& steps, std::string& error) {
    std::istringstream in(text);
    std::string row;
    int number = 0;
    while (std::getline(in, row)) {
        ++number;
        // A file with CR LF line ends leaves the CR on the row. The split into words would drop
        // it, but the name line takes its text from the raw row.
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        std::istringstream words(row);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        // A comment is known by its first word only; a # further along the row is an ordinary
        // word.
        if (w.empty() || w[0][0] == '#')
            continue;
        // Returns false itself, so a branch can set the message and leave Parse in one statement.
        const auto bad = [&](const std::string& why) {
            error = std::to_string(number) + ": " + why;
            return false;
        };
        Line l;
        l.line = number;
        const std::string& verb = w[0];
        if (verb == "key") {
            l.kind = Line::Kind::Key;
            const auto k = w.size() >= 2 ? Keys().find(w[1]) : Keys().end();
            if (k == Keys().end() || w.size() > 3)
                return bad("key wants a key name and a number of frames");
            // The key code is stored as a number, as Line has no field for a key; Advance casts it
            // back.
            l.a = int(k->second);
            l.b = 1;
            if (w.size() == 3 && !Int(w[2], l.b, 1, 100000))
                return bad("key wants a number of frames");
        } else if (verb == "menu" || verb == "soft" || (verb == "back" && w.size() == 1)) {
            // A bare back is one press; back with words after it falls through to the back until
            // form branch further down.
            l.kind = Line::Kind::Key;
            l.b = 1;
            if (verb == "menu" || verb == "back") {
                if (w.size() != 1)
                    return bad(verb + " takes nothing after it");
                // This back is the Backspace key, while "key back" sends Escape.
                l.a = int(verb == "menu" ? host::KeyCode::M : host::KeyCode::Backspace);
            } else {
                int n = 0;
                if (w.size() != 2 || !Int(w[1], n, 1, 4))
                    return bad("soft wants a soft key from 1 to 4");
                // Replaces the Key set above: a soft key's number becomes a key code only when
                // Advance runs the step.
                l.kind = Line::Kind::Soft;
                l.a = n;
            }
        } else if (verb == "tap" && w.size() >= 2 && w[1] == "grid") {
            // The box used when the row gives only a cell size. The optional four numbers come all
            // together or not at all.
            int step = 0, x = 0, y = 0, bw = 240, bh = 300;
            if ((w.size() != 3 && w.size() != 7) || !Int(w[2], step, 1, 4095) ||
                (w.size() == 7 && (!Int(w[3], x, 0, 4095) || !Int(w[4], y, 0, 4095) ||
                                   !Int(w[5], bw, 1, 4095) || !Int(w[6], bh, 1, 4095))))
                return bad("tap grid wants a cell size, and a box X Y W H or none");
            // One tap in the middle of each whole cell, row by row; a cell that would stick out of
            // the box is left out. A step of 60 in the default box gives 4 columns and 5 rows, so
            // 20 taps from (30, 30) to (210, 270). A step larger than the box gives none.
            for (int cy = y; cy + step <= y + bh; cy += step)
                for (int cx = x; cx + step <= x + bw; cx += step) {
                    Line t;
                    t.kind = Line::Kind::Tap;
                    t.line = number;
                    t.a = cx + step / 2;
                    t.b = cy + step / 2;
                    steps.push_back(t);
                }
            // The taps are stored already; going on to the push at the end would add an empty line
            // after them.
            continue;
        } else if (verb == "tap") {
            l.kind = Line::Kind::Tap;
            if (w.size() != 3 || !Int(w[1], l.a, 0, 4095) || !Int(w[2], l.b, 0, 4095))
                return bad("tap wants X Y in pixels");
        } else if (verb == "drag") {
            l.kind = Line::Kind::Drag;
            int frames = 8;
            if ((w.size() != 5 && w.size() != 6) || !Int(w[1], l.a, 0, 4095) ||
                !Int(w[2], l.b, 0, 4095) || !Int(w[3], l.w, 0, 4095) || !Int(w[4], l.h, 0, 4095) ||
                (w.size() == 6 && !Int(w[5], frames, 1, 600)))
                return bad("drag wants X Y X2 Y2 in pixels and a number of frames");
            // For a drag w and h hold the end point, not a size, so all four box fields are taken
            // and the frame count goes into value.
            l.value = frames;
        } else if (verb == "pause" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
            l.kind = Line::Kind::Pause;
            l.a = w[1] == "on";
        } else if (verb == "pause") {
            // Paused, a wait, and resumed: three steps.
            int frames = 10;
            if (w.size() > 2 || (w.size() == 2 && !Int(w[1], frames, 1, 1 << 20)))
                return bad("pause wants a number of frames, or on or off");
            l.kind = Line::Kind::Pause;
            l.a = 1;
            // Pushed as a copy, so the same l is refilled for the next two steps; the last of them
            // is pushed at the end of the loop. "pause 30" thus becomes pause on, wait 30, pause
            // off, all with the same row number for messages.
            steps.push_back(l);
            l.kind = Line::Kind::WaitFrames;
            l.a = frames;
            steps.push_back(l);
            l.kind = Line::Kind::Pause;
            l.a = 0;
        } else if (verb == "answer" && w.size() == 2 && w[1] == "any") {
            l.kind = Line::Kind::AnswerAny;
        } else if (verb == "answer") {
            l.kind = Line::Kind::Answer;
            if (w.size() != 2)
                return bad("answer wants yes, no, ok or any");
            if (w[1] == "yes")
                l.a = Dialog::BUTTON_YES;
            else if (w[1] == "no")
                l.a = Dialog::BUTTON_NO;
            else if (w[1] == "ok")
                l.a = Dialog::BUTTON_OK;
            else
                return bad("answer wants yes, no, ok or any");
        } else if (verb == "name") {
            l.kind = Line::Kind::Name;
            // Taken from the row rather than from the words, so blanks inside the text survive:
            // "name Jo Ann" gives "Jo Ann". Only blanks and tabs can stand before the verb, so the
            // first "name" found is the verb itself.
            const size_t at = row.find("name") + 4;
            const size_t from = row.find_first_not_of(" \t", at);
            if (from == std::string::npos)
                return bad("name wants a text, or cancel");
            l.text = row.substr(from);
            // Only the exact text counts: with a blank after it, "cancel" is entered as a name.
            l.cancel = l.text == "cancel";
        } else if (verb == "language") {
            l.kind = Line::Kind::Language;
            if (w.size() < 2 || w.size() > 3 || !Int(w[1], l.a, -2, 1 << 10))
                return bad(
                    "language wants an entry number, -1 and an address, or -2 and a language");
            if (w.size() == 3)
                l.text = w[2];
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "form") {
            l.kind = Line::Kind::WaitForm;
            l.b = DEFAULT_FORM_WAIT;
            if (w.size() < 3 || w.size() > 4 || !Int(w[2], l.a, 0, 1 << 20) ||
                (w.size() == 4 && !Int(w[3], l.b, 1, 1 << 24)))
                return bad("wait form wants a form id and a number of frames");
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "world") {
            l.kind = Line::Kind::WaitWorld;
            l.b = DEFAULT_FORM_WAIT;
            // The optional last word is taken off before the others are counted. In "wait world
            // week >= 3 500 closing" there are 7 words, n is 6 and w[5] is the frame limit;
            // without the 500, n is 5 and the default stays.
            l.closing = w.size() >= 6 && w.back() == "closing";
            const size_t n = w.size() - (l.closing ? 1 : 0);
            if ((n != 5 && n != 6) || !ReadComparison(w, 2, l) ||
                (n == 6 && !Int(w[5], l.b, 1, 1 << 24)))
                return bad("wait world wants NAME OP VALUE, a number of frames and closing");
        } else if (verb == "expect" && w.size() >= 2 && w[1] == "form") {
            l.kind = Line::Kind::ExpectForm;
            // -1 is allowed here, unlike in wait form: it is what the game program's callback
            // gives while no form is on top.
            if (w.size() != 3 || !Int(w[2], l.a, -1, 1 << 20))
                return bad("expect form wants a form id");
        } else if (verb == "expect" && w.size() >= 2 && w[1] == "pixels") {
            // The four forms are told apart by the word count and the seventh word together, so at
            // most one flag is set and w[7] is read only when there are eight words.
            const bool changed = w.size() == 7 && w[6] == "changed";
            const bool other = w.size() == 8 && w[6] == "not";
            const bool has = w.size() == 8 && w[6] == "has";
            const bool lacks = w.size() == 8 && w[6] == "lacks";
            if ((!changed && !other && !has && !lacks) || !Int(w[2], l.a, 0, 4095) ||
                !Int(w[3], l.b, 0, 4095) || !Int(w[4], l.w, 1, 4095) || !Int(w[5], l.h, 1, 4095) ||
                ((other || has || lacks) && !Hex(w[7], l.color)))
                return bad(
                    "expect pixels wants X Y W H, then changed, not RRGGBB, has RRGGBB or lacks "
                    "RRGGBB");
            l.kind = changed ? Line::Kind::ExpectPixelsChanged
                     : has   ? Line::Kind::ExpectPixelsHas
                     : lacks ? Line::Kind::ExpectPixelsLacks
                             : Line::Kind::ExpectPixelsNot;
        } else if (verb == "expect" && w.size() >= 2 && w[1] == "world") {
            l.kind = Line::Kind::ExpectWorld;
            if (w.size() != 5 || !ReadComparison(w, 2, l))
                return bad("expect world wants NAME OP VALUE, NAME one of the world values");
        } else if (verb == "expect") {
            return bad("expect wants form, pixels or world");
        } else if (verb == "clock") {
            // Weeks in each unit, by the same reckoning as ClockWeeks: 4 to a month, 48 to a year.
            static const std::map<std::string, int> weeks = {{"week", 1},  {"weeks", 1},
                                                             {"month", 4}, {"months", 4},
                                                             {"year", 48}, {"years", 48}};
            l.kind = Line::Kind::ClockAdvance;
            int n = 0;
            const auto unit = w.size() >= 4 ? weeks.find(w[3]) : weeks.end();
            // The size test comes first, so the words after it are read only when they exist. The
            // limit of 1000 keeps the products below within an int: 1000 years are 48000 weeks and
            // 240000000 frames.
            if (w.size() < 4 || w.size() > 5 || w[1] != "advance" || !Int(w[2], n, 1, 1000) ||
                unit == weeks.end())
                return bad("clock advance wants a number and week, month or year");
            l.a = n * unit->second;
            l.b = l.a * DEFAULT_WEEK_FRAMES;
            if (w.size() == 5 && !Int(w[4], l.b, 1, 1 << 30))
                return bad("clock advance wants a number of frames");
        } else if (verb == "back") {
            l.kind = Line::Kind::BackUntilForm;
            // Here b counts presses of back, not frames.
            l.b = DEFAULT_BACK_PRESSES;
            if (w.size() < 4 || w.size() > 5 || w[1] != "until" || w[2] != "form" ||
                !Int(w[3], l.a, 0, 1 << 20) || (w.size() == 5 && !Int(w[4], l.b, 1, 10000)))
                return bad("back until form wants a form id and a number of presses");
        } else if (verb == "wait") {
            l.kind = Line::Kind::WaitFrames;
            if (w.size() != 2 || !Int(w[1], l.a, 0, 1 << 24))
                return bad("wait wants a number of frames, or form ID");
        } else if (verb == "shot") {
            l.kind = Line::Kind::Shot;
            l.a = 1;
            // Without a slash the name cannot lead out of the shot folder that Advance puts in
            // front of it.
            if (w.size() < 2 || w.size() > 3 || w[1].find('/') != std::string::npos ||
                (w.size() == 3 && !Int(w[2], l.a, 1, 8)))
                return bad("shot wants a name without folders and a scale from 1 to 8");
            l.text = w[1];
        } else if (verb == "trip" && w.size() == 2 && w[1] == "seconds") {
            // Each minute of a trip a second, as the developer menu's row sets it.
            l.kind = Line::Kind::TripSeconds;
        } else if (verb == "trip") {
            l.kind = Line::Kind::TripDepart;
            if (w.size() != 4 || w[1] != "depart" || !Int(w[2], l.a, 0, 10) ||
                !Int(w[3], l.b, 30, 480))
                return bad("trip depart wants a place 0 to 10 and the minutes, or trip seconds");
        } else if (verb == "open") {
            // A window over the shop by its kind alone, as the developer menu opens one.
            l.kind = Line::Kind::Open;
            if (w.size() != 2 || !Int(w[1], l.a, 0, 122))
                return bad("open wants a window kind");
        } else if (verb == "dice") {
            // A die handed to the board game, as a paying customer hands one.
            l.kind = Line::Kind::Dice;
            if (w.size() != 2 || !Int(w[1], l.a, 1, 6))
                return bad("dice wants a face from 1 to 6");
        } else if (verb == "select" && w.size() >= 3 && w[1] == "until" && w[2] == "world") {
            // Any window read on with select until the world value holds.
            l.kind = Line::Kind::SelectUntilWorld;
            l.b = DEFAULT_FORM_WAIT;
            if ((w.size() != 6 && w.size() != 7) || !ReadComparison(w, 3, l) ||
                (w.size() == 7 && !Int(w[6], l.b, 1, 1 << 24)))
                return bad("select until world wants NAME OP VALUE and a number of frames");
        } else if (verb == "talks" || verb == "select") {
            // Talks (or, with select, any window) read on with select, as a
            // player pages them, until a window of the kind is on top.
            l.kind = Line::Kind::TalksUntilWindow;
            l.b = DEFAULT_FORM_WAIT;
            // Set for select, which reads on through any window; talks presses on talk windows
            // only.
            l.w = verb == "select";
            if (w.size() < 4 || w.size() > 5 || w[1] != "until" || w[2] != "window" ||
                !Int(w[3], l.a, -1, 122) || (w.size() == 5 && !Int(w[4], l.b, 1, 1 << 20)))
                return bad(verb + " until window wants a window kind and a number of frames");
        } else if (verb == "seed") {
            // Every source of chance seeded anew: what follows plays the
            // same however many frames the loading took.
            l.kind = Line::Kind::Seed;
            if (w.size() != 2 || !Int(w[1], l.a, 0, 1 << 30))
                return bad("seed wants a number");
        } else if (verb == "jackpot") {
            // Jackpot points handed to the board game, as its jackpot squares pay them.
            l.kind = Line::Kind::Jackpot;
            if (w.size() != 2 || !Int(w[1], l.a, 1, 5))
                return bad("jackpot wants points from 1 to 5");
        } else if (verb == "item") {
            // An item handed over, as the shop's own sale hands one.
            l.kind = Line::Kind::Item;
            if (w.size() != 2 || !Int(w[1], l.a, 0, sweets::ItemData::AMOUNT_KIND - 1))
                return bad("item wants an item id");
        } else if (verb == "recipes") {
            // The recipe box filled to N with copies of its first recipe, as
            // the kitchen would write them.
            l.kind = Line::Kind::Recipes;
            if (w.size() != 2 || !Int(w[1], l.a, 1, 96))
                return bad("recipes wants a count from 1 to 96");
        } else if (verb == "tickets") {
            // Premium tickets handed over, as a purchase hands them.
            l.kind = Line::Kind::Tickets;
            if (w.size() != 2 || !Int(w[1], l.a, 1, 100))
                return bad("tickets wants a count from 1 to 100");
        } else if (verb == "interior") {
            // A shop style handed over, as a lottery prize hands one.
            using state::AppData;
            l.kind = Line::Kind::Interior;
            // The second number is read only once this holds, so the word w[2] is there by then.
            // When it fails, the style count worked out below is not used.
            const bool part = w.size() == 3 && Int(w[1], l.a, 0, AppData::INTERIOR_KIND_ALL - 1);
            const int32_t styles = l.a == AppData::INTERIOR_KIND_INNER_SHOP
                                       ? AppData::INTERIOR_INNER_SHOP_ALL
                                       : AppData::INTERIOR_STYLE_ALL;
            if (!part || !Int(w[2], l.b, 0, styles - 1))
                return bad("interior wants a part 0 to 7 and one of its styles");
        } else if (verb == "close") {
            // The window's close button: the game asks before it ends.
            l.kind = Line::Kind::Close;
            if (w.size() != 1)
                return bad("close takes nothing after it");
        } else if (verb == "focus") {
            l.kind = Line::Kind::Focus;
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
                return bad("focus wants on or off");
            l.a = w[1] == "on";
        } else if (verb == "terminate") {
            l.kind = Line::Kind::Terminate;
            if (w.size() != 1)
                return bad("terminate takes nothing after it");
        } else if (verb == "quit") {
            l.kind = Line::Kind::Quit;
        } else {
            return bad("unknown line \"" + verb + "\"");
        }
        // The one push for the branches that make a single step; those that make several have
        // pushed the earlier ones themselves.
        steps.push_back(std::move(l));
    }
    return true;
}

// Adds the path to Parse's message, giving "path:12: reason". An unreadable file fails before
// steps is touched.
bool Script::Load(const std::string& path, std::vector<Line>& steps, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), steps, error)) {
        error = path + ":" + error;
        return false;
    }
    return true;
}

// Without a connecting function the script asks the HTTP layer whether an exchange is under way.
// topForm has no such fallback and must be callable, as Advance and the failure messages use it.
Script::Script(std::vector<Line> steps, std::function<int32_t()> topForm, std::string folder,
               std::function<bool()> connecting)
    : steps_(std::move(steps)),
      topForm_(std::move(topForm)),
      folder_(std::move(folder)),
      connecting_(connecting ? std::move(connecting)
                             : [] { return tovel::vanta::net::Http::ExchangesUnderWay() > 0; }) {}

void Script::Attach(host::headless::HeadlessHost& host) {
    // The routine keeps a pointer to this script and a reference to the host, so both must stay
    // where they are for as long as the host may call it.
    host.AddFrameRoutine([this, &host] {
        // A value the game cannot give now (no game record before one is
        // made) fails the line that asked, rather than the whole process.
        try {
            return Advance(host);
        } catch (const std::exception& e) {
            const int line = next_ < steps_.size() ? steps_[next_].line : 0;
            Fail("line " + std::to_string(line) + ": " + e.what());
            host.RequestQuit();
            return false;
        }
    });
}

// Only records the failure. The step loop stops because it tests failed_, and whoever returns
// early after this must ask the host to quit itself. A second call would replace the first reason.
void Script::Fail(const std::string& why) {
    failed_ = true;
    error_ = why;
}

// Runs the game on until its clock has moved l.a weeks, closing what opens on the way. True means
// the time is reached; false means either still running or failed, which the caller tells apart by
// failed_.
bool Script::AdvanceClock(host::headless::HeadlessHost& host, const Line& l, int frame) {
    const int64_t at = ClockWeeks();
    // A negative target means that no run is under way, so the first call sets the target and the
    // counters and later calls only compare. Nothing is rasterised during the run, which may last
    // thousands of frames.
    if (clockTarget_ < 0) {
        clockTarget_ = at + l.a;
        closingForm_ = -1;
        closingTries_ = 0;
        waited_ = 0;
        host.Renderer().SetRasterise(false);
    }
    if (at >= clockTarget_) {
        clockTarget_ = -1;
        waited_ = 0;
        // Turned back on at both ways out, here and at the frame limit, or later shots and pixel
        // checks would see a stale screen.
        host.Renderer().SetRasterise(true);
        return true;
    }
    // Counted before CloseTop, which spaces its keys by this same counter.
    if (++waited_ > l.b) {
        host.Renderer().SetRasterise(true);
        Fail("line " + std::to_string(l.line) + ": the clock stood at " + ClockText() + " after " +
             std::to_string(l.b) + " frames (top form " + std::to_string(topForm_()) + ", window " +
             std::to_string(World("window")) + ")");
        return false;
    }
    CloseTop(host, frame);
    return false;
}

// Presses one key to get rid of whatever lies over the shop. The caller must raise waited_ once a
// frame, because a key goes out only when it is a multiple of CLOSE_KEY_GAP; with the shop itself
// on top nothing is pressed.
void Script::CloseTop(host::headless::HeadlessHost& host, int frame) {
    const int32_t top = topForm_();
    if (top == FORMID_GAME || waited_ % CLOSE_KEY_GAP != 0)
        return;
    // The same window still on top after a few selects wants back.
    const int32_t window = top == FORMID_SUB ? int32_t(World("window")) : -100 - top;
    // Counts the keys already sent to this window. A form other than the window form is numbered
    // -100 - id, so form 5 is -105 and is not mistaken for a window kind. Tries 0, 1 and 2 send
    // select, 3 sends back, 4 to 6 select again; another window starts from 0.
    closingTries_ = window == closingForm_ ? closingTries_ + 1 : 0;
    closingForm_ = window;
    // A form that is not the window form gets back at once.
    const bool back =
        top != FORMID_SUB || closingTries_ % (SELECTS_BEFORE_BACK + 1) == SELECTS_BEFORE_BACK;
    const host::KeyCode key = back ? host::KeyCode::Escape : host::KeyCode::Return;
    host.Script().KeyDown(frame + 1, key);
    host.Script().KeyUp(frame + 2, key);
}

// One frame's turn of the script: true to be called again next frame, false once it has asked the
// host to quit. A step either breaks out of the switch, so that the next one runs in the same
// frame, or returns.
bool Script::Advance(host::headless::HeadlessHost& host) {
    // This frame's input is already in: what the script does lands next frame.
    const int frame = host.FrameCount();
    // A fixed-clock frame takes microseconds while a request's worker polls
    // on the real clock: counted, a busy machine's slow reply would use up a
    // wait. The connection form stays on top until its worker's result is in.
    if (connecting_() || topForm_() == boot::HttpForm::FORMID_HTTP) {
        // Moves the resume point along with the frames spent waiting, so a pause keeps its length:
        // at frame 7 with resumeAt_ 10 it becomes 11, and at frame 8 there are still 3 frames to
        // go.
        if (resumeAt_ > frame)
            ++resumeAt_;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the time is the worker's
        return true;
    }
    if (frame < resumeAt_)
        return true;
    while (next_ < steps_.size() && !failed_) {
        // Stays valid after ++next_, since steps_ is not changed while the script runs.
        const Line& l = steps_[next_];
        const std::string at = "line " + std::to_string(l.line) + ": ";
        switch (l.kind) {
            case Line::Kind::Tap:
                // Script rows count y from the top, the host's touches from the bottom: on a
                // screen 320 high, y 20 is sent as 300.
                host.Script().Tap(frame + 1, float(l.a), float(host.GetScreen().Height() - l.b));
                resumeAt_ = frame + 3;
                ++next_;
                return true;
            case Line::Kind::Drag: {
                // Moved a step each frame, as a finger does, so the game sees the way.
                const float H = float(host.GetScreen().Height());
                // Parse keeps this from 1 to 600, so the divisions by n below are sound.
                const int n = int(l.value);
                // Press, moves and release each get their own frame. From frame 100 with n = 8:
                // down at 101, moves at 102 to 109, the last exactly on the end point, up at 110,
                // and the next step at 112.
                host.Script().TouchDown(frame + 1, 0, float(l.a), H - float(l.b));
                for (int i = 1; i <= n; ++i)
                    host.Script().TouchMove(
                        frame + 1 + i, 0, float(l.a) + float(l.w - l.a) * float(i) / float(n),
                        H - (float(l.b) + float(l.h - l.b) * float(i) / float(n)));
                host.Script().TouchUp(frame + 2 + n, 0);
                resumeAt_ = frame + 4 + n;
                ++next_;
                return true;
            }
            case Line::Kind::Key:
            case Line::Kind::Soft: {
                const host::KeyCode key =
                    l.kind == Line::Kind::Soft ? SoftKey(l.a) : host::KeyCode(l.a);
                // Held for l.b frames. From frame 100 with l.b = 1 it goes down at 101 and up at
                // 102, and the next step runs at 103, after the release.
                host.Script().KeyDown(frame + 1, key);
                host.Script().KeyUp(frame + 1 + l.b, key);
                resumeAt_ = frame + 2 + l.b;
                ++next_;
                return true;
            }
            case Line::Kind::Answer:
                // Handing over an answer takes no frame, so it is with the phone before a
                // following key or tap can bring up the question.
                host.Phone().AnswerDialog(l.a);
                ++next_;
                break;
            case Line::Kind::Language:
                host.Phone().AnswerLanguage({l.a, l.text});
                ++next_;
                break;
            case Line::Kind::AnswerAny:
                // Stays set for the rest of the script. The game program's handler reads it
                // through AnswersAny and then only reports an unanswered question instead of
                // ending the run.
                answersAny_ = true;
                ++next_;
                break;
            case Line::Kind::Name:
                host.Phone().AnswerFep({!l.cancel, l.cancel ? std::string() : l.text});
                ++next_;
                break;
            case Line::Kind::WaitForm:
                // Looked at before the frame is counted, so a form already on top passes at once.
                if (topForm_() == l.a) {
                    waited_ = 0;
                    ++next_;
                    break;
                }
                if (++waited_ > l.b)
                    Fail(at + "form " + std::to_string(l.a) + " not reached in " +
                         std::to_string(l.b) + " frames (top: " + std::to_string(topForm_()) + ")");
                // True waits another frame; after a failure the quit is asked for and the routine
                // ends.
                return !failed_ || (host.RequestQuit(), false);
            case Line::Kind::WaitWorld: {
                const int64_t v = ReadWorld(l);
                if (Holds(v, l.op, l.value)) {
                    waited_ = 0;
                    ++next_;
                    break;
                }
                // On the first frame of this wait CloseTop's memory is cleared, so a window seen
                // by an earlier step starts again with select.
                if (waited_ == 0) {
                    closingForm_ = -1;
                    closingTries_ = 0;
                }
                if (++waited_ > l.b)
                    Fail(at + l.text + " did not reach the wanted value in " + std::to_string(l.b) +
                         " frames (it is " + std::to_string(v) + ", window " +
                         std::to_string(World("window")) + ")");
                else if (l.closing)
                    CloseTop(host, frame);
                return !failed_ || (host.RequestQuit(), false);
            }
            case Line::Kind::WaitFrames:
                // The routine returns here in any case, so wait 0 and wait 1 both go on at the
                // next frame.
                resumeAt_ = frame + l.a;
                ++next_;
                return true;
            case Line::Kind::TripDepart:
                // A failure ends the step loop, which then runs down to the quit request below.
                if (!travel::TripChecks::DepartForScript(l.a, l.b))
                    Fail(at + "no trip can leave now");
                ++next_;
                break;
            case Line::Kind::TripSeconds:
                state::WorldState::Get().event_minute_to_second = true;
                ++next_;
                break;
            case Line::Kind::Shot: {
                const std::string path =
                    (folder_.empty() ? std::string(".") : folder_) + "/" + l.text + ".png";
                try {
                    host.SaveFramePng(path, l.a);
                    shots_.push_back(path);
                } catch (const std::exception& e) {
                    Fail(at + "shot not written: " + e.what());
                }
                const auto& screen = host.Renderer().Screen().surface();
                // Kept with its size as what a later "changed" check compares with, so each shot
                // moves that base forward.
                lastShot_ = screen.pixels;
                lastShotWidth_ = screen.width;
                lastShotHeight_ = screen.height;
                ++next_;
                break;
            }
            case Line::Kind::ExpectForm:
                // Judged at this frame without waiting; a script that needs time puts a wait form
                // before it.
                if (topForm_() != l.a)
                    Fail(at + "the top form is " + std::to_string(topForm_()) + ", not " +
                         std::to_string(l.a));
                ++next_;
                break;
            case Line::Kind::ExpectPixelsNot:
            case Line::Kind::ExpectPixelsHas:
            case Line::Kind::ExpectPixelsLacks:
            case Line::Kind::ExpectPixelsChanged: {
                const auto& screen = host.Renderer().Screen().surface();
                const bool changed = l.kind == Line::Kind::ExpectPixelsChanged;
                // lacks fails on the first pixel that has the colour.
                const bool has = l.kind == Line::Kind::ExpectPixelsHas ||
                                 l.kind == Line::Kind::ExpectPixelsLacks;
                const bool lacks = l.kind == Line::Kind::ExpectPixelsLacks;
                const std::string box = std::to_string(l.a) + " " + std::to_string(l.b) + " " +
                                        std::to_string(l.w) + " " + std::to_string(l.h);
                // The pixels are read straight from the buffer by index, so the whole box must lie
                // inside: X 200 with W 60 reaches 260 and fails on a screen 240 wide.
                if (l.a + l.w > screen.width || l.b + l.h > screen.height) {
                    Fail(at + "the box " + box + " is not inside the screen");
                    break;
                }
                // The last shot is read with row offsets worked out from the present screen, which
                // only fit a picture of the same size.
                if (changed &&
                    (lastShotWidth_ != screen.width || lastShotHeight_ != screen.height)) {
                    Fail(at + "no shot of this screen to compare with");
                    break;
                }
                // Colours only: the screen's alpha says nothing a player sees.
                const uint32_t want =
                    (l.color >> 16 & 0xFF) | (l.color & 0xFF00) | (l.color & 0xFF) << 16;
                // Set by the first pixel that settles the matter, which also stops both loops: one
                // unlike the last shot for changed, one of the wanted colour for has and lacks,
                // one of another colour for not.
                bool differs = false;
                for (int y = l.b; y < l.b + l.h && !differs; ++y) {
                    // The buffer starts with the bottom row while the box counts from the top:
                    // with a height of 320, y 0 is row 319.
                    const size_t row = size_t(screen.height - 1 - y) * size_t(screen.width);
                    for (int x = l.a; x < l.a + l.w && !differs; ++x) {
                        // Red is the low byte of a pixel, the reverse of the script's RRGGBB, so
                        // FF8000 is looked for as 0x0080FF.
                        const uint32_t p = screen.pixels[row + size_t(x)] & 0xFFFFFF;
                        differs = changed ? p != (lastShot_[row + size_t(x)] & 0xFFFFFF)
                                  : has   ? p == want
                                          : p != want;
                    }
                }
                // Finding a pixel is the failure for lacks only; the other three fail when none
                // was found.
                if (lacks && differs)
                    Fail(at + "the box " + box + " has a pixel of that colour");
                else if (!lacks && !differs)
                    Fail(at + "the box " + box +
                         (changed ? " is as it was at the last shot"
                          : has   ? " has no pixel of that colour"
                                  : " holds nothing but that colour"));
                ++next_;
                break;
            }
            case Line::Kind::ExpectWorld: {
                const int64_t v = ReadWorld(l);
                if (!Holds(v, l.op, l.value))
                    Fail(at + l.text + " is " + std::to_string(v));
                ++next_;
                break;
            }
            case Line::Kind::Open: {
                auto* shop =
                    dynamic_cast<screen::GameForm*>(state::AppData::GetInstance()->frmGame_.get());
                // The cast gives null both when there is no game form and when it is of another
                // type.
                if (!shop) {
                    Fail(at + "no shop screen to open a window over");
                    return !failed_ || (host.RequestQuit(), false);
                }
                shop->OpenWindow(windows::SubForm::MakeOwnedWindow(l.a), l.a, core::String());
                ++next_;
                // The steps after it wait for the next frame, so the window is there before a
                // check or a key.
                resumeAt_ = frame + 1;
                return true;
            }
            case Line::Kind::Dice:
                screen::AddSugorokuDiceStock(l.a);
                ++next_;
                break;
            case Line::Kind::TalksUntilWindow: {
                const int64_t kind = World("window");
                // Tested before anything is pressed, so the wanted window is left open even when
                // it is itself a talk.
                if (kind == l.a) {
                    waited_ = 0;
                    ++next_;
                    break;
                }
                if (++waited_ > l.b) {
                    Fail(at + "window " + std::to_string(l.a) + " not on top in " +
                         std::to_string(l.b) + " frames (window " + std::to_string(kind) + ")");
                    return !failed_ || (host.RequestQuit(), false);
                }
                // With no window on top, or one that is not to be read on, nothing is pressed; the
                // frames still count against the limit.
                if (topForm_() == FORMID_SUB && (IsTalk(kind) || l.w)) {
                    host.Script().KeyDown(frame + 1, host::KeyCode::Return);
                    host.Script().KeyUp(frame + 2, host::KeyCode::Return);
                    // A talk takes a few frames to page or close.
                    resumeAt_ = frame + 8;
                    // The seven frames skipped by resumeAt_ are added here, so the limit counts
                    // frames and not presses: one press costs 1 + 7 = 8.
                    waited_ += 7;
                }
                return true;
            }
            case Line::Kind::SelectUntilWorld: {
                const int64_t v = ReadWorld(l);
                if (Holds(v, l.op, l.value)) {
                    waited_ = 0;
                    ++next_;
                    break;
                }
                if (++waited_ > l.b) {
                    Fail(at + l.text + " did not reach the wanted value in " + std::to_string(l.b) +
                         " frames (it is " + std::to_string(v) + ")");
                    return !failed_ || (host.RequestQuit(), false);
                }
                // The value is looked at on each frame and only the key is spaced out, so the step
                // stops as soon as the value holds, even between two presses.
                if (topForm_() == FORMID_SUB && waited_ % CLOSE_KEY_GAP == 0) {
                    host.Script().KeyDown(frame + 1, host::KeyCode::Return);
                    host.Script().KeyUp(frame + 2, host::KeyCode::Return);
                }
                return true;
            }
            case Line::Kind::Seed: {
                SeedGame(l.a);
                ++next_;
                break;
            }
            case Line::Kind::Jackpot:
                screen::AddSugorokuJpPoint(l.a);
                ++next_;
                break;
            case Line::Kind::Item:
                making::AddHaveItem(l.a);
                ++next_;
                break;
            case Line::Kind::Recipes:
                // An empty box stays empty, as there is no first recipe to copy; one holding l.a
                // or more is left alone. With 5 held and 8 asked for, 3 copies are added. The
                // count is kept here rather than asked for again, so the loop ends whatever
                // becomes of a copy.
                for (int32_t held = making::GetHaveRecipeAmount(); held > 0 && held < l.a; ++held) {
                    auto copy = core::New<sweets::Sweets>();
                    making::GetSelectRecipe(0).CopySweets(*copy);
                    making::AddNewRecipe(*copy, false);
                }
                ++next_;
                break;
            case Line::Kind::Tickets:
                state::AppData::GetInstance()->AddPlatinumMedal(l.a, 0);
                ++next_;
                break;
            case Line::Kind::Interior:
                state::AppData::GetInstance()->EnableInterior(l.a, l.b);
                ++next_;
                break;
            case Line::Kind::ClockAdvance:
                // False also while the clock is still running, hence the look at failed_ to tell
                // waiting from quitting.
                if (!AdvanceClock(host, l, frame))
                    return !failed_ || (host.RequestQuit(), false);
                ++next_;
                // The screen was last drawn before the run: a frame with
                // pixels first, for the checks and shots that follow.
                resumeAt_ = frame + 1;
                return true;
            case Line::Kind::BackUntilForm:
                // On top twice a little apart: a window queued behind the
                // one just closed opens a few frames later.
                if (topForm_() == l.a && !settling_) {
                    // First sight of the form: nothing is pressed, and it is looked at again after
                    // the settling time.
                    settling_ = true;
                    resumeAt_ = frame + SETTLE_FRAMES;
                    return true;
                }
                if (topForm_() == l.a) {
                    settling_ = false;
                    pressed_ = 0;
                    ++next_;
                    break;
                }
                // Something else is on top, perhaps opened during the settling time, so the form
                // must be seen twice anew.
                settling_ = false;
                // Tests before it counts: a limit of 20 lets 20 presses through and fails at the
                // look after the last.
                if (pressed_++ >= l.b) {
                    Fail(at + "form " + std::to_string(l.a) + " not back on top after " +
                         std::to_string(l.b) +
                         " presses of back (top: " + std::to_string(topForm_()) + ", window " +
                         std::to_string(World("window")) + ")");
                    break;
                }
                {
                    // A talk pages with select only, as a player reads it.
                    const host::KeyCode key = topForm_() == FORMID_SUB && IsTalk(World("window"))
                                                  ? host::KeyCode::Return
                                                  : host::KeyCode::Escape;
                    host.Script().KeyDown(frame + 1, key);
                    host.Script().KeyUp(frame + 2, key);
                }
                // A window takes a few frames to close.
                resumeAt_ = frame + 10;
                return true;
            case Line::Kind::Close:
                // The game ends itself once it has asked; the lines after
                // it are not run.
                next_ = steps_.size();
                // When the request gives false, the loop ends and the quit below follows without
                // the closing time.
                if (!host.RequestClose())
                    break;
                // With next_ at the end the step loop is skipped on later frames; the routine only
                // waits for this frame and then asks for the quit.
                closingUntil_ = frame + CLOSING_FRAMES;
                return true;
            case Line::Kind::Pause:
            case Line::Kind::Focus:
                if (l.kind == Line::Kind::Pause)
                    host.SetPause(l.a != 0);
                else
                    host.SetFocus(l.a != 0);
                ++next_;
                // Gives the game a frame to take the change in before the next step.
                resumeAt_ = frame + 2;
                return true;
            case Line::Kind::Terminate:
                next_ = steps_.size();
                if (!host.RequestTerminate())
                    break;
                closingUntil_ = frame + CLOSING_FRAMES;
                return true;
            case Line::Kind::Quit:
                // Dropping the remaining steps ends the loop, and the quit request below does the
                // rest.
                next_ = steps_.size();
                break;
        }
    }
    // A game asked to close is given a little time to save and end itself.
    if (frame < closingUntil_)
        return true;
    // Reached when the steps have run out as well as after quit or a failure, so a script needs no
    // quit line to end the game.
    host.RequestQuit();
    return false;
}

// Seeds the sources of chance with offsets, so that the shop and the two on the floor do not run
// in step with the main one: seed 10 gives 10 to the game data's two, 11 to the shop, 12 and 13 to
// the floor's. The result tells only whether the shop could be seeded.
bool SeedGame(int64_t seed) {
    state::AppData::SetRandomSeed(seed);
    state::AppData::Context().random.SetSeed(seed);
    persons::FloorShared::Get().random_.SetSeed(seed + 2);
    persons::FloorShared::Get().streetRandom_.SetSeed(seed + 3);
    return SeedShop(seed);
}

// The shop's own source exists only once its screen is made; until then this changes nothing and
// returns false. The game program calls it again before each update until it succeeds.
bool SeedShop(int64_t seed) {
    auto* shop = dynamic_cast<screen::GameForm*>(state::AppData::GetInstance()->frmGame_.get());
    if (shop)
        shop->SeedRandom(seed + 1);
    return shop != nullptr;
}

}  // namespace game::program
