#pragma once
// The headless game's input, from a text file: taps at screen pixels, keys,
// answers to dialogs and to the name panel, waits for a form, and frames
// written as PNG. A script waits for a form rather than counting frames: the
// loader runs on its own thread.
//
//   # a comment                 tap X Y        (pixels, y downward)
//   key NAME [FRAMES]           (select, up, down, left, right, back, pound,
//                                star, 0..9; held FRAMES, default 1)
//   answer yes|no|ok            (the next message dialog)
//   name TEXT | name cancel     (the next text-entry panel)
//   wait form ID [FRAMES]       (until the top form has the id; 3000 frames)
//   wait FRAMES                 shot NAME      (NAME.png)
//   quit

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
    struct Line {
        enum class Kind { Tap, Key, Answer, Name, WaitForm, WaitFrames, Shot, Quit };
        Kind kind = Kind::Quit;
        int line = 0;
        int a = 0, b = 0;  // tap x, y; key code, frames; answer button; form id, limit
        std::string text;  // name text (cancel: none), shot name
        bool cancel = false;
    };

    // The lines of text; false and error ("LINE: why") for a bad line.
    static bool Parse(const std::string& text, std::vector<Line>& steps, std::string& error);
    static bool Load(const std::string& path, std::vector<Line>& steps, std::string& error);

    // Drives host from its frame routine: topForm answers the id of the top
    // form (-1 with none); shots are written below folder.
    Script(std::vector<Line> steps, std::function<int32_t()> topForm, std::string folder);
    void Attach(host::headless::HeadlessHost& host);

    bool Failed() const { return failed_; }
    bool Finished() const { return next_ >= steps_.size(); }
    const std::string& Error() const { return error_; }
    std::vector<std::string> Shots() const { return shots_; }

  private:
    // One frame's worth: runs steps until one waits. False once done.
    bool Advance(host::headless::HeadlessHost& host);
    void Fail(const std::string& why);

    std::vector<Line> steps_;
    std::function<int32_t()> topForm_;
    std::string folder_;
    size_t next_ = 0;
    int waited_ = 0;
    int resumeAt_ = 0;
    bool failed_ = false;
    std::string error_;
    std::vector<std::string> shots_;
};

}  // namespace game::program
