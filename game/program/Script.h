#pragma once
// The headless game's input, from a text file: taps at screen pixels, keys,
// answers to dialogs and to the name panel, waits for a form, frames written
// as PNG, and checks of what the game shows and holds. A script waits for a
// form or a value rather than counting frames: the loader runs on its own
// thread. Frames spent waiting on a server are not the script's: it goes on
// once the reply is in, however long the machine took.
//
//   # a comment                 tap X Y        (pixels, y downward)
//   key NAME [FRAMES]           (select, up, down, left, right, back, pound,
//                                star, 0..9; held FRAMES, default 1)
//   menu | back | soft N        (the menu key, the back button, soft key
//                                1 to 4, as the keypad reads them)
//   answer yes|no|ok            (the next message dialog)
//   answer any                  (from here an ask with no answer queued gives
//                                no button instead of failing the run)
//   name TEXT | name cancel     (the next text-entry panel)
//   language N [TEXT]           (the next language list: entry N; -1 and
//                                TEXT, the address of a pack to download;
//                                -2 and TEXT, the pack template's upload in
//                                that language, ja or another)
//   wait form ID [FRAMES]       (until the top form has the id; 3000 frames)
//   wait world NAME OP VALUE [FRAMES] [closing]
//                               (until the world value compares so; with
//                                closing, a window that opens meanwhile, a
//                                hint that stops the clock, is closed as
//                                clock advance closes one)
//   wait FRAMES                 shot NAME [SCALE]  (NAME.png, SCALE× larger)
//   expect form ID              (the top form has the id now)
//   expect pixels X Y W H not RRGGBB    (some pixel of the box is another
//                                        colour: something is drawn there)
//   expect pixels X Y W H has RRGGBB    (some pixel of the box has the colour:
//                                        a picture of that colour is drawn)
//   expect pixels X Y W H lacks RRGGBB  (no pixel of the box has the colour:
//                                        that picture is not drawn)
//   expect pixels X Y W H changed       (the box differs from the last shot)
//   expect world NAME OP VALUE  (OP: == != < <= > >=; NAME from WorldValues,
//                                NAME.N for an indexed one)
//   clock advance N week|month|year [FRAMES]
//                               (plays until the game clock has moved on so
//                                far: frames are not drawn meanwhile, and a
//                                window on top is closed with select, or
//                                back when select leaves it; 5000 frames a
//                                week)
//   drag X Y X2 Y2 [FRAMES]     (a finger down at X Y, moved to X2 Y2 over
//                                FRAMES frames (8), and lifted)
//   pause [FRAMES]              (the application sent to the background and,
//                                FRAMES frames later (10), back)
//   tap grid STEP [X Y W H]     (a tap at the middle of every STEP-pixel cell
//                                of the box, default the screen, row by row)
//   back until form ID [TIMES]  (back, up to TIMES times (20), until the top
//                                form has the id and still has it a few
//                                frames later; select on a talk, which
//                                pages with select only)
//   open KIND                   (a window of the kind over the shop, made by
//                                its kind's factory as the developer menu
//                                makes one)
//   dice FACE                   (a die handed to the board game, as a
//                                customer paying at the register hands one)
//   interior PART STYLE         (a shop style handed over, as a lottery prize
//                                hands one: PART 0 to 7, STYLE 0 to 7, 8 for
//                                the inner shop's last)
//   pause on|off | focus on|off  (the phone puts the game aside and back, as
//                                a call or the home key does)
//   terminate                   (the system ends the game, as a logout does:
//                                it saves without asking; the lines after it
//                                are not run)
//   quit
// A failed wait or check ends the run with its line number and what was
// found instead.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host::headless {
class HeadlessHost;
}

namespace game::program {

class Script {
  public:
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    struct Line {
        enum class Kind {
            Tap,
            Drag,
            Key,
            Soft,
            Answer,
            AnswerAny,
            Name,
            Language,
            WaitForm,
            WaitWorld,
            WaitFrames,
            Shot,
            ExpectForm,
            ExpectPixelsNot,
            ExpectPixelsHas,
            ExpectPixelsLacks,
            ExpectPixelsChanged,
            ExpectWorld,
            ClockAdvance,
            BackUntilForm,
            TripDepart,
            TripSeconds,
            Open,
            Dice,
            Seed,
            Jackpot,
            Item,
            Recipes,
            TalksUntilWindow,
            SelectUntilWorld,
            Tickets,
            Interior,
            Close,
            Pause,
            Focus,
            Terminate,
            Quit
        };
        Kind kind = Kind::Quit;
        int line = 0;
        // tap x, y; key code, frames; soft key number, frames; answer button; form id, limit; box
        // x, y; world index, limit; clock weeks, limit; back form id, presses; trip place,
        // minutes
        int a = 0, b = 0;
        int w = 0, h = 0;    // a box's size; a drag's end
        uint32_t color = 0;  // RRGGBB
        int world = -1;      // the world value, an index of WorldValues()
        Op op = Op::Eq;
        int64_t value = 0;
        std::string text;  // name text (cancel: none), shot name, world name as written,
                           // language address
        bool cancel = false;
        bool closing = false;  // wait world: windows that open meanwhile are closed
    };

    // The lines of text; false and error ("LINE: why") for a bad line.
    static bool Parse(const std::string& text, std::vector<Line>& steps, std::string& error);
    static bool Load(const std::string& path, std::vector<Line>& steps, std::string& error);

    // Drives host from its frame routine: topForm answers the id of the top
    // form (-1 with none); shots are written below folder. While connecting
    // answers true (by default: an exchange with a server under way) the
    // script stands still.
    Script(std::vector<Line> steps, std::function<int32_t()> topForm, std::string folder,
           std::function<bool()> connecting = {});
    void Attach(host::headless::HeadlessHost& host);

    bool Failed() const { return failed_; }
    bool Finished() const { return next_ >= steps_.size(); }
    const std::string& Error() const { return error_; }
    std::vector<std::string> Shots() const { return shots_; }
    // An ask with no answer queued is no fault of the run (`answer any`).
    bool AnswersAny() const { return answersAny_; }

  private:
    // One frame's worth: runs steps until one waits. False once done.
    bool Advance(host::headless::HeadlessHost& host);
    // The clock's step of this frame; true once the date is reached.
    bool AdvanceClock(host::headless::HeadlessHost& host, const Line& l, int frame);
    // Presses towards closing whatever is above the shop screen, a key every
    // few frames of waited_.
    void CloseTop(host::headless::HeadlessHost& host, int frame);
    void Fail(const std::string& why);

    std::vector<Line> steps_;
    std::function<int32_t()> topForm_;
    std::string folder_;
    std::function<bool()> connecting_;
    size_t next_ = 0;
    int waited_ = 0;
    int resumeAt_ = 0;
    int closingUntil_ = 0;  // the frame a game asked to close must have ended by
    bool failed_ = false;
    bool answersAny_ = false;
    std::string error_;
    std::vector<std::string> shots_;
    std::vector<uint32_t> lastShot_;  // the screen at the last shot, row 0 at the bottom
    int lastShotWidth_ = 0, lastShotHeight_ = 0;
    // The clock's run: the week it ends at, and the top form and tries of
    // the window being closed.
    int64_t clockTarget_ = -1;
    int32_t closingForm_ = -1;
    int closingTries_ = 0;
    int pressed_ = 0;        // back presses of the current back-until line
    bool settling_ = false;  // its form seen on top once
};

// Seeds every random sequence of the game from one number, as a script's
// seed line and the --seed option do; the shop's own sequence only once its
// screen exists (both say whether it did).
bool SeedGame(int64_t seed);
bool SeedShop(int64_t seed);

}  // namespace game::program
