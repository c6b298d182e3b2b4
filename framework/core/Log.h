#pragma once
// The static log of the whole system.
//
// Lines go to the platform debug log (core::Hooks::DebugLog) only while the
// build switch PRINT is on, yet the lines that Info and Error return are built
// all the same: callers keep them (the crash text of the system record). The
// draw-call tally and the mesh list are developer statistics of the drawing
// code, main thread only.

#include <atomic>
#include <cstdint>
#include <exception>
#include <map>
#include <vector>

#include "framework/core/String.h"

namespace tovel::vanta::util {

// Receives the lines of Log::Error.
class LogListener {
  public:
    virtual ~LogListener() = default;
    virtual void OnRecvLog(const core::String& log) = 0;
};

class Log {
  public:
    // One drawn mesh: the image's name and the position passed in.
    class MeshLog {
      public:
        core::String Image;
        float X = 0, Y = 0, Z = 0;

      private:
        friend class Log;
        MeshLog(core::String image, float x, float y, float z)
            : Image(std::move(image)), X(x), Y(y), Z(z) {}
    };

    Log() = default;

    // True while a draw-call tally, or a mesh list, is being collected.
    static inline bool IsLoggingDrawCall = false;
    static inline bool IsLoggingMesh = false;

    // Writes the line whatever PRINT says.
    static void DebugLog(const core::String& text);
    // Write the line when PRINT is on.
    static void Print(const core::String& text);
    static void Println(const core::String& text);

    // The exception's short kind name ("IO" for IOException, "" for a class
    // named exactly Exception); "" for null.
    static core::String GetThrowableName(const std::exception* t);
    // text alone, the short name alone, or name ":" text.
    static core::String GetThrowableLog(const core::String& text, const std::exception* t);

    // Writes GetThrowableLog (text, t) and then the exception's full text when
    // PRINT is on; returns the line ("" for null).
    static core::String Info(const core::String& text, const std::exception* t);
    // Writes the exception's full text when PRINT is on; returns "".
    static core::String Info(const std::exception* t);
    // As Info, then hands the line to the listener whatever PRINT says.
    static core::String Error(const core::String& text, const std::exception* t);
    // As Info (t), then hands the exception's full text to the listener.
    static core::String Error(const std::exception* t);

    // Replaces the listener (null removes it). Not owned: the caller keeps it
    // alive until it is replaced.
    static void SetListener(LogListener* listener);

    // Empties the tally and starts collecting.
    static void StartLogDrawCall();
    // Stops collecting and returns the tally itself, which keeps its entries
    // until the next start.
    static std::map<core::String, int32_t>& EndLogDrawCall();
    // Adds count to the entry of name (null is ignored). The caller checks
    // IsLoggingDrawCall first. The forms taking an image or a material build
    // their name ("null", "unknown", "<queue> <shader> : <image>") and call this.
    static void AddLogDrawCall(const core::String& name, int32_t count);

    // Empties the mesh list and starts collecting.
    static void StartLogMesh();
    // Appends a MeshLog with the image name as given; the form taking an image
    // passes "null" without one and "unknown" for a null or empty name.
    static void AddLogMesh(const core::String& imageName, float x, float y, float z);
    // Stops collecting and returns the list itself.
    static std::vector<MeshLog>& EndLogMesh();

    // Back to the state at start: no listener, empty tallies, flags off.
    static void ResetForTest();

  private:
    static std::atomic<LogListener*> listener_;
    static std::map<core::String, int32_t> drawCallLog_;
    static std::vector<MeshLog> meshLog_;
};

}  // namespace tovel::vanta::util
