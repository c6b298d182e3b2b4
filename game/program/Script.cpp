#include "game/program/Script.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "framework/app/Dialog.h"
#include "host/headless/HeadlessHost.h"

namespace game::program {

namespace {

using tovel::vanta::ui::Dialog;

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

constexpr int DEFAULT_FORM_WAIT = 3000;

}  // namespace

bool Script::Parse(const std::string& text, std::vector<Line>& steps, std::string& error) {
    std::istringstream in(text);
    std::string row;
    int number = 0;
    while (std::getline(in, row)) {
        ++number;
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        std::istringstream words(row);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty() || w[0][0] == '#')
            continue;
        const auto bad = [&](const std::string& why) {
            error = std::to_string(number) + ": " + why;
            return false;
        };
        Line l;
        l.line = number;
        const std::string& verb = w[0];
        if (verb == "tap") {
            l.kind = Line::Kind::Tap;
            if (w.size() != 3 || !Int(w[1], l.a, 0, 4095) || !Int(w[2], l.b, 0, 4095))
                return bad("tap wants X Y in pixels");
        } else if (verb == "key") {
            l.kind = Line::Kind::Key;
            const auto k = w.size() >= 2 ? Keys().find(w[1]) : Keys().end();
            if (k == Keys().end() || w.size() > 3)
                return bad("key wants a key name and a number of frames");
            l.a = int(k->second);
            l.b = 1;
            if (w.size() == 3 && !Int(w[2], l.b, 1, 100000))
                return bad("key wants a number of frames");
        } else if (verb == "answer") {
            l.kind = Line::Kind::Answer;
            if (w.size() != 2)
                return bad("answer wants yes, no or ok");
            if (w[1] == "yes")
                l.a = Dialog::BUTTON_YES;
            else if (w[1] == "no")
                l.a = Dialog::BUTTON_NO;
            else if (w[1] == "ok")
                l.a = Dialog::BUTTON_OK;
            else
                return bad("answer wants yes, no or ok");
        } else if (verb == "name") {
            l.kind = Line::Kind::Name;
            const size_t at = row.find("name") + 4;
            const size_t from = row.find_first_not_of(" \t", at);
            if (from == std::string::npos)
                return bad("name wants a text, or cancel");
            l.text = row.substr(from);
            l.cancel = l.text == "cancel";
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "form") {
            l.kind = Line::Kind::WaitForm;
            l.b = DEFAULT_FORM_WAIT;
            if (w.size() < 3 || w.size() > 4 || !Int(w[2], l.a, 0, 1 << 20) ||
                (w.size() == 4 && !Int(w[3], l.b, 1, 1 << 24)))
                return bad("wait form wants a form id and a number of frames");
        } else if (verb == "wait") {
            l.kind = Line::Kind::WaitFrames;
            if (w.size() != 2 || !Int(w[1], l.a, 0, 1 << 24))
                return bad("wait wants a number of frames, or form ID");
        } else if (verb == "shot") {
            l.kind = Line::Kind::Shot;
            if (w.size() != 2 || w[1].find('/') != std::string::npos)
                return bad("shot wants a name without folders");
            l.text = w[1];
        } else if (verb == "quit") {
            l.kind = Line::Kind::Quit;
        } else {
            return bad("unknown line \"" + verb + "\"");
        }
        steps.push_back(std::move(l));
    }
    return true;
}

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

Script::Script(std::vector<Line> steps, std::function<int32_t()> topForm, std::string folder)
    : steps_(std::move(steps)), topForm_(std::move(topForm)), folder_(std::move(folder)) {}

void Script::Attach(host::headless::HeadlessHost& host) {
    host.AddFrameRoutine([this, &host] { return Advance(host); });
}

void Script::Fail(const std::string& why) {
    failed_ = true;
    error_ = why;
}

bool Script::Advance(host::headless::HeadlessHost& host) {
    // This frame's input is already in: what the script does lands next frame.
    const int frame = host.FrameCount();
    if (frame < resumeAt_)
        return true;
    while (next_ < steps_.size() && !failed_) {
        const Line& l = steps_[next_];
        const std::string at = "line " + std::to_string(l.line) + ": ";
        switch (l.kind) {
            case Line::Kind::Tap:
                host.Script().Tap(frame + 1, float(l.a), float(host.GetScreen().Height() - l.b));
                resumeAt_ = frame + 3;
                ++next_;
                return true;
            case Line::Kind::Key:
                host.Script().KeyDown(frame + 1, host::KeyCode(l.a));
                host.Script().KeyUp(frame + 1 + l.b, host::KeyCode(l.a));
                resumeAt_ = frame + 2 + l.b;
                ++next_;
                return true;
            case Line::Kind::Answer:
                host.Phone().AnswerDialog(l.a);
                ++next_;
                break;
            case Line::Kind::Name:
                host.Phone().AnswerFep({!l.cancel, l.cancel ? std::string() : l.text});
                ++next_;
                break;
            case Line::Kind::WaitForm:
                if (topForm_() == l.a) {
                    waited_ = 0;
                    ++next_;
                    break;
                }
                if (++waited_ > l.b)
                    Fail(at + "form " + std::to_string(l.a) + " not reached in " +
                         std::to_string(l.b) + " frames (top: " + std::to_string(topForm_()) + ")");
                return !failed_ || (host.RequestQuit(), false);
            case Line::Kind::WaitFrames:
                resumeAt_ = frame + l.a;
                ++next_;
                return true;
            case Line::Kind::Shot: {
                const std::string path =
                    (folder_.empty() ? std::string(".") : folder_) + "/" + l.text + ".png";
                try {
                    host.SaveFramePng(path);
                    shots_.push_back(path);
                } catch (const std::exception& e) {
                    Fail(at + "shot not written: " + e.what());
                }
                ++next_;
                break;
            }
            case Line::Kind::Quit:
                next_ = steps_.size();
                break;
        }
    }
    host.RequestQuit();
    return false;
}

}  // namespace game::program
