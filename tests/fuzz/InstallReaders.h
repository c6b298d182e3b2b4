#pragma once
// The body of the install-bonus fuzz target, shared with the test that
// replays its committed inputs. The first byte picks the reader: 0 a line
// of "install.txt" and every getter of the cell reader over it, 1 a bonus
// record from bytes, 2 one from packed text, 3 blob 98 over a list of three
// apps, 4 the install-bonus manager's save record. Expected failures are the
// system's exceptions; anything else escaping, a crash or a large
// allocation is a fault.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Exception.h"
#include "game/data/InstallApp.h"
#include "game/data/StringArrayStream.h"
#include "game/promotion/InstallManager.h"
#include "game/save/BlobTable.h"

namespace fuzz {

inline void RunInstallReaders(const uint8_t* data, size_t size) {
    using core::ByteArray;
    using core::String;
    namespace install = game::data;
    namespace promotion = game::promotion;
    if (size == 0)
        return;
    const uint8_t kind = data[0] % 5;
    const ByteArray bytes = ByteArray::CopyOf(data + 1, int32_t(size - 1));
    const String text =
        String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        switch (kind) {
            case 0: {
                try {
                    install::ReadInstallLine(text)->IsCurrentLanguageApp();
                } catch (const core::Exception&) {
                }
                install::StringArrayStream sa(text);
                for (int32_t getter = 0; sa.IsRead(); getter = (getter + 1) % 10) {
                    try {
                        switch (getter) {
                            case 0:
                                sa.GetString();
                                break;
                            case 1:
                                sa.GetInt();
                                break;
                            case 2:
                                sa.GetStringArray();
                                break;
                            case 3:
                                sa.GetByteArray();
                                break;
                            case 4:
                                sa.GetShortArray();
                                break;
                            case 5:
                                sa.GetIntArray();
                                break;
                            case 6:
                                sa.GetDoubleArray();
                                break;
                            case 7:
                                sa.GetByteDoubleArray();
                                break;
                            case 8:
                                sa.GetShortDoubleArray();
                                break;
                            default:
                                sa.GetStringArrayStream(String(u","))->GetIntArray();
                                break;
                        }
                    } catch (const core::FormatException&) {
                        sa.GetString();  // past the cell that is not a number
                    }
                }
                break;
            }
            case 1:
                core::New<promotion::BonusItem>(bytes)->ToBytes();
                break;
            case 2:
                core::New<promotion::BonusItem>(text)->ToBytes();
                break;
            case 3: {
                core::JArray<core::Ref<core::Object>> list(3);
                for (auto& r : list)
                    r = core::New<install::Install>();
                game::save::Target t;
                t.installs = &list;
                auto in = core::New<java::io::ByteArrayInputStream>(bytes);
                game::save::EntryOf(98)->read(t, *in);
                break;
            }
            default:
                promotion::MyInstall::GetInstance()->Load(bytes);
                break;
        }
    } catch (const core::Exception&) {
    }
}

}  // namespace fuzz
