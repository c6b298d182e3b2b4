#pragma once
// Texts kept by number. The system table comes from the archive entry
// "strtbl.txt" (id TAB tag TAB text per line); the user table is filled at
// run time by Regist, saved with Serialize, and addressed from USERHEAD on,
// so that a text can be stored as an integer.
//
// Both tables come from outside bytes (archives may be downloaded, the user
// table sits in saves), so slots are held sparsely: an id never sizes an
// allocation. System ids from USERHEAD on are skipped (Get sends those ids to
// the user table), and a negative user id is a damaged table.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace tovel::vanta::util {

class TextTable {
  public:
    TextTable() = delete;

    static constexpr int32_t USERHEAD = 1000000;

    class TextData : public core::Object {
      public:
        TextData(int32_t id, core::String tag, core::String text)
            : id_(id), tag_(std::move(tag)), text_(std::move(text)) {}
        int32_t id_;
        core::String tag_;
        core::String text_;
    };

    static void SetTag(const core::String& tag);
    static core::String GetTag();
    // The id of the text under the current tag, registering it when new
    // (in the first empty user slot, else a new one at the end).
    static int32_t Regist(const core::String& text);
    // The text of an id, null for anything not present.
    static core::String Get(int32_t id);
    // Empties the user slots of the current tag; other ids keep their slots.
    static void Clear();

    // Reads the system table from the archive's "strtbl.txt" (an archive
    // object of the resource layer, reached through core::Hooks); bad
    // records are skipped.
    static void Load(const core::Ref<core::Object>& jar);
    static core::String GetFile();

    // The user table: count, then per filled slot its position, tag and text.
    static void Serialize(java::io::OutputStream& stream);
    static void Deserialize(java::io::InputStream& stream);

    // Installs core::Hooks textTableRegist and textTableGet.
    static void InstallHooks();
    // Empty tables, tag "" and no file.
    static void ResetForTest();
};

}  // namespace tovel::vanta::util
